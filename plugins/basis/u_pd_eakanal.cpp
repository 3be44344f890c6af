/*
 * Builds the caption and the lines of one channel's print block. The caption joins the channel's
 * kind, its name if it has one, slot and number. The lines start as the framework's list; the
 * support points are pulled out of it into two arrays, and these are joined to one characteristic
 * line at the end.
 */
#include "plugins/basis/u_pd_eakanal.h"

#include "plugins/basis/u_pb_eakanal.h"
#include "plugins/basis/u_pd_eakarte.h"
#include "plugins/basis/u_texte.h"

#include <array>

namespace basis {

std::string TPD_EAKanal::GetBezeichnung() {
    std::string bezeichnung = fw::TDruckblock::GetBezeichnung();
    auto* kanal = dynamic_cast<TPB_EAKanal*>(Block);
    if (!kanal) return bezeichnung;
    const std::vector<std::string> namen = KanalNamen(*kanal);
    // With several names the last one counts; the check for empty is needed because back() on an
    // empty vector is undefined.
    const std::string name = namen.empty() ? std::string() : namen.back();
    const std::string art = kanal->GetKanaltypText();
    // Kanalnummer counts from 0 and is printed from 1, so channel 0 appears as 1; the slot is
    // printed as stored.
    if (!name.empty()) return TextFormatiert(279, {art, name, kanal->Kartenplatz, kanal->Kanalnummer + 1});
    return TextFormatiert(280, {art, kanal->Kartenplatz, kanal->Kanalnummer + 1});
}

fw::TDruckEintraege TPD_EAKanal::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    std::array<std::string, 3> messwert, eingang;
    // Runs backwards because erase shifts the entries behind i, which have been visited by then.
    // With three entries the body sees 2, 1, 0; with none it does not run.
    for (std::size_t i = eintraege.size(); i-- > 0;) {
        auto* zeile = dynamic_cast<fw::TDruckParameter*>(eintraege[i].get());
        if (!zeile) continue;
        bool weg = zeile->IstParameter("REFSTRING") || zeile->IstParameter("EINHEIT");
        for (int n = 0; n < 3 && !weg; ++n) {
            const std::string p = "STUETZPUNKT" + std::to_string(n + 1);
            if (zeile->IstParameter(p + "_WERT")) {
                // The content must be copied before the erase below, which destroys the line zeile
                // points to.
                messwert[n] = zeile->GetInhalt();
                weg = true;
            } else if (zeile->IstParameter(p + "_STROM") || zeile->IstParameter(p + "_OHM")) {
                // A point's input is either a current or a resistance, so both share one array
                // place.
                eingang[n] = zeile->GetInhalt();
                weg = true;
            }
        }
        if (weg) eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Points 1 and 2 must be complete, point 3 is optional: inputs 4 and 20 with values 0 and 100
    // give the two-point texts, and a complete third pair switches to the three-point texts.
    if (!eingang[0].empty() && !eingang[1].empty() && !messwert[0].empty() && !messwert[1].empty()) {
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        if (!eingang[2].empty() && !messwert[2].empty()) {
            zeile->Bezeichnung = TextFormatiert(281, {eingang[0], eingang[1], eingang[2]});
            zeile->Inhalt = TextFormatiert(282, {messwert[0], messwert[1], messwert[2]});
        } else {
            zeile->Bezeichnung = TextFormatiert(283, {eingang[0], eingang[1]});
            zeile->Inhalt = TextFormatiert(284, {messwert[0], messwert[1]});
        }
        eintraege.push_back(std::move(zeile));
    }
    return eintraege;
}

} // namespace basis
