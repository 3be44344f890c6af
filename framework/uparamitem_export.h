#pragma once
// Defines one export data point of the module: its data-point id, unit and
// data-point type. Binary field: DPTyp, Einheit, DPId, 4 bytes each. An export
// made with DPTyp 7 keeps the unit the module gave it whatever a file or record
// says (the type read too); any other export takes the unit read, so what a read
// leaves never hangs on what was read before.

#include "framework/uparamitem_verknuepfung.h"

namespace fw {

class TParamItemExport : public TParamItemDatenpunkt {
public:
    TParamItemExport(std::string_view Name, Word Einheit, Word DPTyp)
        : TParamItemDatenpunkt(Name, Einheit, DPTyp), FesteEinheit_(DPTyp == kTypFesteEinheit) {}

    // A shifted id moves to the lowest free id of the normal range; the change
    // is announced to Fenster (the host) so that every module relinks.
    virtual void DPIdKorrigieren(KivoWnd Fenster);

    TIdArt GetIdArt() const override { return TIdArt::Export; }

protected:
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
    bool WertLesen(TStream& Stream) override;
    std::int32_t* Feld(std::string_view Attribut) override;
    std::span<const char* const> BinaerFolge() const override;

private:
    static constexpr std::int32_t kTypFesteEinheit = 7;
    // Made with DPTyp 7: no file or record gives the unit.
    const bool FesteEinheit_;
};

} // namespace fw
