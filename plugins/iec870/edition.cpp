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

struct TEditionZeile {
    E Edition;
    fw::TTextAenderungen Texte;
};

constexpr TEditionZeile kZeilen[] = {
    {E::iec870_101, {.Deutsch = kTexte101}},
    {E::iec870_102, {}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

constexpr fw::TMerkmalZeile<TIEC870Edition, E> kMerkmale[] = {
    {&TIEC870Edition::ZweiterSocket, TListe::Nur, {E::iec870_102}},
    {&TIEC870Edition::Befehlszeiten, TListe::Nur, {E::iec870_102}},
    {&TIEC870Edition::GedrehteAnsicht, TListe::Nur, {E::iec870_102}},
};

TIEC870Edition ausZeile(E Edition) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition);
    TIEC870Edition e{.Name = EditionNamen[static_cast<std::size_t>(Edition)]};
    e.Texte = z.Texte;
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition);
    return e;
}

const TIEC870Edition*& aktuelle() {
    static const TIEC870Edition* e = &EditionVon(E::iec870_102);
    return e;
}

} // namespace

const TIEC870Edition& EditionVon(TEdition Edition) {
    static const fw::TEditionen<TIEC870Edition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition);
}

const TIEC870Edition* EditionVon(std::string_view Deliverable) {
    const fw::TDeliverable* d = fw::DeliverableNachName(Deliverables, Deliverable);
    return d ? &EditionVon(static_cast<E>(d->Edition)) : nullptr;
}

std::span<const fw::TMerkmalZeile<TIEC870Edition, TEdition>> Merkmale() { return kMerkmale; }

const TIEC870Edition& Edition() { return *aktuelle(); }
void EditionSetzen(const TIEC870Edition& Edition) { aktuelle() = &Edition; }

} // namespace iec870
