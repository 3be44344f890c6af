/*
 * Builds the item table of the gas meter record, either the full form with four correction curves
 * or a short one with two. kItems is filled at compile time, because the curves are generated in a
 * loop between single items. tabelle() picks the form by Gleichlaufblock, and the constructor
 * calls it only when no table is passed in.
 */
#include "plugins/convmod/u_po_gz.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_items.h"

#include <array>
#include <vector>

namespace convmod {
namespace {

using namespace items;

// A correction curve: ten points, each a flow rate and its error.
template <std::size_t N>
constexpr void kurve(std::array<TItemDef, N>& a, std::size_t& i, int nr) {
    // Each entry covers one number only, so that the two kinds alternate: Korrektur2_Qo1,
    // Korrektur2_Fehler1, Korrektur2_Qo2 and so on. Entries running from 1 to 10 would put all
    // flow rates before all errors.
    for (int p = 1; p <= 10; ++p) {
        a[i++] = L2("Korrektur%d_Qo%d", TItemArt::Festpunkt, nr, nr, p, p);
        a[i++] = L2("Korrektur%d_Fehler%d", TItemArt::Festpunkt, nr, nr, p, p);
    }
}

constexpr auto kItems = [] {
    std::array<TItemDef, 119> a{};
    std::size_t i = 0;
    for (const TItemDef& d : {Ein("Imp_RevSchalterOffen", 0, 4), F("QBMin", 0, 10000, 1), F("QBMax", 1, 100000, 1),
                              F("UntererHinweis", 0, 10000, 1), F("ObererHinweis", 0, 100000, 1),
                              F("Hysterese", 0.5L, 100, 1), F("ObererAlarm", 1, 2, 1), Ja("MinUeberwachung"),
                              W("Anlaufzeit", 0, 999), W("Auslaufzeit", 0, 999), F("Bagatelldurchfluss", 0, 2, 1),
                              S("Hersteller"), W("Baujahr", 1900, 2099), W("Eichjahr", 1900, 2099),
                              S("Aufnehmertyp"), S("Zaehlergroesse"), S("Fabriknr"), S("Zulassung"),
                              F("Pruefdruck1")})
        a[i++] = d;
    kurve(a, i, 1);
    a[i++] = F("Pruefdruck2");
    kurve(a, i, 2);
    for (const TItemDef& d : {B("KorrekturArt"), Ein("ImpGruppe1", 9, 7), Ein("ImpGruppe2", 9, 7),
                              Ein("Imp_FR", 0, 7), Ein("Imp_FR1", 0, 7), F("Pruefdruck3")})
        a[i++] = d;
    kurve(a, i, 3);
    a[i++] = F("Pruefdruck4");
    kurve(a, i, 4);
    for (const TItemDef& d : {F("SR_Kabelbruch"), F("SR_Gleichlauf"), F("SR_Warnung"), F("SR_Ruecksetzen"),
                              Ja("NurEzwDigits"), Ein("Imp_GrpVp", 0, 7), Ja("HFIstAbrechnungsrelevant"),
                              Aus("ExpFR2", 0, 4), Aus("ExpFR1", 0, 4), B("Gebertyp"), F("DruckAbschaltPlivex"),
                              Ein("ImpFlussBeiZu", 0, 4)})
        a[i++] = d;
    // The parts add up to 19 + 20 + 1 + 20 + 6 + 20 + 1 + 20 + 12 = 119. One item too few reaches
    // the throw, one too many leaves the array; in a constant expression both stop the build, so
    // the size has to change with the list.
    return i == a.size() ? a : throw "the meter record has 119 items";
}();

// What an edition without a feature lacks of the newest record.
constexpr const char* kFlussBeiZu[] = {"ImpFlussBeiZu"};
constexpr const char* kAbschaltdruck[] = {"DruckAbschaltPlivex"};
constexpr const char* kGebertyp[] = {"Imp_GrpVp", "HFIstAbrechnungsrelevant", "Gebertyp"};
constexpr const char* kJeRichtung[] = {"Imp_FR1", "ExpFR2", "ExpFR1"};
constexpr TMerkmalItems kMerkmalItems[] = {
    {&TConvmodEdition::ImpFlussBeiZu, kFlussBeiZu},
    {&TConvmodEdition::Abschaltdruck, kAbschaltdruck},
    {&TConvmodEdition::Gebertyp, kGebertyp},
    {&TConvmodEdition::ImportJeFahrtrichtung, kJeRichtung},
};

// Without synchronism monitoring the record ends after the second curve and
// the two pulse inputs, followed by the largest deviation of the two inputs.
constexpr TItemDef kSRAbweichung[] = {F("MaxSRAbweichung", 0.4L, 99.9L, 1)};

fw::TItemTabelle tabelle(const TConvmodEdition& e) {
    if (e.Gleichlaufblock) return ItemsDerEdition(e, kItems, kMerkmalItems);
    // Up to ImpGruppe2 there are 19 + 20 + 1 + 20 + 3 = 63 items, and the deviation makes 64. The
    // names in kMerkmalItems come after ImpGruppe2, so nothing is left to filter. The result does
    // not depend on the edition's other flags and is therefore joined once and kept.
    static const std::vector<TItemDef> alt =
        fw::Verketten({fw::Abschnitt(kItems, "Imp_RevSchalterOffen", "ImpGruppe2"), kSRAbweichung});
    return alt;
}

} // namespace

TPO_GZ::TPO_GZ(const TConvmodEdition& Edition_, fw::TItemTabelle Items_)
    : fw::TPO_Datensatz("Gaszaehler", 1, Items_.empty() ? tabelle(Edition_) : Items_) {}

} // namespace convmod
