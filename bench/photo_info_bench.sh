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
[ -d "$photos" ] || { echo "photo fixtures not found at $photos; nothing to measure" >&2; exit 0; }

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

# Best wall time over the rounds, in seconds.
best() {
    local best_s=""
    for _ in $(seq "$rounds"); do
        local t0 t1
        t0=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        t1=$(date +%s.%N)
        best_s=$(echo "$t0 $t1 ${best_s:-999999}" | awk '{d=$2-$1; print (d<$3)?d:$3}')
    done
    echo "$best_s"
}

cat "${originals[@]}" >/dev/null # warm the page cache for everyone

printf '%-44s %8s %12s\n' "command ($n files, best of $rounds)" "seconds" "files/s"
report() { printf '%-44s %8.3f %12.0f\n' "$1" "$2" "$(echo "$n $2" | awk '{print $1/$2}')"; }
t_floor=$(best "$work/floor" "${files[@]}");                       report "read first 128 KiB (floor)" "$t_floor"
t_tool=$(best "$tool" "${files[@]}");                              report "velmora-photo-info" "$t_tool"
if command -v exiv2 >/dev/null; then
    t_exiv2=$(best exiv2 -g Exif.Photo.DateTimeOriginal "${files[@]}"); report "exiv2 -g Exif.Photo.DateTimeOriginal" "$t_exiv2"
fi
if command -v exiftool >/dev/null; then
    t_et=$(best exiftool -fast2 -DateTimeOriginal "${files[@]}");   report "exiftool -fast2 -DateTimeOriginal" "$t_et"
fi
echo
echo "velmora-photo-info vs floor: $(echo "$t_floor $t_tool" | awk '{printf "%.2f", $1/$2}') of the floor's files/s (goal >= 0.33)"
[ -n "${t_exiv2:-}" ] && echo "velmora-photo-info vs exiv2: $(echo "$t_exiv2 $t_tool" | awk '{printf "%.1f", $1/$2}')x (goal >= 10x)"
exit 0
