#!/usr/bin/python3
"""The open book on the real program, with controls found by their accessible
names: the back button shows when the pointer rests on its corner; an error of
the "⋯" menu is said on screen and stays long enough to read ("別の写真だった"
with a file another memory holds, through the real file dialog); a missing
photo offers "写真の置き場所を直す", which finds it in the folder chosen in the
real folder dialog. Then the end of a session: a reaction on the last photo
lets its stamp land before "全部綴りました！", ← looks back at that photo,
and the mode selection offers "前回の続き" once the session has gone.

usage: book_flow.py VELMORA_BINARY   (with Debian's /usr/bin/python3: pyatspi)
"""

import os
import shutil
import sqlite3
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import App, Failure, first_run, make_photos, run_flows, wait_until  # noqa: E402

TAKEN = 1717200000  # 2024-06-01


def showing(app, name):
    return any(node.name == name for node in app.accessibles())


def extents(node):
    """(x, y, w, h) of a control on the screen (Qt 6.4 answers window
    coordinates with a wrong size)."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def window_origin(app):
    out = app.xdo("getwindowgeometry", app.window)
    x, y = out.split("Position:")[1].split()[0].split(",")
    return int(x), int(y)


def click_named(app, name):
    """Clicks the middle of the showing control named name, as a mouse user
    would (menu entries have no press action for a screen reader in Qt 6.4)."""
    x, y, w, h = extents(app.find(name))
    app.xdo("mousemove", str(x + w // 2), str(y + h // 2))
    time.sleep(0.15)
    app.xdo("click", "1")


def press_enabled(app, name, timeout=15.0):
    """Presses the named control once it can be used (a dialog's button is
    shown before its work lets it act)."""
    import pyatspi

    def ready():
        for node in app.accessibles():
            if node.name == name and node.getState().contains(pyatspi.STATE_ENABLED):
                return node
        return None
    wait_until("%r to be usable" % name, ready, timeout, 0.2).queryAction().doAction(0)


def seed(db_path, photos, relinked=()):
    """One memory per photo, a day apart; answers the photo ids."""
    ids = []
    con = sqlite3.connect(db_path)
    with con:
        for i, path in enumerate(photos):
            cur = con.execute(
                "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height, relinked_at) "
                "VALUES (?, ?, ?, 640, 480, ?)",
                ("p%d" % i, path, TAKEN + i * 86400, TAKEN + 90 * 86400 if i in relinked else None))
            con.execute("INSERT INTO meanings (photo_id, client_memory_id, body, mood) VALUES (?, ?, ?, '')",
                        (cur.lastrowid, "m%d" % i, "umi %d" % i))
            ids.append(cur.lastrowid)
    con.close()
    return ids


def open_book(binary, display):
    root = tempfile.mkdtemp(prefix="velmora-book-")  # xdotool types ASCII reliably
    old = os.path.join(root, "old", "trip")
    photos = make_photos(old, 3)
    home, db_path = first_run(binary, display)
    # The oldest photo was relinked once (so "別の写真だった" is offered); the
    # newest has moved away since.
    ids = seed(db_path, photos, relinked=(0,))
    moved = os.path.join(root, "new", "trip")
    os.makedirs(moved)
    shutil.move(photos[2], os.path.join(moved, os.path.basename(photos[2])))

    app = App(binary, display, args=["--route", "/memories/%d" % ids[0]], home=home)
    try:
        app.find("umi 0", timeout=20.0)

        # The back button's own corner shows it; the pointer elsewhere shows
        # only the control bar.
        app.xdo("mousemove", "--window", app.window, "600", "300")
        time.sleep(0.2)
        app.xdo("mousemove", "--window", app.window, "610", "310")
        app.find("この写真の操作")
        time.sleep(0.6)

        left, top = window_origin(app)

        def corner_back():
            for node in app.accessibles():
                if node.name == "本棚に戻る":
                    x, y, w, h = extents(node)
                    if x - left < 100 and y - top < 100 and w > 0:
                        return node
            return None
        if corner_back():
            raise Failure("the corner's back button shows with the pointer far from it")
        app.xdo("mousemove", "--window", app.window, "40", "40")
        time.sleep(0.1)
        app.xdo("mousemove", "--window", app.window, "44", "44")
        wait_until("the back button in the corner under the pointer", corner_back, 5.0, 0.2)
        app.shot("book-0-back")

        # "別の写真だった" with a file another memory holds: the store is left
        # alone, and the screen says why for long enough to read it.
        app.press("この写真の操作")
        click_named(app, "別の写真だった")
        app.answer_dialog("写真を選ぶ", photos[1])
        message = "その写真は、別の綴りにもう繋がっています。"
        app.find(message, timeout=5.0)
        app.shot("book-1-error")
        time.sleep(1.5)
        if not showing(app, message):
            raise Failure("the error went before it could be read")
        if app.scalar("SELECT local_path FROM photos WHERE id = %d" % ids[0]) != photos[0]:
            raise Failure("the refused relink changed the store")

        # The page becomes its month's cover, and the screen says so.
        app.press("この写真の操作")
        click_named(app, "この本の表紙にする")
        app.find("表紙を更新しました", timeout=5.0)
        app.wait_scalar("the month's cover",
                        "SELECT count(*) FROM monthly_book_preferences WHERE cover_photo_id = %d" % ids[0], 1)

        # The newest page's photo is missing: its folder is found again from there.
        app.focus()
        for _ in range(2):
            app.key("Left")
            time.sleep(0.5)
        app.find("写真の置き場所を直す", timeout=10.0)
        app.shot("book-2-missing")
        app.press("写真の置き場所を直す")
        app.answer_dialog("写真のあるフォルダを選ぶ", os.path.join(root, "new"))
        press_enabled(app, "この場所に繋ぐ")
        app.wait_scalar("the missing photo found again",
                        "SELECT local_path FROM photos WHERE id = %d" % ids[2],
                        os.path.join(moved, os.path.basename(photos[2])))
        app.shot("book-3-relinked")
        press_enabled(app, "閉じる")
        wait_until("the page to show its photo again", lambda: not showing(app, "写真の置き場所を直す"), 10.0, 0.2)
        if app.quit() != 0:
            raise Failure("the app did not end cleanly")
    except Failure:
        app.shot("book-failed")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


def session_end(binary, display):
    folder = os.path.join(tempfile.mkdtemp(prefix="velmora-end-"), "walk")
    make_photos(folder, 2)
    app = App(binary, display, args=["--route", "/quillo"])
    try:
        app.press("フォルダを選択", timeout=20.0)
        app.answer_dialog("フォルダを選択", folder)
        app.find("また今度", timeout=20.0)
        app.key("space")
        app.wait_scalar("the first photo passed", "SELECT COUNT(*) FROM passed_photos", 1)
        app.find("2 / 2", timeout=10.0)

        # A mood on the last photo: its stamp lands before all done shows.
        app.press("うれしい")
        app.wait_scalar("the reaction", "SELECT COUNT(*) FROM meanings", 1)
        reacted = time.monotonic()
        app.find("全部綴りました！", timeout=10.0)
        waited = time.monotonic() - reacted
        if waited < 0.8:
            raise Failure("all done cut the stamp short (%.2f s after the reaction)" % waited)
        app.shot("end-0-done")

        # ← looks back at the last photo, → goes on to all done again.
        app.focus()
        app.key("Left")
        app.find("2 / 2", timeout=5.0)
        wait_until("all done to give way to the photo", lambda: not showing(app, "全部綴りました！"), 3.0, 0.2)
        app.key("Right")
        app.find("全部綴りました！", timeout=5.0)

        # Back on the mode selection, the folder just written is offered.
        app.press("戻る")
        wait_until("the resume card", lambda: any(n.name.startswith("前回の続き") for n in app.accessibles()),
                   10.0, 0.2)
        app.shot("end-1-resume")
        if app.quit() != 0:
            raise Failure("the app did not end cleanly")
    except Failure:
        app.shot("end-failed")
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


if __name__ == "__main__":
    run_flows(("the open book", open_book), ("the end of a session", session_end), accessibility=True)
