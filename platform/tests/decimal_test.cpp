/*
 * Checks that reals parse with a comma or a point while the comma is set, and that formatting
 * follows the separator set.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

namespace {

TEST(Decimal, ParseWithEitherSeparator) {
    platform::setDecimalSeparator(',');
    struct Case { const char* text; bool ok; double value; } cases[] = {
        {"1,5", true, 1.5}, {"1.5", true, 1.5}, {" -2,25 ", true, -2.25}, {"+3", true, 3},
        {"", false, 0}, {"x", false, 0}, {"1,5x", false, 0}, {"1e3", true, 1000},
    };
    for (const auto& c : cases) {
        double v = 0;
        EXPECT_EQ(platform::parseReal(c.text, v), c.ok) << c.text;
        // After a failed parse nothing is expected of v.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(platform::formatReal(0.005), "0,005");
    platform::setDecimalSeparator('.');
    EXPECT_EQ(platform::formatReal(0.005), "0.005");
    // The setting outlives the test, so it ends on the comma it began with.
    platform::setDecimalSeparator(',');
}

} // namespace
