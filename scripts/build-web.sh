#!/usr/bin/env bash
# Builds the browser version into build/web/:
#   - the served folder: the page (index.html, page.js, page.css), the program (verdanis.js,
#     verdanis.wasm), the pictures (data/, with data/index.txt listing them; index.html
#     preloads them), and what makes it an installable application that starts offline (the
#     manifest, the icons, the service worker sw.js). It works from any static web server.
#   - verdanis.html: the same page in one file, the program and the pictures inside, that opens
#     by double-click from any folder or USB key.
# The pictures come from data/, or from DIR with --data DIR (a teacher's own pictures). The
# icons are drawn from the title picture by the native tools, built in TOOLS_BUILD (default
# build/web-tools; the browser test gives its own native build). Installs emscripten first if
# missing.
#   scripts/build-web.sh [--data DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=data
while [ $# -gt 0 ]; do
  case $1 in
    --data) [ $# -ge 2 ] || { echo "build-web: --data needs a folder" >&2; exit 2; }
            pictures=$2; shift 2 ;;
    *) echo "build-web: unknown argument $1 (scripts/build-web.sh [--data DIR])" >&2; exit 2 ;;
  esac
done
[ -d "$pictures" ] || { echo "build-web: no folder $pictures" >&2; exit 2; }
scripts/install-web-deps.sh build

# Debian's emscripten runs its optimizer on the machine's node, which must find Debian's acorn.
# (awk reads the whole list: a reader that stops early kills dpkg with SIGPIPE, which pipefail
# turns into a silent failure of this script.)
acorn=$(dpkg -L node-acorn | awk '/\/acorn\/package\.json$/ && !found { print; found = 1 }')
NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

objects=build/web-build
tools=${TOOLS_BUILD:-build/web-tools}
out=build/web
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
emcmake cmake -S . -B "$objects" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$objects" -j "$jobs"
if [ ! -f "$tools/CMakeCache.txt" ]; then
  scripts/install-deps.sh --run
  cmake -S . -B "$tools" -DCMAKE_BUILD_TYPE=Release -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF \
    -DVERDANIS_SDL=OFF >/dev/null
fi
cmake --build "$tools" -j "$jobs" --target verdanis_web_icons >/dev/null

rm -rf "$out"
mkdir -p "$out/data" "$out/icons"
page=src/platform/web/page
cp "$page/page.js" "$page/page.css" "$page/sw.js" "$page/manifest.webmanifest" \
   "$objects/verdanis.js" "$objects/verdanis.wasm" "$out/"
cp "$tools"/web-icons/verdanis-*.png "$out/icons/"
find "$pictures" -maxdepth 1 -type f ! -name index.txt -exec cp {} "$out/data/" \;
# The list leaves itself out, so writing it while the folder is read is safe.
# shellcheck disable=SC2094
(cd "$out/data" && find . -maxdepth 1 -type f ! -name index.txt -printf '%f\n' | LC_ALL=C sort > index.txt)
# The browser fetches the pictures together with the program, before page.js has read the list;
# page.js fetches them again by the list and gets these answers.
awk -v list="$out/data/index.txt" '
  /<!-- the pictures -->/ {
    while ((getline name < list) > 0)
      if (name ~ /^[A-Za-z0-9._-]+$/)
        printf "<link rel=\"preload\" href=\"data/%s\" as=\"fetch\" crossorigin>\n", name
    next
  }
  { print }' "$page/index.html" > "$out/index.html"
node tools/web/pack_page.mjs "$out" "$out/verdanis.html"
node tools/web/stamp_worker.mjs "$out"
echo "build-web: $out ($(stat -c %s "$out/verdanis.wasm") bytes of wasm, $(stat -c %s "$out/verdanis.js") of js; verdanis.html $(stat -c %s "$out/verdanis.html") bytes)"
