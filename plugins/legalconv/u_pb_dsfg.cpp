#include "plugins/legalconv/u_pb_dsfg.h"

namespace legalconv {
namespace {

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "INSTANZ", .Art = TParamArt::Ref, .Bezeichnung = 114, .Item = "InstanzRef", .Sichtbar = false},
};

} // namespace

TPB_DSfG::TPB_DSfG() : TTabellenBlock("DSFG_REFERENZEN", 113) { Elemente.Bauen(Name, "DSfG-Referenzen", kZeilen); }

bool TPB_DSfG::GetSichtbar() { return false; }

} // namespace legalconv
