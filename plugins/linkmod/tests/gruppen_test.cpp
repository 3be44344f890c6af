// Import groups through the exports: the group dialog with its trigger check,
// the display line and captions, sorting, the protocol step, the group export
// offered to the channel's own values, and help of the group and base-width
// dialogs.
#include "fixture.h"

#include "framework/testing/fakehost.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

using linktest::klicken;
using linktest::LinkTest;
using fwtest::Zeilen;

// The caption in this path carries the channel's "<UNGÜLTIG>" mark, so the lookups below work only
// while channel 1 is still shown as invalid; a change that makes it valid breaks every path built
// on it.
const std::string kKanal = "Kanäle/Kanal 1 <UNGÜLTIG>";

// Sections of a channel K<n> of that protocol (master) with its records, given as
// section suffix and keys.
std::string kanal(int Nr, int Protokoll, std::initializer_list<std::pair<std::string, std::string>> Saetze) {
    // The keys of a record go in exactly as given, so each string must end with its own line break
    // or the next section header would run into its last key. With Nr 1, the suffix "ImportGruppe
    // 2" becomes the section HX-LNK_K1_ImportGruppe 2.
    const std::string k = "HX-LNK_K" + std::to_string(Nr);
    std::string t = "[" + k + "]\r\nBedeutung=14\r\nRK512_Inhalt=" + std::to_string(Protokoll) +
                    "\r\nMasterSlave_Inhalt=1\r\n";
    for (const auto& [name, keys] : Saetze) t += "[" + k + "_" + name + "]\r\n" + keys;
    return t;
}

std::string gruppe(const std::string& Name, int DB, int DW, int Typ, bool Trigger) {
    // The trigger's DB, register and type are written even when Trigger is false. Typ is the
    // stored number, one above the index the dialog helper takes: DWord is 2 here but index 1
    // there.
    return "Bedeutung=1\r\nBezeichnung_Inhalt=" + Name + "\r\nTriggerDB_Inhalt=" + std::to_string(DB) +
           "\r\nTriggerDW_Inhalt=" + std::to_string(DW) + "\r\nRegisterTyp_Inhalt=" + std::to_string(Typ) +
           "\r\nTriggerOn_Inhalt=" + (Trigger ? "1" : "0") + "\r\n";
}

std::string wertSatz(int Bedeutung, int DB, int DW, int Typ) {
    // Bedeutung decides the kind of value and has to agree with the section suffix the caller
    // gives: 8 for ImportMesswert, 6 for ImportMeldung, 2 for ExportMeldung.
    return "Bedeutung=" + std::to_string(Bedeutung) + "\r\nRegisterDB_Inhalt=" + std::to_string(DB) +
           "\r\nRegisterDW_Inhalt=" + std::to_string(DW) + "\r\nRegistertyp_Inhalt=" + std::to_string(Typ) + "\r\n";
}

std::vector<std::string> gruppen(fwtest::TPlugin& p) {
    std::vector<std::string> l;
    // Caption and content are joined in list order, so comparing the result also checks the
    // sorting.
    for (int nr : p.blockPListe(p.pnr(kKanal + "/Importgruppen"))) l.push_back(p.bezeichnung(nr) + " = " + p.inhalt(nr));
    return l;
}

