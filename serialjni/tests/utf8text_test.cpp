#include "utf8text.h"

#include <gtest/gtest.h>

#include <string>

namespace serialjni {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

TEST(SerialJniUtf8Text, InvalidSequencesBecomeReplacementCharacters)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"FT232R USB UART", "FT232R USB UART"},
        {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"\xF0\x9F\x93\x9F", "\xF0\x9F\x93\x9F"},
        {"a\xFF" "b", "a" + kFffd + "b"},                       // stray byte
        {"\xC0\xAF", kFffd + kFffd},                            // overlong '/'
        {"\xE0\x80\xAF", kFffd + kFffd + kFffd},                // overlong, three bytes
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},                // surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},    // above U+10FFFF
        {"ab\xE2\x82", "ab" + kFffd + kFffd},                   // cut off at the end
        {std::string("a\0b", 3), "a" + kFffd + "b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validUtf8(c.in, 255), c.out) << c.in;
}

TEST(SerialJniUtf8Text, CutsAtCharacterBoundary)
{
    EXPECT_EQ(validUtf8("abc\xC3\xBC", 4), "abc");
    EXPECT_EQ(validUtf8("abc\xC3\xBC", 5), "abc\xC3\xBC");
    EXPECT_EQ(validUtf8(std::string(300, 'x'), 255), std::string(255, 'x'));
    EXPECT_EQ(validUtf8("ab\xFF", 4), "ab");  // a replacement that does not fit is left out
}

TEST(SerialJniUtf8Text, ModifiedUtf8SplitsSupplementaryCharacters)
{
    EXPECT_EQ(modifiedUtf8("plain \xC3\xBC"), "plain \xC3\xBC");
    // U+1F4DF as the surrogates D83D DCDF, three bytes each.
    EXPECT_EQ(modifiedUtf8("<\xF0\x9F\x93\x9F>"), "<\xED\xA0\xBD\xED\xB3\x9F>");
}

}  // namespace
}  // namespace serialjni
