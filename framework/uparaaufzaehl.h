#pragma once
// A choice among fixed values: lines value=text; the content is the value, the
// display text its text.

#include "framework/uparameter.h"

namespace fw {

class TAufzaehlParameter : public TParameter {
public:
    TAufzaehlParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                       std::string ItemName, std::string Attribut);

    TStringListe Werte;

    std::string InhaltZuText(const std::string& Inhalt) override;
    std::string TextZuInhalt(const std::string& Text) override;

    // Appends "value=text" to Werte and the value to the possible contents.
    void WertHinzufuegen(const std::string& Zeile);
    void WerteLoeschen();
    // The OnSetInhalt check of the constructor: refuses a content whose display
    // text is string 10036.
    void UngueltigPruefen(const std::string& Text, bool& Abgelehnt);
};

} // namespace fw
