/*
 * Prints a board as a line per used channel, taken straight from the board's channel blocks
 * instead of the framework's entries. The methods reach the board through karte() and handle a
 * null result themselves. HatKanaele lets the caller decide beforehand whether the block is worth
 * printing.
 */
#include "plugins/basis/u_pd_eakarte.h"

#include "plugins/basis/u_pb_eakanal.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_texte.h"

namespace basis {

std::vector<std::string> KanalNamen(fw::TBasisParam& Block) {
    std::vector<std::string> namen;
    // Children are matched by their displayed caption, not by parameter name, so a changed caption
    // drops out of the result.
    for (fw::TBasisParam* kind : Block.GetKinder())
        if (kind && kind->GetBezeichnung() == Text(9)) namen.push_back(fw::InhaltAlsText(*kind));
    return namen;
}

TPB_EAKarte* TPD_EAKarte::karte() const { return dynamic_cast<TPB_EAKarte*>(Block); }

std::string TPD_EAKarte::GetBezeichnung() {
    TPB_EAKarte* k = karte();
    return k ? TextFormatiert(285, {k->GetInhalt(), k->Kartenplatz}) : std::string();
}

fw::TDruckEintraege TPD_EAKarte::GetEintraege() {
    fw::TDruckEintraege eintraege;
    TPB_EAKarte* k = karte();
    if (!k) return eintraege;
    for (const auto& kanal : k->KanalBloecke) {
        if (!kanal || kanal->Kanaltyp == 0) continue;
        std::string inhalt = kanal->GetKanaltypText();
        // Every name is added in quotes: kind K with the names A and B gives K "A" "B".
        for (const std::string& name : KanalNamen(*kanal)) inhalt += " \"" + name + "\"";
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        zeile->Bezeichnung = kanal->GetBezeichnung();
        zeile->Inhalt = inhalt;
        eintraege.push_back(std::move(zeile));
    }
    return eintraege;
}

bool TPD_EAKarte::HatKanaele() {
    TPB_EAKarte* k = karte();
    // Board type "0" counts as no channels, whatever kinds its channel blocks still hold.
    if (!k || k->KartentypCode() == "0") return false;
    for (const auto& kanal : k->KanalBloecke)
        if (kanal && kanal->Kanaltyp != 0) return true;
    return false;
}

} // namespace basis
