/*
 * Prints the DSfG settings with a sub-block per entity and condenses an entity's eight yes/no
 * telegram lines into one. The outer block only supplies the factory for its sub-blocks; the
 * entity block takes the framework's list, removes the eight lines while collecting their letters,
 * and appends the summary last.
 */
#include "plugins/basis/u_pd_dsfg.h"

#include "plugins/basis/u_pb_instanz.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparaaufzaehl.h"

namespace basis {

fw::TDruckEintraege TPD_DSfG::GetEintraege() {
    UnterblockKlasse = [] { return std::make_unique<TPD_DSfGInstanz>(); };
    return fw::TDruckblock::GetEintraege();
}

bool TPD_DSfGInstanz::IstDruckbar() {
    auto* instanz = dynamic_cast<TPB_Instanz*>(Block);
    return instanz && instanz->Adresse() != "0";
}

void TPD_DSfGInstanz::AttBuchstabeSammeln(fw::TDruckParameter& Eintrag, std::string& Buchstaben) {
    // The letter is cut from the finished caption at the place where text 156 has its "%s": for a
    // pattern "AB %s" that is index 3. This works only while nothing of variable length precedes
    // the placeholder.
    const std::size_t stelle = Text(156).find("%s");
    const std::string bezeichnung = Eintrag.GetBezeichnung();
    if (stelle == std::string::npos || stelle >= bezeichnung.size()) return;
    if (Eintrag.GetInhalt() != Text(10033)) return;
    const std::string buchstabe(1, bezeichnung[stelle]);
    Buchstaben = Buchstaben.empty() ? buchstabe : Buchstaben + ", " + buchstabe;
    // Eight letters with separators need 1 + 7 * 3 = 22 characters, so the single call site stays
    // far below this limit.
    if (Buchstaben.size() > 255) Buchstaben.resize(255);
}

fw::TDruckEintraege TPD_DSfGInstanz::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::string buchstaben;
    std::erase_if(eintraege, [&](const std::unique_ptr<fw::TDruckEintrag>& e) {
        auto* zeile = dynamic_cast<fw::TDruckParameter*>(e.get());
        if (!zeile) return false;
        for (int k = 0; k < 8; ++k)
            if (zeile->IstParameter(std::string("ATT_TELEGRAMME_") + TPB_Instanz::AttBuchstabe(k))) {
                AttBuchstabeSammeln(*zeile, buchstaben);
                // The line goes whether it said yes or no; only the letter of a "yes" line
                // survives in buchstaben.
                return true;
            }
        return false;
    });
    auto zeile = std::make_unique<fw::TDruckParameter>("");
    zeile->Bezeichnung = Text(276);
    zeile->Inhalt = buchstaben.empty() ? Text(277) : TextFormatiert(278, {buchstaben});
    eintraege.push_back(std::move(zeile));
    return eintraege;
}

} // namespace basis
