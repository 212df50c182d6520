# The desktops of tools/desktops/gnome-kde.sh: how each starts headless, how
# its pointer is driven, and the checks, which are the same on each as far as
# the desktop allows. Sourced after tests/e2e/lib.sh, inside a session bus.
# Expects DESKTOP, VOCABLIX, SESSION (a directory of its own) and, for KWin,
# POINTER_TOOL; TOOLS is the build's test programs.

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
  export WAYLAND_DISPLAY=vocablix-gnome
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
  export WAYLAND_DISPLAY=vocablix-kwin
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

# ---- what the checks look at ----
# wl-copy stays in the background as the clipboard's source.
copy_wayland() {
  wl-copy -- "$1" &
  E2E_PIDS+=($!)
}

start_program() {  # on the session's XWayland, as a user would start it
  "$VOCABLIX" >"$E2E_WORK/app.log" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=($APP_PID)
}

x_window() { xdotool search --onlyvisible --name '^x-window$' 2>/dev/null | head -1 | grep .; }
window_size() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {sub("x", " ", $2); print $2}'; }

# The area windows may use on XWayland's screen, "X Y W H", as the window
# manager announces it (Qt reads the same).
work_area() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f1-4 | tr -d ',')
  echo "${area:-0 0 1280 800}"
}

tip_at() {  # tip_at X Y: the tip's bottom-left corner at the pointer
  [[ "$(window_position "$(tip_window)")" == "$1 $(($2 - 17))" ]]
}

tip_not_at() { tip_shown && ! tip_at "$@"; }

# Centred at the top of the work area (y at least 1), within a pixel.
tip_at_fixed_place() {
  local id x y w h ax ay aw ah
  id=$(tip_window)
  [[ -n $id ]] || return 1
  read -r x y < <(window_position "$id")
  read -r w h < <(window_size "$id")
  read -r ax ay aw ah < <(work_area)
  local off=$(((2 * x + w) - (2 * ax + aw)))
  ((off >= -1 && off <= 1)) && ((y == (ay > 1 ? ay : 1)))
}

# The program's StatusNotifier item: the bus name, of the program's
# process, of an item the watcher lists ("NAME/PATH", or "NAME@/PATH" from
# the AppIndicator extension).
item_service() {
  local items entry name
  items=$(gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems \
    2>/dev/null) || return 1
  for entry in $(grep -oP "'\K[^']+(?=')" <<<"$items"); do
    name=${entry%%[@/]*}
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null | grep -q "uint32 $APP_PID," &&
      { echo "$name"; return 0; }
  done
  return 1
}
item_registered() { [[ -n $(item_service) ]]; }
activate_item() {
  gdbus call --session --dest "$(item_service)" --object-path /StatusNotifierItem \
    --method org.kde.StatusNotifierItem.Activate 0 0 >/dev/null
}
# "Salir" in the icon's menu, as the host would choose it: the menu's own
# item id from its exported layout, then a "clicked" event.
salir_from_item_menu() {
  local service layout id
  service=$(item_service)
  layout=$(gdbus call --session --dest "$service" --object-path /MenuBar \
    --method com.canonical.dbusmenu.GetLayout -- 0 -1 '[]')
  id=$(grep -oP "\((\d+), \{[^}]*'label': <'Salir'>" <<<"$layout" | grep -oP '^\(\K\d+')
  [[ -n $id ]] || return 1
  gdbus call --session --dest "$service" --object-path /MenuBar \
    --method com.canonical.dbusmenu.Event -- "$id" clicked '<0>' 0 >/dev/null
}

# A check this desktop cannot pass for a reason outside the program: its
# result is shown, and a failure is not counted.
limit() {  # limit DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "cannot show on $DESKTOP: $description"
    echo "  (XQueryPointer: $(xdotool getmouselocation --shell | tr '\n' ' '))"
  fi
}

