#!/usr/bin/env bash
# Measures the real program under Xvfb with a tray host and no window manager
# (run after building; takes about ten minutes). The probe (bench/probe)
# starts the program itself and reads X events: launch to splash painted and
# to tray icon embedded, resident memory and idle CPU, and the latency from a
# copy (the probe owns the clipboard itself) to the tip on screen. Then the
# CPU used while idle with a 10 MB text on the clipboard.
#   bash bench/running-program.sh [PATH/TO/Vocablix [STARTS [COPIES [IDLE_SECONDS]]]]
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
PROBE=$(realpath "${PROBE:-build/bench/vocablix-probe}")
source tests/e2e/lib.sh
source bench/lib.sh

# A desktop's runtime directory is in memory (/run/user/UID); so is this one,
# so that the lock file's flush to disk does not count.
RUNTIME=$(mktemp -d /dev/shm/vocablix-bench.XXXXXX) && trap 'rm -rf "$RUNTIME"; cleanup' EXIT

echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
start_x
XDG_RUNTIME_DIR="$RUNTIME" QT_QPA_PLATFORM=xcb "$PROBE" "$VOCABLIX" "${2:-10}" "${3:-80}" "${4:-20}"

XDG_RUNTIME_DIR="$RUNTIME" QT_QPA_PLATFORM=xcb "$VOCABLIX" >/dev/null 2>&1 &
APP_PID=$!
wait_for 10 tray_embedded
wait_for 10 splash_gone
head -c 10485760 /dev/zero | tr '\0' 'a' | fold -w 99 | sed 's/$/ walk/' | head -c 10485760 >"$E2E_WORK/big.txt"
copy_file "$E2E_WORK/big.txt"
wait_for 20 tip_shown
sleep 6
echo "Resident memory with a 10 MB text handled: $(rss_kib) KiB"
echo "CPU over 60 s idle, the 10 MB text on the clipboard: $(idle_cpu_percent 60) %"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
