#pragma once
// The numeric user lock: "0" means no lock; shown masked, edited in its dialog.

#include "framework/uparameter.h"

namespace fw {

class TKennwortParameter : public TParameter {
public:
    TKennwortParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                       std::string ItemName, std::string Attribut);

    std::string InhaltZuText(const std::string& Inhalt) override;

    // True after a change confirmed with OK.
    bool DialogAusfuehren(bool NurLesen);
};

} // namespace fw
