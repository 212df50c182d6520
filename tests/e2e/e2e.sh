#!/usr/bin/env bash
# End-to-end tests: the real program under Xvfb, driven by real X clients
# (xclip, xdotool) and looked at through window geometry and screen pixels.
#   bash tests/e2e/e2e.sh PATH/TO/Vocablix PATH/TO/vocablix_qt_clipboard_owner [PATH/TO/vocablix_silent_clipboard_owner]
set -uo pipefail
VOCABLIX=$(realpath "$1")
QT_OWNER=$(realpath "$2")
GTK_OWNER_SCRIPT=$(realpath "$(dirname "$0")/gtk_clipboard_owner.py")
SILENT_OWNER=${3:-}
source "$(dirname "$0")/lib.sh"

echo "== start-up, copying, tray double-click, Salir from the main menu (no window manager)"
start_x
copy_text "Copied Before Start"
start_app
check "the splash shows centred" wait_for 5 splash_shown
check "the splash is centred on the screen" test "$(window_position "$(app_windows 322 280)")" = "479 260"
check "the tray icon is embedded in the tray" wait_for 5 tray_embedded
check "the splash goes after five seconds" wait_for 8 splash_gone
check "the main window is not shown at start" main_hidden
sleep 0.5
check "a text copied before start shows no tip" tip_hidden
check "the user's clipboard text is still there" test "$(xclip -selection clipboard -o)" = "Copied Before Start"

check_tip_for_copied_word
check "the tip hides itself after five seconds" wait_for 7 tip_hidden
copy_text "walked,"
sleep 0.8
check "copying the same text again shows no new tip" tip_hidden

click_tray 1 2
check "a double-click on the tray icon shows the main window" wait_for 3 main_shown
salir_from_main_menu() {
  xdotool windowfocus --sync "$(main_window)"
  xdotool key alt+a
  sleep 0.3
  xdotool key s
}
sleep 0.5  # mapped, then ready for input
end_app_by salir_from_main_menu
check "Salir from the main menu ends the program with status 0" test "$APP_STATUS" = 0
stop_all

echo "== texts as a GTK 3 and a Qt program put them on the clipboard"
start_x
start_app
wait_for 5 tray_embedded
wait_for 5 splash_shown
wait_for 8 splash_gone
xdotool mousemove 500 400
# The owners for own_clipboard, each given a text (the Qt one also
# FORMAT=DATA arguments: data of other formats beside the text). GTK runs on
# Debian's Python, which has the GTK bindings (python3-gi).
GTK() { exec env GDK_BACKEND=x11 /usr/bin/python3 "$GTK_OWNER_SCRIPT" "$@"; }
Qt() { exec "$QT_OWNER" "$@"; }
for toolkit in GTK Qt; do
  # Each text with the start of the tip it gives ("" for none); each differs
  # from the one before, and the texts that give no tip come once the tip
  # has hidden itself.
  # A misspelling shows the entry meant, with the correction's note; a word
  # the dictionary lacks shows itself, said to be missing.
  for copied in "house" $'beau\xc2\xadtiful' $'Don\xe2\x80\x99t' $'gov-\nernment.' "recieved" "blorft"; do
    case "$copied" in
      house) expected="House: " ;;
      beau*) expected="Beautiful: " ;;
      Don*) expected="Don't: " ;;
      gov*) expected="Government: " ;;
      recieved) expected="Receive: *(Corrección, Participio)" ;;
      blorft) expected="blorft: no está en el diccionario" ;;
    esac
    check "$toolkit: '$copied' shows the tip '$expected...'" copy_shows_tip_matching "$expected*" "$toolkit" "$copied"
  done
  wait_for 7 tip_hidden
  for copied in "The house is near the river." "https://example.org/house" ""; do
    check "$toolkit: '$copied' shows no tip within a second" copy_shows_no_tip "$toolkit" "$copied"
  done
  own_clipboard "$toolkit" "walked"  # the last text differs from the next toolkit's first
done
# A password manager's copy: beside the word, the owner offers the target
# x-kde-passwordManagerHint with "secret". No tip; and the same word copied
# unmarked next shows its tip, so the program was looking and had not taken
# the secret text as seen.
wait_for 7 tip_hidden
check "Qt: 'zoo' marked secret by a password manager shows no tip within a second" \
  copy_shows_no_tip Qt "zoo" "x-kde-passwordManagerHint=secret"
check "Qt: 'zoo' copied next without the mark shows the tip 'Zoo: ...'" copy_shows_tip "Zoo: " Qt "zoo"
stop_all

echo "== Salir from the tray menu, while the main window is hidden"
start_x
start_app
wait_for 5 tray_embedded
wait_for 8 splash_gone
salir_from_tray_menu() {
  click_tray 3 1
  sleep 0.5
  xdotool key Up Return
}
end_app_by salir_from_tray_menu
check "Salir from the tray menu ends the program with status 0" test "$APP_STATUS" = 0
stop_all

