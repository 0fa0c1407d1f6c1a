#!/usr/bin/env bash
# The Windows build, tested under Wine on this machine. Builds the folder and the unit tests
# (scripts/build-windows.sh --tests), then:
#   1. runs the unit tests (verdanis_tests.exe);
#   2. replays the golden walks with verdanis.exe and compares every screen and trace byte for
#      byte with tests/golden, which the Linux build made;
#   3. drives the window on a private X server, started from another folder: the opening, the
#      main menu, a key, Ctrl+F5 into the Pictures folder, F10's clock in a lesson, the quit
#      question and its O, exit status 0, and the tones that SDL's disk driver recorded. Its screenshots stay in
#      build/windows/window-test/ to be looked at.
# Its last line reads "windows: N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-packages.sh wine wine64 xvfb xdotool x11-utils imagemagick sox
scripts/build-windows.sh --tests

# Wine's prefix, and a home of its own: Wine points the user's folders (Pictures among them)
# into it, so that nothing is written into the real one.
export WINEPREFIX=$root/build/windows/wine WINEARCH=win64 WINEDEBUG=-all
export HOME=$root/build/windows/home
mkdir -p "$HOME"
# No .NET or browser engine to offer to install, and no debugger to wait on a crash.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
folder=$root/build/windows/verdanis-windows
work=$(mktemp -d)
xvfb=
cleanup() {
  if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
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
# A private X server for all of it: Wine's desktop process, started by the first program, lives
# on between programs and keeps the display it was started with.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
wineboot -i >/dev/null 2>&1 || true  # the first time, makes the Wine prefix

echo "=== the unit tests under Wine"
# Left out: parsing a second command line in one process, which MinGW's getopt_long does not
# start afresh (the program parses one, at its start); and a test written as sh command lines.
left_out=Options.RefusesCombinationsThatCannotRunWithAMessageNamingTheFault
left_out+=:CommandLine.TheWindowWritesTheTraceAndWithoutADesktopSaysWhatWorks
unit_tests() {
  (cd build/windows/program &&
     timeout 900 wine verdanis_tests.exe --gtest_brief=1 --gtest_filter="-$left_out")
}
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
    echo "  $walk: $(find "$work/golden/$walk" -type f | wc -l) files"
  done
  return $same
}
check "the golden walks, byte for byte" golden_walks

echo "=== the window under Wine"
shots=$root/build/windows/window-test
rm -rf "$shots"
mkdir -p "$shots" "$work/elsewhere"
touch "$work/before"
(cd "$work/elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$shots/tones.raw" \
   wine "$folder/verdanis.exe" --scale 2 >"$work/said.txt" 2>&1; echo $? >"$work/status") &
window=$(timeout 60 xdotool search --sync --name '^VERDANIS( |$)' | head -n 1) || true
shot() { sleep "$2"; import -window root "$shots/$1.png"; }
press() { xdotool mousemove --window "$window" 300 200; xdotool key "$@"; }
different() {  # different SHOT SHOT: both were taken and differ
  local pixels
  pixels=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1) || [[ $? -eq 1 ]]
  [[ $pixels =~ ^[0-9]+$ && $pixels -gt 0 ]]
}
if [[ -n $window ]]; then
  # Wine hands the window the icon SDL takes from the .exe: the title picture's V.
  xprop -id "$window" _NET_WM_ICON | head -n 1 >"$work/icon.txt"
  shot 1-opening 2
  press space; shot 2-title 3
  press space; shot 3-menu 3
  press Down; shot 4-menu-down 1
  press ctrl+F5; shot 5-screenshot-notice 0.5
  # F10 in a lesson: the program's clock window, not the window's menu mode.
  press Return; shot 6-pea-lesson 3
  press F10; shot 7-clock 1.5
  press space; sleep 1
  for _ in 1 2 3 4 5; do press Right; sleep 0.5; done  # to "Retour au Menu"
  press Return; sleep 3
  press Escape; shot 8-quit-question 1
  press o
fi
for _ in $(seq 200); do [[ -s $work/status ]] && break; sleep 0.1; done
check "the window opens" test -n "$window"
check "the window has the program's icon" grep -q 'Icon (' "$work/icon.txt"
check "the opening shows on the screen" different 1-opening 3-menu
check "a key moves the menu's bar" different 3-menu 4-menu-down
check "F10 opens the clock window over the lesson" different 6-pea-lesson 7-clock
check "the quit question shows" different 3-menu 8-quit-question
saved=$(find "$HOME" -newer "$work/before" -name 'verdanis-*.png' | head -n 1)
is_png() { [[ -n $1 && $(head -c 4 "$1" | tail -c 3) == PNG ]]; }
check "Ctrl+F5 saves a PNG in the Pictures folder ($saved)" is_png "$saved"
[[ -n $saved ]] && rm -f "$saved"
check "O ends the program with status 0" test "$(cat "$work/status" 2>/dev/null)" = 0

# The tones heard: each burst of square wave in the recording (the disk driver starts it afresh
# each time the device opens again after a rest) is at the pitch of a note the program plays in
# the golden walk, within 6% (a burst of 2 units at 400 Hz holds just two periods).
notes=$(awk '$2 == "sound" && $3 == "note" { print $4 }' tests/golden/full/trace.log | sort -un)
bursts() {
  sox -t raw -r 48000 -e signed -b 16 -c 1 "$shots/tones.raw" -t dat - 2>/dev/null | awk '
    function report() { if (last > start) printf "%.3f %.0f\n", start / 48000, changes * 24000 / (last - start) }
    !/^;/ {
      i++; loud = ($2 > 0.001 || $2 < -0.001)
      if (loud && !on) { on = 1; start = i; last = i; changes = 0; sign = ($2 > 0) }
      else if (loud) { if (($2 > 0) != sign) changes++; sign = ($2 > 0); last = i }
      else if (on && i - last > 200) { report(); on = 0 }
    }
    END { if (on) report() }'
}
heard=$(bursts)
echo "  notes the program plays: $(tr '\n' ' ' <<<"$notes")Hz"
echo "  bursts heard (second, Hz): $(echo "$heard" | head -n 8 | tr '\n' ' ')"
at_program_pitch() {
  [[ -n $heard ]] && echo "$heard" | awk -v notes="$notes" '
    BEGIN { n = split(notes, note, " ") }
    { ok = 0; for (k = 1; k <= n; k++) if ($2 > note[k] * 0.94 && $2 < note[k] * 1.06) ok = 1
      if (!ok) { print "  no note at " $2 " Hz (" $1 " s)"; bad = 1 } }
    END { exit bad }'
}
check "the tones are recorded at the program's pitches" at_program_pitch

echo "windows: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
