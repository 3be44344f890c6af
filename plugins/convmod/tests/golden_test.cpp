// Snapshots of the three deliverables through their exports: the tree, the
// records and every export with the queries that offer it, beside the values
// each instance must show.
#include "fixture.h"

#include "framework/testing/golden.h"

namespace convmodtest {
namespace {

const std::vector<std::string> kAbfragen = {
    "Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=5", "Datentyp=7\r\nArt=1", "Datentyp=1\r\nEinheit=37",
};

struct TInstanzWerte {
    const char* Name;
    int ModulId;
    const char* Bezeichnung;
    const char* Prefix;
};
constexpr TInstanzWerte kInstanzen[] = {
    {"convmod1_205", 6, "Umwertung 1", "CV-M1"},
    {"convmod2_205", 7, "Umwertung 2", "CV-M2"},
    {"convmod3_205", 25, "Umwertung 3", "CV-M3"},
};

class Schnappschuss : public ::testing::TestWithParam<TInstanzWerte> {};

TEST_P(Schnappschuss, MatchesTheSnapshotAndTheInstanceConstants) {
    const TInstanzWerte& w = GetParam();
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
    const char* bloecke[] = {"Allgemeine Parameter", "Gaszähler", "Temperaturaufnehmer", "Druckaufnehmer",
                             "Umwertung", "DSfG-Referenzen"};
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(p.bezeichnung(liste[i]), bloecke[i]);
    EXPECT_FALSE(p.sichtbar(liste[5]));
    // The meter folder: general data, I/O link, the two limit blocks and the
    // curves with 7, 10 (the synchronism block of 4 among them), 7, 3 and 5
    // (the type and four curves of 21 each) entries.
    const std::vector<int> meter = p.blockPListe(liste[1]);
    ASSERT_EQ(meter.size(), 5u);
    std::vector<std::size_t> groessen;
    for (int b : meter) groessen.push_back(p.blockPListe(b).size());
    EXPECT_EQ(groessen, (std::vector<std::size_t>{7, 10, 7, 3, 5}));
    // The transmitters with 13 parameters each; the conversion block: 21
    // parameters and its two sub-blocks.
    EXPECT_EQ(p.blockPListe(liste[2]).size(), 13u);
    EXPECT_EQ(p.blockPListe(liste[3]).size(), 13u);
    EXPECT_EQ(p.blockPListe(liste[4]).size(), 23u);
    // 19 parameters, the counter display and the archive names; 53 exports,
    // all named with the digit.
    EXPECT_EQ(p.blockPListe(liste[0]).size(), 21u);
    const std::vector<std::string> exporte = fwtest::Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), 53u);
    EXPECT_NE(exporte.front().find(std::string("Vo ") + w.Name[7]), std::string::npos) << exporte.front();
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, w.Name,
                              "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) +
                                  " bytes)\n" + p.objText() + "\n# exports\n" +
                                  fwtest::ExportSchnappschuss(p, kAbfragen));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Schnappschuss, ::testing::ValuesIn(kInstanzen),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace convmodtest
