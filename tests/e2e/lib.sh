# Helpers for running the real program under Xvfb with real X clients.
# Every helper process is started here and stopped by stop_all.

E2E_PIDS=()
E2E_WORK=$(mktemp -d)
E2E_FAILURES=0

source "$(dirname "${BASH_SOURCE[0]}")/../processes.sh"

# Ends a process: TERM, then KILL where it still runs after five seconds, so
# that a helper stuck on a slow machine cannot hang the teardown.
stop_pid() {  # stop_pid PID
  local pid=$1 tries=0
  kill "$pid" 2>/dev/null || true
  while running "$pid" && [[ $tries -lt 50 ]]; do sleep 0.1; tries=$((tries + 1)); done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

stop_all() {
  for pid in "${E2E_PIDS[@]}"; do stop_pid "$pid"; done
  E2E_PIDS=()
}

cleanup() {
  stop_all
  rm -rf "$E2E_WORK"
}
trap cleanup EXIT

check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
  else
    echo "FAILED: $description"
    E2E_FAILURES=$((E2E_FAILURES + 1))
    describe_windows
  fi
}

# What the program shows, for the log of a failed check.
describe_windows() {
  local id
  for id in $(xdotool search --onlyvisible --class Vocablix 2>/dev/null); do
    echo "  window $id: $(xdotool getwindowgeometry "$id" 2>&1 | tr -s ' \n' ' ')"
  done
  [[ -f "$E2E_WORK/app.log" ]] && sed 's/^/  program: /' "$E2E_WORK/app.log" | tail -5
  return 0
}

