#!/usr/bin/env bash
# Builds VERDANIS and runs every test twice: in a normal build with warnings as errors, and in a
# build under AddressSanitizer and UndefinedBehaviorSanitizer. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

run() {  # run NAME CMAKE-ARGS...
  local dir="build/$1"; shift
  echo "=== $dir"
  cmake -S . -B "$dir" -DVERDANIS_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run check -DCMAKE_BUILD_TYPE=Release
# The browser version, where emscripten and chromium are installed (CI installs them): the
# console and screens must compile with its compiler, and its page must show what the headless
# runner shows.
if [ -n "${CI:-}" ]; then scripts/install-web-deps.sh test; fi
if command -v em++ >/dev/null; then scripts/check-portable.sh build/check; fi
if command -v em++ >/dev/null && command -v chromium >/dev/null; then
  scripts/test-web.sh build/check/verdanis
else
  echo "=== browser test skipped: emscripten or chromium missing (scripts/install-web-deps.sh test)"
fi

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run sanitize -DCMAKE_BUILD_TYPE=Debug -DVERDANIS_SANITIZE=ON
