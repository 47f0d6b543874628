#!/usr/bin/env python3
"""Keeping memories safe, on the real program. A photo folder moved and
renamed is found again by choosing that folder itself: home, the settings
gear, "写真の置き場所を直す", the real folder dialog, "この場所に繋ぐ", then the
paths in the store: the memories' and that of the photo passed for later in
it (and the words untouched). Then "データをエクスポート" through the real save dialog writes the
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
from real_app import App, Failure, first_run, make_photos, run_flows, wait_until  # noqa: E402

# Places on the 1200 x 800 window (the desktop layout).
HOME_SETTINGS = (905, 748)         # home with memories: the gear
RELINK_ROW = (877, 403)            # settings: "写真の置き場所を直す"
APPLY_X = 676                      # relink dialog: left of "この場所に繋ぐ"
CLOSE_X = 765                      # relink dialog: "閉じる" once done
EXPORT_ROW = (877, 351)            # settings: "データをエクスポート"


def button_at(app, x, top=300, bottom=700, least=20):
    """The middle y of the first dark run of at least least pixels in the
    column x (a filled button, not a line of text), or None. The dialog grows
    with its message, so its buttons have no fixed place."""
    grab = subprocess.run(["import", "-display", app.display.name, "-window", app.window,
                           "-crop", "1x%d+%d+%d" % (bottom - top, x, top), "-depth", "8", "rgb:-"],
                          capture_output=True, timeout=20)
    data = grab.stdout
    run = 0
    for i in range(0, len(data) - 2, 3):
        if data[i] + data[i + 1] + data[i + 2] < 400:
            run += 1
        else:
            if run >= least:
                return top + i // 3 - run // 2
            run = 0
    return None


def relink_moved_folder(binary, display):
    root = tempfile.mkdtemp(prefix="velmora-relink-")  # xdotool types ASCII reliably
    old = os.path.join(root, "photos", "trip")
    photos = make_photos(old, 4)

    # A first run makes the store; then it gets three memories of the photos
    # and the fourth passed for later.
    home, db_path = first_run(binary, display)
    con = sqlite3.connect(db_path)
    with con:
        for i, path in enumerate(photos[:3]):
            cur = con.execute("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                              "VALUES (?, ?, ?, 640, 480)", ("p%d" % i, path, 1717200000 + i * 86400))
            con.execute("INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, ?, ?, '')",
                        (cur.lastrowid, "m%d" % i, "umi %d" % i))
        con.execute("INSERT INTO passed_photos (local_path, taken_at) VALUES (?, ?)",
                    (photos[3], 1717200000 + 3 * 86400))
    con.close()
    # Moved and renamed: the photos now lie directly in the folder the user picks.
    new = os.path.join(root, "album")
    shutil.move(old, new)

    app = App(binary, display, home=home)
    try:
        time.sleep(1.0)
        app.click(*HOME_SETTINGS)
        app.wait_pixel("the settings card", *RELINK_ROW, lambda rgb: rgb == (255, 255, 255))
        time.sleep(0.8)
        app.click(*RELINK_ROW)
        app.answer_dialog("写真のあるフォルダを選ぶ", new, shot="relink-0-dialog")
        apply_y = wait_until("the preview's apply button", lambda: button_at(app, APPLY_X))
        app.shot("relink-1-preview")
        # Nothing is written before the user says so.
        if app.scalar("SELECT COUNT(*) FROM photos WHERE local_path LIKE '%/album/%'") != 0:
            raise Failure("paths changed before applying")
        moved = "SELECT COUNT(*) FROM photos WHERE local_path LIKE '%/album/0_.jpg'"
        # The dialog grows to its message as it settles: a click on a
        # button that has just moved is made again where the button now is.
        for _ in range(3):
            app.click(APPLY_X, apply_y)
            try:
                app.wait_scalar("three photos pointing at the moved folder", moved, 3, timeout=5.0)
                break
            except Failure:
                apply_y = button_at(app, APPLY_X) or apply_y
        app.wait_scalar("three photos pointing at the moved folder", moved, 3)
        if app.scalar("SELECT local_path FROM passed_photos") != os.path.join(new, "04.jpg"):
            raise Failure("the passed photo still points at its old place")
        time.sleep(0.5)
        app.shot("relink-2-done")
        if app.scalar("SELECT COUNT(*) FROM meanings WHERE body LIKE 'umi %'") != 3:
            raise Failure("the words changed")
        app.click(CLOSE_X, wait_until("the done dialog's close button", lambda: button_at(app, CLOSE_X)))
        app.wait_pixel("the settings card again", *RELINK_ROW, lambda rgb: rgb == (255, 255, 255))

        # The backup through the real save panel; ".json" is added to the name.
        app.click(*EXPORT_ROW)
        app.answer_dialog("データを保存", os.path.join(root, "backup"))
        written = os.path.join(root, "backup.json")
        wait_until("the backup file", lambda: os.path.exists(written), 10.0)
        terminal = os.path.join(root, "terminal.json")
        # LD_DEBUG names every library the loader brings in, dlopen included.
        result = subprocess.run([binary, "--export", terminal, "--database", db_path],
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
    run_flows(("relink of a moved and renamed folder and the backup", relink_moved_folder))
