#!/usr/bin/env bash
# Checks the sources' layout and scripts, then builds VERDANIS and runs every test twice: in a
# normal build (g++, warnings as errors), and in a clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer; between them, the browser test, the Debian package's (built,
# checked, installed and purged again when run as root), the Windows build's under Wine, the
# window's tests under ThreadSanitizer (its sound thread) and each fuzz target for ten seconds,
# while clang-tidy reads the sources. Installs what is missing first (emscripten, chromium and
# playwright-core, MinGW-w64 and Wine included).
# JOBS sets how many compilers and tests run at once (default: one a processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export JOBS

run() {  # run NAME CMAKE-ARGS...
  local dir="build/$1"; shift
  echo "=== $dir"
  cmake -S . -B "$dir" -DVERDANIS_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS" --timeout 300)
}

echo "=== style"
scripts/check-style.sh

run check -DCMAKE_BUILD_TYPE=Release

# clang-tidy on the compile commands of that build, in the background: the browser test and the
# package's spend most of their time waiting on a browser, lintian and apt.
scripts/tidy.sh build/check > build/check/tidy.log 2>&1 &
tidy=$!

# The browser version: the same program compiled with emscripten, its page driven in headless
# Chromium and compared screen by screen with the headless runner.
scripts/test-web.sh build/check/verdanis
# The Debian package: lintian, its files against the install tree, its entries and its version;
# then, as root, apt-get install and purge on this machine.
scripts/package-deb.sh
tests/package/check-deb.sh
tests/package/install-purge.sh
# The Windows folder, cross-built here, and its tests under Wine: the unit tests, the golden
# walks byte for byte, the window on a private X server.
scripts/test-windows.sh

# The window and its sound card share the sound queue with the audio callback's thread.
echo "=== build/thread"
cmake -S . -B build/thread -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDANIS_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
cmake --build build/thread -j "$JOBS" --target verdanis_tests
TSAN_OPTIONS=halt_on_error=1 build/thread/verdanis_tests \
  --gtest_filter='WindowPlatformTest.*:ToneSynth.*:ProgramTonesTest.*:KioskTest.*:Sound*'

# Every fuzz target replays its past findings, then fuzzes for ten seconds.
echo "=== build/fuzz"
FUZZ_BUILD=build/fuzz FUZZ_JOBS=6 fuzz/run.sh 10

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp CC=clang CXX=clang++ \
  run clang-sanitize -DCMAKE_BUILD_TYPE=Debug -DVERDANIS_SANITIZE=ON

echo "=== clang-tidy"
if ! wait "$tidy"; then
  cat build/check/tidy.log
  exit 1
fi
cat build/check/tidy.log
