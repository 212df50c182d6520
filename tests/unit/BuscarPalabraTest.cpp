#include <gtest/gtest.h>

#include "common/FixtureDictionary.h"
#include "dictionary/Tabla.h"
#include "translation/BuscarPalabra.h"

namespace vocablix {
namespace {

// Passes searches to a real table and writes each one down, e.g. "exact walke".
class RecordingSearch : public KeySearch {
public:
    explicit RecordingSearch(Tabla& tabla) : tabla_(tabla) {}
    bool FindKey(std::string_view key) override {
        searches.push_back("exact " + std::string(key));
        return tabla_.FindKey(key);
    }
    void FindNearest(std::string_view key) override {
        searches.push_back("nearest " + std::string(key));
        tabla_.FindNearest(key);
    }
    std::vector<std::string> searches;

private:
    Tabla& tabla_;
};

class NoteCapture : public SuffixNoteSink {
public:
    void SetNote(std::string_view note) override {
        caption = note;
        ++writes;
    }
    std::string caption = "stale";
    int writes = 0;
};

struct LookupCase {
    std::string word;
    std::vector<std::string> searches;
    std::string current;
    std::string_view note;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << '"' << c.word << '"'; }

class BuscarPalabraTest : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override { test::OpenOn(tabla, test::FixtureStoredValue()); }
    Tabla tabla;
};

TEST_P(BuscarPalabraTest, MakesTheseSearchesAndLeavesThisEntryAndNote) {
    const LookupCase& c = GetParam();
    ASSERT_TRUE(tabla.FindKey("table"));  // some entry other than the first
    RecordingSearch search(tabla);
    NoteCapture note;
    const std::string word = c.word;

    BuscarPalabra(search, word, note);

    EXPECT_EQ(search.searches, c.searches);
    EXPECT_EQ(tabla.TablaINGLES.AsString(), c.current);
    EXPECT_EQ(note.caption, c.note);
    EXPECT_EQ(word, c.word);  // the caller's text is left alone
}

const std::string_view kNone = "";

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BuscarPalabraTest,
    testing::Values(
        LookupCase{"walked", {"exact walked", "exact walke", "exact walk"}, "Walk", kNotaParticipio},
        LookupCase{"loved", {"exact loved", "exact love"}, "Love", kNotaParticipio},
        LookupCase{"houses", {"exact houses", "exact house"}, "House", kNotaPlural},
        LookupCase{"walking", {"exact walking", "nearest walk"}, "Walk", kNotaGerundio},
        LookupCase{"quickly", {"exact quickly"}, "Quickly", kNone},
        LookupCase{"house.", {"exact house"}, "House", kNone},
        LookupCase{"kisses", {"exact kisses", "exact kisse", "nearest kisses"}, "Love", kNone}));
// clang-format on

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Trimming, BuscarPalabraTest,
    testing::Values(LookupCase{"house.)", {"exact house"}, "House", kNone},
                    LookupCase{"house...", {"exact house"}, "House", kNone},
                    LookupCase{"house!)", {"exact house!", "nearest house!"}, "I", kNone},
                    LookupCase{"(house)", {"exact (house", "nearest (house"}, "Abandoned", kNone},
                    LookupCase{")))", {"exact ))", "nearest ))"}, "Abandoned", kNone},
                    LookupCase{"a.", {"exact a.", "nearest a."}, "Abandoned", kNone},
                    LookupCase{"ab,", {"exact ab", "nearest ab"}, "Abandoned", kNone},
                    LookupCase{"zoo\"'-_", {"exact zoo"}, "Zoo", kNone},
                    LookupCase{"walk\t", {"exact walk\t", "nearest walk\t"}, "Zoo", kNone},
                    LookupCase{"house\n", {"exact house\n", "nearest house\n"}, "I", kNone}));
// clang-format on

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ShortWordsAndCase, BuscarPalabraTest,
    testing::Values(
        LookupCase{"", {"exact ", "nearest "}, "Abandoned", kNone},
        LookupCase{"s", {"exact s", "exact ", "nearest s"}, "Stammering", kNone},
        LookupCase{"is", {"exact is", "exact i"}, "I", kNotaPlural},
        LookupCase{"ly", {"exact ly", "nearest ly"}, "Quick", kNone},
        LookupCase{"ed", {"exact ed", "nearest ed"}, "Far-sighted", kNone},
        LookupCase{"fly", {"exact fly", "nearest f"}, "Far-sighted", kNotaMente},
        LookupCase{"zed", {"exact zed", "exact ze", "exact z", "nearest z"}, "Zoo", kNotaParticipio},
        LookupCase{"bing", {"exact bing", "nearest b"}, "Counterrevolutionary", kNotaGerundio},
        LookupCase{"ing", {"exact ing", "nearest ing"}, "Love", kNone},
        LookupCase{"Walking", {"exact Walking", "nearest Walk"}, "Walk", kNotaGerundio},
        LookupCase{"WALKING", {"exact WALKING", "nearest WALKING"}, "Zoo", kNone},
        LookupCase{"HOUSES", {"exact HOUSES", "nearest HOUSES"}, "I", kNone},
        LookupCase{"abatement", {"exact abatement"}, "Abatement", kNone}));
// clang-format on

TEST(TrimTrailingDelimiters, NeverLeavesFewerThanTwoCharacters) {
    EXPECT_EQ(TrimTrailingDelimiters("..."), "..");
    EXPECT_EQ(TrimTrailingDelimiters("x)"), "x)");
    EXPECT_EQ(TrimTrailingDelimiters("ab[]{}"), "ab");
    EXPECT_EQ(TrimTrailingDelimiters("a?."), "a?");
}

TEST(BuscarPalabraErrors, PassTableErrorsToTheCallerAfterClearingTheNote) {
    Tabla closed;
    NoteCapture note;
    EXPECT_THROW(BuscarPalabra(closed, "walked", note), std::runtime_error);
    EXPECT_EQ(note.caption, "");
}

}  // namespace
}  // namespace vocablix
