# Process helpers shared by the end-to-end library (tests/e2e/lib.sh) and the
# headless sway library (tests/wayland/lib.sh).

# Whether a process runs (an ended child waiting to be reaped does not).
running() {  # running PID
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}
