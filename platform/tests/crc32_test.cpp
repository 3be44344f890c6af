/*
 * Holds the CRC over a whole buffer against the one that takes a byte at a time, which serves as
 * the reference, and checks the stored form, where data followed by its own CRC brings the
 * register to zero. The register is passed in and returned as a plain value, so a run can start
 * from any state.
 */
#include "platform/crc32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Crc32, CheckValue) {
    const auto d = bytes("123456789");
    // This is the complement of the usual CRC-32 check value 0xCBF43926: the register comes back
    // without the final inversion.
    EXPECT_EQ(platform::crc32Update(platform::Crc32Start, d.data(), d.size()), 0x340BC6D9u);
    std::uint32_t stepwise = platform::Crc32Start;
    for (auto b : d) stepwise = platform::crc32Step(b, stepwise);
    EXPECT_EQ(stepwise, 0x340BC6D9u);
}

TEST(Crc32, SlicedMatchesBytewiseAtEveryLengthAndOffset) {
    std::vector<std::uint8_t> d(200);
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // Lengths rise by seven, so len modulo 8 goes 0, 7, 6, 5 and on, and each remainder is met at
    // each of the eight offsets.
    for (std::size_t off = 0; off < 8; ++off)
        for (std::size_t len = 0; len + off <= d.size(); len += 7) {
            std::uint32_t ref = 0x12345678u;
            for (std::size_t i = 0; i < len; ++i) ref = platform::crc32Step(d[off + i], ref);
            EXPECT_EQ(platform::crc32Update(0x12345678u, d.data() + off, len), ref);
        }
}

// Long buffers take the folding path where the processor has it: lengths around its
// 16- and 64-byte steps and its threshold, at odd offsets, from several registers.
TEST(Crc32, LongBuffersMatchBytewise) {
    // The longest case ends at 69990 + 9 = 69999, just inside the buffer.
    std::vector<std::uint8_t> d(70000);
    std::uint32_t x = 0x9E3779B9u;
    for (auto& b : d) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    for (const std::size_t len : {255u, 256u, 257u, 271u, 319u, 320u, 333u, 1024u, 4099u, 65536u, 69990u})
        for (const std::size_t off : {0u, 3u, 9u})
            for (const std::uint32_t start : {platform::Crc32Start, 0u, 0x12345678u}) {
                std::uint32_t ref = start;
                for (std::size_t i = 0; i < len; ++i) ref = platform::crc32Step(d[off + i], ref);
                EXPECT_EQ(platform::crc32Update(start, d.data() + off, len), ref) << len << "+" << off;
            }
}

TEST(Crc32, StoredValueChecksToZeroAndEveryFlipFails) {
    auto d = bytes("[Inhalt]\r\nGeraet=X\r\n\x06\r");
    std::uint8_t crc[4];
    platform::crc32StoreLE(platform::crc32Update(platform::Crc32Start, d.data(), d.size()), crc);
    d.insert(d.end(), crc, crc + 4);
    // Each stored byte, low one first, equals the low byte of the register it meets and cancels
    // it, so zero is left after four.
    EXPECT_EQ(platform::crc32Update(platform::Crc32Start, d.data(), d.size()), 0u);
    EXPECT_TRUE(platform::crc32Check(d.data(), d.size()));
    for (std::size_t i = 0; i < d.size(); ++i) {
        // A fresh copy each time keeps it to a single changed bit; the last four rounds hit the
        // stored CRC itself.
        auto bad = d;
        bad[i] ^= 0x01;
        EXPECT_FALSE(platform::crc32Check(bad.data(), bad.size())) << "byte " << i;
    }
}

TEST(Crc32, ShortBuffersAreGood) {
    const std::uint8_t junk[4] = {1, 2, 3, 4};
    // Up to four bytes pass whatever they hold, so true alone does not prove that a CRC was there.
    for (std::size_t n = 0; n <= 4; ++n) EXPECT_TRUE(platform::crc32Check(junk, n));
    EXPECT_EQ(platform::crc32Update(0xABCDu, junk, 0), 0xABCDu);
}

} // namespace
