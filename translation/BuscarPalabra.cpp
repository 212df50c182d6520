#include "translation/BuscarPalabra.h"

namespace vocablix {
namespace {

// Full stop, comma, space, colon, semicolon, parentheses, square and curly
// brackets, hyphen, low line, quotation mark and apostrophe.
constexpr std::string_view kDelimiters = "., :;)([]{}-_\"'";

bool IsDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

}  // namespace

std::string_view TrimTrailingDelimiters(std::string_view word) {
    while (word.size() > 2 && IsDelimiter(word.back())) word.remove_suffix(1);
    return word;
}

void BuscarPalabra(KeySearch& tabla, std::string_view palabra, SuffixNoteSink& psufijo) {
    const std::string_view word = TrimTrailingDelimiters(palabra);
    const std::size_t length = word.size();
    auto stem = [&](std::size_t cut) { return word.substr(0, length - cut); };

    psufijo.SetNote("");
    if (tabla.FindKey(word)) return;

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
