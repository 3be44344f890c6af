/*
 * Turns a parameter block into print lines by walking its visible children. ZeilenSammeln extends
 * the caption path, has GetEintraege make entries for the children, and descends into block
 * entries while parameter entries append their line. The entries are made anew on each call and
 * dropped afterwards.
 */
#include "framework/u_druckblock.h"

#include "framework/umodul.h"
#include "framework/uparamblock.h"

namespace fw {

TDruckblock::TDruckblock(const std::string& BlockName, bool MitUnterbloecken_)
    : MitUnterbloecken(MitUnterbloecken_) {
    if (!BlockName.empty() && Modul()) Block = Modul()->SucheParameter(BlockName);
}

std::string TDruckblock::GetBezeichnung() { return Block ? Block->GetBezeichnung() : Bezeichnung; }

TDruckEintraege TDruckblock::GetEintraege() {
    TDruckEintraege eintraege;
    if (!MitUnterbloecken || !Block) return eintraege;
    for (TBasisParam* kind : Block->GetKinder()) {
        if (!kind || !kind->GetSichtbar()) continue;
        if (dynamic_cast<TParameterBlock*>(kind)) {
            // Sub-blocks made here by default descend further; a factory may return null to leave
            // a child out.
            std::unique_ptr<TDruckblock> unterblock =
                UnterblockKlasse ? UnterblockKlasse() : std::make_unique<TDruckblock>("", true);
            if (!unterblock) continue;
            unterblock->SetBlock(kind);
            if (unterblock->IstDruckbar()) eintraege.push_back(std::move(unterblock));
        } else {
            auto zeile = std::make_unique<TDruckParameter>("");
            zeile->Parameter = kind;
            eintraege.push_back(std::move(zeile));
        }
    }
    return eintraege;
}

void TDruckblock::SetBlock(TBasisParam* Block_) { Block = Block_; }

bool TDruckblock::IstDruckbar() { return true; }

void TDruckblock::ZeilenSammeln(const std::string& Pfad, TStringListe& Liste) {
    // The lines made for the block print the entries of its module.
    const TModulRahmen rahmen(Modul());
    // The path grows by one caption per level: a block "Sub" inside "Block" gets "Block.Sub",
    // which then passes through KurzText.
    const std::string pfad = KurzText(Pfad.empty() ? GetBezeichnung() : Pfad + "." + GetBezeichnung());
    for (const auto& eintrag : GetEintraege()) {
        if (auto* block = dynamic_cast<TDruckblock*>(eintrag.get())) block->ZeilenSammeln(pfad, Liste);
        else if (auto* zeile = dynamic_cast<TDruckParameter*>(eintrag.get())) zeile->ZeileAnhaengen(pfad, Liste);
    }
}

} // namespace fw
