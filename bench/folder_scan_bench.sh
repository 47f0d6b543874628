#!/usr/bin/env bash
# The folder scan over 20,000 image files (hard links to the shared fixture
# photos) next to velmora-photo-info over the same files: the metadata floor
# of this app. Also reports the longest time the scan kept the event loop
# (the GUI thread in the app) busy, measured with a 1 ms timer probe.
#   bench/folder_scan_bench.sh [BUILD_DIR] [PHOTOS_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${VELMORA_BUILD_DIR:-$root/build}}
photos=${2:-$root/../shared/fixtures/photos}
target=${BENCH_FILES:-20000}
rounds=${BENCH_ROUNDS:-3}
scan=$build/bin/velmora-scan
info=$build/bin/velmora-photo-info

for tool in "$scan" "$info"; do
    [ -x "$tool" ] || { echo "missing $tool (scripts/build velmora-scan velmora-photo-info)" >&2; exit 1; }
done
if [ ! -d "$photos" ]; then
    echo "photo fixtures not found at $photos: a benchmark without its input is a failure" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder"
mapfile -t originals < <(find "$photos" -type f \( -iname '*.jp*g' -o -iname '*.png' -o -iname '*.heic' \
    -o -iname '*.heif' -o -iname '*.gif' -o -iname '*.webp' -o -iname '*.bmp' -o -iname '*.tif*' \) | LC_ALL=C sort)
[ ${#originals[@]} -gt 0 ] || { echo "no images in $photos" >&2; exit 1; }
# One process makes all the links: a fork per file would dominate the set-up.
python3 - "$work/folder" "$target" "${originals[@]}" <<'PY'
import os, shutil, sys
folder, target, originals = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
for i in range(target):
    src = originals[i % len(originals)]
    dst = os.path.join(folder, "%05d_%s" % (i, os.path.basename(src)))
    try:
        os.link(src, dst)
    except OSError:
        shutil.copyfile(src, dst)
PY
find "$work/folder" -type f | LC_ALL=C sort > "$work/list"
cat "${originals[@]}" >/dev/null # warm the page cache

# Both sides as whole processes, interleaved; medians and spreads.
scan_walls=(); info_walls=(); worst_busy=0; stats=""
ms_since() { echo "$(( ($(date +%s%N) - $1) / 1000 ))" | awk '{printf "%.1f", $1 / 1000}'; }
for _ in $(seq "$rounds"); do
    start=$(date +%s%N)
    stats=$("$scan" "$work/folder" --quiet --stats 2>&1 >/dev/null | tail -n 1)
    scan_walls+=("$(ms_since "$start")")
    busy_ms=$(echo "$stats" | awk '{for (i = 1; i < NF; ++i) if ($i == "max_loop_busy_ms") print $(i + 1)}')
    worst_busy=$(echo "$busy_ms $worst_busy" | awk '{print ($1 > $2) ? $1 : $2}')
    start=$(date +%s%N)
    xargs -a "$work/list" -d '\n' "$info" >/dev/null
    info_walls+=("$(ms_since "$start")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print hi - lo}'; }
scan_median=$(median "${scan_walls[@]}"); info_median=$(median "${info_walls[@]}")

echo "files: $target ($rounds rounds, whole processes, interleaved)"
echo "last scan: $stats"
printf 'velmora-scan        median %10.1f ms  spread %8.1f ms\n' "$scan_median" "$(spread "${scan_walls[@]}")"
printf 'velmora-photo-info  median %10.1f ms  spread %8.1f ms\n' "$info_median" "$(spread "${info_walls[@]}")"
echo "scan / photo-info: $(echo "$scan_median $info_median" | awk '{printf "%.2f", ($2 > 0) ? $1 / $2 : 0}')x (goal <= 1.15x)"
echo "longest event-loop stall during the scan (worst round): ${worst_busy} ms (goal < 8 ms)"
