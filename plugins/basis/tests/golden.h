/*
 * Compares two texts line by line, so that a failure names the first differing line instead of
 * printing both texts whole.
 */
#pragma once
// Compares a text with its snapshot in the golden folder; KIVO_GOLDEN_UPDATE=1
// rewrites the snapshot instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace basistest {

inline void GoldenVergleichen(const std::string& Name, const std::string& ist) {
    const std::string pfad = std::string(KIVO_BASIS_GOLDEN) + "/" + Name + ".txt";
    // Just the exact value 1 rewrites; a variable set to something else still compares.
    if (const char* u = std::getenv("KIVO_GOLDEN_UPDATE"); u && std::string(u) == "1") {
        std::ofstream(pfad, std::ios::binary) << ist;
        GTEST_SKIP() << "rewrote " << pfad;
    }
    std::ifstream in(pfad, std::ios::binary);
    ASSERT_TRUE(in) << "no snapshot " << pfad;
    const std::string soll((std::istreambuf_iterator<char>(in)), {});
    std::istringstream a(ist), b(soll);
    std::string za, zb;
    for (int zeile = 1; std::getline(b, zb); ++zeile) {
        ASSERT_TRUE(static_cast<bool>(std::getline(a, za))) << "snapshot ends early at line " << zeile;
        ASSERT_EQ(za, zb) << Name << " line " << zeile;
    }
    // The loop ends with the snapshot's last line, so what the new text has beyond it shows up
    // here.
    EXPECT_FALSE(static_cast<bool>(std::getline(a, za))) << "more lines than the snapshot: " << za;
}

} // namespace basistest
