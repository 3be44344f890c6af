/*
 * Describes the protocol kinds as constant tables that are put together during compilation, and
 * answers the lookups on them. Shared item and parameter rows are joined with or picked into each
 * kind's own rows, export rows take their data type from the item tables, and the results are
 * referenced from one entry per kind in kArten. Callers reach an entry by index or by meaning and
 * read its tables through views into static storage, so nothing here is allocated except the list
 * that SaetzeAusrollen builds. Row order carries meaning throughout: it is the device order of the
 * items and the host order of the parameters.
 */
#include "plugins/fxlink/u_protokollart.h"

#include "plugins/fxlink/edition.h"

#include "framework/ustrings.h"

#include <array>
#include <cstddef>

namespace fxlink {
namespace {

using namespace fw::tabelle;
using enum fw::TZeilenArt;

// Joins two tables into one, with the rows of a first. Both lengths are part of the types, so the
// result has exactly N + M rows and can itself be a constexpr table that views may refer to.
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> verbinden(const std::array<T, N>& a, const std::array<T, M>& b) {
    std::array<T, N + M> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = a[i];
    // The offset N puts b directly behind a: with 6 common and 27 own items, b[0] lands at index 6
    // and the last one at 32.
    for (std::size_t i = 0; i < M; ++i) r[N + i] = b[i];
    return r;
}

// Export rows named by the protocol's Bezeichnung, each with the data type of
// its item among the record's items.
template <std::size_t N>
constexpr std::array<TExportZeile, N> benannt(const TExportZeile (&Zeilen)[N], fw::TItemTabelle Items) {
    std::array<TExportZeile, N> r{};
    for (std::size_t i = 0; i < N; ++i) {
        // The whole row is copied before anything is filled in, so Format, Richtung, Pfade and Nur
        // pass through unchanged.
        r[i] = Zeilen[i];
        r[i].Namensparameter = kNamensparameter;
        // Names are compared as written, so a run matches by its pattern: "ExpCpp%d" in the export
        // row has to be "ExpCpp%d" in the item table too. A data type already set in the row is
        // kept, and the first matching item with a data type other than 0 decides.
        for (const fw::TItemDef& d : Items)
            if (!r[i].Datentyp && std::string_view(d.Name) == r[i].Item) r[i].Datentyp = d.DPTyp;
        // The callers initialise constexpr tables, where reaching a throw is not a constant
        // expression. A misspelt item name, or an item with data type 0, therefore stops the build
        // instead of failing at run time.
        if (!r[i].Datentyp) throw "an export row whose item the record lacks";
    }
    return r;
}

// --- what every protocol carries ------------------------------------------

constexpr std::array<fw::TItemDef, 6> kGemeinsameItems = {
    I("Bezeichnung", A::String), Imp("ImpSerKanal1", 7, 0), I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),    I("SerDataBits", A::Byte), I("SerBaudrate", A::Int),
};
// A table of one item, used as the tail of a record so that it comes behind the head items and any
// value sets. Fe09ERZ carries the same item among its head items and therefore has no tail; giving
// it this one as well would put the name into the record twice.
constexpr fw::TItemDef kKommGestoertItem[] = {Exp(kKommGestoert, kKommGestoertTyp, 0)};

// The data type 7 demanded here is the one ImpSerKanal1 is declared with in kGemeinsameItems; the
// two have to change together.
constexpr const char* kSerKriterien[] = {"Datentyp=7", "Art=6", "Prot=SER"};
// The first number is the value held by the item, the second the number of the text shown for it.
// The baud tables of the other kinds use the same text for the same rate, for example 17 for 9600,
// and differ only in the rates they offer.
constexpr fw::TWertZeile kBaud[] = {{0, 3}, {2400, 16}, {9600, 17}, {19200, 18}, {38400, 19}};
constexpr fw::TWertZeile kParity[] = {{0, 30}, {1, 31}, {2, 32}, {3, 33}, {4, 34}};
constexpr fw::TWertZeile kStopBits[] = {{0, 35}, {1, 36}};
// These rows bring their text along as a literal, so their text number is 0.
constexpr fw::TWertZeile kDatenbits[] = {{7, 0, "7"}, {8, 0, "8"}};

// The baud rate row with a selectable list of rates; all else is the same for every kind. Werte is
// only a view, so the table passed in needs static storage.
constexpr TParamZeile baud(std::span<const fw::TWertZeile> Werte) {
    return {.Name = ".SERBAUDRATE", .Art = Aufzaehl, .Bezeichnung = 15, .Item = "SerBaudrate", .Werte = Werte};
}
// The row created at that place of the creation order.
constexpr TParamZeile rang(TParamZeile z, std::int16_t Rang) {
    // z is a copy, so giving it a rank leaves the row in kGemeinsameParameter as it was for the
    // other kinds.
    z.Rang = Rang;
    return z;
}

// The positions are relied on: other tables pick these rows by index, with 0 the name, 1 the
// serial channel, 2 the baud rate, 3 parity, 4 stop bits and 5 data bits. A row inserted in the
// middle would shift every one of those picks without an error. Fe09 uses the table directly.
constexpr std::array<TParamZeile, 6> kGemeinsameParameter = {{
    {kNamensparameter, Param, 14, "Bezeichnung"},
    {.Name = "Imp_SerKanal1", .Art = Import, .Bezeichnung = 24, .Item = "ImpSerKanal1", .Kriterien = kSerKriterien},
    baud(kBaud),
    {.Name = ".SERPARITY", .Art = Aufzaehl, .Bezeichnung = 21, .Item = "SerParity", .Werte = kParity},
    {.Name = ".SERSTOPBIT", .Art = Aufzaehl, .Bezeichnung = 22, .Item = "SerStopBit", .Werte = kStopBits},
    {.Name = ".SERDATABITS", .Art = Aufzaehl, .Bezeichnung = 23, .Item = "SerDataBits", .Werte = kDatenbits},
}};

// --- EGO --------------------------------------------------------------------

constexpr std::array<fw::TItemDef, 27> kEGOEigeneItems = {
    I("Telegrammverzoegerung", A::Word),
    Exp("ExpRhon", 3, 5), Exp("ExpHon", 3, 6), Exp("ExpH2", 3, 8), Exp("ExpCO2", 3, 8), Exp("ExpOrdNr", 5, 0),
    Imp("ImpVn", 1, 9), Imp("ImpVb", 1, 9), Imp("ImpVns", 1, 9), Imp("ImpVbs", 1, 9),
    Imp("ImpQn", 3, 4), Imp("ImpQb", 3, 4), Imp("ImpRhon", 3, 5), Imp("ImpRhob", 3, 5),
    Imp("ImpHon", 3, 6), Imp("ImpP", 3, 1), Imp("ImpT", 3, 3), Imp("ImpAlarm", 5, 0),
    Imp("ImpH2", 3, 8), Imp("ImpCO2", 3, 8), Imp("ImpE", 1, 7), Imp("ImpEs", 1, 7),
    Imp("ImpQe", 3, 14), Imp("ImpRhonErsatz", 3, 5), Imp("ImpHonErsatz", 3, 6), Imp("ImpH2Ersatz", 3, 8),
    Imp("ImpCO2Ersatz", 3, 8),
};
// The common items occupy the first 6 places and the kind's own ones follow, 33 in all. Moving an
// entry changes the record's device order.
constexpr auto kEGOItems = verbinden(kGemeinsameItems, kEGOEigeneItems);

// Selection criteria for the import rows below. The Datentyp in each list equals the data type its
// items are declared with, as 1 for ImpVn and 3 for ImpQn, while Groesse separates lists that
// share a data type.
constexpr const char* kVolumen[] = {"Datentyp=1", "Groesse=1007"};
constexpr const char* kDurchfluss[] = {"Datentyp=3", "Groesse=1002"};
constexpr const char* kDichte[] = {"Datentyp=3", "Groesse=1003"};
constexpr const char* kBrennwert[] = {"Datentyp=3", "Groesse=1004"};
constexpr const char* kDruck[] = {"Datentyp=3", "Groesse=1000"};
constexpr const char* kTemperatur[] = {"Datentyp=3", "Groesse=1001"};
// The only list here without a Groesse: the data type alone selects.
constexpr const char* kMeldung[] = {"Datentyp=5"};
constexpr const char* kKonzentration[] = {"Datentyp=3", "Groesse=1006"};
constexpr const char* kEnergie[] = {"Datentyp=1", "Groesse=1005"};
constexpr const char* kLeistung[] = {"Datentyp=3", "Groesse=1010"};

// Created after the rows before them.
constexpr TParamZeile imp(const char* name, int text, const char* item, std::span<const char* const> k) {
    // Ranks 0 to 6 are taken by the common rows and the telegram delay, so 7 puts each import
    // behind them. All imports share that rank, so it gives no order among themselves.
    return {.Name = name, .Art = Import, .Bezeichnung = text, .Item = item, .Rang = 7, .Kriterien = k};
}

// Host order and creation order part here: the telegram delay stands behind the six common rows
// but has rank 2, between the baud rate (1) and parity (3).
constexpr std::array<TParamZeile, 22> kEGOEigeneParameter = {{
    {.Name = ".TELEGRAMM_VERZOEGERUNG", .Art = Einheit, .Bezeichnung = 20, .Item = "Telegrammverzoegerung",
     .Einheit = 22, .Rang = 2},
    imp(".IMP_VN", 37, "ImpVn", kVolumen),
    imp(".IMP_VB", 39, "ImpVb", kVolumen),
    imp(".IMP_VNS", 38, "ImpVns", kVolumen),
    imp(".IMP_VBS", 40, "ImpVbs", kVolumen),
    imp(".IMP_QN", 44, "ImpQn", kDurchfluss),
    imp(".IMP_QB", 45, "ImpQb", kDurchfluss),
    imp(".IMP_RHON", 46, "ImpRhon", kDichte),
    imp(".IMP_RHOB", 57, "ImpRhob", kDichte),
    imp(".IMP_HON", 47, "ImpHon", kBrennwert),
    imp(".IMP_P", 48, "ImpP", kDruck),
    imp(".IMP_T", 49, "ImpT", kTemperatur),
    imp(".IMP_ALARM", 58, "ImpAlarm", kMeldung),
    imp(".IMP_H2", 50, "ImpH2", kKonzentration),
    imp(".IMP_CO2", 59, "ImpCO2", kKonzentration),
    imp(".IMP_E", 41, "ImpE", kEnergie),
    imp(".IMP_ES", 42, "ImpEs", kEnergie),
    imp(".IMP_QE", 43, "ImpQe", kLeistung),
    imp(".IMP_RHON_ERSATZ", 60, "ImpRhonErsatz", kDichte),
    imp(".IMP_HON_ERSATZ", 61, "ImpHonErsatz", kBrennwert),
    imp(".IMP_H2_ERSATZ", 62, "ImpH2Ersatz", kKonzentration),
    imp(".IMP_CO2_ERSATZ", 63, "ImpCO2Ersatz", kKonzentration),
}};
// Created: Bezeichnung, baud rate, telegram delay, parity, stop bits, data
// bits, serial channel, then the imports.
constexpr std::array<TParamZeile, 6> kEGOGemeinsam = {{
    rang(kGemeinsameParameter[0], 0), rang(kGemeinsameParameter[1], 6), rang(kGemeinsameParameter[2], 1),
    rang(kGemeinsameParameter[3], 3), rang(kGemeinsameParameter[4], 4), rang(kGemeinsameParameter[5], 5),
}};
// Host order: the common rows, then the kind's own, 28 together. The ranks travel inside the rows,
// so joining the tables leaves the creation order intact.
constexpr auto kEGOParameter = verbinden(kEGOGemeinsam, kEGOEigeneParameter);
constexpr TExportZeile kEGOExporteRoh[] = {
    {.Item = "ExpRhon", .Format = 25}, {.Item = "ExpHon", .Format = 26}, {.Item = "ExpH2", .Format = 27},
    {.Item = "ExpCO2", .Format = 28},  {.Item = "ExpOrdNr", .Format = 29},
};
// Takes the data types from the item table, for example 3 for ExpRhon and 5 for ExpOrdNr, so they
// are stated in one place only.
constexpr auto kEGOExporte = benannt(kEGOExporteRoh, kEGOItems);

// --- Fe09 -------------------------------------------------------------------

constexpr std::array<fw::TItemDef, 3> kFe09Status = {
    Exp("ExpTelOrdnr", 5, 0), Exp("ExpGCTime", 5, 0), Exp("ExpAktFehler", 5, 0),
};
// Only the items ahead of the value sets. The sets' own items are not listed in a table but
// produced by SaetzeAusrollen.
constexpr auto kFe09Kopf = verbinden(kGemeinsameItems, kFe09Status);
// Richtung is given in all three rows because their name formats take a second argument besides
// the block caption.
constexpr TExportZeile kFe09ExporteRoh[] = {
    {.Item = "ExpTelOrdnr", .Format = 68, .Richtung = 123},
    {.Item = "ExpGCTime", .Format = 69, .Richtung = 123},
    {.Item = "ExpAktFehler", .Format = 70, .Richtung = 123},
};
constexpr auto kFe09Exporte = benannt(kFe09ExporteRoh, kFe09Kopf);

// The eleven rows that each components row of a value set stands for. None of them may be a
// components row itself, since zeileAusrollen would then descend into this same table without end.
constexpr TSatzZeile kKomponenten[] = {
    {"Exp_N2", 3, 8, 82},      {"Exp_CH4", 3, 8, 83},      {"Exp_CO2", 3, 8, 84},
    {"Exp_C2H6", 3, 8, 85},    {"Exp_C3H8", 3, 8, 86},     {"Exp_iC4H10", 3, 8, 87},
    {"Exp_nC4H10", 3, 8, 88},  {"Exp_neoC5H12", 3, 8, 89}, {"Exp_iC5H12", 3, 8, 90},
    {"Exp_nC5H12", 3, 8, 91},  {"Exp_C6Plus", 3, 8, 92},
};

// Shared by the four measured-gas sets and the reference-gas set. Its 17 rows give 27 data points:
// 16 plain ones, and 11 from the components row "_Momentanwerte" at its place in the middle.
constexpr TSatzZeile kMessRef[] = {
    {"ExpTelOrdnr", 5, 0, 68},     {"ExpGCTime", 5, 0, 69},       {"ExpGCIdent", 5, 0, 73},
    {"ExpGaswert_Hon", 3, 6, 74},  {"ExpGaswert_Hun", 3, 6, 75},  {"ExpGaswert_Won", 3, 0, 76},
    {"ExpGaswert_Wun", 3, 0, 77},  {"ExpGaswert_Rhon", 3, 5, 78}, {"ExpGaswert_Zn", 3, 0, 79},
    {"ExpGaswert_Dv", 3, 0, 80},   {"_Momentanwerte", 3, 8, 81, true},
    {"ExpMomwert_He", 3, 8, 103},  {"ExpMomwert_O2", 3, 8, 104},  {"ExpMomwert_H2", 3, 8, 105},
    {"ExpMomwert_Ar", 3, 8, 106},  {"ExpSummeUnorm", 3, 0, 113},  {"ExpAktFehler", 5, 0, 70},
};

// 19 plain rows and 11 components rows, which expand to 19 + 11 * 11 = 140 data points. A
// components row moved here moves its whole block of eleven items in the device order.
constexpr TSatzZeile kKalGas[] = {
    {"ExpTelOrdnr", 5, 0, 68},        {"ExpGCTime", 5, 0, 69},
    {"_NRF", 3, 8, 93, true},         {"_RFS", 3, 8, 94, true},
    {"_Momentan", 3, 8, 81, true},    {"ExpMomwert_He", 3, 8, 103},
    {"ExpMomwert_O2", 3, 8, 104},     {"ExpMomwert_H2", 3, 8, 105},
    {"ExpMomwert_Ar", 3, 8, 106},     {"_KalGas", 3, 8, 95, true},
    {"ExpFix_He", 3, 8, 107},         {"ExpFix_O2", 3, 8, 108},
    {"ExpFix_H2", 3, 8, 109},         {"ExpFix_Ar", 3, 8, 110},
    {"ExpGaswert_Hon", 3, 6, 111},    {"ExpGaswert_Rhon", 3, 5, 112},
    {"ExpSummeUnorm", 3, 0, 113},     {"ExpKalgas_Hon", 3, 6, 114},
    {"ExpKalgas_Rhon", 3, 5, 115},    {"_Area", 3, 8, 96, true},
    {"_NRZ", 3, 8, 97, true},         {"_RZS", 3, 8, 98, true},
    {"_PolynomKoeff_A", 3, 8, 99, true}, {"_PolynomKoeff_B", 3, 8, 100, true},
    {"_PolynomKoeff_C", 3, 8, 101, true}, {"_PolynomKoeff_D", 3, 8, 102, true},
    {"ExpViskosKoeff_A", 3, 0, 116},  {"ExpViskosKoeff_B", 3, 0, 117},
    {"ExpViskosKoeff_C", 3, 0, 118},  {"ExpViskosKoeff_D", 3, 0, 119},
};

// The export rows of a value set's rows: a plain row is an export named by
// the protocol's Bezeichnung in its format, a components row the set within.
template <std::size_t N>
constexpr std::array<TExportZeile, N> satzExporte(const TSatzZeile (&Zeilen)[N]) {
    // Works row by row without expanding, so the result lines up with the set's rows by index. No
    // item lookup is needed as in benannt, because a set's row states its data type itself.
    std::array<TExportZeile, N> r{};
    for (std::size_t i = 0; i < N; ++i) {
        r[i].Item = Zeilen[i].Stamm;
        r[i].Format = Zeilen[i].Text;
        if (Zeilen[i].Komponenten) {
            // Such a row stands for a whole set, so it gets neither a data type nor a name
            // parameter; those are in the rows of KomponentenExporte.
            r[i].Gruppe = kGruppeKomponenten;
        } else {
            r[i].Datentyp = Zeilen[i].DPTyp;
            r[i].Namensparameter = kNamensparameter;
        }
    }
    return r;
}
// None of the source rows is a components row, so every row here is a plain export with data type
// and name parameter.
constexpr auto kKomponentenExporte = satzExporte(kKomponenten);
constexpr auto kMessRefExporte = satzExporte(kMessRef);
constexpr auto kKalGasExporte = satzExporte(kKalGas);

// The order of the sets is their order in the record. The numbers are caption text, caption number
// and stream: WerteRefGas1 has caption number 1 but stream 0, so it is present however few streams
// there are, while WerteMessGas3 needs at least three.
constexpr TSatzDef kFe09Saetze[] = {
    {"WerteMessGas1", kMessRef, 120, 1, 1, kMessRefExporte}, {"WerteMessGas2", kMessRef, 120, 2, 2, kMessRefExporte},
    {"WerteMessGas3", kMessRef, 120, 3, 3, kMessRefExporte}, {"WerteMessGas4", kMessRef, 120, 4, 4, kMessRefExporte},
    {"WerteRefGas1", kMessRef, 121, 1, 0, kMessRefExporte},  {"WerteKalGas", kKalGas, 122, 0, 0, kKalGasExporte},
};

// --- Uniform ------------------------------------------------------------------

constexpr fw::TWertZeile kBaudUniform[] = {{0, 3},     {1200, 179}, {2400, 16}, {4800, 153},
                                            {9600, 17}, {19200, 18}, {38400, 19}};
// The common rows in their usual order, with only the list of rates replaced; it adds 1200 and
// 4800 to those in kBaud.
constexpr std::array<TParamZeile, 6> kUniformParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1], baud(kBaudUniform),
    kGemeinsameParameter[3], kGemeinsameParameter[4], kGemeinsameParameter[5],
}};

