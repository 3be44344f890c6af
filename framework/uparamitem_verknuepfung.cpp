/*
 * Serves named 32-bit fields through two virtual methods: BinaerFolge gives the names in binary
 * order and Feld the storage behind a name. The data-point part adds the rules for DPId, where 0
 * means no id. Changes to DPId made here are accompanied by a call of DPIdGeaendert.
 */
#include "framework/uparamitem_verknuepfung.h"

#include "framework/ubinaer.h"
#include "platform/inifile.h"

#include <string>
#include <vector>

namespace fw {

const std::int32_t* TParamItemVerknuepfung::feldWert(std::string_view Attribut) const {
    // The cast only lets const methods share Feld; the result is const again, so callers cannot
    // write through it.
    return const_cast<TParamItemVerknuepfung*>(this)->Feld(Attribut);
}

void TParamItemVerknuepfung::GetAttribut(std::string_view Attribut, std::string& Text) const {
    Text.clear();
    if (const std::int32_t* f = feldWert(Attribut)) Text = std::to_string(*f);
}

TSetzErgebnis TParamItemVerknuepfung::SetAttribut(std::string_view Attribut, std::string_view Text) {
    std::int32_t* f = Feld(Attribut);
    if (!f) return TSetzErgebnis::Abgelehnt;
    // Called before the text is checked, so a text that fails to convert triggers it too.
    if (Attribut == "DPId") DPIdGeaendert();
    if (Text.empty()) {
        if (Attribut != "DPId") return TSetzErgebnis::Abgelehnt;
        *f = 0;
        ItemWertGeaendert();
        return TSetzErgebnis::Gesetzt;
    }
    std::int32_t v;
    if (!TextZuInteger(Text, v)) return TSetzErgebnis::Umwandlungsfehler;
    *f = v;
    ItemWertGeaendert();
    return TSetzErgebnis::Gesetzt;
}

std::int32_t TParamItemVerknuepfung::WertLaenge() const {
    return static_cast<std::int32_t>(4 * BinaerFolge().size());
}

void TParamItemVerknuepfung::WertSchreiben(TStream& Stream) const {
    for (const char* name : BinaerFolge()) BinaerSchreiben(Stream, *feldWert(name));
}

bool TParamItemVerknuepfung::WertLesen(TStream& Stream) {
    // Comes before the loop because a read that stops halfway may already have replaced DPId.
    DPIdGeaendert();
    for (const char* name : BinaerFolge())
        if (!BinaerLesen(Stream, *Feld(name))) return false;
    return true;
}

void TParamItemVerknuepfung::ZahlSchreiben(std::string_view SectionName, std::string_view Attribut,
                                           std::int64_t Wert, platform::IniFile& IniFile) const {
    IniFile.writeString(SectionName, Schluessel(Attribut), std::to_string(Wert));
}

void TParamItemDatenpunkt::RefNrVergeben() {
    TParamItem::RefNrVergeben();
    if (DPId != 0) return;
    DPId = NeueDPId(GetIdArt());
    DPIdGeaendert();
}

void TParamItemDatenpunkt::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    if (!Eintragslaenge && Einheit == AlteEinheit) Einheit = NeueEinheit;
}

void TParamItemDatenpunkt::IdGelesen() {
    // A refused id is dropped, and the item is then entered again as one without an id.
    if (!DPIdGelesen(GetIdArt(), DPId)) {
        DPId = 0;
        DPIdGeaendert();
        DPIdGelesen(GetIdArt(), 0);
    }
}

void TParamItemDatenpunkt::IdBegrenzen() {
    if (DPId >= 0 && DPId <= 0xFFFF) return;
    DPId = 0;
    DPIdGeaendert();
}

bool TParamItemDatenpunkt::IdInSektion(const TSection& Sektion) const {
    return SchluesselVorhanden(Sektion, Schluessel("DPId"));
}

std::int64_t TParamItemDatenpunkt::IdFuerModus(std::int32_t Id, int Modus) {
    // The sum is formed in 64 bits, so a large id cannot overflow. In standard mode 5 is written
    // as 30005, while 0 stays 0 and still means none.
    return Modus == ModusStandard && Id > 0 ? static_cast<std::int64_t>(Id) + IdVerschiebung : Id;
}

} // namespace fw
