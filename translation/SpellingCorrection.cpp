#include "translation/SpellingCorrection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "dictionary/Windows1252.h"
#include "translation/ProbedLookup.h"
#include "translation/WordRanks.h"

namespace vocablix {
namespace {

constexpr std::string_view kVowels = "aeiouy";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }
bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// The consonants spelt for one another by sound: "lisence", "critisize".
constexpr std::array<std::pair<char, char>, 4> kSoundAlikes = {{{'c', 's'}, {'s', 'c'}, {'s', 'z'}, {'z', 's'}}};

// The shortest word each kind of edit is tried on. A short word is a
// neighbour of many others, so only the cheapest edits are tried on it.
constexpr std::size_t kShortestForCheapEdits = 4;
constexpr std::size_t kShortestForLetterEdits = 4;
// A short word's vowels are not changed: "ling" is no misspelling of "long",
// nor "kang" of "king", but names and words the dictionary lacks.
constexpr std::size_t kShortestForSoundEdits = 6;
constexpr std::size_t kShortestForConsonantEdits = 7;
constexpr std::size_t kLongestForAnyTwoEdits = 10;

// The words of letters a correction is sought for; longer ones are no words.
constexpr std::size_t kLongestWord = 30;

using Emit = std::function<void(std::string&&, double cost)>;

// What each edit costs: the cheapest are the commonest misspellings.
constexpr double kCheapEdit = 1.0;      // doubled, undoubled, swapped, a vowel for another
constexpr double kLetterEdit = 2.0;     // a letter left out or a vowel added; "s" for "c"
constexpr double kConsonantEdit = 3.0;  // a consonant added, or one for another

// The cheapest edits: a letter doubled or undoubled, two neighbours
// swapped; with `sounds`, a vowel for another and a consonant for one that
// sounds alike.
void CheapEdits(std::string_view w, const Emit& emit, bool sounds) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        const char c = w[i];
        if (!IsLetter(c)) continue;
        const bool doubled = (i + 1 < w.size() && w[i + 1] == c) || (i > 0 && w[i - 1] == c);
        if (doubled && i + 1 < w.size() && w[i + 1] == c) {
            std::string s(w);
            s.erase(i, 1);
            emit(std::move(s), kCheapEdit);
        } else if (!doubled && i > 0) {
            std::string s(w);
            s.insert(i, 1, c);
            emit(std::move(s), kCheapEdit);
        }
        if (i + 1 < w.size() && w[i + 1] != c && IsLetter(w[i + 1])) {
            std::string s(w);
            std::swap(s[i], s[i + 1]);
            emit(std::move(s), kCheapEdit);
        }
        if (i == 0 || !sounds) continue;
        if (IsVowel(c)) {
            for (const char v : kVowels) {
                if (v == c) continue;
                std::string s(w);
                s[i] = v;
                emit(std::move(s), kCheapEdit);
            }
        }
        for (const auto& [from, to] : kSoundAlikes) {
            if (c != from) continue;
            std::string s(w);
            s[i] = to;
            emit(std::move(s), kLetterEdit);
        }
    }
}

// A letter left out after the first letter; with `sounds`, a vowel added.
void LetterEdits(std::string_view w, const Emit& emit, bool sounds) {
    for (std::size_t i = 1; i <= w.size(); ++i) {
        for (const char c : kLetters) {
            std::string s(w);
            s.insert(i, 1, c);
            emit(std::move(s), kLetterEdit);
        }
    }
    for (std::size_t i = 1; i < w.size() && sounds; ++i) {
        if (!IsVowel(w[i])) continue;
        std::string s(w);
        s.erase(i, 1);
        emit(std::move(s), kLetterEdit);
    }
}

// A consonant added, or one for another, after the first letter.
void ConsonantEdits(std::string_view w, const Emit& emit) {
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (IsVowel(w[i]) || !IsLetter(w[i])) continue;
        std::string s(w);
        s.erase(i, 1);
        emit(std::move(s), kConsonantEdit);
        for (const char c : kLetters) {
            if (c == w[i] || IsVowel(c)) continue;
            std::string t(w);
            t[i] = c;
            emit(std::move(t), kConsonantEdit);
        }
    }
}

// Whether a spelling lands on an entry or a form of one. An exact search
// settles most; only a word with an ending the look-up's rules take needs
// the whole look-up.
bool MayTakeEndingRule(std::string_view w) {
    return w.ends_with('s') || w.ends_with("ing") || w.ends_with("ly") || w.ends_with("ed");
}

