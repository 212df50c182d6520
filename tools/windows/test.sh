#!/usr/bin/env bash
# The Windows build's tests, on Debian: installs what is missing, builds Qt
# for Windows on first use, builds the programs, runs the unit and window tests
# under Wine (offscreen), makes the zip and the setup program, checks the
# zipped Vocablix.exe end to end under Wine on Xvfb, then the setup program:
# install, the installed program end to end, uninstall (setup-test.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/common.sh"

bash "$root/tools/install-deps.sh" test windows
bash "$here/package.sh"

use_wine_prefix
# A wineserver kept alive between the tests saves each one Wine's start-up;
# Wine's services start with it, their output away from ctest's.
wineserver -p
wine cmd /c "exit 0" </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT
ctest --test-dir "$root/build-windows/windows" --output-on-failure --parallel 2 --timeout 300
wineserver -k 2>/dev/null || true

# The zip, unpacked into a folder of its own with a space in its name.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
mkdir "$unpacked/Some folder"
unzip -q "$root/build-windows/Vocablix-windows-x64.zip" -d "$unpacked/Some folder"
bash "$here/e2e.sh" "$unpacked/Some folder/Vocablix/Vocablix.exe"

# The setup program, in a new Wine prefix; with a setup program of an older
# version made from the same files, to install over.
cpack -G NSIS --config "$root/build-windows/windows/CPackConfig.cmake" -B "$unpacked/older" \
  -D CPACK_PACKAGE_VERSION=0.9 -D CPACK_PACKAGE_FILE_NAME=Vocablix-0.9-win64-setup >/dev/null
bash "$here/setup-test.sh" "$root"/build-windows/Vocablix-*-win64-setup.exe \
  "$root/build-windows/Vocablix-windows-x64.zip" "$unpacked/older/Vocablix-0.9-win64-setup.exe"
