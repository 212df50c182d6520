#pragma once
// What the program answers for a word: its own entry (the word, a form of it
// that the look-up's rules reach, or the word with its diacritics taken
// off), the entry a misspelling most likely means, or that the dictionary
// lacks it. A nearest entry is never passed off as the answer: the tip and
// the tray hint show a correction as such, and a missing word as missing;
// only the grid still opens at the nearest entry, where the word would be.
#include <string>
#include <string_view>

#include "dictionary/Tabla.h"
#include "translation/WordRanks.h"

namespace vocablix {

// The notes a correction and a missing word add to the suffix notes
// (Windows-1252: "Corrección", "está").
inline constexpr std::string_view kNotaCorreccion = " Correcci\xf3n ";
inline constexpr std::string_view kNotaNoEsta = " No est\xe1 ";
// What the tip and the hint show in place of a missing word's translation.
inline constexpr std::string_view kNoEstaEnElDiccionario = "no est\xe1 en el diccionario";

struct WordAnswer {
    enum class Kind { Own, Suggested, Missing };
    Kind kind = Kind::Missing;
    // What BuscarPalabra is given for the answer: the text itself, the text
    // with its diacritics taken off, or the correction; empty when missing.
    std::string lookUp;
};

// The answer for a text (as TextForTip gives it, or as typed), preferring
// frequent words among corrections. Searches the table without moving it.
WordAnswer AnswerFor(const Tabla& tabla, std::string_view text, const WordRanks& ranks);

// A correction's note: " Corrección ", or " Corrección, " and the ending's
// note when the correction was reached through an ending (" Corrección,
// Participio ").
std::string CorrectionNote(std::string_view endingNote);

// What the search box's suffix panel shows for a typed text that is no entry
// nor form, while the grid stays on the nearest entry: the entry a
// misspelling means as a question (" ¿Receive? "), or " No está ".
std::string TypedTextNote(const Tabla& tabla, const WordAnswer& answer);

}  // namespace vocablix
