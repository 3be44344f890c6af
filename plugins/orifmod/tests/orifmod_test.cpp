// The two deliverables of edition 2.0.4 through their exports: instance
// constants, the tree and the records beside hand-written sizes, snapshots of
// tree, records and exports with their criteria, file and image round trips,
// bad images and files, and the print.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using fwtest::ParameterdateiOeffnen;

// Binary mode keeps the \r\n line ends, so saved files can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string lesenDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Per deliverable, from the editions' notes: instance, language, transmitters
// at top level, children of ALLGEMEIN, BLENDE, TEMPERATURAUFNEHMER and
// UMWERTUNG, image size, methods offered and the text of method 4, the table,
// the switch-off rule and the export count. Image: Druck 242, Temperatur 238
// (English 231), SGerg88 116 (1.0.x 272), Mengenumwerter 5131 (2.0.0 to 1.0.4
// 179, 1.0.3 139, 1.0.2 on 95), Archiv 1093 (1.0.x 1037, 1.0.1 on 1023),
// DSfG 24, Blende 839 (2.0.2 and 2.0.0 817, 1.0.x 677).
struct TInstanzWerte {
    // Names the library to load and also the snapshots it is compared with.
    const char* Name;
    int ModulId;
    char Ziffer;
    // Oben stands for three further blocks at top level: nine blocks with it, six without.
    bool Englisch, Oben;
    // Bild is the sum of the record sizes above: 242 + 238 + 116 + 5131 + 1093 + 24 + 839 = 7683
    // for 2.0.4, and 242 + 231 + 272 + 95 + 1023 + 24 + 677 = 2564 for the English edition. A
    // change to one record's size moves this number in every edition that carries it.
    std::size_t Allgemein, Blende, Temp, Umwertung, Bild, Verfahren;
    const char* Aga;
    bool Tabelle, Abschaltbar;
    // The billing archive adds the fortieth export; editions without it have 39.
    std::size_t Exporte;
};
constexpr const char* kMod = "AGA NX 19 mod BR.KORR.3H";
constexpr const char* kAga = "AGA NX 19";
constexpr TInstanzWerte kInstanzen[] = {
    {"orifmod1_204", 16, '1', false, true, 12, 16, 13, 22, 7683, 9, kMod, true, true, 40},
    {"orifmod2_204", 17, '2', false, true, 12, 16, 13, 22, 7683, 9, kMod, true, true, 40},
    {"orifmod1_203", 16, '1', false, true, 12, 16, 13, 22, 7683, 8, kAga, true, true, 40},
    {"orifmod2_203", 17, '2', false, true, 12, 16, 13, 22, 7683, 8, kAga, true, true, 40},
    {"orifmod1_202", 16, '1', false, true, 12, 14, 13, 22, 7661, 8, kAga, true, true, 40},
    {"orifmod1_201", 16, '1', false, true, 12, 14, 13, 17, 2709, 7, kAga, false, true, 40},
    {"orifmod2_201", 17, '2', false, true, 12, 14, 13, 17, 2709, 7, kAga, false, true, 40},
    {"orifmod1_105", 16, '1', false, false, 10, 15, 13, 17, 2669, 8, kMod, false, true, 39},
    {"orifmod2_105", 17, '2', false, false, 10, 15, 13, 17, 2669, 8, kMod, false, true, 39},
    {"orifmod1_104", 16, '1', false, false, 10, 15, 13, 17, 2669, 7, kAga, false, true, 39},
    {"orifmod2_104", 17, '2', false, false, 10, 15, 13, 17, 2669, 7, kAga, false, true, 39},
    {"orifmod1_103", 16, '1', false, false, 10, 15, 13, 13, 2629, 7, kAga, false, false, 39},
    {"orifmod2_103", 17, '2', false, false, 10, 15, 13, 13, 2629, 7, kAga, false, false, 39},
    {"orifmod1_102", 16, '1', false, false, 10, 15, 13, 9, 2585, 7, kAga, false, false, 39},
    {"orifmod2_102", 17, '2', false, false, 10, 15, 13, 9, 2585, 7, kAga, false, false, 39},
    {"orifmod1_101", 16, '1', false, false, 8, 15, 13, 9, 2571, 7, kAga, false, false, 39},
    {"orifmod1_e", 16, '1', true, false, 8, 15, 12, 9, 2564, 7, kAga, false, false, 39},
};

