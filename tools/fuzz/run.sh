#!/usr/bin/env bash
# Builds the packet reader's fuzz target with clang (CMake option
# VOCABLIX_BUILD_FUZZERS: libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it for the given number of seconds (default 600) on WORKERS
# processes (default 2), seeded with a valid packet.
#   bash tools/fuzz/run.sh [SECONDS] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang++ >/dev/null || { apt-get update -qq && apt-get install -y -qq clang; }
seconds="${1:-600}"
workers="${2:-2}"
out=fuzz-build

cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DVOCABLIX_BUILD_FUZZERS=ON -DVOCABLIX_BUILD_GUI=OFF -DVOCABLIX_BUILD_TESTS=OFF -DVOCABLIX_BUILD_BENCHMARKS=OFF
cmake --build "$out" --target vocablix-fuzz-data-packet vocablix-fuzz-seed

mkdir -p "$out/corpus"
"$out/tools/fuzz/vocablix-fuzz-seed" > "$out/corpus/seed.bin"
"$out/tools/fuzz/vocablix-fuzz-data-packet" "$out/corpus" -max_total_time="$seconds" -jobs="$workers" \
  -workers="$workers" -max_len=4096 -print_final_stats=1 -artifact_prefix="$out/"
