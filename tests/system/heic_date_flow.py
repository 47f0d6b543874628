#!/usr/bin/env python3
"""Phone photos copied today keep the day they were taken, on the real
program: a folder with an iPhone HEIC (file time: now) and an older JPEG
opens a session; the HEIC comes first, and passing it with Space stores the
date of its Exif item, not its copy time.

usage: heic_date_flow.py VELMORA_BINARY
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import SKIP, App, Failure, make_photos, run_flows, wait_until  # noqa: E402

WRITE_BUTTON = (660, 760)  # session: "言葉を綴る", dark once a photo is shown
IPHONE = "heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC"
TAKEN = (2022, 2, 16, 12, 55, 41)  # its DateTimeOriginal, local time
PASSED = "SELECT COUNT(*) FROM passed_photos"


def dark(rgb):
    return sum(rgb) < 400


def copied_heic_is_dated_by_exif(binary, display):
    source = os.path.join(os.environ.get("VELMORA_SHARED_PHOTOS_DIR", ""), IPHONE)
    if not os.path.exists(source):
        print("skipped: no shared photo fixtures (%s)" % source)
        sys.exit(SKIP)
    folder = tempfile.mkdtemp(prefix="velmora-phone-")
    jpeg = make_photos(folder, 1)[0]  # file time 1 June 2024
    heic = os.path.join(folder, "IMG_0001.HEIC")
    shutil.copyfile(source, heic)  # a fresh copy: its file time is now
    taken = int(time.mktime(TAKEN + (0, 0, -1)))

    app = App(binary, display, args=["--route", "/quillo/auto?mode=auto", "--extra", folder])
    try:
        app.wait_pixel("the session's first photo", *WRITE_BUTTON, dark)
        app.focus()
        time.sleep(0.5)
        app.key("space")
        try:
            app.wait_scalar("one passed photo", PASSED, 1, timeout=5.0)
        except Failure:
            # A synthetic key is at times lost on a loaded X server; press again.
            print("note: no pass after the first Space; pressing it again")
            app.focus()
            app.key("space")
            wait_until("a passed photo", lambda: (app.scalar(PASSED) or 0) >= 1)
        path = app.scalar("SELECT local_path FROM passed_photos ORDER BY id LIMIT 1")
        if path != heic:
            raise Failure("the session opened on %r, not on the HEIC taken in 2022 (before %r)"
                          % (path, os.path.basename(jpeg)))
        stored = app.scalar("SELECT taken_at FROM passed_photos ORDER BY id LIMIT 1")
        if stored != taken:
            raise Failure("the HEIC was stored as taken at %s, not %s (its Exif date)" % (stored, taken))
        code = app.quit()
        if code != 0:
            raise Failure("exit code %s" % code)
    except Failure:
        app.shot("failure")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


if __name__ == "__main__":
    # The window manager gives the window back its focus for the keys.
    run_flows(("copied HEIC dated by its Exif item", copied_heic_is_dated_by_exif), window_manager=True)
