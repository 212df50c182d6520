#!/usr/bin/env bash
# Of the N most frequent English words (tools/dictionary/frequent_words.py),
# the share whose look-up, as for a copied word, falls back to another
# entry: neither the word itself nor the word less the ending of the rule
# that fired (vocablix-lookup --landing). Lists the words that fall back.
#   bash bench/frequent-words.sh [N]   (default 5000; needs tools/dictionary/fetch-wordlists.sh once)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-5000}
words=$(mktemp)
trap 'rm -f "$words"' EXIT
python3 tools/dictionary/frequent_words.py "$count" > "$words"
build/tools/vocablix-lookup --copied --landing < "$words" | paste "$words" - | awk -F'\t' -v n="$count" '
  $6 != "own" { other++; list = list " " $1 "->" $3 }
  END {
    printf "%d of the %d most frequent words (%.1f%%) fall back to another entry\n", other, n, 100 * other / n
    printf "  %s\n", list
  }'
