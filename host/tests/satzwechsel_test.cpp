// Replacing the open set without windows: the change of version and the
// conversion onto a standard, with their roll-back.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Laufordner.h"
#include "host/core/Satzwechsel.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace host;

namespace {

class SatzwechselTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Starten(hosttest::Katalog("", "KIVO-T_V2=1.10\r\nKIVO-T_1.10_M1=TBASIS_1.00\r\n"
                                      "KIVO-T_1.10_M2=TUMW_1.00\r\n"));
        w_.FensterSchliessen = [this] { schritte_.push_back("schliessen"); };
        w_.Anzeigen = [this] { schritte_.push_back("anzeigen " + Datei->Version); };
        w_.Danach = [this] { schritte_.push_back("danach"); };
    }
    void TearDown() override {
        LaufordnerEntfernen();
        HostTest::TearDown();
    }
    std::string Standard(const std::string& version, const std::string& name, std::vector<std::string> z) {
        fs::create_directories(Programm() + "DE/KIVO-T/" + version);
        return KvpSchreiben(Programm() + "DE/KIVO-T/" + version + "/" + name + ".KVP", z);
    }
    void Oeffnen() {
        datei_ = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
        Datei->Dateiname = datei_;
        ASSERT_TRUE(Datei->Oeffnen());
    }
    std::string Name() { return Datei->ModulMitName("TBASIS")->ParamInhaltVonName("ALLGEMEIN.NAME"); }
    Satzwechsel w_;
    std::vector<std::string> schritte_;
    std::string datei_;
};

std::vector<std::string> Zeilen(const std::string& version, const std::string& name) {
    auto z = hosttest::StandardZeilen();
    z[2] = "Version=" + version;
    z[5] = "ALLGEMEIN.NAME=" + name;
    return z;
}

} // namespace

TEST_F(SatzwechselTest, ConversionKeepsTheValuesOnTheStandardOfTheNewVersion) {
    Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    Oeffnen();
    ASSERT_TRUE(Konvertieren({}, "1.10", w_)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(Datei->Version, "1.10");
    EXPECT_EQ(Name(), "Station Nord");  // the old value, read into the standard
    EXPECT_TRUE(Datei->Dateiname.empty());
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.10", "danach"}));
    // The old file is untouched.
    EXPECT_NE(Lesen(datei_).find("Version=1.00\r\n"), std::string::npos);
}

TEST_F(SatzwechselTest, AFailedConversionBringsTheOldSetBack) {
    const std::string kaputt = Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    std::string b = Lesen(kaputt);
    b[b.find("Vorlage")] = 'W';  // the checksum no longer holds
    Schreiben(kaputt, b);
    Oeffnen();
    Datei->Geaendert = true;
    EXPECT_FALSE(Konvertieren({}, "1.10", w_));
    EXPECT_EQ(Datei->Version, "1.00");
    EXPECT_EQ(Datei->Dateiname, datei_);
    EXPECT_TRUE(Datei->Geaendert);
    EXPECT_EQ(Name(), "Station Nord");
    EXPECT_TRUE(Gezeigt(TxtKonvertierungZurueck));
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.00", "danach"}));
}

TEST_F(SatzwechselTest, WithoutAStandardNothingIsReplaced) {
    Oeffnen();
    EXPECT_FALSE(Konvertieren({}, "1.10", w_));
    EXPECT_TRUE(Gezeigt(161));
    EXPECT_EQ(Datei->Version, "1.00");
    EXPECT_EQ(Datei->Dateiname, datei_);
}

TEST_F(SatzwechselTest, VersionChangeReadsTheSetBackInTheNewVersion) {
    Oeffnen();
    ASSERT_TRUE(VersionWechseln("1.10", w_)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(Datei->Version, "1.10");
    EXPECT_EQ(Datei->Dateiname, datei_);
    EXPECT_EQ(Name(), "Station Nord");
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.10", "danach"}));
}

TEST_F(SatzwechselTest, SeveralStandardsAreOfferedForChoice) {
    Standard("1.10", "Erster", Zeilen("1.10", "A"));
    Standard("1.10", "Zweiter", Zeilen("1.10", "B"));
    Oeffnen();
    std::vector<std::string> angeboten;
    w_.Auswahl = [&](int art, const std::string& version, const std::vector<std::string>& liste) {
        EXPECT_EQ(art, 1);
        EXPECT_EQ(version, "1.10");
        angeboten = liste;
        return liste.back();
    };
    EXPECT_EQ(KonvertierZielWaehlen(1, "1.10", w_), "Zweiter");
    EXPECT_EQ(angeboten.size(), 2u);
    w_.Auswahl = nullptr;
    EXPECT_EQ(KonvertierZielWaehlen(1, "1.10", w_), "");
}
