#include "translation/TipText.h"

#include <vector>

#include "translation/BuscarPalabra.h"
#include "translation/ProbedLookup.h"

namespace vocablix {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters of Windows-1252: ASCII, Š Œ Ž š œ ž Ÿ, and À to ÿ but × and ÷.
bool IsLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return IsAsciiLetter(c) || b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E ||
           b == 0x9F || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsWordSpace(char c) { return c == ' ' || c == '\t' || c == '\xa0'; }

// Where the line break after a hyphen at a line end ends, or 0 when the text
// has no such break at pos (a letter, "-", CR LF or LF or CR, a letter).
std::size_t LineEndHyphenBreakEnd(std::string_view text, std::size_t pos) {
    if (pos == 0 || text[pos] != '-' || !IsLetter(text[pos - 1])) return 0;
    std::size_t end = pos + 1;
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    return end > pos + 1 && end < text.size() && IsLetter(text[end]) ? end : 0;
}

// The text with its line-end hyphens joined: the word spelt solid when that
// lands on its own entry, else with the hyphen kept and the break removed;
// nothing when the text has no such hyphen, so a large text is not copied.
std::optional<std::string> JoinLineEndHyphens(const Tabla& tabla, std::string_view text) {
    bool found = false;
    for (std::size_t pos = text.find('-'); pos != std::string_view::npos && !found; pos = text.find('-', pos + 1)) {
        found = LineEndHyphenBreakEnd(text, pos) != 0;
    }
    if (!found) return std::nullopt;

    std::string solid;
    std::string hyphenated;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (const std::size_t end = LineEndHyphenBreakEnd(text, pos)) {
            hyphenated += '-';
            pos = end - 1;
            continue;
        }
        solid += text[pos];
        hyphenated += text[pos];
    }
    return ProbeLookUp(tabla, solid).own ? solid : hyphenated;
}

// What cannot be a word or phrase of the dictionary, whose headwords are
// letters with spaces, hyphens, apostrophes and full stops: empty or blank
// text, more than one line, no letter at all (a number), an address or a
// path.
bool CannotBeDictionaryText(std::string_view word) {
    // A one-letter word keeps the white space around it through the trimming.
    while (!word.empty() && (IsWordSpace(word.front()) || IsLineBreak(word.front()))) word.remove_prefix(1);
    while (!word.empty() && (IsWordSpace(word.back()) || IsLineBreak(word.back()))) word.remove_suffix(1);
    bool hasLetter = false;
    for (const char c : word) {
        if (IsLineBreak(c) || c == '@' || c == '/' || c == '\\') return true;
        hasLetter = hasLetter || IsLetter(c);
    }
    return !hasLetter;
}

// Where each word of the text ends, words being parted by spaces and tabs;
// stops counting past the longest headword.
std::vector<std::size_t> WordEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t pos = 0; pos < text.size() && ends.size() <= kLongestHeadwordWords;) {
        while (pos < text.size() && IsWordSpace(text[pos])) ++pos;
        if (pos == text.size()) break;
        while (pos < text.size() && !IsWordSpace(text[pos])) ++pos;
        ends.push_back(pos);
    }
    return ends;
}

// Whether a word has a character no headword has: headwords are letters,
// spaces, hyphens, apostrophes and full stops.
bool HasDigitOrSign(std::string_view word) {
    for (const char c : word) {
        if (!IsLetter(c) && !IsWordSpace(c) && !IsLineBreak(c) && c != '-' && c != '\'' && c != '.') return true;
    }
    return false;
}

// A footnote mark after a word: digits, the superscripts ¹ ² ³, an asterisk
// or a dagger ("house1", "house²", "house*").
bool IsFootnoteMark(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || b == 0xB9 || b == 0xB2 || b == 0xB3 || c == '*' || b == 0x86 || b == 0x87;
}

// A word with digits or signs gets a tip only as an entry, or as an entry
// followed by a footnote mark, which is dropped: such text is often a code,
// a number or a password, and no neighbour nor correction is shown for it.
std::optional<std::string> WordWithDigitsOrSigns(const Tabla& tabla, std::string_view text, std::string_view word) {
    if (ProbeLookUp(tabla, text).own) return std::string(text);
    std::string_view bare = word;
    while (!bare.empty() && IsFootnoteMark(bare.back())) bare.remove_suffix(1);
    if (bare.size() >= 2 && bare.size() < word.size() && !HasDigitOrSign(bare) && ProbeLookUp(tabla, bare).own) {
        return std::string(bare);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TextForTip(const Tabla& tabla, std::string_view copied) {
    const std::optional<std::string> joined = JoinLineEndHyphens(tabla, copied);
    const std::string_view text = joined ? std::string_view(*joined) : copied;
    const std::string_view word = TrimWord(text);
    if (CannotBeDictionaryText(word)) return std::nullopt;

    const std::vector<std::size_t> wordEnds = WordEnds(word);
    if (wordEnds.size() > kLongestHeadwordWords) return std::nullopt;
    if (wordEnds.size() <= 1) {
        return HasDigitOrSign(word) ? WordWithDigitsOrSigns(tabla, text, word) : std::string(text);
    }
    if (ProbeLookUp(tabla, text).own) return std::string(text);

    // Several words that are no entry: the longest whole-word start that is.
    for (std::size_t words = wordEnds.size() - 1; words >= 2; --words) {
        const std::string_view start = word.substr(0, wordEnds[words - 1]);
        if (ProbeLookUp(tabla, start).own) return std::string(start);
    }
    return std::nullopt;
}

}  // namespace vocablix
