#!/usr/bin/env bash
# Measures the Windows program's start-up under Wine on Xvfb: the time from
# starting Vocablix.exe until its tray icon is docked in the tray host, five
# times, with a wineserver already running (Wine's own start is not counted).
# Prints each run and the median, in milliseconds.
#   bash tools/windows/startup-to-tray.sh PATH/TO/Vocablix.exe
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
VOCABLIX=$(realpath "$1")
source "$root/tests/e2e/lib.sh"
source "$here/common.sh"  # after lib.sh: its tray_icon is the one Wine shows
prepare_wine_on_x
export -f tray_icon

start_x
wineserver -p
wine cmd /c exit >/dev/null 2>&1  # Wine's desktop and tray are up before the first run
times=()
for run in 1 2 3 4 5; do
  start=$(date +%s%N)
  (cd "$E2E_WORK" && exec wine "$VOCABLIX") >/dev/null 2>&1 &
  pid=$!
  wait_for 60 tray_embedded || { echo "run $run: no tray icon after 60 s"; exit 1; }
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
  echo "run $run: ${times[-1]} ms"
  # Asked to close as Windows would; ended by force only if it does not.
  wine taskkill /im "$(basename "$VOCABLIX")" >/dev/null 2>&1
  wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill "$pid"
  wait "$pid" 2>/dev/null
  wait_for 20 bash -c '[[ -z "$(tray_icon)" ]]' || { echo "the tray icon stayed after the program"; exit 1; }
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print "median: " t[3] " ms" }'
