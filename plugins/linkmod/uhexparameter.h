#pragma once
// A mask shown in hexadecimal: the content is the decimal number of an
// unsigned 32-bit item, the display eight hexadecimal digits and "(hex)".

#include "framework/ueinheitparameter.h"

namespace linkmod {

class THexParameter : public fw::TEinheitParameter {
public:
    THexParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName);

    // "0000ff00 (hex)" for 65280; a content that is no such number stays as it is.
    std::string InhaltZuText(const std::string& Inhalt) override;
    // Hexadecimal digits become their decimal number; anything else stays the
    // trimmed text, which the item refuses.
    std::string TextZuInhalt(const std::string& Text) override;
};

} // namespace linkmod
