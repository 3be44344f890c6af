#pragma once
// A participant mask of the DSfG bus: a 32-bit number shown as the letters of
// its participants. It is set only through its dialog.

#include "framework/uparameter.h"

#include <cstdint>

namespace rdtmod {

class TMaskeParameter : public fw::TParameter {
public:
    TMaskeParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName,
                    std::string Attribut);

    // The letters of bits 0-30 in ascending order; bit 31 has no participant.
    std::string InhaltZuText(const std::string& Inhalt) override;

    // The character of bit 0-30 in the dialogs and the display: "A".."Z",
    // strings 10117-10119 (first character), "^", "_".
    static std::string Buchstabe(int Bit);
    static std::string Buchstaben(std::uint32_t Maske);
};

} // namespace rdtmod
