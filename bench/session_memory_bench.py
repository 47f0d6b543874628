#!/usr/bin/env python3
"""Memory of the real program over a session of real photos: the velmora
binary under its own Xvfb and window manager with throw-away XDG folders
(tests/system/real_app.py), a folder of the shared fixture JPEGs and HEICs
copied into a temporary folder, the user's path by mouse and keys (home,
"綴る", the folder card, the folder dialog), Space on each photo, then
Escape twice back home. Figures of the process from /proc: VmHWM (peak resident),
Pss sampled every 50 ms (peak and settled), idle on home before and home after.
A bare Qt Quick window's idle figure is printed beside them. Medians of rounds.

usage: bench/session_memory_bench.py [BUILD_DIR] [PHOTOS_DIR]
  BENCH_ROUNDS (3), BENCH_PHOTOS (100), GLANCE_MS (150: time on each photo),
  BENCH_CRAFTED (0: how many crafted 63 x 63 tile grid HEICs open the session)
"""

import csv
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "system"))
from real_app import App, Display, Failure, wait_until  # noqa: E402

HOME_WRITE_BUTTON = (773, 500)  # home: "綴る"
FOLDER_ICON = (366, 290)        # mode selection: the folder card's picture (tan)
FOLDER_CARD = (600, 284)
WRITE_BUTTON = (660, 760)       # session: dark once a photo is shown
PASSED = "SELECT COUNT(*) FROM passed_photos"
PHOTO_EXTENSIONS = (".jpg", ".jpeg", ".heic", ".heif", ".hif")


def dark(rgb):
    return sum(rgb) < 400


def tan(rgb):
    return abs(rgb[0] - 211) < 20 and abs(rgb[1] - 168) < 20 and abs(rgb[2] - 110) < 20


def status_mib(pid, field):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    raise Failure("no %s for %d" % (field, pid))


def pss_mib(pid):
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024.0
    raise Failure("no Pss for %d" % pid)


class Sampler:
    """The largest Pss and RSS seen, polled every 50 ms on a thread."""

    def __init__(self, pid):
        self.pid = pid
        self.peak_pss = 0.0
        self.peak_rss = 0.0
        self.running = True
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while self.running:
            try:
                self.peak_pss = max(self.peak_pss, pss_mib(self.pid))
                self.peak_rss = max(self.peak_rss, status_mib(self.pid, "VmRSS"))
            except (OSError, Failure):
                return
            time.sleep(0.05)

    def stop(self):
        self.running = False
        self.thread.join()


def settled(pid, seconds=3.0):
    """Pss and RSS once the process has been left alone a while."""
    time.sleep(seconds)
    return pss_mib(pid), status_mib(pid, "VmRSS")


def fixture_photos(photos_dir):
    """The real photos of the fixtures (truth.tsv: JPEG or HEIF bytes, at least
    320 pixels a side), not the broken and tiny test files."""
    with open(os.path.join(photos_dir, "truth.tsv"), newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))

    def real(row, magic):
        w, h = row["expect_w"], row["expect_h"]
        return row["magic"] == magic and w.isdigit() and h.isdigit() and min(int(w), int(h)) >= 320

    jpegs = sorted(os.path.join(photos_dir, r["relpath"]) for r in rows if real(r, "jpeg"))
    heics = sorted(os.path.join(photos_dir, r["relpath"]) for r in rows if real(r, "heif"))
    if not jpegs or not heics:
        raise Failure("no JPEG or HEIC fixtures under %s" % photos_dir)
    # Interleaved, so phone HEICs come all through the session.
    mixed = []
    for i in range(max(len(jpegs), len(heics))):
        if i < len(heics):
            mixed.append(heics[i])
        if i < len(jpegs):
            mixed.append(jpegs[i])
    return mixed, len(jpegs), len(heics)


# --- a crafted grid HEIC: 63 x 63 tiles of a real phone tile ---------------
PHONE_HEIC = "heif/exif-samples/heic/mobile/iphone_13_pro_max.HEIC"


def _boxes(data, start, end):
    found = []
    while start + 8 <= end:
        size, kind = struct.unpack(">I4s", data[start:start + 8])
        header = 8
        if size == 1:
            size = struct.unpack(">Q", data[start + 8:start + 16])[0]
            header = 16
        elif size == 0:
            size = end - start
        found.append((kind.decode("latin1"), start + header, start + size))
        start += size
    return found


def _box(kind, payload):
    return struct.pack(">I4s", len(payload) + 8, kind.encode()) + payload


