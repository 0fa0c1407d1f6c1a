#!/usr/bin/env bash
# Rebuilds every picture file of data/ from its drawing in art/.
#
#   scripts/rebuild-pictures.sh [BUILD_DIR]
#
# The files are those of the program's picture catalogue, as `des catalogue` lists them; each is
# drawn in art/*/NAME.svg, whose viewBox is the picture's size in screen pixels. Each SVG is
# rendered at that size with rsvg-convert (aliased, so every pixel is black or white), and
# `des encode` packs each one into its .DES file (it stores the pictures that the program shows
# inverted as their negative). BUILD_DIR (default build/pictures) is where `des` is found or built.
# The same sources give the same files byte for byte.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/pictures}

command -v rsvg-convert >/dev/null || "$root/scripts/install-packages.sh" librsvg2-bin

des=$build/des
if [ ! -x "$des" ]; then
  cmake -S "$root" -B "$build" -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF -DVERDANIS_SDL=OFF >/dev/null
  cmake --build "$build" --target des -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
fi

# The picture's size from the viewBox of its SVG: "WIDTH HEIGHT".
drawn_size() {
  sed -n 's/.*<svg[^>]*viewBox="0 0 \([0-9]*\) \([0-9]*\)".*/\1 \2/p' "$1" | head -n 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/data"
catalogue=$("$des" catalogue)
while read -r file _buffer _capacity _x _y _put _cover; do
  [[ $file == \#* ]] && continue
  sources=("$root"/art/*/"${file%.*}.svg")
  [ -f "${sources[0]}" ] || { echo "rebuild-pictures: no drawing art/*/${file%.*}.svg" >&2; exit 1; }
  source=${sources[0]}
  read -r width height <<<"$(drawn_size "$source")"
  [ -n "$height" ] || { echo "rebuild-pictures: no viewBox in $source" >&2; exit 1; }
  png=$work/${file%.*}.png
  rsvg-convert --width "$width" --height "$height" --background-color black \
    --output "$png" "$source"
  "$des" encode "$png" "$root/data/$file" --threshold 128
  echo "data/$file  ($width x $height, from ${source#"$root"/})"
done <<<"$catalogue"
