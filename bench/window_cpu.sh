#!/usr/bin/env bash
# The desktop window's cost and responsiveness, measured under Xvfb.
#
#   bench/window_cpu.sh [--opening] [--title] [--roots] [--lesson] [--clock] [PATH/TO/verdanis]
#   (default program: build/release/verdanis)
#
# Starts the program in a window on a private X server (1920 x 1080), brings it to the main
# menu, and reports (with --opening, first the CPU use over the opening's first 9 s; with
# --title, the CPU use over 10 s on the title page while its
# banner runs and its tune plays; with --roots, on each waiting screen of the roots lesson: the
# plant page, the glossary opened over it with F1, the root functions page, the root-forms menu
# and its first definition page; with --lesson, on the first picture of the bean lesson,
# waiting in its menu; with --clock, with the F10 clock window open over that picture; then
# what follows):
#   - the process's CPU use at the main menu over 10 s, in % of one core: its threads' run
#     time from /proc/PID/task/*/schedstat, with its wake-ups a second (its threads' context
#     switches, which a thread makes each time it sleeps and wakes), and beside it utime + stime
#     from /proc/PID/stat
#     (clock-tick samples, coarse and biased for a process that wakes in step with the timer);
#     and its resident memory (VmRSS);
#   - for 20 arrow keys sent with xdotool, the time from the key going down to the first
#     presented frame that shows the moved highlight (from the window's own log,
#     VERDANIS_LATENCY_LOG), split into the menu's own reaction time (it reads one key per
#     0.1 s step) and the window's share, from the changed frame to its present;
#   - the exit status after Esc then O (0 expected);
#   - on the same display, the same figures for a bare SDL2 window of the same size that only
#     waits for events (bench/bare_window/, built next to the program on demand), alone and
#     with an audio device playing silence: the floor the program's own cost stands on.
# Sound goes wherever SDL finds a device; e.g. SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# measures with an audio device (the program closes it while nothing sounds). Needs Xvfb, xdotool, xwd and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."

OPENING=0
TITLE=0
ROOTS=0
LESSON=0
CLOCK=0
while [[ ${1:-} == --* ]]; do
  case $1 in
    --opening) OPENING=1 ;;
    --title) TITLE=1 ;;
    --roots) ROOTS=1 ;;
    --lesson) LESSON=1 ;;
    --clock) CLOCK=1 ;;
    *) echo "window_cpu: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
BIN=${1:-build/release/verdanis}
[[ -x $BIN ]] || { echo "window_cpu: no program at $BIN (build it, or pass its path)" >&2; exit 2; }
BARE=$(dirname "$BIN")/bare_window
if [[ ! -x $BARE ]]; then
  cmake --build "$(dirname "$BIN")" --target bare_window >/dev/null ||
    { echo "window_cpu: cannot build $BARE" >&2; exit 2; }
fi
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "window_cpu: $tool is missing" >&2; exit 2; }
done

WORK=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""
cleanup() {
  if [[ -n $PROGRAM_PID ]]; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A free display number.
N=90
while [[ -e /tmp/.X$N-lock || -e /tmp/.X11-unix/X$N ]]; do N=$((N + 1)); done
Xvfb ":$N" -screen 0 1920x1080x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=":$N"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

VERDANIS_LATENCY_LOG="$WORK/latency.log" "$BIN" --data data >"$WORK/out.log" 2>"$WORK/err.log" &
PROGRAM_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --name '^VERDANIS$' | head -1)
[[ -n $WINDOW ]] || { echo "window_cpu: the window did not open" >&2; cat "$WORK/err.log" >&2; exit 1; }
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true

