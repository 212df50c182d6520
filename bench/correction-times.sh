#!/usr/bin/env bash
# The time a copied word that is no entry nor form takes to answer, spelling
# correction included: the common misspellings and the made-up words of
# tests/data, each answered 20 times (median, 95th percentile, maximum).
#   bash bench/correction-times.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build/bench/vocablix_correction_times "${1:-20}" tests/data/misspellings.tsv tests/data/made-up-words.tsv
