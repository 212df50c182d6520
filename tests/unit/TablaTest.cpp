/*
 * Checks a table of headwords and translations from opening it to searching it and moving through
 * it, partly on a shared fixture of 31 entries and partly on small packets built for a single
 * case. Entries are written to stored bytes, the bytes are given to a Tabla, and opening it makes
 * them readable by positions counted from 1, with 0 standing for no entry. The order of calls
 * matters: data goes in before Open, searches and moves need an open table, and the data cannot be
 * replaced while it is open. Searches are checked against headwords known from the fixture or
 * against a plain scan, and failures against the exact text of the TablaError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/FixtureDictionary.h"
#include "dictionary/KeyOrder.h"
#include "dictionary/Tabla.h"
#include "dictionary/TablaError.h"

namespace vocablix {
namespace {

using test::FixtureStoredValue;
using test::OpenOn;

// GoogleTest builds a new fixture object for each test and each parameter, so a test always starts
// on a newly opened table and a move made in one cannot show in another.
class TablaTest : public testing::Test {
protected:
    void SetUp() override { OpenOn(tabla, FixtureStoredValue()); }
    std::string Ingles() const { return tabla.TablaINGLES.AsString(); }
    // Scans from the front and compares the stored letters exactly, unlike the table's own
    // searches, which ignore case. That lets a test tell "STress" from "Stress", and the first of
    // two identical headwords wins.
    int PositionOf(const std::string& headword) const {
        for (int i = 1; i <= tabla.RecordCount(); ++i) {
            if (tabla.EntryAt(i).ingles == headword) return i;
        }
        return 0;
    }
    Tabla tabla;
};

// The second Open comes while the table is already open and has moved to Zoo. It must leave the
// position alone, not go back to the first entry.
TEST_F(TablaTest, OpensOnTheFirstEntryAndOpeningAgainChangesNothing) {
    EXPECT_EQ(Ingles(), "Abandoned");
    EXPECT_EQ(tabla.RecNo(), 1);
    EXPECT_EQ(tabla.RecordCount(), 31);
    ASSERT_TRUE(tabla.FindKey("zoo"));
    tabla.Open();
    EXPECT_EQ(Ingles(), "Zoo");
}

struct ExactCase {
    const char* key;
    // The headword in its stored case, so "stamp" expects "STamp".
    const char* current;  // nullptr: not found
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be shown as raw bytes, pointers included. The quotes
// make the keys "" and "i " readable.
void PrintTo(const ExactCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }

class TablaExactSearch : public TablaTest, public testing::WithParamInterface<ExactCase> {};

TEST_P(TablaExactSearch, FindsIgnoringCaseOrLeavesTheCurrentEntry) {
    // Starting on Zoo, which no case looks for, separates the two outcomes: a hit has to move away
    // from it and a miss has to stay there.
    ASSERT_TRUE(tabla.FindKey("zoo"));
    const auto& c = GetParam();
    EXPECT_EQ(tabla.FindKey(c.key), c.current != nullptr);
    EXPECT_EQ(Ingles(), c.current ? c.current : "Zoo");
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TablaExactSearch,
    testing::Values(ExactCase{"abandoned", "Abandoned"}, ExactCase{"ABANDONED", "Abandoned"},
                    ExactCase{"stamp", "STamp"}, ExactCase{"stress", "STress"},  // first of an equal pair
                    ExactCase{"far sighted", nullptr}, ExactCase{"", nullptr}, ExactCase{"i ", nullptr},
                    ExactCase{"i", "I"},
                    // keys are cut to 20 characters
                    ExactCase{"counterrevolutionaryism", "Counterrevolutionary"},
                    ExactCase{"counterrevolutionar", nullptr}));
// clang-format on

struct NearestCase {
    // A trailing space counts as part of the key: "i " sorts after the entry "I", so the search
    // goes on to Iberian.
    const char* key;
    // The expected headword, which exists even for a key above the whole table: "zzz" and "zooma"
    // both stop at the last entry, Zoom.
    const char* current;
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }

class TablaNearestSearch : public TablaTest, public testing::WithParamInterface<NearestCase> {};

TEST_P(TablaNearestSearch, TakesTheFirstEntryNotBelowTheKey) {
    // There is no result to check, since a nearest search lands on some entry whenever the table
    // has one. The current entry is the whole outcome.
    tabla.FindNearest(GetParam().key);
    EXPECT_EQ(Ingles(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Cases, TablaNearestSearch,
                         testing::Values(NearestCase{"abc", "Abdicate"}, NearestCase{"farsighted", "Farther"},
                                         NearestCase{"zzz", "Zoom"}, NearestCase{"zooma", "Zoom"},
                                         NearestCase{"", "Abandoned"}, NearestCase{"a", "Abandoned"},
                                         NearestCase{"stress", "STress"}, NearestCase{"i ", "Iberian"},
                                         NearestCase{"vise", "Vise"}));

// "uttermost" is present but has a blank translation, which reads as an empty string and not as a
// failed search. The second look-up shows that the field follows the current entry and does not
// keep the blank.
TEST_F(TablaTest, ReadsABlankTranslationAsEmptyAndTheHeadwordInItsStoredCase) {
    ASSERT_TRUE(tabla.FindKey("uttermost"));
    EXPECT_EQ(Ingles(), "Uttermost");
    EXPECT_EQ(tabla.TablaESPANOL.AsString(), "");
    ASSERT_TRUE(tabla.FindKey("uunerring"));
    EXPECT_EQ(tabla.TablaESPANOL.AsString(), "adj. infalible.");
}

TEST_F(TablaTest, KeepsBothEntriesOfAnEqualPairInStoredOrder) {
    // Both entries have the same headword, so only the translations can show which one comes
    // first.
    const int first = PositionOf("Vise");
    EXPECT_EQ(tabla.EntryAt(first).espanol, "= visa.");
    EXPECT_EQ(tabla.EntryAt(first + 1).espanol, "s. tornillo de banco.");
    // The stored capitals are the only difference between this pair, so the exact comparison in
    // PositionOf is needed to start from its first entry.
    EXPECT_EQ(tabla.EntryAt(PositionOf("STress") + 1).ingles, "Stress");
}

// With 5 rows the entry found sits in the third row, except near either end.
struct WindowCase {
    const char* key;
    // The middle row is (5-1) div 2 = 2. Abate, at position 2, has only one entry above it and
    // gets row 1. At the other end the last window starts at 31-5+1 = 27, so Zoo at position 30
    // gets row 3 and Zoom at 31 gets row 4.
    int row;  // 0-based row of the current entry in the window
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.key; }

class TablaWindowOfFive : public TablaTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(TablaWindowOfFive, PlacesTheEntryFoundByEitherSearch) {
    // The number of rows is set before the search because it decides where the window is put
    // around the entry found.
    tabla.SetWindowRows(5);
    ASSERT_TRUE(tabla.FindKey(GetParam().key));
    EXPECT_EQ(tabla.RecNo() - tabla.WindowStart(), GetParam().row);
    // Going back to the first entry moves the window away, so the nearest search has to place it
    // again by itself and cannot pass on what FindKey left behind.
    tabla.First();
    tabla.FindNearest(GetParam().key);
    EXPECT_EQ(tabla.RecNo() - tabla.WindowStart(), GetParam().row);
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TablaWindowOfFive,
                         testing::Values(WindowCase{"abandoned", 0}, WindowCase{"abate", 1},
                                         WindowCase{"abatement", 2}, WindowCase{"house", 2},
                                         WindowCase{"walk", 2}, WindowCase{"zoo", 3}, WindowCase{"zoom", 4}));
// clang-format on

class Recorder : public TablaObserver {
public:
    // Keeps the notices in the order they arrive, so a test can compare their number and sequence
    // as well as their kinds.
    void TablaChanged(TablaChange change) override { changes.push_back(change); }
    std::vector<TablaChange> changes;
};

TEST_F(TablaTest, GridMovesKeepTheCurrentEntryInTheWindowAndNotifyViews) {
    Recorder views;
    // Subscribed before the number of rows is set, and the list expected below starts with the
    // first move, so setting the rows must send no notice of its own.
    tabla.Subscribe(&views);
    tabla.SetWindowRows(4);

    tabla.MoveBy(5);  // from 1 to 6: the window scrolls to end on it
    EXPECT_EQ(tabla.RecNo(), 6);
    EXPECT_EQ(tabla.WindowStart(), 3);
    tabla.MoveBy(-1);  // still inside: no scroll
    EXPECT_EQ(tabla.WindowStart(), 3);
    // A step past either end stops at that end. From position 5, going back 100 gives 1, and going
    // on 1000 gives 31, where four rows make the window start at 31-4+1 = 28.
    tabla.MoveBy(-100);
    EXPECT_EQ(tabla.RecNo(), 1);
    EXPECT_EQ(tabla.WindowStart(), 1);
    tabla.MoveBy(1000);
    EXPECT_EQ(tabla.RecNo(), 31);
    EXPECT_EQ(tabla.WindowStart(), 28);

    tabla.First();
    EXPECT_EQ(tabla.WindowStart(), 1);
    tabla.Last();
    EXPECT_EQ(Ingles(), "Zoom");
    EXPECT_EQ(tabla.WindowStart(), 28);
    tabla.MoveTo(14);  // placed as after a search: row (4-1) div 2 = 1
    EXPECT_EQ(Ingles(), "House");
    EXPECT_EQ(tabla.WindowStart(), 13);

    // The four MoveBy calls report Scrolled, including the step of -1 that left the window where
    // it was. First, Last and MoveTo report Refilled, even where the window could have been
    // reached by scrolling.
    const std::vector<TablaChange> expected = {TablaChange::Scrolled, TablaChange::Scrolled, TablaChange::Scrolled,
                                               TablaChange::Scrolled, TablaChange::Refilled, TablaChange::Refilled,
                                               TablaChange::Refilled};
    EXPECT_EQ(views.changes, expected);
    tabla.Unsubscribe(&views);
    // The table moves again after the observer has left, and the count of seven notices must not
    // grow.
    tabla.MoveBy(1);
    EXPECT_EQ(views.changes.size(), expected.size());
}

// A miss leaves the current entry in place, so views have nothing to redraw and must not be told
// of a change.
TEST_F(TablaTest, AFailedExactSearchNotifiesNobody) {
    Recorder views;
    tabla.Subscribe(&views);
    EXPECT_FALSE(tabla.FindKey("nothing"));
    EXPECT_TRUE(views.changes.empty());
}

// An open table without entries differs from a closed one: searches and moves are allowed and do
// nothing, while position and window start both stay 0.
TEST(TablaEmpty, SearchesFindNothingAndFieldsReadEmpty) {
    const auto stored = WriteStoredDictionary(std::vector<PacketEntry>{});
    Tabla tabla;
    OpenOn(tabla, stored);
    EXPECT_FALSE(tabla.FindKey("a"));
    tabla.FindNearest("a");
    EXPECT_EQ(tabla.RecNo(), 0);
    EXPECT_EQ(tabla.WindowStart(), 0);
    EXPECT_EQ(tabla.TablaINGLES.AsString(), "");
    EXPECT_EQ(tabla.TablaESPANOL.AsString(), "");
    tabla.MoveBy(3);
    tabla.Last();
    EXPECT_EQ(tabla.RecNo(), 0);
}

// Keys that start with every kind of byte, empty ones, first bytes with no
// key at all, and after a letter every kind of second byte (none, below 'a',
// a letter in either case, above 'z') and second bytes with no key: both
// searches, and the searches that leave the table where it is, agree with a
// plain scan of the table in key order.
// The searches look only where the key's first, second and third bytes say;
// a plain scan of every entry must find the same.
void ExpectSearchesAgreeWithAScan(Tabla& tabla, const std::vector<std::string>& keys) {
    // The reference answer: the first position whose headword is not below the key, or one past
    // the end when all are below. It relies on the entries being in key order, and stopping at the
    // first match gives the first of several equal keys.
    auto firstNotBelow = [&](std::string_view key) {
        for (int i = 1; i <= tabla.RecordCount(); ++i) {
            if (CompareKeys(tabla.EntryAt(i).ingles, key) >= 0) return i;
        }
        return tabla.RecordCount() + 1;
    };
    for (const std::string& key : keys) {
        const int expected = firstNotBelow(key);
        const bool exists = expected <= tabla.RecordCount() && CompareKeys(tabla.EntryAt(expected).ingles, key) == 0;
        // An exact search reports 0 for a missing key, while the nearest search below is held to
        // the last position when the scan runs past the end. With 15 entries, a scan result of 16
        // becomes 0 here and 15 there.
        EXPECT_EQ(tabla.PositionOfKey(key), exists ? expected : 0) << key;
        EXPECT_EQ(tabla.NearestPosition(key), std::min(expected, tabla.RecordCount())) << key;
    }
}

TEST(TablaSearches, AgreeWithAScanWhateverTheKeysThirdByte) {
    // Abb and abbot share their third letter, so a search has to go on comparing beyond it. The
    // key "abbots" passes both and lands on ABC at position 7, and "aba" falls between "ab-" and
    // Abb and lands on 5.
    const auto stored = WriteStoredDictionary({{"A", "1"},     {"ab", "2"},     {"Ab c", "3"},   {"ab-", "4"},
                                               {"Abb", "5"},   {"abbot", "6"},  {"ABC", "7"},    {"abZ", "8"},
                                               {"ab{", "9"},   {"abé", "10"}, {"ac", "11"},   {"acz", "12"},
                                               {"b", "13"},    {"zz", "14"},    {"zzz", "15"}});
    Tabla tabla;
    OpenOn(tabla, stored);
    ExpectSearchesAgreeWithAScan(tabla, {"a", "ab", "AB", "ab ", "ab c", "ab-", "ab.", "aba", "abb", "abbots", "abc",
                                         "abcd", "abd", "aby", "abz", "abzz", "ab[", "ab{", "ab|", "abé", "abÿ",
                                         "ac", "aca", "acz", "ad", "zz", "zza", "zzz", "zzzz", "b", "ba"});
}

// A table whose keys of two letters run past 16-bit offsets searches without
// the third byte's index, and still finds every key.
TEST(TablaSearches, AgreeWithAScanWhenTwoLettersStartMoreThanSixtyFiveThousandKeys) {
    std::vector<PacketEntry> entries;
    for (int i = 0; i < 70000; ++i) {
        std::string key = "aa";
        // Writes i as four base-26 digits, lowest first: 1 gives "aabaaa", 26 gives "aaabaa" and
        // 27 gives "aabbaa". Four digits allow 456976 different keys, so the 70000 made here are
        // all distinct.
        for (int n = i, digits = 0; digits < 4; ++digits, n /= 26) key += static_cast<char>('a' + n % 26);
        entries.push_back({key, "x"});
    }
    // With the lowest digit written first, counting up does not produce the keys in order, so they
    // are sorted before being stored.
    std::sort(entries.begin(), entries.end(),
              [](const PacketEntry& a, const PacketEntry& b) { return CompareKeys(a.ingles, b.ingles) < 0; });
    // Added after the sort because it is above every key starting with "aa". Its offset is 70000,
    // beyond the 65535 that 16 bits can hold, and it is also where the search for "aazzzz" must
    // end.
    entries.push_back({"ab", "y"});
    const auto stored = WriteStoredDictionary(entries);
    Tabla tabla;
    OpenOn(tabla, stored);
    ExpectSearchesAgreeWithAScan(tabla, {"aa", "aaa", "aaab", "aaz", "aazzzz", "ab", "abc", "b"});
}

TEST(TablaSearches, AgreeWithAScanWhateverTheKeysFirstTwoBytes) {
    // Two blank headwords make the empty key a real match here, at position 1, whereas the fixture
    // has none and refuses it. "ABBOT" must find the first of the two equal entries, and "abbots"
    // must pass both and land on "aM".
    const auto stored = WriteStoredDictionary({{"", "empty"},
                                               {"", "empty too"},
                                               {" space", "1"},
                                               {"'tis", "2"},
                                               {"A", "a"},
                                               {"a b", "a space"},
                                               {"A-z", "a hyphen"},
                                               {"Abbot", "3"},
                                               {"abbot", "4"},
                                               {"aM", "a capital"},
                                               {"Azure", "5"},
                                               {"a{", "a brace"},
                                               {"a\xe9", "an accent"},
                                               {"c", "6"},
                                               {"m-", "m hyphen"},
                                               {"Zoo", "7"},
                                               {"zz", "8"},
                                               {"\xc9xito", "9"},
                                               {"\xe9xito", "10"},
                                               {"\xff", "11"}});
    Tabla tabla;
    OpenOn(tabla, stored);
    auto firstNotBelow = [&](std::string_view key) {
        for (int i = 1; i <= tabla.RecordCount(); ++i) {
            if (CompareKeys(tabla.EntryAt(i).ingles, key) >= 0) return i;
        }
        return tabla.RecordCount() + 1;
    };
    for (const char* key : {"", " ", " space", "'", "a", "ABBOT", "abbots", "b", "B", "c", "ca", "y", "zoo", "zzz", "{",
                            "\xc9", "\xe9xito", "\xfe", "\xff", "\xff\xff", "A ", "a b", "a-", "a-z", "a[", "aa",
                            "am", "AM", "amz", "az", "azz", "a{", "a|", "a\xe9", "a\xff", "cz", "m", "m ", "m-", "ma",
                            "n", "zo"}) {
        const int expected = firstNotBelow(key);
        const bool exists = expected <= tabla.RecordCount() && CompareKeys(tabla.EntryAt(expected).ingles, key) == 0;
        // The two searches that only return a position are checked before the two that move the
        // table, and all four are held to the same scan result.
        EXPECT_EQ(tabla.PositionOfKey(key), exists ? expected : 0) << key;
        EXPECT_EQ(tabla.NearestPosition(key), std::min(expected, tabla.RecordCount())) << key;
        EXPECT_EQ(tabla.FindKey(key), exists) << key;
        tabla.FindNearest(key);
        EXPECT_EQ(tabla.RecNo(), std::min(expected, tabla.RecordCount())) << key;
    }
}

TEST(TablaOpening, SortsStoredEntriesThatAreOutOfOrderKeepingEqualKeysInStoredOrder) {
    const auto stored = WriteStoredDictionary({{"Zoo", "1"}, {"stress", "2"}, {"Abbot", "3"}, {"STRESS", "4"}});
    Tabla tabla;
    OpenOn(tabla, stored);
    EXPECT_EQ(tabla.EntryAt(1).ingles, "Abbot");
    // "stress" and "STRESS" are equal as keys, so only their translations show that 2, stored
    // earlier, still comes before 4.
    EXPECT_EQ(tabla.EntryAt(2).espanol, "2");
    EXPECT_EQ(tabla.EntryAt(3).espanol, "4");
    EXPECT_EQ(tabla.EntryAt(4).ingles, "Zoo");
}

// Two stored entries out of key order, wherever the keys first differ, are
// put in order; the second key of each pair sorts before the first.
class TablaOpeningOutOfOrder : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// Aardvark sorts before every key in the pairs, so the pair always takes positions 2 and 3. For
// bytes from 0x80 the case is not folded: 0xC9 sorts before 0xE9 instead of being equal to it.
TEST_P(TablaOpeningOutOfOrder, PutsThePairInKeyOrder) {
    const auto [later, earlier] = GetParam();
    // The earlier key is stored last with a blank translation, so that its
    // bytes end the packet.
    const auto stored = WriteStoredDictionary({{"Aardvark", "1"}, {later, "2"}, {earlier, std::nullopt}});
    Tabla tabla;
    OpenOn(tabla, stored);
    EXPECT_EQ(tabla.EntryAt(2).ingles, earlier);
    EXPECT_EQ(tabla.EntryAt(3).ingles, later);
}

// A table of pairs, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Pairs, TablaOpeningOutOfOrder,
                         testing::Values(std::pair{"Bat", "Bag"},                          // in the first bytes
                                         std::pair{"Interesting", "Interested"},           // in the ninth byte
                                         std::pair{"Photographs", "Photographer"},         // past the ninth
                                         std::pair{"Stressed", "STRESS"},                  // a prefix, case folded
                                         std::pair{"Bb", "Ab"},
                                         std::pair{"\xe9xito", "\xc9xito"}));             // bytes from 0x80
// clang-format on

// Opening errors: the exact message, and the table left closed and empty.
struct OpenFailure {
    const char* what;
    // A function, so the bytes are built when the case runs and not when the cases are registered.
    // The cases range from bare length bytes to whole packets with one thing changed, such as 0xFE
    // 0xFF 0xFF 0xFF, which is -2 as a little-endian signed number.
    std::function<std::vector<std::uint8_t>()> storedValue;
    // Compared in full, so where a packet has two faults the message also fixes which check comes
    // first: fields before values, and INGLES before ESPANOL within a record.
    const char* message;
};

void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.what; }

DataPacket FixturePacket() { return DictionaryPacket(test::FixtureEntries()); }

class TablaRefusesToOpen : public testing::TestWithParam<OpenFailure> {};

TEST_P(TablaRefusesToOpen, WithItsMessageAndKeepsNoEntry) {
    const auto stored = GetParam().storedValue();
    Tabla tabla;
    tabla.SetData(stored);
    try {
        tabla.Open();
        FAIL() << "opened: " << GetParam().what;
    } catch (const TablaError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_FALSE(tabla.Active());
    EXPECT_EQ(tabla.RecordCount(), 0);
    EXPECT_EQ(tabla.TablaINGLES.AsString(), "");
    // After a failed Open the table counts as closed, so a search throws instead of reporting a
    // miss.
    EXPECT_THROW(tabla.FindKey("abbot"), TablaError);
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TablaRefusesToOpen,
    testing::Values(
        OpenFailure{"no data", [] { return std::vector<std::uint8_t>{}; },
                    "Tabla: Missing data provider or data packet"},
        OpenFailure{"a zero length", [] { return std::vector<std::uint8_t>{0, 0, 0, 0}; },
                    "Tabla: Missing data provider or data packet"},
        OpenFailure{"a negative length", [] { return std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}; },
                    "Tabla: Missing data provider or data packet"},
        OpenFailure{"INGLES width 30",
                    [] {
                        auto p = FixturePacket();
                        // Changes only the width declared for the field. The values still fit, so
                        // the refusal comes from the declaration.
                        p.fields[0].properties[0].value = std::int64_t{30};
                        return WriteStoredData(p);
                    },
                    "Tabla: Size mismatch for field 'INGLES', expecting: 20 actual: 30"},
        OpenFailure{"no ESPANOL field",
                    [] {
                        auto p = FixturePacket();
                        p.fields[1].name = "SPANISH";
                        return WriteStoredData(p);
                    },
                    "Tabla: Field 'ESPANOL' not found"},
        OpenFailure{"an integer INGLES",
                    [] {
                        DataPacket p;
                        p.fields = {{"INGLES", 4, 0x0001, 0, {}}};
                        // The length 4 is given explicitly because the bytes contain zeros, and a
                        // string made from the literal alone would end after the first byte.
                        p.records = {{0, {std::string("\1\0\0\0", 4)}}};
                        return WriteStoredData(p);
                    },
                    "Tabla: Type mismatch for field 'INGLES', expecting: String actual: Integer"},
        OpenFailure{"a headword longer than 20",
                    [] { return WriteStoredDictionary({{std::string(21, 'a'), "x"}}); },
                    "Tabla: Invalid data packet: value of field 'INGLES' in record 1 is longer than 20 characters"},
        OpenFailure{"a translation longer than 80 after a good record",
                    [] { return WriteStoredDictionary({{"a", "x"}, {"b", std::string(81, 'x')}, {std::string(21, 'c'), "x"}}); },
                    "Tabla: Invalid data packet: value of field 'ESPANOL' in record 2 is longer than 80 characters"},
        OpenFailure{"both values too long in one record",
                    [] { return WriteStoredDictionary({{std::string(21, 'a'), std::string(81, 'x')}}); },
                    "Tabla: Invalid data packet: value of field 'INGLES' in record 1 is longer than 20 characters"},
        OpenFailure{"a translation of 300 bytes behind a two-byte length",
                    [] {
                        auto p = DictionaryPacket({{"a", std::string(300, 'x')}});
                        // A length of 300 is more than one byte can hold, so the field is given
                        // two length bytes. The packet itself is then well formed, and only the
                        // limit of 80 characters is broken.
                        p.fields[1].size = 2;
                        return WriteStoredData(p);
                    },
                    "Tabla: Invalid data packet: value of field 'ESPANOL' in record 1 is longer than 80 characters"},
        OpenFailure{"a headword too long and no ESPANOL field",
                    [] {
                        auto p = DictionaryPacket({{std::string(21, 'a'), "x"}});
                        // The headword is also over its limit, but the missing field is reported,
                        // which shows that the fields are matched before any record is read.
                        p.fields[1].name = "SPANISH";
                        return WriteStoredData(p);
                    },
                    "Tabla: Field 'ESPANOL' not found"},
        OpenFailure{"a packet cut in its last record",
                    [] {
                        auto p = WriteDataPacket(FixturePacket());
                        // The last byte is dropped before the packet is wrapped as a stored value,
                        // so the error arises while reading the last record's translation.
                        p.pop_back();
                        return test::StoredValueOf(p);
                    },
                    "Tabla: Invalid data packet: value of field ESPANOL runs past the end"}));
// clang-format on

TEST(TablaWithoutKeyOrder, OpensButRefusesSearches) {
    auto packet = DictionaryPacket(test::FixtureEntries());
    // The searches depend on this property. Without it the records can still be opened and
    // counted, but a search has no key order to follow and is refused.
    std::erase_if(packet.properties, [](const PacketProperty& p) { return p.name == "DEFAULT_ORDER"; });
    const auto stored = WriteStoredData(packet);
    Tabla tabla;
    OpenOn(tabla, stored);
    EXPECT_EQ(tabla.RecordCount(), 31);
    try {
        tabla.FindNearest("abbot");
        FAIL();
    } catch (const TablaError& e) {
        EXPECT_STREQ(e.what(), "Tabla: No index currently active");
    }
}

// Opening copies no value: every entry is a view into the stored bytes.
TEST(TablaData, EntriesAreViewsIntoTheStoredValue) {
    const auto& stored = FixtureStoredValue();
    Tabla tabla;
    OpenOn(tabla, stored);
    // std::less gives a total order even for pointers into different arrays, where the built-in
    // comparison promises no result. A value outside the stored bytes is exactly the case this
    // test has to detect.
    const std::less<const void*> before;
    const void* first = stored.data();
    const void* end = stored.data() + stored.size();
    for (int position = 1; position <= tabla.RecordCount(); ++position) {
        const TablaEntry& entry = tabla.EntryAt(position);
        for (std::string_view value : {entry.ingles, entry.espanol}) {
            if (value.empty()) continue;  // a blank value points nowhere
            EXPECT_FALSE(before(value.data(), first)) << value;
            // The end of a value may coincide with the end of the stored bytes, so the check only
            // rules out going beyond it.
            EXPECT_FALSE(before(end, value.data() + value.size())) << value;
        }
    }
}

// Bytes handed over whole live as long as the table, not as long as the caller's copy.
TEST(TablaData, KeepsAStoredValueHandedOverForAsLongAsItLives) {
    Tabla tabla;
    {
        std::vector<std::uint8_t> stored = FixtureStoredValue();
        // The vector is moved in and its variable ends with this block, before Open reads
        // anything. The table must therefore hold the bytes itself.
        tabla.SetData(std::move(stored));
    }
    tabla.Open();
    ASSERT_TRUE(tabla.FindKey("walk"));
    EXPECT_EQ(tabla.TablaESPANOL.AsString(), "s. paseo; v. andar.");
}

// The entries are views into the stored value, so it cannot change under an open table.
TEST(TablaData, CannotBeChangedWhileTheTableIsOpen) {
    Tabla tabla;
    OpenOn(tabla, FixtureStoredValue());
    ASSERT_TRUE(tabla.FindKey("zoo"));
    for (const auto& change :
         std::vector<std::function<void()>>{[&] { tabla.SetData(FixtureStoredValue()); },
                                            [&] {
                                                // A zero length would be refused for its content on
                                                // opening. The expected message speaks of the open
                                                // table instead, so the state is checked and the new
                                                // bytes are not what is complained about.
                                                tabla.SetData(std::vector<std::uint8_t>{0, 0, 0, 0});
                                            }}) {
        try {
            change();
            ADD_FAILURE() << "data changed under an open table";
        } catch (const TablaError& e) {
            EXPECT_STREQ(e.what(), "Tabla: Cannot perform this operation on an open dataset");
        }
    }
    // Both refused changes must leave the entries and the position as they were, still on Zoo.
    EXPECT_EQ(tabla.TablaINGLES.AsString(), "Zoo");
    EXPECT_EQ(tabla.RecordCount(), 31);
}

// The table has been given no data and was never opened. Searches and moves alike must throw here,
// where an open but empty table would accept them quietly.
TEST(TablaClosed, RefusesSearchesAndMoves) {
    Tabla tabla;
    for (auto action : std::vector<std::function<void()>>{[&] { tabla.FindKey("a"); }, [&] { tabla.FindNearest("a"); },
                                                          [&] { tabla.MoveBy(1); }, [&] { tabla.Last(); }}) {
        try {
            action();
            FAIL();
        } catch (const TablaError& e) {
            EXPECT_STREQ(e.what(), "Tabla: Cannot perform this operation on a closed dataset");
        }
    }
}

}  // namespace
}  // namespace vocablix
