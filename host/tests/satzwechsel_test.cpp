// Replacing the open set without windows: the change of version and the
// conversion onto a standard, with their roll-back; the main window's commands
// built on them.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Laufordner.h"
#include "host/core/Satzbefehle.h"
#include "host/core/Satzwechsel.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using namespace host;

namespace {

// The test device in 1.00 and 1.10, both of the same modules.
std::string ZweiVersionen() {
    // The added lines give the catalogue's device a second version whose two module entries name
    // the 1.00 modules, so 1.10 needs no modules of its own.
    return hosttest::Katalog("", "KIVO-T_V2=1.10\r\nKIVO-T_1.10_M1=TBASIS_1.00\r\nKIVO-T_1.10_M2=TUMW_1.00\r\n");
}

// The three hooks take the place of the main window and only log their calls. A test compares
// schritte_ with a full list, which checks the order of closing, showing and finishing as well as
// the fact that each ran.
class SatzwechselTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Starten(ZweiVersionen());
        w_.FensterSchliessen = [this] { schritte_.push_back("schliessen"); };
        // The version is read at the moment of the call. An entry "anzeigen 1.00" after a failed
        // conversion therefore shows that the old set was back before the windows were shown
        // again.
        w_.Anzeigen = [this] { schritte_.push_back("anzeigen " + Datei->Version); };
        w_.Danach = [this] { schritte_.push_back("danach"); };
    }
    void TearDown() override {
        // EntwicklerZugang is a global that some tests switch on. It is cleared here so that it
        // does not reach the next test.
        EntwicklerZugang = false;
        LaufordnerEntfernen();
        HostTest::TearDown();
    }
    // Writes a standard into the folder of its version, creating the folder first. The result is
    // the path, which tests use to damage the file or to pass it on as a template.
    std::string Standard(const std::string& version, const std::string& name, std::vector<std::string> z) {
        fs::create_directories(Programm() + "DE/KIVO-T/" + version);
        return KvpSchreiben(Programm() + "DE/KIVO-T/" + version + "/" + name + ".KVP", z);
    }
    // Opens a 1.00 set from a file on disk. The function returns void because ASSERT_TRUE leaves
    // it with a plain return.
    void Oeffnen() {
        datei_ = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
        Datei->Dateiname = datei_;
        ASSERT_TRUE(Datei->Oeffnen());
    }
    // The probe that tells where the values came from: "Station Nord" is the sample file's,
    // "Vorlage" comes from a template and "Station 1" is the default without a template.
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
    // The standard has another station name than the open set, so the name read afterwards shows
    // whose values won.
    Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    Oeffnen();
    // The first argument can name a standard. Left empty, the conversion uses the only one in the
    // 1.10 folder.
    ASSERT_TRUE(Konvertieren({}, "1.10", w_)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(Datei->Version, "1.10");
    EXPECT_EQ(Name(), "Station Nord");  // the old value, read into the standard
    // The converted set is not tied to the 1.00 file, unlike after a change of version, which
    // keeps the file name.
    EXPECT_TRUE(Datei->Dateiname.empty());
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.10", "danach"}));
    // The old file is untouched.
    EXPECT_NE(Lesen(datei_).find("Version=1.00\r\n"), std::string::npos);
}

TEST_F(SatzwechselTest, AFailedConversionBringsTheOldSetBack) {
    const std::string kaputt = Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    std::string b = Lesen(kaputt);
    // One letter is changed and the stored checksum is left as it was. The standard is still found
    // by its name, so the failure comes while reading it and the roll-back has something to undo.
    b[b.find("Vorlage")] = 'W';  // the checksum no longer holds
    Schreiben(kaputt, b);
    Oeffnen();
    // Marked changed beforehand, so that the check below shows the roll-back restoring the mark
    // and not only the values and the file name.
    Datei->Geaendert = true;
    EXPECT_FALSE(Konvertieren({}, "1.10", w_));
    EXPECT_EQ(Datei->Version, "1.00");
    EXPECT_EQ(Datei->Dateiname, datei_);
    EXPECT_TRUE(Datei->Geaendert);
    EXPECT_EQ(Name(), "Station Nord");
    EXPECT_TRUE(Gezeigt(TxtKonvertierungZurueck));
    // A failure after the windows were closed still has to show them again, here with the old
    // version, and the final step runs too.
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.00", "danach"}));
}

// There is no folder for 1.10 at all. The conversion reports message 161 and leaves version and
// file name as they were.
TEST_F(SatzwechselTest, WithoutAStandardNothingIsReplaced) {
    Oeffnen();
    EXPECT_FALSE(Konvertieren({}, "1.10", w_));
    EXPECT_TRUE(Gezeigt(161));
    EXPECT_EQ(Datei->Version, "1.00");
    EXPECT_EQ(Datei->Dateiname, datei_);
}

