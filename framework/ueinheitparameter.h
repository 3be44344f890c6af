#pragma once
// A number shown with the text of its physical unit; it follows module-wide
// unit changes, converting limits, decimals and (once loaded) its content.

#include "framework/uparameter.h"

namespace fw {

class TEinheitParameter : public TParameter {
public:
    TEinheitParameter(std::string Name, std::string Bezeichnung, int Einheit,
                      std::uint8_t Bearbeitungsart, std::string ObjektName, std::string ItemName,
                      std::string Attribut);

    int Einheit = 0;
    bool FolgtEinheit = true;

    std::string InhaltZuText(const std::string& Inhalt) override;
    std::string TextZuInhalt(const std::string& Text) override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    void SetEinheit(int NeueEinheit);

private:
    // The unit text shown after the content; none for codes 0 and 33.
    std::string einheitText() const;
};

} // namespace fw
