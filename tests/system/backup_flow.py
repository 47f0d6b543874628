#!/usr/bin/env python3
"""A private diary and the backup's name, on the real program. Folders and a
preferences file left readable by everyone (as an older version made them)
are the user's alone once the program has started, and so is the new store.
Then "データをエクスポート" through the real save panel with the name typed
without ".json" beside an existing backup.json writes "backup (2).json" and
leaves the old backup as it was.

usage: backup_flow.py VELMORA_BINARY
"""

import json
import os
import sqlite3
import stat
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import App, Failure, first_run, run_flows, wait_until  # noqa: E402

# Places on the 1200 x 800 window (the desktop layout).
HOME_SETTINGS = (905, 748)         # home with memories: the gear
RELINK_ROW = (877, 403)            # settings: "写真の置き場所を直す", white once shown
EXPORT_ROW = (877, 351)            # settings: "データをエクスポート"


def mode(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def expect_modes(what, expected):
    wrong = ["%s %o (want %o)" % (path, mode(path), want) for path, want in expected if mode(path) != want]
    if wrong:
        raise Failure(what + ": " + "; ".join(wrong))


def private_diary_and_backup_name(binary, display):
    # The umask most desktops give programs: anything made without an
    # explicit mode is readable by everyone.
    os.umask(0o022)
    root = tempfile.mkdtemp(prefix="velmora-backup-")  # xdotool types ASCII reliably
    home, db_path = first_run(binary, display)
    bases = [os.path.join(home, base) for base in ("data", "config", "cache")]
    data, config, cache = (os.path.join(base, "velmora") for base in bases)
    ini = os.path.join(config, "velmora.ini")
    expect_modes("after the first start", [
        (data, 0o700), (config, 0o700), (cache, 0o700), (db_path, 0o600), (ini, 0o600),
        # The base folders are the user's own business.
        *((base, 0o755) for base in bases)])

    con = sqlite3.connect(db_path)
    with con:
        for i in range(3):
            cur = con.execute("INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) "
                              "VALUES (?, ?, ?, 640, 480)", ("p%d" % i, "/gone/%d.jpg" % i, 1717200000 + i * 86400))
            con.execute("INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, ?, ?, '')",
                        (cur.lastrowid, "m%d" % i, "umi %d" % i))
    con.close()
    old = os.path.join(root, "backup.json")
    with open(old, "wb") as f:
        f.write(b"old backup")

    app = App(binary, display, home=home)
    try:
        time.sleep(1.0)
        app.click(*HOME_SETTINGS)
        app.wait_pixel("the settings card", *RELINK_ROW, lambda rgb: rgb == (255, 255, 255))
        time.sleep(0.8)
        app.click(*EXPORT_ROW)
        # Were the panel to ask whether to replace backup.json, it would stay.
        app.answer_dialog("データを保存", os.path.join(root, "backup"), shot="backup-0-name")
        written = os.path.join(root, "backup (2).json")
        wait_until("the backup file", lambda: os.path.exists(written), 10.0)
        with open(old, "rb") as f:
            if f.read() != b"old backup":
                raise Failure("the old backup was overwritten")
        with open(written, "rb") as f:
            ours = f.read()
        if not ours.startswith(b"\xef\xbb\xbf") or len(json.loads(ours[3:].decode("utf-8"))) != 3:
            raise Failure("the backup is not the three memories as JSON after the byte order mark")
        expect_modes("the backup", [(written, 0o600)])
        if sorted(os.listdir(root)) != ["backup (2).json", "backup.json"]:
            raise Failure("unexpected files beside the backup: %s" % sorted(os.listdir(root)))
        if app.quit() != 0:
            raise Failure("the app did not end cleanly")
    except Failure:
        app.shot("backup-failed")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()
    expect_modes("after the backup", [(data, 0o700), (db_path, 0o600), (ini, 0o600)])


if __name__ == "__main__":
    run_flows(("a private diary and the backup's name", private_diary_and_backup_name))
