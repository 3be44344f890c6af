/*
 * Checks a text against a file kept on disk and turns raw bytes into such a text. The comparison
 * walks both texts in step and stops at the first difference, so a failure shows one line and not
 * the whole text. A missing file fails the check unless the rewrite switch is set.
 */
#include "framework/testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fwtest {

// ASSERT_* and GTEST_SKIP return from this function only, so the caller's next statements still
// run.
void GoldenVergleichen(const std::string& Ordner, const std::string& Name, const std::string& ist) {
    const std::string pfad = Ordner + "/" + Name + ".txt";
    if (const char* u = std::getenv("KIVO_GOLDEN_UPDATE"); u && std::string(u) == "1") {
        std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
        std::ofstream(pfad, std::ios::binary) << ist;
        GTEST_SKIP() << "rewrote " << pfad;
    }
    std::ifstream in(pfad, std::ios::binary);
    ASSERT_TRUE(in) << "no snapshot " << pfad;
    const std::string soll((std::istreambuf_iterator<char>(in)), {});
    std::istringstream a(ist), b(soll);
    std::string za, zb;
    for (int zeile = 1; std::getline(b, zb); ++zeile) {
        ASSERT_TRUE(static_cast<bool>(std::getline(a, za))) << Name << ": snapshot ends early at line " << zeile;
        ASSERT_EQ(za, zb) << Name << " line " << zeile;
    }
    EXPECT_FALSE(static_cast<bool>(std::getline(a, za))) << Name << ": more lines than the snapshot: " << za;
}

std::string HexZeilen(std::span<const std::uint8_t> Bytes) {
    std::string out;
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        char zahl[4];
        std::snprintf(zahl, sizeof zahl, "%02x", Bytes[i]);
        out += zahl;
        // With 33 bytes, i = 31 ends the first line and i = 32 the second, so no line ends in a
        // blank.
        out += (i % 32 == 31 || i + 1 == Bytes.size()) ? '\n' : ' ';
    }
    return out;
}

} // namespace fwtest
