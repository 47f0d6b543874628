#!/usr/bin/env bash
# Renders the SVG sources under assets/src/ to the .webp files the app loads.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick with WebP. The rendered
# files are committed, so building the app needs neither.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src="$here/src"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

render() { # svg out.webp width [lossless]
  rsvg-convert -w "$3" -o "$tmp/out.png" "$1"
  if [ "${4:-}" = lossless ]; then
    convert "$tmp/out.png" -define webp:lossless=true "$2"
  else
    convert "$tmp/out.png" -quality 88 -define webp:alpha-quality=100 "$2"
  fi
}

mkdir -p "$here/UI/mood_stamps" "$here/textures" "$here/onboarding"
for f in "$src"/mood_stamps/stamp_*.svg; do
  render "$f" "$here/UI/mood_stamps/$(basename "${f%.svg}").webp" 256 lossless
done
render "$src/crayon_stamp_mask_v2.svg" "$here/UI/crayon_stamp_mask_v2.webp" 600 lossless
render "$src/save_fin.svg" "$here/UI/save_fin.webp" 400
render "$src/paper_spine.svg" "$here/textures/paper_spine.webp" 256
render "$src/paper_cover.svg" "$here/textures/paper_cover.webp" 256
render "$src/wood_shelf.svg" "$here/textures/wood_shelf.webp" 512
render "$src/all_done.svg" "$here/UI/all_done.webp" 1440
render "$src/scan_desktop.svg" "$here/UI/scan_desktop.webp" 1400
render "$src/scan.svg" "$here/UI/scan.webp" 800
# Home menu pictures, the two ways of choosing photos, and the introduction's pictures.
for name in home_bookshelf_g home_quillo_g mode_desktop_folder mode_desktop_file mode_desktop_resume mode_desktop_passed; do
  render "$src/$name.svg" "$here/UI/$name.webp" 256
done
for f in "$src"/onboarding/onboarding_story_*.svg; do
  render "$f" "$here/onboarding/$(basename "${f%.svg}")_2k.webp" 1600
done
for name in onboarding_skip onboarding_help onboarding_storage; do
  render "$src/onboarding/$name.svg" "$here/onboarding/$name.webp" 1600
done
