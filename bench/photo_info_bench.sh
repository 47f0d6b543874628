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

# Each command as a whole process, all of them in turn in every round;
# the median and the spread of the wall times, in milliseconds.
now_us() { echo $(( $(date +%s%N) / 1000 )); }
declare -A walls
names=(floor tool)
command -v exiv2 >/dev/null || { echo "exiv2 not found (scripts/setup-deps installs it)" >&2; exit 1; }
names+=(exiv2)
command -v exiftool >/dev/null && names+=(exiftool)
run() {
    case $1 in
        floor) "$work/floor" "${files[@]}" ;;
        tool) "$tool" "${files[@]}" ;;
        exiv2) exiv2 -g Exif.Photo.DateTimeOriginal "${files[@]}" ;;
        exiftool) exiftool -fast2 -DateTimeOriginal "${files[@]}" ;;
    esac >/dev/null 2>&1 || true
}
cat "${originals[@]}" >/dev/null # warm the page cache for everyone
for _ in $(seq "$rounds"); do
    for name in "${names[@]}"; do
        start=$(now_us); run "$name"; end=$(now_us)
        walls[$name]="${walls[$name]:-} $(( end - start ))"
    done
done
median() { printf '%s\n' $1 | sort -g | awk '{v[NR] = $1} END {print ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}'; }
spread() { printf '%s\n' $1 | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print (hi - lo) / 1000}'; }
label() {
    case $1 in
        floor) echo "read first 128 KiB (floor)" ;;
        tool) echo "velmora-photo-info" ;;
        exiv2) echo "exiv2 -g Exif.Photo.DateTimeOriginal" ;;
        exiftool) echo "exiftool -fast2 -DateTimeOriginal" ;;
    esac
}
printf '%-40s %12s %12s %10s\n' "command ($n files, $rounds rounds)" "median ms" "spread ms" "files/s"
for name in "${names[@]}"; do
    m=$(median "${walls[$name]}")
    printf '%-40s %12.1f %12.1f %10.0f\n' "$(label "$name")" "$m" "$(spread "${walls[$name]}")" \
        "$(echo "$n $m" | awk '{print ($2 > 0) ? $1 * 1000 / $2 : 0}')"
done
ratio() { echo "$1 $2" | awk '{printf "%.2f", ($2 > 0) ? $1 / $2 : 0}'; }
echo
tool_m=$(median "${walls[tool]}")
echo "velmora-photo-info / floor files/s: $(ratio "$(median "${walls[floor]}")" "$tool_m") (goal >= 0.33)"
echo "velmora-photo-info / exiv2 files/s: $(ratio "$(median "${walls[exiv2]}")" "$tool_m")x (goal >= 12x, medians)"
