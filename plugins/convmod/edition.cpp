#include "plugins/convmod/edition.h"

#include <array>

namespace convmod {
namespace {

using E = TEdition;

constexpr TInstanz kInstanzen[] = {{1, 6, "CV-M1"}, {2, 7, "CV-M2"}, {3, 25, "CV-M3"}};

struct TEditionZeile {
    E Edition;
    std::span<const TInstanz> Instanzen = kInstanzen;
    fw::TTextAenderungen Texte = {};
};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::convmod_205},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The newest edition has every feature; older rows name what they lack.
constexpr std::array<fw::TMerkmalZeile<TConvmodEdition, E>, 0> kMerkmale{};

TConvmodEdition ausZeile(E Edition_) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_);
    TConvmodEdition e;
    e.Name = EditionNamen[static_cast<std::size_t>(Edition_)];
    e.Instanzen = z.Instanzen;
    e.StringAenderungen = z.Texte;
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition_);
    return e;
}

const TConvmodEdition* gEdition = nullptr;
const TInstanz* gInstanz = nullptr;

} // namespace

const TConvmodEdition& Edition() { return gEdition ? *gEdition : EditionVon(E::convmod_205); }
const TInstanz& Instanz() { return gInstanz ? *gInstanz : kInstanzen[0]; }
void EditionSetzen(const TConvmodEdition& Edition_, const TInstanz& Instanz_) {
    gEdition = &Edition_;
    gInstanz = &Instanz_;
}

const TConvmodEdition& EditionVon(E Edition_) {
    static const fw::TEditionen<TConvmodEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition_);
}

const fw::TDeliverable* DeliverableVon(std::string_view Name) { return fw::DeliverableNachName(Deliverables, Name); }

std::span<const fw::TMerkmalZeile<TConvmodEdition, E>> Merkmale() { return kMerkmale; }

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

std::string Ziffer() { return std::string(1, static_cast<char>('0' + Instanz().Ziffer)); }

} // namespace convmod
