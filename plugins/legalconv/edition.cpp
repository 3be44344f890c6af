/*
 * Builds the descriptor of each edition from two tables: kZeilen with the value lists and changed
 * texts, kMerkmale with the flags. bauen applies both to a default descriptor. An edition whose
 * row has no tables keeps the empty lists, which make its nameplate entries free text.
 */
#include "plugins/legalconv/edition.h"

namespace legalconv {
namespace {

using E = TEdition;

// The leading empty string is the value of an entry with nothing chosen yet; it is offered as the
// "<ungültig>" text.
constexpr const char* kDruckHersteller[] = {"", "Rosemount"};
constexpr const char* kDruckAufnehmertyp[] = {"", "3051 CA", "2088 A", "2088 A Smart"};
constexpr const char* kTempHersteller[] = {"", "Jumo"};

// The method SGERG-88 under its older name.
constexpr fw::TStringEintrag kTexteOff[] = {{57, "SGERG"}};

// Each edition's tables (its flags come from the feature rows).
using TEditionZeile = fw::TTabellenZeile<TLegalconvEdition, E>;

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::legalconv_210},
    {.Edition = E::legalconvoff,
     .Tabellen = {.DruckHersteller = kDruckHersteller,
                  .DruckAufnehmertyp = kDruckAufnehmertyp,
                  .TempHersteller = kTempHersteller,
                  .Texte = {.Deutsch = kTexteOff, .Englisch = {}}}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Nur sets the flag for the listed editions alone, so legalconv_210 keeps the default false.
constexpr fw::TMerkmalZeile<TLegalconvEdition, E> kMerkmale[] = {
    {&TLegalconvEdition::QuellenNachGroesse, fw::TListe::Nur, {E::legalconvoff}},
};

TLegalconvEdition bauen(E Edition_) {
    return fw::AusNeuester(TLegalconvEdition{}, Edition_, std::span(kZeilen), std::span(kMerkmale),
                           &TEditionZeile::Anwenden);
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


std::string Text(int Nummer) { return fw::LadeString(Nummer); }

} // namespace legalconv
