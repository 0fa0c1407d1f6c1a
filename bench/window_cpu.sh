#!/usr/bin/env bash
# The desktop window's cost on every screen that waits, beside a bare window, under Xvfb.
#
#   bench/window_cpu.sh [--seconds N] [--rounds N] [--shots DIR] [PATH/TO/verdanis]
#   (defaults: 10 s a screen, 3 rounds, build/release/verdanis)
#
# A round starts the program in a window on a private X server (1920 x 1080), measures 6 s of
# its opening, walks it through its waiting screens with xdotool and measures each one for N
# seconds once it has settled;
# then, on the same display, a bare SDL2 window of the same size that only waits for events
# (bench/bare_window/, built next to the program on demand), alone and with an audio device
# playing silence: the floor the program's cost stands on. Rounds alternate program and bare
# window, since other work on the machine moves the figures; the table gives each figure's
# range over the rounds:
#   - CPU: the run time of all the process's threads over the window (from
#     /proc/PID/task/*/schedstat), in % of one core;
#   - wake-ups a second: the times its threads were put on a processor (the same file);
#   - resident memory (VmRSS) at the end of the window, in KiB;
#   - the ratios to the bare window: CPU to the bare window with audio on the screens that
#     sound (the opening and the title with their tune, the clock window's ticks), as a
#     ratio; elsewhere the difference to the one without audio, in points of a core;
#     memory to the bare window without audio.
# After the table: the sounding screens' ratios round by round; the time from a key going
# down to the first presented frame that shows it, for 20 arrow keys on the main menu (the
# window's own log, VERDANIS_LATENCY_LOG), split into the menu's reaction and the window's
# share; and each round's exit status after Esc, O.
#
# Sound goes to SDL's disk driver writing to /dev/null unless SDL_AUDIODRIVER is set, so that
# both the program and the bare window have a device. With --shots, each screen is saved as a
# PNG in DIR in the first round, to see that the walk reached it.
# Needs Xvfb, xdotool, xwd and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_SCREEN=10
ROUNDS=3
SHOTS=""
while [[ ${1:-} == --* ]]; do
  case $1 in
    --seconds) SECONDS_PER_SCREEN=$2; shift ;;
    --rounds) ROUNDS=$2; shift ;;
    --shots) SHOTS=$2; shift ;;
    *) echo "window_cpu: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
BIN=${1:-build/release/verdanis}
[[ -x $BIN ]] || { echo "window_cpu: no program at $BIN (build it, or pass its path)" >&2; exit 2; }
# The bare window beside the program, else (a program outside a build folder) in this
# checkout's release build; built on demand.
BARE=$(dirname "$BIN")/bare_window
if [[ ! -x $BARE && ! -f $(dirname "$BIN")/CMakeCache.txt ]]; then
  BARE=build/release/bare_window
fi
if [[ ! -x $BARE ]]; then
  cmake --build "$(dirname "$BARE")" --target bare_window >/dev/null ||
    { echo "window_cpu: cannot build $BARE" >&2; exit 2; }
fi
[[ -n $SHOTS ]] && mkdir -p "$SHOTS"
if [[ -z ${SDL_AUDIODRIVER:-} ]]; then
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
fi

# The program measured may come from another checkout (a baseline): named by its path, beside
# the commit of the bench's own checkout.
STARTED="$(date -u '+%Y-%m-%d %H:%M UTC'), program $BIN, bench at commit $(git log -1 --format=%h 2>/dev/null || echo '?')"
NAME=window_cpu
# shellcheck source=bench/private_display.sh
source bench/private_display.sh

# Each thread's run time (ns) and count of times put on a processor so far, one line a thread.
# Threads come and go (the audio thread ends while the sound device rests), so a figure over a
# span adds each thread's own growth: one that ended meanwhile would otherwise take its whole
# past off the sum.
thread_counts() {
  local task
  for task in /proc/"$PROGRAM_PID"/task/*; do
    [[ -r $task/schedstat ]] && echo "${task##*/} $(cut -d' ' -f1,3 "$task/schedstat" 2>/dev/null)"
  done
}

