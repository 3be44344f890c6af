// The module overview, the developer windows and the conversion dialogs, and
// the windows put into the real main window's hooks.
#include "SatzUmgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/Fenstereinsatz.h"
#include "host/gui/fExportDPs.h"
#include "host/gui/fKonvertieren.h"
#include "host/gui/fModul.h"
#include "host/gui/fPObjekte.h"
#include "host/gui/fSpeichernStandard.h"
#include "host/gui/fUebersicht.h"
#include "host/gui/fmain.h"
#include "platform/decimal.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTreeWidget>

#include <filesystem>

using namespace host;
namespace fs = std::filesystem;

namespace {

using SatzFenster = satztest::SatzTest;

// Collects the row texts in list order, so a test can compare content and order with one expected
// QStringList; an empty list gives an empty result.
QStringList Eintraege(const QListWidget& l) {
    QStringList s;
    for (int i = 0; i < l.count(); ++i) s << l.item(i)->text();
    return s;
}

} // namespace

// Writes budgets and free amounts into Datei->Ressourcen, lets the window redraw and reads the
// labels back. Used is total minus free, with both flash areas added up first. The decimal
// separator belongs to the whole process, so it is saved here and put back at the end.
TEST_F(SatzFenster, SpeicherseiteZeigtBelegtUndFrei) {
    Oeffnen();
    const char vorher = platform::decimalSeparator();
    platform::setDecimalSeparator('.');
    TfrmUebersicht u;
    struct Fall {
        std::int32_t budget, frei, budget2, frei2;
        const char *gesamt, *belegt, *freiText, *pb, *pf;
        int balken;
    };
    // In the first row 1000 - 250 = 750 bytes are used, which is 75.00 %. In the second only the
    // second area counts: 1 of 8 bytes is 12.50 %, and the bar, which holds whole numbers, shows
    // 12. A total of 0 has no quotient and must show as 100 % used.
    const Fall faelle[] = {
        {1000, 250, 0, 0, "1000 Byte", "750 Byte", "250 Byte", "(75.00 %)", "(25.00 %)", 75},
        {0, 0, 8, 7, "8 Byte", "1 Byte", "7 Byte", "(12.50 %)", "(87.50 %)", 12},  // second flash, halves to even
        {0, 0, 0, 0, "0 Byte", "0 Byte", "0 Byte", "(100.00 %)", "(0.00 %)", 100},
    };
    for (const Fall& f : faelle) {
        Datei->Ressourcen->BudgetFlash = f.budget;
        Datei->Ressourcen->FreiFlash = f.frei;
        Datei->Ressourcen->BudgetFlash2 = f.budget2;
        Datei->Ressourcen->FreiFlash2 = f.frei2;
        u.RessourcenAnzeigen();
        EXPECT_EQ(u.cLabelGesamtFlash->text(), f.gesamt);
        EXPECT_EQ(u.cLabelBelegtFlash->text(), f.belegt);
        EXPECT_EQ(u.cLabelFreiFlash->text(), f.freiText);
        EXPECT_EQ(u.cLabelBelegtFlashProzent->text(), f.pb);
        EXPECT_EQ(u.cLabelFreiFlashProzent->text(), f.pf);
        EXPECT_EQ(u.cAnzFlash->value(), f.balken);
    }
    // RAM with the process's decimal separator.
    platform::setDecimalSeparator(',');
    Datei->Ressourcen->BudgetRam = 1000;
    Datei->Ressourcen->FreiRam = 250;
    // RessourcenAnzeigen is not called again after the RAM values change: notice 5 alone has to
    // make the window read them. The comma shows in the label, while the bar gets the plain number
    // 75.
    u.UebersichtAktualisieren(5, nullptr);
    EXPECT_EQ(u.cLabelBelegtRAMProzent->text(), "(75,00 %)");
    EXPECT_EQ(u.cAnzRAM->value(), 75);
    // Later tests in the same process would otherwise format with a comma. The checks above are
    // all EXPECT, so a failed one still gets to this line.
    platform::setDecimalSeparator(vorher);
}

