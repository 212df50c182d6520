#pragma once
// Which copied texts get a tip. A tip shows only for a text that can be a
// dictionary word or phrase: a sentence, a line of code, an address, a path
// or a number copied to be pasted elsewhere gets none, instead of the
// nearest entry's unrelated translation. A single word of letters gets a tip
// whether or not it is an entry (the tip then shows a correction, or that
// the word is missing); a word with digits or signs gets one only as an
// entry, or as an entry followed by a footnote mark ("house1").
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/Tabla.h"

namespace vocablix {

// The most words a headword has ("At the drop of a hat"); a text of more
// words is no entry. A unit test holds the dictionary to it.
inline constexpr std::size_t kLongestHeadwordWords = 6;

// The text to look up for a copied text's tip (Windows-1252, as the watcher
// read it), or nothing when the text gets no tip. Usually the text itself;
// a word hyphenated at a line end is joined ("gov-\nernment." gives
// "government.") when the joined word lands on its own entry, and otherwise
// keeps its hyphen ("well-\nknown" gives "well-known"); a text of several
// words that is no entry nor a form of one gives its longest whole-word start
// of at least two words that is ("take care of it" gives "take care of");
// a footnote mark after a word that is an entry is dropped ("house²" gives
// "house").
// Searches the table without moving it.
std::optional<std::string> TextForTip(const Tabla& tabla, std::string_view copied);

}  // namespace vocablix
