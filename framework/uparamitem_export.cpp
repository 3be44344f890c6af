/*
 * Loads and saves an export's id, unit and type, by name in an ini section or as binary fields in
 * a fixed order. Both reads first tell the base where the id comes from, then load the fields, and
 * end in IdGelesen on success or IdBegrenzen on failure.
 */
#include "framework/uparamitem_export.h"

namespace fw {
namespace {
constexpr const char* kBinaerFolge[] = {"DPTyp", "Einheit", "DPId"};
}

std::int32_t* TParamItemExport::Feld(std::string_view Attribut) {
    if (Attribut == "DPId") return &DPId;
    if (Attribut == "Einheit") return &Einheit;
    if (Attribut == "DPTyp") return &DPTyp;
    return nullptr;
}

std::span<const char* const> TParamItemExport::BinaerFolge() const { return kBinaerFolge; }

bool TParamItemExport::WerteLesen(const TSection& Sektion, const platform::IniFile*, int Modus) {
    // Kept before the read overwrites DPId, to detect a changed id below.
    const std::int32_t alteId = DPId;
    const bool idVorgabe = Modus == ModusKonvertiert || Modus == ModusVorgaben;
    SetIdAusDatei(IdInSektion(Sektion));
    // The chain stops at the first attribute that fails, so later ones are not read.
    if (!AttributLesen(Sektion, "DPId", idVorgabe) || !AttributLesen(Sektion, "DPTyp") ||
        (!FesteEinheit_ && !AttributLesen(Sektion, "Einheit"))) {
        IdBegrenzen();
        return false;
    }
    IdGelesen();
    // The fixed imports of all modules follow a changed id of a converted file.
    if (Modus == ModusKonvertiert && DPId != alteId)
        ExpDPIdAenderungMerken(static_cast<Word>(alteId), static_cast<Word>(DPId));
    return true;
}

void TParamItemExport::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const {
    ZahlSchreiben(SectionName, "DPId", IdFuerModus(DPId, Modus), IniFile);
    ZahlSchreiben(SectionName, "Einheit", Einheit, IniFile);
    ZahlSchreiben(SectionName, "DPTyp", DPTyp, IniFile);
}

bool TParamItemExport::WertLesen(TStream& Stream) {
    SetIdAusDatei(true);
    // The record holds a unit even when it is fixed, so the module's unit is put back after the
    // read, failed or not.
    const std::int32_t einheit = Einheit;
    const bool gelesen = TParamItemVerknuepfung::WertLesen(Stream);
    if (FesteEinheit_) Einheit = einheit;
    if (gelesen) IdGelesen();
    else IdBegrenzen();
    return gelesen;
}

// Without fw:: the name would find this method and not the free function.
void TParamItemExport::DPIdKorrigieren(KivoWnd Fenster) { fw::DPIdKorrigieren(*this, Fenster, ModulBezug().ModulId); }

} // namespace fw
