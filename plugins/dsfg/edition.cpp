#include "plugins/dsfg/edition.h"

#include "plugins/dsfg/u_dsfgmodul.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uprofil.h"

namespace dsfg {
namespace {

using E = TEdition;

struct TZeile {
    E Edition;
    fw::TTextAenderungen Texte;
};
constexpr TZeile kZeilen[] = {
    {E::dsfg_200, {}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

constexpr fw::TMerkmalZeile<TDSfGEdition, E> kMerkmale[] = {
    {&TDSfGEdition::IECAntwort, fw::TListe::Nur, {E::dsfg_200}},
};

TDSfGEdition bauen(E e) {
    TDSfGEdition d{.Allgemein = kAllgemein,
                   .Gruppe = kGruppe,
                   .GruppeExtern = kGruppeExtern,
                   .EinstellungExtern = kEinstellungExtern,
                   .DSfG2DP = kDSfG2DP,
                   .DP2DSfG = kDP2DSfG,
                   .Einstellung = kEinstellung};
    d.Texte = fw::ZeileVon(std::span(kZeilen), e)->Texte;
    fw::MerkmaleSetzen(d, std::span(kMerkmale), e);
    return d;
}

const TDSfGEdition*& aktuell() {
    static const TDSfGEdition* e = nullptr;
    return e;
}

} // namespace

const TDSfGEdition& EditionVon(TEdition Edition_) {
    static const fw::TEditionen<TDSfGEdition, E, EditionAnzahl> editionen(bauen);
    return editionen.Von(Edition_);
}

const TDSfGEdition& Edition() { return aktuell() ? *aktuell() : EditionVon(E::dsfg_200); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TDSfGEdition& e = EditionVon(static_cast<E>(Deliverable.Edition));
    aktuell() = &e;
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings, e.Texte);
    fw::ProfilSetzen(fw::TFrameworkProfil{
        .ParameterHilfeKontext = 8, .KennwortTexte = {.NichtDefiniert = 139}, .KennwortBearbeitungsart = 1});
    return std::make_unique<TDSfGModul>(e);
}

} // namespace dsfg
