#!/usr/bin/env bash
# Measures the Windows program's start-up under Wine on Xvfb: the time from
# starting Vocablix.exe until its tray icon is docked in the tray host, five
# times, with a wineserver already running (Wine's own start is not counted).
# Several copies (say the zip's and the installed one) take turns, run by
# run, so that they meet the same load. Each argument is a Vocablix.exe, a
# zip (unpacked into a temporary folder first) or a setup program (installed
# silently into the Wine prefix first; its installed Vocablix.exe is
# measured). Prints each run and each median, in milliseconds.
#   bash tools/windows/startup-to-tray.sh build-windows/Vocablix-windows-x64.zip build-windows/Vocablix-*-win64-setup.exe
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/tests/e2e/lib.sh"
source "$here/common.sh"  # after lib.sh: its tray_icon is the one Wine shows
# A setup program installs into a new Wine prefix of its own, made for the
# measurement, unless WINEPREFIX names one.
if [[ -z ${WINEPREFIX:-} && " $* " == *-setup.exe\ * ]]; then export WINEPREFIX="$E2E_WORK/prefix"; fi
prepare_wine_on_x

programs=()
for given in "$@"; do
  case $given in
    *-setup.exe)
      wine "$(realpath "$given")" /S && wineserver -w || { echo "$given: the install failed"; exit 1; }
      installed=$(wine cmd /c 'echo %LOCALAPPDATA%\Programs\Vocablix\Vocablix.exe' 2>/dev/null | tr -d '\r')
      programs+=("$(winepath -u "$installed" 2>/dev/null)") ;;
    *.zip)
      mkdir -p "$E2E_WORK/zip"
      unzip -q "$given" -d "$E2E_WORK/zip"
      programs+=("$E2E_WORK/zip/Vocablix/Vocablix.exe") ;;
    *) programs+=("$(realpath "$given")") ;;
  esac
done
wineserver -w  # the install's programs have ended before the display is up

start_x
wineserver -p
wine cmd /c exit >/dev/null 2>&1  # Wine's desktop and tray are up before the first run
declare -A times
for run in 1 2 3 4 5; do
  for program in "${programs[@]}"; do
    start=$(date +%s%N)
    (cd "$E2E_WORK" && exec wine "$program") >/dev/null 2>&1 &
    pid=$!
    wait_for 60 tray_embedded || { echo "$program, run $run: no tray icon after 60 s"; exit 1; }
    took=$(( ($(date +%s%N) - start) / 1000000 ))
    times[$program]+="$took "
    echo "$program, run $run: $took ms"
    # Asked to close as Windows would; ended by force only if it does not.
    wine taskkill /im "$(basename "$program")" >/dev/null 2>&1
    wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill "$pid"
    wait "$pid" 2>/dev/null
    wait_for 20 no_tray_icon || { echo "the tray icon stayed after the program"; exit 1; }
  done
done
for program in "${programs[@]}"; do
  printf '%s\n' ${times[$program]} | sort -n | awk -v p="$program" '{ t[NR] = $1 } END { print p ": median " t[3] " ms" }'
done