// An entry wrapped in Lauf is one row for the numbers 1 to 5, with "%d" standing for the number.
// The export rows repeat the upper bound as Pfade = 5, and benannt compares names only, so a
// change of the bound has to be made in both tables.
constexpr std::array<fw::TItemDef, 25> kUniformEigeneItems = {
    Exp("ExpTelOrdnr", 5, 0),   Exp("ExpVStatus", 5, 0),     Exp("ExpCRStatus", 5, 0),
    Exp("ExpNumPaths", 5, 0),   Exp("ExpSampleRate", 3, 0),
    Lauf(Exp("ExpValidSamples%d", 3, 0), 1, 5), Lauf(Exp("ExpAgcLevel_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLevel_B%d", 3, 0), 1, 5),   Lauf(Exp("ExpAgcLimit_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLimit_B%d", 3, 0), 1, 5),
    Exp("ExpSpeedOfSound", 3, 49), Exp("ExpGasVelocity", 3, 49), Exp("ExpPressure", 3, 40),
    Exp("ExpTemperature", 3, 31),  Exp("ExpQLine", 3, 4),        Exp("ExpQBase", 3, 4),
    Exp("ExpStability", 5, 0),
    Lauf(Exp("ExpCpp%d", 3, 49), 1, 5), Lauf(Exp("ExpVpp%d", 3, 49), 1, 5),
    Exp("ExpMeterType", 5, 0),     Exp("ExpSequenceNum", 3, 0),  Exp("ExpForwardVolume", 3, 9),
    Exp("ExpReverseVolume", 3, 9), Exp("ExpTspare", 3, 0),
    Lauf(Exp("ExpDiagBits%d", 5, 0), 1, 5),
};
constexpr auto kUniformItems = verbinden(kGemeinsameItems, kUniformEigeneItems);
// Rows follow the order of kUniformEigeneItems, one for each entry there, runs included.
constexpr TExportZeile kUniformExporteRoh[] = {
    {.Item = "ExpTelOrdnr", .Format = 130},
    {.Item = "ExpVStatus", .Format = 151},
    {.Item = "ExpCRStatus", .Format = 152},
    {.Item = "ExpNumPaths", .Format = 131},
    {.Item = "ExpSampleRate", .Format = 132},
    {.Item = "ExpValidSamples%d", .Format = 133, .Pfade = 5},
    {.Item = "ExpAgcLevel_A%d", .Format = 134, .Pfade = 5},
    {.Item = "ExpAgcLevel_B%d", .Format = 154, .Pfade = 5},
    {.Item = "ExpAgcLimit_A%d", .Format = 135, .Pfade = 5},
    {.Item = "ExpAgcLimit_B%d", .Format = 155, .Pfade = 5},
    {.Item = "ExpSpeedOfSound", .Format = 136},
    {.Item = "ExpGasVelocity", .Format = 137},
    {.Item = "ExpPressure", .Format = 138},
    {.Item = "ExpTemperature", .Format = 139},
    {.Item = "ExpQLine", .Format = 140},
    {.Item = "ExpQBase", .Format = 141},
    {.Item = "ExpStability", .Format = 142},
    {.Item = "ExpCpp%d", .Format = 143, .Pfade = 5},
    {.Item = "ExpVpp%d", .Format = 144, .Pfade = 5},
    {.Item = "ExpMeterType", .Format = 145},
    {.Item = "ExpSequenceNum", .Format = 146},
    {.Item = "ExpForwardVolume", .Format = 147},
    {.Item = "ExpReverseVolume", .Format = 148},
    {.Item = "ExpTspare", .Format = 149},
    {.Item = "ExpDiagBits%d", .Format = 150, .Pfade = 5},
};
// The runs are looked up unexpanded, so all five paths of a run share the data type of its one
// item row.
constexpr auto kUniformExporte = benannt(kUniformExporteRoh, kUniformItems);

