/*
 * Makes a parameter line for each of the slots 0 to 7 and keeps those whose displayed content
 * differs from string 59; the comparison uses the display text, not a stored code.
 */
#include "plugins/basis/u_pd_kartenbelegung.h"

#include "plugins/basis/u_texte.h"

namespace basis {

TPD_Kartenbelegung::TPD_Kartenbelegung() : fw::TDruckblock("", false) { Bezeichnung = Text(288); }

fw::TDruckEintraege TPD_Kartenbelegung::GetEintraege() {
    fw::TDruckEintraege eintraege;
    for (int platz = 0; platz < 8; ++platz) {
        auto zeile = std::make_unique<fw::TDruckParameter>("EAKARTE" + std::to_string(platz));
        if (zeile->GetInhalt() != Text(59)) eintraege.push_back(std::move(zeile));
    }
    return eintraege;
}

} // namespace basis