# measure ROUND SCREEN [SECONDS]: the process's figures over the next SECONDS (default
# SECONDS_PER_SCREEN), as a line "ROUND SCREEN CPU% WAKES/S RSS_KIB" in results.
measure() {
  local before after rss seconds=${3:-$SECONDS_PER_SCREEN}
  before=$(thread_counts)
  sleep "$seconds"
  after=$(thread_counts)
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$PROGRAM_PID/status")
  awk -v round="$1" -v screen="$2" -v s="$seconds" -v rss="$rss" '
    NR == FNR { ns[$1] = $2; runs[$1] = $3; next }
    $3 != "" { t += $2 - ns[$1]; w += $3 - runs[$1] }
    END { printf "%s %s %.3f %.1f %s\n", round, screen, t / 1e7 / s, w / s, rss }' \
    <(echo "$before") <(echo "$after") >>"$WORK/results"
}

key() { xdotool key --delay 150 "$@"; }

# shoot ROUND NAME: the window as a PNG in SHOTS, in the first round.
shoot() {
  [[ -n $SHOTS && $1 == 1 ]] || return 0
  xwd -silent -id "$WINDOW" | convert xwd:- "$SHOTS/$2.png" 2>/dev/null || true
}

# settle_and_measure ROUND NAME SETTLE: waits SETTLE seconds for the screen to be drawn (and
# whatever sounded on the way there to end), then measures it.
settle_and_measure() {
  sleep "$3"
  shoot "$1" "$2"
  measure "$1" "$2"
}

# The device rests 2 s after the last tone: still screens are measured after that.
QUIET=3

program_round() {
  local r=$1
  : >"$WORK/latency.log"
  VERDANIS_LATENCY_LOG="$WORK/latency.log" "$BIN" --data data >"$WORK/out.log" 2>"$WORK/err.log" &
  PROGRAM_PID=$!
  WINDOW=$(program_window)
  [[ -n $WINDOW ]] || { echo "window_cpu: the window did not open" >&2; cat "$WORK/err.log" >&2; exit 1; }
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  # The opening's pictures and tune, 6 s of its 10 (it ends by itself after that).
  sleep 1
  measure "$r" opening 6
  key space # the opening ends: the title, its banner running and its tune playing
  settle_and_measure "$r" title-with-tune 2
  key F1 # the tune is not started again once it ends (at most 5.6 s)
  settle_and_measure "$r" title-tune-off $((6 + QUIET))
  key space
  settle_and_measure "$r" main-menu $QUIET # its help line scrolls
  key Escape
  settle_and_measure "$r" quit-question $QUIET
  key n
  sleep 2
  # The roots lesson (third item).
  key Down Down Return
  settle_and_measure "$r" plant-page $QUIET
  key F1
  settle_and_measure "$r" glossary $QUIET
  key Escape
  sleep 1
  key s
  settle_and_measure "$r" root-functions $QUIET
  key space
  settle_and_measure "$r" root-forms-menu $QUIET
  key Down
  sleep 1
  key Return
  settle_and_measure "$r" definition-page $QUIET
  key space
  sleep 1
  key Escape
  sleep 2
  # The bean lesson (first item; the menu comes back on it), its first picture.
  key Return
  settle_and_measure "$r" lesson-menu $QUIET
  key F1
  settle_and_measure "$r" key-help-box $QUIET
  key space # closes the box; the menu reads the space and does nothing
  sleep 1
  key Right Return
  settle_and_measure "$r" diagram $QUIET
  key Return # takes the diagram off
  sleep 1
  key Right Right Return
  settle_and_measure "$r" microscope-view $QUIET
  key F10
  settle_and_measure "$r" clock-window 1.5 # it ticks every second
  key space
  sleep 1
  key Right Right Return # " Retour  au  Menu"
  sleep 2

  # Key-down to presented frame on the main menu.
  : >"$WORK/latency.log"
  for i in $(seq 20); do
    if ((i % 2)); then key Down; else key Up; fi
    sleep 0.35
  done
  sleep 0.5
  cat "$WORK/latency.log" >>"$WORK/arrows.log"

  key Escape
  sleep 0.5
  key o
  local status=0
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  echo "$r $status" >>"$WORK/statuses"
}

