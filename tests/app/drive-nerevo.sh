#!/usr/bin/env bash
# Drives the real nerevo with X input events, under the X server that DISPLAY names.
#   drive-nerevo.sh PROGRAM TRACE [ARGUMENTS...]
# Waits for the splash and closes it with Escape, waits until the start page
# has read the device, presses "Trennen" and ends the program through "Datei"
# and "Beenden". Exits with the program's code, 90 when something never came.
set -u
program=$1 trace=$2
shift 2
"$program" "$@" &
pid=$!
wait_for() {
  for _ in $(seq 400); do
    eval "$1" && return 0
    sleep 0.05
  done
  echo "never: $1" >&2
  kill "$pid"; wait "$pid"
  exit 90
}
wait_for 'xdotool search --name "^Info über Nerevo" >/dev/null'
xdotool key Escape
main=$(xdotool search --name "^Nerevo$" | head -n1)
# The start page reads the device's clock.
wait_for 'grep -q "^R 906" "$trace"'
xdotool mousemove --window "$main" 426 79 click 1
wait_for '[[ $(xdotool getwindowname "$main") == Nerevo ]]'
xdotool mousemove --window "$main" 343 30 click 1
sleep 0.3
xdotool key Up Return
wait "$pid"