TEST_F(SatzFenster, UebersichtListetModuleUndOeffnetSie) {
    Oeffnen();
    LandSpec = "AT";
    TfrmUebersicht u;
    TDLLModul* geoeffnet = nullptr;
    // The overview does not open a module window itself but hands the chosen module to this
    // callback. The test only keeps the pointer, which stays null as long as nothing is opened.
    u.ModulOeffnen = [&](TDLLModul* m) { geoeffnet = m; };
    u.show();
    EXPECT_EQ(u.windowTitle(), "KIVO-T 1.00 - AT");
    EXPECT_EQ(u.PageControl1->tabText(0), "Module");
    // The catalogue names no memory budget here. HauptfensterNutztDieFenster passes
    // KIVO-T_1.00_RAM=2000 and expects the opposite.
    EXPECT_FALSE(u.RessourcenSichtbar());
    ASSERT_EQ(u.lstModule->topLevelItemCount(), 3);
    EXPECT_EQ(u.lstModule->topLevelItem(0)->text(1), "Test&Basis");
    EXPECT_EQ(u.lstModule->topLevelItem(2)->text(1), "Editortest");
    EXPECT_EQ(u.lstModule->topLevelItem(2)->text(2), "1.00");
    u.lstModuleDblClick();  // no row selected
    EXPECT_EQ(geoeffnet, nullptr);
    u.lstModule->setCurrentItem(u.lstModule->topLevelItem(1));
    u.lstModuleDblClick();
    EXPECT_EQ(geoeffnet, Datei->ModulMitName("TUMW"));
}

// A tick takes effect at once, without an OK button: each change of the check state reaches the
// module, adds an entry to the log and marks the set as changed.
TEST_F(SatzFenster, ObjektfensterSetztFestFlag) {
    UI().Laufmodus = 1;
    Oeffnen();
    TFmPObjekte w;
    // Before ModulSetzen the caption is built with an empty module name, hence the two blanks.
    EXPECT_EQ(w.windowTitle(), "Modul:  (Parameterobjekte)");
    w.ModulSetzen(&Modul("TEDIT"));
    EXPECT_EQ(w.windowTitle(), "Modul: Editortest (Parameterobjekte)");
    EXPECT_EQ(w.Label1->text(), "Angekreuzte Objekte sind fest");
    ASSERT_EQ(Eintraege(*w.cLPObjekte), (QStringList{"Objekt EINST", "Objekt LEER"}));
    // Log and changed flag start clean, so whatever they hold below comes from the ticks. The log
    // grows, which is why the second check expects both entries.
    ProtokollLeeren();
    Datei->Geaendert = false;
    w.cLPObjekte->setCurrentRow(0);
    w.cLPObjekte->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(Protokoll(), "F0.0=1;");
    w.cLPObjekte->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Protokoll(), "F0.0=1;F0.0=0;");
    EXPECT_TRUE(Datei->Geaendert);
    // Notice 1 of another module or of none refills; other codes do not.
    w.cLPObjekte->clear();
    // The list was emptied by hand, so a refill shows as two rows and an ignored notice as none.
    // Notice 1 for TUMW leaves this TEDIT window alone; with a null module it counts for this
    // window too.
    w.ObjekteAktualisieren(5, nullptr);
    EXPECT_EQ(w.cLPObjekte->count(), 0);
    w.ObjekteAktualisieren(1, &Modul("TUMW"));
    EXPECT_EQ(w.cLPObjekte->count(), 0);
    w.ObjekteAktualisieren(1, nullptr);
    EXPECT_EQ(w.cLPObjekte->count(), 2);
}

