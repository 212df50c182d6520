#!/usr/bin/env bash
# Share of the words of English prose whose look-up lands on a proper entry:
# one whose headword is the word itself, or the word less the ending of the
# rule that fired (vocablix-lookup --landing judges it). Words are copied as
# the clipboard watcher sees them (lower-cased).
#   bash bench/prose-coverage.sh [TEXT ...]   (default: bench/prose/*.txt and the GPL-3 text)
set -euo pipefail
cd "$(dirname "$0")/.."
lookup=build/tools/vocablix-lookup
texts=("$@")
if [[ ${#texts[@]} -eq 0 ]]; then texts=(bench/prose/*.txt /usr/share/common-licenses/GPL-3); fi

for text in "${texts[@]}"; do
  tr -cs "A-Za-z'" '\n' < "$text" | sed "s/^'*//; s/'*$//" | grep -E '^[A-Za-z]' > /tmp/vocablix-words.$$
  "$lookup" --copied --landing < /tmp/vocablix-words.$$ | paste /tmp/vocablix-words.$$ - | awk -F'\t' -v name="$text" '
    {
      ok = $6 == "own"
      total++; good += ok
      if (!ok) missed[tolower($1)]++
    }
    END {
      printf "%s: %d of %d words (%.1f%%) land on a proper entry\n", name, good, total, 100 * good / total
      n = 0; printf "  missed:"
      for (m in missed) { if (n++ < 25) printf " %s", m }
      printf "\n"
    }'
  rm -f /tmp/vocablix-words.$$
done
