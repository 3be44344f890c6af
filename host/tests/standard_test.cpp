// Standard parametrizations: rules, finding, opening and saving as standard.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace host;
using hosttest::HostTest;

namespace {

// The set gets a file name and a device but is not opened here. That is enough for StandardFinden,
// whose rules are tested against the [Sonder] section with Art=Nord that SetUp adds to the file.
class StandardTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Starten(hosttest::Katalog());
        ordner_ = Programm() + "DE/KIVO-T/1.00/";
        fs::create_directories(ordner_);
        // The defaults file lies among the standards but must not count as one; the tests that
        // expect no match rely on that.
        Schreiben(ordner_ + "variabel.kvp", "[X]\r\n");
        auto z = hosttest::StandardZeilen();
        z.push_back("[Sonder]");
        z.push_back("Art=Nord");
        Datei->Dateiname = KvpSchreiben("aktuell.kvp", z);
        Datei->Geraet = "KIVO-T";
    }
    // Appends the rule lines to an otherwise ordinary parameter file, so a standard carries its
    // own conditions for being chosen.
    void Standard(const std::string& name, const std::vector<std::string>& regeln) {
        auto z = hosttest::StandardZeilen();
        z.insert(z.end(), regeln.begin(), regeln.end());
        KvpSchreiben(ordner_ + name + ".KVP", z);
    }
    std::string ordner_;
};

} // namespace

TEST_F(StandardTest, DieEinePassendeWirdGefunden) {
    // Section names are compared without case ("sonder" matches [Sonder]), values with case
    // ("nord" does not match "Nord"). A StdMayHave rule accepts a missing key but rejects a
    // different value, so Fehlt passes and Art=Sued fails.
    struct Fall {
        std::vector<std::string> regeln;
        bool passt;
    } faelle[] = {
        {{}, true},
        {{"[StdIncludeSection]", "sonder=", "TUMW_Werte="}, true},
        {{"[StdIncludeSection]", "Fehlt="}, false},
        {{"[StdExcludeSection]", "SONDER="}, false},
        {{"[StdIncludeOneOfSection]", "Fehlt=", "Sonder="}, true},
        {{"[StdIncludeOneOfSection]", "Fehlt="}, false},
        {{"[StdMustHave]", "Section1=Sonder", "Key1=Art", "Value1=Nord"}, true},
        {{"[StdMustHave]", "Section1=Sonder", "Key1=Art", "Value1=nord"}, false},
        {{"[StdMustHave]", "Section1=Sonder", "Key1=Art"}, true},  // no value: the walk ends
        {{"[StdMayHave]", "Section1=Sonder", "Key1=Fehlt", "Value1=1"}, true},
        {{"[StdMayHave]", "Section1=Sonder", "Key1=Art", "Value1=Sued"}, false},
    };
    for (const Fall& f : faelle) {
        // Removes the candidate of the round before, so exactly one standard is judged at a time.
        // Removing a file that is not there is no error.
        fs::remove(ordner_ + "Kandidat.KVP");
        Standard("Kandidat", f.regeln);
        EXPECT_EQ(Datei->StandardFinden("1.00"), f.passt ? "Kandidat" : "")
            << (f.regeln.empty() ? "" : f.regeln[1]);
    }
    fs::remove(ordner_ + "Kandidat.KVP");
    Standard("Kandidat", {});
    Standard("Zweiter", {});
    EXPECT_EQ(Datei->StandardFinden("1.00"), "");  // two match: none is taken
}

// The country variant is a global left from earlier work. A search that finds nothing resets it,
// so "AT" does not reach later paths.
TEST_F(StandardTest, OhneStandardWirdLandSpecGeleert) {
    LandSpec = "AT";
    EXPECT_EQ(Datei->StandardFinden("1.00"), "");
    EXPECT_EQ(LandSpec, "");
}

