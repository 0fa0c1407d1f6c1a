#!/usr/bin/env bash
# Builds the browser version into build/web/: the page (index.html, page.js, page.css), the
# program (verdanis.js, verdanis.wasm) and the pictures (data/, with data/index.txt listing
# them; index.html preloads them). The folder works from any static web server. Installs
# emscripten first if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-web-deps.sh build

# Debian's emscripten runs its optimizer on the machine's node, which must find Debian's acorn.
acorn=$(dpkg -L node-acorn | grep -m 1 '/acorn/package.json$')
NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

objects=build/web-build
out=build/web
emcmake cmake -S . -B "$objects" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$objects" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"

rm -rf "$out"
mkdir -p "$out/data"
cp src/platform/web/page/page.js src/platform/web/page/page.css "$objects/verdanis.js" "$objects/verdanis.wasm" "$out/"
find data -maxdepth 1 -type f ! -name index.txt -exec cp {} "$out/data/" \;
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
  { print }' src/platform/web/page/index.html > "$out/index.html"
echo "build-web: $out ($(stat -c %s "$out/verdanis.wasm") bytes of wasm, $(stat -c %s "$out/verdanis.js") of js)"
