/*
 * Describes one sum meter record: up to ten member meters, each with a sign, and the exports of
 * the sum. The row table is computed at compile time, because display order pairs each sign with
 * its meter while creation order takes all signs before all meters. The constructor binds the rows
 * by the same name tables that built them. Afterwards the unit type drives the export units, and
 * the DSfG type drives one field's visibility.
 */
#include "plugins/gaszaehler/u_pb_summenzaehler.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_texte.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace gaszaehler {

namespace {

using enum fw::TZeilenArt;

// The rows point to these numbers for their captions, so they need an address that lasts; a loop
// variable would not do.
constexpr int kNummern[kMitglieder] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Written out because a row holds plain character pointers to constant text. The constructor looks
// up the parameters by these same entries.
constexpr const char* kVorzeichenNamen[kMitglieder] = {
    ".VORZEICHEN1", ".VORZEICHEN2", ".VORZEICHEN3", ".VORZEICHEN4", ".VORZEICHEN5",
    ".VORZEICHEN6", ".VORZEICHEN7", ".VORZEICHEN8", ".VORZEICHEN9", ".VORZEICHEN10"};
constexpr const char* kVorzeichenItems[kMitglieder] = {
    "Vorzeichen1", "Vorzeichen2", "Vorzeichen3", "Vorzeichen4", "Vorzeichen5",
    "Vorzeichen6", "Vorzeichen7", "Vorzeichen8", "Vorzeichen9", "Vorzeichen10"};
constexpr const char* kImportNamen[kMitglieder] = {
    ".IMP_GASZAEHLER1", ".IMP_GASZAEHLER2", ".IMP_GASZAEHLER3", ".IMP_GASZAEHLER4", ".IMP_GASZAEHLER5",
    ".IMP_GASZAEHLER6", ".IMP_GASZAEHLER7", ".IMP_GASZAEHLER8", ".IMP_GASZAEHLER9", ".IMP_GASZAEHLER10"};
constexpr const char* kImportItems[kMitglieder] = {
    "ImpGaszaehler1", "ImpGaszaehler2", "ImpGaszaehler3", "ImpGaszaehler4", "ImpGaszaehler5",
    "ImpGaszaehler6", "ImpGaszaehler7", "ImpGaszaehler8", "ImpGaszaehler9", "ImpGaszaehler10"};
// Value 0 is plus and value 1 is minus, given as literal text.
constexpr fw::TWertZeile kVorzeichen[] = {{0, 0, "+"}, {1, 0, "-"}};
// Art=12 is the criterion on the group export of a meter. The exports of a sum meter do not carry
// it.
constexpr const char* kZaehler[] = {"Datentyp=7", "Art=12"};

// Number of head rows and index of the first member row. It must equal the rows listed in
// zeilen(), or the loop would overwrite one or leave a gap.
constexpr int kKopf = 7;
// Shown: the head rows, then each member's sign and meter. Created: the head
// up to .STELLEN, the ten signs, the ten meters, then the DSfG rows and
// .ZAEHLER_ADDIEREN.
constexpr std::array<TZeile, kKopf + 2 * kMitglieder> zeilen() {
    // The ranks run without gaps from 0 to 26: head 0 to 3, signs 4 to 13, meters 14 to 23, the
    // rest 24 to 26. .DSFG_REPRAESENTATION is created before .DSFG_TYP although it is shown after
    // it.
    std::array<TZeile, kKopf + 2 * kMitglieder> z = {{
        {".BEZEICHNUNG", Param, 7, "RefString"},
        {.Name = ".EINHEITENTYP", .Art = Aufzaehl, .Bezeichnung = 20, .Item = "Einheitentyp", .Hilfe = 4, .Rang = 1},
        {.Name = ".ANHALTEN", .Art = JaNein, .Bezeichnung = 92, .Item = "Anhalten", .Rang = 2},
        {.Name = ".STELLEN", .Art = Aufzaehl, .Bezeichnung = 32, .Item = "Stellen", .Rang = 3, .Werte = kStellen},
        {.Name = ".DSFG_TYP", .Art = Aufzaehl, .Bezeichnung = 86, .Item = "DSfGTyp", .Rang = 25, .Werte = kDSfGTyp},
        {.Name = ".DSFG_REPRAESENTATION", .Art = Param, .Bezeichnung = 72, .Item = "DSfGRepraesentation", .Hilfe = 3,
         .Sichtbar = false, .Rang = 24},
        {.Name = ".ZAEHLER_ADDIEREN", .Art = JaNein, .Bezeichnung = 93, .Item = "ZaehlerstaendeAddieren", .Rang = 26,
         .Nur = &TGaszaehlerEdition::ZaehlerAddieren},
    }};
    // The third member (i = 2) gets its sign at index 11 with rank 6 and its meter at index 12
    // with rank 16.
    for (int i = 0; i < kMitglieder; ++i) {
        const auto r = static_cast<std::int16_t>(i);
        z[static_cast<std::size_t>(kKopf + 2 * i)] = {.Name = kVorzeichenNamen[i], .Art = Aufzaehl, .Bezeichnung = 21,
                                                      .Item = kVorzeichenItems[i], .Rang = static_cast<std::int16_t>(4 + r),
                                                      .Werte = kVorzeichen, .Nummer = kNummern[i]};
        z[static_cast<std::size_t>(kKopf + 2 * i + 1)] = {.Name = kImportNamen[i], .Art = Import, .Bezeichnung = 22,
                                                          .Item = kImportItems[i], .Rang = static_cast<std::int16_t>(14 + r),
                                                          .Kriterien = kZaehler, .Nummer = kNummern[i]};
    }
    return z;
}
constexpr auto kZeilen = zeilen();

// Units 9 and 4 belong to unit type 0 and hold until EinheitenAnpassen sets others.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpZaehlerOrig", .Name = 23, .Datentyp = 1, .Kriterien = "Einheit=9", .Format = 26,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpZaehlerKont", .Name = 24, .Datentyp = 1, .Kriterien = "Einheit=9", .Format = 27,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpDurchfluss", .Name = 25, .Datentyp = 3, .Kriterien = "Einheit=4", .Format = 28,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpGestoert", .Name = 66, .Datentyp = 4, .Format = 67, .Namensparameter = ".BEZEICHNUNG"},
};

} // namespace

