#include "plugins/legalconv/edition.h"

namespace legalconv {
namespace {

using E = TEdition;

constexpr const char* kDruckHersteller[] = {"", "Rosemount"};
constexpr const char* kDruckAufnehmertyp[] = {"", "3051 CA", "2088 A", "2088 A Smart"};
constexpr const char* kTempHersteller[] = {"", "Jumo"};

// The method SGERG-88 under its older name.
constexpr fw::TStringEintrag kTexteOff[] = {{57, "SGERG"}};

struct TEditionZeile {
    E Edition;
    std::span<const char* const> DruckHersteller = {};
    std::span<const char* const> DruckAufnehmertyp = {};
    std::span<const char* const> TempHersteller = {};
    fw::TTextAenderungen Texte = {};
};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::legalconv_210},
    {.Edition = E::legalconvoff,
     .DruckHersteller = kDruckHersteller,
     .DruckAufnehmertyp = kDruckAufnehmertyp,
     .TempHersteller = kTempHersteller,
     .Texte = {.Deutsch = kTexteOff, .Englisch = {}}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

constexpr fw::TMerkmalZeile<TLegalconvEdition, E> kMerkmale[] = {
    {&TLegalconvEdition::QuellenNachGroesse, fw::TListe::Nur, {E::legalconvoff}},
};

TLegalconvEdition ausZeile(E Edition_) {
    const TEditionZeile& z = *fw::ZeileVon(std::span<const TEditionZeile>(kZeilen), Edition_);
    TLegalconvEdition e;
    e.Name = EditionNamen[static_cast<std::size_t>(Edition_)];
    e.DruckHersteller = z.DruckHersteller;
    e.DruckAufnehmertyp = z.DruckAufnehmertyp;
    e.TempHersteller = z.TempHersteller;
    e.StringAenderungen = z.Texte;
    fw::MerkmaleSetzen(e, std::span(kMerkmale), Edition_);
    return e;
}

const TLegalconvEdition* gEdition = nullptr;

} // namespace

const TLegalconvEdition& Edition() { return gEdition ? *gEdition : EditionVon(E::legalconv_210); }
void EditionSetzen(const TLegalconvEdition& Edition_) { gEdition = &Edition_; }

const TLegalconvEdition& EditionVon(E Edition_) {
    static const fw::TEditionen<TLegalconvEdition, E, EditionAnzahl> editionen(ausZeile);
    return editionen.Von(Edition_);
}

const TLegalconvEdition* EditionVon(std::string_view Deliverable) {
    const fw::TDeliverable* d = fw::DeliverableNachName(Deliverables, Deliverable);
    return d ? &EditionVon(static_cast<E>(d->Edition)) : nullptr;
}

std::span<const fw::TMerkmalZeile<TLegalconvEdition, E>> Merkmale() { return kMerkmale; }

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

} // namespace legalconv
