#include "translation/BuscarPalabra.h"

#include <string>

namespace vocablix {
namespace {

// Full stop, comma, space, colon, semicolon, parentheses, square and curly
// brackets, hyphen, low line, quotation mark and apostrophe.
constexpr std::string_view kDelimiters = "., :;)([]{}-_\"'";

// What copied text carries after a word: the delimiters; tab, CR, LF and the
// no-break space; "?", "!" and the ellipsis; the closing quotes ” ’ and ».
constexpr std::string_view kAfterWord = "., :;)([]{}-_\"'\t\r\n\xa0?!\x85\x94\x92\xbb";

// And before it: space, tab, CR, LF and the no-break space; the opening
// brackets ( [ {; the quotes " ' “ ‘ and «; the Spanish ¿ and ¡.
constexpr std::string_view kBeforeWord = " \t\r\n\xa0([{\"'\x93\x91\xab\xbf\xa1";

bool IsDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

// A possessive, "man's" or "man’s", finds its owner "man" (the note stays
// empty). "’s" is first tried with a straight apostrophe, the dictionary's
// spelling of contractions, so that "it’s" finds It's rather than It.
bool FindPossessiveOwner(KeySearch& tabla, std::string_view word) {
    if (word.size() < 3 || !word.ends_with('s')) return false;
    const std::size_t apostrophe = word.size() - 2;
    if (word[apostrophe] == '\x92') {
        std::string straight(word);
        straight[apostrophe] = '\'';
        if (tabla.FindKey(straight)) return true;
    } else if (word[apostrophe] != '\'') {
        return false;
    }
    return tabla.FindKey(word.substr(0, apostrophe));
}

}  // namespace

std::string_view TrimTrailingDelimiters(std::string_view word) {
    while (word.size() > 2 && IsDelimiter(word.back())) word.remove_suffix(1);
    return word;
}

std::string_view TrimWord(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBeforeWord);
    const std::size_t last = text.find_last_not_of(kAfterWord);
    if (first != std::string_view::npos && last != std::string_view::npos && last > first) {
        return text.substr(first, last - first + 1);
    }
    // Fewer than 2 characters would be left: a one-letter word, or nothing but
    // punctuation and white space. Such a text is trimmed as it always was.
    return TrimTrailingDelimiters(text);
}

void BuscarPalabra(KeySearch& tabla, std::string_view palabra, SuffixNoteSink& psufijo) {
    const std::string_view word = TrimWord(palabra);
    const std::size_t length = word.size();
    auto stem = [&](std::size_t cut) { return word.substr(0, length - cut); };

    psufijo.SetNote("");
    if (tabla.FindKey(word)) return;
    if (FindPossessiveOwner(tabla, word)) return;

    if (word.ends_with('s') && tabla.FindKey(stem(1))) {
        psufijo.SetNote(kNotaPlural);
        return;
    }
    if (length > 3 && word.ends_with("ing")) {
        tabla.FindNearest(stem(3));
        psufijo.SetNote(kNotaGerundio);
        return;
    }
    if (length > 2 && word.ends_with("ly")) {
        tabla.FindNearest(stem(2));
        psufijo.SetNote(kNotaMente);
        return;
    }
    if (length > 2 && word.ends_with("ed")) {
        if (!tabla.FindKey(stem(1)) && !tabla.FindKey(stem(2))) tabla.FindNearest(stem(2));
        psufijo.SetNote(kNotaParticipio);
        return;
    }
    tabla.FindNearest(word);
}

}  // namespace vocablix
