#!/usr/bin/env bash
# Builds the program into build/ and makes its Debian package there with
# CPack: build/vocablix_<version>_<architecture>.deb. Extra arguments go to
# CMake, as for tools/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh package
bash tools/build.sh "$@"
cd build
cpack -G DEB
