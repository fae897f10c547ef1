#!/usr/bin/env bash
# Drives the real nerevo with X input events, under the X server that DISPLAY names.
#   drive-nerevo.sh PROGRAM TRACE [ARGUMENTS...]
# Prints the program's process id first. Waits for the splash and closes it
# with Escape; waits until the start page has read the device; presses
# "Trennen" and then "Verbinden" (which only works once the document has
# closed); waits for the start page again, prints "connected" and waits for a
# line on its input; then ends the program through "Datei" and "Beenden" with
# the device still connected. Exits with the program's code, 90 when
# something never came (the program is then ended).
set -u
program=$1 trace=$2
shift 2
"$program" "$@" &
pid=$!
echo "$pid"
# Polls for a state of the program; the program runs meanwhile.
wait_for() {
  for _ in $(seq 600); do
    eval "$1" && return 0
    sleep 0.05
  done
  echo "never: $1 (title \"$(xdotool getwindowname "${main:-0}" 2>/dev/null)\")" >&2
  [[ -n "${NEREVO_SCREENSHOTS:-}" ]] && import -window root "$NEREVO_SCREENSHOTS/never.png"
  kill "$pid"
  wait "$pid"
  exit 90
}
title() { xdotool getwindowname "$main"; }
clock_reads() { grep -c "^R 906" "$trace"; }
wait_for 'xdotool search --name "^Info über Nerevo" >/dev/null'
xdotool key Escape
main=$(xdotool search --name "^Nerevo$" | head -n1)
# The start page is the active tab, and it reads the device's clock.
wait_for '[[ $(title) == "Aquarium - Nerevo" ]] && grep -q "^R 906" "$trace"'
# Each click is made once: one that comes while the program waits for the
# device is delivered when the wait is over.
xdotool mousemove --window "$main" 426 79 click 1
wait_for '[[ $(title) == Nerevo ]]'
# "Verbinden" does something only once the document has closed, a few idle
# steps after its tab went.
# Its label turns from grey (about 0.82 bright on average) to black (0.71) then.
enabled() { import -window "$main" -crop 60x12+324+73 -format '%[fx:mean<0.76]' info: | grep -qx 1; }
before=$(clock_reads)
wait_for enabled
xdotool mousemove --window "$main" 354 79 click 1
wait_for '[[ $(title) == "Aquarium - Nerevo" ]] && (($(clock_reads) > before))'
# From here every answer of the device comes late, so that the clicks land
# while the program waits for it.
echo connected
read -r _
# "Datei" opens its menu.
menus() { xdotool search --onlyvisible --name "" 2>/dev/null | wc -l; }
shown=$(menus)
xdotool mousemove --window "$main" 343 30 click 1
wait_for '(($(menus) > shown))'
# "Beenden", the menu's last item; the program ends a few idle steps later,
# once its document has closed.
xdotool mousemove --window "$main" 364 120 click 1
wait_for '! kill -0 "$pid" 2>/dev/null'
wait "$pid"
