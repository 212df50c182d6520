/*
 * Converts between Windows-1252 and UTF-8 both ways, over the byte values 1 to 255 and a table of
 * pairs, then tries input with no Windows-1252 form and ASCII lower-casing.
 */
#include <gtest/gtest.h>

#include "dictionary/Windows1252.h"

namespace vocablix {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    // Five of these bytes, such as 0x81, have no character in Windows-1252, yet must come back
    // unchanged.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

struct Utf8Case {
    const char* windows1252;
    const char* utf8;
};

// GoogleTest finds this by argument-dependent lookup and shows a case by its text.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.utf8; }

class Windows1252Converts : public testing::TestWithParam<Utf8Case> {};

TEST_P(Windows1252Converts, BothWays) {
    EXPECT_EQ(Windows1252ToUtf8(GetParam().windows1252), GetParam().utf8);
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().windows1252);
}

// A table of cases, aligned by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Windows1252Converts,
                         testing::Values(Utf8Case{"a\xf1o", "a\u00f1o"},        // ñ
                                         Utf8Case{"1\xba", "1\u00ba"},           // º
                                         Utf8Case{"\x80", "\u20ac"},             // euro sign
                                         Utf8Case{"\x9b", "\u203a"},
                                         Utf8Case{"plain", "plain"}));
// clang-format on

TEST(Windows1252, CharactersWithoutAFormAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\u4e2d"), "?");        // CJK
    EXPECT_EQ(Utf8ToWindows1252("\U0001F600x"), "?x");  // emoji
    // The literal is split because \xffb would be read as one hex escape.
    EXPECT_EQ(Utf8ToWindows1252("a\xff"
                                "b"),
              "a?b");                               // invalid lead byte
    EXPECT_EQ(Utf8ToWindows1252("a\xc3"), "a?");    // cut-off sequence
    // Decoded loosely, these two bytes would give a slash; together they become one mark.
    EXPECT_EQ(Utf8ToWindows1252("\xc0\xaf"), "?");  // overlong form
}

TEST(Windows1252, LowerAsciiTouchesOnlyAToZ) { EXPECT_EQ(LowerAscii("Walked, \xc9XITO [Z]"), "walked, \xc9xito [z]"); }

}  // namespace
}  // namespace vocablix
