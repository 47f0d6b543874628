#!/usr/bin/env python3
"""The first run of a new user, on the real program: home, the folder card,
the real folder dialog (cancelled once, then used), passing with Space,
writing with Enter, typing and Ctrl+Enter (twice), Space again right after the editor
closed, then the rows in the store. Then quitting while photos decode.

usage: session_flow.py VELMORA_BINARY
"""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import App, Failure, make_photos, run_flows, wait_until  # noqa: E402

# Places on the 1200 x 800 window (the desktop layout).
HOME_WRITE_BUTTON = (773, 500)     # home: "綴る"
FOLDER_CARD = (600, 284)           # mode selection: "フォルダを選択"
FOLDER_ICON = (366, 290)           # mode selection: the card's box picture (tan)
WRITE_BUTTON = (660, 760)          # session: "言葉を綴る", dark once a photo is shown
SAVE_BUTTON = (920, 696)           # editor: "保存", dark while the editor is open
PHOTO_CENTRE = (600, 330)          # session: the middle of the photo
TEXT_BOX = (832, 156, 270, 48)     # editor: the words field (x, y, w, h)
CARET_INK = 150                    # more dark pixels than a caret: words are shown


def dark(rgb):
    return sum(rgb) < 400


def salmon(rgb):
    return abs(rgb[0] - 250) < 16 and abs(rgb[1] - 128) < 24 and abs(rgb[2] - 114) < 24


def tan(rgb):
    return abs(rgb[0] - 211) < 20 and abs(rgb[1] - 168) < 20 and abs(rgb[2] - 110) < 20


def open_folder_dialog(app):
    """Clicks the folder card until its dialog shows (a click during the page's
    entrance may land before the card is in place); a disabled card never opens one."""
    for _ in range(3):
        app.click(*FOLDER_CARD)
        try:
            return app.wait_window("^フォルダを選択$", timeout=5.0)
        except Failure:
            continue
    raise Failure("the folder card opened no dialog")

PASSED = "SELECT COUNT(*) FROM passed_photos"
WRITTEN = "SELECT COUNT(*) FROM meanings WHERE body <> ''"


def first_session(binary, display):
    folder = os.path.join(tempfile.mkdtemp(prefix="velmora-photos-"), "summer-trip")  # xdotool types ASCII reliably
    photos = make_photos(folder, 4)
    app = App(binary, display)
    try:
        app.wait_pixel("home", *FOLDER_ICON, lambda rgb: rgb == (245, 237, 228))
        app.click(*HOME_WRITE_BUTTON)
        app.wait_pixel("the mode selection", *FOLDER_ICON, tan)
        time.sleep(0.5)

        # Cancel the real dialog once: the cards must come back.
        dialog = open_folder_dialog(app)
        app.focus(dialog)
        app.key("Escape")
        app.wait_window_gone(dialog)
        app.shot("0-cancelled")
        time.sleep(0.5)

        # Again, and this time choose the folder by typing its path.
        dialog = open_folder_dialog(app)
        app.focus(dialog)
        time.sleep(0.5)
        app.key("ctrl+a")
        app.type(folder)
        app.shot("0-dialog")
        app.key("Return")
        app.wait_window_gone(dialog)
        app.focus()

        # The session shows its first photo once scanned: Space passes it.
        app.wait_pixel("the session's first photo", *WRITE_BUTTON, dark)
        app.key("space")
        app.wait_scalar("one passed photo", PASSED, 1)
        # The store has the pass a moment before the session moves on; keys
        # in between belong to the pass. Go on once the second photo shows.
        app.wait_pixel("the second photo", *PHOTO_CENTRE, salmon)

        # Enter opens the editor; type, save with Ctrl+Enter.
        app.shot("1-session")
        app.key("Return")
        app.wait_pixel("the editor", *SAVE_BUTTON, dark)
        time.sleep(0.5)
        app.shot("2-editor")
        app.type("umi no nioi")
        # The words must be on screen before saving, so a failure says which
        # half went wrong: the keys not reaching the field, or the save.
        try:
            wait_until("the typed words in the editor", lambda: app.ink(*TEXT_BOX) > CARET_INK, 5.0, 0.2)
        except Failure:
            app.shot("3-not-typed")
            raise
        app.shot("3-typed")
        # Twice, quickly: one save, and the second press must not reach the
        # session as Enter (it would open the editor on the next photo).
        app.key("ctrl+Return", "ctrl+Return")
        try:
            try:
                app.wait_scalar("the written memory", WRITTEN, 1, timeout=6.0)
            except Failure:
                # Under a loaded X server a synthetic Ctrl+Enter is at times
                # lost between xdotool and the app; say so and press it again.
                print("note: no save after the first Ctrl+Enter; pressing it again")
                app.key("ctrl+Return")
                app.wait_scalar("the written memory", WRITTEN, 1)
        except Failure:
            state = "open" if dark(app.pixel(*SAVE_BUTTON) or (255, 255, 255)) else "closed"
            raise Failure("no written memory after Ctrl+Enter (the editor is %s, the store has %s meanings)"
                          % (state, app.scalar("SELECT COUNT(*) FROM meanings")))
        body = app.scalar("SELECT body FROM meanings WHERE body <> ''")
        if body != "umi no nioi":
            raise Failure("stored body is %r" % body)

        # Right after the editor closed, without a click, Space works again.
        app.wait_pixel("the editor to close", *SAVE_BUTTON, lambda rgb: not dark(rgb))
        app.wait_pixel("the next photo", *WRITE_BUTTON, dark)
        app.key("space")
        app.wait_scalar("a second pass after the editor closed", PASSED, 2)

        written = app.scalar("SELECT p.local_path FROM meanings m JOIN photos p ON p.id = m.photo_id")
        if written != photos[1]:
            raise Failure("the memory belongs to %r, not the second photo" % written)
        code = app.quit()
        if code != 0:
            raise Failure("exit code %s" % code)
    except Failure:
        app.shot("failure")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


def quit_while_decoding(binary, display, rounds=8):
    """Quits right after a session opened, while its photos still decode."""
    source = os.environ.get("VELMORA_SHARED_PHOTOS_DIR", "")
    heics = []
    for rel in ("heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC",
                "heif/exiv2/test/data/2021-02-13-1929.heic",
                "heif/heif_conformance/conformance_files/C007.heic"):
        path = os.path.join(source, rel)
        if os.path.exists(path):
            heics.append(path)
    folder = tempfile.mkdtemp(prefix="velmora-heic-")
    if heics:
        for i, path in enumerate(heics * 2):
            shutil.copy(path, os.path.join(folder, "%02d.heic" % i))
    else:
        make_photos(folder, 6)
    for round_ in range(rounds):
        app = App(binary, display, args=["--route", "/quillo", "--extra", folder])
        try:
            time.sleep(0.3 + 0.25 * (round_ % 5))
            code = app.quit()
            if code != 0:
                print(app.log_text()[-3000:])
                raise Failure("round %d: exit code %s" % (round_, code))
        finally:
            app.close()


if __name__ == "__main__":
    run_flows(("first session", first_session), ("quit while decoding", quit_while_decoding))
