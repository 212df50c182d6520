#!/usr/bin/env bash
# Resident memory of the running program after start, beside the smallest tray
# program over the same Qt libraries (bench/qt-floor), both under Xvfb with a
# tray host, started in turn. Prints each start, the medians of VmRSS and
# Pss, and the program's largest mappings in its last start.
#   bash bench/resident-memory.sh [PATH/TO/Vocablix [PATH/TO/vocablix-qt-floor [STARTS]]]
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
FLOOR=$(realpath "${2:-build/bench/vocablix-qt-floor}")
STARTS=${3:-5}
source tests/e2e/lib.sh
source bench/lib.sh
RUNTIME=$(mktemp -d /dev/shm/vocablix-bench.XXXXXX) && trap 'rm -rf "$RUNTIME"; cleanup' EXIT

pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$APP_PID/smaps_rollup"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {  # measure NAME BINARY: one start, 3 s after its tray icon is embedded and its splash gone
  XDG_RUNTIME_DIR="$RUNTIME" QT_QPA_PLATFORM=xcb "$2" >/dev/null 2>&1 &
  APP_PID=$!
  wait_for 10 tray_embedded && wait_for 10 splash_gone && sleep 3
  echo "$(rss_kib) $(pss_kib)" >>"$E2E_WORK/$1"
  echo "$1: VmRSS $(rss_kib) KiB, Pss $(pss_kib) KiB"
  [[ $1 == vocablix ]] && awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "(anonymous)" : $6 }
      /^Rss:/ { rss[name] += $2 } END { for (n in rss) printf "%8d KiB %s\n", rss[n], n }' \
      "/proc/$APP_PID/smaps" | sort -rn | head -15 >"$E2E_WORK/mappings"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null
}

echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
start_x
for _ in $(seq "$STARTS"); do
  measure floor "$FLOOR"
  measure vocablix "$VOCABLIX"
done
for name in floor vocablix; do
  echo "$name, median of $STARTS: VmRSS $(cut -d' ' -f1 "$E2E_WORK/$name" | median) KiB," \
    "Pss $(cut -d' ' -f2 "$E2E_WORK/$name" | median) KiB"
done
echo "Largest mappings of Vocablix, last start:"
cat "$E2E_WORK/mappings"
