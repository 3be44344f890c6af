/*
 * Builds a print block for each of the slots 0 to 7 and passes on, in slot order, those with a
 * used channel; a rejected block is destroyed at the end of its pass.
 */
#include "plugins/basis/u_pd_kanalbelegung.h"

#include "plugins/basis/u_pd_eakarte.h"
#include "plugins/basis/u_texte.h"

namespace basis {

TPD_Kanalbelegung::TPD_Kanalbelegung() : fw::TDruckblock("", false) { Bezeichnung = Text(286); }

fw::TDruckEintraege TPD_Kanalbelegung::GetEintraege() {
    fw::TDruckEintraege eintraege;
    for (int platz = 0; platz < 8; ++platz) {
        auto block = std::make_unique<TPD_EAKarte>("EAKARTE" + std::to_string(platz));
        if (block->HatKanaele()) eintraege.push_back(std::move(block));
    }
    return eintraege;
}

} // namespace basis
