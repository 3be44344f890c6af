// Snapshots of every deliverable through its exports: the tree, the records
// and every export with the queries that offer it, beside values written by
// hand for each deliverable (instance constants, record sizes, the entries of
// the blocks that differ by edition).
#include "fixture.h"

#include "framework/testing/golden.h"
#include "platform/fileio.h"

#include <map>

namespace convmodtest {
namespace {

const std::vector<std::string> kAbfragen = {
    "Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=5", "Datentyp=7\r\nArt=1", "Datentyp=1\r\nEinheit=37",
};

// Record sizes in bytes by edition: meter, archive, conversion and gas-quality
// records change; DSfG 24 stays, temperature 238 up to 1.0.5, pressure 242 but
// in the oldest build.
struct TRecords {
    int Gaszaehler, Mengenumwerter, Archiv;
    int SGerg88 = 692;
    int Temperatur = 238;
    int Druck = 242;
    int Bild() const { return Gaszaehler + Druck + Temperatur + SGerg88 + Mengenumwerter + Archiv + 24; }
};
constexpr TRecords k205{1541, 5142, 1595};
constexpr TRecords k204{1515, 5142, 1595};  // no "flow while closed" import (26)
constexpr TRecords k203{1504, 5142, 1519};  // no Plivex pressure (11), no metering-point names (76)
constexpr TRecords k202{1504, 190, 1519};   // no k-number table (items 18 to 463)
constexpr TRecords k201{1504, 150, 1498};   // no computed factors (40), no Coriolis items (21)
// No second flow-direction import, encoder type and its items (102), no
// display switch (7).
constexpr TRecords k200{1402, 150, 1491};
// Single gas-quality imports, 19 per direction, in place of the two groups:
// 36 imports (26 bytes each) more; 1.1.1 has the computed factors of 2.0.2.
constexpr TRecords k111{1402, 190, 1491, 1628};
constexpr TRecords k110{1402, 150, 1491, 1628};
// No freeze mode and revision archives with their names (119).
constexpr TRecords k109{1402, 150, 1372, 1628};
// Limits of two butanes, two pentanes and C6H12+ (four more, 44).
constexpr TRecords k108{1402, 150, 1372, 1672};
// No component limits (20 of 11 bytes); 1.0.6 also without the four factors (44).
constexpr TRecords k107{1402, 150, 1372, 1408};
constexpr TRecords k106{1402, 106, 1372, 1408};
// No mole fractions with their imports (24 of 11 bytes and 24 of 26).
constexpr TRecords k105{1402, 106, 1372, 520};
// No live block of direction 2 (7 imports), no extended temperature range (7);
// no Vu exports, archive switches and freeze import (108), the archives with
// Vo and their names (224).
constexpr TRecords k104{1402, 106, 1488, 338, 231};
// One flow direction: no switch, second k constant and fixed values of
// direction 2; the meter record ends after two curves with the largest
// deviation of the inputs; no counter order (one choice instead), no
// billing archive, synchronism exports and archive names.
constexpr TRecords k103{874, 95, 929, 272, 231};
// The oldest: no pressure offset (11), no nitrogen and density-ratio imports
// (52) and exports (36), no LED and fault-list switches (14), no alarm export
// and revision counters (126).
constexpr TRecords kAlt{874, 95, 753, 220, 231, 231};

struct TWerte {
    const char* Name;
    int ModulId;
    const char* Bezeichnung;
    const char* Prefix;
    bool Englisch;
    TRecords Records;
    std::size_t Allgemein, EA, Umwertung;  // entries of the general, meter input and conversion blocks
    std::size_t Verfahren, Zaehlerarten;   // k-number methods, meter kinds (with the invalid one)
    std::size_t Exporte = 53;
    std::size_t Kennlinien = 5;  // entries of the curve block
};
constexpr TWerte kDeliverables[] = {
    {"convmod1_205", 6, "Umwertung 1", "CV-M1", false, k205, 21, 10, 23, 10, 7},
    {"convmod2_205", 7, "Umwertung 2", "CV-M2", false, k205, 21, 10, 23, 10, 7},
    {"convmod3_205", 25, "Umwertung 3", "CV-M3", false, k205, 21, 10, 23, 10, 7},
    {"convmod1_204_e", 6, "Correction 1", "CV-M1", true, k204, 21, 9, 23, 10, 7},
    {"convmod2_204", 7, "Umwertung 2", "CV-M2", false, k204, 21, 9, 23, 10, 7},
    {"convmod3_204_e", 25, "Correction 3", "CV-M3", true, k204, 21, 9, 23, 10, 7},
    {"convmod1_203", 6, "Umwertung 1", "CV-M1", false, k203, 19, 8, 23, 10, 7},
    {"convmod2_203_e", 7, "Correction 2", "CV-M2", true, k203, 19, 8, 23, 10, 7},
    {"convmod1_202_e", 6, "Correction 1", "CV-M1", true, k202, 19, 8, 18, 9, 7},
    {"convmod2_202", 7, "Umwertung 2", "CV-M2", false, k202, 19, 8, 18, 9, 7},
    {"convmod3_202", 25, "Umwertung 3", "CV-M3", false, k202, 19, 8, 18, 9, 7},
    {"convmod1_201_e", 6, "Correction 1", "CV-M1", true, k201, 16, 8, 14, 9, 6},
    {"convmod2_201", 7, "Umwertung 2", "CV-M2", false, k201, 16, 8, 14, 9, 6},
    {"convmod3_201", 25, "Umwertung 3", "CV-M3", false, k201, 16, 8, 14, 9, 6},
    {"convmod1_200_e", 6, "Correction 1", "CV-M1", true, k200, 15, 5, 14, 9, 6, 51},
    {"convmod2_200_e", 7, "Correction 2", "CV-M2", true, k200, 15, 5, 14, 9, 6, 51},
    {"convmod3_200_e", 25, "Correction 3", "CV-M3", true, k200, 15, 5, 14, 9, 6, 51},
    {"convmod1_111", 6, "Umwertung 1", "CV-M1", false, k111, 15, 5, 18, 9, 6, 51},
    {"convmod1_110", 6, "Umwertung 1", "CV-M1", false, k110, 15, 5, 14, 9, 6, 51},
    {"convmod1_109_e", 6, "Correction 1", "CV-M1", true, k109, 14, 5, 14, 9, 6, 49},
    {"convmod2_109_e", 7, "Correction 2", "CV-M2", true, k109, 14, 5, 14, 9, 6, 49},
    {"convmod1_108_e", 6, "Correction 1", "CV-M1", true, k108, 14, 5, 14, 8, 6, 49},
    {"convmod2_108_e", 7, "Correction 2", "CV-M2", true, k108, 14, 5, 14, 8, 6, 49},
    {"convmod1_107_e", 6, "Correction 1", "CV-M1", true, k107, 14, 5, 14, 8, 6, 49},
    {"convmod2_107_e", 7, "Correction 2", "CV-M2", true, k107, 14, 5, 14, 8, 6, 49},
    {"convmod1_106_e", 6, "Correction 1", "CV-M1", true, k106, 14, 5, 14, 8, 6, 49},
    // Without the factor rows and method 7.
    {"convmod2_105", 7, "Umwertung 2", "CV-M2", false, k105, 14, 5, 10, 7, 6, 49},
    // The counter choices and five order positions in the general block.
    {"convmod1_104", 6, "Umwertung 1", "CV-M1", false, k104, 18, 5, 10, 7, 6, 50},
    {"convmod2_104", 7, "Umwertung 2", "CV-M2", false, k104, 18, 5, 10, 7, 6, 50},
    // Two pulse inputs with their largest deviation, two curves.
    {"convmod1_103_e", 6, "Correction 1", "CV-M1", true, k103, 10, 4, 9, 7, 6, 47, 3},
    {"convmod2_103_e", 7, "Correction 2", "CV-M2", true, k103, 10, 4, 9, 7, 6, 47, 3},
    // The records of 1.0.3; the methods 0 to 4.
    {"convmod1_102_e", 6, "Correction 1", "CV-M1", true, k103, 10, 4, 9, 5, 6, 47, 3},
    {"convmod2_102_e", 7, "Correction 2", "CV-M2", true, k103, 10, 4, 9, 5, 6, 47, 3},
    // The methods 0 to 3.
    {"convmod2", 7, "Umwertung 2", "CV-M2", false, kAlt, 8, 4, 9, 4, 6, 38, 3},
};

class Schnappschuss : public ::testing::TestWithParam<TWerte> {};

TEST_P(Schnappschuss, MatchesTheSnapshotAndTheValuesOfItsEdition) {
    const TWerte& w = GetParam();
    fwtest::TPlugin p(w.Name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    // Conversion on with two directions: everything is offered.
    ParameterdateiOeffnen(p, std::string("[") + w.Prefix + "_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nzweiFahrtrichtungen_Inhalt=1\r\n" +
                   "BerechnungVb_Inhalt=1\r\nBerechnungVn_Inhalt=1\r\nBerechnungVm_Inhalt=1\r\nBerechnungVe_Inhalt=1\r\n");
    EXPECT_EQ(p.modulId(), w.ModulId);
    EXPECT_EQ(p.modulBezeichnung(), w.Bezeichnung);
    // The P-list: general block, meter, transmitters, conversion; the DSfG
    // block is never shown.
    const std::vector<int> liste = p.modulPListe();
    ASSERT_EQ(liste.size(), 6u);
    const char* deutsch[] = {"Allgemeine Parameter", "Gaszähler", "Temperaturaufnehmer", "Druckaufnehmer",
                             "Umwertung", "DSfG-Referenzen"};
    const char* englisch[] = {"General parameters", "Gas meter", "Temperature transmitter", "Pressure transmitter",
                              "Conversion", "DSfG references"};
    for (std::size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(p.bezeichnung(liste[i]), w.Englisch ? englisch[i] : deutsch[i]);
    EXPECT_FALSE(p.sichtbar(liste[5]));
    // The meter folder: general data, I/O link, the two limit blocks and the
    // curves; the transmitters with 13 parameters each.
    const std::vector<int> meter = p.blockPListe(liste[1]);
    ASSERT_EQ(meter.size(), 5u);
    std::vector<std::size_t> groessen;
    for (int b : meter) groessen.push_back(p.blockPListe(b).size());
    EXPECT_EQ(groessen, (std::vector<std::size_t>{7, w.EA, 7, 3, w.Kennlinien}));
    // The temperature block without the extended-range switch in older builds.
    EXPECT_EQ(p.blockPListe(liste[2]).size(), w.Records.Temperatur == 238 ? 13u : 12u);
    EXPECT_EQ(p.blockPListe(liste[3]).size(), w.Records.Druck == 242 ? 13u : 12u);
    EXPECT_EQ(p.blockPListe(liste[4]).size(), w.Umwertung);
    EXPECT_EQ(p.blockPListe(liste[0]).size(), w.Allgemein);
    // The exports, all named with the digit.
    const std::vector<std::string> exporte = fwtest::Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), w.Exporte);
    EXPECT_NE(exporte.front().find(std::string("Vo ") + w.Name[7]), std::string::npos) << exporte.front();
    EXPECT_EQ(static_cast<int>(p.binaer().size()), w.Records.Bild());
    // The k-number methods and the meter kinds offered.
    const auto anzahl = [&p](const std::string& pfad) {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n < 0 ? 0u : fwtest::Zeilen(p.moeglicheInhalte(n)).size();
    };
    EXPECT_EQ(anzahl(w.Englisch ? "Conversion/k-number method" : "Umwertung/k-Zahl-Verfahren"), w.Verfahren);
    EXPECT_EQ(anzahl(w.Englisch ? "Gas meter/General/Type" : "Gaszähler/Allgemein/Typ"), w.Zaehlerarten);
    // The sections carry the instance's key.
    EXPECT_NE(platform::readFile(fwtest::ParameterdateiGespeichert(p)).find(std::string("[") + w.Prefix + "_Archiv]"), std::string::npos);
    const std::string obj = p.objText();
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, w.Name,
                              "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) +
                                  " bytes)\n" + obj + "\n# exports\n" + fwtest::ExportSchnappschuss(p, kAbfragen));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Schnappschuss, ::testing::ValuesIn(kDeliverables),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace convmodtest
