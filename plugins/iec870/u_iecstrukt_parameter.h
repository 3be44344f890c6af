#pragma once
// An address shown and entered as octets joined by "-": least significant
// octet first, or (Gedreht) most significant first.

#include "framework/uparameter.h"

namespace iec870 {

class TIECStruktParameter : public fw::TParameter {
public:
    TIECStruktParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName,
                        std::string Attribut, bool Gedreht);

    int Oktette = 4;
    const bool Gedreht;

    std::string InhaltZuText(const std::string& Inhalt) override;
    // Empty (refused by the item) for a text that is not k octets 0 to 255.
    std::string TextZuInhalt(const std::string& Text) override;
};

// The two conversions on their own, k the octet count.
std::string OktettText(const std::string& Inhalt, int k, bool Gedreht);
std::string OktettInhalt(const std::string& Text, int k, bool Gedreht);

} // namespace iec870
