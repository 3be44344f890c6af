/*
 * Turns raw device bytes into valid UTF-8 of bounded size, and valid UTF-8 into the surrogate form
 * the JVM takes. validUtf8 lets sequenceLength judge each position, then copies or replaces.
 * modifiedUtf8 checks no continuation bytes, so raw bytes have to go through validUtf8 first.
 */
#include "utf8text.h"

#include <cstdint>

namespace serialjni {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at s[i], 0 when there is none (RFC 3629 table).
std::size_t sequenceLength(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    // The bound is tested before the byte is read, so a sequence cut off at the end of the text
    // fails here.
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return i + k < s.size() && byte(k) >= lo && byte(k) <= hi;
    };
    const unsigned b0 = byte(0);
    if (b0 >= 0x01 && b0 <= 0x7F)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return cont(1) ? 2 : 0;
    // After E0, a second byte below A0 would encode a value under U+0800, which fits in two bytes.
    if (b0 == 0xE0)
        return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF)
        return cont(1) && cont(2) ? 3 : 0;
    if (b0 == 0xED)
        return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b0 == 0xF0)
        return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b0 >= 0xF1 && b0 <= 0xF3)
        return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b0 == 0xF4)
        return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    // NUL, 80 to C1 and F5 to FF start nothing.
    return 0;
}

void appendThreeByte(std::string& out, std::uint32_t unit)
{
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

}  // namespace

std::string validUtf8(std::string_view bytes, std::size_t maxBytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t len = sequenceLength(bytes, i);
        std::string_view piece = len ? bytes.substr(i, len) : kReplacement;
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        // Only one byte is skipped after a failure, so a valid character right behind a bad lead
        // byte survives.
        i += len ? len : 1;
    }
    return out;
}

std::string modifiedUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0xF0 || i + 4 > text.size()) {
            out += text[i++];
            continue;
        }
        std::uint32_t cp = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 12)
                         | ((static_cast<unsigned char>(text[i + 2]) & 0x3Fu) << 6)
                         | (static_cast<unsigned char>(text[i + 3]) & 0x3Fu);
        // U+1F600 leaves F600 here: the upper ten bits give D83D, the lower ten DE00.
        cp -= 0x10000;
        appendThreeByte(out, 0xD800 | (cp >> 10));
        appendThreeByte(out, 0xDC00 | (cp & 0x3FF));
        i += 4;
    }
    return out;
}

}  // namespace serialjni
