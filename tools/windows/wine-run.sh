#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the Qt DLLs and
# the MinGW runtime on its PATH, in a Wine prefix of the project's own
# (~/.cache/vocablix/wine, made on first use). The cross build names this
# script as its CMAKE_CROSSCOMPILING_EMULATOR, so ctest runs the tests here.
#   tools/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

qt=$(built_qt_prefix) || { echo "wine-run: Qt for Windows is not built (tools/windows/build-qt.sh)" >&2; exit 1; }
export WINEPREFIX=${WINEPREFIX:-$(vocablix_cache)/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}  # no offer to install Mono or Gecko
path=$(windows_path "$qt/bin")
for dir in $(mingw_runtime_dirs); do path+=";$(windows_path "$dir")"; done
export WINEPATH="$path"

mkdir -p "$WINEPREFIX"
# Made once, by one program at a time even when ctest starts several.
flock "$WINEPREFIX/.making" bash -c '[[ -f "$WINEPREFIX/system.reg" ]] || wineboot -i >/dev/null 2>&1'
exec wine "$@"
