/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 text: where ASCII ends, that all byte
 * values survive the way there and back, what becomes of characters without a counterpart, and how
 * length-prefixed strings are cut and letters compared. The tests share no state and can run in
 * any order.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

namespace {

// One byte above 0x7F anywhere makes a text non-ASCII, at lengths around the eight-byte
// steps of the test and their overlapping end.
TEST(Ansi, IsAsciiAtEveryLengthAndPlace) {
    for (std::size_t laenge = 0; laenge <= 40; ++laenge) {
        std::string t(laenge, 'a');
        EXPECT_TRUE(platform::isAscii(t)) << laenge;
        for (std::size_t an = 0; an < laenge; ++an) {
            // 0x80 and 0x7F lie on either side of the limit; the place goes back to 'a'
            // afterwards, so one byte differs at a time.
            t[an] = '\x80';
            EXPECT_FALSE(platform::isAscii(t)) << laenge << " " << an;
            t[an] = '\x7F';
            EXPECT_TRUE(platform::isAscii(t)) << laenge << " " << an;
            t[an] = 'a';
        }
    }
}

TEST(Ansi, AllByteValuesRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    const std::string utf8 = platform::ansiToUtf8(all);
    EXPECT_EQ(platform::utf8ToAnsi(utf8), all);
    // Bytes from 0x80 up need two or three bytes in UTF-8, yet the length counts characters and
    // stays 256.
    EXPECT_EQ(platform::ansiLength(utf8), 256u);
}

TEST(Ansi, KnownCharacters) {
    struct Case { std::string ansi; std::string utf8; } cases[] = {
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", "ÄÖÜäöüß"},
        {"\x80", "€"},
        {"\xB0" "C", "°C"},
        {"\xB3", "³"},
        {"\x9F", "Ÿ"},
        {"\x81", "\xC2\x81"},  // undefined in Windows-1252: kept as the C1 control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ansiToUtf8(c.ansi), c.utf8);
        EXPECT_EQ(platform::utf8ToAnsi(c.utf8), c.ansi);
    }
}

TEST(Ansi, UnmappableAndInvalidBecomeQuestionMarks) {
    // The literal is split because b is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(platform::utf8ToAnsi("a\xE2\x88\x9E" "b"), "a?b");   // ∞
    EXPECT_EQ(platform::utf8ToAnsi("a\xFF" "b"), "a?b");           // not UTF-8
    EXPECT_EQ(platform::utf8ToAnsi("\xC3"), "?");                   // cut sequence
    EXPECT_EQ(platform::utf8ToAnsi("\xC0\x80"), "?");               // overlong
}

TEST(Ansi, ShortStringsCutAt255Characters) {
    platform::ShortString buf;
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "ä";
    // 300 characters are 600 bytes of UTF-8; the cut counts characters, so 255 remain and byte 0
    // holds that length.
    platform::toShortString(buf, longText);
    EXPECT_EQ(buf[0], 255);
    EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0xE4);
    EXPECT_EQ(platform::ansiLength(platform::fromShortString(buf)), 255u);
    EXPECT_EQ(platform::ansiTruncate(longText, 255), platform::fromShortString(buf));

    // The same buffer again: nothing of the 255 earlier characters may show once the length is 0.
    platform::toShortString(buf, "");
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(platform::fromShortString(buf), "");
}

TEST(Ansi, CaseFolding) {
    EXPECT_TRUE(platform::ansiEqualNoCase("Basissystem_SysManager", "BASISSYSTEM_SYSMANAGER"));
    EXPECT_TRUE(platform::ansiEqualNoCase("\xE4nderung", "\xC4NDERUNG"));
    EXPECT_FALSE(platform::ansiEqualNoCase("abc", "abd"));
    EXPECT_EQ(platform::ansiUpper(std::string("\xDF")), "\xDF");  // ß has no upper form here
}

} // namespace
