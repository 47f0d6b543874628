#!/usr/bin/env bash
# Rebuilds the shipped font files. Needs python3-fonttools and python3-brotli.
#  - Klee One from Debian's fonts-klee, hinting dropped and packed as woff2 (20 MB -> 2 MB each).
#  - Zen Kurenaido from the npm package @fontsource/zen-kurenaido: its japanese subset, which also holds Latin.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${KLEE_DIR:-/usr/share/fonts/truetype/klee}
zen=${ZEN_WOFF2:?set ZEN_WOFF2 to zen-kurenaido-japanese-400-normal.woff2}
for w in Regular SemiBold; do
  /usr/bin/python3 -m fontTools.subset "$src/KleeOne-$w.ttf" --unicodes='*' --glyphs='*' --no-hinting \
    --layout-features='*' --name-IDs='*' --flavor=woff2 --output-file="$here/KleeOne-$w.woff2"
done
cp "$zen" "$here/ZenKurenaido-Regular.woff2"
