/*
 * Builds the gas-quality sub-block from a fixed table. Its rows are bound to the object "SGerg88"
 * and not to the parent's "Mengenumwerter", so they belong to another record than the block that
 * contains them.
 */
#include "plugins/legalconv/u_pb_gasbeschaffenheit.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {.Name = ".HO", .Art = Einheit, .Bezeichnung = 37, .Item = "Ho", .Einheit = 6, .Hilfe = 102},
    {.Name = ".RHON", .Art = Einheit, .Bezeichnung = 38, .Item = "Rhon", .Einheit = 5, .Hilfe = 102},
    {.Name = ".CO2", .Art = Einheit, .Bezeichnung = 39, .Item = "CO2", .Einheit = 8, .Hilfe = 102},
    {.Name = ".H2", .Art = Einheit, .Bezeichnung = 40, .Item = "H2", .Einheit = 8, .Hilfe = 102},
};

} // namespace

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(const TLegalconvEdition& Edition_, const std::string& Eltern)
    : TTabellenBlock(Edition_, Eltern + ".GASBESCHAFFENHEIT", 36) {
    Bauen(kZeilen, "SGerg88");
}

} // namespace legalconv
