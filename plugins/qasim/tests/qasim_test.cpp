// The gas-quality simulation through its exports: the take-over value shown
// while the trigger is linked, the caption from the name, the print of the
// instances, the sections, and the two older editions.
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class QasimTest : public ::testing::Test {
protected:
    explicit QasimTest(const char* name = "qasim201") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    void Oeffnen(const std::string& text) { fwtest::ParameterdateiOeffnen(p, text); }
    int N(const std::string& pfad) const {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n;
    }
    fwtest::TPlugin p;
};

TEST_F(QasimTest, TheTriggerLinkShowsTheTakeOverValue) {
    const int wert = N("GBH-Instanz 2/Übernahme-Wert");
    const int trigger = N("GBH-Instanz 2/Übernahme-Trigger");
    EXPECT_FALSE(p.sichtbar(wert));
    p.setInhalt(trigger, "3.12.0");
    EXPECT_TRUE(p.sichtbar(wert));
    EXPECT_FALSE(p.sichtbar(N("GBH-Instanz 1/Übernahme-Wert")));
    p.setInhalt(wert, "17");
    p.setInhalt(trigger, "0.0.0");
    EXPECT_FALSE(p.sichtbar(wert));
    EXPECT_EQ(p.inhalt(wert), "17");
    EXPECT_EQ(p.moeglicheInhalte(trigger), "Datentyp=5\r\n");
    EXPECT_EQ(p.moeglicheInhalte(N("GBH-Instanz 2/Brennwert")), "Datentyp=3\r\nGroesse=1004\r\n");

    // Read back linked, the refresh shows it again.
    Oeffnen("[QA-SIM_Allgemein 3]\nImpCommit_ExpModulId=3\nImpCommit_ExpDPId=9\n");
    EXPECT_TRUE(p.sichtbar(N("GBH-Instanz 3/Übernahme-Wert")));
    EXPECT_FALSE(p.sichtbar(N("GBH-Instanz 2/Übernahme-Wert")));
}

TEST_F(QasimTest, TheNameGivesTheCaptionAndOnlyLinkedInstancesPrint) {
    const int name = N("GBH-Instanz 1/Bezeichnung");
    p.setInhalt(name, "Messstrecke Nord");
    EXPECT_GE(N("GBH-Instanz Messstrecke Nord/Brennwert"), 0);
    p.setInhalt(N("GBH-Instanz 3/Ordnr."), "2.4.0");

    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 1);
    const std::string druck = fwtest::DateiText(datei);
    EXPECT_EQ(druck.find("GBH-Instanz 1"), std::string::npos) << druck;
    EXPECT_EQ(druck.find("GBH-Instanz 2"), std::string::npos);
    EXPECT_NE(druck.find("GBH-Instanz 3"), std::string::npos);
    EXPECT_EQ(druck.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(druck.find("Brennwert"), std::string::npos);

    p.setInhalt(N("GBH-Instanz Messstrecke Nord/Ordnr."), "2.5.0");
    const std::string zwei = fwtest::TempDatei("druck2.txt");
    p.druckdatei(zwei, 7);
    const std::string druck2 = fwtest::DateiText(zwei);
    EXPECT_NE(druck2.find("GBH-Instanz Messstrecke Nord"), std::string::npos);
    EXPECT_EQ(druck2.find("Bezeichnung"), std::string::npos);

    p.setInhalt(N("GBH-Instanz Messstrecke Nord/Bezeichnung"), "");
    EXPECT_GE(N("GBH-Instanz 1/Brennwert"), 0);
}

TEST_F(QasimTest, EachInstanceHasItsSection) {
    const std::string text = fwtest::DateiText(fwtest::ParameterdateiGespeichert(p));
    const std::size_t a = text.find("[QA-SIM_Allgemein]"), b = text.find("[QA-SIM_Allgemein 2]"),
                      c = text.find("[QA-SIM_Allgemein 3]"), d = text.find("[QA-SIM_Allgemein 4]");
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
    EXPECT_EQ(text.find("[QA-SIM_Allgemein 1]"), std::string::npos);
    EXPECT_EQ(p.modulId(), 12);
    EXPECT_EQ(p.modulBezeichnung(), "QA-Simulation");
}

TEST(QasimEditionen, OlderEditionsHaveFewerValues) {
    struct TFall {
        const char* Name;
        const char* Block;
        std::size_t Bloecke, Parameter;
        const char* Caption;
    };
    for (const TFall& f : {TFall{"qasim201", "GBH-Instanz 1", 4, 29, "QA-Simulation"},
                           TFall{"qasim102", "GBH-Instanz 1", 4, 27, "QA-Simulation"},
                           TFall{"qasim101_e", "General", 1, 11, "QA simulation"}}) {
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        EXPECT_EQ(p.modulPListe().size(), f.Bloecke) << f.Name;
        EXPECT_EQ(p.blockPListe(p.pnr(f.Block)).size(), f.Parameter) << f.Name;
        EXPECT_EQ(p.modulBezeichnung(), f.Caption);
    }
    fwtest::TPlugin p("qasim101_e");
    for (const char* s : {"General/Gross calorific value", "General/CO2 content", "General/N2 content"})
        EXPECT_EQ(p.moeglicheInhalte(p.pnr(s)), "Datentyp=3\r\n") << s;
    EXPECT_EQ(p.moeglicheInhalte(p.pnr("General/Ordinal no.")), "Datentyp=5\r\n");
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.setInhalt(p.pnr("General/Ordinal no."), "2.4.0");
    p.druckdatei(datei, 1);
    EXPECT_EQ(fwtest::DateiText(datei).find("Ordinal"), std::string::npos);
    EXPECT_EQ(fwtest::TPlugin("qasim102").pnr("GBH-Instanz 1/C2H4"), -1);
}

} // namespace
