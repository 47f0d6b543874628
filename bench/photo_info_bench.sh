#!/usr/bin/env bash
# Files per second of velmora-photo-info next to exiv2, exiftool and a plain
# read of each file's first 128 KiB (the floor), over the shared fixture
# photos repeated to about 2,000 files.
#   bench/photo_info_bench.sh [BUILD_DIR] [PHOTOS_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VELMORA_BUILD_DIR:-$root/build}}
photos=${2:-$root/../shared/fixtures/photos}
tool=$build/bin/velmora-photo-info
target=${BENCH_FILES:-2000}
rounds=${BENCH_ROUNDS:-3}

[ -x "$tool" ] || { echo "missing $tool (scripts/build velmora-photo-info)" >&2; exit 1; }
if [ ! -d "$photos" ]; then
    echo "photo fixtures not found at $photos: a benchmark without its input is a failure" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t originals < <(find "$photos" -type f ! -name '*.md' ! -name '*.tsv' | LC_ALL=C sort)
files=()
while [ ${#files[@]} -lt "$target" ]; do files+=("${originals[@]}"); done
files=("${files[@]:0:$target}")
n=${#files[@]}

# The floor: open, read 128 KiB, close; nothing else.
cat > "$work/floor.c" <<'C'
#include <fcntl.h>
#include <unistd.h>
int main(int argc, char** argv) {
    static char buf[131072];
    for (int i = 1; i < argc; ++i) {
        int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        (void)!read(fd, buf, sizeof buf);
        close(fd);
    }
    return 0;
}
C
cc -O2 -o "$work/floor" "$work/floor.c"

# Best wall time and best CPU time (user + system) over the rounds, in seconds.
# On a shared machine the CPU time is the steadier figure.
best() {
    local wall="" cpu="" w u s
    for _ in $(seq "$rounds"); do
        /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
        read -r w u s < <(tail -n 1 "$work/time")
        wall=$(echo "$w ${wall:-999999}" | awk '{print ($1<$2)?$1:$2}')
        cpu=$(echo "$u $s ${cpu:-999999}" | awk '{c=$1+$2; print (c<$3)?c:$3}')
    done
    echo "$wall $cpu"
}

report() {
    local w c
    read -r w c <<<"$2"
    printf '%-40s %8.2f %10.0f %8.2f %10.0f\n' "$1" "$w" "$(echo "$n $w" | awk '{print ($2>0)?$1/$2:0}')" \
        "$c" "$(echo "$n $c" | awk '{print ($2>0)?$1/$2:0}')"
}
ratio() { echo "$1 $2" | awk '{printf "%.2f", ($2>0)?$1/$2:0}'; }

cat "${originals[@]}" >/dev/null # warm the page cache for everyone

printf '%-40s %8s %10s %8s %10s\n' "command ($n files, best of $rounds)" "wall s" "files/s" "cpu s" "files/s"
t_floor=$(best "$work/floor" "${files[@]}")
report "read first 128 KiB (floor)" "$t_floor"
t_tool=$(best "$tool" "${files[@]}")
report "velmora-photo-info" "$t_tool"
t_exiv2=""
if command -v exiv2 >/dev/null; then
    t_exiv2=$(best exiv2 -g Exif.Photo.DateTimeOriginal "${files[@]}")
    report "exiv2 -g Exif.Photo.DateTimeOriginal" "$t_exiv2"
fi
if command -v exiftool >/dev/null; then
    t_et=$(best exiftool -fast2 -DateTimeOriginal "${files[@]}")
    report "exiftool -fast2 -DateTimeOriginal" "$t_et"
fi
echo
read -r fw fc <<<"$t_floor"
read -r tw tc <<<"$t_tool"
echo "velmora-photo-info / floor files/s: wall $(ratio "$fw" "$tw"), cpu $(ratio "$fc" "$tc") (goal >= 0.33)"
if [ -n "$t_exiv2" ]; then
    read -r ew ec <<<"$t_exiv2"
    echo "velmora-photo-info / exiv2 files/s: wall $(ratio "$ew" "$tw")x, cpu $(ratio "$ec" "$tc")x (goal >= 10x)"
fi
