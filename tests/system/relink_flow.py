#!/usr/bin/env python3
"""Keeping memories safe, on the real program. A photo folder moved elsewhere
is found again: home, the settings gear, "写真の置き場所を直す", the real folder
dialog, "この場所に繋ぐ", then the paths in the store (and the words
untouched). Then "データをエクスポート" through the real save dialog writes the
same bytes as `velmora --export` from a terminal.

usage: relink_flow.py VELMORA_BINARY
"""

import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import App, Failure, make_photos, run_flows, wait_until  # noqa: E402

# Places on the 1200 x 800 window (the desktop layout).
HOME_SETTINGS = (905, 748)         # home with memories: the gear
RELINK_ROW = (877, 403)            # settings: "写真の置き場所を直す"
APPLY_BUTTON = (676, 448)          # relink dialog: left of "この場所に繋ぐ", dark when shown
CLOSE_BUTTON = (765, 448)          # relink dialog: "閉じる" once done
EXPORT_ROW = (877, 351)            # settings: "データをエクスポート"


def dark(rgb):
    return sum(rgb) < 400


def relink_moved_folder(binary, display):
    root = tempfile.mkdtemp(prefix="velmora-relink-")  # xdotool types ASCII reliably
    old = os.path.join(root, "photos")
    photos = make_photos(os.path.join(old, "2024", "trip"), 3)

    # A first run makes the store; then it gets three memories of the photos.
    app = App(binary, display)
    try:
        wait_until("the store", lambda: os.path.exists(app.db_path), 20.0)
        app.quit()
    finally:
        app.close()
    con = sqlite3.connect(app.db_path)
    with con:
        for i, path in enumerate(photos):
            cur = con.execute("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                              "VALUES (?, ?, ?, 640, 480)", ("p%d" % i, path, 1717200000 + i * 86400))
            con.execute("INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, ?, ?, '')",
                        (cur.lastrowid, "m%d" % i, "umi %d" % i))
    con.close()
    new = os.path.join(root, "moved")
    shutil.move(old, new)

    app = App(binary, display, home=app.home)
    try:
        time.sleep(1.0)
        app.click(*HOME_SETTINGS)
        app.wait_pixel("the settings card", *RELINK_ROW, lambda rgb: rgb == (255, 255, 255))
        time.sleep(0.8)
        app.click(*RELINK_ROW)
        dialog = app.wait_window("^写真のあるフォルダを選ぶ$", timeout=10.0)
        app.focus(dialog)
        time.sleep(0.5)
        app.key("ctrl+a")
        app.type(new)
        app.shot("relink-0-dialog")
        app.key("Return")
        app.wait_window_gone(dialog)
        app.focus()
        app.wait_pixel("the preview's apply button", *APPLY_BUTTON, dark)
        app.shot("relink-1-preview")
        # Nothing is written before the user says so.
        if app.scalar("SELECT COUNT(*) FROM photos WHERE local_path LIKE '%/moved/%'") != 0:
            raise Failure("paths changed before applying")
        app.click(*APPLY_BUTTON)
        app.wait_scalar("three photos pointing at the moved folder",
                        "SELECT COUNT(*) FROM photos WHERE local_path LIKE '%/moved/2024/trip/%'", 3)
        time.sleep(0.5)
        app.shot("relink-2-done")
        if app.scalar("SELECT COUNT(*) FROM meanings WHERE body LIKE 'umi %'") != 3:
            raise Failure("the words changed")
        app.click(*CLOSE_BUTTON)
        app.wait_pixel("the settings card again", *RELINK_ROW, lambda rgb: rgb == (255, 255, 255))

        # The backup through the real save panel; ".json" is added to the name.
        app.click(*EXPORT_ROW)
        dialog = app.wait_window("^データを保存$", timeout=10.0)
        app.focus(dialog)
        time.sleep(0.5)
        app.key("ctrl+a")
        app.type(os.path.join(root, "backup"))
        app.key("Return")
        app.wait_window_gone(dialog)
        written = os.path.join(root, "backup.json")
        wait_until("the backup file", lambda: os.path.exists(written), 10.0)
        terminal = os.path.join(root, "terminal.json")
        # LD_DEBUG names every library the loader brings in, dlopen included.
        result = subprocess.run([binary, "--export", terminal, "--database", app.db_path],
                                capture_output=True, text=True, timeout=60,
                                env=dict(os.environ, LD_DEBUG="libs"))
        if result.returncode != 0:
            raise Failure("velmora --export: " + result.stderr.strip()[-2000:])
        for gui in ("libQt6Gui", "libQt6Quick", "libQt6Widgets", "libVelmoraGui"):
            if gui in result.stderr:
                raise Failure("velmora --export loaded %s: a backup from a terminal needs no GUI" % gui)
        with open(written, "rb") as a, open(terminal, "rb") as b:
            ours, theirs = a.read(), b.read()
        if ours != theirs:
            raise Failure("the backup from the settings differs from the one from the terminal")
        if not ours.startswith(b"\xef\xbb\xbf") or len(json.loads(ours[3:].decode("utf-8"))) != 3:
            raise Failure("the backup is not the three memories as JSON after the byte order mark")
        if app.quit() != 0:
            raise Failure("the app did not end cleanly")
    except Failure:
        app.shot("relink-failed")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


if __name__ == "__main__":
    run_flows(("relink of a moved folder and the backup", relink_moved_folder))
