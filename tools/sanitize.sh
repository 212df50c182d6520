#!/usr/bin/env bash
# Builds the project without its benchmarks into build-asan/ with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test but the
# end-to-end one and the package check (both run in the ordinary build): unit,
# window and X11 clipboard tests. Any invalid memory access, leak or undefined behaviour
# fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-asan
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 $sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DVOCABLIX_BUILD_TESTS=ON -DVOCABLIX_BUILD_BENCHMARKS=OFF
cmake --build "$out" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --exclude-regex '^(EndToEnd|Package)\.'