// The lines of a choice list.
std::vector<std::string> texte(const std::string& liste) {
    std::vector<std::string> l;
    // Splitting at \n leaves the \r of a \r\n at the end of the line, so it is cut off before the
    // test for empty lines.
    std::istringstream in(liste);
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!z.empty()) l.push_back(z);
    }
    return l;
}

// The export queries whose answers go into the snapshot; the last two give two criteria, separated
// by a line break.
const std::vector<std::string> kAbfragen = {"Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=5",
                                            "Datentyp=7\r\nArt=1", "Datentyp=3\r\nEinheit=8"};

// Found by the test framework through the type's namespace, so a failing case is reported by its
// library name instead of its raw bytes.
void PrintTo(const TInstanzWerte& w, std::ostream* os) { *os << w.Name; }

class Deliverable : public ::testing::TestWithParam<TInstanzWerte> {};

// Works on a new set throughout: the tree, records and exports are compared first, and the bad
// images come last because they are attempts to change the module. The image taken on the way
// serves as the good copy from which the bad ones are made.
TEST_P(Deliverable, AnswersItsInstanceAndMatchesTheSnapshot) {
    const TInstanzWerte& w = GetParam();
    fwtest::TPlugin p(w.Name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    // An empty file leaves every item at its start value, with the measurement off.
    ParameterdateiOeffnen(p, "");
    const std::string z(1, w.Ziffer);
    EXPECT_EQ(p.modulId(), w.ModulId);
    EXPECT_EQ(p.modulBezeichnung(), (w.Englisch ? "Orifice measurement " : "Blendenmessung ") + z);
    // A new set prints nothing; it counts as switched off where the edition says so.
    EXPECT_EQ(p.E().IstAbgeschaltet() != 0, w.Abschaltbar);
    const std::string druck = fwtest::TempDatei("druck.txt");
    p.druckdatei(druck, 0);
    // The title of the measurement block must be missing from the print while the measurement is
    // off.
    EXPECT_EQ(lesenDatei(druck).find(w.Englisch ? "Orifice" : "Blendenmessung"), std::string::npos) << lesenDatei(druck);
    // The blocks; the converter blocks follow the switch, DSfG never shows.
    const std::vector<std::string> oben = {"Allgemeine Parameter", "Blendenmessung", "Differenzdruck 1",
                                           "Differenzdruck 2", "Differenzdruck 3", "Temperaturaufnehmer",
                                           "Druckaufnehmer", "Umwertung", "DSfG-Referenzen"};
    const std::vector<std::string> sechs = {"Allgemeine Parameter", "Blendenmessung", "Temperaturaufnehmer",
                                            "Druckaufnehmer", "Umwertung", "DSfG-Referenzen"};
    const std::vector<std::string> englisch = {"General parameters", "Orifice measurement", "Temperature transmitter",
                                               "Pressure transmitter", "Conversion", "DSfG references"};
    const std::vector<std::string>& bloecke = w.Englisch ? englisch : w.Oben ? oben : sechs;
    const std::vector<int> liste = p.modulPListe();
    // Has to stop the test on a mismatch, since the loops below use the same index for both lists.
    ASSERT_EQ(liste.size(), bloecke.size());
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(p.bezeichnung(liste[i]), bloecke[i]);
    // Starts at 1 because the general block stays visible: it holds the switch that brings the
    // others back.
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_FALSE(p.sichtbar(liste[i])) << bloecke[i];
    // Children per block: transmitters 7, pressure 13, DSfG 1.
    std::vector<std::size_t> kinder = {w.Allgemein, w.Blende, 7, 7, 7, w.Temp, 13, w.Umwertung, 1};
    // Without top-level transmitters the three sevens drop out, so the list keeps the same length
    // as the block list.
    if (!w.Oben) kinder = {w.Allgemein, w.Blende, w.Temp, 13, w.Umwertung, 1};
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(p.blockPListe(liste[i]).size(), kinder[i]) << bloecke[i];
    const std::string obj = p.objText();
    const std::vector<std::uint8_t> bild = p.binaer();
    EXPECT_EQ(bild.size(), w.Bild);
    const std::vector<std::string> verfahren =
        texte(p.moeglicheInhalte(p.pnr(w.Englisch ? "Conversion/k-number method" : "Umwertung/k-Zahl-Verfahren")));
    // Guards the access to the seventh entry below; the smallest count in the table is 7.
    ASSERT_EQ(verfahren.size(), w.Verfahren);
    EXPECT_EQ(verfahren[6], w.Aga);
    // Compares two truths, so it fails both when the table is missing from the end of the list and
    // when an edition without it offers it.
    EXPECT_EQ(verfahren.back() == (w.Englisch ? "Table" : "Tabelle"), w.Tabelle);
    // The exports named with the digit.
    const std::vector<std::string> exporte = fwtest::Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), w.Exporte);
    // The first and the last export are checked for the digit; the snapshot covers those between.
    EXPECT_NE(exporte.front().find("Vb " + z + (w.Englisch ? " undisturbed" : " ungestört")), std::string::npos)
        << exporte.front();
    EXPECT_NE(exporte.back().find((w.Englisch ? "dP rail " : "dP Schiene ") + z), std::string::npos) << exporte.back();
    // A number of 0 or more means the path was found. The German caption carries the instance
    // digit, while the English edition has only the first instance.
    EXPECT_GE(p.pnr(w.Englisch ? "General parameters/Archive group names/Interval 1 FD2"
                               : "Allgemeine Parameter/Archivgruppennamen/Intervall " + z + " FR2"),
              0);
    // One snapshot holds the tree, the records with their byte count and the answers to the export
    // queries, so a difference shows which of the three moved.
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, w.Name,
                              "# tree\n" + p.baum() + "# records (" + std::to_string(bild.size()) + " bytes)\n" + obj +
                                  "\n# exports\n" + fwtest::ExportSchnappschuss(p, kAbfragen));
    // The image is kept as hexadecimal lines of its own, which makes a shifted byte visible even
    // where the record text is the same.
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, std::string(w.Name) + "_bild", fwtest::HexZeilen(bild));
    // Sections carry the key.
    const std::string gespeichert = lesenDatei(fwtest::ParameterdateiGespeichert(p));
    const std::string prefix = std::string("[O-RF") + w.Ziffer + "_";
    for (const char* o : {"Druck", "Temperatur", "SGerg88", "Mengenumwerter", "Archiv", "DSfG-Referenzen", "Blende"})
        EXPECT_NE(gespeichert.find(prefix + o + "]"), std::string::npos) << o;
    // A truncated image and an unclaimed record fail in every edition.
    fwtest::MeldungBestaetigen();
    // One byte short is enough to be refused. An answer is queued before each failing call,
    // because the failure opens a message that has to be confirmed.
    EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.end() - 1)));
    std::vector<std::uint8_t> fremd = bild;
    // Byte 4 holds the meaning of the first record, normally 2; the objects claim 2 to 7 and 9, so
    // 8 finds no owner.
    fremd[4] = 8;
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(fremd));
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    // The untouched image is still taken after the two failures, so they have not left the module
    // unable to read.
    EXPECT_TRUE(p.setBinaer(bild));
}

