#pragma once
// Exports of KivoArchivDLL (C calling convention, names with a leading underscore).

#include <cstdint>

// Memory kinds.
enum : std::int32_t { ArchivRAM = 1, ArchivFLASH = 2, ArchivFLASH_2 = 3 };

// RAM and flash demand of an archive of Anzahl records of Groesse bytes.
// Both values become -1 for invalid input; nothing is written through a null pointer.
using SpeicherArchivFn = void (*)(std::int32_t Art, std::int32_t Anzahl, std::int32_t Groesse,
                                  std::int32_t* Wert1, std::int32_t* Wert2);
using SpeicherNutzdatenFn = std::int32_t (*)(std::int32_t Art, std::int32_t a, std::int32_t b,
                                             std::int32_t c);
