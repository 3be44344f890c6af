#pragma once
// A PIN or password: shown masked, edited in its dialog.

#include "framework/uparameter.h"

namespace fw {

class TPinParameter : public TParameter {
public:
    TPinParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                  std::string ItemName, std::string Attribut);

    bool NurZiffern = true;

    std::string InhaltZuText(const std::string& Inhalt) override;

    // True after a change confirmed with OK.
    bool DialogAusfuehren(bool NurLesen);
};

// One "*" per character of Text.
std::string Maskiert(const std::string& Text);

} // namespace fw
