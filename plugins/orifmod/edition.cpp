#include "plugins/orifmod/edition.h"

#include <array>

namespace orifmod {
namespace {

using E = TEdition;

constexpr TInstanz kInstanzen[] = {{1, 16, "O-RF1"}, {2, 17, "O-RF2"}};

struct TEditionZeile {
    E Edition;
    fw::TTextAenderungen Texte = {};
};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::orifmod_204},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The newest edition has every feature; older rows name what they lack.
constexpr std::array<fw::TMerkmalZeile<TOrifmodEdition, E>, 0> kMerkmale{};

TOrifmodEdition ausZeile(E Edition_) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_);
    TOrifmodEdition e{.Name = EditionNamen[static_cast<std::size_t>(Edition_)], .Instanzen = kInstanzen,
                      .StringAenderungen = z.Texte};
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition_);
    return e;
}

const TOrifmodEdition* gEdition = nullptr;

} // namespace

const TOrifmodEdition& Edition() { return gEdition ? *gEdition : EditionVon(E::orifmod_204); }
const TInstanz& Instanz() { return convmod::Instanz(); }

const TOrifmodEdition& EditionVon(E Edition_) {
    static const fw::TEditionen<TOrifmodEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition_);
}

const fw::TDeliverable* DeliverableVon(std::string_view Name) { return fw::DeliverableNachName(Deliverables, Name); }

std::span<const fw::TMerkmalZeile<TOrifmodEdition, E>> Merkmale() { return kMerkmale; }

void EditionMerken(const TOrifmodEdition& Edition_, const TInstanz& Instanz_) {
    gEdition = &Edition_;
    // The converter family's blocks and export names take the instance from there.
    convmod::EditionSetzen(convmod::EditionVon(convmod::TEdition::convmod_205), Instanz_);
}

} // namespace orifmod
