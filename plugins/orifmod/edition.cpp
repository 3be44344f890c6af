#include "plugins/orifmod/edition.h"


namespace orifmod {
namespace {

using E = TEdition;

constexpr TInstanz kInstanzen[] = {{1, 16, "O-RF1"}, {2, 17, "O-RF2"}};

struct TEditionZeile {
    E Edition;
    fw::TTextAenderungen Texte = {};
};

// Newest first; an older edition reads string 217 without the correction and,
// from 2.0.0 on, names the mass factor by the standard density.
constexpr fw::TStringEintrag kAga203[] = {{217, "AGA NX 19"}};
constexpr fw::TStringEintrag kTexte200[] = {{217, "AGA NX 19"}, {261, "Faktor Normdichte"}};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::orifmod_204},
    {.Edition = E::orifmod_203, .Texte = {.Deutsch = kAga203}},
    {.Edition = E::orifmod_202, .Texte = {.Deutsch = kAga203}},
    {.Edition = E::orifmod_200, .Texte = {.Deutsch = kTexte200}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The newest edition has every feature; older rows name what they lack.
constexpr fw::TMerkmalZeile<TOrifmodEdition, E> kMerkmale[] = {
    {&TOrifmodEdition::Sutherland, fw::TListe::Ohne, {E::orifmod_202, E::orifmod_200}},
    {&TOrifmodEdition::KiGrenzen, fw::TListe::Ohne, {E::orifmod_202, E::orifmod_200}},
    {&TOrifmodEdition::KZahlTabelle, fw::TListe::Ohne, {E::orifmod_200}},
    {&TOrifmodEdition::Verfahren8, fw::TListe::Nur, {E::orifmod_204}},
    {&TOrifmodEdition::GasbeschaffenheitVerbergen, fw::TListe::Ohne, {E::orifmod_200}},
};

// Editions whose range switch moves only the lower alarm.
constexpr E kNurAlarmUnten[] = {E::orifmod_200};

TOrifmodEdition ausZeile(E Edition_) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_);
    TOrifmodEdition e{.Name = EditionNamen[static_cast<std::size_t>(Edition_)], .Instanzen = kInstanzen,
                      .StringAenderungen = z.Texte};
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition_);
    for (E n : kNurAlarmUnten)
        if (n == Edition_) e.TempBereich = TTempBereich::NurAlarmUnten;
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
