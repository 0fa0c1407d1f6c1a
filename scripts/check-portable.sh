#!/usr/bin/env bash
# Compiles the console, the screens and the portable part of the platform with emscripten's
# em++, the compiler of the planned browser build, whose C++ library is older than g++'s. The
# g++ build refuses the features that library lacks as well (src/portability_guard.hpp). Needs Debian's
# emscripten package (apt-get install emscripten) and a configured build directory for the
# generated font table (default build/check).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/check}
command -v em++ >/dev/null || { echo "check-portable: em++ not found (apt-get install emscripten)" >&2; exit 2; }
[ -f "$build/generated/cp437_font_data.cpp" ] || { echo "check-portable: build $build first" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sources=(src/console/*.cpp src/shell/*.cpp src/lessons/*.cpp src/roots/*.cpp src/glossary/*.cpp
         src/platform/*.cpp "$build/generated/cp437_font_data.cpp")
count=0
for f in "${sources[@]}"; do
  [ -f "$f" ] || continue
  em++ -std=c++20 -Wall -Wextra -Werror -Isrc -c "$f" -o "$out/$(basename "$f").o"
  count=$((count + 1))
done
echo "check-portable: $count files compile with $(em++ --version | head -n 1 | grep -o '[0-9][0-9.]*' | head -n 1)"
