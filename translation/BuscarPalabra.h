#pragma once
// BuscarPalabra: turns a piece of text into a current dictionary entry and a
// suffix note. It trims what copied text carries around a word (punctuation,
// quotes, brackets, white space and line breaks), searches the word exactly,
// then with the full stop that followed it (an abbreviation), then as a
// compound spelt with hyphens, solid or spaced, then as a possessive's owner,
// then tries the English endings "s", "ing", "ly" and "ed" (the "s" of an
// entry that is a verb and no noun is the third person's), and falls back on
// the nearest key. An ending's stems are searched exactly as English spells
// them ("boxes" -> box, "cities" -> city, "tried" -> try, "stopped" -> stop,
// "rotating" -> rotate, "happily" -> happy, "gently" -> gentle, "basically"
// -> basic), and the note names the form; when none is an entry, "ing", "ly"
// and "ed" make the nearest search for the word less the ending. A phrase
// whose first word is a regular verb form finds the phrase ("giving up" ->
// give up). Comparatives ("bigger") take no rule: "-er" ends too many other
// words; the dictionary gives them entries of their own ("comp. de big").
#include <string>
#include <string_view>

#include "dictionary/KeySearch.h"

namespace vocablix {

// The suffix notes, each with one space at either end.
inline constexpr std::string_view kNotaPlural = " Plural ";
inline constexpr std::string_view kNotaGerundio = " Gerundio ";
inline constexpr std::string_view kNotaMente = " + mente ";
inline constexpr std::string_view kNotaParticipio = " Participio ";
// The "-s" of a verb's third person, for an entry that is a verb and no noun
// ("expands" reaches Expand), where " Plural " would be wrong (Windows-1252:
// "3ª").
inline constexpr std::string_view kNotaTerceraPersona = " 3\xaa persona ";

// Where the look-up writes its note: the main window's suffix panel.
class SuffixNoteSink {
public:
    virtual ~SuffixNoteSink() = default;
    virtual void SetNote(std::string_view note) = 0;
};

// Removes trailing delimiters while the text is longer than 2 characters.
std::string_view TrimTrailingDelimiters(std::string_view word);

// The word inside a copied or typed text: without the punctuation, quotes,
// brackets, white space and line breaks that come before or after it
// ("(house)", "\x93house?\x94\r\n" and " house" give "house"). When that
// would leave fewer than 2 characters, only trailing delimiters go, while the
// text is longer than 2 characters ("a." and ")))" give "a." and "))").
std::string_view TrimWord(std::string_view text);

// Leaves the table on the entry found and writes the note (empty or one of
// the four above). Errors of the table's searches pass to the caller.
void BuscarPalabra(KeySearch& tabla, std::string_view palabra, SuffixNoteSink& psufijo);

}  // namespace vocablix
