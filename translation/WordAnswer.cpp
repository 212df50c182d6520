#include "translation/WordAnswer.h"

#include "translation/BuscarPalabra.h"
#include "translation/ProbedLookup.h"
#include "translation/SpellingCorrection.h"

namespace vocablix {

WordAnswer AnswerFor(const Tabla& tabla, std::string_view text, const WordRanks& ranks) {
    if (ProbeLookUp(tabla, text).own) return {WordAnswer::Kind::Own, std::string(text)};
    const std::string_view word = TrimWord(text);
    const std::string folded = FoldDiacritics(word);
    if (folded.find(' ') != std::string::npos) return {};  // a phrase: no correction is sought
    if (folded != word && ProbeLookUp(tabla, folded).own) return {WordAnswer::Kind::Own, folded};
    if (std::optional<std::string> corrected = CorrectSpelling(tabla, folded, ranks)) {
        return {WordAnswer::Kind::Suggested, std::move(*corrected)};
    }
    return {};
}

std::string CorrectionNote(std::string_view endingNote) {
    std::string note(kNotaCorreccion);
    if (!endingNote.empty()) {
        note.back() = ',';
        note += endingNote;
    }
    return note;
}

std::string TypedTextNote(const Tabla& tabla, const WordAnswer& answer) {
    if (answer.kind == WordAnswer::Kind::Missing) return std::string(kNotaNoEsta);
    const int position = ProbeLookUp(tabla, answer.lookUp).position;
    if (position == 0) return std::string(kNotaNoEsta);
    return " \xbf" + std::string(tabla.EntryAt(position).ingles) + "? ";
}

}  // namespace vocablix
