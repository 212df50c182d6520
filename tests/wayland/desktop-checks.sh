# End-to-end checks of the real program on a Wayland desktop, whichever
# compositor runs it: its windows are X windows on XWayland, read with the
# X helpers of tests/e2e/lib.sh; its icon is a StatusNotifier item, driven
# over the session bus. Source tests/e2e/lib.sh first, start the desktop
# (exporting WAYLAND_DISPLAY, DISPLAY, DBUS_SESSION_BUS_ADDRESS), and define
# what differs between desktops:
#   pointer_to X Y          moves the seat's pointer (as a user's hand would)
#   focus_wayland_window    gives the keyboard focus to the native window
#   open_windows            opens a native Wayland window and an X window,
#                           and sets WAYLAND_POINT and X_POINT ("X Y") to a
#                           place over each
# and, where the compositor can show its screen, screen_pixel X Y ->
# "#RRGGBB" (XWayland's root window shows none of it).
# Copies come from Wayland programs: wl-copy, and vocablix-wayland-source
# (SOURCE) for a source that never writes its text.

# The StatusNotifier item of the running program (APP_PID), as "BUS-NAME
# OBJECT-PATH"; empty while the watcher has none of it registered. Watchers
# list an item as a bus name, "BUS-NAME/PATH" or (GNOME's AppIndicator
# extension) "BUS-NAME@/PATH".
sni_item() {
  local entry name path pid
  for entry in $(dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems \
    2>/dev/null | awk '/string "/ {gsub(/"/, "", $2); print $2}'); do
    name=${entry%%[@/]*}
    path=/StatusNotifierItem
    [[ $entry == */* ]] && path=/${entry#*/}
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | awk '/uint32/ {print $2}')
    if [[ $pid == "$APP_PID" ]]; then
      echo "$name $path"
      return 0
    fi
  done
  return 0
}
sni_registered() { [[ -n "$(sni_item)" ]]; }

# What a left click on the icon sends on every StatusNotifier host.
sni_activate() {
  local name path
  read -r name path < <(sni_item)
  [[ -n "$name" ]] || return 1
  dbus-send --session --print-reply --dest="$name" "$path" org.kde.StatusNotifierItem.Activate int32:0 int32:0 \
    >/dev/null
}

# Clicks the icon menu's item with this label, as the host does
# (com.canonical.dbusmenu Event "clicked" on the item's id).
sni_menu_click() {  # sni_menu_click LABEL
  local item path menu id
  read -r item path < <(sni_item)
  [[ -n "$item" ]] || return 1
  menu=$(dbus-send --session --print-reply --dest="$item" "$path" org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierItem string:Menu | awk -F'"' '/object path/ {print $2}')
  [[ -n "$menu" ]] || return 1
  # In the layout each item's id comes before its properties.
  id=$(dbus-send --session --print-reply --dest="$item" "$menu" com.canonical.dbusmenu.GetLayout \
    int32:0 int32:-1 array:string:label |
    awk -v label="$1" '/int32 / {id = $2} $0 ~ "string \"_?" label "\"" {print id; exit}')
  [[ -n "$id" ]] || return 1
  dbus-send --session --print-reply --dest="$item" "$menu" com.canonical.dbusmenu.Event \
    int32:"$id" string:clicked variant:int32:0 uint32:0 >/dev/null
}

# wl-copy stays behind to serve the text; what it says when the desktop ends goes to its log.
wayland_copy() { wl-copy -- "$1" 2>>"$E2E_WORK/wl-copy.log"; }

screen_pixel_is() { local p; p=$(screen_pixel "$1" "$2"); [[ "$p" == "$3" ]]; }  # screen_pixel_is X Y "#RRGGBB"
tip_width() { xdotool getwindowgeometry "$(tip_window)" | awk '/Geometry/ {print $2}' | cut -dx -f1; }
tip_at() { [[ -n "$(tip_window)" && "$(window_position "$(tip_window)")" == "$1 $2" ]]; }

# The top of the screen's available area as X clients see it (below the
# panels that reserve room through _NET_WORKAREA), and its width.
work_area() {  # -> "X Y WIDTH"
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' | head -1 | tr -d ,)
  if [[ -n "$area" ]]; then
    echo "$area" | awk '{print $1, $2, $3}'
  else
    xdpyinfo | awk '/dimensions:/ {split($2, size, "x"); print 0, 0, size[1]}'
  fi
}

