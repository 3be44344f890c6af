#include "plugins/legalconv/u_pb_gasbeschaffenheit.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "HO", .Art = Einheit, .Bezeichnung = 37, .Item = "Ho", .Hilfe = 102, .Einheit = 6},
    {.Schluessel = "RHON", .Art = Einheit, .Bezeichnung = 38, .Item = "Rhon", .Hilfe = 102, .Einheit = 5},
    {.Schluessel = "CO2", .Art = Einheit, .Bezeichnung = 39, .Item = "CO2", .Hilfe = 102, .Einheit = 8},
    {.Schluessel = "H2", .Art = Einheit, .Bezeichnung = 40, .Item = "H2", .Hilfe = 102, .Einheit = 8},
};

} // namespace

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(const std::string& Eltern)
    : TTabellenBlock(Eltern + ".GASBESCHAFFENHEIT", 36) {
    Elemente.Bauen(Name, "SGerg88", kZeilen);
}

} // namespace legalconv
