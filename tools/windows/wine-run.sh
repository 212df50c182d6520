#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the Qt DLLs (once
# built) and the MinGW runtime on its PATH, in a Wine prefix of the project's own
# (~/.cache/vocablix/wine, made on first use). The cross build names this
# script as its CMAKE_CROSSCOMPILING_EMULATOR, so ctest runs the tests here.
#   tools/windows/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

path=""
if qt=$(built_qt_prefix); then path="$(windows_path "$qt/bin");"; fi
for dir in $(mingw_runtime_dirs); do path+="$(windows_path "$dir");"; done
export WINEPATH="${path%;}"
use_wine_prefix
# The first Wine program of a session starts Wine's own services, which live
# on and would keep the caller's output open (ctest would wait for them): a
# session is started here with its output elsewhere.
# (Debian's Wine keeps the server's socket in /tmp/wine-*/server-DEVICE-INODE.)
server_dir=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
if ! compgen -G "/tmp/wine-*/$server_dir/socket" >/dev/null && ! compgen -G "/tmp/.wine-*/$server_dir/socket" >/dev/null; then
  wine cmd /c "exit 0" </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