// Ticks stay in the list until OK writes them to access flag 4 of the export data points; Cancel
// must leave the flags as they were. Rows follow the modules in order, so rows 0 to 4 are
// ExportDPs 0 to 4 of TBASIS and row 5 belongs to the next module.
TEST_F(SatzFenster, ExportDialogSetztErweitertFlag) {
    UI().Laufmodus = 1;
    Oeffnen();
    TFmExportDPs d;
    d.setModal(true);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Erweitert-Flag für Export-DPs");
    const QStringList e = Eintraege(*d.cList);
    ASSERT_EQ(e.size(), 6);  // the editor module has none
    EXPECT_EQ(e[0], "Test&Basis: Druck");
    EXPECT_EQ(e[5], "Testumwerter: Volumen");
    // Row 4 starts ticked and row 0 is ticked by the test, so OK is checked for setting a flag and
    // for clearing one.
    EXPECT_EQ(d.cList->item(4)->checkState(), Qt::Checked);
    d.cList->item(0)->setCheckState(Qt::Checked);
    d.cList->item(4)->setCheckState(Qt::Unchecked);
    TDLLModul& b = Modul("TBASIS");
    d.cPbAbbrechen->click();
    EXPECT_FALSE(b.ExportDPs[0]->Zugriffsflag(4));
    d.show();
    d.cList->item(0)->setCheckState(Qt::Checked);
    d.cList->item(4)->setCheckState(Qt::Unchecked);
    d.cPbOk->click();
    EXPECT_TRUE(b.ExportDPs[0]->Zugriffsflag(4));
    EXPECT_FALSE(b.ExportDPs[4]->Zugriffsflag(4));
}

// The dialog lists the .KVP files of the version folder by name without extension, and uses the
// country's subfolder only if the version folder offers none. The folders change between the
// steps, so ListeFuellen has to be called again each time.
TEST_F(SatzFenster, KonvertierDialogListetStandardsUndLaender) {
    Oeffnen();
    const std::string dir = Programm() + "DE/KIVO-T/1.00";
    fs::create_directories(dir + "/AT");
    Schreiben(dir + "/variabel.kvp", "");
    TFmKonvertieren d;
    EXPECT_EQ(d.windowTitle(), "Konvertieren");
    d.show();
    EXPECT_EQ(d.cL->count(), 0);  // only the defaults file
    d.cPbOkClick();
    EXPECT_TRUE(Gezeigt(161));
    EXPECT_TRUE(d.isVisible());  // stays open
    // A country's standards when the version folder holds none.
    Schreiben(dir + "/AT/Wien.KVP", "");
    LandSpec = "AT";
    d.ListeFuellen();
    EXPECT_EQ(Eintraege(*d.cL), QStringList{"Wien"});
    EXPECT_EQ(d.Auswahl(), "Wien");
    // Wien.KVP still lies in the AT folder but must not appear beside Nord.
    LandSpec.clear();
    Schreiben(dir + "/Nord.KVP", "");
    d.ListeFuellen();
    EXPECT_EQ(Eintraege(*d.cL), QStringList{"Nord"});
    d.cPbOkClick();
    // 1 is QDialog::Accepted: with an entry to choose, OK now closes the dialog.
    EXPECT_EQ(d.result(), 1);
    // Kind 4: the country folders.
    TFmKonvertieren l;
    // The kind decides both the caption and what is listed, so it is set before ListeFuellen.
    // Nord.KVP is a file and therefore missing from the folder list.
    l.ArtSetzen(4);
    EXPECT_EQ(l.windowTitle(), "Speichern unter");
    l.ListeFuellen();
    EXPECT_EQ(Eintraege(*l.cL), QStringList{"AT"});
}

