/*
 * Holds a single reference row that is built like other parameters but kept out of view, both by
 * the row itself and by the block.
 */
#include "plugins/convmod/u_pb_dsfg.h"

#include "plugins/convmod/edition.h"

namespace convmod {
namespace {

constexpr TParamZeile kZeilen[] = {
    {.Name = ".INSTANZ", .Art = fw::TZeilenArt::Ref, .Bezeichnung = 114, .Item = "InstanzRef", .Sichtbar = false},
};

} // namespace

TPB_DSfG::TPB_DSfG(const TConvmodEdition& Edition)
    : fw::TParameterBlock("DSFG_REFERENZEN", Text(113), fw::BearbeitungKeine) {
    Bauen<TConvmodEdition>(eintraege_, Edition, Name, "DSfG-Referenzen", kZeilen);
}

fw::TParamListe TPB_DSfG::GetKinder() { return eintraege_.Liste(); }

// A fixed answer, so the block reports itself hidden in every edition.
bool TPB_DSfG::GetSichtbar() { return false; }

} // namespace convmod
