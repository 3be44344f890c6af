// The older layout of values and groups, shared by linkmod_301_e (inside a
// channel) and hxlnk (in the module itself): rows edited in the grid without a
// display line, captions with the name, a check asked with every caption (of
// two colliding values only the younger is invalid, a trigger must be the start
// of an import value), lists in creation order, and the plain dialogs that ask
// a name (and a kind) only and send no help.
#include "fixture.h"

#include "framework/testing/fakehost.h"

#include <QKeyEvent>

#include <array>

namespace {

using linktest::klicken;
using linktest::LinkTest;

struct TAusgabe {
    const char* Deliverable;
    bool Modul;        // the lists belong to the module (hxlnk), else to channel 1
    const char* Wert;  // contents of a value and of a group
    const char* Gruppe;
    std::vector<std::string> Importe, Exporte, Gruppen;  // captions, in creation order
    std::string Frage;  // the delete question of the first import value
    // After the first import value is deleted.
    std::vector<std::string> ImporteDanach, GruppenDanach;
    const char* WertTitel;  // titles of the plain dialogs
    const char* GruppeTitel;
    std::string NeuerWert, NeueGruppe;  // captions of a new measured value and group "Neu"
};

// Strings 117 to 124 (kind word, quoted name), 104 (groups), 161 appended; a
// value or group without name keeps its numbered caption.
const TAusgabe kAusgaben[] = {
    {"linkmod_301_e", false, "Delete value...", "Delete group...",
     {"Measurement \"Alt\"", "Message \"Jung\" <INVALID>", "Import value, bit string 3"},
     {"Message \"Ohne\" <INVALID>"},
     {"Import group \"Start\"", "Import group \"Innen\" <INVALID>", "Import group \"Aus\"",
      "Import group 8 <INVALID>"},
     "Do you really want to delete Measurement \"Alt\"?",
     {"Message \"Jung\"", "Import value, bit string 3"},
     {"Import group \"Start\" <INVALID>", "Import group \"Innen\"", "Import group \"Aus\"",
      "Import group 8 <INVALID>"},
     "Define new value", "Define new group", "Measurement \"Neu\" <INVALID>", "Import group \"Neu\""},
    {"hxlnk", true, "Wert löschen...", "Gruppe löschen...",
     {"Messwert \"Alt\"", "Meldung \"Jung\" <UNGÜLTIG>", "Importwert Bitleiste 3"},
     {"Meldung \"Ohne\" <UNGÜLTIG>"},
     {"Importgruppe \"Start\"", "Importgruppe \"Innen\" <UNGÜLTIG>", "Importgruppe \"Aus\"",
      "Import-Gruppe 8 <UNGÜLTIG>"},
     "Wollen Sie diesen Wert wirklich löschen?",
     {"Meldung \"Jung\"", "Importwert Bitleiste 3"},
     {"Importgruppe \"Start\" <UNGÜLTIG>", "Importgruppe \"Innen\"", "Importgruppe \"Aus\"",
      "Import-Gruppe 8 <UNGÜLTIG>"},
     "Neuen Wert anlegen", "Neue Gruppe anlegen", "Messwert \"Neu\" <UNGÜLTIG>", "Importgruppe \"Neu\""},
};

// The head of a set: channel 1 or the general object, with that protocol
// (hxlnk: the RK512 flag) and master setting.
std::string kopf(bool Modul, int Protokoll, bool Master = false) {
    if (Modul) return "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRK512_Inhalt=" + std::to_string(Protokoll) + "\r\n";
    return "[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=" + std::to_string(Protokoll) +
           "\r\nMasterSlave_Inhalt=" + (Master ? "1" : "0") + "\r\n";
}

// A data-point section by its record name (numbers in the file are replaced on reading).
std::string satz(bool Modul, const std::string& Name, int Bedeutung, const std::string& Bezeichnung, int DB, int DW,
                 int Typ) {
    const bool gruppe = Bedeutung == 1;
    return "[HX-LNK_" + std::string(Modul ? "" : "K1_") + Name + "]\r\nBedeutung=" + std::to_string(Bedeutung) +
           "\r\nBezeichnung_Inhalt=" + Bezeichnung + "\r\n" + (gruppe ? "TriggerDB" : "RegisterDB") +
           "_Inhalt=" + std::to_string(DB) + "\r\n" + (gruppe ? "TriggerDW" : "RegisterDW") +
           "_Inhalt=" + std::to_string(DW) + "\r\n" + (gruppe ? "RegisterTyp" : "Registertyp") +
           "_Inhalt=" + std::to_string(Typ) + "\r\n";
}

// Numbered 1 to 8 in file order: a Double at DB 3, DW 10 (registers 10 to 13),
// a younger Word inside it, a Word in DB 1, a message export without source;
// groups triggered at the start of the Double, inside it, not triggered, and
// triggered without a register type.
std::string werte(bool Modul) {
    return kopf(Modul, 1) + satz(Modul, "ImportMesswert 7", 8, "Alt", 3, 10, 4) +
           satz(Modul, "ImportMeldung 8", 6, "Jung", 3, 11, 1) + satz(Modul, "ImportDWordInt 9", 7, "", 1, 5, 1) +
           satz(Modul, "ExportMeldung 10", 2, "Ohne", 3, 50, 1) +
           satz(Modul, "ImportGruppe 11", 1, "Start", 3, 10, 1) + "TriggerOn_Inhalt=1\r\n" +
           satz(Modul, "ImportGruppe 12", 1, "Innen", 3, 12, 1) + "TriggerOn_Inhalt=1\r\n" +
           satz(Modul, "ImportGruppe 13", 1, "Aus", 3, 12, 1) + satz(Modul, "ImportGruppe 14", 1, "", 3, 10, 0) +
           "TriggerOn_Inhalt=1\r\n";
}

class AltTest : public LinkTest {
protected:
    // Groups, import values, export values.
    std::array<int, 3> listen() {
        const std::vector<int> l =
            modul_ ? p().modulPListe() : p().blockPListe(p().blockPListe(p().modulPListe().at(0)).at(0));
        return {l.at(1), l.at(2), l.at(3)};
    }
    std::vector<std::string> captions(int Liste) {
        std::vector<std::string> c;
        for (int b : p().blockPListe(listen()[static_cast<std::size_t>(Liste)])) c.push_back(p().bezeichnung(b));
        return c;
    }
    int block(int Liste, std::size_t i) { return p().blockPListe(listen()[static_cast<std::size_t>(Liste)]).at(i); }
    int zeile(int Liste, std::size_t i, std::size_t z) { return p().blockPListe(block(Liste, i)).at(z); }
    void start(const TAusgabe& a) {
        modul_ = a.Modul;
        laden({}, a.Deliverable);
    }
    bool modul_ = false;
};

TEST_F(AltTest, RowsCaptionsAndChecksOfTheOlderLayout) {
    for (const TAusgabe& a : kAusgaben) {
        SCOPED_TRACE(a.Deliverable);
        start(a);
        lesen(werte(a.Modul));
        EXPECT_EQ(captions(1), a.Importe) << "creation order, not by DB and DW";
        EXPECT_EQ(captions(2), a.Exporte);
        EXPECT_EQ(captions(0), a.Gruppen) << "creation order, not by name";
        EXPECT_EQ(p().inhalt(block(1, 0)), a.Wert);
        EXPECT_EQ(p().inhalt(block(0, 0)), a.Gruppe);

        // No display line: name, DB, DW, register type, group link, then the
        // kind's rows, all shown and edited in the grid.
        const std::vector<int> messwert = p().blockPListe(block(1, 0));
        ASSERT_EQ(messwert.size(), 5u + 5u);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(p().sichtbar(messwert[i])) << i;
        EXPECT_EQ(p().inhalt(messwert[0]), "Alt");
        EXPECT_EQ(p().inhalt(messwert[2]), "10");
        const std::vector<int> gruppe = p().blockPListe(block(0, 0));
        ASSERT_EQ(gruppe.size(), 5u) << "name, register type, trigger on, DB, DW";
        for (int z : gruppe) EXPECT_TRUE(p().sichtbar(z));

        // Every caption asks the check: linking the source makes the export valid.
        p().setInhalt(zeile(2, 0, 4), "5.3.0");
        EXPECT_EQ(captions(2).at(0), a.Exporte.at(0).substr(0, a.Exporte.at(0).rfind(" <")));
        // A message export on a Word keeps bit position 20 (no maximum 15 here).
        p().setInhalt(zeile(2, 0, 5), "20");
        EXPECT_EQ(p().inhalt(zeile(2, 0, 5)), "20");
        // The Word of DB 1 moved into the Double in the grid: the younger is invalid at once,
        // and the group whose trigger is now its first register valid.
        p().setInhalt(zeile(1, 2, 1), "3");
        p().setInhalt(zeile(1, 2, 2), "12");
        EXPECT_NE(captions(1).at(2).find(" <"), std::string::npos) << captions(1).at(2);
        EXPECT_EQ(captions(0).at(1), a.GruppenDanach.at(1));
        p().setInhalt(zeile(1, 2, 1), "1");
        p().setInhalt(zeile(1, 2, 2), "5");

        // Deleting the older value asks and leaves the younger one valid.
        std::string frage;
        fwtest::MeldungBestaetigen(&frage);
        EXPECT_TRUE(p().dialog(block(1, 0)));
        EXPECT_EQ(frage, a.Frage);
        EXPECT_EQ(captions(1), a.ImporteDanach);
        EXPECT_EQ(captions(0).at(0), a.GruppenDanach.at(0)) << "no import value starts at its trigger now";
        TearDown();
    }
}

// A caption asked again without a change is answered as before; each change
// of what the check reads shows in the next caption: a register type, a name,
// a binary image read back, a register moved.
TEST_F(AltTest, CaptionsFollowEveryChangeOfWhatTheCheckReads) {
    for (const TAusgabe& a : kAusgaben) {
        SCOPED_TRACE(a.Deliverable);
        start(a);
        lesen(werte(a.Modul));
        const std::vector<std::uint8_t> bild = p().binaer();
        ASSERT_EQ(captions(1), a.Importe);
        ASSERT_EQ(captions(1), a.Importe);
        const std::string alt = a.Importe.at(0), jung = a.ImporteDanach.at(0);
        const std::string ungueltig = a.Importe.at(1).substr(jung.size());

        // The older value without a register type: it is invalid, the younger not.
        p().setInhalt(zeile(1, 0, 3), "0");
        EXPECT_EQ(captions(1).at(0), alt + ungueltig);
        EXPECT_EQ(captions(1).at(1), jung);
        // A new name shows at once.
        p().setInhalt(zeile(1, 1, 0), "Neu");
        const std::string neu = jung.substr(0, jung.find('"')) + "\"Neu\"";
        EXPECT_EQ(captions(1).at(1), neu);

        // The image of the first state read back gives its captions again.
        ASSERT_TRUE(p().setBinaer(bild));
        EXPECT_EQ(captions(1), a.Importe);

        // The younger value moved away from the older one is valid.
        p().setInhalt(zeile(1, 1, 2), "20");
        EXPECT_EQ(captions(1).at(1), jung);
        TearDown();
    }
}

// Values of another DB are apart, except under 3964R; the DB row is shown
// where the DB counts, the data word named by the protocol.
TEST_F(AltTest, TheProtocolShowsTheDbAndNamesTheRows) {
    struct Fall {
        const char* Deliverable;
        bool Modul;
        int Protokoll;
        bool Master;
        bool DB;  // the DB rows shown
        const char *WertDB, *WertDW, *GruppeDB, *GruppeDW;
        bool Getrennt;  // two Words at DW 5 of DB 1 and 2 both valid
    } faelle[] = {
        {"linkmod_301_e", false, 1, false, true, "Register DB", "Register DW", "Trigger DB", "Trigger DW", true},
        {"linkmod_301_e", false, 0, false, false, "Register DB", "Register no.", "Slave ID", "Register no.", false},
        {"linkmod_301_e", false, 2, true, true, "Slave ID", "Register DW", "Slave ID", "Trigger DW", true},
        {"linkmod_301_e", false, 3, false, false, "Slave ID", "Register no.", "Slave ID", "Register no.", true},
        {"hxlnk", true, 1, false, true, "Register-DB", "Register-DW", "Trigger-DB", "Trigger-DW", true},
        {"hxlnk", true, 0, false, false, "Register-DB", "Laufende Nr.", "Slave-ID", "Laufende Nr.", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Deliverable) + " " + std::to_string(f.Protokoll));
        modul_ = f.Modul;
        laden({}, f.Deliverable);
        lesen(kopf(f.Modul, f.Protokoll, f.Master) + satz(f.Modul, "ImportMeldung 1", 6, "A", 1, 5, 1) +
              satz(f.Modul, "ImportMeldung 2", 6, "B", 2, 5, 1) + satz(f.Modul, "ImportGruppe 3", 1, "G", 1, 5, 1));
        EXPECT_EQ(p().sichtbar(zeile(1, 0, 1)), f.DB);
        EXPECT_EQ(p().bezeichnung(zeile(1, 0, 1)), f.WertDB);
        EXPECT_EQ(p().bezeichnung(zeile(1, 0, 2)), f.WertDW);
        EXPECT_EQ(p().sichtbar(zeile(0, 0, 3)), f.DB);
        EXPECT_EQ(p().bezeichnung(zeile(0, 0, 3)), f.GruppeDB);
        EXPECT_EQ(p().bezeichnung(zeile(0, 0, 4)), f.GruppeDW);
        EXPECT_EQ(captions(1).at(1).find(" <") == std::string::npos, f.Getrennt) << captions(1).at(1);
        TearDown();
    }
}

