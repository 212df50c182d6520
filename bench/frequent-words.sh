#!/usr/bin/env bash
# Of the N most frequent English words (tools/dictionary/frequent_words.py),
# the share whose look-up, as for a copied word, falls back to another
# entry: neither the word itself nor the word less the ending of the rule
# that fired (vocablix-lookup --landing). Lists the words that fall back,
# after the share that lands on its own entry in each band of ranks.
#   bash bench/frequent-words.sh [N]   (default 5000; needs tools/dictionary/fetch-wordlists.sh once;
#   LOOKUP=<vocablix-lookup> asks another build's)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-5000}
lookup=${LOOKUP:-build/tools/vocablix-lookup}
words=$(mktemp)
trap 'rm -f "$words"' EXIT
python3 tools/dictionary/frequent_words.py "$count" > "$words"
"$lookup" --copied --landing < "$words" | paste "$words" - | awk -F'\t' -v n="$count" '
  BEGIN { split("1000 5000 10000 20000 30000", top, " ") }
  {
    band = 1
    while (band < 5 && NR > top[band]) band++
    words[band]++
  }
  $6 == "own" { own[band]++ }
  $6 != "own" { other++; list = list " " $1 "->" $3 }
  END {
    printf "%d of the %d most frequent words (%.1f%%) fall back to another entry\n", other, n, 100 * other / n
    for (band = 1; band <= 5 && words[band]; band++) {
      printf "  ranks %d-%d: %.1f%% land on their own entry (%d of %d)\n", band == 1 ? 1 : top[band - 1] + 1,
             top[band - 1] + words[band], 100 * own[band] / words[band], own[band], words[band]
    }
    printf "  %s\n", list
  }'
