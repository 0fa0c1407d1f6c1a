#!/usr/bin/env bash
# Builds VERDANIS (installing what is missing) and starts it in a window with the pictures of
# data/. Extra arguments go to the program, e.g. scripts/run.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
# The same build folder and options as scripts/install.sh, which then builds nothing again.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
exec build/release/verdanis --data data "$@"