// A change of version needs no standard: the same values come back in 1.10, and the set stays tied
// to its file.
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
    // The hook plays the user and takes the last entry offered. It receives the kind and the
    // version just as they were passed to KonvertierZielWaehlen.
    w_.Auswahl = [&](int art, const std::string& version, const std::vector<std::string>& liste) {
        EXPECT_EQ(art, 1);
        EXPECT_EQ(version, "1.10");
        angeboten = liste;
        return liste.back();
    };
    EXPECT_EQ(KonvertierZielWaehlen(1, "1.10", w_), "Zweiter");
    EXPECT_EQ(angeboten.size(), 2u);
    // With two candidates and nobody to ask, the result is empty; none of them is picked silently.
    w_.Auswahl = nullptr;
    EXPECT_EQ(KonvertierZielWaehlen(1, "1.10", w_), "");
}

TEST_F(SatzwechselTest, ANewSetIsMadeFromTheChosenTemplate) {
    const std::string vorlage = Standard("1.00", "Vorlage", Zeilen("1.00", "Vorlage"));
    // Only developer access and standard mode together give run mode 1, and only then does the new
    // set keep the template's file name. In the other three cases the name stays empty, so the
    // template is not the set's own file.
    struct Fall {
        bool entwickler, standardmodus;
        int laufmodus;
        std::string dateiname;  // the set's after it was made
    } const faelle[] = {
        {false, false, 0, ""}, {false, true, 0, ""}, {true, false, 0, ""}, {true, true, 1, vorlage}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.entwickler) + std::to_string(f.standardmodus));
        Starten(ZweiVersionen());
        // Set after Starten, because the start works out the access from the catalogue and would
        // overwrite an earlier value.
        EntwicklerZugang = f.entwickler;
        // Put back to 0 so that each case shows the mode its own call sets.
        UI().Laufmodus = 0;
        NeuerSatz neu;
        ASSERT_TRUE(NeueParametrierung({"KIVO-T", "1.00", vorlage, f.standardmodus}, neu))
            << ::testing::PrintToString(Texte());
        EXPECT_EQ(UI().Laufmodus, f.laufmodus);
        EXPECT_EQ(Datei->Dateiname, f.dateiname);
        EXPECT_EQ(Datei->Geraet, "KIVO-T");
        EXPECT_FALSE(Datei->Geaendert);
        EXPECT_EQ(Name(), "Vorlage");
        EXPECT_EQ(neu.Version, "1.00");
        EXPECT_EQ(neu.Versionen, (std::vector<std::string>{"1.00", "1.10"}));
    }
}

TEST_F(SatzwechselTest, ANewSetWithoutTemplateHasTheDefaultsAndABrokenTemplateMakesNone) {
    NeuerSatz neu;
    ASSERT_TRUE(NeueParametrierung({"KIVO-T", "1.00", "", false}, neu));
    EXPECT_EQ(Name(), "Station 1");  // the plug-in's own
    const std::string kaputt = Standard("1.00", "Kaputt", Zeilen("1.00", "Vorlage"));
    std::string b = Lesen(kaputt);
    // Damages the template without renewing its checksum, as in the failed conversion above.
    b[b.find("Vorlage")] = 'W';
    Schreiben(kaputt, b);
    Starten(hosttest::Katalog());
    NeuerSatz danach;
    EXPECT_FALSE(NeueParametrierung({"KIVO-T", "1.00", kaputt, false}, danach));
    // On failure the result stays unfilled, so an empty version tells the caller that no set was
    // made.
    EXPECT_TRUE(danach.Version.empty());
}

TEST_F(SatzwechselTest, StandardSaveWritesTheTemplateBackAndKeepsTheDefaultsThere) {
    const std::string vorlage = Standard("1.00", "Vorlage", Zeilen("1.00", "Vorlage"));
    const std::string variabel = Programm() + "DE/KIVO-T/1.00/variabel.kvp";
    // The text is deliberately no parameter file, so any rewriting or replacing of the defaults
    // file would show in the comparison below.
    Schreiben(variabel, "eigene Vorgaben");
    EntwicklerZugang = true;
    NeuerSatz neu;
    ASSERT_TRUE(NeueParametrierung({"KIVO-T", "1.00", vorlage, true}, neu));
    // The parameter is reached by its displayed path, but the file stores it as ALLGEMEIN.NAME in
    // the section of its module, which is where the saved template is read further down.
    hosttest::ParameterNachPfad(Datei->ModulMitName("TBASIS")->Parameter, {"Allgemeines", "Stationsname"})
        ->SetInhalt("Neue Vorlage");
    Datei->Geaendert = true;
    ASSERT_TRUE(StandardSpeichern(w_)) << ::testing::PrintToString(Texte());
    // Saving a standard runs the whole sequence of closing and showing, although the version stays
    // 1.00.
    EXPECT_EQ(schritte_, (std::vector<std::string>{"schliessen", "anzeigen 1.00", "danach"}));
    EXPECT_FALSE(Datei->Geaendert);
    EXPECT_EQ(Datei->Dateiname, vorlage);
    EXPECT_EQ(platform::IniFile(vorlage).readString("Basissystem_SysManager", "ALLGEMEIN.NAME"), "Neue Vorlage");
    EXPECT_EQ(Lesen(variabel), "eigene Vorgaben");
    // Without a file name there is nothing to save back.
    Datei->Dateiname.clear();
    schritte_.clear();
    // Refused before the first hook is called: schritte_ was emptied just above and has to stay
    // empty.
    EXPECT_FALSE(StandardSpeichern(w_));
    EXPECT_TRUE(schritte_.empty());
}

