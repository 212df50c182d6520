// The spelling correction and the answer for a copied or typed word: on a
// small dictionary and word list of their own, where each case shows one
// rule, and on the dictionary the program carries with the lists of common
// misspellings and made-up words written down before the correction was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/EmbeddedTabla.h"
#include "common/FixtureDictionary.h"
#include "dictionary/DataPacket.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/Tabla.h"
#include "dictionary/Windows1252.h"
#include "translation/BuscarPalabra.h"
#include "translation/ProbedLookup.h"
#include "translation/SpellingCorrection.h"
#include "translation/WordAnswer.h"
#include "translation/WordRanks.h"

namespace vocablix {
namespace {

// A word list of its own: hashes sorted, each with its rank.
class SmallWordRanks {
public:
    explicit SmallWordRanks(const std::vector<std::pair<std::string, int>>& words) {
        std::vector<std::pair<std::uint32_t, std::uint16_t>> sorted;
        for (const auto& [word, rank] : words) sorted.emplace_back(WordRanks::Hash(word), rank);
        std::sort(sorted.begin(), sorted.end());
        for (const auto& [hash, rank] : sorted) {
            hashes_.push_back(hash);
            ranks_.push_back(rank);
        }
    }
    WordRanks Ranks() const { return WordRanks(hashes_, ranks_); }

private:
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint16_t> ranks_;
};

class SpellingCorrection : public ::testing::Test {
protected:
    SpellingCorrection() {
        stored_ = WriteStoredDictionary(std::vector<PacketEntry>{
            {"Abc", "s. abecedario."},
            {"Era", "s. era."},
            {"Finale", "s. final."},
            {"Finally", "adv. finalmente."},
            {"Grammar", "s. gram\xe1tica."},
            {"Pebble", "s. guijarro."},
            {"Receive", "v. recibir."},
            {"Which", "pron. que, cual."},
            {"Wish", "v. desear; s. deseo."},
        });
        test::OpenOn(tabla_, stored_);
    }
    std::optional<std::string> Correct(std::string_view word) {
        return CorrectSpelling(tabla_, word, ranks_.Ranks());
    }

    std::vector<std::uint8_t> stored_;
    Tabla tabla_;
    // "pebbling" and "finale" are no frequent words; "early" is no entry.
    SmallWordRanks ranks_{{{"which", 30},
                           {"wish", 400},
                           {"finally", 500},
                           {"early", 600},
                           {"received", 800},
                           {"receive", 900},
                           {"grammar", 5000},
                           {"era", 9000}}};
};

TEST_F(SpellingCorrection, SuggestsTheLikeliestWordOrNone) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"grammer", "grammar"},        // a vowel for another
        {"recieve", "receive"},        // "ie" for "ei"
        {"recieved", "received"},      // a form, found through the participle rule
        {"finaly", "finally"},         // "finale" is as near, but rare
        {"wich", "which"},             // a letter left out beats "s" for "c", with the commoner word
        {"grammmar", "grammar"},       // a letter tripled
        {"gramar", "grammar"},         // undoubled
        {"eraly", std::nullopt},       // only Era + "ly" is near, and that is no word
        {"prebbling", std::nullopt},   // Pebble + "ing" is no frequent word, a consonant away
        {"abx", std::nullopt},         // too short for any edit
        {"zzzzzzz", std::nullopt},     // far from every word
        {"gr4mmar", std::nullopt},     // digits are no misspelling
        {"grammar", std::nullopt},     // the word itself is no correction
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(Correct(word), expected) << word;
}

TEST_F(SpellingCorrection, AnswersOwnSuggestedOrMissing) {
    const WordRanks ranks = ranks_.Ranks();
    struct Case {
        std::string text;
        WordAnswer::Kind kind;
        std::string lookUp;
    };
    const Case cases[] = {
        {"wishes", WordAnswer::Kind::Own, "wishes"},            // a form of an entry
        {"Grammar.", WordAnswer::Kind::Own, "Grammar."},        // as copied, punctuation and all
        {"\xc9ra", WordAnswer::Kind::Own, "era"},               // "Éra": the diacritic taken off
        {"grammer,", WordAnswer::Kind::Suggested, "grammar"},   // the correction, without the comma
        {"gr\xe0mmer", WordAnswer::Kind::Suggested, "grammar"},  // "gràmmer": folded, then corrected
        {"zzzzzzz", WordAnswer::Kind::Missing, ""},
        {"wish you", WordAnswer::Kind::Missing, ""},  // a phrase is not corrected
    };
    for (const Case& c : cases) {
        const WordAnswer answer = AnswerFor(tabla_, c.text, ranks);
        EXPECT_EQ(answer.kind, c.kind) << c.text;
        EXPECT_EQ(answer.lookUp, c.lookUp) << c.text;
    }
}

