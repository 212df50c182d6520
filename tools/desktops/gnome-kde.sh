#!/usr/bin/env bash
# The end-to-end checks on the desktops most Linux users run, headless on this
# machine: GNOME Shell with the AppIndicator extension, and KWin (KDE's
# compositor, without plasmashell, so without a tray). The program runs on
# XWayland as it would there; a native Wayland window has the focus unless a
# check says otherwise. Installs what it needs first (large packages, hence
# not part of .ci/run). Prints one line per check and ends with status 1 if
# any failed.
#   bash tools/desktops/gnome-kde.sh [PATH/TO/Vocablix]
set -uo pipefail
cd "$(dirname "$0")/../.."
HERE=$PWD/tools/desktops

if [[ ${1:-} != --inside ]]; then
  bash tools/install-deps.sh test desktops || exit 1
  VOCABLIX=${1:-build/app/Vocablix}
  [[ -x $VOCABLIX ]] || bash tools/build.sh || exit 1
  VOCABLIX=$(realpath "$VOCABLIX")
  WORK=$(mktemp -d /tmp/vocablix-desktops.XXXXXX)
  [[ -n ${VOCABLIX_KEEP_WORK:-} ]] && echo "work directory: $WORK" || trap 'rm -rf "$WORK"' EXIT
  failures=0

  # KWin's pointer tool, from the protocol description kept here.
  wayland-scanner client-header "$HERE/kwin-fake-input.xml" "$WORK/kwin-fake-input-client.h" &&
    wayland-scanner private-code "$HERE/kwin-fake-input.xml" "$WORK/kwin-fake-input.c" &&
    cc -O1 -o "$WORK/kwin-pointer" -I"$WORK" "$HERE/kwin-pointer.c" "$WORK/kwin-fake-input.c" -lwayland-client ||
    { echo "could not build the KWin pointer tool"; exit 1; }

  echo "== GNOME Shell $(gnome-shell --version | awk '{print $3}') with the AppIndicator extension"
  # gnome-shell wants a system bus (a private one, with no services to start)
  # and would ask logind for a session if it saw /run/systemd.
  mkdir -p "$WORK/gnome"
  sed "s|@SOCKET@|$WORK/gnome/system_bus_socket|" "$HERE/system-bus.conf" >"$WORK/gnome/system-bus.conf"
  dbus-daemon --config-file="$WORK/gnome/system-bus.conf" --fork --print-pid >"$WORK/gnome/system-bus.pid"
  unshare -m bash -c 'mkdir -p /run/systemd && mount -t tmpfs none /run/systemd && exec "$@"' - \
    dbus-run-session -- bash "$0" --inside gnome "$VOCABLIX" "$WORK/gnome" 2>"$WORK/gnome.log" || failures=$((failures + 1))
  kill "$(cat "$WORK/gnome/system-bus.pid")" 2>/dev/null

  echo "== KWin $(dpkg-query -W -f='${Version}' kwin-wayland | sed 's/^[0-9]*://; s/-.*//') (kwin_wayland, no plasmashell)"
  mkdir -p "$WORK/kwin"
  dbus-run-session -- bash "$0" --inside kwin "$VOCABLIX" "$WORK/kwin" "$WORK/kwin-pointer" 2>"$WORK/kwin.log" || failures=$((failures + 1))

  if [[ $failures -ne 0 ]]; then
    echo "some desktop checks failed"
    exit 1
  fi
  echo "all desktop checks passed"
  exit 0
fi

# ---- inside one desktop's session bus ----
DESKTOP=$2
VOCABLIX=$3
SESSION=$4
POINTER_TOOL=${5:-}
TOOLS=$(realpath "$(dirname "$VOCABLIX")/../tests")  # the silent clipboard owner and Wayland source
source tests/e2e/lib.sh
source tests/wayland/desktop-checks.sh
source "$HERE/desktop-lib.sh"
start_"$DESKTOP" || { echo "FAILED: $DESKTOP did not start"; exit 1; }
run_checks || E2E_FAILURES=$((E2E_FAILURES + 1))
stop_all
stop_desktop
[[ $E2E_FAILURES -eq 0 ]]
