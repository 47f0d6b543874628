#!/usr/bin/python3
"""The entry screens by keys only, on the real program: the introduction to
home, home's cards by Tab and Enter or Space, Escape back from the mode
selection, the shelf, the settings and the narrow open book (which turns with
the arrows), and the back arrow of an empty shelf on a narrow window. Controls
are found by their accessible names; only keys act.

usage: keys_flow.py VELMORA_BINARY   (with Debian's /usr/bin/python3: pyatspi)
"""

import os
import sys
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_app import App, Failure, make_photos, run_flows, wait_until  # noqa: E402

BOOKSHELF = "本棚を見る"
WRITE = "綴る、写真に気持ちを添える"
SETTINGS = "設定"
BACK = "戻る"
FOLDER_CARD = "フォルダを選択"
REPLAY_ROW = "はじめの案内をもう一度見る"


def showing(app, name):
    return any(node.name == name for node in app.accessibles())


def wait_gone(app, name, timeout=10.0):
    wait_until("%r to go" % name, lambda: not showing(app, name), timeout, 0.2)


def wait_home(app):
    app.find(BOOKSHELF, timeout=20.0)
    app.find(WRITE)


def introduction(binary, display):
    """Enter goes through the pages and, on the last one, starts: stored, then home."""
    app = App(binary, display, onboarded=False)
    try:
        app.find("つぎへ", timeout=20.0)
        app.focus()
        for _ in range(10):
            app.key("Return")
            time.sleep(0.45)
        app.find("はじめる")
        wait_gone(app, "つぎへ")
        app.key("Return")
        ini = os.path.join(app.env["XDG_CONFIG_HOME"], "velmora", "velmora.ini")
        wait_until("the finished introduction in the settings file",
                   lambda: "onboarding_complete=true" in open(ini).read(), 10.0)
        wait_home(app)
        wait_gone(app, "はじめる")
    finally:
        app.close()


def home_cards(binary, display):
    """Tab reaches each card; Enter and Space open it; Escape comes back."""
    app = App(binary, display)
    try:
        wait_home(app)
        app.focus()
        app.tab_to(WRITE)
        app.key("Return")
        app.find(FOLDER_CARD, timeout=15.0)
        # The cards are reached by Tab too, and Escape leaves from any of them.
        app.tab_to(FOLDER_CARD)
        app.key("Escape")
        wait_home(app)
        wait_gone(app, FOLDER_CARD)

        app.tab_to(BOOKSHELF)
        app.key("space")
        app.find("綴る", role="push button", timeout=15.0)  # the empty shelf's invitation
        app.key("Escape")
        wait_home(app)

        app.tab_to(SETTINGS)
        app.key("Return")
        app.find(REPLAY_ROW, timeout=15.0)
        app.tab_to(REPLAY_ROW)
        app.key("Escape")
        wait_home(app)
        wait_gone(app, REPLAY_ROW)
    finally:
        app.close()


def narrow_empty_shelf(binary, display):
    """Below 800 wide with no memories, Escape and the back arrow lead home."""
    app = App(binary, display, size="799x800")
    try:
        wait_home(app)
        app.focus()
        for leave in ("Escape", "back arrow"):
            app.tab_to(BOOKSHELF)
            app.key("Return")
            wait_gone(app, BOOKSHELF)
            app.find("綴る", role="push button", timeout=15.0)  # the empty shelf's invitation
            app.find(BACK)
            if leave == "Escape":
                app.key("Escape")
            else:
                app.tab_to(BACK)
                app.key("Return")
            wait_home(app)
            wait_gone(app, "綴る")
    finally:
        app.close()


def seed_memories(app, photos):
    """Three memories of one month, newest last in the list."""
    import sqlite3
    con = sqlite3.connect(app.db_path, timeout=10)
    try:
        with con:
            for i, path in enumerate(photos):
                taken = 1717200000 + i * 86400
                cur = con.execute(
                    "INSERT INTO photos (client_photo_id, local_path, taken_at, width, height) VALUES (?, ?, ?, 640, 480)",
                    (str(uuid.uuid4()), path, taken))
                con.execute(
                    "INSERT INTO meanings (photo_id, client_memory_id, body, mood, created_at, updated_at)"
                    " VALUES (?, ?, ?, '', ?, ?)",
                    (cur.lastrowid, str(uuid.uuid4()), "memory-%d" % (i + 1), taken, taken))
    finally:
        con.close()


def narrow_open_book(binary, display):
    """The narrow open book turns with → and ←, and Escape closes it."""
    import tempfile
    photos = make_photos(os.path.join(tempfile.mkdtemp(prefix="velmora-photos-"), "june"), 3)
    first = App(binary, display)  # creates the store
    home = first.home
    try:
        wait_home(first)
        if first.quit() != 0:
            raise Failure("the first run did not end cleanly")
    finally:
        first.close()
    seed_memories(first, photos)

    app = App(binary, display, size="799x800", home=home)
    try:
        wait_home(app)
        app.focus()
        newest = [n.name for n in app.accessibles() if n.name.startswith("最近綴った記憶")]
        if not newest:
            raise Failure("home shows no latest memory")
        app.tab_to(newest[0])
        app.key("Return")
        # The newest memory is the first page; the next ones are older.
        on_page(app, "khaki", timeout=15.0)
        for step, expected in (("Right", "salmon"), ("Right", "skyblue"), ("Left", "salmon")):
            app.key(step)
            on_page(app, expected)
        app.key("Escape")
        wait_home(app)
    finally:
        app.close()


# The seeded photos' colours (make_photos), newest last; the narrow letter
# page shows its photo across the top.
COLOURS = {"skyblue": (135, 206, 235), "salmon": (250, 128, 114), "khaki": (240, 230, 140)}
PHOTO_POINT = (400, 200)


def on_page(app, colour, timeout=10.0):
    """Waits until the page on screen shows the photo of that colour."""
    want = COLOURS[colour]
    app.wait_pixel("the page of the %s photo" % colour, *PHOTO_POINT,
                   lambda rgb: all(abs(a - b) < 20 for a, b in zip(rgb, want)), timeout)


if __name__ == "__main__":
    run_flows(("introduction by keys", introduction),
              ("home cards by keys", home_cards),
              ("narrow empty shelf", narrow_empty_shelf),
              ("narrow open book by keys", narrow_open_book),
              accessibility=True)
