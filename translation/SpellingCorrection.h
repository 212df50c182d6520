#pragma once
// The word a misspelt copied word most likely means, searched among the
// dictionary's own headwords and the forms the look-up's ending rules reach.
// Candidates are made from the word by the edits misspellings are made of,
// each with a cost: a letter doubled or undoubled, two neighbours swapped
// ("ie" for "ei"), a vowel for another ("seperate", "-ant" for "-ent",
// "-able" for "-ible") cost least; "s" for "c", a letter left out, a vowel
// added or two of the cheapest edits ("tommorow") more; in words of seven
// letters or more, a consonant added or one for another most. The first
// letter is kept but for a swap with the second. Each candidate that lands
// on an entry is weighed by its cost and by how common the word is (a list
// of the most frequent English words travels with the program), and the
// likeliest is suggested when it is likely enough; a word that is too far
// from every likely word is missing, not corrected.
//
// Nothing is kept between calls: a miss costs a few thousand exact searches,
// each a binary search of the table, and no memory while the program waits.
// The program's own headwords are searched rather than a spelling checker's
// word list, which would have to be carried, loaded and cross-built too,
// and would suggest words the dictionary cannot translate.
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/Tabla.h"
#include "translation/WordRanks.h"

namespace vocablix {

// The spelling to look up instead of `word` (lower case, as copied), or
// nothing when no plausible correction lands on an entry or a form of one.
std::optional<std::string> CorrectSpelling(const Tabla& tabla, std::string_view word, const WordRanks& ranks);

// The word with the diacritics of Windows-1252's Latin letters taken off and
// its capitals lowered ("Café" gives "cafe", "naïve" "naive", "Œuvre"
// "oeuvre"); other bytes are left as they are.
std::string FoldDiacritics(std::string_view word);

}  // namespace vocablix
