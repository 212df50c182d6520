#!/usr/bin/env bash
# Checks the setup program under Wine, in a new Wine prefix made for the check
# (a new user's profile) and removed with it:
#  - a silent install (/S) puts the zip's files and the uninstaller into
#    %LOCALAPPDATA%\Programs\Vocablix, the shortcut into the Start menu, the
#    Apps & features entry and the sign-in value under HKEY_CURRENT_USER;
#  - the installed look-up command answers, and the program the shortcut
#    names passes the end-to-end check (e2e.sh); a new session (Wine's
#    wineboot) starts it from the sign-in value;
#  - installing again while the program runs ends it through its own Salir
#    and replaces the files; installing over an older version leaves one entry;
#  - a silent uninstall leaves the profile's files and HKEY_CURRENT_USER as
#    they were before the install.
#   bash tools/windows/setup-test.sh SETUP.exe ZIP [OLDER_SETUP.exe]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
setup=$(realpath "$1")
zip=$(realpath "$2")
older=${3:+$(realpath "$3")}
version=$(basename "$setup" | sed -n 's/^Vocablix-\(.*\)-win64-setup\.exe$/\1/p')
source "$root/tests/e2e/lib.sh"
source "$here/common.sh"  # after lib.sh: its tray_icon is the one Wine shows
export WINEPREFIX="$E2E_WORK/prefix"
prepare_wine_on_x

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocablix'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
reg_value() {  # reg_value KEY NAME -> the value's data
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
local_app_data=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
install_dir="$local_app_data\\Programs\\Vocablix"
installed=$(winepath -u "$install_dir" 2>/dev/null)
profile=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vocablix.lnk"

# The state an uninstall must restore: every file and folder of the user's
# profile, and every key and value under HKEY_CURRENT_USER. Left out: the
# program's lock and request files in the temporary folder, which may stay,
# the folder ~nsuN.tmp there, from which NSIS's uninstaller ran (it asks
# Windows to remove it at the next restart), and Wine's own keys.
snapshot() {  # snapshot NAME
  (cd "$profile" && find . | sort | grep -Ev '^\./Temp/(~nsu[^/]*\.tmp(/.*)?|vocablix-[^/]*\.(lock|show))$') \
    >"$E2E_WORK/$1.files"
  wine reg export HKCU "$E2E_WORK/$1.reg" /y >/dev/null 2>&1
  iconv -f UTF-16 -t UTF-8 "$E2E_WORK/$1.reg" | tr -d '\r' | awk '
    /^\[/ { key = $0; skip = (key ~ /^\[HKEY_CURRENT_USER\\Software\\Wine[]\\]/); if (!skip) print key; next }
    !skip && NF { print key "\t" $0 }' | sort >"$E2E_WORK/$1.keys"
}
as_before() {  # as_before NAME: compares with the snapshot "before"
  diff "$E2E_WORK/before.files" "$E2E_WORK/$1.files" && diff "$E2E_WORK/before.keys" "$E2E_WORK/$1.keys"
}
wait_wine() { wineserver -w; }  # every Wine program of this prefix has ended

echo "== before the install ($install_dir)"
snapshot before
echo "   $(wc -l <"$E2E_WORK/before.files") files and folders in the profile," \
  "$(grep -vc $'\t' "$E2E_WORK/before.keys") keys and $(grep -c $'\t' "$E2E_WORK/before.keys") values of HKEY_CURRENT_USER"
check "no program folder" test ! -e "$installed"
check "no Start menu shortcut" test ! -e "$shortcut"
check "no Apps & features entry" test -z "$(reg_value "$uninstall_key" DisplayName)"
check "no sign-in value" test -z "$(reg_value "$run_key" Vocablix)"

echo "== a silent install"
wine "$setup" /S
check "the setup program ends with status 0" test "$?" = 0
wait_wine
(cd "$installed" && find . -type f | sed 's|^\./||' | sort) >"$E2E_WORK/installed.files"
(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Vocablix/||'; echo Desinstalar.exe) | sort >"$E2E_WORK/zip.files"
check "the program folder holds the zip's $(wc -l <"$E2E_WORK/zip.files") files, the uninstaller among them" \
  diff "$E2E_WORK/zip.files" "$E2E_WORK/installed.files"
for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString QuietUninstallString; do
  echo "   $name: $(reg_value "$uninstall_key" $name)"
done
check "Apps & features: name and version" \
  test "$(reg_value "$uninstall_key" DisplayName) $(reg_value "$uninstall_key" DisplayVersion)" = "Vocablix $version"
check "Apps & features: a publisher" test -n "$(reg_value "$uninstall_key" Publisher)"
check "Apps & features: the program's icon" test "$(reg_value "$uninstall_key" DisplayIcon)" = "$install_dir\\Vocablix.exe,0"
size_kib=$(du -sk "$installed" | cut -f1)
estimated=$(( $(reg_value "$uninstall_key" EstimatedSize) ))
check "Apps & features: the estimated size ($estimated KiB) is the folder's ($size_kib KiB)" \
  test $(( estimated * 100 / size_kib )) -ge 95 -a $(( estimated * 100 / size_kib )) -le 105
check "Apps & features: the uninstaller, also quiet" \
  test "$(reg_value "$uninstall_key" QuietUninstallString)" = "\"$install_dir\\Desinstalar.exe\" /S"
check "the sign-in value starts the installed program" \
  test "$(reg_value "$run_key" Vocablix)" = "\"$install_dir\\Vocablix.exe\""
check "the Start menu shortcut is there" test -f "$shortcut"
# The shortcut's target: the local path of its link information.
target=$(strings -a "$shortcut" | grep -m1 '^[A-Z]:\\.*\\Vocablix\.exe$')
check "the shortcut starts the installed program ($target)" test "$target" = "$install_dir\\Vocablix.exe"
# Its "coffee" line carries "café", wherever the entry stands.
coffee_line() { [[ $(wine "$install_dir\\vocablix-lookup.exe" coffee 2>/dev/null | tr -d '\r') =~ ^[0-9]+$'\t'Coffee$'\t'.*café ]]; }
check "the installed look-up command answers" coffee_line
stop_wine

echo "== the program the shortcut starts, end to end"
bash "$here/e2e.sh" "$(winepath -u "$target" 2>/dev/null)"
check "the installed program passes the end-to-end check" test "$?" = 0

echo "== a new session starts the program from the sign-in value, and --quit ends it"
start_x
wine wineboot >/dev/null 2>&1  # Wine's start of a session runs the values of Run, as a sign-in does
check "the program the sign-in value names starts" wait_for 30 tray_embedded
wait_for 12 splash_gone
wine "$install_dir\\Vocablix.exe" --quit
check "Vocablix.exe --quit ends with status 0" test "$?" = 0
check "... once the running copy has ended: its tray icon is gone" no_tray_icon

echo "== installing again while the program runs"
(cd "$E2E_WORK" && exec wine "$install_dir\\Vocablix.exe") >"$E2E_WORK/app.log" 2>&1 &
APP_PID=$!
check "the installed program starts" wait_for 20 tray_embedded
wait_for 12 splash_gone
wine "$setup" /S
check "the setup program ends with status 0" test "$?" = 0
wait_for_app_exit
check "the running program was asked to end, and ended with status 0" test "$APP_STATUS" = 0
check "its tray icon is gone" wait_for 5 no_tray_icon
check "one Apps & features entry" \
  test "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | grep -c '    DisplayName    ')" = 1
stop_wine
stop_all
unset DISPLAY  # the rest runs with no display, as the first install did

if [[ -n "$older" ]]; then
  echo "== installing over an older version"
  wine "$installed/Desinstalar.exe" /S
  wait_wine
  wine "$older" /S && wait_wine
  check "the older version is installed" test "$(reg_value "$uninstall_key" DisplayVersion)" != "$version"
  wine "$setup" /S
  check "installing this version over it ends with status 0" test "$?" = 0
  wait_wine
  check "... and the entry names this version" test "$(reg_value "$uninstall_key" DisplayVersion)" = "$version"
  check "... and there is one entry" \
    test "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | grep -c '    DisplayName    ')" = 1
  stop_wine
fi

echo "== a silent uninstall"
wine "$(reg_value "$uninstall_key" UninstallString | tr -d '"')" /S
check "the uninstaller ends with status 0" test "$?" = 0
wait_wine  # NSIS's uninstaller runs on from a copy in the temporary folder
snapshot after
check "the program folder is gone" test ! -e "$installed"
check "the Start menu shortcut is gone" test ! -e "$shortcut"
check "the Apps & features entry is gone" test -z "$(reg_value "$uninstall_key" DisplayName)"
check "the sign-in value is gone" test -z "$(reg_value "$run_key" Vocablix)"
check "the profile's files and HKEY_CURRENT_USER are as before the install" as_before after
echo "   $(wc -l <"$E2E_WORK/after.files") files and folders in the profile," \
  "$(grep -vc $'\t' "$E2E_WORK/after.keys") keys and $(grep -c $'\t' "$E2E_WORK/after.keys") values of HKEY_CURRENT_USER"
# The lists compared, kept beside the setup program for whoever reads the result.
snapshots="$(dirname "$setup")/setup-test-snapshots"
mkdir -p "$snapshots" && cp "$E2E_WORK"/{before,after}.{files,keys} "$snapshots/"
echo "   the lists compared: $snapshots/{before,after}.{files,keys}"
stop_wine

if [[ $E2E_FAILURES -ne 0 ]]; then
  echo "$E2E_FAILURES setup checks failed under Wine"
  exit 1
fi
echo "all setup checks passed under Wine"
