/*
 * Builds a block with a single hidden reference row and reports the block itself as invisible.
 */
#include "plugins/legalconv/u_pb_dsfg.h"

namespace legalconv {
namespace {

constexpr TZeile kZeilen[] = {
    {.Name = ".INSTANZ", .Art = fw::TZeilenArt::Ref, .Bezeichnung = 114, .Item = "InstanzRef", .Sichtbar = false},
};

} // namespace

TPB_DSfG::TPB_DSfG(const TLegalconvEdition& Edition_) : TTabellenBlock(Edition_, "DSFG_REFERENZEN", 113) {
    Bauen(kZeilen, "DSfG-Referenzen");
}

// A fixed answer, so no visibility set elsewhere can change what this getter returns.
bool TPB_DSfG::GetSichtbar() { return false; }

} // namespace legalconv
