#pragma once
// Windows-1252 text at the edges (files, short strings at the plug-in boundary),
// UTF-8 inside the program. The conversion round-trips all 256 byte values: the
// five bytes Windows-1252 leaves undefined map to the C1 controls of the same value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared by every library of the process (libkivomsg).
#pragma GCC visibility push(default)

namespace platform {

// True when every byte is below 0x80 (the same text in both encodings).
bool isAscii(std::string_view text);

// Windows-1252 bytes to UTF-8.
std::string ansiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252 bytes. Characters without a Windows-1252 form, and bytes
// that are not valid UTF-8, become '?'.
std::string utf8ToAnsi(std::string_view utf8);

// Number of Windows-1252 characters the UTF-8 text occupies.
std::size_t ansiLength(std::string_view utf8);

// The UTF-8 text cut to at most maxChars Windows-1252 characters.
std::string ansiTruncate(std::string_view utf8, std::size_t maxChars);

// Short strings: a 256-byte buffer, a length byte and up to 255 Windows-1252 bytes.
constexpr std::size_t ShortStringMax = 255;
using ShortString = std::uint8_t[256];

// Writes UTF-8 text into a short string, cut at 255 characters.
void toShortString(std::uint8_t* buffer, std::string_view utf8);
// Writes Windows-1252 bytes as they are, cut at 255.
void toShortStringRaw(std::uint8_t* buffer, std::string_view ansi);
// Reads a short string as UTF-8.
std::string fromShortString(const std::uint8_t* buffer);
// Reads a short string's bytes as they are.
std::string fromShortStringRaw(const std::uint8_t* buffer);

// Case folding of Windows-1252 letters (ASCII and the accented Latin letters),
// as used for names compared without case.
std::uint8_t ansiUpper(std::uint8_t c);
std::string ansiUpper(std::string_view ansi);
bool ansiEqualNoCase(std::string_view a, std::string_view b);

} // namespace platform

#pragma GCC visibility pop
