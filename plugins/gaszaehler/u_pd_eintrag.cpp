/*
 * Builds the print rows of an item block from the framework's rows by removing those a virtual
 * filter refuses. GetEintraege calls Drucken for each parameter row, so a subclass changes the
 * selection by overriding the filter alone. The sum meter's filter drops the sign and link rows of
 * its members, and its GetEintraege then appends one combined row for each linked member.
 */
#include "plugins/gaszaehler/u_pd_eintrag.h"

#include "plugins/gaszaehler/u_pb_summenzaehler.h"
#include "plugins/gaszaehler/u_texte.h"

namespace gaszaehler {

TPD_Eintrag::TPD_Eintrag(TArt Art) : fw::TDruckblock("", true), art_(Art) {}

std::string TPD_Eintrag::GetBezeichnung() {
    const std::string text = fw::TDruckblock::GetBezeichnung();
    // An empty caption is returned as it is, so the format is not wrapped around nothing.
    return text.empty() ? text : TextFormatiert(ArtDef(art_).DruckFormat, {text});
}

bool TPD_Eintrag::Drucken(const fw::TDruckParameter& Zeile) { return !Zeile.IstParameter("BEZEICHNUNG"); }

fw::TDruckEintraege TPD_Eintrag::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::erase_if(eintraege, [this](const std::unique_ptr<fw::TDruckEintrag>& e) {
        const auto* zeile = dynamic_cast<const fw::TDruckParameter*>(e.get());
        // Rows of another type fail the cast and stay in the print.
        return zeile && !Drucken(*zeile);
    });
    return eintraege;
}

bool TPD_Summenzaehler::Drucken(const fw::TDruckParameter& Zeile) {
    const auto* block = dynamic_cast<const TPB_Summenzaehler*>(Block);
    if (block && (block->IstVorzeichenParameter(Zeile.Parameter) || block->IstZaehlerImport(Zeile.Parameter)))
        return false;
    return TPD_Eintrag::Drucken(Zeile);
}

fw::TDruckEintraege TPD_Summenzaehler::GetEintraege() {
    fw::TDruckEintraege eintraege = TPD_Eintrag::GetEintraege();
    if (!Block) return eintraege;
    bool erste = true;
    for (int i = 1; i <= kMitglieder; ++i) {
        fw::TDruckParameter vorzeichen(Block->Name + ".VORZEICHEN" + std::to_string(i));
        fw::TDruckParameter import(Block->Name + ".IMP_GASZAEHLER" + std::to_string(i));
        if (!vorzeichen.Parameter || !import.Parameter || !Verknuepft(import.Parameter)) continue;
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        // The caption goes to the first row really printed, not to member 1: if only members 3 and
        // 5 are linked, member 3 carries it.
        zeile->Bezeichnung = erste ? Text(85) : std::string();
        zeile->Inhalt = vorzeichen.GetInhalt() + " " + import.GetInhalt();
        eintraege.push_back(std::move(zeile));
        erste = false;
    }
    return eintraege;
}

} // namespace gaszaehler
