// Closing the set without the main window: the save-or-discard question and
// the changed mark that the windows set.
#include "Testumgebung.h"

#include "host/core/Satzbefehle.h"
#include "host/core/Satzwechsel.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"

#include <exception>
#include <string>

using namespace host;

namespace {

class SchliessenTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Starten(hosttest::Katalog());
        datei_ = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
        Datei->Dateiname = datei_;
        ASSERT_TRUE(Datei->Oeffnen());
    }
    // The window's save command onto ziel: a save that fails marks the set
    // changed, as the main window does.
    void Speichern(const std::string& ziel) {
        bool ok = false;
        try {
            ok = KonvertiertSpeichern({}, ziel, w_);
        } catch (const std::exception&) {
        }
        if (!ok) SatzGeaendert();
    }
    // The questions asked (not the messages of a failed save).
    std::vector<MeldungsAnfrage> Fragen() const {
        std::vector<MeldungsAnfrage> f;
        for (const MeldungsAnfrage& m : meldungen_)
            if (m.Art == MeldungsArt::Frage) f.push_back(m);
        return f;
    }
    Satzwechsel w_;
    std::string datei_;
};

TEST_F(SchliessenTest, TheAnswerSavesDiscardsOrKeepsTheSetOpen) {
    struct Fall {
        const char* was;
        bool geaendert, nurLesen;
        int antwort;  // 0: no question expected
        bool speichernGelingt;
        Schliessfrage ergebnis;
        bool danachGeaendert;
    };
    const Fall faelle[] = {
        {"unchanged", false, false, 0, true, Schliessfrage::Ungefragt, false},
        {"read only", true, true, 0, true, Schliessfrage::Ungefragt, true},
        {"Ja", true, false, mrYes, true, Schliessfrage::Gespeichert, false},
        {"Ja, the save fails", true, false, mrYes, false, Schliessfrage::Offen, true},
        {"Nein", true, false, mrNo, true, Schliessfrage::Verworfen, false},
        {"Abbrechen", true, false, mrCancel, true, Schliessfrage::Offen, true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Datei->Geaendert = f.geaendert;
        Datei->NurLesen = f.nurLesen;
        meldungen_.clear();
        antworten_.clear();
        if (f.antwort) antworten_ = {f.antwort};
        // A folder that does not exist: the save fails.
        const std::string ziel = Pfad(f.speichernGelingt ? "gespeichert" + std::to_string(++n) + ".kvp" : "fehlt/x.kvp");
        int gespeichert = 0;
        EXPECT_EQ(SchliessenFragen([&] {
                      ++gespeichert;
                      Speichern(ziel);
                  }),
                  f.ergebnis);
        const auto fragen = Fragen();
        if (f.antwort) {
            ASSERT_EQ(fragen.size(), 1u) << ::testing::PrintToString(Texte());
            EXPECT_EQ(fragen[0].Nummer, 214);
            EXPECT_EQ(fragen[0].Text, "Wollen Sie die Änderungen speichern?");
            EXPECT_TRUE(fragen[0].MitAbbrechen);
        } else {
            EXPECT_TRUE(fragen.empty()) << ::testing::PrintToString(Texte());
        }
        EXPECT_TRUE(antworten_.empty());
        EXPECT_EQ(gespeichert, f.antwort == mrYes ? 1 : 0);
        EXPECT_EQ(platform::fileExists(ziel), f.ergebnis == Schliessfrage::Gespeichert);
        EXPECT_EQ(Datei->Geaendert, f.danachGeaendert);
    }
}

// A change a window makes beside the values (an access flag, a parameter's
// flags, a failed save) makes closing ask.
TEST_F(SchliessenTest, AChangeAWindowMarksIsAskedAboutOnClosing) {
    ASSERT_FALSE(Datei->Geaendert);
    EXPECT_EQ(SchliessenFragen({}), Schliessfrage::Ungefragt);
    SatzGeaendert();
    EXPECT_TRUE(Datei->Geaendert);
    antworten_ = {mrCancel};
    EXPECT_EQ(SchliessenFragen({}), Schliessfrage::Offen);
    EXPECT_EQ(Fragen().size(), 1u);
    EXPECT_TRUE(Datei->Geaendert);
}

} // namespace
