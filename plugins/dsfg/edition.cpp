/*
 * Assembles the descriptor of each DSfG edition from two tables and creates the module that runs
 * on it. One table gives an edition its record layouts and text changes, the other its feature
 * flags; bauen joins them. Differences between editions are therefore mostly table entries here,
 * and the two tables must agree with each other.
 */
#include "plugins/dsfg/edition.h"

#include "plugins/dsfg/u_dsfgmodul.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uprofil.h"

#include <iterator>

namespace dsfg {
namespace {

using E = TEdition;

struct TZeile {
    E Edition;
    fw::TItemTabelle Allgemein;
    fw::TItemTabelle Gruppe;
    fw::TTextAenderungen Texte;
};

// The general record without KeineExternenAuftraege, the query telegram
// without ExpZeitstempel (both the last item).
constexpr fw::TItemTabelle kAllgemeinOhneSchalter = fw::TItemTabelle(kAllgemein).first(std::size(kAllgemein) - 1);
// Cuts off whatever item stands last, so a new item in kGruppe must go before ExpZeitstempel, or
// this edition loses the wrong one.
constexpr fw::TItemTabelle kGruppeOhneZeitstempel = fw::TItemTabelle(kGruppe).first(std::size(kGruppe) - 1);

// The English edition lacks the strings of the trigger dialog's labels: they
// keep the dialog's German design texts.
constexpr fw::TStringEintrag kEnglischTrigger[] = {
    {128, "sekündlicher Abstand"}, {129, "bei Attention-Telegramm"}, {130, "alle"}, {131, "Sek."}};
// The oldest edition names its two exports without "DSfG".
constexpr fw::TStringEintrag kAlteExportnamen[] = {{69, "Datensendung"}, {70, "Datenempfang"}};

constexpr TZeile kZeilen[] = {
    {E::dsfg_200, kAllgemein, kGruppe, {}},
    {E::dsfg_103, kAllgemein, kGruppe, {}},
    {E::dsfg_102_e, kAllgemeinOhneSchalter, kGruppe, {.Englisch = kEnglischTrigger}},
    {E::dsfg, kAllgemeinOhneSchalter, kGruppeOhneZeitstempel, {.Deutsch = kAlteExportnamen}},
};
// Stops the build when an edition has no row or more than one.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

// Nur lists the editions that have a feature, Ohne those that lack it. Repraesentationsschalter
// and Zeitstempel must match the shortened record tables in kZeilen: dsfg lacks both items,
// dsfg_102_e only the switch.
constexpr fw::TMerkmalZeile<TDSfGEdition, E> kMerkmale[] = {
    {&TDSfGEdition::IECAntwort, fw::TListe::Nur, {E::dsfg_200}},
    {&TDSfGEdition::Druck, fw::TListe::Nur, {E::dsfg_200, E::dsfg_103}},
    {&TDSfGEdition::Repraesentationsschalter, fw::TListe::Ohne, {E::dsfg_102_e, E::dsfg}},
    {&TDSfGEdition::AttentionMehrfach, fw::TListe::Ohne, {E::dsfg_102_e, E::dsfg}},
    {&TDSfGEdition::EinheitSchritt, fw::TListe::Ohne, {E::dsfg_102_e, E::dsfg}},
    {&TDSfGEdition::ExterneAuftraege, fw::TListe::Ohne, {E::dsfg}},
    {&TDSfGEdition::Zeitstempel, fw::TListe::Ohne, {E::dsfg}},
};

TDSfGEdition bauen(E e) {
    // The result is used without a null test, relying on the static_assert above for a row per
    // edition.
    const TZeile* zeile = fw::ZeileVon(std::span(kZeilen), e);
    TDSfGEdition d{.Allgemein = zeile->Allgemein,
                   .Gruppe = zeile->Gruppe,
                   .GruppeExtern = kGruppeExtern,
                   .EinstellungExtern = kEinstellungExtern,
                   .DSfG2DP = kDSfG2DP,
                   .DP2DSfG = kDP2DSfG,
                   .Einstellung = kEinstellung};
    d.Texte = zeile->Texte;
    // The flags start out true and are settled here: dsfg_200 keeps all seven, dsfg_103 loses only
    // IECAntwort, and dsfg ends with none.
    fw::MerkmaleSetzen(d, std::span(kMerkmale), e);
    return d;
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TDSfGEdition& e, const fw::TDeliverable&) {
    // Set first, so that the profile is in place when the module's constructor runs.
    fw::ProfilSetzen(fw::TFrameworkProfil{
        .ParameterHilfeKontext = 8, .KennwortTexte = {.NichtDefiniert = 139}, .KennwortBearbeitungsart = 1});
    return std::make_unique<TDSfGModul>(e);
}

} // namespace dsfg
