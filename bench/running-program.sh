#!/usr/bin/env bash
# Measures the real program under Xvfb (run after building; takes about four
# minutes): time from start to the tray icon, latency from xclip to the tip,
# CPU used while idle with and without text on the clipboard (also with a
# 10 MB text), and resident memory.
#   bash bench/running-program.sh [PATH/TO/Vocablix]
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
source tests/e2e/lib.sh
source bench/lib.sh

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
percentile() { sort -n | awk -v p="$1" '{v[NR]=$1} END {i=int((NR-1)*p/100)+1; print v[i]}'; }

start_x

echo "Start to tray icon (5 starts):"
times=()
for run in 1 2 3 4 5; do
  started=$(date +%s%N)
  start_app
  wait_for 10 tray_embedded
  times+=("$(ms_since "$started")")
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null
  sleep 0.5
done
echo "  ${times[*]} ms; median $(printf '%s\n' "${times[@]}" | percentile 50) ms"

start_app
wait_for 10 tray_embedded
wait_for 10 splash_gone
sleep 1
echo "Resident memory after start: $(rss_kib) KiB"
echo "CPU over 60 s idle, nothing on the clipboard: $(idle_cpu_percent 60) %"

words=(walk house table quick love zoo book friend water light night money world school
       family city child story music river garden window market letter summer winter
       mountain island village doctor teacher kitchen bridge forest flower animal
       morning evening answer question number picture language country weather
       journey harbour bakery orange lemon onion)
latencies=()
for i in "${!words[@]}"; do
  x=$((300 + (i % 2) * 300))
  xdotool mousemove "$x" 400
  sleep 0.3
  started=$(date +%s%N)
  copy_text "${words[$i]}"
  until [[ "$(window_position "$(tip_window)" 2>/dev/null)" == "$x 383" ]]; do
    [[ $(ms_since "$started") -gt 3000 ]] && break
  done
  latencies+=("$(ms_since "$started")")
done
echo "Latency from xclip to the tip at the pointer (${#latencies[@]} copies):"
echo "  median $(printf '%s\n' "${latencies[@]}" | percentile 50) ms, 95th percentile $(printf '%s\n' "${latencies[@]}" | percentile 95) ms"

echo "CPU over 60 s idle, a word on the clipboard: $(idle_cpu_percent 60) %"
head -c 10485760 /dev/zero | tr '\0' 'a' | fold -w 99 | sed 's/$/ walk/' | head -c 10485760 >"$E2E_WORK/big.txt"
copy_file "$E2E_WORK/big.txt"
wait_for 20 tip_shown
sleep 6
echo "Resident memory with a 10 MB text handled: $(rss_kib) KiB"
echo "CPU over 60 s idle, the 10 MB text on the clipboard: $(idle_cpu_percent 60) %"
