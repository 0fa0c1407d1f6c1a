#!/usr/bin/env bash
# Checks the sources' layout and the shell scripts: every C++ file as clang-format lays it out
# (.clang-format), and every script clean under shellcheck. Prints what differs and exits 1.
#
#   scripts/check-style.sh
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

mapfile -t sources < <(find src tests tools bench fuzz -name node_modules -prune -o \
  \( -name '*.cpp' -o -name '*.hpp' \) -print | LC_ALL=C sort)
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "check-style: run clang-format -i on the files above" >&2
  status=1
fi

mapfile -t scripts < <(find scripts bench fuzz tests -name node_modules -prune -o -name '*.sh' -print |
  LC_ALL=C sort)
shellcheck "${scripts[@]}" .ci/run || status=1

[ $status -eq 0 ] && echo "check-style: ${#sources[@]} sources and $((${#scripts[@]} + 1)) scripts clean"
exit $status