// --- RMG9000 ------------------------------------------------------------------

constexpr fw::TWertZeile kBaudRMG[] = {{0, 3}, {2400, 16}, {4800, 153}, {9600, 17}, {19200, 18}, {38400, 19}};
// The common items are picked one by one here, so an item added to kGemeinsameItems would not
// arrive in this record by itself, unlike in the tables made with verbinden.
constexpr std::array<fw::TItemDef, 7> kRMGItems = {
    kGemeinsameItems[0], kGemeinsameItems[1], kGemeinsameItems[2], kGemeinsameItems[3],
    kGemeinsameItems[4], kGemeinsameItems[5], I("TelegrammTimeout", A::Word),
};
// The timeout row has no export counterpart: this kind has no export table, and its measured
// values are separate records nested in the protocol.
constexpr std::array<TParamZeile, 7> kRMGParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1], baud(kBaudRMG),
    kGemeinsameParameter[3], kGemeinsameParameter[4], kGemeinsameParameter[5],
    {.Name = ".TELEGRAMM_TIMEOUT", .Art = Einheit, .Bezeichnung = 162, .Item = "TelegrammTimeout", .Einheit = 22},
}};

// --- FE09-ERZ -----------------------------------------------------------------

// Baud rate last.
constexpr std::array<TParamZeile, 6> kFe09ERZParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1], kGemeinsameParameter[3],
    kGemeinsameParameter[4], kGemeinsameParameter[5], kGemeinsameParameter[2],
}};

