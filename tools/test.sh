#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then runs
# every test but the end-to-end one again under AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
bash tools/build.sh -DVOCABLIX_BUILD_TESTS=ON
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
bash tools/sanitize.sh