TEST_F(LinkTest, GroupsAreMadeInTheDialogAndSortedByName) {
    laden();
    lesen(kanal(1, 1, {}));
    const int neu = pnr(kKanal + "/Importgruppen");
    // The null DB and register are allowed because the helper reads them only when the trigger is
    // pressed. The answer must be armed before dialog() opens the window it fills in.
    linktest::GruppeEintragen("Beta", false, nullptr, nullptr, 0, true);
    ASSERT_TRUE(p().dialog(neu));
    linktest::GruppeEintragen("alpha", true, "3", "100", 1, true);
    ASSERT_TRUE(p().dialog(neu));
    // Sorting ignores case: by character code "Beta" would come before "alpha".
    EXPECT_EQ(gruppen(p()), (std::vector<std::string>{"alpha = bearbeiten / löschen... [ 3 : 100-101 ]",
                                                      "Beta = bearbeiten / löschen..."}));
    // The group without trigger: all trigger items 0, the display line says so.
    EXPECT_EQ(wert("IMPGRUPPE1.TRIGGER_ON"), "Nein");
    // The number in IMPGRUPPE1 follows the order of creation, not the place in the list: Beta was
    // made first and stays 1 although alpha is listed above it.
    EXPECT_EQ(wert("IMPGRUPPE1.TRIGGER_DW"), "0");
    EXPECT_EQ(wert("IMPGRUPPE1.REGISTERTYP"), "<unbelegt>");
    // Index 1 is Beta, second after sorting.
    const std::vector<int> k = p().blockPListe(p().blockPListe(neu).at(1));
    EXPECT_EQ(p().bezeichnung(k.at(0)), " Trigger");
    EXPECT_EQ(p().inhalt(k.at(0)), "nicht verwendet");
    EXPECT_EQ(wert("IMPGRUPPE2.ANZEIGE"), "[ 3 : 100-101 ] DWord");
    const std::string text = speichern();
    EXPECT_EQ(linktest::Sektionen(text), (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ImportGruppe 1",
                                                                   "HX-LNK_K1_ImportGruppe 2"}));

    // Deleting the first through its dialog.
    fwtest::ModalBeantworten([](QWidget* w) { klicken(w, "cPbDelete"); });
    std::string frage;
    // Deleting asks a question of its own, so its confirmation is armed as well before the dialog
    // opens.
    fwtest::MeldungBestaetigen(&frage);
    EXPECT_TRUE(p().dialog(p().blockPListe(neu).at(0)));
    EXPECT_NE(frage.find("Wollen Sie die Importgruppe alpha wirklich löschen?"), std::string::npos) << frage;
    EXPECT_EQ(gruppen(p()), (std::vector<std::string>{"Beta = bearbeiten / löschen..."}));
}

TEST_F(LinkTest, TheGroupDialogChecksTheTrigger) {
    laden();
    // These records occupy registers of DB 1: the base width 50-59, the Float import value 100-101
    // and the export value 200-201. The cases below are placed on and around them.
    lesen(kanal(1, 2, {{"Basisbreite 1", "Bedeutung=15\r\nRangeDB_Inhalt=1\r\nRangeDW_Inhalt=50\r\n"
                                         "RangeWidth_Inhalt=10\r\nIdBasisbreite_Inhalt=1\r\n"},
                       {"ImportMesswert 2", wertSatz(8, 1, 100, 3)},
                       {"ExportMeldung 3", wertSatz(2, 1, 200, 2)}}));
    struct Fall {
        const char *DB, *Nr;
        int Typ;
        const char* Meldung;
        bool Ok;
        int Uebernommen;  // the type shown afterwards
    };
    // Typ is the index chosen and Uebernommen the stored type read back, so index 0 normally gives
    // 1. The first case starts exactly on the Float value and takes over its type 3; 101 hits only
    // that value's second register and is refused. A DWord at 49 would cover 49-50 and cut into
    // the base width, while the same register 100 in DB 2 is free.
    const Fall faelle[] = {
        {"1", "100", 0, "= Import-Wert Importwert Messwert 2", true, 3},
        {"1", "101", 0, "Überlappung mit Import-Wert Importwert Messwert 2", false, 1},
        {"1", "201", 0, "Überlappung mit Export-Wert  <UNGÜLTIG> Exportwert Meldung 3", false, 1},
        {"1", "55", 0, "", true, 1},  // a Word inside a base width fits
        {"1", "49", 1, "Überlappung mit Basisbreite 32 Bit [ 1 : 50-59 ]", false, 2},
        {"2", "100", 1, "", true, 2},
        {"256", "5", 0, "Eingabe ungültig!", false, 1},
        {"1", "x", 0, "Eingabe ungültig!", false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.DB) + "/" + f.Nr);
        linktest::TGesehen g;
        // Ok is false, so the dialog is cancelled even where the input would pass; no group is
        // created that could collide with the next case.
        linktest::GruppeEintragen("G", true, f.DB, f.Nr, f.Typ, false, &g);
        EXPECT_FALSE(p().dialog(pnr(kKanal + "/Importgruppen")));
        EXPECT_EQ(g.Meldung, f.Meldung);
        EXPECT_EQ(g.Ok, f.Ok);
        EXPECT_EQ(g.Typ, f.Uebernommen);
    }
    // Without a name nothing passes.
    linktest::TGesehen g;
    // Register 300 is free, so the missing name is the only reason for the refusal.
    linktest::GruppeEintragen("", true, "1", "300", 0, false, &g);
    EXPECT_FALSE(p().dialog(pnr(kKanal + "/Importgruppen")));
    EXPECT_EQ(g.Meldung, "Bezeichnung fehlt");
    EXPECT_FALSE(g.Ok);
    // A trigger on the import value is taken with that value's type.
    linktest::GruppeEintragen("T", true, "1", "100", 0, true);
    ASSERT_TRUE(p().dialog(pnr(kKanal + "/Importgruppen")));
    // The records of a channel share one numbering: 1 to 3 came from the file, so the new group is
    // 4. Index 0 was chosen in the dialog, yet the type is that of the import value.
    EXPECT_EQ(wert("IMPGRUPPE4.REGISTERTYP"), "Float");
    EXPECT_EQ(gruppen(p()), (std::vector<std::string>{"T = bearbeiten / löschen... [ 1 : 100-101 ]"}));
}

