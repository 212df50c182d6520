#!/usr/bin/env bash
# Prints a random sample of dictionary entries, the same for the same seed,
# for reading by a person who knows both languages.
#   bash bench/sample-entries.sh [COUNT] [SEED]   (default 100 entries, seed 8)
set -euo pipefail
cd "$(dirname "$0")/.."
python3 -c '
import random, sys
lines = open("assets/dictionary/dictionary.tsv", encoding="utf-8").read().splitlines()
random.seed(int(sys.argv[2]))
for n, line in enumerate(random.sample(lines, int(sys.argv[1])), 1):
    print("%3d  %s" % (n, line.replace("\t", ": ")))
' "${1:-100}" "${2:-8}"
