#!/usr/bin/env bash
# Runs a test program against an Xvfb of its own, with the arguments given:
# the X clipboard reader's tests, and the pointer's.
#   bash tests/x11/x11-tests.sh PATH/TO/vocablix_x11_tests PATH/TO/vocablix_silent_clipboard_owner \
#     PATH/TO/vocablix_qt_clipboard_owner
#   bash tests/x11/x11-tests.sh PATH/TO/vocablix_x11_pointer_tests
set -uo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
"$@"
