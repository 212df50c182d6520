#!/usr/bin/env bash
# End-to-end checks of the real program on a wlroots desktop: a headless sway
# with XWayland and swaybar as the StatusNotifier host, foot as the native
# Wayland window and xterm as the X window, the pointer moved through the
# tests' virtual pointer.
#   bash tests/wayland/e2e-sway.sh PATH/TO/Vocablix PATH/TO/vocablix-wayland-pointer PATH/TO/vocablix-wayland-source
set -uo pipefail
VOCABLIX=$(realpath "$1")
POINTER=$(realpath "$2")
SOURCE=$(realpath "$3")
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
source "$here/lib.sh"
source "$here/desktop-checks.sh"
# sway goes first: it has crashed when a virtual pointer went away under it.
trap 'sway_stop; stop_all; rm -rf "$E2E_WORK"' EXIT

sway_start || exit 1

# The seat's pointer: one virtual pointer for the whole run, fed through a pipe.
mkfifo "$E2E_WORK/pointer.in"
"$POINTER" 1280 800 <"$E2E_WORK/pointer.in" >"$E2E_WORK/pointer.out" 2>&1 &
E2E_PIDS+=($!)
exec 8>"$E2E_WORK/pointer.in"
pointer_to() {  # pointer_to X Y
  local moves
  moves=$(grep -c . "$E2E_WORK/pointer.out")
  echo "$1 $2" >&8
  wait_for 2 eval "[[ \$(grep -c . '$E2E_WORK/pointer.out') -gt $moves ]]"
}
screen_pixel() {  # the compositor's own picture of the screen
  grim -g "$1,$2 1x1" -t ppm - 2>/dev/null | tail -c 3 | od -An -tx1 | tr -d ' \n' | sed 's/^/#/' | tr a-f A-F
}
focus_wayland_window() { swaymsg -q '[app_id="foot"] focus'; }
open_windows() {
  LC_ALL=C.UTF-8 foot >"$E2E_WORK/foot.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 eval 'swaymsg -t get_tree | grep -q "\"app_id\": \"foot\""' || echo "foot did not start"
  xterm >"$E2E_WORK/xterm.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 eval '[[ -n "$(xdotool search --onlyvisible --class xterm 2>/dev/null)" ]]' || echo "xterm did not start"
  sleep 0.3  # laid out side by side: foot on the left, xterm on the right
  local x y width height
  read -r x y < <(window_position "$(xdotool search --onlyvisible --class xterm | head -1)")
  read -r width height < <(xdotool getwindowgeometry "$(xdotool search --onlyvisible --class xterm | head -1)" |
    awk '/Geometry/ {split($2, size, "x"); print size[1], size[2]}')
  X_POINT="$((x + width / 2)) $((y + height / 2))"
  WAYLAND_POINT="$((x / 2)) $((y + height / 2))"
}

echo "== sway: start-up, copies from Wayland programs, where the tip opens, the icon"
open_windows
echo "   foot at $WAYLAND_POINT, xterm at $X_POINT; work area $(work_area)"
check_start_and_icon
check_copy_in_wayland_program
check_activate
check_silent_source
check_salir_from_icon_menu

if [[ $E2E_FAILURES -ne 0 ]]; then
  echo "$E2E_FAILURES end-to-end checks failed under sway"
  exit 1
fi
echo "all end-to-end checks passed under sway"