// How likely a reader meant a candidate: the cost of the edits that make it
// from the copied word, plus half the decimal logarithm of its rank among
// the frequent words, so that a common word an edit further away ("which"
// for "wich") beats a rarer one ("wish" for "wich" is an edit too, but "s"
// for "c" costs as much as a letter left out). A candidate that is no
// frequent word counts as of rank 100,000 when it is a headword; when it only
// lands on an entry through an ending rule ("eraly" on Era + "ly"), it is no
// word at all and is dropped.
constexpr double kRankWeight = 0.5;
constexpr double kUnrankedLogRank = 5.0;
// The least likely candidate still suggested: a rare headword a letter
// away, a word of the list's second half a consonant away.
constexpr double kMostPlausibleScore = 5.0;

class CandidateTrial {
public:
    CandidateTrial(const Tabla& tabla, const WordRanks& ranks, std::string_view word)
        : tabla_(tabla), ranks_(ranks), word_(word) {}

    // A candidate made by costlier edits is tried only when it is a frequent
    // word: a rarer one could not be likely enough, and so most of the many
    // spellings two edits make need no search of the table.
    void Try(std::string&& candidate, double cost, bool frequentOnly = false) {
        if (candidate == word_) return;
        const int rank = ranks_.RankOf(candidate);
        if (rank == 0 && frequentOnly) return;
        if (!tried_.insert(candidate).second) return;
        const double logRank = rank > 0 ? std::log10(rank) : kUnrankedLogRank;
        if (tabla_.PositionOfKey(candidate) == 0) {
            if (rank == 0 || !MayTakeEndingRule(candidate) || !ProbeLookUp(tabla_, candidate).own) return;
        }
        const double score = cost + kRankWeight * logRank;
        if (!best_ || score < bestScore_) {
            best_ = std::move(candidate);
            bestScore_ = score;
        }
    }

    std::optional<std::string> Best() const {
        return best_ && bestScore_ <= kMostPlausibleScore ? best_ : std::nullopt;
    }

private:
    const Tabla& tabla_;
    const WordRanks& ranks_;
    std::string_view word_;
    std::unordered_set<std::string> tried_;
    std::optional<std::string> best_;
    double bestScore_ = 0;
};

bool IsWordOfLetters(std::string_view w) {
    return !w.empty() && w.size() <= kLongestWord && std::all_of(w.begin(), w.end(), [](char c) {
               return IsLetter(c) || c == '-' || c == '\'';
           });
}

}  // namespace

std::optional<std::string> CorrectSpelling(const Tabla& tabla, std::string_view word, const WordRanks& ranks) {
    if (!IsWordOfLetters(word) || word.size() < kShortestForCheapEdits) return std::nullopt;
    CandidateTrial trial(tabla, ranks, word);
    const bool sounds = word.size() >= kShortestForSoundEdits;
    CheapEdits(word, [&](std::string&& candidate, double cost) { trial.Try(std::move(candidate), cost); }, sounds);
    if (word.size() >= kShortestForLetterEdits) {
        LetterEdits(word, [&](std::string&& candidate, double cost) { trial.Try(std::move(candidate), cost); },
                    sounds);
        // Two of the cheapest edits ("tommorow", "ommision"); in a long word,
        // which makes thousands of such spellings, only frequent words.
        const bool frequentOnly = word.size() > kLongestForAnyTwoEdits;
        CheapEdits(word, [&](std::string&& once, double first) {
            CheapEdits(once, [&](std::string&& twice, double second) {
                trial.Try(std::move(twice), first + second, frequentOnly);
            }, sounds);
        }, sounds);
    }
    if (word.size() >= kShortestForConsonantEdits) {
        ConsonantEdits(word, [&](std::string&& candidate, double cost) { trial.Try(std::move(candidate), cost, true); });
    }
    return trial.Best();
}

std::string FoldDiacritics(std::string_view word) {
    // Windows-1252 0xC0-0xFF, capitals and small letters alike; "" keeps the byte.
    static constexpr std::array<std::string_view, 64> kLatin1 = {
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // À-Ï
        "d", "n", "o", "o", "o", "o", "o", "",  "o", "u", "u", "u", "u", "y", "",   "ss",  // Ð-ß
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // à-ï
        "d", "n", "o", "o", "o", "o", "o", "",  "o", "u", "u", "u", "u", "y", "",   "y"};  // ð-ÿ
    std::string folded;
    folded.reserve(word.size());
    for (const char c : word) {
        const auto b = static_cast<unsigned char>(c);
        std::string_view plain;
        if (b >= 0xC0 && !kLatin1[b - 0xC0].empty()) {
            plain = kLatin1[b - 0xC0];
        } else if (b == 0x8A || b == 0x9A) {
            plain = "s";  // Š š
        } else if (b == 0x8E || b == 0x9E) {
            plain = "z";  // Ž ž
        } else if (b == 0x8C || b == 0x9C) {
            plain = "oe";  // Œ œ
        } else if (b == 0x9F) {
            plain = "y";  // Ÿ
        }
        if (plain.empty()) {
            folded += c;
        } else {
            folded += plain;
        }
    }
    return LowerAscii(folded);
}

}  // namespace vocablix
