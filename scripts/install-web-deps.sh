#!/usr/bin/env bash
# Installs what the browser version needs, if any is missing: Debian's emscripten and the
# acorn module its optimizer loads (build), and also Debian's chromium and npm's playwright-core
# into tests/web/node_modules, from the committed lock file (test).
# Usage: scripts/install-web-deps.sh build|test
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-build}

packages=(emscripten node-acorn python3)
[ "$what" = test ] && packages+=(chromium)
command -v npm >/dev/null || packages+=(nodejs npm)
scripts/install-packages.sh "${packages[@]}"

if [ "$what" = test ] && [ ! -f tests/web/node_modules/playwright-core/package.json ]; then
  echo "Installing playwright-core into tests/web"
  # Only the library: the browser is Debian's.
  # The registry sometimes drops a connection: try again a little later before giving up.
  for attempt in 1 2 3; do
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --silent \
      && break
    [ "$attempt" -lt 3 ] || exit 1
    echo "npm ci failed; trying again in $((attempt * 10)) s"
    sleep $((attempt * 10))
  done
fi
