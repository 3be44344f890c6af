#include "framework/uparamitem_import.h"

namespace fw {
namespace {
constexpr const char* kBinaerFolge[] = {"DPTyp", "Einheit", "DPId", "ExpModulId", "ExpDPId"};
}

std::int32_t* TParamItemImport::Feld(std::string_view Attribut) {
    if (Attribut == "ExpModulId") return &ExpModulId;
    if (Attribut == "ExpDPId") return &ExpDPId;
    if (Attribut == "DPId") return &DPId;
    if (Attribut == "Einheit") return &Einheit;
    if (Attribut == "DPTyp") return &DPTyp;
    return nullptr;
}

std::span<const char* const> TParamItemImport::BinaerFolge() const { return kBinaerFolge; }

bool TParamItemImport::WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) {
    // The own id survives only a converted file or the defaults file; any other
    // file without the key gives 0 and a new id later. The unit is the one the set
    // was saved with, as in the binary image (the link's, or the one the module
    // gave it); the defaults file keeps the module's, unless it holds an entry length.
    const bool idVorgabe = IniDateiNameIst(IniFile, "konvert.kvp") || IniDateiNameIst(IniFile, "variabel.kvp");
    SetIdAusDatei(IdInSektion(Sektion));
    if (!AttributLesen(Sektion, "ExpModulId") || !AttributLesen(Sektion, "ExpDPId") ||
        !AttributLesen(Sektion, "DPId", idVorgabe) || !AttributLesen(Sektion, "DPTyp") ||
        ((Eintragslaenge || Modus != ModusVorgaben) && !AttributLesen(Sektion, "Einheit"))) {
        IdBegrenzen();
        return false;
    }
    IdGelesen();
    return true;
}

void TParamItemImport::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const {
    if (Modus == ModusEinzelmodul && ExpModulId != ModulBezug().ModulId) {
        // A module file holds no links to other modules.
        ZahlSchreiben(SectionName, "ExpModulId", 0, IniFile);
        ZahlSchreiben(SectionName, "ExpDPId", 0, IniFile);
    } else {
        ZahlSchreiben(SectionName, "ExpModulId", ExpModulId, IniFile);
        ZahlSchreiben(SectionName, "ExpDPId", IdFuerModus(ExpDPId, Modus), IniFile);
    }
    ZahlSchreiben(SectionName, "DPId", IdFuerModus(DPId, Modus), IniFile);
    ZahlSchreiben(SectionName, "Einheit", Einheit, IniFile);
    ZahlSchreiben(SectionName, "DPTyp", DPTyp, IniFile);
}

bool TParamItemImport::WertLesen(TStream& Stream) {
    SetIdAusDatei(true);
    if (!TParamItemVerknuepfung::WertLesen(Stream)) {
        IdBegrenzen();
        return false;
    }
    IdGelesen();
    return true;
}

void TParamItemImport::DPIdKorrigieren() { fw::DPIdKorrigieren(*this, 0, 0); }

void TParamItemImport::ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId) {
    if (static_cast<Word>(ExpModulId) == ModulId && static_cast<Word>(ExpDPId) == AlteId) {
        ExpDPId = NeueId;
        ItemWertGeaendert();
    }
}

void TParamItemImport::ChangeExportDPIdFest(Word ModulId, Word AlteId, Word NeueId) {
    if (IstFest()) ChangeExportDPId(ModulId, AlteId, NeueId);
}

std::string TParamItemImport::GetImportZeile() const {
    return std::to_string(DPId) + ":" + std::to_string(ExpModulId) + "." + std::to_string(ExpDPId) + "." +
           std::to_string(Einheit);
}

} // namespace fw
