#include "translation/BuscarPalabra.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace vocablix {
namespace {

// Full stop, comma, space, colon, semicolon, parentheses, square and curly
// brackets, hyphen, low line, quotation mark and apostrophe.
constexpr std::string_view kDelimiters = "., :;)([]{}-_\"'";

// A set of bytes tested in one step: trimming runs on every keystroke in the
// search box and for every copied text.
class ByteSet {
public:
    constexpr ByteSet(std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) {
            for (const char b : part) in_[static_cast<unsigned char>(b)] = true;
        }
    }
    constexpr bool Has(char b) const { return in_[static_cast<unsigned char>(b)]; }

private:
    std::array<bool, 256> in_{};
};

// What copied text carries after a word: the delimiters; tab, CR, LF and the
// no-break space; "?", "!" and the ellipsis; the closing quotes ” ’ and ».
constexpr ByteSet kAfterWord{kDelimiters, "\t\r\n\xa0?!\x85\x94\x92\xbb"};

// And before it: space, tab, CR, LF and the no-break space; the opening
// brackets ( [ {; the quotes " ' “ ‘ and «; the Spanish ¿ and ¡.
constexpr ByteSet kBeforeWord{" \t\r\n\xa0([{\"'\x93\x91\xab\xbf\xa1"};

bool IsDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

// The owner in a possessive, "man" in "man's" or "man’s"; empty for a word
// that does not end in "'s" or "’s" after at least one character.
std::string_view PossessiveOwner(std::string_view word) {
    if (word.size() < 3 || !word.ends_with('s')) return {};
    const char apostrophe = word[word.size() - 2];
    return apostrophe == '\'' || apostrophe == '\x92' ? word.substr(0, word.size() - 2) : std::string_view();
}

// The word with the full stop that follows it in the text, or empty when
// none follows it.
std::string_view WithFullStopAfter(std::string_view text, std::string_view word) {
    const auto end = static_cast<std::size_t>(word.data() - text.data()) + word.size();
    return end < text.size() && text[end] == '.' ? text.substr(end - word.size(), word.size() + 1) : std::string_view();
}

// A compound spelt otherwise than the dictionary spells it: with hyphens
// for its spaces and hyphens ("well known" finds Well-known), solid ("e-mail"
// finds Email) or spaced. Each spelling is searched exactly: no word is made
// up, only the dictionary's own compounds are found.
bool FindOtherSpelling(KeySearch& tabla, std::string_view word) {
    if (word.find_first_of("- ") == std::string_view::npos) return false;
    std::string hyphenated;
    std::string solid;
    std::string spaced;
    for (const char c : word) {
        const bool joint = c == '-' || c == ' ';
        hyphenated += joint ? '-' : c;
        spaced += joint ? ' ' : c;
        if (!joint) solid += c;
    }
    for (const std::string& spelling : {hyphenated, solid, spaced}) {
        if (spelling != word && tabla.FindKey(spelling)) return true;
    }
    return false;
}

// Stems of 1 or 2 letters found exactly would be mostly wrong ("bing" ->
// "be", "fly" -> "f"): they are left to the nearest search, except where the
// look-up always searched them exactly ("is" -> "i", "zed" -> "ze").
constexpr std::size_t kShortestStem = 3;

// One way an English ending may have been added to a stem: a word ending in
// `tail` loses `cut` characters and gains `add` ("cities": "ies" -> "y").
// With `undouble`, the rest must end in a doubled consonant or "ck", which
// loses its last letter ("spitting" -> "spitt" -> "spit", "panicking" ->
// "panic"); not a double s, which is mostly the stem's own ("hissing" is
// not "his"). A key shorter than `shortest` is not searched ("go" alone is
// not, "go along" is).
struct Spelling {
    std::string_view tail;
    std::size_t cut;
    std::string_view add = "";
    std::size_t shortest = kShortestStem;
    bool undouble = false;
};

// An ending's stems are searched exactly in this order; the first found
// places the table. When none is, the rule makes a nearest search for the
// word less `nearestCut` characters, except the plural rule, which lets the
// later rules and the fallback run.
struct SuffixRule {
    std::string_view ending;
    std::size_t longerThan;  // the word's length must exceed this
    std::string_view note;
    std::span<const Spelling> stems;
    std::size_t nearestCut;
};