TEST_F(SpellingCorrection, NotesSayWhatTheAnswerIs) {
    EXPECT_EQ(CorrectionNote(""), " Correcci\xf3n ");
    EXPECT_EQ(CorrectionNote(kNotaParticipio), " Correcci\xf3n, Participio ");
    const WordRanks ranks = ranks_.Ranks();
    // The search box's note names the headword of the entry meant.
    EXPECT_EQ(TypedTextNote(tabla_, AnswerFor(tabla_, "recieved", ranks)), " \xbfReceive? ");
    EXPECT_EQ(TypedTextNote(tabla_, AnswerFor(tabla_, "zzzzzzz", ranks)), " No est\xe1 ");
}

TEST(FoldDiacritics, TakesOffDiacriticsAndLowersCapitals) {
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xe9", "cafe"},                 // café
        {"na\xefve", "naive"},               // naïve
        {"R\xc9SUM\xc9", "resume"},          // RÉSUMÉ
        {"\x8cuvre", "oeuvre"},              // Œuvre
        {"stra\xdf" "e", "strasse"},         // straße
        {"se\xf1or", "senor"},               // señor
        {"house-boat's", "house-boat's"},    // nothing to fold
        {"\xd7\xf7", "\xd7\xf7"},            // × and ÷ are no letters
    };
    for (const auto& [word, folded] : cases) EXPECT_EQ(FoldDiacritics(word), folded) << word;
}

// A list of the tests' data folder: lines of words, or of word TAB word meant.
std::vector<std::vector<std::string>> ReadList(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(Utf8ToWindows1252(line.substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Where the look-up of a word leads by its ending rule alone, as if the word
// were no entry: "committed" leads to Commit. 0 when no rule's stem is an
// entry.
class WithoutTheWord : public KeySearch, public SuffixNoteSink {
public:
    WithoutTheWord(const Tabla& tabla, std::string_view word) : tabla_(tabla), word_(word) {}
    bool FindKey(std::string_view key) override {
        const int position = CompareKeys(key, word_) == 0 ? 0 : tabla_.PositionOfKey(key);
        if (position != 0) exact_ = position;
        return position != 0;
    }
    void FindNearest(std::string_view) override { exact_ = 0; }
    void SetNote(std::string_view) override {}
    int StemPosition() {
        BuscarPalabra(*this, word_, *this);
        return exact_;
    }

private:
    const Tabla& tabla_;
    std::string word_;
    int exact_ = 0;
};

// What a copied text shows: the position of the entry, 0 when missing.
int ShownPosition(const Tabla& tabla, const std::string& copied) {
    const WordAnswer answer = AnswerFor(tabla, copied, EnglishWordRanks());
    return answer.kind == WordAnswer::Kind::Missing ? 0 : ProbeLookUp(tabla, answer.lookUp).position;
}

TEST(SpellingCorrectionLists, CommonMisspellingsShowTheWordMeant) {
    const Tabla& tabla = test::EmbeddedTabla();
    int meant = 0;
    std::string misses;
    const auto rows = ReadList(VOCABLIX_MISSPELLINGS);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u) << "not misspelling TAB word meant: " << row[0];
        const int shown = ShownPosition(tabla, row[0]);
        const int own = ProbeLookUp(tabla, row[1]).position;
        const bool ok = shown != 0 && (shown == own || shown == WithoutTheWord(tabla, row[1]).StemPosition());
        if (ok) {
            ++meant;
        } else {
            misses += " " + row[0] + (shown == 0 ? "" : "->" + std::string(tabla.EntryAt(shown).ingles));
        }
    }
    std::cout << "[ FIGURES  ] of " << rows.size() << " common misspellings, " << meant
              << " show the word meant or its base; not:" << Windows1252ToUtf8(misses) << '\n';
    EXPECT_GE(meant * 10, static_cast<int>(rows.size()) * 9) << misses;
}

TEST(SpellingCorrectionLists, MadeUpWordsAreMissingNotCorrected) {
    const Tabla& tabla = test::EmbeddedTabla();
    std::string corrected;
    for (const auto& row : ReadList(VOCABLIX_MADE_UP_WORDS)) {
        const WordAnswer answer = AnswerFor(tabla, row[0], EnglishWordRanks());
        const bool knownMiss = row.size() == 2 && row[1] == "miss";
        if (answer.kind != WordAnswer::Kind::Missing) corrected += " " + row[0] + "->" + answer.lookUp;
        // A word marked "miss" that is no longer corrected loses its mark.
        EXPECT_EQ(answer.kind == WordAnswer::Kind::Missing, !knownMiss) << row[0] << " shown as " << answer.lookUp;
    }
    std::cout << "[ FIGURES  ] made-up words shown as a correction:" << (corrected.empty() ? " none" : corrected)
              << '\n';
}

}  // namespace
}  // namespace vocablix
