#!/usr/bin/env bash
# The desktop window for a long time, under Xvfb: first a flood of keys sent at once, then
# MINUTES of random keys and window resizes, as a class's pupils give them.
#
#   bench/window_soak.sh MINUTES [PATH/TO/verdanis]   (default program: build/release/verdanis)
#
# Reports:
#   - the flood: 10000 keys sent at once with xdotool, every tenth of them F11 (full screen on
#     and off), then a resize: how long after the last key the window showed its new size, and
#     the processor time the program spent meanwhile;
#   - then each minute of the soak: the process's CPU use in % of one core (its threads' run
#     time) and its resident memory (VmRSS, with the window at 1280 x 960, since its surface
#     follows its size), and at the end how far the memory moved after the first minute. Keys are those the program reads (arrows, Enter, Esc, F1, F10, the letters
#     of its menus) and now and then F11 and Ctrl+F5 (screenshots go to a scratch folder); never
#     O, so the quit question is always answered N or Esc and the program runs throughout.
# Exits 1 when the program ended during the soak. Sound goes to SDL's disk driver (discarded),
# so the audio thread runs as with a sound card. Needs Xvfb, xdotool, xwd and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."

MINUTES=${1:?usage: bench/window_soak.sh MINUTES [verdanis]}
BIN=${2:-build/release/verdanis}
[[ -x $BIN ]] || { echo "window_soak: no program at $BIN (build it, or pass its path)" >&2; exit 2; }
NAME=window_soak
# shellcheck source=bench/private_display.sh
source bench/private_display.sh

mkdir -p "$WORK/pictures"
XDG_PICTURES_DIR="$WORK/pictures" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
  "$BIN" --data data >"$WORK/out.log" 2>"$WORK/err.log" &
PROGRAM_PID=$!
WINDOW=$(program_window)
[[ -n $WINDOW ]] || { echo "window_soak: the window did not open" >&2; cat "$WORK/err.log" >&2; exit 1; }
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true

# The process's run time so far in ns, all its threads.
run_ns() {
  local task total=0 ns
  for task in /proc/"$PROGRAM_PID"/task/*; do
    ns=$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)
    total=$((total + ${ns:-0}))
  done
  echo "$total"
}
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$PROGRAM_PID/status"; }
now_ms() { date +%s%3N; }

# The flood, on the main menu (two spaces pass the opening and the title).
xdotool key space
sleep 1
xdotool key space
sleep 2
keys=()
for i in $(seq 10000); do
  if ((i % 10 == 0)); then keys+=(F11); elif ((i % 2)); then keys+=(Down); else keys+=(Up); fi
done
xdotool windowsize "$WINDOW" 1280 960
sleep 1
cpu_before=$(run_ns)
xdotool key --delay 0 "${keys[@]}"
sent=$(now_ms)
# Then a larger window: the border of the main menu reaches its new bottom edge only once the
# program has repainted it.
xdotool windowsize "$WINDOW" 1800 1070
repainted=""
for _ in $(seq 1200); do
  case $(xwd -silent -id "$WINDOW" | convert xwd:- -format '%[pixel:p{900,1066}]' info: 2>/dev/null) in
    *"0,170,170"*) repainted=$(now_ms); break ;;
  esac
  sleep 0.05
done
[[ -n $repainted ]] || { echo "window_soak: the resize was never repainted" >&2; exit 1; }
cpu_after=$(run_ns)
awk -v late=$((repainted - sent)) -v cpu=$((cpu_after - cpu_before)) \
  'BEGIN { printf "flood: 10000 keys (1000 F11): a resize after them repainted in %.2f s (a screenshot takes about 0.15 s), %.2f s of processor time\n", late / 1000, cpu / 1e9 }'

# The soak.
RANDOM=20
soak_keys=(Up Down Left Right Return Escape F1 F10 space s S n N h p k m d 1 Shift_L)
sizes=("640x480" "1280x960" "800x600" "1024x768" "333x250")
first_rss=""
min_rss=""
max_rss=""
for minute in $(seq "$MINUTES"); do
  start_ns=$(run_ns)
  end=$(($(date +%s) + 60))
  while (($(date +%s) < end)); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || { echo "window_soak: the program ended" >&2; status=0; wait "$PROGRAM_PID" || status=$?; echo "exit status $status" >&2; cat "$WORK/err.log" >&2; exit 1; }
    r=$((RANDOM % 1000))
    if ((r < 5)); then
      xdotool key F11
    elif ((r < 7)); then
      xdotool key ctrl+F5
    elif ((r < 30)); then
      size=${sizes[RANDOM % ${#sizes[@]}]}
      xdotool windowsize "$WINDOW" "${size%x*}" "${size#*x}" 2>/dev/null || true
    else
      xdotool key "${soak_keys[RANDOM % ${#soak_keys[@]}]}"
    fi
    sleep "0.0$((RANDOM % 10))"
  done
  cpu=$(awk -v a="$start_ns" -v b="$(run_ns)" 'BEGIN { printf "%.1f", (b - a) / 1e7 / 60 }')
  # The window's surface is most of the memory and follows its size: measured at one size,
  # out of full screen.
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  if ((WIDTH == 1920 && HEIGHT == 1080)); then xdotool key F11; sleep 0.5; fi
  xdotool windowsize "$WINDOW" 1280 960 2>/dev/null || true
  sleep 1
  rss=$(rss_kb)
  echo "minute $minute: cpu ${cpu}% rss ${rss} kB"
  if ((minute == 1)); then first_rss=$rss; min_rss=$rss; max_rss=$rss; fi
  ((rss < min_rss)) && min_rss=$rss
  ((rss > max_rss)) && max_rss=$rss
done
echo "memory after the first minute: from ${min_rss} to ${max_rss} kB (first minute ${first_rss} kB)"
kill -0 "$PROGRAM_PID" 2>/dev/null || { echo "window_soak: the program ended" >&2; exit 1; }
echo "the program ran throughout; $(find "$WORK/pictures" -name '*.png' | wc -l) screenshots saved"
