#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the sources of the program and its tools, with the compile
# commands of a build made beforehand. The browser's own files need emscripten's headers and
# are left out. Exits 1 when it finds anything.
#
#   scripts/tidy.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/tidy.sh BUILD_DIR}
[ -f "$build/compile_commands.json" ] || { echo "tidy: no compile commands in $build" >&2; exit 2; }

# The guards that every portable file is compiled with only refuse names, which the build has
# checked already; without them each file parses a third faster.
db=$build/tidy
mkdir -p "$db"
sed -E 's#-include [^ ]*/src/(portability_guard|host_call_guard)\.hpp ##g' \
  "$build/compile_commands.json" > "$db/compile_commands.json"

mapfile -t files < <(find src tools -name '*.cpp' ! -path 'src/platform/web/web_*' \
  ! -path 'src/entry/web/*' | LC_ALL=C sort)
run-clang-tidy -p "$db" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" -quiet "${files[@]}" \
  > "$db/report.txt" 2>&1 || { sed 's/\x1b\[[0-9;]*m//g' "$db/report.txt" >&2; exit 1; }
echo "tidy: ${#files[@]} files clean"
