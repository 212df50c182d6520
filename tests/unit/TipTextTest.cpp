// Which copied texts get a tip, and the text looked up for it, on the small
// fixture dictionary; and the look-up tried without moving the table.
#include <gtest/gtest.h>

#include <optional>

#include "common/FixtureDictionary.h"
#include "translation/BuscarPalabra.h"
#include "translation/ProbedLookup.h"
#include "translation/TipText.h"

namespace vocablix {
namespace {

class TipTextTest : public testing::Test {
protected:
    TipTextTest() { test::OpenOn(tabla, test::FixtureStoredValue()); }
    Tabla tabla;
};

struct TipCase {
    const char* copied;  // as the watcher reads it: lower-cased, untrimmed
    std::optional<const char*> lookedUp;
};

TEST_F(TipTextTest, AWordOrPhraseGetsATipAndOtherTextNone) {
    const TipCase cases[] = {
        // Single words, entries or not, keep the nearest entry as last resort.
        {"house", "house"},
        {"walked,", "walked,"},
        {"(house)\r\n", "(house)\r\n"},
        {"counterrevolutionaryxyz", "counterrevolutionaryxyz"},
        {"a", "a"},
        {"a\r\n", "a\r\n"},  // a line break at the end is no line break inside
        {"far-sighted", "far-sighted"},
        // Several words: an entry, a form of one, or a whole-word start of
        // at least two words that is one.
        {"audio frequency", "audio frequency"},
        {"audio frequency.", "audio frequency."},
        {"audio frequency of it", "audio frequency"},
        {"audio frequency in walked houses now", "audio frequency"},
        {"big house", std::nullopt},
        {"walk house", std::nullopt},
        {"the house is near the river.", std::nullopt},
        {"audio frequency a b c d e", std::nullopt},  // 7 words: more than any headword
        // Empty, blank, more than one line.
        {"", std::nullopt},
        {"   \t", std::nullopt},
        {"\r\n", std::nullopt},
        {"house\nwalk", std::nullopt},
        {"morning\r\nkitchen", std::nullopt},
        // No letter, an address, a path.
        {"1984", std::nullopt},
        {"3.14", std::nullopt},
        {"--", std::nullopt},
        {"https://example.org/house", std::nullopt},
        {"house@example.org", std::nullopt},
        {"/usr/share/house", std::nullopt},
        {"c:\\house", std::nullopt},
        {"walk/zoo", std::nullopt},
        // Digits or signs: an entry, or an entry with a footnote mark, which
        // is dropped; no tip otherwise, whatever the neighbours.
        {"3d", std::nullopt},
        {"covid-19", std::nullopt},
        {"c++", std::nullopt},
        {"walk&zoo", std::nullopt},
        {"house1", "house"},
        {"house\xb2", "house"},   // ²
        {"houses12*", "houses"},  // a form, then a footnote's digits and mark
        {"zzz1", std::nullopt},   // no entry before the mark
        {"1house", std::nullopt},
        // A word of letters that is no entry still gets a tip (a correction or
        // "missing").
        {"hosue", "hosue"},
        // A word hyphenated at a line end: joined where that is an entry or
        // a form of one, else the hyphen stays.
        {"ab-\nate", "abate"},
        {"hou-\r\nses.", "houses."},
        {"wal-\rked", "walked"},
        {"far-\nsighted", "far-sighted"},
        {"walk-\n", "walk-\n"},  // no word goes on after the break
    };
    for (const auto& [copied, lookedUp] : cases) {
        const std::optional<std::string> text = TextForTip(tabla, copied);
        if (lookedUp) {
            EXPECT_EQ(text, std::optional<std::string>(*lookedUp)) << copied;
        } else {
            EXPECT_EQ(text, std::nullopt) << copied;
        }
    }
}

TEST_F(TipTextTest, DecidesWithoutMovingTheTable) {
    tabla.FindKey("zoo");
    for (const char* copied : {"audio frequency of it", "ab-\nate", "big house", "house"}) TextForTip(tabla, copied);
    EXPECT_EQ(tabla.TablaINGLES.AsString(), "Zoo");
}

class NoteCapture : public SuffixNoteSink {
public:
    void SetNote(std::string_view text) override { note = text; }
    std::string note;
};

TEST_F(TipTextTest, AProbedLookUpFindsWhatTheLookUpOnTheTableFinds) {
    for (const char* word : {"walked", "walking", "houses", "quickly", "kisses", "zzz", "", "abandonedly", "house's",
                             "audio frequencies", "stamp"}) {
        const ProbedLookup probed = ProbeLookUp(tabla, word);
        NoteCapture note;
        BuscarPalabra(tabla, word, note);
        EXPECT_EQ(probed.position, tabla.RecNo()) << word;
        EXPECT_EQ(probed.note, note.note) << word;
    }
}

TEST_F(TipTextTest, AProbedLookUpSaysWhetherTheEntryIsTheWordsOwn) {
    const std::pair<const char*, bool> cases[] = {
        {"house", true},  {"houses", true},  {"walking", true}, {"walked", true},
        {"house's", true}, {"kisses", false}, {"zzz", false},    {"walkabout", false},
    };
    for (const auto& [word, own] : cases) EXPECT_EQ(ProbeLookUp(tabla, word).own, own) << word;
}

}  // namespace
}  // namespace vocablix