# ---- the checks ----
run_checks() {
  # A maximized Wayland window with the focus, and a small X window kept above it.
  GDK_BACKEND=wayland /usr/bin/python3 "$HERE/plain-window.py" wayland-window >"$SESSION/wayland-window.log" 2>&1 &
  E2E_PIDS+=($!)
  GDK_BACKEND=x11 /usr/bin/python3 "$HERE/plain-window.py" x-window above >"$SESSION/x-window.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 15 grep -q shown "$SESSION/wayland-window.log" || { echo "FAILED: no Wayland window"; return 1; }
  wait_for 15 x_window >/dev/null || { echo "FAILED: no X window"; return 1; }
  sleep 1
  local x y w h
  read -r x y < <(window_position "$(x_window)")
  read -r w h < <(window_size "$(x_window)")
  OVER_X="$((x + w / 2)) $((y + h / 2))"
  OVER_WAYLAND="1000 620"  # right of the X window, below the main window's place
  echo "   (X window at $x,$y ${w}x$h; work area $(work_area))"
  pointer_to $OVER_WAYLAND && click  # the Wayland window takes the focus

  copy_wayland "Copied Before Start"
  sleep 0.5
  start_program
  check "the splash shows" wait_for 10 splash_shown
  if [[ $DESKTOP == gnome ]]; then
    check "the icon is registered with the StatusNotifierWatcher" wait_for 10 item_registered
  fi
  check "the splash goes after five seconds" wait_for 10 splash_gone
  if [[ $DESKTOP == kwin ]]; then
    check "without a tray the main window shows after the splash" wait_for 5 main_shown
    sleep 0.5
    pointer_to $OVER_WAYLAND && click  # the focus back to the Wayland window
  fi
  sleep 0.5
  check "a text on the clipboard at start shows no tip" tip_hidden

  pointer_to $OVER_WAYLAND
  copy_wayland "Walked,"
  check "a word copied in a Wayland program, pointer over a Wayland window: a tip within a second" \
    wait_for 1 tip_shown
  check "... at the fixed place: centred at the top of the work area" tip_at_fixed_place
  local walked_width
  walked_width=$(window_size "$(tip_window)" | cut -d' ' -f1)
  check "the tip hides itself after five seconds" wait_for 7 tip_hidden
  copy_wayland "Walked,"
  sleep 1
  check "the same text copied again shows nothing" tip_hidden

  read -r x y <<<"$OVER_X"
  pointer_to $OVER_X
  copy_wayland "house"
  check "pointer over an X window: the tip beside the pointer within a second" wait_for 1 tip_at "$x" "$y"
  check "... sized to its word, not the last one" \
    test "$(window_size "$(tip_window)" | cut -d' ' -f1)" != "$walked_width"
  pointer_to $OVER_WAYLAND
  copy_wayland "zoo"
  # mutter's XWayland keeps reporting the X window it last saw the pointer
  # over (XQueryPointer's child), so there the program cannot tell.
  local after_x=check
  [[ $DESKTOP == gnome ]] && after_x=limit
  $after_x "pointer back over the Wayland window: the tip at the fixed place within a second" \
    wait_for 1 tip_at_fixed_place
  $after_x "... not at the pointer's stale position over the X window" tip_not_at "$x" "$y"

  if [[ $DESKTOP == gnome ]]; then
    activate_item
    check "one Activate shows the main window" wait_for 2 main_shown
    activate_item
    check "another Activate hides it" wait_for 2 main_hidden
    # The AppIndicator extension opens the icon's menu on one click and sends
    # Activate on a double-click.
    local icon
    icon=$(gnome_icon_centre)
    if [[ -n $icon ]]; then
      pointer_to $icon && click
      check "one click on the icon in the top bar opens its menu" wait_for 2 gnome_menu_open
      check "... and leaves the main window hidden" main_hidden
      shell_eval 'Main.panel.menuManager.activeMenu.close(); true' >/dev/null
      sleep 0.5
      gnome_double_click
      check "a double-click on the icon (one Activate) shows the main window" wait_for 2 main_shown
      sleep 0.5
      gnome_double_click
      check "another double-click hides it" wait_for 2 main_hidden
    else
      echo "FAILED: the icon is not in the top bar"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
    # mutter offers no data-control, and hands a Wayland program's clipboard
    # to X at once: what the program faces there is an X owner, here one
    # that never answers.
    "$TOOLS/vocablix_silent_clipboard_owner" >"$SESSION/silent-owner.out" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 5 grep -q owner "$SESSION/silent-owner.out"
    sleep 1  # several ticks meet it
    activate_item
    check "with a clipboard owner that never answers, one Activate still shows the main window within a second" \
      wait_for 1 main_shown
    activate_item
    check "... and another hides it within a second" wait_for 1 main_hidden
    end_app_by salir_from_item_menu
    check "Salir through the icon's menu ends the program with status 0" test "$APP_STATUS" = 0
  else
    # A Wayland source that offers text and never writes it (data-control).
    coproc SOURCE { "$TOOLS/vocablix-wayland-source" 2>"$SESSION/source.log"; }
    local answer=""
    printf 'mute text/plain;charset=utf-8\nmute text/plain\nset\n' >&"${SOURCE[1]}"
    while [[ $answer != set ]] && read -r -t 5 answer <&"${SOURCE[0]}"; do :; done
    check "a silent Wayland source takes the clipboard" test "$answer" = set
    sleep 1  # the program has asked it for the text
    salir_from_main_menu() {
      xdotool windowactivate --sync "$(main_window)" 2>/dev/null
      xdotool key --window "$(main_window)" alt+a
      sleep 0.3
      xdotool key --window "$(main_window)" s
    }
    local started=$(date +%s%N)
    end_app_by salir_from_main_menu
    local took=$((($(date +%s%N) - started) / 1000000))
    echo "   (Salir took $took ms)"
    check "with the silent source, Salir from the main menu still ends the program at once" test "$took" -lt 3000
    check "Salir from the main menu ends the program with status 0" test "$APP_STATUS" = 0
  fi
}
