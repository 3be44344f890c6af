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

TQaLinkEdition ausZeile(E Edition_) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_);
    return {EditionNamen[static_cast<std::size_t>(Edition_)], z.Stand};
}

const TQaLinkEdition* gEdition = nullptr;

} // namespace

const TQaLinkEdition& EditionVon(E Edition_) {
    static const fw::TEditionen<TQaLinkEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition_);
}

const TQaLinkEdition& Edition() { return gEdition ? *gEdition : EditionVon(E::qalink200); }

void EditionSetzen(const TQaLinkEdition& Edition_) { gEdition = &Edition_; }

} // namespace qalink