// The stems of each ending, likeliest first. The silent e comes before the
// bare stem ("hated", "hating": Hate before Hat), as it always did for
// "-ed"; "-le" before the bare stem for adverbs ("singly": Single before
// Sing); the bare stem before the undoubled one ("adding": Add before Ad).
constexpr Spelling kPluralStems[] = {
    {"s", 1, "", 0},  // houses, walks
    {"ies", 3, "y"},  // cities, tries
    {"ses", 2},       // buses
    {"xes", 2},       // boxes
    {"zes", 2},       // buzzes
    {"ches", 2},      // churches
    {"shes", 2},      // wishes
    {"oes", 2},       // heroes, potatoes
};
constexpr Spelling kGerundStems[] = {
    {"ying", 4, "ie"},                    // dying, tying
    {"ing", 3, "e"},                      // rotating, snoring
    {"ing", 3},                           // walking
    {"ing", 3, "", kShortestStem, true},  // spitting, skipping
};
constexpr Spelling kAdverbStems[] = {
    {"bly", 1, "e"},  // ably, possibly
    {"dly", 1, "e"},  // idly
    {"gly", 1, "e"},  // singly
    {"ply", 1, "e"},  // simply
    {"tly", 1, "e"},  // gently, subtly
    {"ly", 2},        // quickly
    {"ily", 3, "y"},  // happily
    {"ally", 4},      // basically
    {"uly", 2, "e"},  // truly, duly
};
constexpr Spelling kParticipleStems[] = {
    {"ed", 1, "", 0},                    // loved
    {"ed", 2, "", 0},                    // walked
    {"ied", 3, "y"},                     // tried
    {"ed", 2, "", kShortestStem, true},  // stopped, permitted
};

constexpr SuffixRule kPluralRule{"s", 0, kNotaPlural, kPluralStems, 0};
constexpr SuffixRule kGerundRule{"ing", 3, kNotaGerundio, kGerundStems, 3};
constexpr SuffixRule kAdverbRule{"ly", 2, kNotaMente, kAdverbStems, 2};
constexpr SuffixRule kParticipleRule{"ed", 2, kNotaParticipio, kParticipleStems, 2};

// The rules that end in a nearest search, in the order they are tried.
constexpr const SuffixRule* kNearestRules[] = {&kGerundRule, &kAdverbRule, &kParticipleRule};

// The verb forms a phrase's first word is tried as ("gives up", "giving up",
// "looked after").
constexpr const SuffixRule* kPhraseRules[] = {&kPluralRule, &kGerundRule, &kParticipleRule};

// The note of an "-s" the plural rule took off: the third person's when the
// entry reached is a verb and no noun (none of its parts of speech, parted
// by "; ", starts with "s. "), " Plural " otherwise. One pass, which stops
// at the first noun: most entries reached so start with one.
std::string_view PluralNote(KeySearch& tabla) {
    const std::string_view translation = tabla.CurrentTranslation();
    bool verb = false;
    for (std::size_t start = 0; start < translation.size();) {
        const std::string_view part = translation.substr(start);
        if (part.starts_with("s. ")) return kNotaPlural;
        verb = verb || part.starts_with("v. ");
        const std::size_t next = translation.find("; ", start);
        if (next == std::string_view::npos) break;
        start = next + 2;
    }
    return verb ? kNotaTerceraPersona : kNotaPlural;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The stem a spelling makes of the word, followed by `after`, if the
// spelling applies to the word. A key with letters added is made in `buffer`.
std::optional<std::string_view> MakeStem(std::string_view word, const Spelling& spelling, std::string_view after,
                                         std::string& buffer) {
    if (!word.ends_with(spelling.tail) || word.size() < spelling.cut) return std::nullopt;
    std::string_view rest = word.substr(0, word.size() - spelling.cut);
    if (spelling.undouble) {
        const std::size_t n = rest.size();
        const bool doubled = n >= 2 && ((rest[n - 1] == rest[n - 2] && !IsVowel(rest[n - 1]) && rest[n - 1] != 's') ||
                                        rest.ends_with("ck"));
        if (!doubled) return std::nullopt;
        rest.remove_suffix(1);
    }
    if (rest.size() + spelling.add.size() + after.size() < spelling.shortest) return std::nullopt;
    if (spelling.add.empty() && after.empty()) return rest;
    buffer.assign(rest);
    buffer += spelling.add;
    buffer += after;
    return buffer;
}

bool Matches(const SuffixRule& rule, std::string_view word) {
    return word.size() > rule.longerThan && word.ends_with(rule.ending);
}

// Searches exactly for the rule's stems of the word, each followed by
// `after`; true when one is found.
bool FindStem(KeySearch& tabla, const SuffixRule& rule, std::string_view word, std::string_view after,
              std::string& buffer) {
    for (const Spelling& spelling : rule.stems) {
        const std::optional<std::string_view> key = MakeStem(word, spelling, after, buffer);
        if (key && tabla.FindKey(*key)) return true;
    }
    return false;
}

// A phrase whose first word is a regular verb form: "giving up", "looked
// after", "carried out" and "gives up" find Give up, Look after, Carry out
// and Give up, with the note of the form.
bool FindPhraseOfForm(KeySearch& tabla, std::string_view text, SuffixNoteSink& psufijo, std::string& buffer) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return false;
    const std::string_view first = text.substr(0, space);
    for (const SuffixRule* rule : kPhraseRules) {
        if (Matches(*rule, first) && FindStem(tabla, *rule, first, text.substr(space), buffer)) {
            psufijo.SetNote(rule == &kPluralRule ? PluralNote(tabla) : rule->note);
            return true;
        }
    }
    return false;
}

