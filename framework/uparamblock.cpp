/*
 * Passes requests on a block to its children and combines their answers. The children are fetched
 * afresh through GetKinder, and null entries are skipped. Deeper levels are reached through the
 * children's virtual methods or, for calibration lists and imports, by casting to TParameterBlock
 * and recursing. The online length and the online bytes are gathered over the same children and
 * have to agree.
 */
#include "framework/uparamblock.h"

#include "framework/uimportpara.h"
#include "framework/uparameter.h"

namespace fw {

bool TParameterBlock::GetZugriffsflag(int Bit) {
    const TParamListe kinder = GetKinder();
    bool irgendeins = false, alle = true, leer = true;
    for (TBasisParam* kind : kinder) {
        if (!kind) continue;
        leer = false;
        const bool b = kind->GetZugriffsflag(Bit);
        irgendeins = irgendeins || b;
        alle = alle && b;
    }
    // Without this an empty block would report bits outside 0 to 2 as set, because alle starts
    // true.
    if (leer) return false;
    // Bits 0 to 2 hold for the block when one child has them, other bits only when all children
    // do: with one of two children flagged, bit 1 gives true and bit 3 false.
    return (Bit >= 0 && Bit <= 2) ? irgendeins : alle;
}

// Flags are computed from the children, so they have to be set there; a set on the block has no
// effect.
void TParameterBlock::SetZugriffsflag(int, bool) {}

void TParameterBlock::Aufloesen() {
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->Aufloesen();
}

// The first non-empty answer wins, and each enclosing block puts its label and a dot in front
// while the recursion returns.
std::string TParameterBlock::GetDPBezeichnung(std::uint16_t DPId) {
    for (TBasisParam* kind : GetKinder()) {
        if (!kind) continue;
        const std::string antwort = kind->GetDPBezeichnung(DPId);
        if (!antwort.empty()) return KurzText(Bezeichnung + "." + antwort);
    }
    return {};
}

void TParameterBlock::SchreibeOnlineBinaer(TStream& Stream) {
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->SchreibeOnlineBinaer(Stream);
}

std::uint16_t TParameterBlock::GetOnlineLaenge() {
    std::uint16_t summe = 0;
    for (TBasisParam* kind : GetKinder())
        if (kind) summe = static_cast<std::uint16_t>(summe + kind->GetOnlineLaenge());
    return summe;
}

void TParameterBlock::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    for (TBasisParam* kind : GetKinder())
        if (kind) kind->ChangeEinheit(AlteEinheit, NeueEinheit);
}

TBasisParam* TParameterBlock::SucheNachName(const std::string& Name_) {
    if (Name == Name_) return this;
    for (TBasisParam* kind : GetKinder())
        if (kind)
            if (TBasisParam* gefunden = kind->SucheNachName(Name_)) return gefunden;
    return nullptr;
}

void TParameterBlock::EichListeSammeln(TStringListe& Liste, int SubListeId) {
    for (TBasisParam* kind : GetKinder()) {
        if (!kind || !kind->GetSichtbar()) continue;
        if (auto* block = dynamic_cast<TParameterBlock*>(kind)) {
            block->EichListeSammeln(Liste, SubListeId);
        } else if (kind->GetZugriffsflag(ZugriffEichschalter)) {
            std::string inhalt = InhaltAlsText(*kind);
            // Imports carry a mark: label "Druck" with text "5" becomes "Druck", a tab and "#I#5".
            if (dynamic_cast<TImportParameter*>(kind)) inhalt = "#I#" + inhalt;
            Liste.push_back(kind->Bezeichnung + "\t" + inhalt);
        }
    }
}

bool TParameterBlock::IstSubListe(int) { return false; }

std::string TParameterBlock::PListeText() {
    std::vector<std::int32_t> nummern;
    for (TBasisParam* kind : GetKinder())
        if (kind) nummern.push_back(kind->PNummer);
    return NummernText(nummern);
}

void TParameterBlock::ImportSetzen(std::uint16_t DPId, const std::string& Text) {
    for (TBasisParam* kind : GetKinder()) {
        if (auto* import = dynamic_cast<TImportParameter*>(kind)) {
            // There is no stop after a match, so each import parameter with this DPId below the
            // block gets the text.
            if (static_cast<std::uint16_t>(import->GetDPId()) == DPId) import->SetInhalt(Text);
        } else if (auto* block = dynamic_cast<TParameterBlock*>(kind)) {
            block->ImportSetzen(DPId, Text);
        }
    }
}

bool TParameterBlock::ImportMagEinheit(std::uint16_t DPId, int Einheit) {
    bool ergebnis = true;
    for (TBasisParam* kind : GetKinder()) {
        if (auto* import = dynamic_cast<TImportParameter*>(kind)) {
            if (static_cast<std::uint16_t>(import->GetDPId()) == DPId)
                ergebnis = import->MagEinheit(Einheit);
        } else if (auto* block = dynamic_cast<TParameterBlock*>(kind)) {
            ergebnis = block->ImportMagEinheit(DPId, Einheit);
        }
        // Leaving at the first refusal keeps a later match from overwriting it. With no import of
        // this DPId the answer stays true.
        if (!ergebnis) break;
    }
    return ergebnis;
}

void TParameterBlock::SubListeSammeln(int SubListeId, TStringListe& Liste) {
    if (!GetSichtbar()) return;
    if (IstSubListe(SubListeId)) {
        // A matching block is collected as a whole and not searched further; its siblings are
        // still visited by the caller's loop.
        EichListeSammeln(Liste, SubListeId);
        return;
    }
    for (TBasisParam* kind : GetKinder())
        if (auto* block = dynamic_cast<TParameterBlock*>(kind))
            if (block->GetSichtbar()) block->SubListeSammeln(SubListeId, Liste);
}

} // namespace fw
