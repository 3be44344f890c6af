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

std::string lesenDatei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Per deliverable: instance, children of BLENDE and UMWERTUNG, image size
// (records 242 + 238 + 116 + 5131 + 1093 + 24 + 839; 2.0.2 without the
// Sutherland items 817, 2.0.0 also without the table 179) and the methods.
struct TInstanzWerte {
    const char* Name;
    int ModulId;
    const char* Bezeichnung;
    const char* Prefix;
    char Ziffer;
    std::size_t Blende, Umwertung, Bild;
    std::size_t Verfahren;  // the methods offered: 0 1 2 3 5 6 4, then 8 and 9 where there
    const char* Aga;        // the text of method 4
};
constexpr const char* kMod = "AGA NX 19 mod BR.KORR.3H";
constexpr TInstanzWerte kInstanzen[] = {
    {"orifmod1_204", 16, "Blendenmessung 1", "O-RF1", '1', 16, 22, 7683, 9, kMod},
    {"orifmod2_204", 17, "Blendenmessung 2", "O-RF2", '2', 16, 22, 7683, 9, kMod},
    {"orifmod1_203", 16, "Blendenmessung 1", "O-RF1", '1', 16, 22, 7683, 8, "AGA NX 19"},
    {"orifmod2_203", 17, "Blendenmessung 2", "O-RF2", '2', 16, 22, 7683, 8, "AGA NX 19"},
    {"orifmod1_202", 16, "Blendenmessung 1", "O-RF1", '1', 14, 22, 7661, 8, "AGA NX 19"},
    {"orifmod1_201", 16, "Blendenmessung 1", "O-RF1", '1', 14, 17, 2709, 7, "AGA NX 19"},
    {"orifmod2_201", 17, "Blendenmessung 2", "O-RF2", '2', 14, 17, 2709, 7, "AGA NX 19"},
};

// The lines of a choice list.
std::vector<std::string> texte(const std::string& liste) {
    std::vector<std::string> l;
    std::istringstream in(liste);
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!z.empty()) l.push_back(z);
    }
    return l;
}

const std::vector<std::string> kAbfragen = {"Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=5",
                                            "Datentyp=7\r\nArt=1", "Datentyp=3\r\nEinheit=8"};

void PrintTo(const TInstanzWerte& w, std::ostream* os) { *os << w.Name; }

class Deliverable : public ::testing::TestWithParam<TInstanzWerte> {};

