#!/usr/bin/env bash
# Times a headless walk through the program: menu moves, the quit question and back, many
# times, then quit. Prints the virtual time walked and the real time it took.
#
#   bench/headless_walk.sh [PATH/TO/verdanis]      (default: build/release/verdanis)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/release/verdanis}
[[ -x $BIN ]] || { echo "headless_walk: no program at $BIN" >&2; exit 2; }

script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo "wait 1"
  for _ in $(seq 100); do
    echo "key Down"; echo "wait 0.3"; echo "key Down"; echo "wait 0.3"
    echo "key Esc"; echo "wait 0.3"; echo "key N"; echo "wait 0.5"
  done
  echo "wait 30"
  echo "key Esc"; echo "wait 0.3"; echo "key O"; echo "wait 1"
} > "$script"
virtual=$(awk '$1 == "wait" { s += $2 } END { print s }' "$script")
start=$(date +%s.%N)
"$BIN" --headless --script "$script" --data data
end=$(date +%s.%N)
echo "virtual time walked: ${virtual} s; real time: $(echo "$end - $start" | bc -l | cut -c1-6) s"
