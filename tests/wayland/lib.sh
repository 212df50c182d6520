# Helpers for running Wayland clients under a headless sway: the compositor
# with XWayland, and swaybar as the StatusNotifier host on a session bus of
# its own. Starting the desktop is kept apart from the checks, so that the
# checks can run under another compositor set up the same way (these
# variables exported):
#   WAYLAND_DISPLAY  the compositor's socket, as an absolute path
#   DISPLAY          XWayland's display
#   DBUS_SESSION_BUS_ADDRESS  the bus the tray host watches
#   XDG_RUNTIME_DIR  a runtime folder for the clients (the caller's own)
# sway refuses to run as root, so under root (as on CI) it runs as a system
# account made here if missing; the clients and the checks stay the caller's.
#   source tests/wayland/lib.sh; sway_start [no-bar]; ...; sway_stop

source "$(dirname "${BASH_SOURCE[0]}")/../processes.sh"

SWAY_USER=${SWAY_USER:-vocablix-session}
SWAY_PIDS=()
SWAY_WORK=$(mktemp -d /tmp/vocablix-sway.XXXXXX)
chmod 755 "$SWAY_WORK"
SWAY_RUNTIME=$SWAY_WORK/sway-runtime  # sway's XDG_RUNTIME_DIR, which marks the processes of this session

# The command prefix that runs a command as the account sway runs under.
sway_user_prefix() {
  SWAY_AS_USER=()
  [[ $(id -u) -eq 0 ]] && SWAY_AS_USER=(setpriv --reuid="$SWAY_USER" --regid="$SWAY_USER" --clear-groups --reset-env --)
  return 0
}
as_sway_user() { sway_user_prefix; "${SWAY_AS_USER[@]}" "$@"; }

sway_account() {
  [[ $(id -u) -eq 0 ]] || return 0
  id "$SWAY_USER" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SWAY_USER"
}

# A session bus that every account may use: swaybar runs as the sway account,
# the program and the checks as the caller.
session_bus_start() {
  cat >"$SWAY_WORK/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$SWAY_WORK/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$SWAY_WORK/bus.conf" --nofork --print-address=3 3>"$SWAY_WORK/bus.address" \
    >"$SWAY_WORK/bus.log" 2>&1 &
  SWAY_PIDS+=($!)
  sway_wait_for 5 test -s "$SWAY_WORK/bus.address" || { echo "the session bus did not start"; return 1; }
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$SWAY_WORK/bus.address")
}

sway_wait_for() {  # sway_wait_for SECONDS COMMAND...
  local deadline=$(( $(date +%s) + $1 ))
  shift
  until "$@"; do
    [[ $(date +%s) -ge $deadline ]] && return 1
    sleep 0.05
  done
}

# sway_start [no-bar]: sway on a 1280x800 headless output with XWayland;
# swaybar with a tray unless told not to. Exports the variables above.
sway_start() {
  local bar=yes
  [[ " $* " == *" no-bar "* ]] && bar=no
  sway_account
  # XWayland, started by sway's account, would otherwise make the folder of
  # X sockets its own, where other X servers could not put theirs.
  if [[ ! -d /tmp/.X11-unix ]]; then mkdir -m 1777 /tmp/.X11-unix; fi
  session_bus_start || return 1
  local runtime=$SWAY_RUNTIME
  mkdir -p "$runtime"
  [[ $(id -u) -eq 0 ]] && chown "$SWAY_USER:$SWAY_USER" "$runtime"
  chmod 700 "$runtime"
  {
    echo "xwayland force"
    echo "output HEADLESS-1 resolution 1280x800 position 0 0"
    echo "default_border none"
    echo "focus_follows_mouse no"
    # Tells the checks where XWayland and the compositor are.
    echo "exec sh -c 'echo \$DISPLAY >$runtime/x-display.tmp && mv $runtime/x-display.tmp $runtime/x-display'"
    if [[ $bar == yes ]]; then
      echo "bar {"
      echo "  position top"
      echo "  tray_output *"
      echo "}"
    fi
  } >"$SWAY_WORK/sway.conf"
  chmod 644 "$SWAY_WORK/sway.conf"
  sway_user_prefix
  "${SWAY_AS_USER[@]}" env HOME=/nonexistent PATH=/usr/sbin:/usr/bin:/sbin:/bin XDG_RUNTIME_DIR="$runtime" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$SWAY_WORK/sway.conf" >"$SWAY_WORK/sway.log" 2>&1 &
  SWAY_PIDS+=($!)
  if ! sway_wait_for 15 test -s "$runtime/x-display"; then
    echo "sway did not start:"; tail -20 "$SWAY_WORK/sway.log"; return 1
  fi
  local socket
  socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s | head -1)
  export WAYLAND_DISPLAY=$socket
  export DISPLAY=$(head -1 "$runtime/x-display")
  export SWAYSOCK=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s | head -1)
  mkdir -p "$SWAY_WORK/client-runtime"
  chmod 700 "$SWAY_WORK/client-runtime"
  export XDG_RUNTIME_DIR=$SWAY_WORK/client-runtime
  unset XDG_SESSION_TYPE QT_QPA_PLATFORM
  # XWayland lets in only its own account; the caller's is let in as well.
  if [[ $(id -u) -eq 0 ]]; then
    sway_wait_for 15 as_sway_user env DISPLAY="$DISPLAY" xhost +si:localuser:"$(id -un)" >/dev/null 2>&1 ||
      { echo "XWayland did not start"; return 1; }
  fi
  sway_wait_for 15 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || { echo "XWayland did not start"; return 1; }
  if [[ $bar == yes ]]; then
    sway_wait_for 15 sni_watcher_up || { echo "swaybar's tray did not come up"; return 1; }
  fi
}

# Whether a StatusNotifierWatcher is on the session bus.
sni_watcher_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
}

# The processes sway started for this session (XWayland, swaybar): sway
# detaches them, and XWayland outlives it, so they are found by the runtime
# folder in their environment.
sway_session_pids() {
  local pid owner
  owner=$(id -un)
  [[ $(id -u) -eq 0 ]] && owner=$SWAY_USER
  for pid in $(ps -u "$owner" -o pid=); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$SWAY_RUNTIME" && echo "$pid"
  done
  return 0
}

sway_stop() {
  local pid session
  session=$(sway_session_pids)
  for pid in "${SWAY_PIDS[@]}" $session; do kill "$pid" 2>/dev/null || true; done
  # A process still there after five seconds is killed, so a teardown on a
  # loaded machine cannot hang the test.
  for pid in "${SWAY_PIDS[@]}" $session; do
    sway_wait_for 5 eval "! running $pid" || kill -9 "$pid" 2>/dev/null || true
  done
  for pid in "${SWAY_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  SWAY_PIDS=()
  rm -rf "$SWAY_WORK"
}