# The main menu shows the cyan border (0,170,170) round the text grid; until then a space
# moves on from the opening pages (the menu itself ignores it).
pixel() { xwd -silent -id "$WINDOW" | convert xwd:- -format '%[pixel:p{6,6}]' info: 2>/dev/null; }
# The colour at a point given in 1/1000 of the window's width and height.
pixel_at() {
  # The eval sets all of these; only the size is used.
  # shellcheck disable=SC2034
  local WIDTH HEIGHT X Y SCREEN WINDOW_ID
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  xwd -silent -id "$WINDOW" |
    convert xwd:- -format "%[pixel:p{$((WIDTH * $1 / 1000)),$((HEIGHT * $2 / 1000))}]" info: \
      2>/dev/null
}
ticks() { awk '{print $14 + $15}' "/proc/$PROGRAM_PID/stat"; }
# The time on a processor of each of the process's threads so far, in ns, one line a thread
# (exact, from the scheduler; the clock-tick figures of /proc/PID/stat are samples, biased for
# a process that wakes in step with the timer). Threads come and go (the audio thread ends
# when the sound device rests), so a figure over a span adds each thread's own growth: a
# thread that ended meanwhile would otherwise take its whole past run time off the sum.
run_ns() {
  local task
  for task in /proc/"$PROGRAM_PID"/task/*; do
    if [[ -r $task/schedstat ]]; then
      echo "${task##*/} $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"
    fi
  done
}
# Each thread's context switches so far, one line a thread, summed over both kinds.
switches() {
  local task
  for task in /proc/"$PROGRAM_PID"/task/*; do
    awk -v tid="${task##*/}" '/ctxt_switches/ { n += $2 } END { if (NR) print tid, n }' \
      "$task/status" 2>/dev/null || true
  done
}
HZ=$(getconf CLK_TCK)
# The process's CPU use over the next SECONDS (default 10), in % of one core, from its run
# time, followed by its wake-ups a second; the figure from clock ticks is left in $WORK/ticks.
cpu_over_10s() {
  local seconds=${1:-10} before after ns_before ns_after sw_before sw_after
  before=$(ticks)
  ns_before=$(run_ns)
  sw_before=$(switches)
  sleep "$seconds"
  after=$(ticks)
  ns_after=$(run_ns)
  sw_after=$(switches)
  awk -v a="$before" -v b="$after" -v hz="$HZ" -v s="$seconds" \
    'BEGIN { printf "%.2f", (b - a) * 100 / hz / s }' >"$WORK/ticks"
  # Each thread's own growth (threads come and go): an awk program, for awk to expand.
  # shellcheck disable=SC2016
  local grown='NR == FNR { start[$1] = $2; next } $2 != "" { t += $2 - start[$1] }'
  awk -v s="$seconds" "$grown"' END { printf "%.2f", t / 1e7 / s }' \
    <(echo "$ns_before") <(echo "$ns_after")
  awk -v s="$seconds" "$grown"' END { printf "%% (%.1f wake-ups/s)", t / s }' \
    <(echo "$sw_before") <(echo "$sw_after")
}

# Waits until the point (in 1/1000 of the window) of the graphics screen shows white.
wait_for_white() {
  for _ in $(seq 50); do
    case $(pixel_at "$1" "$2") in
      *"255,255,255"* | *"FFFFFF"* | *white*) return 0 ;;
    esac
    sleep 0.2
  done
  echo "window_cpu: $3 did not appear" >&2
  exit 1
}

if [[ $OPENING == 1 ]]; then
  cpu_opening=$(cpu_over_10s 9)
fi

if [[ $TITLE == 1 ]]; then
  # The opening lasts about ten seconds without a key; then the title's banner window, whose
  # white frame runs along y = 150, shows for half a minute a cycle.
  if [[ $OPENING == 1 ]]; then sleep 3; else sleep 12; fi
  wait_for_white 470 736 "the title's banner window"
  sleep 1
  cpu_title=$(cpu_over_10s)
fi

at_menu=0
for _ in $(seq 60); do
  case $(pixel) in
    *"0,170,170"* | *"00AAAA"*) at_menu=1; break ;;
  esac
  xdotool key space
  sleep 1
done
[[ $at_menu == 1 ]] || { echo "window_cpu: the main menu did not appear" >&2; exit 1; }
sleep 2


# Which screen is up, from the border and one cell in a blank row of both text panels
# (row 18, column 60): green on the main menu, blue on the root functions page.
screen_shown() {
  case $(pixel) in
    *"0,170,170"* | *"00AAAA"*) ;;
    *) echo graphics; return ;;
  esac
  case $(pixel_at 744 700) in
    *"0,170,0"* | *"00AA00"*) echo menu ;;
    *"0,0,170"* | *"0000AA"*) echo functions ;;
    *) echo other ;;
  esac
}
wait_for_screen() {
  for _ in $(seq 50); do
    [[ $(screen_shown) == "$1" ]] && return 0
    sleep 0.2
  done
  echo "window_cpu: the $1 screen did not appear" >&2
  exit 1
}

if [[ $ROOTS == 1 ]]; then
  # Item 3 of the main menu: the plant page, then S: the root functions page.
  xdotool key Down
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key Return
  wait_for_screen graphics
  sleep 2
  cpu_plant=$(cpu_over_10s)
  # F1: the glossary, whose list panel is white where the plant page is black (the panel's
  # margin left of its frame, about (533,70) of the graphics screen); ESC closes it.
  xdotool key F1
  wait_for_white 814 360 "the glossary over the plant page"
  sleep 2
  cpu_glossary=$(cpu_over_10s)
  xdotool key Escape
  sleep 1
  xdotool key s
  wait_for_screen functions
  sleep 2
  cpu_functions=$(cpu_over_10s)
  # Shift leaves the page without queuing a key: the root-forms menu waits for its first key.
  xdotool key Shift_L
  wait_for_screen graphics
  wait_for_white 937 200 "the root-forms menu's panel"
  sleep 2
  cpu_forms=$(cpu_over_10s)
  # ENTER: the definition page of the first form, white over the text box.
  xdotool key Return
  wait_for_white 469 500 "the definition page"
  sleep 2
  cpu_definition=$(cpu_over_10s)
  # ESC closes the page, a second ESC leaves the menu and the lesson.
  xdotool key Escape
  sleep 0.5
  xdotool key Escape
  wait_for_screen menu
  sleep 2
