/*
 * Derives each edition's descriptor from the newest one: bauen starts with the struct's defaults,
 * then applies the edition's text changes and feature list.
 */
#include "plugins/iec870/edition.h"

namespace iec870 {
namespace {

using E = TEdition;
using fw::TListe;

// The older edition's captions: one socket, one structured view per address.
constexpr fw::TStringEintrag kTexte101[] = {
    {18, "TCP Socket"},
    {87, "Objektadresse strukturiert"},
    {88, "Stationsadresse strukturiert"},
};

using TEditionZeile = fw::TTexteZeile<TIEC870Edition, E>;

// The newest edition needs no changes, yet still needs its row for the check below.
constexpr TEditionZeile kZeilen[] = {
    {E::iec870_101, {.Deutsch = kTexte101}},
    {E::iec870_102, {}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Nur keeps a feature for the listed editions alone, so iec870_101 ends with all three false
// although the defaults are true.
constexpr fw::TMerkmalZeile<TIEC870Edition, E> kMerkmale[] = {
    {&TIEC870Edition::ZweiterSocket, TListe::Nur, {E::iec870_102}},
    {&TIEC870Edition::Befehlszeiten, TListe::Nur, {E::iec870_102}},
    {&TIEC870Edition::GedrehteAnsicht, TListe::Nur, {E::iec870_102}},
};

TIEC870Edition bauen(E e) {
    return fw::AusNeuester(TIEC870Edition{}, e, std::span(kZeilen), std::span(kMerkmale),
                           &TEditionZeile::Anwenden);
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::span<const fw::TMerkmalZeile<TIEC870Edition, TEdition>> Merkmale() { return kMerkmale; }

} // namespace iec870