def _full(kind, version, payload):
    return _box(kind, bytes([version, 0, 0, 0]) + payload)


def crafted_grid_heic(photos_dir, side=63, declared=(4032, 3024)):
    """A HEIF whose primary item is a side x side grid, every tile the first
    512 x 512 tile of a real iPhone HEIC (its hvcC and its bytes, stored once):
    small in bytes, a gigapixel to decode. Its ispe declares a phone photo's
    size; only the grid descriptor and the tiles tell the truth."""
    data = open(os.path.join(photos_dir, PHONE_HEIC), "rb").read()
    meta = [b for b in _boxes(data, 0, len(data)) if b[0] == "meta"][0]
    children = {k: (s, e) for k, s, e in _boxes(data, meta[1] + 4, meta[2])}
    primary = struct.unpack(">H", data[children["pitm"][0] + 4:children["pitm"][0] + 6])[0]
    s, e = children["iref"]
    tile = None
    for kind, rs, re_ in _boxes(data, s + 4, e):
        source, count = struct.unpack(">HH", data[rs:rs + 4])
        if kind == "dimg" and source == primary:
            tile = struct.unpack(">H", data[rs + 4:rs + 6])[0]
    s, e = children["iprp"]
    iprp = {k: (a, b) for k, a, b in _boxes(data, s, e)}
    properties = _boxes(data, *iprp["ipco"])
    a, _ = iprp["ipma"]
    version, flags = data[a], data[a + 3]
    count, at = struct.unpack(">I", data[a + 4:a + 8])[0], a + 8
    hvcc = None
    for _ in range(count):
        item = struct.unpack(">H" if version == 0 else ">I", data[at:at + (2 if version == 0 else 4)])[0]
        at += 2 if version == 0 else 4
        n, at = data[at], at + 1
        for _ in range(n):
            number = (struct.unpack(">H", data[at:at + 2])[0] & 0x7FFF) if flags & 1 else data[at] & 0x7F
            at += 2 if flags & 1 else 1
            kind, ps, pe = properties[number - 1]
            if item == tile and kind == "hvcC":
                hvcc = data[ps - 8:pe]
    s, e = children["iloc"]
    version = data[s]
    sizes = struct.unpack(">H", data[s + 4:s + 6])[0]
    offset_size, length_size, base_size = sizes >> 12, sizes >> 8 & 15, sizes >> 4 & 15
    index_size = sizes & 15 if version else 0
    count = struct.unpack(">H" if version < 2 else ">I", data[s + 6:s + (8 if version < 2 else 10)])[0]
    at = s + (8 if version < 2 else 10)

    def field(width):
        nonlocal at
        value = int.from_bytes(data[at:at + width], "big") if width else 0
        at += width
        return value
    extent = None
    for _ in range(count):
        item = field(2 if version < 2 else 4)
        if version:
            field(2)
        field(2)
        base = field(base_size)
        for _ in range(field(2)):
            field(index_size)
            offset, length = field(offset_size), field(length_size)
            if item == tile and extent is None:
                extent = (base + offset, length)
    if hvcc is None or extent is None:
        raise Failure("no tile in %s" % PHONE_HEIC)
    tile_bytes = data[extent[0]:extent[0] + extent[1]]

    tiles = side * side
    canvas = side * 512
    infe = [_full("infe", 2, struct.pack(">HH4s", 1, 0, b"grid") + b"\0")]
    infe += [_full("infe", 2, struct.pack(">HH4s", t + 2, 0, b"hvc1") + b"\0") for t in range(tiles)]
    iinf = _full("iinf", 0, struct.pack(">H", len(infe)) + b"".join(infe))
    iref = _full("iref", 0, _box("dimg", struct.pack(">HH", 1, tiles) + b"".join(
        struct.pack(">H", t + 2) for t in range(tiles))))
    ipco = _box("ipco", _full("ispe", 0, struct.pack(">II", *declared))
                + _full("ispe", 0, struct.pack(">II", 512, 512)) + hvcc)
    ipma = _full("ipma", 0, struct.pack(">I", tiles + 1) + struct.pack(">HBB", 1, 1, 0x81) + b"".join(
        struct.pack(">HBBB", t + 2, 2, 0x83, 0x02) for t in range(tiles)))
    descriptor = bytes([0, 0, side - 1, side - 1]) + struct.pack(">HH", canvas, canvas)
    hdlr = _full("hdlr", 0, b"\0" * 4 + b"pict" + b"\0" * 13)
    pitm = _full("pitm", 0, struct.pack(">H", 1))
    ftyp = _box("ftyp", b"heic\0\0\0\0mif1heic")

    def build(mdat_at):
        iloc = _full("iloc", 1, struct.pack(">HH", 0x4400, tiles + 1) + struct.pack(">HHHHII", 1, 1, 0, 1, 0, 8)
                     + b"".join(struct.pack(">HHHHII", t + 2, 0, 0, 1, mdat_at, len(tile_bytes))
                                for t in range(tiles)))
        return _full("meta", 0, hdlr + pitm + iinf + iref + _box("iprp", ipco + ipma) + iloc
                     + _box("idat", descriptor))
    mdat_at = len(ftyp) + len(build(0)) + 8
    return ftyp + build(mdat_at) + _box("mdat", tile_bytes)