TEST_F(LinkTest, GroupsFromAFileFollowTheirChannel) {
    laden();
    lesen(kanal(1, 2, {{"Basisbreite 1", "Bedeutung=15\r\nRangeDB_Inhalt=3\r\nRangeDW_Inhalt=100\r\n"
                                         "RangeWidth_Inhalt=10\r\nIdBasisbreite_Inhalt=1\r\n"},
                       {"ImportGruppe 2", gruppe("ohne Typ", 1, 5, 0, true)},
                       {"ImportGruppe 3", gruppe("breit", 3, 100, 2, true)},
                       {"ImportGruppe 4", gruppe("hoch", 1, 300, 1, true)},
                       {"ImportMesswert 5", wertSatz(8, 1, 20, 3) + "ImpGruppe_ExpModulId=10\r\n"}}) +
          kanal(2, 2, {{"ImportGruppe 6", gruppe("fremd", 0, 0, 0, false)}}));
    // laden() reported the module loaded while it held only the empty file; it is reported again
    // now that these records are read.
    p().E().ModuleLoaded();
    // "breit" is a DWord but shows the single register 100, because it lies in the 32-bit base
    // width 100-109 of DB 3; outside one it would show 100-101. "ohne Typ" has its trigger on with
    // type 0, which makes it invalid. It still stands by its name, since its caption starts with a
    // space and would otherwise come first.
    EXPECT_EQ(gruppen(p()), (std::vector<std::string>{"breit = bearbeiten / löschen... [ 3 : 100 ]",
                                                      "hoch = bearbeiten / löschen... [ 1 : 300 ]",
                                                      " <UNGÜLTIG> ohne Typ = bearbeiten / löschen... [ 1 : 5 ]"}));
    // RK512 resets the trigger register 300.
    setzen(kKanal + "/Protokoll <UNGÜLTIG>/Protokoll", "1");
    // Register 100 of the other group is within RK512's limit of 255, so its trigger and display
    // line survive the change of protocol.
    EXPECT_EQ(wert("IMPGRUPPE4.TRIGGER_DW"), "0");
    EXPECT_EQ(wert("IMPGRUPPE3.ANZEIGE"), "[ 3 : 100 ] DWord");

    // A value's group link offers the groups of its own channel only.
    const std::string angebot = p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K1");
    // The three groups of K1 include the invalid one; "fremd" belongs to K2 and appears only there
    // and in the unfiltered export list.
    EXPECT_EQ(Zeilen(angebot).size(), 3u) << angebot;
    EXPECT_EQ(Zeilen(p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K2")).size(), 1u);
    const std::string e = p().exporte();
    for (const char* n : {"ohne Typ", "breit", "hoch", "fremd"}) EXPECT_NE(e.find(n), std::string::npos) << n;
}

TEST_F(LinkTest, EditingAGroupKeepsItsTriggerChoiceAndDeletingItKeepsTheLinks) {
    laden();
    lesen(kanal(1, 1, {{"ImportGruppe 1", gruppe("G", 1, 5, 1, true)},
                       {"ImportMeldung 2", wertSatz(6, 1, 20, 1)}}));
    const int gruppe = p().blockPListe(pnr(kKanal + "/Importgruppen")).at(0);
    // The trigger box cannot change the trigger; under RK512 a register above
    // 255 is refused (the register field only checks while the trigger is on).
    bool boxAn = true;
    // boxAn starts as true so that the check below fails if the answer never runs.
    linktest::TGesehen g;
    fwtest::ModalBeantworten([&](QWidget* w) {
        boxAn = w->findChild<QWidget*>("TriggerBox")->isEnabled();
        w->findChild<QLineEdit*>("cRegNummer")->setText("256");
        // The state is recorded before cancelling, while the refused 256 is still in the field.
        linktest::gesehen(w, &g);
        klicken(w, "cPbAbbrechen");
    });
    EXPECT_FALSE(p().dialog(gruppe));
    EXPECT_FALSE(boxAn);
    EXPECT_EQ(g.Meldung, "Eingabe ungültig!");
    EXPECT_FALSE(g.Ok);

    // A value linked to the group keeps its link when the group goes.
    const std::string id = Zeilen(p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K1")).at(0);
    setzen(kKanal + "/Import-Werte/Importwert Meldung 2/Gruppen-Zuordnung", id);
    fwtest::ModalBeantworten([](QWidget* w) { klicken(w, "cPbDelete"); });
    fwtest::MeldungBestaetigen();
    EXPECT_TRUE(p().dialog(gruppe));
    EXPECT_TRUE(gruppen(p()).empty());
    EXPECT_EQ(inhalt(kKanal + "/Import-Werte/Importwert Meldung 2/Gruppen-Zuordnung"), id);
}

// F1 pressed in the dialog, then cancelled.
void hilfe(QWidget* w) {
    // The key goes straight to the dialog and is handled before sendEvent returns, so the help
    // request is out before the cancel closes the window.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &taste);
    klicken(w, "cPbAbbrechen");
}

TEST_F(LinkTest, F1InTheGroupAndBaseWidthDialogsAsksForTheirHelp) {
    laden();
    lesen(kanal(1, 2, {{"ImportGruppe 1", gruppe("G", 1, 5, 1, true)},
                       {"Basisbreite 2", "Bedeutung=15\r\nRangeWidth_Inhalt=2\r\nIdBasisbreite_Inhalt=1\r\n"}}));
    fakehost::FakeHost host;
    // Each list entry opens the dialog for a new record, and its first child the same dialog for
    // an existing one. Cancelling adds nothing, so index 0 is still the record from the file.
    for (const std::string& pfad : {kKanal + "/Importgruppen", kKanal + "/Basisbreiten"}) {
        fwtest::ModalBeantworten(hilfe);
        EXPECT_FALSE(p().dialog(pnr(pfad)));
        fwtest::ModalBeantworten(hilfe);
        EXPECT_FALSE(p().dialog(p().blockPListe(pnr(pfad)).at(0)));
    }
    std::vector<std::uintptr_t> kontexte;
    for (const auto& n : host.nachrichten("KIVO_DLL_HELP")) kontexte.push_back(n.wParam);
    // The order follows the loop: context 4 for the new and the existing group, then 10 for the
    // new and the existing base width.
    EXPECT_EQ(kontexte, (std::vector<std::uintptr_t>{4, 4, 10, 10}));
}

} // namespace