INSTANTIATE_TEST_SUITE_P(Orifmod, Deliverable, ::testing::ValuesIn(kInstanzen),
                         [](const auto& info) { return std::string(info.param.Name); });

// Both libraries are loaded into one process, where shared global lists would let the second
// module disturb the first. Switching on only the first must leave the second off and hidden.
TEST(Orifmod, BothLibrariesKeepTheirOwnRegistries) {
    fwtest::TPlugin a("orifmod1_204"), b("orifmod2_204");
    ASSERT_TRUE(a.geladen() && b.geladen());
    ParameterdateiOeffnen(a, "[O-RF1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n");
    ParameterdateiOeffnen(b, "");
    EXPECT_FALSE(a.E().IstAbgeschaltet());
    EXPECT_TRUE(b.E().IstAbgeschaltet());
    EXPECT_EQ(a.modulId(), 16);
    EXPECT_EQ(b.modulId(), 17);
    EXPECT_TRUE(a.sichtbar(a.pnr("Blendenmessung")));
    EXPECT_FALSE(b.sichtbar(b.pnr("Blendenmessung")));
}

TEST(Orifmod, FilesAndImagesRoundTrip) {
    fwtest::TPlugin p("orifmod1_204");
    ASSERT_TRUE(p.geladen());
    ParameterdateiOeffnen(p, "[O-RF1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nIntervName2_Inhalt=Nord\r\n"
                             "[O-RF1_Blende]\r\nzweiFahrtrichtungen_Inhalt=1\r\ndRohr_Mantisse=1005\r\n"
                             "dRohr_Exponent=3\r\n[O-RF1_Mengenumwerter]\r\nKTyp_Inhalt=9\r\n");
    // Compared with a second save after reading the first one back: what is written has to be a
    // fixed point, including the items the input never named.
    const std::string erst = lesenDatei(fwtest::ParameterdateiGespeichert(p));
    const std::string kopie = fwtest::TempDatei("kopie.kvp");
    fwtest::DateiSchreiben(kopie, erst);
    p.lesen(kopie);
    EXPECT_EQ(lesenDatei(fwtest::ParameterdateiGespeichert(p)), erst);
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    // The exponent counts the digits before the comma, so mantissa 1005 with exponent 3 is 100,5.
    // The value has passed through a file and an image by now.
    EXPECT_EQ(p.inhaltVonName("BLENDE.DROHR"), "100,5 mm");
    // A truncated image fails with the framework's report.
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.end() - 3)));
    // A record of Bedeutung 1 or 8 is claimed by no object.
    for (std::uint8_t bedeutung : {1, 8}) {
        std::vector<std::uint8_t> fremd = bild;
        fremd[4] = bedeutung;  // the first record's meaning
        fwtest::MeldungBestaetigen(&meldung);
        EXPECT_FALSE(p.setBinaer(fremd)) << int(bedeutung);
        // The report has to name the step that found no object, so a refusal for some other reason
        // does not pass.
        EXPECT_NE(meldung.find("BinaerdatenToNeuesObjekt 0x0000"), std::string::npos) << meldung;
    }
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    // Junk keys and non-numbers: the framework's message, the old value stays.
    fwtest::MeldungBestaetigen();
    // An unknown key, an unknown section and a mantissa that is no number in one file. The
    // diameter is expected at its start value of 12.
    ParameterdateiOeffnen(p, "[O-RF1_Blende]\r\nUnsinn=1\r\ndBlende_Mantisse=abc\r\n[O-RF1_Quatsch]\r\nx=y\r\n");
    EXPECT_EQ(p.inhaltVonName("BLENDE.DBLENDE"), "12 mm");
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
}

