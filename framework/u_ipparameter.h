#pragma once
// An IPv4 address stored as one unsigned 32-bit number, lowest byte first.

#include "framework/uparameter.h"

namespace fw {

class TIPParameter : public TParameter {
public:
    TIPParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                 std::string ItemName, std::string Attribut);

    std::string InhaltZuText(const std::string& Inhalt) override;
    std::string TextZuInhalt(const std::string& Text) override;
};

} // namespace fw
