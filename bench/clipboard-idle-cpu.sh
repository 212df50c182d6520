#!/usr/bin/env bash
# CPU the running program uses while a large text stays on the clipboard.
# For each size the text is copied with xclip (which keeps owning it), the
# tip is awaited, and the program's CPU time is read from /proc over SECONDS
# of idle. Runs under its own Xvfb; takes about (SECONDS + 15) s a size.
#   bash bench/clipboard-idle-cpu.sh [PATH/TO/Vocablix] [SECONDS] [MEGABYTES...]
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
seconds=${2:-60}
sizes=("${@:3}")
[[ ${#sizes[@]} -eq 0 ]] && sizes=(10 50)
source tests/e2e/lib.sh
source bench/lib.sh

start_x
start_app
wait_for 10 tray_embedded
wait_for 10 splash_gone
for megabytes in "${sizes[@]}"; do
  bytes=$((megabytes * 1048576))
  head -c "$bytes" /dev/zero | tr '\0' 'a' | fold -w 99 | sed 's/$/ walk/' | head -c "$bytes" >"$E2E_WORK/big.txt"
  xdotool mousemove $((300 + megabytes)) 400
  copy_file "$E2E_WORK/big.txt"
  wait_for 60 tip_shown || echo "  (no tip for the $megabytes MB text)"
  sleep 6  # the tip hides; the program is idle from here
  echo "CPU over $seconds s idle, a $megabytes MB text on the clipboard: $(idle_cpu_percent "$seconds") %"
done
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null