TEST_F(SatzwechselTest, ASetSavedAsStandardOfAnotherVersionIsFoundThere) {
    Oeffnen();
    // The 1.10 folder has no defaults file yet, so the one beside the set is expected to be copied
    // along with the new standard.
    Schreiben(Pfad("variabel.kvp"), "Vorgaben neben dem Satz");
    std::vector<std::string> gefragt;
    const StandardFrage frage = [&](const std::string& vorschlag, const std::vector<std::string>& versionen,
                                    const std::string& version) {
        gefragt = versionen;
        // Packs all that the dialog was given into one list: the proposed name, the current
        // version, then the versions on offer. That is why "1.00" appears twice in the expected
        // list.
        gefragt.insert(gefragt.begin(), {vorschlag, version});
        return std::make_optional(std::pair<std::string, std::string>("Neu", "1.10"));
    };
    LandSpec = "AT";  // left from before: the new standard goes into the version's folder
    ASSERT_TRUE(UnterStandardSpeichern(frage, w_)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(gefragt, (std::vector<std::string>{"station", "1.00", "1.00", "1.10"}));
    const std::string ordner = Programm() + "DE/KIVO-T/1.10/";
    EXPECT_EQ(Datei->Version, "1.10");
    // The set now belongs to the new standard, whose file name is the answer "Neu" with the
    // extension added.
    EXPECT_EQ(Datei->Dateiname, ordner + "Neu.KVP");
    EXPECT_FALSE(Datei->Geaendert);
    EXPECT_EQ(Lesen(ordner + "variabel.kvp"), "Vorgaben neben dem Satz");
    const platform::IniFile ini(ordner + "Neu.KVP");
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "1.10");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "ALLGEMEIN.NAME"), "Station Nord");
    // The new file is the only standard of 1.10, so it is returned although no selection hook is
    // set in this test.
    EXPECT_EQ(KonvertierZielWaehlen(3, "1.10", w_), "Neu");

    // A cancelled dialog changes nothing.
    schritte_.clear();
    // An empty optional stands for the cancelled dialog. It must end the command before the
    // windows are closed.
    const StandardFrage abbruch = [](const std::string&, const std::vector<std::string>&, const std::string&) {
        return std::optional<std::pair<std::string, std::string>>();
    };
    EXPECT_FALSE(UnterStandardSpeichern(abbruch, w_));
    EXPECT_TRUE(schritte_.empty());
    EXPECT_EQ(Datei->Dateiname, ordner + "Neu.KVP");
}

TEST_F(SatzwechselTest, SavingInAnotherVersionConvertsFirst) {
    Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    Oeffnen();
    // The bytes are kept so that the end of the test can show that no save onto another name
    // touched the original file.
    const std::string alt = Lesen(datei_);
    // An empty version means the one the set already has. The 1.10 case has to come last: it
    // leaves the set in 1.10, and an empty version after it would write 1.10 instead of 1.00.
    struct Fall {
        std::string version;
        bool konvertiert;
        std::string gespeichert;  // the version written
    } const faelle[] = {{"", false, "1.00"}, {"1.00", false, "1.00"}, {"1.10", true, "1.10"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.version);
        schritte_.clear();
        const std::string ziel = Pfad("gespeichert" + f.version + ".kvp");
        ASSERT_TRUE(KonvertiertSpeichern(f.version, ziel, w_)) << ::testing::PrintToString(Texte());
        // The hooks may run only when a conversion takes place; a save in the set's own version
        // leaves the windows alone.
        EXPECT_EQ(!schritte_.empty(), f.konvertiert);
        EXPECT_EQ(Datei->Dateiname, ziel);
        EXPECT_TRUE(platform::crc32Check(Lesen(ziel).data(), Lesen(ziel).size()));
        const platform::IniFile ini(ziel);
        EXPECT_EQ(ini.readString("Inhalt", "Version"), f.gespeichert);
        EXPECT_EQ(ini.readString("Basissystem_SysManager", "ALLGEMEIN.NAME"), "Station Nord");
    }
    EXPECT_EQ(Lesen(datei_), alt);
}

