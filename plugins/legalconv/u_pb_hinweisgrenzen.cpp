/*
 * Builds the hint-limit sub-block under the parent's name and ties its two limits together so that
 * neither can be moved past the other.
 */
#include "plugins/legalconv/u_pb_hinweisgrenzen.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {.Name = ".HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = 32, .Item = "UntererHinweis", .Einheit = 4, .Hilfe = 5,
     .Referenzierbar = true},
    {.Name = ".HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = 33, .Item = "ObererHinweis", .Einheit = 4, .Hilfe = 5,
     .Referenzierbar = true},
    {.Name = ".HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
};

} // namespace

TPB_Hinweisgrenzen::TPB_Hinweisgrenzen(const TLegalconvEdition& Edition_, const std::string& Eltern)
    : TTabellenBlock(Edition_, Eltern + ".HINWEISGRENZEN", 49) {
    Bauen(kZeilen, "Gaszaehler");
    // Equal limits pass: with 100 and 200 stored, a lower limit of 200 is accepted and 201 is
    // refused.
    GrenzenPaar(*Eintraege.P(".HINWEIS_UNTEN"), *Eintraege.P(".HINWEIS_OBEN"));
}

} // namespace legalconv
