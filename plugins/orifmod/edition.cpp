/*
 * Builds the descriptor of an edition by starting from the newest one, where the feature flags are
 * on, and taking away what the older edition lacks. The text rows in kZeilen bring the captions
 * that differ, kMerkmale switches flags off by edition sets, and bauen then settles the
 * temperature range and the string of method 8. The macro at the end makes the family's editions
 * out of bauen, so a new edition needs its row in kZeilen and its place in the sets.
 */
#include "plugins/orifmod/edition.h"


namespace orifmod {
namespace {

using E = TEdition;

// Every edition gets both instances, whether or not a deliverable exists for the second; callers
// pick one by its index, 0 for digit 1.
constexpr TInstanz kInstanzen[] = {{1, 16, "O-RF1"}, {2, 17, "O-RF2"}};

using TEditionZeile = fw::TTexteZeile<TOrifmodEdition, E>;

// Newest first; an older edition reads string 217 without the correction and,
// from 2.0.0 on, names the mass factor by the standard density.
constexpr fw::TStringEintrag kAga203[] = {{217, "AGA NX 19"}};
constexpr fw::TStringEintrag kTexte200[] = {{217, "AGA NX 19"}, {261, "Faktor Normdichte"}};

// 1.0.x: other captions of the small pressure, viscosity and ISO 2003, the
// factor captions from 263 on and method 8 as string 267.
#define ORIFMOD_TEXTE_1X                                                                                 \
    {225, "Bagatellgrenze"}, {237, "dyn. Viskosität [1/100000 Pa s]"}, {255, "ISO 5167-2-03"},          \
        {261, "Faktor Normdichte"}, {263, "Automatische Umrechnungsfaktoren"}, {264, "Normtemperatur PGC"}, \
        {265, "Temp. Verbrennung PGC"}, {266, "Temp. Verbrennung Zielzustand"}
// Unlike its neighbours this edition leaves string 217 alone, so method 4 keeps the family's
// caption with the correction.
constexpr fw::TStringEintrag kTexte105[] = {ORIFMOD_TEXTE_1X, {267, "AGA NX 19 mod"}};
constexpr fw::TStringEintrag kTexte104[] = {ORIFMOD_TEXTE_1X, {217, "AGA NX 19"}};
#undef ORIFMOD_TEXTE_1X
// The English edition: its own table, with its own sample texts.
constexpr fw::TStringEintrag kTexteE[] = {{229, "ISO 5167-1-91"}, {217, "AGA NX 19"}};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::orifmod_204},
    {.Edition = E::orifmod_203, .Texte = {.Deutsch = kAga203}},
    {.Edition = E::orifmod_202, .Texte = {.Deutsch = kAga203}},
    {.Edition = E::orifmod_200, .Texte = {.Deutsch = kTexte200}},
    {.Edition = E::orifmod_105, .Texte = {.Deutsch = kTexte105}},
    {.Edition = E::orifmod_104, .Texte = {.Deutsch = kTexte104}},
    {.Edition = E::orifmod_103, .Texte = {.Deutsch = kTexte104}},
    {.Edition = E::orifmod_102, .Texte = {.Deutsch = kTexte104}},
    {.Edition = E::orifmod_101, .Texte = {.Deutsch = kTexte104}},
    {.Edition = E::orifmod_e, .Texte = {.Englisch = kTexteE}},
};

// A forgotten or doubled row stops the build instead of giving an edition another one's captions.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The newest edition has every feature; older rows name what they lack.
using M = fw::TEditionsMenge<E>;
// The sets are cumulative: each adds its own edition to the next older set, so kBis103 holds
// 1.0.3, 1.0.2, 1.0.1 and the English one.
constexpr M kBis101 = {E::orifmod_101, E::orifmod_e};
constexpr M kBis102 = M{E::orifmod_102} | kBis101;
constexpr M kBis103 = M{E::orifmod_103} | kBis102;
constexpr M kBis105 = M{E::orifmod_105, E::orifmod_104} | kBis103;
constexpr M kBis200 = M{E::orifmod_200} | kBis105;
constexpr M kBis202 = M{E::orifmod_202} | kBis200;

// Ohne takes the flag from the editions listed, Nur leaves it to them alone. Method 8 needs Nur
// because it is not a matter of age: 2.0.4 and 1.0.5 have it, those between do not.
constexpr fw::TMerkmalZeile<TOrifmodEdition, E> kMerkmale[] = {
    {&TOrifmodEdition::Sutherland, fw::TListe::Ohne, kBis202},
    {&TOrifmodEdition::KiGrenzen, fw::TListe::Ohne, kBis202},
    {&TOrifmodEdition::KZahlTabelle, fw::TListe::Ohne, kBis200},
    {&TOrifmodEdition::Verfahren8, fw::TListe::Nur, {E::orifmod_204, E::orifmod_105}},
    {&TOrifmodEdition::GasbeschaffenheitVerbergen, fw::TListe::Ohne, kBis200},
    {&TOrifmodEdition::DiffDruckOben, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::Typenschild, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::SchalterJeRichtung, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::Abrechnungsarchiv, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::GbhGruppe, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::FaktorTexteAb264, fw::TListe::Ohne, kBis105},
    {&TOrifmodEdition::FaktorenBerechnen, fw::TListe::Ohne, kBis103},
    {&TOrifmodEdition::Abschaltregel, fw::TListe::Ohne, kBis103},
    {&TOrifmodEdition::Faktoren, fw::TListe::Ohne, kBis102},
    {&TOrifmodEdition::Druckbloecke, fw::TListe::Ohne, kBis102},
    {&TOrifmodEdition::FesteWerteBlock, fw::TListe::Ohne, kBis102},
    {&TOrifmodEdition::ArchivMit, fw::TListe::Ohne, kBis101},
    {&TOrifmodEdition::Iso2003, fw::TListe::Ohne, kBis101},
};

// Editions whose range switch moves only the lower alarm; the English one has none.
constexpr E kNurAlarmUnten[] = {E::orifmod_200, E::orifmod_105, E::orifmod_104,
                                E::orifmod_103, E::orifmod_102, E::orifmod_101};

TOrifmodEdition bauen(E Edition_) {
    TOrifmodEdition e = fw::AusNeuester(TOrifmodEdition{.Instanzen = kInstanzen}, Edition_, std::span(kZeilen),
                                        std::span(kMerkmale), &TEditionZeile::Anwenden);
    for (E n : kNurAlarmUnten)
        if (n == Edition_) e.TempBereich = TTempBereich::NurAlarmUnten;
    if (Edition_ == E::orifmod_e) e.TempBereich = TTempBereich::Keiner;
    // Derived from the range, so it has to follow both assignments above; set earlier it would
    // stay true for the English edition.
    e.ErweiterterBereich = e.TempBereich != TTempBereich::Keiner;
    // In this edition's texts method 8 is string 267, not the default 295.
    if (Edition_ == E::orifmod_105) e.TextVerfahren8 = 267;
    return e;
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


const convmod::TConvmodEdition& UmwerterEdition() { return convmod::EditionVon(convmod::TEdition::convmod_205); }

} // namespace orifmod
