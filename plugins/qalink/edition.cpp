/*
 * Pairs each edition of the link family with the stand of its gas-quality layout. bauen turns a
 * row into the descriptor, taking the texts from the same layout, and KIVO_EDITIONEN_AUS receives
 * bauen.
 */
#include "plugins/qalink/edition.h"

namespace qalink {
namespace {

using E = TEdition;
using S = TGasquaStand;

struct TEditionZeile {
    E Edition;
    S Stand;
};

constexpr TEditionZeile kZeilen[] = {
    {E::qalink200, S::qalink200},
    {E::qalink102, S::qalink102},
    {E::qalink101_e, S::qalink101_e},
    {E::qalink, S::qalink},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

TQaLinkEdition bauen(E e) {
    // The lookup result is dereferenced unchecked; the static_assert above guarantees a row for
    // each edition.
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), e);
    return {.Stand = z.Stand, .Texte = LayoutVon(z.Stand).Texte};
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

} // namespace qalink