// 1.10 asks for at least 1.05 and the set has 1.00, so it is not offered. 1.20 has no limit of its
// own but comes after the refusal and is not reached.
TEST_F(SatzFenster, StandardSpeichernBietetErlaubteVersionen) {
    Oeffnen("", "KIVO-T_V2=1.10\r\nKIVO-T_1.10_UPDATEMIN=1.05\r\nKIVO-T_V3=1.20\r\n");
    TFmSpeichernStandard d;
    EXPECT_EQ(d.windowTitle(), "Speichern als Standard-Parametrierung");
    ASSERT_EQ(d.cLVersion->count(), 1);  // 1.10 refuses 1.00, which ends the listing
    EXPECT_EQ(d.Version(), "1.00");
    // The field itself cuts the text: 25 of the 40 characters stay.
    d.cBezeichnung->setText(QString(40, u'x'));
    EXPECT_EQ(d.cBezeichnung->text().size(), 25);
}

TEST_F(SatzFenster, HauptfensterNutztDieFenster) {
    // The shipped theme picture beside the program: the themed look is on.
    fs::create_symlink(std::string(KIVO_BIN_DIR) + "/modern.bmp", Programm() + "modern.bmp");
    Oeffnen("", "KIVO-T_1.00_RAM=2000\r\n");
    TFmKivoParaMain haupt;
    HauptfensterZeigen(haupt);
    ASSERT_NE(kit::ModernImage, nullptr);
    EXPECT_FALSE(kit::ModernImage->OhneBild());
    EXPECT_NE(kit::ModernImage->GetGrundfarbe(), kit::ModernImage->GetMittelfarbe());
    // The cast succeeds only if the hook has created the real overview window and not some other
    // child window.
    auto* u = dynamic_cast<TfrmUebersicht*>(haupt.Uebersicht());
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->RessourcenSichtbar());
    EXPECT_EQ(u->lstModule->topLevelItemCount(), 3);
    u->lstModule->setCurrentItem(u->lstModule->topLevelItem(2));
    u->lstModuleDblClick();
    TFmModul* m = nullptr;
    // The double click should have opened a module window as a child of the main window. It is
    // found by its type, and m stays null if there is none.
    for (THostKindfenster* k : haupt.Kinder())
        if (auto* f = dynamic_cast<TFmModul*>(k)) m = f;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Modul, Datei->ModulMitName("TEDIT"));
    EXPECT_GT(m->ZeilenAnzahl(), 0);
    // A booking during an edit shows on the memory page after the notice.
    QApplication::processEvents();
    guitest::Bildschirmfoto(haupt.grab().toImage(), "kivopara_hauptfenster.png");
    guitest::Bildschirmfoto(u->grab().toImage(), "kivopara_uebersicht.png");
    u->PageControl1->setCurrentIndex(1);
    // Only the main window is told: it passes notice 5 on to its children, and the overview then
    // shows 2000 - 500 = 1500 bytes as used.
    Datei->Ressourcen->FreiRam = 500;
    haupt.AlleFensterAktualisieren(5, nullptr);
    EXPECT_EQ(u->cLabelBelegtRAM->text(), "1500 Byte");
    guitest::Bildschirmfoto(u->grab().toImage(), "kivopara_ressourcen.png");
    // The cascade keeps every window's size and steps them down and right.
    QMdiSubWindow* rahmen = haupt.Rahmen(m);
    // Taken before the cascade, because Qt's own cascading would resize the windows. The minimum
    // height makes sure that a window of full size is compared.
    const QSize vorher = rahmen->size();
    ASSERT_GT(vorher.height(), 300);
    haupt.mFensterUeberlappend->trigger();
    QApplication::processEvents();
    EXPECT_EQ(rahmen->size(), vorher);
    EXPECT_GT(haupt.Rahmen(u)->height(), 200);
    EXPECT_NE(rahmen->pos(), haupt.Rahmen(u)->pos());
    guitest::Bildschirmfoto(haupt.grab().toImage(), "kivopara_kaskade.png");
    // Closes the children while haupt still exists. u, m and rahmen belong to these windows and
    // must not be used after this line.
    haupt.KinderSchliessen();
    StandardFensterSetzen();
}
