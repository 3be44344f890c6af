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

TGaszaehlerEdition ausZeile(E Edition) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition);
    TGaszaehlerEdition e{.Name = EditionNamen[static_cast<std::size_t>(Edition)]};
    e.SummenzaehlerGrenze = z.SummenzaehlerGrenze;
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition);
    return e;
}

const TGaszaehlerEdition*& aktuelle() {
    static const TGaszaehlerEdition* e = &EditionVon(E::gaszaehler_105);
    return e;
}

} // namespace

const TGaszaehlerEdition& EditionVon(TEdition Edition) {
    static const fw::TEditionen<TGaszaehlerEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition);
}

const TGaszaehlerEdition* EditionVon(std::string_view Deliverable) {
    const fw::TDeliverable* d = fw::DeliverableNachName(Deliverables, Deliverable);
    return d ? &EditionVon(static_cast<E>(d->Edition)) : nullptr;
}

std::span<const fw::TMerkmalZeile<TGaszaehlerEdition, TEdition>> Merkmale() { return kMerkmale; }

const TGaszaehlerEdition& Edition() { return *aktuelle(); }
void EditionSetzen(const TGaszaehlerEdition& Edition) { aktuelle() = &Edition; }

} // namespace gaszaehler
