#!/usr/bin/env bash
# Cross-builds GoogleTest (static) for x86_64-w64-mingw32 from Debian's
# /usr/src/googletest, into ~/.cache/vocablix/googletest-mingw/<version>/;
# rebuilt only when missing or when the googletest package changes. Prints the
# prefix on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

version=$(dpkg-query -W -f='${Version}' googletest)
prefix="$(vocablix_cache)/googletest-mingw/$version"
if [[ ! -f "$prefix/.built-from" ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cmake -S /usr/src/googletest -B "$work" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF >/dev/null
  nice -n 10 cmake --build "$work" --parallel "${VOCABLIX_JOBS:-2}"
  cmake --install "$work" >/dev/null
  echo "googletest $version" > "$prefix/.built-from"
fi
echo "$prefix"
