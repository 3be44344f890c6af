#pragma once
// A reference to a parameter of another module: that module's id and the
// parameter's RefNr (0 = none). Binary field: ExpModulId, ExpRefId, 4 bytes each.

#include "framework/uparamitem_verknuepfung.h"

namespace fw {

class TParamItemRef : public TParamItemVerknuepfung {
public:
    explicit TParamItemRef(std::string_view Name) : TParamItemVerknuepfung(Name) {}

    std::int32_t ExpModulId = 0;
    std::int32_t ExpRefId = 0;

protected:
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
    std::int32_t* Feld(std::string_view Attribut) override;
    std::span<const char* const> BinaerFolge() const override;
};

} // namespace fw
