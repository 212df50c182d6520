# The desktops of tools/desktops/gnome-kde.sh: how each starts headless and
# how its pointer is driven, then the checks of the sway end-to-end test
# (tests/wayland/desktop-checks.sh) as far as each desktop allows, and what
# differs. Sourced after tests/e2e/lib.sh and that file, inside a session
# bus. Expects DESKTOP, VOCABLIX, SESSION (a directory of its own), TOOLS (the
# build's test programs) and, for KWin, POINTER_TOOL.

HOME=$SESSION/home
export HOME XDG_CONFIG_HOME=$SESSION/home/.config XDG_DATA_HOME=$SESSION/home/.local/share
export XDG_RUNTIME_DIR=$SESSION/runtime XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# ---- GNOME Shell ----
shell_eval() {  # shell_eval JAVASCRIPT -> the value, as JSON; fails when the shell refuses
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  [[ $reply == "(true, "* ]] || return 1
  reply=${reply#"(true, '"}
  echo "${reply%"')"}"
}

overview_hidden() {
  shell_eval 'Main.overview.hide(); true' >/dev/null && [[ $(shell_eval 'Main.overview.visible') == false ]]
}

start_gnome() {
  # Settings in a key file: the extension on, animations off.
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'EOF'
[org/gnome/shell]
enabled-extensions=['ubuntu-appindicators@ubuntu.com']
disable-user-extensions=false
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false
EOF
  export GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$SESSION/system_bus_socket
  gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display=vocablix-gnome --unsafe-mode \
    >"$SESSION/gnome-shell.log" 2>&1 &
  DESKTOP_PID=$!
  wait_for 60 shell_eval 'Main.layoutManager._startingUp === false' >/dev/null || return 1
  # It starts in the overview, which would take the pointer's clicks.
  wait_for 30 overview_hidden || return 1
  export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/vocablix-gnome  # absolute: the program runs with a runtime folder of its own
  DISPLAY=$(shell_eval 'imports.gi.GLib.getenv("DISPLAY")' | tr -d '"')
  XAUTHORITY=$(shell_eval 'imports.gi.GLib.getenv("XAUTHORITY")' | tr -d '"')
  export DISPLAY XAUTHORITY
  # A pointer and a keyboard for the seat (wl-copy needs a keyboard there).
  shell_eval 'const seat = imports.gi.Clutter.get_default_backend().get_default_seat();
    global._vocablixPointer = seat.create_virtual_device(imports.gi.Clutter.InputDeviceType.POINTER_DEVICE);
    global._vocablixKeyboard = seat.create_virtual_device(imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE);
    true' >/dev/null
}

gnome_pointer_to() {
  shell_eval "global._vocablixPointer.notify_absolute_motion(imports.gi.GLib.get_monotonic_time(), $1, $2); true" \
    >/dev/null
}

gnome_click() {
  shell_eval 'const p = global._vocablixPointer, t = imports.gi.GLib.get_monotonic_time();
    p.notify_button(t, 1, imports.gi.Clutter.ButtonState.PRESSED);
    p.notify_button(t + 50000, 1, imports.gi.Clutter.ButtonState.RELEASED); true' >/dev/null
}

gnome_double_click() {
  shell_eval 'const p = global._vocablixPointer, t = imports.gi.GLib.get_monotonic_time();
    const { PRESSED, RELEASED } = imports.gi.Clutter.ButtonState;
    p.notify_button(t, 1, PRESSED); p.notify_button(t + 40000, 1, RELEASED);
    p.notify_button(t + 100000, 1, PRESSED); p.notify_button(t + 140000, 1, RELEASED); true' >/dev/null
}
gnome_menu_open() { [[ $(shell_eval 'Main.panel.menuManager.activeMenu ? 1 : 0') == 1 ]]; }

# The centre of the program's icon in the top bar, "X Y".
gnome_icon_centre() {
  shell_eval 'let found = "";
    for (const [key, item] of Object.entries(Main.panel.statusArea)) {
      if (!key.includes("StatusNotifierItem") && !key.includes("appindicator")) continue;
      const [x, y] = item.get_transformed_position(), [w, h] = item.get_transformed_size();
      found = `${Math.round(x + w / 2)} ${Math.round(y + h / 2)}`;
    }
    found' | tr -d '"'
}

# ---- KWin ----
start_kwin() {
  # The installed binary carries a file capability this container refuses:
  # a plain copy runs. Fake input is offered to a program a .desktop file names.
  cp /usr/bin/kwin_wayland "$SESSION/kwin_wayland"
  mkdir -p "$XDG_DATA_HOME/applications"
  cat >"$XDG_DATA_HOME/applications/vocablix-kwin-pointer.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Vocablix checks pointer
Exec=$POINTER_TOOL
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
EOF
  # KWin starts this once XWayland runs, with the session's variables.
  printf '#!/bin/sh\nenv >"%s/session.env"\nexec sleep infinity\n' "$SESSION" >"$SESSION/report-session.sh"
  chmod +x "$SESSION/report-session.sh"
  "$SESSION/kwin_wayland" --virtual --xwayland --width 1280 --height 800 --socket vocablix-kwin --no-lockscreen \
    "$SESSION/report-session.sh" >"$SESSION/kwin.log" 2>&1 &
  DESKTOP_PID=$!
  wait_for 60 grep -q '^DISPLAY=' "$SESSION/session.env" || return 1
  export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/vocablix-kwin
  DISPLAY=$(sed -n 's/^DISPLAY=//p' "$SESSION/session.env")
  XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' "$SESSION/session.env")
  export DISPLAY
  if [[ -n $XAUTHORITY ]]; then export XAUTHORITY; else unset XAUTHORITY; fi
  coproc POINTER { "$POINTER_TOOL" 2>"$SESSION/pointer.log"; }
  local line
  read -r -t 10 line <&"${POINTER[0]}" && [[ $line == ready ]]
}

kwin_tool() {  # kwin_tool COMMAND: one line to the pointer tool, and its answer
  local line
  echo "$1" >&"${POINTER[1]}"
  read -r -t 5 line <&"${POINTER[0]}" && [[ $line == done ]]
}
kwin_pointer_to() { kwin_tool "move $1 $2"; }
kwin_click() { kwin_tool click; }

stop_desktop() {
  kill "$DESKTOP_PID" 2>/dev/null
  wait "$DESKTOP_PID" 2>/dev/null
  return 0
}

pointer_to() { "${DESKTOP}_pointer_to" "$@" && sleep 0.1; }
click() { "${DESKTOP}_click" && sleep 0.2; }

# ---- what the shared checks need ----
open_windows() {
  # A maximized Wayland window, and a small X window kept above it.
  GDK_BACKEND=wayland /usr/bin/python3 "$HERE/plain-window.py" wayland-window >"$SESSION/wayland-window.log" 2>&1 &
  E2E_PIDS+=($!)
  GDK_BACKEND=x11 /usr/bin/python3 "$HERE/plain-window.py" x-window above >"$SESSION/x-window.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 15 grep -q shown "$SESSION/wayland-window.log" || { echo "no Wayland window"; return 1; }
  wait_for 15 x_window >/dev/null || { echo "no X window"; return 1; }
  sleep 1
  local x y w h
  read -r x y < <(window_position "$(x_window)")
  read -r w h < <(window_size "$(x_window)")
  X_POINT="$((x + w / 2)) $((y + h / 2))"
  WAYLAND_POINT="1000 620"  # right of the X window, below the main window's place
}
x_window() { xdotool search --onlyvisible --name '^x-window$' 2>/dev/null | head -1 | grep .; }
window_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {sub("x", " ", $2); print $2}'; }
focus_wayland_window() { pointer_to $WAYLAND_POINT && click; }
SOURCE=$TOOLS/vocablix-wayland-source

# A check this desktop cannot pass for a reason outside the program (listed
# in LIMITS by its description): its result is shown, a failure not counted.
LIMITS=()
eval "counted_$(declare -f check)"
check() {  # check DESCRIPTION COMMAND...
  local limit
  for limit in "${LIMITS[@]}"; do
    # shellcheck disable=SC2053  # a pattern
    [[ $1 == $limit ]] || continue
    if "${@:2}"; then
      echo "ok: $1"
    else
      echo "cannot show on $DESKTOP: $1"
      echo "  (tip at $(window_position "$(tip_window)"); XQueryPointer: $(xdotool getmouselocation --shell | tr '\n' ' '))"
    fi
    return 0
  done
  counted_check "$@"
}

# ---- the checks ----
run_checks() {
  open_windows || return 1
  echo "   Wayland window at $WAYLAND_POINT, X window at $X_POINT; work area $(work_area)"
  focus_wayland_window
  if [[ $DESKTOP == gnome ]]; then
    # mutter's XWayland goes on reporting the X window the pointer last
    # left (XQueryPointer's child) until an X window is mapped, unmapped or
    # moved; until then the program cannot tell.
    LIMITS=("*at the fixed place, centred at the top*" "... not at the stale position*")
    check_start_and_icon
    check_tip_before_any_x_window
    check_copy_in_wayland_program
    check_activate
    check_gnome_icon_clicks
    check_silent_x_owner
    check_salir_from_icon_menu
  else
    check_start_without_tray
    focus_wayland_window  # the main window took it
    check_tip_before_any_x_window
    check_copy_in_wayland_program
    echo "cannot show on kwin: Activate (no StatusNotifier host without plasmashell)"
    check_silent_source_without_tray
  fi
}

# Before the pointer has been over any X window (on GNOME, the only case
# where the program can tell).
check_tip_before_any_x_window() {
  pointer_to $WAYLAND_POINT
  wayland_copy "zoo"
  check "a word copied before the pointer was ever over an X window shows the tip within one second" \
    wait_for 1 tip_shown
  check "... at the fixed place, before any X window ($(fixed_place "$(tip_width)"))" \
    tip_at $(fixed_place "$(tip_width)")
  wait_for 7 tip_hidden
}

# KWin alone has no tray: the main window shows after the splash.
check_start_without_tray() {
  wayland_copy "Copied Before Start"
  start_app
  check "the splash shows" wait_for 5 splash_shown
  check "the splash goes after five seconds" wait_for 8 splash_gone
  check "without a tray the main window shows after the splash" wait_for 5 main_shown
  sleep 0.5
  check "a text copied before start shows no tip" tip_hidden
  check "the user's clipboard text is still there" test "$(wl-paste --no-newline)" = "Copied Before Start"
}

# The AppIndicator extension opens the icon's menu on one click and sends
# Activate on a double-click.
check_gnome_icon_clicks() {
  local icon
  icon=$(gnome_icon_centre)
  check "the icon is in the top bar" test -n "$icon"
  [[ -n $icon ]] || return 0
  pointer_to $icon && click
  check "one click on the icon opens its menu" wait_for 2 gnome_menu_open
  check "... and leaves the main window hidden" main_hidden
  shell_eval 'Main.panel.menuManager.activeMenu.close(); true' >/dev/null
  sleep 0.5
  gnome_double_click
  check "a double-click on the icon (one Activate) shows the main window" wait_for 2 main_shown
  sleep 0.5
  gnome_double_click
  check "another double-click hides it" wait_for 2 main_hidden
}

# mutter offers no data-control and hands a Wayland program's clipboard to X
# at once: what the program faces there is an X owner, here one that never
# answers.
check_silent_x_owner() {
  "$TOOLS/vocablix_silent_clipboard_owner" >"$E2E_WORK/silent-owner.out" 2>&1 &
  E2E_PIDS+=($!)
  check "a silent clipboard owner takes the clipboard" wait_for 5 grep -q owner "$E2E_WORK/silent-owner.out"
  sleep 1  # several ticks meet it
  sni_activate
  check "with a silent owner, Activate still shows the main window within a second" wait_for 1 main_shown
  sleep 0.3
  sni_activate
  check "... and hides it within a second" wait_for 1 main_hidden
}

# Without a tray, what answers is the main window's menu: Salir ends the
# program at once although a silent source holds the clipboard.
check_silent_source_without_tray() {
  local started took
  start_silent_source
  salir_from_main_menu() {
    xdotool windowactivate --sync "$(main_window)" 2>/dev/null
    xdotool key --window "$(main_window)" alt+a
    sleep 0.3
    xdotool key --window "$(main_window)" s
  }
  started=$(date +%s%N)
  end_app_by salir_from_main_menu
  took=$((($(date +%s%N) - started) / 1000000))
  check "with a silent source, Salir from the main menu ends the program with status 0 ($took ms)" \
    test "$APP_STATUS" = 0
  check "... within three seconds (the source's time limit is five)" test "$took" -lt 3000
  exec 9>&-
}
