#!/usr/bin/env bash
# Rebuilds the shipped font files. Needs python3-fonttools and python3-brotli.
# Plain TrueType on purpose: a WOFF2 font is decompressed by FreeType every
# time a face is opened, which cost most of the start-up.
#  - Klee One from Debian's fonts-klee, hinting dropped (20 MB -> 8.5 MB each).
#  - Zen Kurenaido from the npm package @fontsource/zen-kurenaido: its japanese
#    subset (which also holds Latin), unpacked from WOFF2.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${KLEE_DIR:-/usr/share/fonts/truetype/klee}
zen=${ZEN_WOFF2:?set ZEN_WOFF2 to zen-kurenaido-japanese-400-normal.woff2}
for w in Regular SemiBold; do
  /usr/bin/python3 -m fontTools.subset "$src/KleeOne-$w.ttf" --unicodes='*' --glyphs='*' --no-hinting \
    --layout-features='*' --name-IDs='*' --output-file="$here/KleeOne-$w.ttf"
done
/usr/bin/python3 - "$zen" "$here/ZenKurenaido-Regular.ttf" <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
font.flavor = None
font.save(sys.argv[2])
PY