// Everything after a failed exact search: the plural's stems, a phrase
// whose first word is a form, the other endings, then the nearest key.
void FindBySuffixRules(KeySearch& tabla, std::string_view word, SuffixNoteSink& psufijo) {
    std::string buffer;
    if (Matches(kPluralRule, word) && FindStem(tabla, kPluralRule, word, "", buffer)) {
        psufijo.SetNote(PluralNote(tabla));
        return;
    }
    if (FindPhraseOfForm(tabla, word, psufijo, buffer)) return;
    for (const SuffixRule* rule : kNearestRules) {
        if (!Matches(*rule, word)) continue;
        if (!FindStem(tabla, *rule, word, "", buffer)) {
            tabla.FindNearest(word.substr(0, word.size() - rule->nearestCut));
        }
        psufijo.SetNote(rule->note);
        return;
    }
    tabla.FindNearest(word);
}

}  // namespace

std::string_view TrimTrailingDelimiters(std::string_view word) {
    while (word.size() > 2 && IsDelimiter(word.back())) word.remove_suffix(1);
    return word;
}

std::string_view TrimWord(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && kBeforeWord.Has(text[first])) ++first;
    while (end > first && kAfterWord.Has(text[end - 1])) --end;
    if (end - first >= 2) return text.substr(first, end - first);
    // Fewer than 2 characters would be left: a one-letter word, or nothing but
    // punctuation and white space. Such a text is trimmed as it always was.
    return TrimTrailingDelimiters(text);
}

void BuscarPalabra(KeySearch& tabla, std::string_view palabra, SuffixNoteSink& psufijo) {
    const std::string_view word = TrimWord(palabra);
    psufijo.SetNote("");
    if (tabla.FindKey(word)) return;

    // An abbreviation's full stop goes with the punctuation trimmed after a
    // word; one that is no entry without it is looked up with it ("et seq.").
    if (const std::string_view withFullStop = WithFullStopAfter(palabra, word); !withFullStop.empty()) {
        if (tabla.FindKey(withFullStop)) return;
    }
    if (FindOtherSpelling(tabla, word)) return;

    // A possessive that is no entry itself is looked up as its owner: "man's"
    // finds Man, "going's" finds Go by the gerund rule. With a typographic
    // apostrophe it is first tried with a straight one, as the dictionary
    // spells contractions, so "it’s" finds It's rather than It.
    if (const std::string_view owner = PossessiveOwner(word); !owner.empty()) {
        if (word[owner.size()] == '\x92') {
            std::string straight(word);
            straight[owner.size()] = '\'';
            if (tabla.FindKey(straight)) return;
        }
        if (!tabla.FindKey(owner)) FindBySuffixRules(tabla, owner, psufijo);
        return;
    }
    FindBySuffixRules(tabla, word, psufijo);
}

}  // namespace vocablix
