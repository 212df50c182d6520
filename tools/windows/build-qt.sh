#!/usr/bin/env bash
# Cross-builds Qt 6 base for x86_64-w64-mingw32 from Debian's qt6-base source
# package, with only what Vocablix uses: Core, Gui, Widgets, Test, the
# windows and offscreen platform plug-ins and the GIF and ICO readers (and
# Network, which the program no longer uses: dropping it would rebuild every
# cached Qt, so it goes at the next version). Debian's own host Qt tools (moc, rcc, uic) of the same version
# do the code generation.
#
# The result goes to ~/.cache/vocablix/qt6-mingw/<source version>/ (override
# the root with VOCABLIX_CACHE) and is rebuilt only when it is missing or the
# source package's version changes. Prints the prefix on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

jobs=${VOCABLIX_JOBS:-2}
cache=$(vocablix_cache)
mkdir -p "$cache"

ensure_deb_src
version=$(apt-cache showsrc qt6-base | awk '/^Version:/ { print $2; exit }')
[[ -n "$version" ]] || { echo "build-qt: no qt6-base source package found" >&2; exit 1; }
prefix="$cache/qt6-mingw/$version"

if [[ -f "$prefix/.built-from" && "$(cat "$prefix/.built-from")" == "qt6-base $version" ]]; then
  echo "build-qt: Qt $version for Windows is already built"
  echo "$prefix"
  exit 0
fi

# The host tools must be the very version being cross-built.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
if [[ "$host_version" != "$version" ]]; then
  echo "build-qt: host Qt tools are $host_version but the source is $version" >&2
  exit 1
fi

work="$cache/qt6-mingw/work-$version"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
apt-get source -qq qt6-base >/dev/null
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Two compile faults of 6.4.2 when OpenGL and Direct2D are off.
for patch in "$here"/qt-patches/*.patch; do
  patch -d "$source_dir" -p1 --forward --quiet < "$patch"
done

start=$(date +%s)
cmake -S "$source_dir" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_testlib=ON \
  -DFEATURE_gif=ON -DFEATURE_ico=ON \
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF -DFEATURE_openssl=OFF \
  -DFEATURE_androiddeployqt=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
# Debian's source leaves out the Wintab headers, hence no tablet events.
nice -n 10 cmake --build build --parallel "$jobs"
rm -rf "$prefix"
cmake --install build >/dev/null
echo "qt6-base $version" > "$prefix/.built-from"
echo "build-qt: built Qt $version for Windows in $(( $(date +%s) - start )) s"
cd "$cache"
rm -rf "$work"
echo "$prefix"
