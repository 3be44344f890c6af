/*
 * Converts between Windows-1252 and UTF-8, packs text into length-prefixed short strings and folds
 * case. Both conversions go through code points, one character at a time, after isAscii has ruled
 * out text that is the same in both encodings. Conversion to Windows-1252, counting and cutting
 * all step with decodeUtf8, so they agree on what one character is, even in malformed input. The
 * case functions work on Windows-1252 bytes, not on UTF-8.
 */
#include "ansi.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Unicode code points of the bytes 0x80..0x9F; undefined bytes keep their value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the byte value is the code point, for example 0xE4 is U+00E4.
char32_t toCodePoint(std::uint8_t b) {
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
    return b;
}

// The inverse of toCodePoint, or -1 when no byte stands for cp. U+20AC is entry 0 and gives 0x80.
// U+0080 has no entry and gives -1.
int fromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Writes at most three bytes, enough for the code points toCodePoint returns. U+20AC becomes E2 82
// AC. A value above 0xFFFF would need a fourth byte and must not be passed.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; returns the code point (or -1 when invalid)
// and advances i past what was consumed.
long decodeUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<std::uint8_t>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; }
    else { ++i; return -1; }
    // A cut-off or broken sequence consumes just its first byte, so decoding resumes at the next
    // one and a valid character there is not lost. E2 82 at the end of the text counts as two
    // invalid characters.
    if (i + len > s.size()) { ++i; return -1; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<std::uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return -1; }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values beyond Unicode and surrogates. C0 80 decodes to 0, below the
    // minimum 0x80 for two bytes. Here i has already passed the whole sequence, so it counts as
    // one invalid character.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return static_cast<long>(cp);
}

} // namespace

bool isAscii(std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
#if defined(__SSE2__)
    if (n >= 16) {
        // Sixteen bytes at a time; the last sixteen overlap.
        __m128i any = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16));
        for (std::size_t i = 0; i + 16 < n; i += 16)
            any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
        // The mask collects the top bit of each byte, which is set just for values from 0x80.
        return _mm_movemask_epi8(any) == 0;
    }
#endif
    std::uint64_t any = 0;
    if (n >= 8) {
        // Eight bytes at a time without a branch each; the last eight overlap.
        std::uint64_t x;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, p + i, 8);
            any |= x;
        }
        std::memcpy(&x, p + n - 8, 8);
        any |= x;
    } else if (n >= 4) {
        // Two overlapping loads cover 4 to 7 bytes: for n = 5, bytes 0 to 3 and 1 to 4.
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        any = a | b;
    } else {
        for (std::size_t i = 0; i < n; ++i) any |= static_cast<unsigned char>(p[i]);
    }
    return (any & 0x8080808080808080ull) == 0;
}

std::string ansiToUtf8(std::string_view ansi) {
    if (isAscii(ansi)) return std::string(ansi);
    std::string out;
    // The reserve is an estimate for text with few accents; a byte can grow to three, and the
    // string then reallocates.
    out.reserve(ansi.size() + ansi.size() / 8);
    for (char c : ansi) appendUtf8(out, toCodePoint(static_cast<std::uint8_t>(c)));
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    std::string out;
    // Enough for the whole result, as each step consumes at least one byte and adds exactly one.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long cp = decodeUtf8(utf8, i);
        const int b = cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// Equals the size of utf8ToAnsi's result, since invalid input counts one for each '?' written
// there.
std::size_t ansiLength(std::string_view utf8) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size()) { decodeUtf8(utf8, i); ++n; }
    return n;
}

// Cuts between characters, never inside a valid sequence, and copies the bytes unchanged, invalid
// ones too. For "a€b" and 2 it returns four bytes.
std::string ansiTruncate(std::string_view utf8, std::size_t maxChars) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size() && n < maxChars) { decodeUtf8(utf8, i); ++n; }
    return std::string(utf8.substr(0, i));
}

void toShortStringRaw(std::uint8_t* buffer, std::string_view ansi) {
    const std::size_t n = ansi.size() < ShortStringMax ? ansi.size() : ShortStringMax;
    buffer[0] = static_cast<std::uint8_t>(n);
    // An empty view may have a null data pointer, which memcpy must not get even for zero bytes.
    // Bytes after the text keep their old content.
    if (n) std::memcpy(buffer + 1, ansi.data(), n);
}

// Converting before the cut makes the limit 255 characters rather than 255 UTF-8 bytes.
void toShortString(std::uint8_t* buffer, std::string_view utf8) {
    toShortStringRaw(buffer, utf8ToAnsi(utf8));
}

// The length comes from the first byte, so zero bytes inside the text survive.
std::string fromShortStringRaw(const std::uint8_t* buffer) {
    return std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
}

std::string fromShortString(const std::uint8_t* buffer) {
    return ansiToUtf8(fromShortStringRaw(buffer));
}

std::uint8_t ansiUpper(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 32);
    // Lower case lies 32 above upper case here too. 0xF7 is the division sign, and subtracting 32
    // would turn it into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<std::uint8_t>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A; // š
    case 0x9C: return 0x8C; // œ
    case 0x9E: return 0x8E; // ž
    // ÿ needs its own case because 0xFF - 32 is 0xDF, the letter ß.
    case 0xFF: return 0x9F; // ÿ
    default: return c;
    }
}

std::string ansiUpper(std::string_view ansi) {
    std::string out(ansi);
    for (auto& c : out) c = static_cast<char>(ansiUpper(static_cast<std::uint8_t>(c)));
    return out;
}

bool ansiEqualNoCase(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so texts of different length cannot be equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ansiUpper(static_cast<std::uint8_t>(a[i])) != ansiUpper(static_cast<std::uint8_t>(b[i])))
            return false;
    return true;
}

} // namespace platform
