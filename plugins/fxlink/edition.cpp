/*
 * Turns an edition value into the flag set that the module is built with. bauen starts from a
 * default descriptor, in which every flag is true, and passes it with the text rows and the flag
 * rows to fw::AusNeuester. ArtVorhanden and ItemVorhanden answer from the finished descriptor and
 * keep no state of their own. DeliverableErzeugen sets the framework profile and then hands the
 * descriptor to the new module.
 */
#include "plugins/fxlink/edition.h"

#include "plugins/fxlink/u_fxlink_modul.h"
#include "plugins/fxlink/u_protokollart.h"

#include "framework/uprofil.h"

namespace fxlink {
namespace {

using E = TEdition;

using TEditionZeile = fw::TTexteZeile<TFxlinkEdition, E>;

// The Fe09 texts before the newest German edition.
constexpr fw::TStringEintrag kFe09Alt[] = {
    {64, "Fe09-Protokolle"},
    {66, "Neues Fe09-Protokoll"},
    {67, "FE09-Protokoll %d"},
    {71, "Fe09-Protokoll löschen..."},
    {72, "Möchten Sie dieses Fe09-Protokoll wirklich löschen?"},
    {121, "Referenzgaswerte Strom %d"},
    {191, "Fe09-Protokoll %s"},
};
// Text 121 has no entry here, unlike in the German list.
constexpr fw::TStringEintrag kFe09AltEnglisch[] = {
    {64, "Fe09 protocols"},
    {66, "New Fe09 protocol"},
    {67, "FE09 protocol %d"},
    {71, "delete Fe09 protocol..."},
    {72, "Do you really want to delete this Fe09 protocol?"},
    {191, "Fe09 protocol %s"},
};

// A row without Texte keeps the string tables as they are, so fxlink_104_e shows "FE09-GC
// protocols" and fxlink_103_e "Fe09 protocols".
constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::fxlink_105},
    {.Edition = E::fxlink_104_e},
    {.Edition = E::fxlink_103_e, .Texte = {.Englisch = kFe09AltEnglisch}},
    {.Edition = E::fxlink_102, .Texte = {.Deutsch = kFe09Alt}},
    {.Edition = E::fxlink_101, .Texte = {.Deutsch = kFe09Alt}},
    {.Edition = E::fxlink, .Texte = {.Deutsch = kFe09Alt}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Ohne takes a flag from the listed editions, Nur leaves it to them alone. Thus fxlink_103_e keeps
// MitUniform and MitRMG but lacks MitFe09ERZ, which makes four collections; fxlink loses all three
// and has two.
constexpr fw::TMerkmalZeile<TFxlinkEdition, E> kMerkmale[] = {
    {&TFxlinkEdition::MitUniform, fw::TListe::Ohne, {E::fxlink}},
    {&TFxlinkEdition::MitRMG, fw::TListe::Ohne, {E::fxlink}},
    {&TFxlinkEdition::MitFe09ERZ, fw::TListe::Nur, {E::fxlink_105, E::fxlink_104_e}},
    {&TFxlinkEdition::MitKommGestoert, fw::TListe::Nur, {E::fxlink_105, E::fxlink_104_e, E::fxlink_103_e}},
    {&TFxlinkEdition::Fe09VierStroeme, fw::TListe::Nur, {E::fxlink_105}},
    {&TFxlinkEdition::MitFahrweg2, fw::TListe::Nur, {E::fxlink_105}},
    {&TFxlinkEdition::MitDruckbloecken, fw::TListe::Ohne, {E::fxlink}},
    {&TFxlinkEdition::MitPriorisiert, fw::TListe::Ohne, {E::fxlink_101}},
    {&TFxlinkEdition::MitWertVorgaben, fw::TListe::Ohne, {E::fxlink_101}},
};

TFxlinkEdition bauen(E e) {
    return fw::AusNeuester(TFxlinkEdition{}, e, std::span(kZeilen), std::span(kMerkmale),
                           &TEditionZeile::Anwenden);
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


bool ArtVorhanden(const TFxlinkEdition& e, int Art_) {
    // EGO and Fe09 have no flag and pass by the range check, which also refuses a negative index
    // and one from ArtAnzahl up.
    switch (Art_) {
    case ArtUniform: return e.MitUniform;
    case ArtRMG: return e.MitRMG;
    case ArtFe09ERZ: return e.MitFe09ERZ;
    default: return Art_ >= 0 && Art_ < ArtAnzahl;
    }
}

// An item without a rule here counts as present, so a misspelt name yields true.
bool ItemVorhanden(const TFxlinkEdition& e, std::string_view Item) {
    if (Item == kKommGestoert) return e.MitKommGestoert;
    if (Item == "Priorisiert") return e.MitPriorisiert;
    if (Item.ends_with("_FR2")) return e.MitFahrweg2;
    return true;
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TFxlinkEdition& e, const fw::TDeliverable&) {
    fw::TFrameworkProfil profil;
    profil.ParameterHilfeKontext = 2;
    fw::ProfilSetzen(profil);
    return std::make_unique<TFxLinkModul>(e);
}

} // namespace fxlink