# bare_round ROUND NAME [--audio]
bare_round() {
  local r=$1 name=$2
  shift 2
  "$BARE" "$@" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  timeout 20 xdotool search --sync --name '^bare window$' >/dev/null ||
    { echo "window_cpu: the bare window did not open" >&2; exit 1; }
  sleep 2
  measure "$r" "$name"
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}

for r in $(seq "$ROUNDS"); do
  program_round "$r"
  bare_round "$r" bare-window
  bare_round "$r" bare-window-audio --audio
done

echo "$STARTED, $ROUNDS rounds of ${SECONDS_PER_SCREEN} s a screen, SDL_AUDIODRIVER=$SDL_AUDIODRIVER"
awk '
  function range(lo, hi, f) { return lo == hi ? sprintf(f, lo) : sprintf(f "-" f, lo, hi) }
  function keep(key, v) {
    if (!(key in lo) || v < lo[key]) lo[key] = v
    if (!(key in hi) || v > hi[key]) hi[key] = v
  }
  {
    if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 }
    keep($2 " cpu", $3); keep($2 " wakes", $4); keep($2 " rss", $5)
    cpu[$1, $2] = $3; rss[$1, $2] = $5; rounds[$1] = 1
  }
  END {
    printf "| %-19s | %-13s | %-11s | %-13s | %-13s | %-11s |\n", "screen", "CPU % of core",
           "wake-ups/s", "resident KiB", "CPU vs bare", "RSS / bare"
    print "| --- | --- | --- | --- | --- | --- |"
    for (i = 1; i <= n; i++) {
      s = order[i]
      base = (s == "opening" || s == "title-with-tune" || s == "clock-window") \
                 ? "bare-window-audio" : "bare-window"
      first = 1
      for (r in rounds) {
        # Against the bare window with audio a ratio; against the one without, which costs
        # next to nothing, the difference in points of a core.
        c = base ~ /audio/ ? (cpu[r, base] > 0 ? cpu[r, s] / cpu[r, base] : 0) \
                           : cpu[r, s] - cpu[r, base]
        m = rss[r, s] / rss[r, "bare-window"]
        if (first || c < clo) clo = c
        if (first || c > chi) chi = c
        if (first || m < mlo) mlo = m
        if (first || m > mhi) mhi = m
        first = 0
      }
      is_bare = s ~ /^bare/
      cr = is_bare ? "" : (base ~ /audio/ ? range(clo, chi, "%.2f") " x audio" \
                                          : range(clo, chi, "%+.3f"))
      mr = is_bare ? "" : range(mlo, mhi, "%.3f")
      printf "| %-19s | %-13s | %-11s | %-13s | %-13s | %-11s |\n", s,
             range(lo[s " cpu"], hi[s " cpu"], "%.3f"), range(lo[s " wakes"], hi[s " wakes"], "%.1f"),
             range(lo[s " rss"], hi[s " rss"], "%d"), cr, mr
    }
    # The screens that sound against the bare window with audio, round by round: a range
    # alone hides whether one round or all of them were high.
    line = "CPU vs bare window with audio, by round:"
    split("opening title-with-tune clock-window", sounding, " ")
    for (i = 1; i <= 3; i++) {
      line = line " " sounding[i]
      for (r = 1; r in rounds; r++)
        line = line sprintf(" %.2f", cpu[r, "bare-window-audio"] > 0 \
                                       ? cpu[r, sounding[i]] / cpu[r, "bare-window-audio"] : 0)
      line = line (i < 3 ? ";" : "")
    }
    print line
  }' "$WORK/results"
awk '
  { total[NR] = $2; share[NR] = $4 }
  function sort(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
      t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
    }
  }
  END {
    n = NR
    if (n == 0) { print "latency: no key was logged"; exit 1 }
    sort(total, n); sort(share, n)
    printf "main menu, key-down to presented frame (%d keys): median %.1f ms, max %.1f ms;", n,
           total[int((n + 1) / 2)], total[n]
    printf " changed frame to present: median %.2f ms, max %.2f ms\n",
           share[int((n + 1) / 2)], share[n]
  }' "$WORK/arrows.log"
echo "exit status after Esc, O: $(awk '{printf "%s%s", sep, $2; sep = " "}' "$WORK/statuses")"
! grep -qv ' 0$' "$WORK/statuses"
