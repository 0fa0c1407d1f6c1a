#!/usr/bin/env bash
# Makes the golden shots: runs each walk of tests/golden/walks/ in the headless runner and keeps
# its raw screens (NAME.pbm, NAME.txt) and its trace (trace.log) in tests/golden/WALK/. The
# golden test runs this same script into a scratch folder and compares the two byte for byte.
# After a change that means to alter a screen, run it and review `git diff --stat tests/golden`.
#
#   scripts/make-goldens.sh [--program VERDANIS] [--out DIR]
#
# Without --program it builds build/check/verdanis first; --out defaults to tests/golden.
# A walk whose script has the line "# data without FILE" runs on the pictures less that file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=
out=$root/tests/golden
while (($#)); do
  case $1 in
    --program) program=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "make-goldens: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [[ -z $program ]]; then
  cmake -S "$root" -B "$root/build/check" -DCMAKE_BUILD_TYPE=Release -DVERDANIS_BENCH=OFF >/dev/null
  cmake --build "$root/build/check" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target verdanis
  program=$root/build/check/verdanis
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for script in "$root"/tests/golden/walks/*.script; do
  walk=$(basename "$script" .script)
  data=$work/$walk-data shots=$work/$walk
  mkdir -p "$shots"
  cp -r "$root/data" "$data"
  while read -r _ _ _ left_out; do
    [[ $left_out =~ ^[A-Za-z0-9._-]+$ ]] || { echo "make-goldens: $walk: no file $left_out" >&2; exit 2; }
    rm -f "${data:?}/$left_out"
  done < <(grep '^# data without ' "$script" || true)
  "$program" --headless --script "$script" --data "$data" --shots "$shots" \
    --trace "$shots/trace.log"
  rm -f "$shots"/*.png
  rm -rf "${out:?}/$walk"
  mkdir -p "$out"
  mv "$shots" "$out/$walk"
done
