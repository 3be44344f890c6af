/*
 * Builds an edition's descriptor from the defaults, which match gaszaehler_105, and changes what
 * differs. One table gives the sum meter limits; the other lists editions that alone carry a
 * feature (Nur) or lack it (Ohne). bauen combines both and is handed to the closing macro.
 */
#include "plugins/gaszaehler/edition.h"

namespace gaszaehler {
namespace {

using E = TEdition;
using fw::TListe;

// --- one row per edition ----------------------------------------------------

struct TEditionZeile {
    E Edition;
    int SummenzaehlerGrenze;
};

constexpr TEditionZeile kZeilen[] = {
    {E::gaszaehler, 20},
    {E::gaszaehler_101, 20},
    {E::gaszaehler_102, 20},
    {E::gaszaehler_105, 25},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// --- which editions carry a feature -------------------------------------------

constexpr fw::TMerkmalZeile<TGaszaehlerEdition, E> kMerkmale[] = {
    {&TGaszaehlerEdition::HonLebend, TListe::Nur, {E::gaszaehler_105}},
    {&TGaszaehlerEdition::DruckOffset, TListe::Nur, {E::gaszaehler_105, E::gaszaehler_102}},
    {&TGaszaehlerEdition::ZaehlerAddieren, TListe::Ohne, {E::gaszaehler}},
};

// For gaszaehler_102 this yields a limit of 20 sum meters, DruckOffset and ZaehlerAddieren on and
// HonLebend off; the limits of 100 and 5 stay at their defaults.
TGaszaehlerEdition bauen(E Edition) {
    return fw::AusNeuester(TGaszaehlerEdition{}, Edition, std::span<const TEditionZeile>(kZeilen),
                           std::span(kMerkmale), +[](TGaszaehlerEdition& e, const TEditionZeile& z) {
                               e.SummenzaehlerGrenze = z.SummenzaehlerGrenze;
                           });
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


} // namespace gaszaehler
