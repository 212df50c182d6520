# Shared by the scripts in tools/windows: where things are kept, the
# deb-src line that apt-get source needs, and the tray icon as Wine shows it.

# A script that stops at the first failure (set -e) says where and on what,
# rather than ending without a word; errtrace carries this into functions.
if [[ $- == *e* ]]; then
  set -o errtrace
  trap 'echo "${0##*/}: line $LINENO: failed with status $?: $BASH_COMMAND" >&2' ERR
fi

vocablix_cache() {
  echo "${VOCABLIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vocablix}"
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Debian 12's apt sources ship without source packages; add them once.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/vocablix-deb-src.sources
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
    if [[ ! -f $list ]]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        | as_root tee "$list" >/dev/null
    fi
    as_root apt-get update -qq
  fi
}

# The Windows loader looks for DLLs on PATH: the Qt DLLs and the MinGW runtime.
mingw_runtime_dirs() {
  echo /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
}

# Prints the Qt prefix that build-qt.sh made, without building anything.
built_qt_prefix() {
  local prefix
  for prefix in "$(vocablix_cache)"/qt6-mingw/*/; do
    [[ -f "$prefix/.built-from" ]] && { echo "${prefix%/}"; return 0; }
  done
  return 1
}

# Wine shows the host's root as drive Z:.
windows_path() {
  local path=${1//\//\\}
  echo "Z:$path"
}

# The project's own Wine prefix, made once (by one process at a time).
use_wine_prefix() {
  export WINEPREFIX=${WINEPREFIX:-$(vocablix_cache)/wine}
  export WINEDEBUG=${WINEDEBUG:--all}
  # No offer to install Mono or Gecko, and no copies of Start menu shortcuts
  # in the Linux desktop's menus.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
  mkdir -p "$WINEPREFIX"
  # On a new prefix wineboot leaves its wineserver running for some seconds,
  # and a "wineserver -p" meanwhile would fail: it is waited for.
  flock "$WINEPREFIX/.making" bash -c \
    '[[ -f "$WINEPREFIX/system.reg" ]] || { wineboot -i >/dev/null 2>&1 && wineserver -w; }'
}

# For the scripts that run the program on an X display.
# Ends this display's wineserver and waits for it.
stop_wine() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; return 0; }

# The program runs with no DLL path of Wine's, in the project's prefix. Wine's
# programs, its tray among them, belong to the X display they started on, so
# each display gets a wineserver of its own, ended with the script (after
# tests/e2e/lib.sh, whose cleanup this extends).
prepare_wine_on_x() {
  unset WINEPATH
  use_wine_prefix
  trap 'stop_wine; cleanup' EXIT
}

# The program's tray icon, as Wine shows it: a small window of explorer.exe,
# an X window of its own docked in the tray host.
tray_icon() {
  local id size
  for id in $(xdotool search --onlyvisible --class '^explorer\.exe$' 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')
    [[ ${size%x*} -le 40 && ${size#*x} -le 40 && ${size%x*} -gt 1 ]] && echo "$id"
  done | head -1
}
