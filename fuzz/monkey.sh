#!/usr/bin/env bash
# Runs the monkey test (random keys and waits through the whole program, tests/entry/
# monkey_test.cpp) for HOURS of virtual time in all (default 10), in the build under
# AddressSanitizer and UndefinedBehaviorSanitizer that the test command makes
# (build/clang-sanitize),
# and says how long it took.
#   fuzz/monkey.sh [HOURS]
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
build=build/clang-sanitize
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVERDANIS_SANITIZE=ON \
  -DVERDANIS_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target verdanis_tests
start=$(date +%s)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp VERDANIS_MONKEY_HOURS=$hours \
  "$build/verdanis_tests" --gtest_filter='Monkey.*'
echo "monkey: $hours virtual hours in $(($(date +%s) - start)) s of real time"
