#!/usr/bin/env bash
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for SECONDS (default 60), FUZZ_JOBS of them at a time (default 4), each on one core.
# First each target replays the inputs that once broke it (fuzz/regressions/TARGET/); then it
# fuzzes from a seed corpus made from the program's own inputs (fuzz/make_seeds.py), with its
# dictionary, keeping what it learns in build-fuzz/corpus/TARGET/ (FUZZ_BUILD names another
# folder). Findings go to build-fuzz/findings/; the last lines give the inputs each target ran.
# Exit 1 on any finding.
#   fuzz/run.sh [SECONDS] [TARGET...]     targets: picture figure tune script startup des
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(picture figure tune script startup des)
jobs=${FUZZ_JOBS:-4}
build="${FUZZ_BUILD:-build-fuzz}"  # quoted: a folder name, not a subtraction
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"

CXX=${CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERDANIS_FUZZ=ON -DVERDANIS_TESTS=OFF -DVERDANIS_BENCH=OFF -DVERDANIS_SDL=OFF \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/%/_fuzz}"

rm -rf "$build/seeds"
python3 fuzz/make_seeds.py . "$build/seeds"
mkdir -p "$build/findings" "$build/logs"

# The largest input worth trying for each target: a whole picture file, a long script ...
declare -A max_len=([picture]=12000 [figure]=1024 [tune]=2048 [script]=4096 [startup]=20000
                    [des]=65536)

fuzz_one() {  # fuzz_one TARGET: replays its regressions, then fuzzes; its log in logs/
  local t=$1 bin="$build/fuzz/$1_fuzz" log="$build/logs/$1.log"
  local options=(-close_fd_mask=3 -timeout=30 -rss_limit_mb=4096 -max_len="${max_len[$t]}"
                 -artifact_prefix="$build/findings/$t-" -print_final_stats=1)
  local dict="fuzz/dictionaries/$t.dict"
  [ -f "$dict" ] && options+=(-dict="$dict")
  : >"$log"
  if compgen -G "fuzz/regressions/$t/*" >/dev/null; then
    "$bin" "${options[@]}" fuzz/regressions/"$t"/* >>"$log" 2>&1 || return 1
  fi
  mkdir -p "$build/corpus/$t"
  "$bin" "${options[@]}" -max_total_time="$seconds" "$build/corpus/$t" "$build/seeds/$t" \
    >>"$log" 2>&1
}

failed=0
declare -A pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  fuzz_one "$t" &
  pids[$t]=$!
done
for t in "${targets[@]}"; do
  wait "${pids[$t]}" || failed=1
done
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |Test unit written|deadly signal' "$log"; then
    echo "$t: FINDING after ${runs:-?} inputs (see $log and $build/findings/)"
    failed=1
  else
    echo "$t: ${runs:-?} inputs in ${seconds} s, no finding"
  fi
done
exit "$failed"
