#!/usr/bin/env bash
# Latency from a copy in a Wayland program to the tip on screen, on a
# headless sway (tests/wayland/lib.sh) with XWayland and swaybar. The probe
# (bench/probe) starts the program, feeds words to one Wayland source
# (vocablix-wayland-source, started once) and reads XWayland's events for
# the tip's map; the pointer rests over a native Wayland window (foot), as
# when the user copies there.
#   bash bench/wayland-latency.sh [PATH/TO/Vocablix [COPIES]]
# Each copy waits for the last tip to hide (five seconds): 40 copies take four minutes.
set -uo pipefail
cd "$(dirname "$0")/.."
VOCABLIX=$(realpath "${1:-build/app/Vocablix}")
PROBE=$(realpath "${PROBE:-build/bench/vocablix-probe}")
SOURCE=$(realpath "${SOURCE:-build/tests/vocablix-wayland-source}")
POINTER=$(realpath "${POINTER:-build/tests/vocablix-wayland-pointer}")
source tests/wayland/lib.sh
trap 'sway_stop; kill $FOOT $POINTER_PID 2>/dev/null' EXIT  # sway first: it has crashed when a virtual pointer went away under it

echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
sway_start || exit 1
LC_ALL=C.UTF-8 foot >/dev/null 2>&1 &
FOOT=$!
sleep 1
# The pointer over foot (the whole output: foot is the only window), from a
# virtual pointer that lives as long as the run.
mkfifo "$SWAY_WORK/pointer.in"
"$POINTER" 1280 800 <"$SWAY_WORK/pointer.in" >/dev/null &
POINTER_PID=$!
exec 8>"$SWAY_WORK/pointer.in"
echo "640 400" >&8
sleep 0.5
RUNTIME=$(mktemp -d /dev/shm/vocablix-bench.XXXXXX)
XDG_RUNTIME_DIR="$RUNTIME" QT_QPA_PLATFORM=xcb "$PROBE" --wayland-source "$SOURCE" "$VOCABLIX" 0 "${2:-60}" 2
rm -rf "$RUNTIME"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
