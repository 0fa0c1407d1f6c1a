#!/usr/bin/env bash
# The browser test: builds build/web (scripts/build-web.sh), then drives the page in headless
# Chromium and compares every screen with the headless runner's shots for the same keys
# (tests/web/browser_test.mjs). Installs emscripten, chromium and playwright-core if missing.
# The page's icons are drawn by the native tools of the runner's own build, when it is one.
#   scripts/test-web.sh [PATH/TO/verdanis]      (the runner; default build/check/verdanis)
set -euo pipefail
cd "$(dirname "$0")/.."
runner=${1:-build/check/verdanis}
[ -x "$runner" ] || { echo "test-web: no runner at $runner (build it first)" >&2; exit 2; }
scripts/install-web-deps.sh test
runner_build=$(dirname "$runner")
if [ -f "$runner_build/CMakeCache.txt" ]; then
  TOOLS_BUILD=$runner_build scripts/build-web.sh
else
  scripts/build-web.sh
fi
node tests/web/browser_test.mjs --site build/web --verdanis "$runner" --data data \
  --chromium "$(command -v chromium)"