def make_folder(sources, count, crafted=0, photos_dir=None):
    """count copies of the sources; the first `crafted` of them crafted grid HEICs."""
    folder = os.path.join(tempfile.mkdtemp(prefix="velmora-bench-photos-"), "photos")
    os.makedirs(folder)
    grid = crafted_grid_heic(photos_dir) if crafted else None
    for i in range(count):
        src = sources[i % len(sources)]
        ext = ".heic" if i < crafted else os.path.splitext(src)[1]
        dst = os.path.join(folder, "IMG_%04d%s" % (i, ext))
        if i < crafted:
            with open(dst, "wb") as f:
                f.write(grid)
        else:
            shutil.copyfile(src, dst)
        # File times give the session order (photos without an Exif date);
        # crafted files, dated 1980, come first.
        stamp = (315532800 if i < crafted else 1717200000) + i * 3600
        os.utime(dst, (stamp, stamp))
    return folder


def open_folder_session(app, folder):
    app.click(*HOME_WRITE_BUTTON)
    app.wait_pixel("the mode selection", *FOLDER_ICON, tan)
    time.sleep(0.5)
    for _ in range(3):
        app.click(*FOLDER_CARD)
        try:
            dialog = app.wait_window("^フォルダを選択$", timeout=5.0)
            break
        except Failure:
            continue
    else:
        raise Failure("the folder card opened no dialog")
    app.focus(dialog)
    time.sleep(0.5)
    app.key("ctrl+a")
    app.type(folder)
    app.key("Return")
    app.wait_window_gone(dialog)
    app.focus()
    app.wait_pixel("the session's first photo", *WRITE_BUTTON, dark, timeout=60.0)


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def one_round(binary, display, folder, passes, glance):
    app = App(binary, display)
    try:
        pid = app.proc.pid
        app.wait_pixel("home", *FOLDER_ICON, lambda rgb: rgb == (245, 237, 228))
        idle_pss, idle_rss = settled(pid)
        sampler = Sampler(pid)
        start = time.monotonic()
        open_folder_session(app, folder)
        done = 0
        for done in range(1, passes + 1):
            time.sleep(glance)
            app.key("space")
            try:
                wait_until("pass %d" % done, lambda: (app.scalar(PASSED) or 0) >= done, 10.0, 0.02)
            except Failure:
                app.focus()  # a synthetic key lost on a loaded X server: once more
                app.key("space")
                try:
                    wait_until("pass %d" % done, lambda: (app.scalar(PASSED) or 0) >= done, 10.0, 0.02)
                except Failure:
                    # The scan offers only the files it can read: the session may end sooner.
                    if done < passes * 0.8:
                        raise
                    done -= 1
                    break
        session_s = time.monotonic() - start
        time.sleep(1.0)
        app.key("Escape")  # the session to the mode selection, then home
        time.sleep(1.5)
        app.key("Escape")
        app.wait_pixel("home again", *FOLDER_ICON, lambda rgb: rgb == (245, 237, 228), timeout=20.0)
        home_cpu = cpu_seconds(pid)
        after_pss, after_rss = settled(pid, 5.0)
        sampler.stop()
        hwm = status_mib(pid, "VmHWM")
        cpu_s = cpu_seconds(pid)
        app.quit()
        return dict(idle_pss=idle_pss, idle_rss=idle_rss, peak_pss=sampler.peak_pss, peak_rss=sampler.peak_rss,
                    hwm=hwm, after_pss=after_pss, after_rss=after_rss, passes=done, session_s=session_s,
                    cpu_s=cpu_s, home_cpu_s=cpu_s - home_cpu)
    except Failure:
        print(app.log_text()[-3000:])
        raise
    finally:
        app.close()


