#!/usr/bin/env bash
# The words of written English that land on their own entry or a form of it
# when copied (vocablix-lookup --copied --landing, last column "own"): the
# lower-case words of 3 or more letters of Debian's spelling lists, which are
# graded by how common a word is (SCOWL sizes 35 and 50). Lists the size-35
# words that do not land on their own, with what they show, in
# build/written-words-missing.tsv.
#   bash bench/written-words.sh   (needs wamerican-small, wbritish-small, wamerican)
set -euo pipefail
cd "$(dirname "$0")/.."
lookup=${LOOKUP:-build/tools/vocablix-lookup}
missing=build/written-words-missing.tsv
: > "$missing"
for list in american-english-small british-english-small american-english; do
  file=/usr/share/dict/$list
  if [[ ! -f $file ]]; then
    echo "$list: not installed (apt-get install ${list/american-english/wamerican}; british: wbritish-small)" >&2
    continue
  fi
  words=$(mktemp)
  grep -E '^[a-z]{3,}$' "$file" > "$words"
  "$lookup" --copied --landing < "$words" | paste "$words" - | awk -F'\t' -v list="$list" -v out="$missing" '
    { n++ }
    $6 == "own" { own++; next }
    list ~ /small/ && !seen[$1]++ { print $1 "\t" $6 "\t" $3 ": " $4 $5 >> out }
    END { printf "%-24s %6d words, %6d land on their own entry: %.1f%%\n", list, n, own, 100 * own / n }'
  rm -f "$words"
done
sort -u -o "$missing" "$missing"
echo "size-35 words that do not land on their own entry: $(wc -l < "$missing") (in $missing)"
