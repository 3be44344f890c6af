/*
 * Assembles the item table of the gas-quality record from shared and edition-specific parts.
 * kWerte and kRest are in each of the four tables; verbinden() puts the live imports between them
 * and the component limits at the end. tabelle() picks one table by the edition's flags, and the
 * constructor asks it only when no table is passed in. The feature lists in kMerkmalItems are
 * applied to the table without limits alone.
 */
#include "plugins/convmod/u_po_sgerg88.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_items.h"

#include <array>
#include <span>

namespace convmod {
namespace {

using namespace items;

// Each value of flow direction 1 is followed by its twin of direction 2 ("FR2").
constexpr TItemDef kWerte[] = {
    F("Ho", 4, 17, 5),          F("HoFR2", 4, 17, 5),
    F("Rhon", 0.4L, 1.5L, 5),   F("RhonFR2", 0.4L, 1.5L, 5),
    F("CO2", 0, 30, 5),         F("CO2FR2", 0, 30, 5),
    F("H2", 0, 10, 5),          F("H2FR2", 0, 10, 5),
    F("N2", 0, 30, 5),          F("N2FR2", 0, 30, 5),
    F("DV", 0.5L, 1, 5),        F("DVFR2", 0.5L, 1, 5),
    Ja("LebendeGBH"),
};
// The live gas quality: one group per direction, or (older builds) one import
// per value, all of direction 1, then all of direction 2. Their kind is the
// group's and their place the group's, in the order of the live blocks.
constexpr TItemDef kGruppen[] = {Ein("ImpGruppe", 0, 7), Ein("ImpGruppeFR2", 0, 7)};
// The names are joined from adjacent string literals, so s has to be a literal itself: "ImpHon"
// with "FR2" becomes ImpHonFR2. One use gives 19 imports, so kEinzeln has 38.
#define KIVO_EINZELIMPORTE(s)                                                                                    \
    Ein("ImpHon" s, 0, 7), Ein("ImpRhon" s, 0, 7), Ein("ImpCO2" s, 0, 7), Ein("ImpH2" s, 0, 7),                \
        Ein("ImpN2" s, 0, 7), Ein("ImpDV" s, 0, 7), Ein("ImpStatus" s, 0, 7), Ein("ImpCH4" s, 0, 7),           \
        Ein("ImpC2H6" s, 0, 7), Ein("ImpC3H8" s, 0, 7), Ein("ImpnC4H10" s, 0, 7), Ein("ImpiC4H10" s, 0, 7),    \
        Ein("ImpnC5H12" s, 0, 7), Ein("ImpiC5H12" s, 0, 7), Ein("ImpnC6H14" s, 0, 7), Ein("ImpO2" s, 0, 7),    \
        Ein("ImpEthen" s, 0, 7), Ein("ImpPropen" s, 0, 7), Ein("ImpneoC5H12" s, 0, 7)
constexpr TItemDef kEinzeln[] = {KIVO_EINZELIMPORTE(""), KIVO_EINZELIMPORTE("FR2")};
#undef KIVO_EINZELIMPORTE
// Here the two directions alternate value by value, unlike in kEinzeln, where direction 2 follows
// as a whole. neoC5H12 has no leading x and has to be spelt the same way in kZusammensetzung.
constexpr TItemDef kRest[] = {
    B("ErsatzwertStrategie"),
    F("xCH4", 0, 100, 5),       F("xCH4FR2", 0, 100, 5),
    F("xC2H6", 0, 100, 5),      F("xC2H6FR2", 0, 100, 5),
    F("xC3H8", 0, 100, 5),      F("xC3H8FR2", 0, 100, 5),
    F("xnC4H10", 0, 100, 5),    F("xnC4H10FR2", 0, 100, 5),
    F("xiC4H10", 0, 100, 5),    F("xiC4H10FR2", 0, 100, 5),
    F("xnC5H12", 0, 100, 5),    F("xnC5H12FR2", 0, 100, 5),
    F("xiC5H12", 0, 100, 5),    F("xiC5H12FR2", 0, 100, 5),
    F("xnC6H14", 0, 100, 5),    F("xnC6H14FR2", 0, 100, 5),
    F("xO2", 0, 100, 5),        F("xO2FR2", 0, 100, 5),
    F("xEthen", 0, 100, 5),     F("xEthenFR2", 0, 100, 5),
    F("xPropen", 0, 100, 5),    F("xPropenFR2", 0, 100, 5),
    F("neoC5H12", 0, 100, 5),   F("neoC5H12FR2", 0, 100, 5),
};
// Ten minima, then the maxima of the same ten components in the same order.
constexpr TItemDef kGrenzen[] = {
    F("xCH4_min", 0, 120, 5),   F("xN2_min", 0, 120, 5),    F("xCO2_min", 0, 120, 5),
    F("xC2H6_min", 0, 120, 5),  F("xC3H8_min", 0, 120, 5),  F("xC4H10_min", 0, 120, 5),
    F("xC5H12_min", 0, 120, 5), F("xC6H14plus_min", 0, 120, 5), F("xO2_min", 0, 120, 5),
    F("xH2_min", 0, 120, 5),
    F("xCH4_max", 0, 120, 5),   F("xN2_max", 0, 120, 5),    F("xCO2_max", 0, 120, 5),
    F("xC2H6_max", 0, 120, 5),  F("xC3H8_max", 0, 120, 5),  F("xC4H10_max", 0, 120, 5),
    F("xC5H12_max", 0, 120, 5), F("xC6H14plus_max", 0, 120, 5), F("xO2_max", 0, 120, 5),
    F("xH2_max", 0, 120, 5),
};

// 1.0.8 spells the butane, pentane and hexane limits its own way: two
// butanes and two pentanes, and C6H12+.
#define KIVO_GRENZEN(g)                                                                                          \
    F("xCH4_" g, 0, 120, 5), F("xN2_" g, 0, 120, 5), F("xCO2_" g, 0, 120, 5), F("xC2H6_" g, 0, 120, 5),        \
        F("xC3H8_" g, 0, 120, 5), F("xnC4H10_" g, 0, 120, 5), F("xiC4H10_" g, 0, 120, 5),                      \
        F("xiC5H12_" g, 0, 120, 5), F("xneo_n_C5H12_" g, 0, 120, 5), F("xC6H12plus_" g, 0, 120, 5),            \
        F("xO2_" g, 0, 120, 5), F("xH2_" g, 0, 120, 5)
// Twelve components instead of ten, so 24 limits instead of 20.
constexpr TItemDef kGrenzen108[] = {KIVO_GRENZEN("min"), KIVO_GRENZEN("max")};
#undef KIVO_GRENZEN

// The array size is computed from N and G, so both spans need a fixed extent. With kGruppen and
// kGrenzen it is 13 + 2 + 25 + 20 = 60.
template <std::size_t N, std::size_t G>
constexpr auto verbinden(std::span<const TItemDef, N> imports, std::span<const TItemDef, G> grenzen) {
    std::array<TItemDef, std::size(kWerte) + N + std::size(kRest) + G> a{};
    std::size_t i = 0;
    for (const TItemDef& d : kWerte) a[i++] = d;
    for (const TItemDef& d : imports) a[i++] = d;
    for (const TItemDef& d : kRest) a[i++] = d;
    for (const TItemDef& d : grenzen) a[i++] = d;
    return a;
}
constexpr auto kItems = verbinden(std::span(kGruppen), std::span(kGrenzen));
constexpr auto kItemsEinzeln = verbinden(std::span(kEinzeln), std::span(kGrenzen));
constexpr auto kItems108 = verbinden(std::span(kEinzeln), std::span(kGrenzen108));
// The span of extent 0 adds no limits: 13 + 38 + 25 = 76 items.
constexpr auto kItemsOhneGrenzen = verbinden(std::span(kEinzeln), std::span<const TItemDef, 0>());

// The twelve mole fractions with their imports, of both directions.
#define KIVO_ZUSAMMENSETZUNG(s)                                                                                  \
    "xCH4" s, "xC2H6" s, "xC3H8" s, "xnC4H10" s, "xiC4H10" s, "xnC5H12" s, "xiC5H12" s, "xnC6H14" s, "xO2" s,   \
        "xEthen" s, "xPropen" s, "neoC5H12" s, "ImpCH4" s, "ImpC2H6" s, "ImpC3H8" s, "ImpnC4H10" s,             \
        "ImpiC4H10" s, "ImpnC5H12" s, "ImpiC5H12" s, "ImpnC6H14" s, "ImpO2" s, "ImpEthen" s, "ImpPropen" s,     \
        "ImpneoC5H12" s
// Per direction these are twelve fractions and twelve imports, so 48 items go without this
// feature.
constexpr const char* kZusammensetzung[] = {KIVO_ZUSAMMENSETZUNG(""), KIVO_ZUSAMMENSETZUNG("FR2")};
#undef KIVO_ZUSAMMENSETZUNG
// The single imports of direction 2 (those of the composition go with it).
constexpr const char* kLebendeFR2[] = {"ImpHonFR2", "ImpRhonFR2", "ImpCO2FR2", "ImpH2FR2",
                                       "ImpN2FR2",  "ImpDVFR2",   "ImpStatusFR2"};
// Only the imports of direction 1; ImpN2FR2 and ImpDVFR2 stand in kLebendeFR2, and the fixed
// values N2 and DV stay.
constexpr const char* kN2DV[] = {"ImpN2", "ImpDV"};
constexpr const char* kFesteFR2[] = {"HoFR2", "RhonFR2", "CO2FR2", "H2FR2", "N2FR2", "DVFR2"};
constexpr TMerkmalItems kMerkmalItems[] = {{&TConvmodEdition::Zusammensetzung, kZusammensetzung},
                                           {&TConvmodEdition::LebendeWerteFR2, kLebendeFR2},
                                           {&TConvmodEdition::ZweiFahrtrichtungen, kFesteFR2},
                                           {&TConvmodEdition::N2UndDV, kN2DV}};

// The order of the tests matters: Aga8Grenzen counts only if the edition has the limits block, and
// Gruppenimport only if it has both.
fw::TItemTabelle tabelle(const TConvmodEdition& e) {
    // With all four features absent, 76 - 48 - 7 - 6 - 2 = 13 items are left, as no name stands in
    // two of the lists.
    if (!e.Aga8Grenzwertblock) return ItemsDerEdition(e, kItemsOhneGrenzen, kMerkmalItems);
    if (!e.Aga8Grenzen) return kItems108;
    // The two arrays differ in size and so in type, which is why both branches are converted to
    // TItemTabelle first.
    return e.Gruppenimport ? fw::TItemTabelle(kItems) : fw::TItemTabelle(kItemsEinzeln);
}

} // namespace

TPO_SGerg88::TPO_SGerg88(const TConvmodEdition& Edition_, fw::TItemTabelle Items_)
    : fw::TPO_Datensatz("SGerg88", 4, Items_.empty() ? tabelle(Edition_) : Items_) {}

} // namespace convmod
