#!/usr/bin/env bash
# How long the program takes to answer while a clipboard owner never answers
# (a program stopped in a debugger): a tray double-click until the main
# window is mapped, a right-click in the search box until its menu is mapped,
# and a word copied by another program until its tip is at the pointer.
# Gives up on each after 30 s.
#   bash bench/silent-clipboard-owner.sh [PATH/TO/Vocablix] [PATH/TO/vocablix_silent_clipboard_owner]
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
SILENT_OWNER=$(realpath "${2:-build/tests/vocablix_silent_clipboard_owner}")
source tests/e2e/lib.sh

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
timed() {  # timed DESCRIPTION COMMAND...: waits up to 30 s for COMMAND
  local description=$1 started
  shift
  started=$(date +%s%N)
  if wait_for 30 "$@"; then echo "$description: $(ms_since "$started") ms"; else echo "$description: over 30 s"; fi
}

start_x
start_app
wait_for 10 tray_embedded
wait_for 10 splash_gone
"$SILENT_OWNER" >"$E2E_WORK/silent-owner.out" 2>&1 &
E2E_PIDS+=($!)
wait_for 5 grep -q owner "$E2E_WORK/silent-owner.out"
sleep 1  # ticks meet the silent owner

click_tray 1 2
timed "tray double-click to the main window" main_shown
read -r x y < <(window_position "$(main_window)")
height=$(xdotool getwindowgeometry "$(main_window)" | awk '/Geometry/ {print $2}' | cut -dx -f2)
menu_at="$((x + 160)) $((y + height - 196 + 82))"
menu_shown() {
  local id
  for id in $(app_windows '*' '*'); do [[ "$(window_position "$id")" == "$menu_at" ]] && return 0; done
  return 1
}
xdotool mousemove $menu_at click 3
timed "right-click in the search box to its menu" menu_shown
xdotool key Escape
xdotool mousemove 700 350
copy_text "zoo"
tip_at_pointer() { [[ "$(window_position "$(tip_window)")" == "700 333" ]]; }
timed "a word copied by another program to its tip" tip_at_pointer
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null