// The conversion comes before the writing, so its failure leaves no target file behind and the set
// keeps its old file name.
TEST_F(SatzwechselTest, ASaveWhoseConversionFindsNoStandardWritesNothing) {
    Oeffnen();
    EXPECT_FALSE(KonvertiertSpeichern("1.10", Pfad("neu.kvp"), w_));
    EXPECT_TRUE(Gezeigt(161));
    EXPECT_FALSE(platform::fileExists(Pfad("neu.kvp")));
    EXPECT_EQ(Datei->Version, "1.00");
    EXPECT_EQ(Datei->Dateiname, datei_);
}

TEST_F(SatzwechselTest, TheConvertCommandMarksTheSetChangedAndSaysSo) {
    Standard("1.00", "Erster", Zeilen("1.00", "A"));
    Standard("1.00", "Zweiter", Zeilen("1.00", "B"));
    Oeffnen();
    // The hook refers to this variable, so changing it later changes the next answer. It starts
    // empty, which means that nothing was chosen.
    std::string wahl;
    w_.Auswahl = [&](int, const std::string&, const std::vector<std::string>&) { return wahl; };
    EXPECT_FALSE(SatzKonvertieren(w_));  // none chosen
    EXPECT_TRUE(schritte_.empty());
    EXPECT_FALSE(Gezeigt(158));
    EXPECT_EQ(Datei->Dateiname, datei_);
    wahl = "Zweiter";
    ASSERT_TRUE(SatzKonvertieren(w_)) << ::testing::PrintToString(Texte());
    EXPECT_TRUE(Gezeigt(158));
    // The converted values exist in no file yet: the set has no file name and is marked changed.
    EXPECT_TRUE(Datei->Geaendert);
    EXPECT_TRUE(Datei->Dateiname.empty());
    EXPECT_EQ(Name(), "Station Nord");
}

// The set that replaces the old one keeps the state of the old one's file: a
// version that another program wrote since the set was read is replaced only
// after the question, also after a change of version or a conversion.
TEST_F(SatzwechselTest, AfterAVersionChangeOrAConversionAnotherProgramsWriteIsStillAsked) {
    Standard("1.10", "Standard", Zeilen("1.10", "Vorlage"));
    // Each entry returns true when the step went as intended. The last one names a standard that
    // does not exist and is therefore negated.
    struct Fall {
        const char* was;
        std::function<bool()> wechseln;
    } const faelle[] = {
        {"version change", [this] { return VersionWechseln("1.10", w_); }},
        {"conversion", [this] { return Konvertieren({}, "1.10", w_); }},
        {"failed conversion", [this] { return !Konvertieren("Fehlt", "1.10", w_); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Starten(ZweiVersionen());
        Oeffnen();
        ASSERT_TRUE(f.wechseln()) << ::testing::PrintToString(Texte());
        // The file now differs from what the set was read from. The new content is kept in andere
        // to show that a refused save leaves it alone.
        platform::writeFileAtomic(datei_, Lesen(datei_) + "; von einem anderen Programm\r\n");
        const std::string andere = Lesen(datei_);
        // Messages of the step before are dropped, since the failed conversion reports its own.
        // After this the list may hold the question and nothing else.
        meldungen_.clear();
        antworten_ = {mrNo};
        EXPECT_FALSE(KonvertiertSpeichern({}, datei_, w_));
        EXPECT_EQ(Nummern(), std::vector<int>{TxtFremdGeaendertFrage});
        EXPECT_EQ(Lesen(datei_), andere);
    }
}

// After an open that failed there is no set: nothing is saved or converted
// (no set of an empty device that cannot be opened again).
TEST_F(SatzwechselTest, WithoutASetNothingIsSavedOrConverted) {
    // A standard is there, so the refused conversion below cannot be put down to a missing one.
    Standard("1.00", "Standard", Zeilen("1.00", "Vorlage"));
    Datei->Dateiname = Pfad("");  // a folder: the open fails
    // The failed open throws instead of returning false, and afterwards SatzGeladen tells the
    // commands that there is no set.
    EXPECT_THROW(Datei->Oeffnen(), platform::FileError);
    EXPECT_FALSE(SatzGeladen());
    const std::string ziel = Pfad("neu.kvp");
    EXPECT_FALSE(KonvertiertSpeichern({}, ziel, w_));
    EXPECT_FALSE(SatzKonvertieren(w_));
    EXPECT_FALSE(StandardSpeichern(w_));
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_TRUE(schritte_.empty());
}