TPB_Summenzaehler::TPB_Summenzaehler(int n, const TGaszaehlerEdition& Edition) : TPB_Zaehler(TArt::Summenzaehler, n) {
    Bauen(Edition, kZeilen, kExporte);
    const fw::TEintraege& e = Eintraege;
    EinheitentypBinden();
    Anhalten = static_cast<fw::TJaNeinParameter*>(e.P(".ANHALTEN"));
    Stellen = e.Aufzaehl(".STELLEN");
    // Sign and meter of a member share one index in the two arrays.
    for (std::size_t i = 0; i < kMitglieder; ++i) {
        Vorzeichen[i] = e.Aufzaehl(kVorzeichenNamen[i]);
        ImpGaszaehler[i] = static_cast<fw::TImportParameter*>(e.P(kImportNamen[i]));
    }
    DSfGRepraesentation = e.P(".DSFG_REPRAESENTATION");
    DSfGTyp = e.Aufzaehl(".DSFG_TYP");
    DSfGTyp->OnInhaltGesetzt = [this](const std::string&) { DSfGTypGeaendert(); };
    // The row depends on the edition, so the parameter may be missing.
    ZaehlerAddieren = static_cast<fw::TJaNeinParameter*>(e.P(".ZAEHLER_ADDIEREN"));

    ExpZaehlerOrig = e.Export("ExpZaehlerOrig");
    ExpZaehlerKont = e.Export("ExpZaehlerKont");
    ExpDurchfluss = e.Export("ExpDurchfluss");
    ExpGestoert = e.Export("ExpGestoert");
}

// Export units and visibility follow from stored contents and are worked out again after the base
// has updated.
void TPB_Summenzaehler::Aktualisieren() {
    TPB_Zaehler::Aktualisieren();
    EinheitenAnpassen();
    DSfGTypGeaendert();
}

// There is no target quantity here, so the exports take the units of the type directly: type "3"
// gives 37 for both counters and 38 for the flow. An unknown type leaves them unchanged, yet the
// module is still marked.
void TPB_Summenzaehler::EinheitenAnpassen() {
    int zaehler = 0, fluss = 0;
    if (EingangsEinheiten(Einheitentyp->GetInhalt(), zaehler, fluss)) {
        ExportEinheitSetzen(*ExpDurchfluss, fluss);
        ExportEinheitSetzen(*ExpZaehlerOrig, zaehler);
        ExportEinheitSetzen(*ExpZaehlerKont, zaehler);
    }
    StrukturGeaendertSetzen(*this);
}

void TPB_Summenzaehler::DSfGTypGeaendert() { DSfGRepraesentation->SetSichtbar(DSfGTyp->GetInhalt() != "0"); }

// Compares addresses, not names, so a sign parameter of another sum meter is not a match.
bool TPB_Summenzaehler::IstVorzeichenParameter(const fw::TBasisParam* p) const {
    return std::find(Vorzeichen.begin(), Vorzeichen.end(), p) != Vorzeichen.end();
}

bool TPB_Summenzaehler::IstZaehlerImport(const fw::TBasisParam* p) const {
    return std::find(ImpGaszaehler.begin(), ImpGaszaehler.end(), p) != ImpGaszaehler.end();
}

} // namespace gaszaehler
