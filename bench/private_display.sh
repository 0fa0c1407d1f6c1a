#!/usr/bin/env bash
# Sourced by the window benches, after they set NAME (for their messages): checks the
# tools, makes a scratch folder $WORK (the user's configuration inside it), starts a private X server (1920 x 1080) on a free display
# and exports DISPLAY; on exit it ends $PROGRAM_PID and the server and removes $WORK.
# shellcheck disable=SC2154  # NAME is set by the bench that sources this file
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "$NAME: $tool is missing" >&2; exit 2; }
done

WORK=$(mktemp -d)
# The window's remembered size, full screen and sound live in the user's configuration; a
# folder of the bench's own keeps every run at the same start, whatever was saved before.
export XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data-home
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

# The program's window once it shows: its title starts with the program's name.
program_window() { timeout 20 xdotool search --sync --name '^VERDANIS' | head -1 || true; }