TEST_F(StandardTest, OeffnenAlsVorlageUndAlsStandardSpeichern) {
    Standard("Nord", {"[StdIncludeSection]", "Sonder=", "[StdMustHave]", "Section1=Sonder", "Key1=Art",
                      "Value1=Nord"});
    Datei->Dateiname.clear();
    Datei->Geaendert = true;
    ASSERT_TRUE(Datei->StandardOeffnen(StandardPfad("KIVO-T", "1.00", "Nord")));
    EXPECT_EQ(Datei->Dateiname, "");  // not tied to the standard's file
    EXPECT_FALSE(Datei->Geaendert);
    // Has to be an ASSERT: the next line dereferences IncludeSections.
    ASSERT_TRUE(Datei->IncludeSections);
    EXPECT_EQ(*Datei->IncludeSections, std::vector<std::string>{"Sonder"});
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("ALLGEMEIN.NAME"), "Station Nord");

    // Saved as standard into a folder that already has a defaults file.
    const std::string ziel = Programm() + "DE/KIVO-T/1.00/Neu.KVP";
    // Its content differs from the "[X]" already in the folder, so the text found later shows
    // which defaults file is in place: an existing one is kept, a missing one is copied.
    Schreiben(Pfad("quelle.kvp"), "[Anders]\r\n");
    ASSERT_TRUE(Datei->AlsStandardSpeichern(ziel, Pfad("quelle.kvp")));
    EXPECT_EQ(Lesen(ordner_ + "variabel.kvp"), "[X]\r\n");
    const platform::IniFile ini(ziel);
    EXPECT_TRUE(ini.sectionExists("Inhalt"));
    // The rules of the opened standard travel with the set and are written into the new one, here
    // the include list and the StdMustHave values.
    EXPECT_EQ(ini.sectionKeys("StdIncludeSection"), std::vector<std::string>{"Sonder"});
    EXPECT_EQ(ini.readString("StdMustHave", "Value1"), "Nord");
    // With a country variant it goes into its subfolder, defaults file copied.
    LandSpec = "CH";
    // The target path is the same as before; the save itself inserts the CH folder between the
    // version folder and the file name.
    ASSERT_TRUE(Datei->AlsStandardSpeichern(ziel, Pfad("quelle.kvp")));
    EXPECT_TRUE(platform::fileExists(ordner_ + "CH/Neu.KVP"));
    EXPECT_EQ(Lesen(ordner_ + "CH/variabel.kvp"), "[Anders]\r\n");
    // In run mode 1 the set keeps the standard's file name.
    UI().Laufmodus = 1;
    ASSERT_TRUE(Datei->StandardOeffnen(ordner_ + "Nord.KVP"));
    EXPECT_EQ(Datei->Dateiname, ordner_ + "Nord.KVP");
}

// A country text from the file that is no plain folder name never leads out of
// the standards' folder: saving as standard refuses it, finding and opening a
// standard keep to the version folder.
TEST_F(StandardTest, ACountryTextOfTheFileNeverLeadsOutOfTheStandardsFolder) {
    const std::string aussen = Pfad("AUSSEN/");  // where ../../../../AUSSEN leads from the version folder
    fs::create_directories(aussen);
    // A valid standard waits outside, so a search that left the version folder would really find
    // something.
    KvpSchreiben(aussen + "Fremd.KVP", hosttest::StandardZeilen());
    Schreiben(Pfad("quelle.kvp"), "[Anders]\r\n");
    // Besides the direct way up, the list has the bare dot names, a path that begins with a
    // harmless folder and one with backslashes.
    for (const char* land : {"../../../../AUSSEN", "..", ".", "CH/../../../../../AUSSEN", "CH\\..\\.."}) {
        SCOPED_TRACE(land);
        auto z = hosttest::StandardZeilen();
        z[7] = std::string("Spec_Inhalt=") + land;
        Datei->Dateiname = KvpSchreiben("land.kvp", z);
        Datei->KopfAusDateiLesen();
        // Reading the header takes the text over unchanged; it is the users of LandSpec that have
        // to check it.
        ASSERT_EQ(LandSpec, land);
        meldungen_.clear();
        EXPECT_FALSE(Datei->AlsStandardSpeichern(ordner_ + "Neu.KVP", Pfad("quelle.kvp")));
        EXPECT_EQ(Nummern(), std::vector<int>{TxtLandSpecKeinOrdner});
        EXPECT_FALSE(platform::fileExists(aussen + "Neu.KVP"));
        EXPECT_FALSE(platform::fileExists(aussen + "variabel.kvp"));
        // The save is refused as a whole and does not fall back to the version folder.
        EXPECT_FALSE(platform::fileExists(ordner_ + "Neu.KVP"));
        std::vector<std::string> standards;
        StandardsLesen("KIVO-T", "1.00", standards);
        EXPECT_EQ(standards, std::vector<std::string>{});
        // Looking up ignores the unusable country text and stays in the version folder, whether or
        // not the file exists there.
        EXPECT_EQ(StandardPfad("KIVO-T", "1.00", "Fremd"), ordner_ + "Fremd.KVP");
    }
}