// Prints with the measurement on, method 2 and live gas values. In that state the fixed values
// serve as substitutes, so their block is headed "Ersatzwerte" and the chosen strategy, content 2,
// stands in the heading as text.
TEST(Orifmod, PrintWhileOn) {
    fwtest::TPlugin p("orifmod1_204");
    ASSERT_TRUE(p.geladen());
    ParameterdateiOeffnen(p, "[O-RF1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n[O-RF1_Mengenumwerter]\r\nKTyp_Inhalt=2\r\n"
                             "[O-RF1_SGerg88]\r\nLebendeGBH_Inhalt=1\r\nErsatzwertStrategie_Inhalt=2\r\n");
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 0);
    const std::string druck = lesenDatei(datei);
    // These three texts must be absent even while on: the switch itself, the archive names and the
    // first transmitter, which this set leaves at its start.
    EXPECT_EQ(druck.find("Blendenmessung aktiviert"), std::string::npos);
    EXPECT_EQ(druck.find("Archivgruppennamen"), std::string::npos);
    EXPECT_EQ(druck.find("Differenzdruck 1"), std::string::npos);
    EXPECT_NE(druck.find("Ersatzwerte (Ersatzwert-Strategie: letzten Wert halten)"), std::string::npos);
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, "druck_an", druck);
}

} // namespace