// The communication-disturbed item comes first here, before the values.
constexpr std::array<fw::TItemDef, 35> kFe09ERZEigeneItems = {
    Exp(kKommGestoert, kKommGestoertTyp, 0),
    Exp("ExpTelOrdNr", 5, 0),    Exp("ExpDruck", 3, 1),     Exp("ExpHon", 3, 6),       Exp("ExpRhon", 3, 5),
    Exp("ExpTemperatur", 3, 3),  Exp("ExpCO2", 3, 8),       Exp("ExpQbI", 3, 4),       Exp("ExpQbK", 3, 4),
    Exp("ExpFMess", 3, 0),       Exp("ExpFVergl", 3, 0),    Exp("ExpWaerme", 3, 7),    Exp("ExpQn", 3, 4),
    Exp("ExpZ", 3, 0),           Exp("ExpK", 3, 0),         Exp("ExpImpA1", 3, 0),     Exp("ExpImpA2", 3, 0),
    Exp("ExpZlw_q", 1, 7),       Exp("ExpZlw_vbk", 1, 9),   Exp("ExpZlw_vb", 1, 9),    Exp("ExpZlw_vn", 1, 9),
    Exp("ExpZlw_qf", 1, 7),      Exp("ExpZlw_vbkf", 1, 9),  Exp("ExpZlw_vbf", 1, 9),   Exp("ExpZlw_vnf", 1, 9),
    Exp("ExpZlw_q_FR2", 1, 7),   Exp("ExpZlw_vbk_FR2", 1, 9), Exp("ExpZlw_vb_FR2", 1, 9), Exp("ExpZlw_vn_FR2", 1, 9),
    Exp("ExpZlw_qf_FR2", 1, 7),  Exp("ExpZlw_vbkf_FR2", 1, 9), Exp("ExpZlw_vbf_FR2", 1, 9), Exp("ExpZlw_vnf_FR2", 1, 9),
    Exp("ExpZf", 3, 0),          Exp("ExpAlarm", 5, 0),
};
constexpr auto kFe09ERZItems = verbinden(kGemeinsameItems, kFe09ERZEigeneItems);
// Points to a flag of the edition, not to its value: the edition is known only at run time, so the
// rows that carry it as Nur stay in the constant table and are tied to the flag there. The
// matching _FR2 items in the record carry no such condition.
constexpr bool TFxlinkEdition::*kFahrweg2 = &TFxlinkEdition::MitFahrweg2;
constexpr TExportZeile kFe09ERZExporteRoh[] = {
    {.Item = "ExpTelOrdNr", .Format = 29},
    {.Item = "ExpDruck", .Format = 200},
    {.Item = "ExpHon", .Format = 26},
    {.Item = "ExpRhon", .Format = 25},
    {.Item = "ExpTemperatur", .Format = 201},
    {.Item = "ExpCO2", .Format = 28},
    {.Item = "ExpQbI", .Format = 202},
    {.Item = "ExpQbK", .Format = 203},
    {.Item = "ExpFMess", .Format = 204},
    {.Item = "ExpFVergl", .Format = 205},
    {.Item = "ExpWaerme", .Format = 206},
    {.Item = "ExpQn", .Format = 207},
    {.Item = "ExpZ", .Format = 208},
    {.Item = "ExpK", .Format = 209},
    {.Item = "ExpImpA1", .Format = 210},
    {.Item = "ExpImpA2", .Format = 211},
    {.Item = "ExpZlw_q", .Format = 212},
    {.Item = "ExpZlw_vbk", .Format = 213},
    {.Item = "ExpZlw_vb", .Format = 214},
    {.Item = "ExpZlw_vn", .Format = 215},
    {.Item = "ExpZlw_qf", .Format = 216},
    {.Item = "ExpZlw_vbkf", .Format = 217},
    {.Item = "ExpZlw_vbf", .Format = 218},
    {.Item = "ExpZlw_vnf", .Format = 219},
    {.Item = "ExpZlw_q_FR2", .Format = 226, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vbk_FR2", .Format = 227, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vb_FR2", .Format = 228, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vn_FR2", .Format = 229, .Nur = kFahrweg2},
    {.Item = "ExpZlw_qf_FR2", .Format = 230, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vbkf_FR2", .Format = 231, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vbf_FR2", .Format = 232, .Nur = kFahrweg2},
    {.Item = "ExpZlw_vnf_FR2", .Format = 233, .Nur = kFahrweg2},
    {.Item = "ExpZf", .Format = 220},
    {.Item = "ExpAlarm", .Format = 221},
};
// Nur is kept in the rows, and the _FR2 rows are checked against the item table like the others,
// whatever the edition's flag says.
constexpr auto kFe09ERZExporte = benannt(kFe09ERZExporteRoh, kFe09ERZItems);

// --- the kinds ----------------------------------------------------------------

constexpr TProtokollArt kArten[ArtAnzahl] = {
    {.Art = "EGO", .Bedeutung = 2, .ObjektName = "EGOProtokoll %d", .BlockName = "EGO_PROTOKOLL",
     .VorgabeName = "EGOProtokoll", .Bezeichnung = 13, .Sammlung = 51, .NeuInhalt = 52, .NeuTitel = 53,
     .LoeschenInhalt = 55, .LoeschenFrage = 56, .Druckkopf = 190, .HilfeKontext = 3,
     .Kopf = kEGOItems, .Schluss = kKommGestoertItem, .Parameter = kEGOParameter,
     .Exporte = kEGOExporte},
    {.Art = "Fe09", .Bedeutung = 3, .ObjektName = "FE09Protokoll %d", .BlockName = "FE09_PROTOKOLL",
     .VorgabeName = "Fe09Protokoll", .Bezeichnung = 67, .Sammlung = 64, .NeuInhalt = 65, .NeuTitel = 66,
     .LoeschenInhalt = 71, .LoeschenFrage = 72, .Druckkopf = 191, .HilfeKontext = 4,
     .Kopf = kFe09Kopf, .Saetze = kFe09Saetze, .Schluss = kKommGestoertItem,
     .Parameter = kGemeinsameParameter, .Exporte = kFe09Exporte},
    {.Art = "Uniform", .Bedeutung = 4, .ObjektName = "UniformProtokoll %d", .BlockName = "UNIFORM_PROTOKOLL",
     .VorgabeName = "UniformProtokoll", .Bezeichnung = 127, .Sammlung = 124, .NeuInhalt = 125, .NeuTitel = 126,
     .LoeschenInhalt = 128, .LoeschenFrage = 129, .Druckkopf = 192, .HilfeKontext = 6,
     .Kopf = kUniformItems, .Schluss = kKommGestoertItem, .Parameter = kUniformParameter,
     .Exporte = kUniformExporte},
    {.Art = "RMG", .Bedeutung = 5, .ObjektName = "RMG9000Protokoll %d", .BlockName = "RMG_PROTOKOLL",
     .VorgabeName = "RMGProtokoll", .Bezeichnung = 159, .Sammlung = 156, .NeuInhalt = 157, .NeuTitel = 158,
     .LoeschenInhalt = 160, .LoeschenFrage = 161, .Druckkopf = 193, .HilfeKontext = 7,
     .Kopf = kRMGItems, .Schluss = kKommGestoertItem, .Parameter = kRMGParameter},
    {.Art = "Fe09ERZ", .Bedeutung = 7, .ObjektName = "FE09_ERZ_Protokoll %d", .BlockName = "FE09ERZ_PROTOKOLL",
     .VorgabeName = "Fe09_ERZ_Protokoll", .Bezeichnung = 198, .Sammlung = 222, .NeuInhalt = 223, .NeuTitel = 224,
     .LoeschenInhalt = 225, .LoeschenFrage = 234, .Druckkopf = 199, .HilfeKontext = 8,
     .Kopf = kFe09ERZItems, .Parameter = kFe09ERZParameter,
     .Exporte = kFe09ERZExporte},
};

// Appends the data points of one row to liste, with satz as the name collected so far. The
// function calls itself for components rows, so the plain case is also the end of the recursion.
void zeileAusrollen(const TSatzZeile& z, const std::string& satz, std::vector<TSatzPunkt>& liste) {
    if (!z.Komponenten) {
        liste.push_back({satz + z.Stamm, z.DPTyp, z.Einheit});
        return;
    }
    // The name grows from left to right: the set "WerteMessGas1" and the row "_Momentanwerte" give
    // the prefix, and the first component makes it "WerteMessGas1_MomentanwerteExp_N2".
    const std::string name = satz + z.Stamm;
    for (const TSatzZeile& k : kKomponenten) zeileAusrollen(k, name, liste);
}

} // namespace

