"""Drives the real velmora program under Xvfb with xdotool: real windows,
real dialogs, real mouse and keys, throw-away XDG folders.

Waits are on the store, on windows appearing, or on the process ending;
sleeps only give the interface a moment between two inputs.

Opt-ins of run_flows: window_manager=True puts openbox on the display (focus
comes back to the main window when a dialog closes, as on a desktop);
accessibility=True runs the flows inside their own session bus with the
accessibility bus, so a flow finds controls by their accessible names:
app.find(name), app.press(name), app.focused_name(), app.wait_focused(name),
app.tab_to(name). pyatspi exists only for Debian's /usr/bin/python3.
"""

import importlib.util
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest's skip code for this suite


class Failure(Exception):
    pass


def need(*tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(SKIP)


def wait_until(what, predicate, timeout=20.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    raise Failure("timed out waiting for " + what)


class Display:
    """A private X server for one test run, optionally with a window manager
    and an accessibility bus (a11y_address) for the programs it shows."""

    def __init__(self, window_manager=False):
        self.wm = None
        self.a11y_address = None
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
             # No reset when the last client leaves: the next app would find no server.
             "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        if window_manager:
            self.start_window_manager()

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True, timeout=20)

    def start_window_manager(self):
        need("openbox")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env={**os.environ, "DISPLAY": self.name},
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Desktops exist once openbox manages the screen.
        wait_until("openbox", lambda: self.xdo("get_num_desktops").returncode == 0, 10.0)

    def close(self):
        if self.wm is not None:
            self.wm.terminate()
            self.wm.wait(10)
        self.proc.terminate()
        self.proc.wait(10)


class App:
    """One run of the program with its own data, config and cache folders."""

    def __init__(self, binary, display, args=(), onboarded=True, home=None, size="1200x800"):
        self.home = home or tempfile.mkdtemp(prefix="velmora-real-")
        self.display = display
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "XDG_", "DBUS_", "AT_SPI_"))}
        env.update({
            "DISPLAY": display.name,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            # No desktop portal here: the app must fall back to its own dialog.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.home, "no-bus"),
        })
        if display.a11y_address:
            # Qt asks the session bus where the accessibility bus is: the private one of this run.
            env.update({"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
                        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        for key in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(os.path.join(env[key], "velmora") if key != "XDG_RUNTIME_DIR" else env[key], exist_ok=True)
        os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
        if onboarded:
            with open(os.path.join(env["XDG_CONFIG_HOME"], "velmora", "velmora.ini"), "w") as f:
                f.write("[General]\nonboarding_complete=true\n")
        self.env = env
        self.db_path = os.path.join(env["XDG_DATA_HOME"], "velmora", "velmora.sqlite")
        self.log = open(os.path.join(self.home, "app.log"), "w")
        self.proc = subprocess.Popen([binary, "--size", size, *args], env=env,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        try:
            self.window = self.wait_window("^Velmora$")
        except Failure:
            self.close()
            print(self.log_text()[-3000:])
            raise

    # --- X -----------------------------------------------------------------
    def xdo(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": self.display.name},
                                capture_output=True, text=True, timeout=20)
        if check and result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def windows(self, name):
        return self.xdo("search", "--onlyvisible", "--name", name, check=False).split()

    def wait_window(self, name, timeout=30.0):
        def found():
            if self.display.proc.poll() is not None:
                raise Failure("the X server %s ended" % self.display.name)
            if self.proc.poll() is not None:
                raise Failure("the app ended (%s) while waiting for %s" % (self.proc.returncode, name))
            ids = self.windows(name)
            return ids[0] if ids else None
        return wait_until("a window named " + name, found, timeout)

    def wait_window_gone(self, window, timeout=10.0):
        wait_until("window %s to close" % window,
                   lambda: window not in self.xdo("search", "--onlyvisible", "--name", ".", check=False).split(),
                   timeout)

    def answer_dialog(self, title, text, shot=None):
        """Types text (a path or a name) into the dialog titled title, and
        Enter; back on the main window once the dialog has gone."""
        dialog = self.wait_window("^%s$" % title, timeout=10.0)
        self.focus(dialog)
        time.sleep(0.5)
        self.key("ctrl+a")
        self.type(text)
        if shot:
            self.shot(shot)
        self.key("Return")
        self.wait_window_gone(dialog)
        self.focus()

    def click(self, x, y, window=None):
        """Clicks at (x, y) inside the window, like a mouse would."""
        self.xdo("mousemove", "--window", window or self.window, str(x), str(y))
        time.sleep(0.15)
        self.xdo("click", "1")

    def key(self, *keys):
        self.xdo("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdo("type", "--delay", "40", text)

    def focus(self, window=None):
        self.xdo("windowfocus", "--sync", window or self.window, check=False)

    def pixel(self, x, y):
        """The (r, g, b) the window shows at (x, y)."""
        grab = subprocess.run(["import", "-display", self.display.name, "-window", self.window,
                               "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "rgb:-"],
                              capture_output=True, timeout=20)
        data = grab.stdout
        return tuple(data[:3]) if len(data) >= 3 else None

    def ink(self, x, y, w, h):
        """How many dark pixels the window shows in the w x h box at (x, y)."""
        grab = subprocess.run(["import", "-display", self.display.name, "-window", self.window,
                               "-crop", "%dx%d+%d+%d" % (w, h, x, y), "-depth", "8", "rgb:-"],
                              capture_output=True, timeout=20)
        data = grab.stdout
        return sum(1 for i in range(0, len(data) - 2, 3) if data[i] + data[i + 1] + data[i + 2] < 300)

    def wait_pixel(self, what, x, y, predicate, timeout=20.0):
        wait_until(what, lambda: (lambda p: p is not None and predicate(p))(self.pixel(x, y)), timeout, 0.2)

    def shot(self, name):
        """With VELMORA_REAL_SHOTS=DIR, saves the screen as DIR/name.png."""
        folder = os.environ.get("VELMORA_REAL_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["import", "-display", self.display.name, "-window", "root",
                            os.path.join(folder, name + ".png")], check=False)

    # --- controls by accessible name (run_flows(accessibility=True)) ---------
    def accessible_root(self):
        """The program's node on the accessibility bus."""
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            try:
                if child is not None and child.get_process_id() == self.proc.pid:
                    return child
            except Exception:  # an application that left meanwhile
                continue
        return None

    def accessibles(self, showing=True):
        """Every node of the program, depth first; with showing, only what is on screen."""
        import pyatspi
        root = self.accessible_root()
        found = []

        def walk(node, depth):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                if showing and not child.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                found.append(child)
                if depth < 60:
                    walk(child, depth + 1)
        if root is not None:
            # Fresh states and names, not what the library remembers.
            root.clear_cache()
            walk(root, 0)
        return found

    def find(self, name, role=None, timeout=10.0):
        """The showing control named name (and of the role name, e.g. "push button")."""
        def match():
            for node in self.accessibles():
                if node.name == name and (role is None or node.getRoleName() == role):
                    return node
            return None
        return wait_until("a control named %r" % name, match, timeout, 0.2)

    def press(self, name, role=None, timeout=10.0):
        """Runs the default action of the named control, as a screen reader would."""
        self.find(name, role, timeout).queryAction().doAction(0)

    def focused_name(self):
        """The name of the control that has the keyboard (the deepest focused node), or None."""
        import pyatspi
        focused = [n for n in self.accessibles() if n.getState().contains(pyatspi.STATE_FOCUSED)]
        return focused[-1].name if focused else None

    def wait_focused(self, name, timeout=10.0):
        wait_until("the focus on %r (it is on %r)" % (name, self.focused_name()),
                   lambda: self.focused_name() == name, timeout, 0.2)

    def tab_to(self, name, limit=20, key="Tab"):
        """Presses Tab (or key) until the named control has the focus; the number of presses."""
        for count in range(1, limit + 1):
            self.key(key)
            time.sleep(0.15)
            if self.focused_name() == name:
                return count
        raise Failure("%d x %s never focused %r (last on %r)" % (limit, key, name, self.focused_name()))

    # --- the store ---------------------------------------------------------
    def scalar(self, sql):
        if not os.path.exists(self.db_path):
            return None
        con = sqlite3.connect("file:%s?mode=ro" % self.db_path, uri=True, timeout=5)
        try:
            return con.execute(sql).fetchone()[0]
        except sqlite3.OperationalError:
            return None
        finally:
            con.close()

    def wait_scalar(self, what, sql, expected, timeout=15.0):
        wait_until(what, lambda: self.scalar(sql) == expected, timeout)

    # --- end ---------------------------------------------------------------
    def quit(self, timeout=20.0):
        """Ctrl+Q, then the exit code."""
        self.focus()
        self.key("ctrl+q")
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Failure("the app did not quit on Ctrl+Q")

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        self.log.close()

    def log_text(self):
        with open(os.path.join(self.home, "app.log")) as f:
            return f.read()


def first_run(binary, display):
    """A first start that made the store, then quit: its home (to seed the
    store and start again over it) and its store's path."""
    app = App(binary, display)
    try:
        wait_until("the store", lambda: os.path.exists(app.db_path), 20.0)
        if app.quit() != 0:
            raise Failure("the app did not end cleanly")
    finally:
        app.close()
    return app.home, app.db_path


def make_photos(folder, count, ext="jpg"):
    """Plain JPEGs whose file times give the session order."""
    os.makedirs(folder, exist_ok=True)
    paths = []
    for i in range(count):
        path = os.path.join(folder, "%02d.%s" % (i + 1, ext))
        colour = ["skyblue", "salmon", "khaki", "plum", "palegreen"][i % 5]
        subprocess.run(["convert", "-size", "640x480", "xc:" + colour, path], check=True)
        stamp = 1717200000 + i * 86400
        os.utime(path, (stamp, stamp))
        paths.append(path)
    return paths


A11Y_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def enter_accessibility_session():
    """Runs this script again inside a private session bus (once), then starts
    the accessibility bus there; answers the launcher and the bus address."""
    need("dbus-run-session", "dbus-send", A11Y_LAUNCHER)
    # Not imported yet: pyatspi binds to the accessibility bus it finds first.
    if importlib.util.find_spec("pyatspi") is None:
        print("skipped: no pyatspi for %s (run with /usr/bin/python3)" % sys.executable)
        sys.exit(SKIP)
    if os.environ.get("VELMORA_REAL_A11Y_SESSION") != "1":
        sys.stdout.flush()
        # Services the bus starts (a keyring the program asks for) get a throw-away home.
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "DBUS_"))}
        env.update({"VELMORA_REAL_A11Y_SESSION": "1", "HOME": tempfile.mkdtemp(prefix="velmora-a11y-home-")})
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)
    launcher = subprocess.Popen([A11Y_LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def ask(*call):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal", *call],
                               capture_output=True, text=True, timeout=10)
        return reply.stdout.strip() if reply.returncode == 0 else ""
    # Asking before the launcher owns its name would start a second one.
    wait_until("the accessibility bus launcher",
               lambda: ask("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus").endswith("true"), 10.0, 0.1)
    address = ask("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    if not address:
        raise Failure("the accessibility bus has no address")
    return launcher, address


def run_flows(*flows, window_manager=False, accessibility=False):
    """Runs each (name, flow(binary, display)) on one X display in a scratch
    folder, with the binary from the command line; exits 1 on a Failure.
    The opt-ins are described at the top of this file."""
    launcher = None
    try:
        need("Xvfb", "xdotool", "convert", "import")
        binary = sys.argv[1]
        if accessibility:
            launcher, a11y_address = enter_accessibility_session()
        scratch = tempfile.TemporaryDirectory(prefix="velmora-system-")
        tempfile.tempdir = scratch.name
        display = Display(window_manager=window_manager)
        if accessibility:
            display.a11y_address = a11y_address
        try:
            for name, flow in flows:
                flow(binary, display)
                print("%s: passed" % name)
        finally:
            display.close()
            scratch.cleanup()
            if launcher is not None:
                launcher.terminate()
                launcher.wait(10)
    except Failure as failure:
        print("FAILED: %s" % failure)
        sys.exit(1)
