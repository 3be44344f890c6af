/*
 * Loads the built shared library and checks its two exported functions through the pointer types
 * in the header, so a wrong symbol name fails as well as a wrong result. The fixture resolves both
 * functions; the tests then run tables of inputs against expected demands, error values and the
 * null-pointer rule.
 */
#include "kivoarchiv.h"

#include "platform/dynlib.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

struct Archiv : ::testing::Test {
    // Must stay declared before the two pointers: members are initialised in this order, and both
    // look-ups use lib.
    platform::DynLib lib{platform::joinPath(KIVO_BIN_DIR, "KivoArchivDLL.so")};
    SpeicherArchivFn archiv = lib.function<SpeicherArchivFn>("_SpeicherArchiv");
    SpeicherNutzdatenFn nutzdaten = lib.function<SpeicherNutzdatenFn>("_SpeicherNutzdaten");
};

TEST_F(Archiv, DemandPerKind) {
    ASSERT_TRUE(lib.isLoaded()) << lib.error();
    ASSERT_NE(archiv, nullptr);
    EXPECT_EQ(lib.symbol("SpeicherArchiv"), nullptr);  // only the underscore names
    // Flash example: 100 bytes plus 13, made even, is 112, and 8180 / 112 gives 73 records a page,
    // so the 74th needs a second page. At 8168 bytes the padded record is exactly 8180 and still
    // fits; 8169 gives 8182.
    struct Case { std::int32_t art, anzahl, groesse, wert1, wert2; } cases[] = {
        {1, 10, 2, 266, 0},
        {2, 73, 100, 45, 8192},
        {2, 74, 100, 45, 16384},
        {3, 16, 1011, 0, 32768},
        {3, 17, 1011, 0, 49152},
        {1, 0, 10, -1, -1},
        {4, 5, 10, -1, -1},
        {0, 5, 10, -1, -1},
        {2, 5, 8169, -1, -1},  // no whole record fits a flash page
        {2, 5, -13, -1, -1},
        {3, 5, -14, -1, -1},
        {1, 10, 20, 464, 0},
        {2, 5, 8168, 45, 5 * 8192},
        // Demands that do not fit 32 bits, or come out negative, are invalid.
        {1, 2, INT32_MAX, -1, -1},
        {1, INT32_MAX, 2, -1, -1},
        {1, 1000000, 100000, -1, -1},
        {3, INT32_MAX, 100, -1, -1},
        {3, 2, INT32_MAX - 20, -1, -1},
        {2, INT32_MAX, 10, -1, -1},
        {1, 2, -1000, -1, -1},
        {1, 1, INT32_MAX - 14, -1, -1},
    };
    for (const auto& c : cases) {
        // No case expects 99, so an output left unwritten shows up as a failure.
        std::int32_t w1 = 99, w2 = 99;
        archiv(c.art, c.anzahl, c.groesse, &w1, &w2);
        EXPECT_EQ(w1, c.wert1) << c.art << "/" << c.anzahl << "/" << c.groesse;
        EXPECT_EQ(w2, c.wert2) << c.art << "/" << c.anzahl << "/" << c.groesse;
    }
    std::int32_t w = 7;
    archiv(1, 10, 2, &w, nullptr);
    EXPECT_EQ(w, 7);
}

TEST_F(Archiv, Nutzdaten) {
    ASSERT_NE(nutzdaten, nullptr);
    EXPECT_EQ(nutzdaten(1, 1, 2, 3), 7 + 14 + 18);
    EXPECT_EQ(nutzdaten(2, 1, 2, 3), 35);
    EXPECT_EQ(nutzdaten(3, 0, 0, 0), 136);
    EXPECT_EQ(nutzdaten(9, 1, 1, 1), -1);
    // 7a + 7b + 6c outside the 32-bit range, or negative: the error value.
    EXPECT_EQ(nutzdaten(1, INT32_MAX, 1, 1), -1);
    // Each product, 2100000000, fits 32 bits; only their sum, 4200000000, does not.
    EXPECT_EQ(nutzdaten(1, 300000000, 300000000, 0), -1);
    EXPECT_EQ(nutzdaten(1, -1, 0, 0), -1);
    EXPECT_EQ(nutzdaten(1, 100000000, 100000000, 100000000), 2000000000);
    EXPECT_EQ(nutzdaten(1, 200000000, 100000000, 100000000), -1);
    EXPECT_EQ(nutzdaten(1, 100000000, 100000000, 0), 1400000000);
}

} // namespace
