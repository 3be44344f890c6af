#include "plugins/legalconv/u_pb_hinweisgrenzen.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = 32, .Item = "UntererHinweis", .Hilfe = 5,
     .Einheit = 4, .Referenzierbar = true},
    {.Schluessel = "HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = 33, .Item = "ObererHinweis", .Hilfe = 5,
     .Einheit = 4, .Referenzierbar = true},
    {.Schluessel = "HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
};

} // namespace

TPB_Hinweisgrenzen::TPB_Hinweisgrenzen(const std::string& Eltern) : TTabellenBlock(Eltern + ".HINWEISGRENZEN", 49) {
    Elemente.Bauen(Name, "Gaszaehler", kZeilen);
    GrenzenPaar(*Elemente.P("HINWEIS_UNTEN"), *Elemente.P("HINWEIS_OBEN"));
}

} // namespace legalconv
