#!/usr/bin/env bash
# vocablix-lookup.exe under Wine with accented words and file names: through a
# pipe it prints UTF-8; in a console (Wine's own, on a pseudo-terminal made by
# script(1)) the accents show as such. The Linux side speaks UTF-8 to Wine.
# Usage: lookup-unicode.sh WINE_RUN LOOKUP_EXE HOST_PACK
set -uo pipefail
wine_run=$1 lookup=$2 pack=$3
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected: $(printf '%s' "$2" | od -An -c | tr -s ' ' | head -c 400)"
    echo "  actual:   $(printf '%s' "$3" | od -An -c | tr -s ' ' | head -c 400)"
    failures=$((failures + 1))
  fi
}

check_match() {  # check_match DESCRIPTION REGEX ACTUAL
  if [[ "$3" =~ $2 ]]; then
    echo "ok: $1"
  else
    echo "FAILED: $1"
    echo "  expected to match: $2"
    echo "  actual:   $(printf '%s' "$3" | od -An -c | tr -s ' ' | head -c 400)"
    failures=$((failures + 1))
  fi
}

# A dictionary with an accented headword, in a folder with an accent in its name.
mkdir "$work/diccionarios-ñandú"
printf 'Café\tcafé (bebida).\nZoo\ts. zoológico.\n' >"$work/source.tsv"
"$pack" --stored "$work/source.tsv" "$work/diccionarios-ñandú/café.bin" || exit 1
data="Z:${work//\//\\}\\diccionarios-ñandú\\café.bin"
missing="Z:${work//\//\\}\\diccionarios-ñandú\\ningún.bin"

# Standard output goes to a pipe; Windows text mode ends lines with CR LF.
echo "== through a pipe"
check "an accented argument finds its headword; the translation is UTF-8" \
  $'1\tCafé\tcafé (bebida).\t\r\n2\tZoo\ts. zoológico.\t\r' \
  "$("$wine_run" "$lookup" --data "$data" café zoo 2>&1)"
# The built-in dictionary's "coffee" line, whatever its position and other
# senses, carries "café" in UTF-8.
tab=$'\t'
check_match "the dictionary it carries: an accent in the translation" \
  "^[0-9]+${tab}Coffee${tab}[^${tab}]*café[^${tab}]*${tab}"$'\r$' "$("$wine_run" "$lookup" coffee 2>&1)"
check "a missing file named with accents, in its message" \
  "vocablix-lookup: cannot read $missing: No such file or directory"$'\r' \
  "$("$wine_run" "$lookup" --data "$missing" zoo 2>&1 >/dev/null)"

# In a console: what reaches the terminal (200 columns wide, so that no line
# wraps), with Wine's cursor moves to the right as spaces, less its other
# control sequences, carriage returns and trailing blanks; Wine's console
# turns tabs into spaces.
in_console() {
  local command
  printf -v command '%q ' "$wine_run" "$lookup" "$@"
  sleep 5 | script -qfec "stty cols 200; WINEDEBUG=-all $command" /dev/null |
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g; s/ +$//'
}
echo "== in a console"
# The columns at every eighth character (expand(1) would count bytes).
expected=$'1       Café    café (bebida).\n2       Zoo     s. zoológico.'
check "an accented argument, and accents in what is shown" "$expected" "$(in_console --data "$data" café zoo)"
check "a message with accents on the console" \
  "vocablix-lookup: cannot read $missing: No such file or directory" "$(in_console --data "$missing" zoo)"

if [[ $failures -ne 0 ]]; then
  echo "$failures look-up checks failed under Wine"
  exit 1
fi
echo "all look-up checks passed under Wine"
