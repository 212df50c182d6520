#!/usr/bin/env bash
# Makes the Windows package build-windows/Vocablix-windows-x64.zip: a folder
# "Vocablix" with Vocablix.exe, the Qt DLLs and plug-ins it uses and the MinGW
# runtime DLLs, so that it runs from any folder. Builds first (build.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/common.sh"

bash "$here/build.sh"
qt=$(built_qt_prefix)
out="$root/build-windows"
stage="$out/package/Vocablix"
zip_file="$out/Vocablix-windows-x64.zip"
rm -rf "$out/package" "$zip_file"
mkdir -p "$stage"

cp "$out/windows/app/Vocablix.exe" "$stage/"
# Plug-ins load at run time, so no import table names them: the windows
# platform, the native widget style, and the GIF and ICO readers.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll imageformats/qico.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/$plugin"
done


# Every DLL that the program and the plug-ins import, followed transitively,
# taken from Qt or the MinGW runtime; the system's own DLLs are not shipped.
search_dirs=("$qt/bin" $(mingw_runtime_dirs))
imports_of() { x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }'; }
pending=("$stage/Vocablix.exe" "$stage"/*/*.dll)
while [[ ${#pending[@]} -gt 0 ]]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(imports_of "$file"); do
    [[ -e "$stage/$dll" ]] && continue
    for dir in "${search_dirs[@]}"; do
      if [[ -f "$dir/$dll" ]]; then
        cp "$dir/$dll" "$stage/$dll"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done
# Debug symbols are of no use to a user and double the size.
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
cp "$root/COPYING" "$root/NOTICE" "$stage/"

(cd "$out/package" && zip -q -r -9 "$zip_file" Vocablix)
echo "$zip_file: $(du -k "$zip_file" | cut -f1) KiB"
