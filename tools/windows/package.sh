#!/usr/bin/env bash
# Makes the Windows packages in build-windows/: Vocablix-windows-x64.zip, a
# folder "Vocablix" with Vocablix.exe, vocablix-lookup.exe, the Qt DLLs and
# plug-ins they use and the MinGW runtime DLLs, so that it runs from any
# folder; and the setup program Vocablix-<version>-win64-setup.exe, which
# installs the same files (tools/packaging/windows/). Builds first (build.sh).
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

cp "$out/windows/app/Vocablix.exe" "$out/windows/tools/vocablix-lookup.exe" "$stage/"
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
pending=("$stage"/*.exe "$stage"/*/*.dll)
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

# The setup program: CPack lists the staged folder's files for NSIS.
cmake "$out/windows" -DVOCABLIX_WINDOWS_STAGE="$stage" >/dev/null
rm -rf "$out/cpack" "$out"/Vocablix-*-win64-setup.exe
(cd "$out/windows" && cpack -G NSIS -B "$out/cpack" >"$out/cpack.log") || { cat "$out/cpack.log" >&2; exit 1; }
mv "$out"/cpack/Vocablix-*-win64-setup.exe "$out/"
setup_file=$(echo "$out"/Vocablix-*-win64-setup.exe)
echo "$setup_file: $(du -k "$setup_file" | cut -f1) KiB"
