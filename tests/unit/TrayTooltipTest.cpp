/*
 * Checks where a hint is cut to make a tray tooltip.
 */
#include <gtest/gtest.h>

#include "translation/TrayTooltip.h"

namespace vocablix {
namespace {

TEST(TrayTooltip, ShowsThePartBeforeTheFirstBarCutTo63Characters) {
    // 102 characters, no bar: the cut keeps 41 x's.
    const std::string longHint = "Counterrevolutionary: " + std::string(80, 'x');
    EXPECT_EQ(TrayTooltip(longHint), longHint.substr(0, 63));
    EXPECT_EQ(TrayTooltip("Walk: v. andar|rest"), "Walk: v. andar");
    EXPECT_EQ(TrayTooltip(""), "");
}

}  // namespace
}  // namespace vocablix
