#!/usr/bin/env bash
# Runs the Wayland clipboard reader's tests under a headless sway of their own.
#   bash tests/wayland/wayland-tests.sh PATH/TO/vocablix_wayland_tests PATH/TO/vocablix-wayland-source
set -uo pipefail
source "$(dirname "$0")/lib.sh"
trap sway_stop EXIT
sway_start no-bar || exit 1
"$1" "$2"
