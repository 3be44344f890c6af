/*
 * Checks the helpers for paths, ranges, rounding and number texts, mostly with tables of one input
 * and its expected result per row. The decimal separator is state of the whole process: tests
 * about separators set it before the call, while the test of GleitkommaText expects a comma
 * without setting one and so relies on the comma being in force when it starts.
 */
#include "framework/u_fctools.h"
#include "testutil.h"

#include <cmath>

namespace {

using FrameworkFctools = FrameworkTest;

TEST_F(FrameworkFctools, PfadZusammensetzen) {
    EXPECT_EQ(fw::PfadZusammensetzen("/dir", "a.ini"), "/dir/a.ini");
    EXPECT_EQ(fw::PfadZusammensetzen("/dir/", "a.ini"), "/dir/a.ini");
    EXPECT_EQ(fw::PfadZusammensetzen("", "a.ini"), "a.ini");
}

TEST_F(FrameworkFctools, WertImBereichAllowsOneUnitOfTheLastDecimal) {
    // The tolerance is one unit of the last decimal: with 9 places 10.0000000005 is within
    // 0.000000001 of the limit and 10.000000002 is not. With 0 places it is a whole 1, so 11.5 is
    // still too far from 10.
    struct { int stellen; long double wert, min, max; bool ok; } faelle[] = {
        {9, 10.0000000005L, 0, 10, true},
        {9, 10.000000002L, 0, 10, false},
        {2, 10.005L, 0, 10, true},
        {2, -0.02L, 0, 10, false},
        {0, 5, 0, 10, true},
        {0, 11.5L, 0, 10, false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(fw::WertImBereich(f.stellen, f.wert, f.min, f.max), f.ok) << static_cast<double>(f.wert);
}

TEST_F(FrameworkFctools, DezimaltrennerAnpassenFollowsTheProcessSeparator) {
    // Only the first foreign separator is replaced: 1.000.5 becomes 1,000.5. A text that already
    // has the process separator stays as it is, like 1.000,5 under a comma.
    struct { char sep; const char* text; const char* ergebnis; } faelle[] = {
        {',', "1.5", "1,5"},         {',', "1.000.5", "1,000.5"}, {',', "1,5", "1,5"},
        {',', "1.000,5", "1.000,5"}, {',', "15", "15"},           {'.', "1,5", "1.5"},
        {'.', "1.5", "1.5"},         {'.', "1,000,5", "1.000,5"},
    };
    for (const auto& f : faelle) {
        platform::setDecimalSeparator(f.sep);
        EXPECT_EQ(fw::DezimaltrennerAnpassen(f.text), f.ergebnis) << f.sep << " " << f.text;
    }
}

TEST_F(FrameworkFctools, AufStellenRundenRoundsHalvesAwayFromZero) {
    // 0.125 is exact in binary, so at 2 places it is a true half and must give 0.13.
    struct { int stellen; long double wert, ergebnis; } faelle[] = {
        {0, 2.5L, 3},           {0, -2.5L, -3},          {1, -1.24L, -1.2L},
        {9, 0.0000000016L, 0.000000002L}, {9, -0.0000000016L, -0.000000002L},
        {2, 0.125L, 0.13L},     {3, 0, 0},               {0, 0.49L, 0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(static_cast<double>(fw::AufStellenRunden(f.stellen, f.wert)), static_cast<double>(f.ergebnis),
                    1e-15)
            << f.stellen << " " << static_cast<double>(f.wert);
}

TEST_F(FrameworkFctools, MinMaxPruefenAcceptsEitherSeparator) {
    for (char sep : {',', '.'}) {
        platform::setDecimalSeparator(sep);
        // Equal limits are accepted, and both spellings count as the same number.
        EXPECT_TRUE(fw::MinMaxPruefen("1,5", "1.5")) << sep;
        EXPECT_TRUE(fw::MinMaxPruefen("-3", "2,25")) << sep;
        EXPECT_FALSE(fw::MinMaxPruefen("2", "1")) << sep;
        EXPECT_FALSE(fw::MinMaxPruefen("x", "1")) << sep;
        EXPECT_FALSE(fw::MinMaxPruefen("1", "")) << sep;
    }
}

TEST_F(FrameworkFctools, LeerzeichenEntfernenKeepsOtherWhiteSpace) {
    EXPECT_EQ(fw::LeerzeichenEntfernen(" a b\tc  "), "ab\tc");
    EXPECT_EQ(fw::LeerzeichenEntfernen(""), "");
}

TEST_F(FrameworkFctools, GleitkommaTextIsTheGeneralFormWithFifteenDigits) {
    // The exponent form starts below 0.0001 and from 1E15 on, where fifteen digits no longer hold
    // the whole number. The exponent has no plus sign and no leading zeros.
    struct { long double wert; const char* text; } faelle[] = {
        {0, "0"},
        {273.15L, "273,15"},
        {-2.5L, "-2,5"},
        {100, "100"},
        {0.1L, "0,1"},
        {0.0001L, "0,0001"},
        {0.000015L, "1,5E-5"},
        {1.0L / 3, "0,333333333333333"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1.5e20L, "1,5E20"},
        {0.1L * 3, "0,3"},  // the binary error stays below the fifteenth digit
    };
    for (const auto& f : faelle) EXPECT_EQ(fw::GleitkommaText(f.wert), f.text);
    platform::setDecimalSeparator('.');
    EXPECT_EQ(fw::GleitkommaText(1.25L), "1.25");
}

} // namespace
