#pragma once
// Compares a text with its snapshot <Ordner>/<Name>.txt line by line; with
// KIVO_GOLDEN_UPDATE=1 in the environment the snapshot is rewritten instead
// (and the test skipped, so that a rewrite never passes for a check).

#include <cstdint>
#include <span>
#include <string>

namespace fwtest {

void GoldenVergleichen(const std::string& Ordner, const std::string& Name, const std::string& Ist);

// Bytes as lines of 32 two-digit hex numbers parted by blanks (the text form
// of a binary snapshot).
std::string HexZeilen(std::span<const std::uint8_t> Bytes);

} // namespace fwtest
