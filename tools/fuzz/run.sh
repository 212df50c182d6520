#!/usr/bin/env bash
# Builds the packet reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds
# (default 600) on WORKERS processes (default 2), seeded with a valid packet.
#   bash tools/fuzz/run.sh [SECONDS] [WORKERS]
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v clang++ >/dev/null || { apt-get update -qq && apt-get install -y -qq clang; }
seconds="${1:-600}"
workers="${2:-2}"
out=fuzz-build
mkdir -p "$out/corpus"

flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.)
core=(dictionary/DataPacketReader.cpp dictionary/DataPacketWriter.cpp dictionary/Tabla.cpp)
clang++ "${flags[@]}" tools/fuzz/FuzzDataPacket.cpp "${core[@]}" -o "$out/fuzz-data-packet"

# Seed: a small valid stored value made by the packet writer.
cat > "$out/seed.cpp" <<'CPP'
#include <cstdio>
#include "dictionary/DataPacket.h"
int main() {
    auto v = vocablix::WriteStoredDictionary({{"Abbot", "s. abad."}, {"Uttermost", std::nullopt}, {"Walk", "v. andar."}});
    std::fwrite(v.data(), 1, v.size(), stdout);
}
CPP
clang++ -std=c++20 -I. "$out/seed.cpp" dictionary/DataPacketWriter.cpp -o "$out/seed"
"$out/seed" > "$out/corpus/seed.bin"

"$out/fuzz-data-packet" "$out/corpus" -max_total_time="$seconds" -jobs="$workers" -workers="$workers" -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$out/"
