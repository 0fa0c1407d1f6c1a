#!/usr/bin/env bash
# Rebuilds every picture file of data/ from its drawing in art/.
#
#   scripts/rebuild-pictures.sh [BUILD_DIR]
#
# Each SVG is rendered at the picture's size in screen pixels with rsvg-convert (aliased, so every
# pixel is black or white), the opening-animation frames are turned to their negative (the program
# shows them inverted), and `des encode` packs each one into its .DES file. BUILD_DIR (default
# build/pictures) is where `des` is found or built. The same sources give the same files byte
# for byte.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/pictures}

need_packages=()
command -v rsvg-convert >/dev/null || need_packages+=(librsvg2-bin)
[ -x /usr/bin/convert ] || need_packages+=(imagemagick)
if [ ${#need_packages[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${need_packages[@]}"
fi

des=$build/des
if [ ! -x "$des" ]; then
  cmake -S "$root" -B "$build" -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF -DVERDANIS_SDL=OFF >/dev/null
  cmake --build "$build" --target des -j"$(nproc)"
fi

# source (under art/), file (under data/), width, height, negative (1: stored inverted)
pictures=(
  "lessons/PLAN1.svg  PLAN1.DES     201 200 0"
  "lessons/PLAN2.svg  PLAN2.DES     201 200 0"
  "lessons/PLAN3.svg  PLAN3.DES     201 200 0"
  "lessons/PLAN4.svg  PLAN4.DES     201 200 0"
  "lessons/POIS1.svg  POIS1.DES     201 200 0"
  "lessons/POIS2.svg  POIS2.DES     201 200 0"
  "lessons/POIS4.svg  POIS4.DES     201 200 0"
  "lessons/POIS5.svg  POIS5.DES     201 200 0"
  "micro/MICRO1.svg   MICRO1.DES    198 91  0"
  "micro/MICRO2.svg   MICRO2.DES    198 91  0"
  "micro/MICRO3.svg   MICRO3.DES    198 91  0"
  "micro/MICRO4.svg   MICRO4.DES    198 91  0"
  "title/VERDANIS.svg VERDANIS.DES  627 131 0"
  "opening/phytover.svg phytover.DES 440 189 0"
  "opening/pois11.svg pois11.des    200 159 1"
  "opening/pois22.svg pois22.des    200 159 1"
  "opening/pois44.svg pois44.des    200 159 1"
  "opening/pois55.svg pois55.des    200 159 1"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/data"
for entry in "${pictures[@]}"; do
  read -r source file width height negative <<<"$entry"
  png=$work/${file%.*}.png
  rsvg-convert --width "$width" --height "$height" --background-color black \
    --output "$png" "$root/art/$source"
  if [ "$negative" = 1 ]; then
    /usr/bin/convert "$png" -negate "$png"
  fi
  "$des" encode "$png" "$root/data/$file" --threshold 128
  echo "data/$file  ($width x $height, from art/$source)"
done
