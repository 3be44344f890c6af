#pragma once
// Texts of the remote-transmission plug-in by number, and the participant
// masks as letters.

#include <cstdint>
#include <string>

namespace rdtmod {

std::string Text(int Nummer);
// The text with its "%d" replaced by Zahl (inserted, never read as a format).
std::string TextMitZahl(int Nummer, int Zahl);

// A mask content as its unsigned 32-bit value; 0 when it is no such number.
std::uint32_t MaskeWert(const std::string& Inhalt);
// Bits 0-30 of a participant mask: "A".."Z", then bits 26-28, "^", "_".
constexpr int MaskeBits = 31;
constexpr std::uint32_t MaskeBit31 = 0x80000000u;

} // namespace rdtmod