def bare_window_idle(bare, display):
    """Pss and RSS of a bare Qt Quick window left open 3 s."""
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "XDG_"))}
    env.update({"DISPLAY": display.name, "QT_QPA_PLATFORM": "xcb", "VELMORA_BARE_STAY": "1"})
    proc = subprocess.Popen([bare], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        return settled(proc.pid)
    finally:
        proc.kill()
        proc.wait(10)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("VELMORA_BUILD_DIR", os.path.join(ROOT, "build"))
    photos_dir = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("VELMORA_SHARED_PHOTOS_DIR", "")
    # The shared folder sits beside the checkout, or beside the folder of worktrees.
    for up in ("..", os.path.join("..", "..")):
        if not photos_dir or not os.path.isdir(photos_dir):
            photos_dir = os.path.join(ROOT, up, "shared", "fixtures", "photos")
    rounds = int(os.environ.get("BENCH_ROUNDS", "3"))
    count = int(os.environ.get("BENCH_PHOTOS", "100"))
    glance = int(os.environ.get("GLANCE_MS", "150")) / 1000.0
    # BENCH_CRAFTED=N: the session opens on N crafted grid HEICs (a gigapixel
    # each to decode, 0.2 MB in bytes) before the fixture photos.
    crafted = int(os.environ.get("BENCH_CRAFTED", "0"))
    binary = os.path.join(build, "bin", "velmora")
    bare = os.path.join(build, "bin", "bare_quick_window")
    for tool in ("Xvfb", "xdotool", "openbox", "import"):
        if shutil.which(tool) is None:
            sys.exit("missing %s" % tool)
    if not os.access(binary, os.X_OK):
        sys.exit("missing %s (scripts/build velmora)" % binary)
    if not os.path.isdir(photos_dir):
        sys.exit("photo fixtures not found at %s: a benchmark without its input is a failure" % photos_dir)
    # The program loads its libraries from beside the store library its run
    # path finds: a copied build folder must find its own first.
    if os.path.isdir(os.path.join(build, "lib")):
        os.environ["LD_LIBRARY_PATH"] = os.path.join(os.path.abspath(build), "lib")
    sources, jpegs, heics = fixture_photos(photos_dir)
    scratch = tempfile.TemporaryDirectory(prefix="velmora-bench-")
    tempfile.tempdir = scratch.name
    display = Display(window_manager=True)
    try:
        folder = make_folder(sources, count, crafted, photos_dir)
        results, bares = [], []
        for _ in range(rounds):
            results.append(one_round(binary, display, folder, count - 1, glance))
            if os.access(bare, os.X_OK):
                bares.append(bare_window_idle(bare, display))
    finally:
        display.close()
        scratch.cleanup()

    def med(key):
        values = [r[key] for r in results]
        return statistics.median(values), max(values) - min(values)

    print("real program (velmora under Xvfb + openbox), %d photos copied from %d JPEG and %d HEIC fixtures%s, "
          "%d passed by Space, %d ms on each; medians of %d rounds (spread):"
          % (count, jpegs, heics, ", the first %d crafted 63 x 63 grid HEICs" % crafted if crafted else "",
             results[0]["passes"], glance * 1000, rounds))
    for label, key in (("idle on home, Pss", "idle_pss"), ("idle on home, RSS", "idle_rss"),
                       ("peak in session, Pss", "peak_pss"), ("peak in session, RSS", "peak_rss"),
                       ("peak, VmHWM", "hwm"), ("home after, Pss", "after_pss"), ("home after, RSS", "after_rss"),
                       ("session wall, s", "session_s"), ("process CPU, s", "cpu_s"),
                       ("CPU s on home after", "home_cpu_s")):
        value, spread = med(key)
        print("  %-22s %8.1f  (%.1f)" % (label, value, spread))
    print("  home after - idle, Pss %+7.1f MiB" % (med("after_pss")[0] - med("idle_pss")[0]))
    print("  home after - idle, RSS %+7.1f MiB" % (med("after_rss")[0] - med("idle_rss")[0]))
    if bares:
        bare_pss = statistics.median(b[0] for b in bares)
        bare_rss = statistics.median(b[1] for b in bares)
        print("  bare Qt Quick window idle: Pss %.1f MiB, RSS %.1f MiB; velmora idle = %.2f x (Pss), %.2f x (RSS)"
              % (bare_pss, bare_rss, med("idle_pss")[0] / bare_pss, med("idle_rss")[0] / bare_rss))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit("failed: %s" % failure)