if [[ -n "$SILENT_OWNER" ]]; then
  echo "== a clipboard owner that never answers"
  start_x
  start_app
  wait_for 5 tray_embedded
  wait_for 8 splash_gone
  take_clipboard_silently() {
    "$SILENT_OWNER" >"$E2E_WORK/silent-owner.out" 2>&1 &
    SILENT_PID=$!
    E2E_PIDS+=($!)
    wait_for 5 grep -q owner "$E2E_WORK/silent-owner.out"
  }
  client_area() {  # -> "X Y" of the main window's client area, below its menu bar (196 high)
    local id x y height
    id=$(main_window)
    [[ -n "$id" ]] || return 1
    read -r x y < <(window_position "$id")
    height=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}' | cut -dx -f2)
    echo "$x $((y + height - 196))"
  }
  banner_painted() {  # the white banner at the top of the client area
    local x y
    read -r x y < <(client_area) || return 1
    pixel_is $((x + 8)) $((y + 8)) "#FFFFFF"
  }
  tip_at() { [[ "$(window_position "$(tip_window)")" == "$1 $(($2 - 17))" ]]; }

  check "the silent owner takes the clipboard" take_clipboard_silently
  sleep 1  # several ticks meet the silent owner
  click_tray 1 2
  check "a tray double-click shows the main window (within two seconds)" wait_for 2 main_shown
  check "the main window paints (within two seconds)" wait_for 2 banner_painted
  # The search box's menu asks whether there is text to paste.
  right_click_search_box() {
    local x y
    read -r x y < <(client_area)
    MENU_AT="$((x + 160)) $((y + 82))"
    xdotool mousemove $MENU_AT click 3
  }
  menu_shown() {  # a window of the program with its corner at the click
    local id
    for id in $(app_windows '*' '*'); do [[ "$(window_position "$id")" == "$MENU_AT" ]] && return 0; done
    return 1
  }
  right_click_search_box
  check "a right-click in the search box shows its menu (within two seconds)" wait_for 2 menu_shown
  xdotool key Escape
  xdotool mousemove 500 450
  copy_text "house"
  check "a word copied after it, while it lives, shows its tip" wait_for 2 tip_at 500 450
  take_clipboard_silently
  sleep 0.5
  kill "$SILENT_PID"
  xdotool mousemove 700 350
  copy_text "zoo"
  check "after the silent owner goes away, a copied word shows its tip" wait_for 2 tip_at 700 350
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null
  stop_all
else
  echo "== (no silent clipboard owner was built: the program was built without xcb)"
fi

echo "== a 10 MB text, a minimized main window, and the close button (with a window manager)"
start_x with-wm
start_app
wait_for 5 tray_embedded
wait_for 5 splash_shown  # a text copied before the splash is the text present at start
wait_for 8 splash_gone
head -c 10485760 /dev/zero | tr '\0' 'a' | fold -w 99 | sed 's/$/ walk/' | head -c 10485760 >"$E2E_WORK/big.txt"
xdotool mousemove 600 400
copy_file "$E2E_WORK/big.txt"
sleep 2
check "a 10 MB text of many lines shows no tip" tip_hidden
check "the program is still running" kill -0 "$APP_PID"
copy_text "walk"
check "a word copied after it shows its tip" wait_for 15 tip_named "Walk: "
click_tray 1 2
check "the program still answers: the main window shows" wait_for 3 main_shown
sleep 0.5
xdotool windowminimize --sync "$(main_window)"
check "the minimized main window is off the screen" wait_for 3 main_hidden
click_tray 1 2
check "a double-click on the tray icon brings the minimized main window back" wait_for 3 main_shown
close_button() {
  xdotool windowactivate --sync "$(main_window)"
  xdotool key alt+F4
}
sleep 0.5
end_app_by close_button
check "the close button ends the program with status 0" test "$APP_STATUS" = 0
stop_all

echo "== a second start hands over to the running copy, also during the splash"
start_x
start_app
wait_for 5 tray_embedded
wait_for 5 splash_shown
start_second_copy
check "a second start during the splash ends with status 0" test "$SECOND_STATUS" = 0
check "the second start printed nothing" test ! -s "$E2E_WORK/second.log"
check "the running copy shows its main window after the splash" wait_for 10 main_shown
check "there is one tray icon" test "$(tray_icons | wc -l)" = 1
start_second_copy
sleep 0.5
check "a second start while the window is shown leaves it shown" main_shown
check "... and ends with status 0" test "$SECOND_STATUS" = 0
check "the running copy still runs" kill -0 "$APP_PID"
stop_all

echo "== --quit ends the running copy: as it starts, and once it runs"
start_x
ask_to_quit() {
  XDG_RUNTIME_DIR="$E2E_WORK" QT_QPA_PLATFORM=xcb timeout 30 "$VOCABLIX" --quit >"$E2E_WORK/quit.log" 2>&1
  QUIT_STATUS=$?
}
lock_taken() { compgen -G "$E2E_WORK/vocablix-*.lock" >/dev/null; }
check_quit_requests
stop_all

echo "== no tray host: the main window shows, and the icon joins a tray that appears later"
start_x no-tray
start_app
check "without a tray the main window shows after the splash" wait_for 10 main_shown
start_tray
check "a tray that appears later gets the icon" wait_for 5 tray_embedded
stop_all

echo "== no display: one line and status 1"
no_server=4711
while [[ -e /tmp/.X11-unix/X$no_server ]]; do no_server=$((no_server + 1)); done
for display in "" ":$no_server"; do
  if [[ -z "$display" ]]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$VOCABLIX" >"$E2E_WORK/nodisplay.log" 2>&1
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$VOCABLIX" >"$E2E_WORK/nodisplay.log" 2>&1
  fi
  status=$?
  check "with DISPLAY='$display' the program ends with status 1" test "$status" = 1
  check "... and says in one line that a graphical session is needed" \
    grep -qx 'Vocablix necesita una sesión gráfica: .*' "$E2E_WORK/nodisplay.log"
  check "... and only that line" test "$(wc -l <"$E2E_WORK/nodisplay.log")" = 1
done

if [[ $E2E_FAILURES -ne 0 ]]; then
  echo "$E2E_FAILURES end-to-end checks failed"
  exit 1
fi
echo "all end-to-end checks passed"
