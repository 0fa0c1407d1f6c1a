#!/usr/bin/env bash
# Builds VERDANIS and runs every test twice: in a normal build with warnings as errors, and in a
# build under AddressSanitizer and UndefinedBehaviorSanitizer; between them, the browser test
# and the Debian package's (built, checked, installed and purged again when run as root).
# Installs what is missing first (emscripten, chromium and playwright-core included).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

run() {  # run NAME CMAKE-ARGS...
  local dir="build/$1"; shift
  echo "=== $dir"
  cmake -S . -B "$dir" -DVERDANIS_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run check -DCMAKE_BUILD_TYPE=Release
# The browser version: the same program compiled with emscripten, its page driven in headless
# Chromium and compared screen by screen with the headless runner.
scripts/test-web.sh build/check/verdanis
# The Debian package: lintian, its files against the install tree, its entries and its version;
# then, as root, apt-get install and purge on this machine.
JOBS=$jobs scripts/package-deb.sh
tests/package/check-deb.sh
tests/package/install-purge.sh

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp run sanitize -DCMAKE_BUILD_TYPE=Debug -DVERDANIS_SANITIZE=ON
