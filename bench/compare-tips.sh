#!/usr/bin/env bash
# What copied words show with two builds of vocablix-lookup over the same
# dictionary (the working tree's, packed with --stored): the 30,000 most
# frequent words (tools/dictionary/frequent_words.py) and every headword as
# it stands. Counts the words whose tip changed, those that landed on their
# own entry with the other build and no longer do, and the notes that went
# from " Plural " to another; lists the changes in build/compare-tips.tsv.
#   bash bench/compare-tips.sh OLD_LOOKUP [NEW_LOOKUP]
set -euo pipefail
cd "$(dirname "$0")/.."
old=${1:?usage: bench/compare-tips.sh OLD_LOOKUP [NEW_LOOKUP]}
new=${2:-build/tools/vocablix-lookup}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tools/vocablix-pack --stored assets/dictionary/dictionary.tsv "$work/stored"
python3 tools/dictionary/frequent_words.py 30000 > "$work/words"
cut -f1 assets/dictionary/dictionary.tsv >> "$work/words"
for side in old new; do
  "${!side}" --data "$work/stored" --copied --landing < "$work/words" > "$work/$side"
done
paste "$work/words" "$work/old" "$work/new" | awk -F'\t' -v out=build/compare-tips.tsv '
  BEGIN { printf "" > out }
  {
    n++
    same = ($2 == $7 && $3 == $8 && $4 == $9 && $5 == $10)
    if ($6 == "own" && $11 != "own") lost++
    if ($6 == "own" && $11 == "own" && $2 == $7 && $5 != $10) notes[$5 " -> " $10]++
    if ($6 != "own" && $11 == "own") gained++
    if ($11 != "own" && $11 != "suggested" && $11 != "missing" && $11 != "") unmarked++
    if (!same) { changed++; print $1 "\t" $3 ":" $5 "\t->\t" $8 ":" $10 "\t" $11 >> out }
  }
  END {
    printf "%d copied words (30,000 frequent words and every headword): %d show another tip\n", n, changed
    printf "  own before, not own now: %d; own now, not before: %d; neither own nor suggested nor missing now: %d\n", lost, gained, unmarked
    for (change in notes) printf "  own both times, note %s: %d\n", change, notes[change]
  }'
