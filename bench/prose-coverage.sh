#!/usr/bin/env bash
# Share of the words of English prose whose look-up lands on a proper entry:
# one whose headword is the word itself, or the word less the ending of the
# rule that fired (" Plural " -s, " Gerundio " -ing, " + mente " -ly,
# " Participio " -d or -ed). Words are copied as the clipboard watcher sees
# them (lower-cased).
#   bash bench/prose-coverage.sh [TEXT ...]   (default: bench/prose/*.txt and the GPL-3 text)
set -euo pipefail
cd "$(dirname "$0")/.."
lookup=build/tools/vocablix-lookup
texts=("$@")
if [[ ${#texts[@]} -eq 0 ]]; then texts=(bench/prose/*.txt /usr/share/common-licenses/GPL-3); fi

for text in "${texts[@]}"; do
  tr -cs "A-Za-z'" '\n' < "$text" | sed "s/^'*//; s/'*$//" | grep -E '^[A-Za-z]' > /tmp/vocablix-words.$$
  "$lookup" --copied < /tmp/vocablix-words.$$ | paste /tmp/vocablix-words.$$ - | awk -F'\t' -v name="$text" '
    function low(s) { return tolower(s) }
    {
      w = low($1); h = low($3); note = $5; ok = 0
      if (h == w) ok = 1
      else if (note == " Plural " && h == substr(w, 1, length(w) - 1)) ok = 1
      else if (note == " Gerundio " && h == substr(w, 1, length(w) - 3)) ok = 1
      else if (note == " + mente " && h == substr(w, 1, length(w) - 2)) ok = 1
      else if (note == " Participio " && (h == substr(w, 1, length(w) - 1) || h == substr(w, 1, length(w) - 2))) ok = 1
      total++; good += ok
      if (!ok) missed[w]++
    }
    END {
      printf "%s: %d of %d words (%.1f%%) land on a proper entry\n", name, good, total, 100 * good / total
      n = 0; printf "  missed:"
      for (m in missed) { if (n++ < 25) printf " %s", m }
      printf "\n"
    }'
  rm -f /tmp/vocablix-words.$$
done
