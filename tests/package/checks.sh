# shellcheck shell=bash
# The package tests' way of counting checks, sourced by them:
#
#   check WHAT DETAILS COMMAND...   passes when COMMAND succeeds; else prints WHAT and DETAILS
#   matches TEXT PATTERN            TEXT matches the shell PATTERN
#   summary NAME                    "NAME: N passed, N failed", and fails when one did
passed=0
failed=0
check() {
  local what=$1 details=$2
  shift 2
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $what"
    [ -z "$details" ] || printf '%s\n' "$details" | sed 's/^/  /'
  fi
}
# shellcheck disable=SC2053  # the pattern is meant unquoted
matches() { [[ $1 == $2 ]]; }
summary() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
