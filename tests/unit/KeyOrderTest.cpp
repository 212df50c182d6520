#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dictionary/KeyOrder.h"

namespace vocablix {
namespace {

struct OrderCase {
    const char* lower;
    const char* higher;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.lower << " < " << c.higher; }

class KeyOrderSortsBefore : public testing::TestWithParam<OrderCase> {};

TEST_P(KeyOrderSortsBefore, InBothDirections) {
    const auto& c = GetParam();
    EXPECT_LT(CompareKeys(c.lower, c.higher), 0);
    EXPECT_GT(CompareKeys(c.higher, c.lower), 0);
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, KeyOrderSortsBefore,
                         testing::Values(OrderCase{"Ad-lib", "Adamant"},                  // hyphen before letters
                                         OrderCase{"Audio frequency", "Audio-visual"},    // space before hyphen
                                         OrderCase{"Far-sighted", "Faraway"},
                                         OrderCase{"Abate", "Abatement"},                 // prefix first
                                         OrderCase{"Stammering", "STamp"},                // case folded
                                         OrderCase{"O'er", "O.k."}, OrderCase{"O.k.", "Oak"},
                                         OrderCase{"", "a"},
                                         OrderCase{"zz", "\xf1"},                          // bytes unsigned
                                         OrderCase{"[", "a"},                              // '[' is not folded
                                         OrderCase{"\xc9xito", "\xe9xito"}));              // only A-Z fold
// clang-format on

TEST(KeyOrder, FoldsOnlyAsciiLettersAndCountsEqualTexts) {
    EXPECT_EQ(CompareKeys("STress", "Stress"), 0);
    EXPECT_EQ(CompareKeys("ABANDONED", "abandoned"), 0);
    EXPECT_EQ(CompareKeys("", ""), 0);
    EXPECT_NE(CompareKeys("@", "`"), 0);  // neighbours of A and a
}

// A key's prefix word read in one load, from a buffer where bytes that would
// change the word follow the key, and read byte by byte at the buffer's end.
struct PrefixWords {
    std::uint64_t loaded;
    std::uint64_t byteByByte;
};

PrefixWords PrefixWordsOf(const std::string& key) {
    const std::string followed = key + "ZZZZZZZZ\xff";
    return {KeyPrefixWord({followed.data(), key.size()}, followed.data() + followed.size()),
            KeyPrefixWord(key, key.data() + key.size())};
}

// Keys of 0 to 12 bytes from the bytes where folding and ordering can go
// wrong: the neighbours of A-Z and a-z, zero, and bytes from 0x80 up.
std::string RandomKey(std::mt19937& random) {
    static constexpr char kBytes[] = {'\0', '@', 'A', 'B',    'Z',    '[',    '`',    'a',    'b',    'z',
                                      '{',  ' ', '-', '\x7f', '\x80', '\xc1', '\xc9', '\xe1', '\xe9', '\xff'};
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1);
    std::string key(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : key) c = kBytes[pick(random)];
    return key;
}

// Where two keys' prefix words differ they must order the keys as
// CompareKeys does; equal words are allowed to leave the order open.
TEST(KeyOrder, PrefixWordsNeverContradictTheKeyOrder) {
    std::mt19937 random(2026);
    int decidedByWords = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string a = RandomKey(random);
        std::string b = RandomKey(random);
        if (i % 3 == 0) b = a.substr(0, a.size() / 2) + b;  // shared prefixes, as neighbours have
        const PrefixWords wa = PrefixWordsOf(a);
        const PrefixWords wb = PrefixWordsOf(b);
        ASSERT_EQ(wa.loaded, wa.byteByByte) << testing::PrintToString(a);
        const int order = CompareKeys(a, b);
        if (wa.loaded == wb.loaded) continue;
        ++decidedByWords;
        ASSERT_EQ(wa.loaded < wb.loaded, order < 0) << testing::PrintToString(a) << " " << testing::PrintToString(b);
        ASSERT_NE(order, 0) << testing::PrintToString(a) << " " << testing::PrintToString(b);
    }
    EXPECT_GT(decidedByWords, 100000);  // the words settle most pairs, or they save nothing
}

TEST(KeyOrder, PrefixWordsFoldCaseAndStopAtTheKeysEnd) {
    EXPECT_EQ(PrefixWordsOf("ABANDONMENT").loaded, PrefixWordsOf("abandonments").loaded);  // first eight equal
    EXPECT_EQ(PrefixWordsOf("Cat").loaded, PrefixWordsOf("cAT").byteByByte);
    EXPECT_LT(PrefixWordsOf("Cat").loaded, PrefixWordsOf("Cats").loaded);
    EXPECT_EQ(PrefixWordsOf("").loaded, 0u);
}

}  // namespace
}  // namespace vocablix
