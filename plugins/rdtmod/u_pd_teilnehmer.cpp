/*
 * Decides whether a participant is printed and replaces its attention entry with a block of its
 * own. That block then prints one line of letters for each attention mask it finds.
 */
#include "plugins/rdtmod/u_pd_teilnehmer.h"

#include "plugins/rdtmod/u_pb_sap.h"
#include "plugins/rdtmod/u_texte.h"

#include "framework/umodul.h"
#include "framework/uparameter.h"

namespace rdtmod {

bool TPD_Teilnehmer::IstDruckbar() {
    auto* sap = dynamic_cast<TPB_SAP*>(Block);
    if (!sap) return false;
    // Without the check flag a participant prints even if its centre identifier is empty.
    return !pruefen_ || !sap->Zentrale->GetInhalt().empty();
}

fw::TDruckEintraege TPD_Teilnehmer::GetEintraege() {
    fw::TDruckEintraege eintraege = fw::TDruckblock::GetEintraege();
    for (auto& e : eintraege) {
        auto* zeile = dynamic_cast<fw::TDruckParameter*>(e.get());
        // The entry is found by the end of its parameter name, so renaming ".ATT_EINSTELLUNG" in
        // TPB_SAP would leave the plain line in the printout.
        if (zeile && zeile->Parameter && zeile->Parameter->Name.ends_with(".ATT_EINSTELLUNG"))
            e = std::make_unique<TPD_Attentions>(Block->Name);
    }
    return eintraege;
}

std::string TPD_Attentions::GetBezeichnung() { return Text(94); }

// A mask of 0x24000001 has bits 0, 26 and 29 and gives "AÄ^".
std::string TPD_Attentions::Buchstaben(std::uint32_t Maske) {
    static const char* const kFest[] = {"Ä", "Ö", "Ü", "^", "_"};
    std::string text;
    for (int i = 0; i < MaskeBits; ++i) {
        if (!(Maske & (1u << i))) continue;
        if (i <= 25) text += static_cast<char>('A' + i);
        else text += kFest[i - 26];
    }
    return text;
}

fw::TDruckEintraege TPD_Attentions::GetEintraege() {
    fw::TDruckEintraege eintraege;
    for (int k = 1; k <= 9; ++k) {
        auto zeile = std::make_unique<fw::TDruckParameter>(blockKey_ + ".ATTENTIONS" + std::to_string(k));
        if (!zeile->Parameter) continue;
        zeile->Bezeichnung = Text(94 + k);
        zeile->Inhalt = Buchstaben(MaskeWert(zeile->Parameter->GetInhalt()));
        // Cleared only now, because the line above still reads the content through it.
        zeile->Parameter = nullptr;
        eintraege.push_back(std::move(zeile));
    }
    return eintraege;
}

} // namespace rdtmod
