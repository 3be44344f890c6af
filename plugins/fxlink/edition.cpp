#include "plugins/fxlink/edition.h"

#include "plugins/fxlink/u_fxlink_modul.h"

#include "framework/uprofil.h"

namespace fxlink {
namespace {

using E = TEdition;

struct TEditionZeile {
    E Edition;
    fw::TTextAenderungen Texte = {};
};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::fxlink_105},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

constexpr fw::TMerkmalZeile<TFxlinkEdition, E> kMerkmale[] = {
    {&TFxlinkEdition::MitKommGestoert, fw::TListe::Nur, {E::fxlink_105}},
};

TFxlinkEdition ausZeile(E Edition_) {
    TFxlinkEdition e;
    e.Texte = fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_)->Texte;
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition_);
    return e;
}

} // namespace

const TFxlinkEdition& EditionVon(E Edition_) {
    static const fw::TEditionen<TFxlinkEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition_);
}

std::span<const fw::TMerkmalZeile<TFxlinkEdition, TEdition>> Merkmale() { return kMerkmale; }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TFxlinkEdition& e = EditionVon(static_cast<E>(Deliverable.Edition));
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings, e.Texte);
    fw::TFrameworkProfil profil;
    profil.ParameterHilfeKontext = 2;
    fw::ProfilSetzen(profil);
    return std::make_unique<TFxLinkModul>(e);
}

} // namespace fxlink
