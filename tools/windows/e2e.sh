#!/usr/bin/env bash
# End-to-end check of the Windows program under Wine on Xvfb, with trayer as
# the tray host, driven by real X clients (xclip, xdotool) and looked at
# through window geometry and screen pixels. The program runs with no DLL path
# of Wine's: all it needs must come from its own folder.
#   bash tools/windows/e2e.sh PATH/TO/Vocablix.exe
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
VOCABLIX=$(realpath "$1")
source "$root/tests/e2e/lib.sh"
source "$here/common.sh"  # after lib.sh: its tray_icon is the one Wine shows
prepare_wine_on_x

start_app() {  # started from a folder other than its own
  (cd "$E2E_WORK" && exec wine "$VOCABLIX") >"$E2E_WORK/app.log" 2>&1 &
  APP_PID=$!
}

tray_gone() { [[ -z "$(tray_icon)" ]]; }

# The tip's columns, left to right, as "COLOUR INK": the colour of the first
# row inside the frame, and 1 where a darker pixel (a letter) lies below it.
tip_columns() {  # tip_columns X Y WIDTH
  import -window root "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "${3}x15+${1}+$(($2 + 1))" +repage -depth 8 txt:- | awk '
    /^#/ { next }
    { split($1, at, /[,:]/); x = at[1]; y = at[2]; colour = $3
      gsub(/[()]/, "", $2); split($2, rgb, ",")
      if (y == 0) top[x] = colour
      else if (rgb[1] + rgb[2] + rgb[3] < 300) dark[x] = 1
      if (x > last) last = x }
    END { for (x = 0; x <= last; x++) print top[x], (dark[x] ? 1 : 0) }'
}

# Each strip is as wide as its text: a letter within 1 to 6 pixels (a space
# of this font and the end of the last letter) of both its edges. Prints the
# strips as "COLOUR WIDTH" for the log.
strips_fit_their_text() {  # strips_fit_their_text X Y WIDTH
  tip_columns "$@" | awk '
    function close_strip() {
      if (colour != "" && colour != "#000000") {
        printf "%s %d ", colour, width
        if (first < 1 || first > 6 || width - last - 1 < 1 || width - last - 1 > 6) bad = 1
      }
    }
    $1 != colour { close_strip(); colour = $1; width = 0; first = -1; last = -1 }
    { if ($2 == 1) { if (first < 0) first = width; last = width }; width++ }
    END { close_strip(); print ""; exit bad }'
}
strips_fit() { strips_fit_their_text "$@" >/dev/null; }

echo "== Vocablix.exe under Wine: start-up, copying, Salir from the tray menu"
start_x
copy_text "Copied Before Start"
start_app
check "the splash shows" wait_for 20 splash_shown
check "the splash is centred on the screen" test "$(window_position "$(app_windows 322 280)")" = "479 260"
check "the tray icon is docked in the tray" wait_for 20 tray_embedded
check "the splash goes after five seconds" wait_for 8 splash_gone
check "the main window is not shown at start" main_hidden
sleep 0.5
check "a text copied before start shows no tip" tip_hidden

check_tip_for_copied_word
strips=$(strips_fit_their_text 400 283 "$TIP_WIDTH")
check "each strip is as wide as its text (colour, width: $strips)" strips_fit 400 283 "$TIP_WIDTH"
# The system's tooltip colour, as this Wine prefix sets it.
info_colour=$(wine reg query 'HKCU\Control Panel\Colors' /v InfoWindow 2>/dev/null |
  awk '/InfoWindow/ { printf "#%02X%02X%02X", $3, $4, $5 }')
check "the translation strip has the system's tooltip colour ($info_colour)" \
  test "$(awk '{print $3}' <<<"$strips")" = "$info_colour"
check "the tip hides itself after five seconds" wait_for 7 tip_hidden
copy_text "walked,"
sleep 0.8
check "copying the same word again shows no new tip" tip_hidden

echo "== a second start hands over to the running copy"
(cd "$E2E_WORK" && exec timeout 30 wine "$VOCABLIX") >"$E2E_WORK/second.log" 2>&1
SECOND_STATUS=$?
check "a second start ends with status 0" test "$SECOND_STATUS" = 0
check "the running copy shows its main window" wait_for 5 main_shown

salir_from_tray_menu() {
  click_tray 3 1
  sleep 0.8
  xdotool key Up Return
}
end_app_by salir_from_tray_menu
check "Salir from the tray menu ends the program with status 0" test "$APP_STATUS" = 0
check "the tray icon goes with the program" wait_for 5 tray_gone
stop_wine
stop_all

if [[ $E2E_FAILURES -ne 0 ]]; then
  echo "$E2E_FAILURES end-to-end checks failed under Wine"
  exit 1
fi
echo "all end-to-end checks passed under Wine"
