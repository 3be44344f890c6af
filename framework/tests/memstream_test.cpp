/*
 * Checks a memory stream that works directly on a buffer the caller owns, including its behaviour
 * at both ends and without a buffer.
 */
#include "framework/umemstream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

TEST(FrameworkMemStream, WritesAndReadsTheCallersBufferInPlace) {
    std::array<std::uint8_t, 10> puffer{};
    {
        fw::TKivoMemoryStream s(puffer.data(), 10);
        const std::uint8_t daten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        EXPECT_EQ(s.Write(daten, 10), 10);
        EXPECT_EQ(s.GetPosition(), 10);
        EXPECT_EQ(s.GetSize(), 10);
    }
    // The stream is gone; the buffer stays with its content.
    EXPECT_EQ(puffer[0], 1);
    EXPECT_EQ(puffer[9], 10);
}

TEST(FrameworkMemStream, NeverPassesTheEnd) {
    std::array<std::uint8_t, 14> speicher{};
    speicher.fill(0xEE);
    fw::TKivoMemoryStream s(speicher.data() + 2, 10);  // guard bytes on either side
    const std::uint8_t daten[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    s.SetPosition(6);
    // From position 6 of 10 only four of the twelve bytes fit; the position is then at the end, so
    // the next write returns 0.
    EXPECT_EQ(s.Write(daten, 12), 4);
    EXPECT_EQ(s.Write(daten, 1), 0);
    EXPECT_EQ(speicher[12], 0xEE);
    EXPECT_EQ(speicher[13], 0xEE);

    std::uint8_t gelesen[12] = {};
    s.SetPosition(7);
    EXPECT_EQ(s.Read(gelesen, 12), 3);
    // The write began at position 6, so position 7 holds its second byte, 2.
    EXPECT_EQ(gelesen[0], 2);
    EXPECT_EQ(s.Read(gelesen, 1), 0);

    // Positions are clamped to 0 and the size instead of being refused.
    s.SetPosition(-5);
    EXPECT_EQ(s.GetPosition(), 0);
    s.SetPosition(50);
    EXPECT_EQ(s.GetPosition(), 10);
    EXPECT_EQ(s.Read(gelesen, -1), 0);
    EXPECT_EQ(speicher[1], 0xEE);
}

TEST(FrameworkMemStream, NoBufferIsAnEmptyStream) {
    // The stated size of 100 must not count when there is no memory behind it.
    fw::TKivoMemoryStream s(nullptr, 100);
    std::uint8_t b = 0;
    EXPECT_EQ(s.GetSize(), 0);
    EXPECT_EQ(s.Write(&b, 1), 0);
    EXPECT_EQ(s.Read(&b, 1), 0);
}

} // namespace
