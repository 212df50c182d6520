#!/usr/bin/env bash
# Frequent words copied the ways real programs hand them over (a spreadsheet
# cell's line break, a dragged-over "?", typographic quotes, a possessive...):
# the share of copies whose look-up lands on the word's own entry (the word
# itself, a possessive's owner, or the word less the ending of the rule that
# fired: vocablix-lookup --copied --landing), per way of copying and overall.
#
# The words are the first N entries (default 600) of
# tests/data/frequent-words.tsv: the most frequent English words, each a word
# of letters only. Each is copied 18 ways: bare, + LF, + CR LF, + tab, a
# leading space, a trailing space, ? ! . and the ellipsis after it, in “ ”
# ‘ ’ " " and « », in brackets ( ), with a possessive 's and ’s, capitalised.
#   bash bench/copied-words.sh [N] [--misses]   (--misses lists each way's misses)
#   VOCABLIX_LOOKUP=path/to/vocablix-lookup bash bench/copied-words.sh   (another build)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-600}
lookup=${VOCABLIX_LOOKUP:-build/tools/vocablix-lookup}

# Name TAB printf format of each way; %s is the word. "capitalised" is made below.
ways=$'bare\t%s
LF\t%s\\n
CR LF\t%s\\r\\n
tab\t%s\\t
leading space\t %s
trailing space\t%s 
?\t%s?
!\t%s!
.\t%s.
…\t%s…
“ ”\t“%s”
‘ ’\t‘%s’
" "\t"%s"
« »\t«%s»
( )\t(%s)
\'s\t%s\'s
’s\t%s’s
capitalised\t%s'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -F'\t' -v n="$count" '!/^#/ && taken++ < n { print $1 }' tests/data/frequent-words.tsv > "$work/words"

# One copy a record: the copied texts NUL-separated, and a parallel list of
# way TAB word lines.
while IFS=$'\t' read -r name format; do
  while read -r word; do
    if [[ $name == capitalised ]]; then
      printf '%s\0' "${word^}"
    else
      # shellcheck disable=SC2059  # the format is the way of copying
      printf "$format\\0" "$word"
    fi
    printf '%s\t%s\n' "$name" "$word" >> "$work/copies"
  done < "$work/words" >> "$work/texts"
done <<< "$ways"

xargs -0 "$lookup" --copied --landing -- < "$work/texts" > "$work/landings"
paste "$work/copies" "$work/landings" | awk -F'\t' -v n="$count" -v misses="${2:-}" '
  !($1 in total) { order[++ways] = $1 }
  {
    total[$1]++; all++
    if ($7 == "own") { own[$1]++; good++ } else if (length(missed[$1]) < 400) missed[$1] = missed[$1] " " $2 "->" $4
  }
  END {
    printf "%d frequent words, each copied %d ways: share landing on the word'"'"'s own entry\n", n, ways
    for (i = 1; i <= ways; i++) {
      w = order[i]
      printf "  %-15s %6.1f%%\n", w, 100 * own[w] / total[w]
      if (misses == "--misses" && missed[w] != "") printf "      missed:%s\n", missed[w]
    }
    printf "  %-15s %6.1f%%  (%d of %d copies)\n", "overall", 100 * good / all, good, all
  }'
