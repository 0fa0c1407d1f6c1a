#!/usr/bin/env bash
# The Windows build, tested under Wine on this machine. Builds the folder and the unit tests
# (scripts/build-windows.sh --tests), then:
#   1. runs the unit tests (verdanis_tests.exe);
#   2. replays the golden walks with verdanis.exe and compares every screen and trace byte for
#      byte with tests/golden, which the Linux build made;
#   3. drives the window on a private X server, started from another folder: the opening, the
#      main menu, a key, Ctrl+F5 into the Pictures folder, the quit question and its O, exit
#      status 0, and the tones that SDL's disk driver recorded. Its screenshots stay in
#      build/windows/window-test/ to be looked at.
# Its last line reads "windows: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-packages.sh wine wine64 xvfb xdotool imagemagick sox
scripts/build-windows.sh --tests

export WINEPREFIX=$root/build/windows/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no .NET or browser engine to offer to install
folder=$root/build/windows/verdanis-windows
work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
passed=0 failed=0
check() {  # check WHAT COMMAND...: runs the command, counts and says how it went
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $what"
  else failed=$((failed + 1)); echo "FAILED: $what"; fi
}
wineboot -i >/dev/null 2>&1 || true  # the first time, makes the Wine prefix

echo "=== the unit tests under Wine"
unit_tests() { (cd build/windows/program && wine verdanis_tests.exe --gtest_brief=1); }
check "the unit tests" unit_tests

echo "=== the golden walks under Wine"
printf '#!/bin/sh\nexec wine "%s/verdanis.exe" "$@"\n' "$folder" >"$work/verdanis"
chmod +x "$work/verdanis"
golden_walks() {
  scripts/make-goldens.sh --program "$work/verdanis" --out "$work/golden" >/dev/null || return 1
  local walk same=0
  for walk in "$work"/golden/*/; do
    walk=$(basename "$walk")
    diff -r "tests/golden/$walk" "$work/golden/$walk" >&2 || same=1
    echo "  $walk: $(ls "$work/golden/$walk" | wc -l) files"
  done
  return $same
}
check "the golden walks, byte for byte" golden_walks

echo "=== the window under Wine"
shots=$root/build/windows/window-test
rm -rf "$shots"
mkdir -p "$shots" "$work/elsewhere"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
touch "$work/before"
(cd "$work/elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
   wine "$folder/verdanis.exe" --scale 2 >"$work/said.txt" 2>&1; echo $? >"$work/status") &
window=$(timeout 60 xdotool search --sync --onlyvisible --name VERDANIS | head -n 1) || true
shot() { sleep "$2"; import -window root "$shots/$1.png"; }
press() { xdotool mousemove --window "$window" 300 200; xdotool key "$@"; }
different() { [[ $(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1) != 0 ]]; }
if [[ -n $window ]]; then
  shot 1-opening 2
  press space; shot 2-title 3
  press space; shot 3-menu 3
  press Down; shot 4-menu-down 1
  press ctrl+F5; shot 5-screenshot-notice 0.5
  press Escape; shot 6-quit-question 1
  press o
fi
for _ in $(seq 200); do [[ -s $work/status ]] && break; sleep 0.1; done
check "the window opens" test -n "$window"
check "the opening shows on the screen" different 1-opening 3-menu
check "a key moves the menu's bar" different 3-menu 4-menu-down
check "the quit question shows" different 4-menu-down 6-quit-question
saved=$(find -L "$WINEPREFIX/drive_c/users" -newer "$work/before" -name 'verdanis-*.png' 2>/dev/null |
        head -n 1)
check "Ctrl+F5 saves a PNG in the Pictures folder ($saved)" \
  bash -c '[[ -n $1 && $(head -c 4 "$1" | tail -c 3) == PNG ]]' _ "$saved"
[[ -n $saved ]] && rm -f "$saved"
check "O ends the program with status 0" test "$(cat "$work/status" 2>/dev/null)" = 0

# The first tone heard is the first one the program queues (the golden trace's), at its pitch.
first_note=$(awk '$2 == "sound" && $3 == "note" { print $4; exit }' tests/golden/full/trace.log)
heard=$(sox -t raw -r 48000 -e signed -b 16 -c 1 "$work/audio.raw" -n silence 1 1 1% \
          trim 0 0.05 stat 2>&1 | awk '/Rough   frequency/ { print $3 }') || true
echo "  first note queued: $first_note Hz; heard: ${heard:-nothing} Hz"
check "the tones are recorded at their pitch" \
  awk -v a="${heard:-0}" -v b="$first_note" 'BEGIN { exit !(a > b * 0.97 && a < b * 1.03) }'

echo "windows: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