fi

if [[ $LESSON == 1 || $CLOCK == 1 ]]; then
  # Item 1 of the main menu: the bean lesson, its first picture waiting in the lesson menu.
  xdotool key Return
  wait_for_screen graphics
  sleep 2
  [[ $LESSON == 1 ]] && cpu_lesson=$(cpu_over_10s)
  if [[ $CLOCK == 1 ]]; then
    # F10: the clock, white inside its date frame at (620,84) where the lesson is black; it
    # redraws its hands every second. A space closes it (the key is used up).
    xdotool key F10
    wait_for_white 940 427 "the clock window"
    sleep 1
    cpu_clock=$(cpu_over_10s)
    xdotool key space
    sleep 0.5
  fi
  # From the first item, left to the last, " Retour  au  Menu".
  xdotool key Left
  sleep 0.3
  xdotool key Return
  wait_for_screen menu
  sleep 2
fi

cpu=$(cpu_over_10s)
cpu_ticks=$(cat "$WORK/ticks")
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$PROGRAM_PID/status")
threads=$(find "/proc/$PROGRAM_PID/task" -mindepth 1 -maxdepth 1 | wc -l)

: >"$WORK/latency.log"
for i in $(seq 20); do
  if ((i % 2)); then xdotool key Down; else xdotool key Up; fi
  sleep 0.35
done
sleep 0.5
cp "$WORK/latency.log" "$WORK/arrows.log"

xdotool key Escape
sleep 0.5
xdotool key o
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""

# The bare window, alone and then with silence playing; ARGS: the bare window's options.
# Sets bare_result.
measure_bare() {
  "$BARE" "$@" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  local window
  window=$(timeout 20 xdotool search --sync --name '^bare window$' | head -1)
  [[ -n $window ]] || { echo "window_cpu: the bare window did not open" >&2; exit 1; }
  sleep 2
  local bare_cpu bare_rss
  bare_cpu=$(cpu_over_10s)
  bare_cpu="$bare_cpu (clock ticks: $(cat "$WORK/ticks")%)"
  bare_rss=$(awk '/^VmRSS/ {print $2}' "/proc/$PROGRAM_PID/status")
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
  bare_result="${bare_cpu} of one core over 10 s, resident memory ${bare_rss} KiB"
}
measure_bare
bare=$bare_result
measure_bare --audio
bare_audio=$bare_result

if [[ $OPENING == 1 ]]; then
  echo "cpu on the opening: ${cpu_opening} of one core over its first 9 s"
fi
if [[ $TITLE == 1 ]]; then
  echo "cpu on the title page with its banner and tune: ${cpu_title} of one core over 10 s"
fi
if [[ $ROOTS == 1 ]]; then
  echo "cpu on the plant page: ${cpu_plant} of one core over 10 s"
  echo "cpu with the glossary open over it: ${cpu_glossary} of one core over 10 s"
  echo "cpu on the root functions page: ${cpu_functions} of one core over 10 s"
  echo "cpu on the root-forms menu: ${cpu_forms} of one core over 10 s"
  echo "cpu on a root-form definition page: ${cpu_definition} of one core over 10 s"
fi
if [[ $LESSON == 1 ]]; then
  echo "cpu on the first lesson picture: ${cpu_lesson} of one core over 10 s"
fi
if [[ $CLOCK == 1 ]]; then
  echo "cpu with the clock window open over it: ${cpu_clock} of one core over 10 s"
fi
echo "cpu at the main menu: ${cpu} of one core over 10 s (clock ticks: ${cpu_ticks}%)"
echo "resident memory: ${rss} KiB (${threads} threads)"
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
    printf "key-down to presented frame (%d keys): median %.1f ms, max %.1f ms\n", n,
           total[int((n + 1) / 2)], total[n]
    printf "  of which changed frame to present: median %.2f ms, max %.2f ms\n",
           share[int((n + 1) / 2)], share[n]
  }' "$WORK/arrows.log"
echo "exit status after Esc, O: $status"
echo "bare window waiting for events: $bare"
echo "bare window with an audio device playing silence: $bare_audio"
[[ $status == 0 ]]