# Polls a command every 20 ms until it succeeds or the seconds run out.
wait_for() {  # wait_for SECONDS COMMAND...
  local deadline
  # Milliseconds from awk, the rest in the shell: mawk's integers stop at 2^31.
  deadline=$(( $(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%d", s * 1000 }') * 1000000 ))
  shift
  until "$@"; do
    [[ $(date +%s%N) -gt $deadline ]] && return 1
    sleep 0.02
  done
}

start_x() {  # start_x [with-wm] [no-tray]: Xvfb, openbox when asked, and a tray host unless told not to
  : >"$E2E_WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 test -s "$E2E_WORK/display" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -1 "$E2E_WORK/display")"
  if [[ " $* " == *" with-wm "* ]]; then
    openbox >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    sleep 0.5
  fi
  [[ " $* " == *" no-tray "* ]] || start_tray
}

start_tray() {
  trayer --edge bottom --align right --widthtype pixel --width 100 --height 32 >"$E2E_WORK/trayer.log" 2>&1 &
  E2E_PIDS+=($!)
  sleep 0.5
}

# Puts text on the clipboard; xclip stays alive while it owns it.
copy_text() {
  printf '%s' "$1" | xclip -selection clipboard -i &
  E2E_PIDS+=($!)
}
copy_file() {
  xclip -selection clipboard -i "$1" &
  E2E_PIDS+=($!)
}

start_app() {
  XDG_RUNTIME_DIR="$E2E_WORK" QT_QPA_PLATFORM=xcb "$VOCABLIX" >"$E2E_WORK/app.log" 2>&1 &
  APP_PID=$!
  # Stopped with the rest: a copy left running would take the next start's
  # hand-over when the next display gets the same number.
  E2E_PIDS+=($APP_PID)
}

# Starts the program again beside the running copy and sets SECOND_STATUS
# to its exit status, or "running" if it has not ended within 10 s.
start_second_copy() {
  XDG_RUNTIME_DIR="$E2E_WORK" QT_QPA_PLATFORM=xcb "$VOCABLIX" >"$E2E_WORK/second.log" 2>&1 &
  local pid=$!
  E2E_PIDS+=($pid)
  if wait_for 10 bash -c "! kill -0 $pid 2>/dev/null"; then
    wait "$pid"
    SECOND_STATUS=$?
  else
    SECOND_STATUS=running
  fi
}

# Ids of the program's mapped windows whose size is WIDTHxHEIGHT (either may be *).
app_windows() {  # app_windows WIDTH HEIGHT
  local id geometry
  for id in $(xdotool search --onlyvisible --class Vocablix 2>/dev/null); do
    geometry=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}')
    [[ "$1" == "*" || "${geometry%x*}" == "$1" ]] && [[ "$2" == "*" || "${geometry#*x}" == "$2" ]] && echo "$id"
  done
  return 0
}
tip_window() { app_windows '*' 17; }
tip_shown() { [[ -n "$(tip_window)" ]]; }
# The tip shows and its window's name (its text) starts with the given text.
tip_named() {  # tip_named "Walk: "
  local id
  id=$(tip_window)
  [[ -n "$id" ]] && [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1"* ]]
}
tip_name_matches() {  # tip_name_matches "Receive: *(Corrección, Participio)" (a glob)
  local id
  id=$(tip_window)
  # shellcheck disable=SC2053 # the pattern is a glob on purpose
  [[ -n "$id" ]] && [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]]
}
tip_hidden() { [[ -z "$(tip_window)" ]]; }
splash_shown() { [[ -n "$(app_windows 322 280)" ]]; }
splash_gone() { [[ -z "$(app_windows 322 280)" ]]; }
main_window() { xdotool search --onlyvisible --name '^Vocablix 1.0$' 2>/dev/null | head -1; }
main_shown() { [[ -n "$(main_window)" ]]; }
main_hidden() { [[ -z "$(main_window)" ]]; }

window_position() {  # window_position ID -> "X Y"; nothing for no ID
  [[ -n "$1" ]] || return 0  # xwininfo without an id would wait for a click
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# The tray icons: the program's small windows inside the tray host.
tray_icons() { app_windows '*' '*' | while read -r id; do
  local size; size=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')
  [[ ${size%x*} -le 40 && ${size#*x} -le 40 ]] && echo "$id"; done; }
tray_icon() { tray_icons | head -1; }
no_tray_icon() { [[ -z "$(tray_icon)" ]]; }
tray_embedded() { [[ -n "$(tray_icon)" ]]; }

click_tray() {  # click_tray BUTTON REPEAT
  local x y
  read -r x y < <(window_position "$(tray_icon)")
  xdotool mousemove $((x + 8)) $((y + 8)) click --repeat "$2" --delay 60 "$1"
}

pixel() {  # pixel X Y -> "#RRGGBB" of the screen
  import -window root "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -format '%[hex:p{'"$1"','"$2"'}]' info: | cut -c1-6 | sed 's/^/#/'
}

# Runs an action that should end the program, again (up to three times) if
# the program did not see it, then sets APP_STATUS as wait_for_app_exit does.
end_app_by() {  # end_app_by FUNCTION
  local try
  for try in 1 2 3; do
    "$1"
    wait_for 3 bash -c "! kill -0 $APP_PID 2>/dev/null" && break
  done
  wait_for_app_exit
}

pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }  # pixel_is X Y "#RRGGBB"

# Waits up to 10 s for the program to end and sets APP_STATUS to its exit
# status ("running" if it did not end). Not for a subshell: only this shell
# can wait for the program.
wait_for_app_exit() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$APP_PID" 2>/dev/null; then
    APP_STATUS=running
  else
    wait "$APP_PID"
    APP_STATUS=$?
  fi
}

# own_clipboard OWNER COMMAND-ARGS...: a clipboard owner (a program that
# takes the clipboard, prints "owner" once it has it, and keeps it until
# killed) replaces the last one. An owner that does not get there within five
# seconds fails here, with what it wrote on its error output, rather than
# leave the check after it to find no tip.
own_clipboard() {
  [[ -n "${OWNER_PID:-}" ]] && kill "$OWNER_PID" 2>/dev/null
  "$@" >"$E2E_WORK/owner.out" 2>"$E2E_WORK/owner.err" &
  OWNER_PID=$!
  E2E_PIDS+=($!)
  wait_for 5 owner_ready_or_ended
  grep -qx owner "$E2E_WORK/owner.out" && return 0
  local said
  said=$(tr -s '\n' ' ' <"$E2E_WORK/owner.err")
  echo "  $1 clipboard owner failed to start: ${said:-no word from it within five seconds}"
  return 1
}
owner_ready_or_ended() { grep -qx owner "$E2E_WORK/owner.out" || ! running "$OWNER_PID"; }

# The owner takes the clipboard, then the tip starting with EXPECTED shows
# within two seconds, or none within a second.
copy_shows_tip() {  # copy_shows_tip EXPECTED OWNER COMMAND-ARGS...
  local expected=$1
  shift
  own_clipboard "$@" && wait_for 2 tip_named "$expected"
}
copy_shows_tip_matching() {  # copy_shows_tip_matching PATTERN OWNER COMMAND-ARGS...
  local pattern=$1
  shift
  own_clipboard "$@" && wait_for 2 tip_name_matches "$pattern"
}
copy_shows_no_tip() { own_clipboard "$@" && sleep 1 && tip_hidden; }  # copy_shows_no_tip OWNER COMMAND-ARGS...

# Copies "Walked," with the pointer at 400,300 and checks the tip it shows:
# its bottom edge at the pointer, the headword strip aqua, the suffix strip
# light green. Sets TIP_WIDTH for the checks that follow.
# --quit, as a setup program gives it before it replaces the program's files:
# with no copy running, as a copy starts (its lock just taken), and once it
# runs. The caller defines ask_to_quit, which sets QUIT_STATUS, and lock_taken.
check_quit_requests() {
  local moment
  ask_to_quit
  check "with no copy running, --quit ends with status 0" test "$QUIT_STATUS" = 0
  for moment in "as it starts (its lock just taken)" "once it runs"; do
    start_app
    if [[ $moment == once* ]]; then
      wait_for 20 tray_embedded
      wait_for 20 splash_shown
      wait_for 12 splash_gone
    else
      wait_for 20 lock_taken
    fi
    ask_to_quit
    check "--quit $moment ends with status 0" test "$QUIT_STATUS" = 0
    wait_for_app_exit
    check "... and the program has ended with status 0" test "$APP_STATUS" = 0
    check "... and its tray icon is gone" wait_for 5 no_tray_icon
  done
}

check_tip_for_copied_word() {
  xdotool mousemove 400 300
  copy_text "Walked,"
  check "copying a word shows the tip" wait_for 5 tip_shown
  check "the tip's bottom edge is at the pointer" test "$(window_position "$(tip_window)")" = "400 283"
  check "the headword strip is aqua" wait_for 2 pixel_is 403 290 "#00FFFF"
  TIP_WIDTH=$(xdotool getwindowgeometry "$(tip_window)" | awk '/Geometry/ {print $2}' | cut -dx -f1)
  check "the suffix strip is light green" wait_for 2 pixel_is $((400 + TIP_WIDTH - 4)) 290 "#80FF80"
}