TEST_P(Deliverable, AnswersItsInstanceAndMatchesTheSnapshot) {
    const TInstanzWerte& w = GetParam();
    fwtest::TPlugin p(w.Name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ParameterdateiOeffnen(p, "");
    EXPECT_EQ(p.modulId(), w.ModulId);
    EXPECT_EQ(p.modulBezeichnung(), w.Bezeichnung);
    // A new set is switched off and prints nothing.
    EXPECT_TRUE(p.E().IstAbgeschaltet());
    const std::string druck = fwtest::TempDatei("druck.txt");
    p.druckdatei(druck, 0);
    EXPECT_EQ(lesenDatei(druck).find("Blendenmessung"), std::string::npos) << lesenDatei(druck);
    // The nine blocks; the converter blocks follow the switch, DSfG never shows.
    const std::vector<int> liste = p.modulPListe();
    const char* bloecke[] = {"Allgemeine Parameter", "Blendenmessung", "Differenzdruck 1", "Differenzdruck 2",
                             "Differenzdruck 3", "Temperaturaufnehmer", "Druckaufnehmer", "Umwertung",
                             "DSfG-Referenzen"};
    ASSERT_EQ(liste.size(), std::size(bloecke));
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(p.bezeichnung(liste[i]), bloecke[i]);
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_FALSE(p.sichtbar(liste[i])) << bloecke[i];
    // Children: general 12, orifice, transmitters 7, temperature and pressure 13, conversion.
    const std::size_t kinder[] = {12, w.Blende, 7, 7, 7, 13, 13, w.Umwertung, 1};
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(p.blockPListe(liste[i]).size(), kinder[i]) << bloecke[i];
    // Records: Druck 13 items, Temperatur 13, SGerg88 9, Mengenumwerter 462, Archiv 56, DSfG 1, Blende 40.
    const std::string obj = p.objText();
    const std::vector<std::uint8_t> bild = p.binaer();
    EXPECT_EQ(bild.size(), w.Bild);
    const std::vector<std::string> verfahren = texte(p.moeglicheInhalte(p.pnr("Umwertung/k-Zahl-Verfahren")));
    ASSERT_EQ(verfahren.size(), w.Verfahren);
    EXPECT_EQ(verfahren[6], w.Aga);
    EXPECT_EQ(verfahren.back() == "Tabelle", w.Verfahren > 7);
    // 40 exports named with the digit.
    const std::vector<std::string> exporte = fwtest::Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), 40u);
    EXPECT_NE(exporte.front().find(std::string("Vb ") + w.Ziffer + " ungestört"), std::string::npos) << exporte.front();
    EXPECT_NE(exporte.back().find(std::string("dP Schiene ") + w.Ziffer), std::string::npos) << exporte.back();
    EXPECT_GE(p.pnr(std::string("Allgemeine Parameter/Archivgruppennamen/Intervall ") + w.Ziffer + " FR2"), 0);
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, w.Name,
                              "# tree\n" + p.baum() + "# records (" + std::to_string(bild.size()) + " bytes)\n" + obj +
                                  "\n# exports\n" + fwtest::ExportSchnappschuss(p, kAbfragen));
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, std::string(w.Name) + "_bild", fwtest::HexZeilen(bild));
    // Sections carry the key.
    const std::string gespeichert = lesenDatei(fwtest::ParameterdateiGespeichert(p));
    for (const char* o : {"Druck", "Temperatur", "SGerg88", "Mengenumwerter", "Archiv", "DSfG-Referenzen", "Blende"})
        EXPECT_NE(gespeichert.find(std::string("[") + w.Prefix + "_" + o + "]"), std::string::npos) << o;
}

INSTANTIATE_TEST_SUITE_P(Orifmod, Deliverable, ::testing::ValuesIn(kInstanzen),
                         [](const auto& info) { return std::string(info.param.Name); });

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
    const std::string erst = lesenDatei(fwtest::ParameterdateiGespeichert(p));
    const std::string kopie = fwtest::TempDatei("kopie.kvp");
    fwtest::DateiSchreiben(kopie, erst);
    p.lesen(kopie);
    EXPECT_EQ(lesenDatei(fwtest::ParameterdateiGespeichert(p)), erst);
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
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
        EXPECT_NE(meldung.find("BinaerdatenToNeuesObjekt 0x0000"), std::string::npos) << meldung;
    }
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    // Junk keys and non-numbers: the framework's message, the old value stays.
    fwtest::MeldungBestaetigen();
    ParameterdateiOeffnen(p, "[O-RF1_Blende]\r\nUnsinn=1\r\ndBlende_Mantisse=abc\r\n[O-RF1_Quatsch]\r\nx=y\r\n");
    EXPECT_EQ(p.inhaltVonName("BLENDE.DBLENDE"), "12 mm");
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
}

TEST(Orifmod, PrintWhileOn) {
    fwtest::TPlugin p("orifmod1_204");
    ASSERT_TRUE(p.geladen());
    ParameterdateiOeffnen(p, "[O-RF1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n[O-RF1_Mengenumwerter]\r\nKTyp_Inhalt=2\r\n"
                             "[O-RF1_SGerg88]\r\nLebendeGBH_Inhalt=1\r\nErsatzwertStrategie_Inhalt=2\r\n");
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 0);
    const std::string druck = lesenDatei(datei);
    EXPECT_EQ(druck.find("Blendenmessung aktiviert"), std::string::npos);
    EXPECT_EQ(druck.find("Archivgruppennamen"), std::string::npos);
    EXPECT_EQ(druck.find("Differenzdruck 1"), std::string::npos);
    EXPECT_NE(druck.find("Ersatzwerte (Ersatzwert-Strategie: letzten Wert halten)"), std::string::npos);
    fwtest::GoldenVergleichen(KIVO_ORIFMOD_GOLDEN, "druck_an", druck);
}

} // namespace
