/*
 * Tries all 8 * 16 = 128 channel positions and keeps the print blocks of those with a kind,
 * ordered by slot and then by channel.
 */
#include "plugins/basis/u_pd_kanalparametrierung.h"

#include "plugins/basis/u_pb_eakanal.h"
#include "plugins/basis/u_pd_eakanal.h"
#include "plugins/basis/u_texte.h"

namespace basis {

TPD_Kanalparametrierung::TPD_Kanalparametrierung() : fw::TDruckblock("", false) { Bezeichnung = Text(287); }

fw::TDruckEintraege TPD_Kanalparametrierung::GetEintraege() {
    fw::TDruckEintraege eintraege;
    for (int platz = 0; platz < 8; ++platz)
        for (int kanal = 0; kanal < 16; ++kanal) {
            auto block = std::make_unique<TPD_EAKanal>("EAKANAL_" + std::to_string(platz) + "_" + std::to_string(kanal));
            // Block is read right after construction; if it is null or no channel block, the
            // position is skipped like an unused one.
            const auto* k = dynamic_cast<const TPB_EAKanal*>(block->Block);
            if (k && k->Kanaltyp != 0) eintraege.push_back(std::move(block));
        }
    return eintraege;
}

} // namespace basis
