#pragma once
// One import of the module: its own data-point id (DPId) and the link to an
// export of some module (ExpModulId, ExpDPId; 0 = not linked). Binary field:
// DPTyp, Einheit, DPId, ExpModulId, ExpDPId, 4 bytes each.

#include "framework/uparamitem_verknuepfung.h"

#include <string>

namespace fw {

class TParamItemImport : public TParamItemDatenpunkt {
public:
    TParamItemImport(std::string_view Name, Word Einheit, Word DPTyp) : TParamItemDatenpunkt(Name, Einheit, DPTyp) {}

    std::int32_t ExpModulId = 0;
    // Unlinked: the export's module id is 0.
    bool IstVerknuepft() const { return ExpModulId != 0; }
    std::int32_t ExpDPId = 0;

    // A shifted id (30000 and above) moves to the lowest free id of the normal range.
    virtual void DPIdKorrigieren();
    // Relinks the import when it points to export AlteId of module ModulId
    // (compared as 16-bit values); ...Fest only when the item is fixed.
    virtual void ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId);
    virtual void ChangeExportDPIdFest(Word ModulId, Word AlteId, Word NeueId);

    // "<DPId>:<ExpModulId>.<ExpDPId>.<Einheit>", the line of the host's import list.
    std::string GetImportZeile() const;

    TIdArt GetIdArt() const override { return TIdArt::Import; }
    std::int32_t GetExpModulId() const override { return ExpModulId; }
    std::int32_t GetExpDPId() const override { return ExpDPId; }
    void SetExpDPId(std::int32_t Id) override { ExpDPId = Id; }

protected:
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
    bool WertLesen(TStream& Stream) override;
    std::int32_t* Feld(std::string_view Attribut) override;
    std::span<const char* const> BinaerFolge() const override;
};

} // namespace fw