TEST_F(AltTest, ThePlainDialogsAskANameAndAKindAndSendNoHelp) {
    for (const TAusgabe& a : kAusgaben) {
        SCOPED_TRACE(a.Deliverable);
        start(a);
        lesen(werte(a.Modul));
        fakehost::FakeHost host;
        const auto f1 = [](QWidget* w) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(w, &taste);
        };
        std::string titel;
        bool registerFeld = true;
        std::size_t arten = 0;
        fwtest::ModalBeantworten([&](QWidget* w) {
            f1(w);
            titel = w->windowTitle().toStdString();
            registerFeld = w->findChild<QWidget*>("cRegNummer") != nullptr;
            for (int i = 0; w->findChild<QWidget*>(("optTyp" + std::to_string(i)).c_str()); ++i) ++arten;
            klicken(w, "optTyp2");
            w->findChild<QLineEdit*>("cBezeichnung")->setText("Neu");
            klicken(w, "cPbOk");
        });
        EXPECT_TRUE(p().dialog(listen()[1]));
        EXPECT_EQ(titel, a.WertTitel);
        EXPECT_FALSE(registerFeld);
        EXPECT_EQ(arten, 4u);
        EXPECT_EQ(captions(1).back(), a.NeuerWert) << "appended, and without a register type";

        fwtest::ModalBeantworten([&](QWidget* w) {
            f1(w);
            titel = w->windowTitle().toStdString();
            registerFeld = w->findChild<QWidget*>("cRegNummer") != nullptr;
            w->findChild<QLineEdit*>("txtBezeichnung")->setText("Neu");
            klicken(w, "cPbOk");
        });
        EXPECT_TRUE(p().dialog(listen()[0]));
        EXPECT_EQ(titel, a.GruppeTitel);
        EXPECT_FALSE(registerFeld);
        EXPECT_EQ(captions(0).back(), a.NeueGruppe) << "appended, without a trigger";
        // The deleting dialogs of the blocks are questions only.
        fwtest::MeldungBestaetigen();
        EXPECT_TRUE(p().dialog(block(0, 4)));
        EXPECT_EQ(captions(0).size(), 4u);
        EXPECT_TRUE(host.nachrichten("KIVO_DLL_HELP").empty());

        // Read-only: nothing is asked or made.
        EXPECT_FALSE(p().dialog(listen()[1], true));
        EXPECT_FALSE(p().dialog(listen()[0], true));
        EXPECT_FALSE(p().dialog(block(1, 0), true));
        EXPECT_EQ(captions(1).size(), 4u);
        TearDown();
    }
}

// 301_e alone: import counters take BCD registers only (302 also DWord).
TEST_F(AltTest, The301eCountersTakeBcdRegistersOnly) {
    for (const char* d : {"linkmod_301_e", "linkmod_302"}) {
        SCOPED_TRACE(d);
        const bool alt = std::string(d) == "linkmod_301_e";
        laden({}, d);
        lesen(kopf(false, 1) + satz(false, "ImportZaehler 1", 9, "Z", 1, 20, 5));
        // 302 has base widths before the groups, its values a display line.
        const int importe = p().blockPListe(p().blockPListe(p().modulPListe().at(0)).at(0)).at(alt ? 2 : 3);
        const std::vector<int> zaehler = p().blockPListe(p().blockPListe(importe).at(0));
        EXPECT_EQ(fwtest::Zeilen(p().moeglicheInhalte(zaehler.at(alt ? 3 : 4))).size(), alt ? 4u : 5u);
        TearDown();
    }
}

} // namespace
