#include <gtest/gtest.h>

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

TEST(KeyOrder, FoldsOnlyAsciiLettersAndCountsEqualTexts) {
    EXPECT_EQ(CompareKeys("STress", "Stress"), 0);
    // clang-format on
    EXPECT_EQ(CompareKeys("ABANDONED", "abandoned"), 0);
    EXPECT_EQ(CompareKeys("", ""), 0);
    EXPECT_NE(CompareKeys("@", "`"), 0);  // neighbours of A and a
}

}  // namespace
}  // namespace vocablix
