#pragma once
// The host program's path, the defaults file variabel.kvp of the announced device,
// version and country variant, and the CRC-32 of parameter files.

#include <cstdint>
#include <string>

namespace fw {

struct TDaten;

// At load: the running program's path; no defaults file known.
void ProgrammPfadMerken(TDaten& Daten);
const std::string& ProgrammPfad();

// Looks for the defaults file while none is known:
// <program folder>/<Geraet>/<Version>[/<LandSpec>]/variabel.kvp, where a program
// folder below a folder named "Konvert" counts from the folder above it. The
// names are matched without case. Device, version and country variant must be
// plain folder names; otherwise there is no defaults file.
void VariabelDateiBestimmen();
// The defaults file once found with a good CRC; empty until then.
const std::string& VariabelDatei();

// False when the file does not exist (no message); otherwise checks its CRC and
// on a bad one answers false and shows "Checksum-Error in <file>": once per file
// while the host opens a parameter set, whichever plug-in looks first.
bool DateiPruefsummeOk(const std::string& Dateiname);

std::uint32_t CRC32Schritt(std::uint8_t Byte, std::uint32_t Crc);
// The register over Laenge bytes, started with Crc; Laenge 0 or less gives Crc.
std::uint32_t CRC32Puffer(std::int64_t Laenge, const void* Daten, std::uint32_t Crc);
// True when Laenge is 4 or less, or when the bytes end with their stored CRC.
bool CRC32Pruefen(std::int64_t Laenge, const void* Daten);

} // namespace fw