// Index is not checked and has to be from ArtEGO to ArtFe09ERZ. The entries of kArten must stand
// in the order of TArtIndex, since nothing else connects the two. The reference stays valid for
// the whole run.
const TProtokollArt& Art(int Index) { return kArten[Index]; }
// Computes the index from the address, so the argument must be an entry of kArten itself, as
// returned by Art or ArtVonBedeutung. A copy of an entry has no index here.
int ArtIndex(const TProtokollArt& Art_) { return static_cast<int>(&Art_ - kArten); }

// The meanings in use are 2, 3, 4, 5 and 7. The gap at 6 is kWertBedeutung, the meaning of an RMG
// value record, so such a record yields null here and is not taken for a protocol.
const TProtokollArt* ArtVonBedeutung(std::int32_t Bedeutung, const TFxlinkEdition& Edition) {
    for (const TProtokollArt& a : kArten)
        if (a.Bedeutung == Bedeutung && a.Gebaut() && ArtVorhanden(Edition, ArtIndex(a))) return &a;
    // Also reached when the meaning is known but the edition does not have that kind, so callers
    // cannot tell the two cases apart.
    return nullptr;
}

std::span<const TExportZeile> KomponentenExporte() { return kKomponentenExporte; }

// For Fe09, Stroeme = 1 gives 27 points for WerteMessGas1, 27 for WerteRefGas1 and 140 for
// WerteKalGas, 194 in all; with 4 streams it is 275. A kind without value sets gives an empty
// list.
std::vector<TSatzPunkt> SaetzeAusrollen(const TProtokollArt& Art_, int Stroeme) {
    std::vector<TSatzPunkt> liste;
    for (const TSatzDef& s : Art_.Saetze) {
        // Stream 0 passes for any count from 0 up. A set that is left out leaves no gap: the
        // points of the next one move up.
        if (s.Strom > Stroeme) continue;
        // Expanding each components row in place keeps the points in step with the export rows,
        // where the components also come at the position of their row.
        for (const TSatzZeile& z : s.Zeilen) zeileAusrollen(z, s.Name, liste);
    }
    return liste;
}

} // namespace fxlink
