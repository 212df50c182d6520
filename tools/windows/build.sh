#!/usr/bin/env bash
# Builds the Windows programs with MinGW-w64 and a cross-built Qt into
# build-windows/: Vocablix.exe, vocablix-lookup.exe and the unit and window
# test programs. Installs what is missing, cross-builds Qt and GoogleTest on
# first use (cached under ~/.cache/vocablix/). Extra arguments go to CMake.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/common.sh"

bash "$root/tools/install-deps.sh" windows
qt=$(bash "$here/build-qt.sh" | tail -n 1)
googletest=$(bash "$here/build-googletest.sh" | tail -n 1)

# Qt's offscreen platform on Windows (the window tests) reads its fonts from
# Qt's lib/fonts folder only: give it the fonts the Linux tests use.
mkdir -p "$qt/lib/fonts"
ln -sf /usr/share/fonts/truetype/liberation2/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$qt/lib/fonts/"
jobs=${VOCABLIX_JOBS:-2}
out="$root/build-windows"

# The dictionary packer runs during the build: it is built for this machine.
cmake -S "$root" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVOCABLIX_BUILD_GUI=OFF -DVOCABLIX_BUILD_TESTS=OFF -DVOCABLIX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/host" --target vocablix-pack --parallel "$jobs"

# Debian's host rcc compresses with zstd, which this Qt for Windows cannot
# read (built without zstd): the resources are compressed with zlib instead.
# Qt's toolchain file chains to the MinGW one by the path it had when Qt was
# built; the cached Qt may come from another checkout, so this one's is named.
cmake -S "$root" -B "$out/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
  -DVOCABLIX_HOST_PACK="$out/host/tools/vocablix-pack" \
  -DGTest_DIR="$googletest/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" \
  -DCMAKE_AUTORCC_OPTIONS=--no-zstd \
  -DVOCABLIX_BUILD_TESTS=ON -DVOCABLIX_BUILD_BENCHMARKS=OFF "$@"
nice -n 10 cmake --build "$out/windows" --parallel "$jobs"