# The tip's fixed place for a tip this wide: centred at the top of the area.
fixed_place() {  # fixed_place WIDTH -> "X Y"
  local x y width
  read -r x y width < <(work_area)
  echo "$((x + (width - $1) / 2)) $((y > 1 ? y : 1))"
}

check_start_and_icon() {
  wayland_copy "Copied Before Start"
  start_app
  check "the splash shows" wait_for 5 splash_shown
  check "the icon is registered with the StatusNotifierWatcher" wait_for 10 sni_registered
  check "the splash goes after five seconds" wait_for 8 splash_gone
  check "the main window is not shown at start" main_hidden
  sleep 0.5
  check "a text copied before start shows no tip" tip_hidden
  check "the user's clipboard text is still there" test "$(wl-paste --no-newline)" = "Copied Before Start"
}

# A tip was found (its position is not empty) and not at the given place.
shown_elsewhere() { [[ -n $1 && $1 != "$2" ]]; }

check_copy_in_wayland_program() {
  local stale fixed shown
  focus_wayland_window
  pointer_to $WAYLAND_POINT
  wayland_copy "Walked,"
  check "a word copied in a Wayland program shows the tip within one second" wait_for 1 tip_shown
  WALK_WIDTH=$(tip_width)
  check "the tip hides itself after five seconds" wait_for 7 tip_hidden
  wayland_copy "walked,"
  sleep 0.8
  check "copying the same text again shows no new tip" tip_hidden

  pointer_to $X_POINT
  read -r px py <<<"$X_POINT"
  stale="$px $((py - 17))"
  wayland_copy "house"
  check "pointer over an X window: the tip's bottom edge is at the pointer" wait_for 2 tip_at $stale
  HOUSE_WIDTH=$(tip_width)
  check "another headword, another width ($WALK_WIDTH, $HOUSE_WIDTH)" test "$WALK_WIDTH" != "$HOUSE_WIDTH"

  # The same headword again, over the Wayland window: the tip has the same
  # width, so its fixed place is known before it shows. Each look at it is
  # taken while it is sure to be up (it hides after five seconds).
  fixed=$(fixed_place "$WALK_WIDTH")
  wait_for 7 tip_hidden  # the next tip must be a new one
  pointer_to $WAYLAND_POINT
  wayland_copy "walked,"
  check "pointer over the Wayland window: the tip maps at the fixed place, centred at the top ($fixed)" \
    wait_for 2 tip_at $fixed
  shown=$(window_position "$(tip_window)") && HEADWORD_WIDTH=$(tip_width)
  if declare -F screen_pixel >/dev/null; then
    read -r px py <<<"$fixed"
    check "... on screen there, over the panels: the headword strip is aqua at $((px + 3)),$((py + 6))" \
      wait_for 2 screen_pixel_is $((px + 3)) $((py + 6)) "#00FFFF"
  fi
  check "... with the headword's width, as for 'Walked,' ($HEADWORD_WIDTH)" test "$HEADWORD_WIDTH" = "$WALK_WIDTH"
  check "... not at the stale position ($stale)" shown_elsewhere "$shown" "$stale"
}

check_activate() {
  sni_activate
  check "one Activate on the icon shows the main window" wait_for 3 main_shown
  sleep 0.5
  sni_activate
  check "another Activate hides it" wait_for 3 main_hidden
}

# A Wayland source that offers text and never writes it takes the clipboard;
# several of the program's ticks then meet it.
start_silent_source() {
  local fifo=$E2E_WORK/source.in
  mkfifo "$fifo"
  "$SOURCE" <"$fifo" >"$E2E_WORK/source.out" 2>&1 &
  E2E_PIDS+=($!)
  exec 9>"$fifo"
  printf 'mute text/plain;charset=utf-8\nset\n' >&9
  check "a silent Wayland source takes the clipboard" wait_for 3 grep -qx set "$E2E_WORK/source.out"
  sleep 1
}

check_silent_source() {
  start_silent_source
  sni_activate
  check "with a silent source, Activate still shows the main window within a second" wait_for 1 main_shown
  sleep 0.3
  sni_activate
  check "... and hides it within a second" wait_for 1 main_hidden
  exec 9>&-
  wayland_copy "zoo"
  check "a word copied after the silent source shows its tip" wait_for 2 tip_shown
}

check_salir_from_icon_menu() {
  salir_from_icon_menu() { sni_menu_click Salir; }
  end_app_by salir_from_icon_menu
  check "Salir through the icon's menu ends the program with status 0" test "$APP_STATUS" = 0
}
