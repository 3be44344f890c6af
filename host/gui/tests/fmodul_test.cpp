// The module window on the editor test plug-in: pages, rows, editing through
// the exports, choice lists, links, structure changes and the selection.
#include "SatzUmgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/core/HostTexte.h"
#include "host/gui/fFlags.h"
#include "host/gui/ModulZeilen.h"
#include "host/gui/fModul.h"
#include "platform/fileio_fault.h"

#include "uKivoStringgrid.h"
#include "utabcombobox.h"
#include "utabedit.h"

#include <QKeySequence>
#include <QApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <QMenu>
#include <QTabBar>
#include <QTest>

using namespace host;

namespace {

class ModulTest : public satztest::SatzTest {
protected:
    void Zeigen(int profil = 0) {
        Oeffnen("", "", profil);
        fenster_ = std::make_unique<TFmModul>();
        fenster_->resize(650, 500);
        fenster_->ModulSetzen(&Modul("TEDIT"));
        fenster_->show();
        QApplication::processEvents();
        Notiz = [this](int art, TDLLModul* m) { fenster_->AnzeigeAktualisieren(art, m); };
    }
    int Zeile(const QString& bez) {
        for (int r = 0; r < fenster_->ZeilenAnzahl(); ++r)
            if (fenster_->ZellText(0, r) == bez) return r;
        return -1;
    }
    QStringList Spalte0() {
        QStringList l;
        for (int r = 0; r < fenster_->ZeilenAnzahl(); ++r) l << fenster_->ZellText(0, r);
        return l;
    }
    void Waehlen(const QString& bez) {
        const int r = Zeile(bez);
        ASSERT_GE(r, 0) << bez.toStdString();
        fenster_->ZelleWaehlen(1, r);
    }
    void Taste(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, Qt::Key(key), m); }
    std::unique_ptr<TFmModul> fenster_;
};

} // namespace

TEST_F(ModulTest, SeitenUndZeilenNachProfil) {
    Zeigen(0);
    ASSERT_EQ(fenster_->cSeitenTabs->count(), 2);
    EXPECT_EQ(fenster_->cSeitenTabs->tabData(0).toString(), "&Allgemein");
    EXPECT_EQ(fenster_->cSeitenTabs->tabData(1).toString(), "Verknüpfungen");
    // A page caption's "&" is a marker: the tab shows neither it nor takes an Alt key from the menus.
    EXPECT_TRUE(QKeySequence::mnemonic(fenster_->cSeitenTabs->tabText(0)).isEmpty());
    EXPECT_EQ(fenster_->cSeitenTabs->tabText(0), "Allgemein");
    EXPECT_EQ(fenster_->windowTitle(), "Modul: Editortest V1.00");
    // Profile 0: the extended parameter and the invisible block are left out.
    EXPECT_EQ(Spalte0(), (QStringList{"Einstellungen", "Stationsname", "Grenzwert", "Betriebsart",
                                      "Zusatzoptionen", "Dialogwert", "Kennwort", "Nur zur Anzeige",
                                      "Seriennummer", "Ohne Wert"}));
    EXPECT_EQ(fenster_->Zeilentiefe(0), 0);
    EXPECT_EQ(fenster_->Zeilenzustand(0), 0);
    EXPECT_EQ(fenster_->Zeilentiefe(1), 1);
    EXPECT_EQ(fenster_->Zeilenzustand(1), 2);
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Kennwort")), "****");
}

TEST_F(ModulTest, EingabeGehtAnsPluginUndZeigtDieAblehnung) {
    Zeigen();
    Waehlen("Grenzwert");
    ASSERT_EQ(fenster_->AktivesControl, fenster_->cEdit);
    EXPECT_EQ(fenster_->cEdit->text(), "50");
    EXPECT_TRUE(fenster_->cEdit->hasSelectedText());
    ProtokollLeeren();
    QTest::keyClicks(fenster_->cEdit, "abc");
    Taste(fenster_->cEdit, Qt::Key_Return);
    // The plug-in refused: the cell shows the old value, the editor moved on.
    EXPECT_EQ(Protokoll(), "S2=abc;abgelehnt;");
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Grenzwert")), "50");
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Betriebsart"));
    EXPECT_TRUE(Datei->Geaendert);
    // Back up with Shift+Tab (Tab acts as Enter in the field) and store a good value.
    Waehlen("Grenzwert");
    QTest::keyClicks(fenster_->cEdit, "70");
    notizen_.clear();
    Taste(fenster_->cEdit, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Wert("TEDIT", "GRENZE"), "70");
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Grenzwert")), "70");
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Stationsname"));
    ASSERT_FALSE(notizen_.empty());
    EXPECT_EQ(notizen_[0].first, 5);
}

TEST_F(ModulTest, VerlassenOhneAenderungSchicktNichtsEnterSchon) {
    Zeigen();
    Waehlen("Stationsname");
    ProtokollLeeren();
    Taste(fenster_->cEdit, Qt::Key_Down);  // leaves the unchanged field
    EXPECT_EQ(Protokoll(), "");
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Grenzwert"));
    Taste(fenster_->cEdit, Qt::Key_Up);
    Taste(fenster_->cEdit, Qt::Key_Return);  // Enter sends the unchanged text
    EXPECT_EQ(Protokoll(), "S1=Anlage 1;");
    // Escape puts the content back; leaving with a changed text stores it.
    Waehlen("Stationsname");
    QTest::keyClicks(fenster_->cEdit, "Nord");
    Taste(fenster_->cEdit, Qt::Key_Escape);
    EXPECT_EQ(fenster_->cEdit->text(), "Anlage 1");
    QTest::keyClicks(fenster_->cEdit, "Sued");
    Taste(fenster_->cEdit, Qt::Key_Down);
    EXPECT_EQ(Wert("TEDIT", "NAME"), "Sued");
    // A text still being typed is taken over before saving.
    Waehlen("Stationsname");
    QTest::keyClicks(fenster_->cEdit, "West");
    fenster_->LetzteEingabenUebernehmen();
    EXPECT_EQ(Wert("TEDIT", "NAME"), "West");
}

TEST_F(ModulTest, LetzteZeileUndErsteZeileBehaltenDasFeld) {
    Zeigen();
    Waehlen("Nur zur Anzeige");
    EXPECT_TRUE(fenster_->cEdit->isReadOnly());
    Waehlen("Stationsname");
    EXPECT_FALSE(fenster_->cEdit->isReadOnly());
    // Last row with an edit field: the page "Verknüpfungen" has none, so use
    // Shift+Enter on the first editable row of a one-parameter view.
    fenster_->ZelleWaehlen(1, 0);  // the block: no control
    EXPECT_EQ(fenster_->AktivesControl, nullptr);
    Waehlen("Stationsname");
    QTest::keyClicks(fenster_->cEdit, "X");
    Taste(fenster_->cEdit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(fenster_->AktuelleZeile(), 0);  // moved up onto the block
    EXPECT_EQ(Wert("TEDIT", "NAME"), "X");
}

TEST_F(ModulTest, MaskierteInhalteWerdenNieZurueckgeschrieben) {
    Zeigen();
    Waehlen("Kennwort");
    EXPECT_EQ(fenster_->cEdit->text(), "****");
    EXPECT_EQ(fenster_->cEdit->echoMode(), QLineEdit::Password);
    ProtokollLeeren();
    Taste(fenster_->cEdit, Qt::Key_Return);
    EXPECT_EQ(Protokoll(), "");
    EXPECT_EQ(Wert("TEDIT", "KENNWORT"), "1234");
    Waehlen("Kennwort");
    fenster_->LetzteEingabenUebernehmen();
    EXPECT_EQ(Wert("TEDIT", "KENNWORT"), "1234");
    QTest::keyClicks(fenster_->cEdit, "987");
    Taste(fenster_->cEdit, Qt::Key_Return);
    EXPECT_EQ(Wert("TEDIT", "KENNWORT"), "987");
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Kennwort")), "***");
}

TEST_F(ModulTest, AuswahllisteBietetDieMoeglichenInhalte) {
    Zeigen();
    Waehlen("Betriebsart");
    ASSERT_EQ(fenster_->AktivesControl, fenster_->cLCombo);
    auto* c = fenster_->cLCombo;
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), "Aus");
    EXPECT_EQ(c->currentText(), "Ein");
    EXPECT_EQ(fenster_->KomboIndex, 1);
    // Enter opens the closed list, Enter again applies the choice.
    Taste(c, Qt::Key_Return);
    EXPECT_TRUE(c->ListeOffen());
    c->setCurrentIndex(2);
    Taste(c, Qt::Key_Return);
    EXPECT_FALSE(c->ListeOffen());
    EXPECT_EQ(Wert("TEDIT", "BETRIEB"), "Automatik");
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Betriebsart")), "Automatik");
    // Escape selects the index of the filling again; Tab moves one row down.
    c->setCurrentIndex(0);
    Taste(c, Qt::Key_Escape);
    EXPECT_EQ(c->currentIndex(), 2);
    Taste(c, Qt::Key_Tab);
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Zusatzoptionen"));
}

TEST_F(ModulTest, StrukturaenderungBautNeuUndBehaeltDieAuswahl) {
    Zeigen();
    Waehlen("Zusatzoptionen");
    auto* c = fenster_->cLCombo;
    c->setCurrentIndex(0);  // "Ja"
    notizen_.clear();
    emit c->activated(0);
    EXPECT_EQ(Wert("TEDIT", "ZUSATZ"), "Ja");
    // The block that became visible is shown, the row stays selected.
    EXPECT_GE(Zeile("Zusatz"), 0);
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Zusatzoptionen"));
    EXPECT_EQ(fenster_->AktivesControl, fenster_->cLCombo);
    EXPECT_EQ(Codes(), (std::vector<int>{1, 6}));
}

TEST_F(ModulTest, DialogknopfUndStrukturNachJedemDialog) {
    Zeigen();
    Waehlen("Dialogwert");
    ASSERT_EQ(fenster_->AktivesControl, fenster_->cPbButton);
    EXPECT_EQ(fenster_->cPbButton->width(), fenster_->cPbButton->height());
    ProtokollLeeren();
    Taste(fenster_->cPbButton, Qt::Key_Return);  // Enter clicks the button
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Dialogwert")), "Dialog 1");
    EXPECT_EQ(Zeile("Zusatz"), -1);
    // The second dialog answers false but changed the structure: rebuilt.
    fenster_->cPbButton->click();
    EXPECT_EQ(Protokoll(), "D5w;D5w;");
    EXPECT_GE(Zeile("Zusatz"), 0);
    EXPECT_EQ(fenster_->AktuelleZeile(), Zeile("Dialogwert"));
}

TEST_F(ModulTest, ImportZelleBietetPassendeExporteAndererModule) {
    Zeigen();
    fenster_->cSeitenTabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(Spalte0(), (QStringList{"Verknüpfungen", "Druck-Eingang", "Bezug"}));
    EXPECT_EQ(fenster_->ZellText(1, 1), "<unbelegt>");
    Waehlen("Druck-Eingang");
    auto* c = fenster_->cLCombo;
    QStringList roh, text;
    for (int i = 0; i < c->count(); ++i) {
        roh << c->itemData(i).toString();
        text << c->itemText(i);
    }
    EXPECT_EQ(roh, (QStringList{"0.0.0", "1.10.3", "1.11.5", "6.20.30", "-", "1.14.3"}));
    EXPECT_EQ(text, (QStringList{"<unbelegt>", "Druck", "Temperatur", "Volumen", "-", "Druck intern"}));
    EXPECT_EQ(c->currentIndex(), 0);
    notizen_.clear();
    c->setCurrentIndex(2);
    emit c->activated(2);
    EXPECT_EQ(Wert("TEDIT", "IMP_DRUCK"), "1.11.5");
    EXPECT_EQ(fenster_->ZellText(1, 1), "Temperatur");
    EXPECT_EQ(Codes(), (std::vector<int>{5, 3}));
    // Filled again, the list finds the link by module and data point.
    Waehlen("Bezug");
    Waehlen("Druck-Eingang");
    EXPECT_EQ(c->currentIndex(), 2);
    // The separator goes to the plug-in like any other item.
    c->setCurrentIndex(4);
    emit c->activated(4);
    EXPECT_EQ(Wert("TEDIT", "IMP_DRUCK"), "-");
    // References: "0.0" and the lines of every module.
    Waehlen("Bezug");
    ASSERT_GE(c->count(), 1);
    EXPECT_EQ(c->itemData(0).toString(), "0.0");
    EXPECT_EQ(c->itemText(c->count() - 1), "Grenzwert");
}

TEST_F(ModulTest, ProfilZweiZeigtUnsichtbaresUndSeiteIntern) {
    Oeffnen("", "", 2);
    EntwicklerZugang = true;
    fenster_ = std::make_unique<TFmModul>();
    fenster_->ModulSetzen(&Modul("TEDIT"));
    fenster_->show();
    QApplication::processEvents();
    ASSERT_EQ(fenster_->cSeitenTabs->count(), 3);
    EXPECT_EQ(fenster_->cSeitenTabs->tabData(2).toString(), "Intern");
    EXPECT_GE(Zeile("Expertenwert"), 0);
    // The invisible block is listed, collapsed below its parent.
    EXPECT_EQ(fenster_->Zeilenzustand(Zeile("Zusatz")), 0);
    EXPECT_GE(Zeile("Zusatzwert"), 0);
    // Developer access with profile 2 may edit fixed parameters.
    Waehlen("Seriennummer");
    EXPECT_TRUE(fenster_->cEdit->isEnabled());
}

TEST_F(ModulTest, FesteParameterSindGesperrt) {
    Zeigen();
    Waehlen("Seriennummer");
    ASSERT_EQ(fenster_->AktivesControl, fenster_->cEdit);
    EXPECT_FALSE(fenster_->cEdit->isEnabled());
    Datei->NurLesen = true;
    Waehlen("Stationsname");
    EXPECT_FALSE(fenster_->cEdit->isEnabled());
}

TEST_F(ModulTest, SymbolspalteFolgtDenEinstellungen) {
    Zeigen();
    EXPECT_EQ(fenster_->cGridParameter->columnWidth(2), 80);
    for (int i = 0; i < 5; ++i) Einstellungen->SetFlagAnzeigen(i, i == 1 || i == 3);
    fenster_->AnzeigeAktualisieren(7, nullptr);
    EXPECT_EQ(fenster_->cGridParameter->columnWidth(2), 32);
    for (int i = 0; i < 5; ++i) Einstellungen->SetFlagAnzeigen(i, false);
    fenster_->AnzeigeAktualisieren(7, nullptr);
    EXPECT_EQ(fenster_->cGridParameter->columnWidth(2), 0);
    const int c0 = fenster_->cGridParameter->columnWidth(0);
    EXPECT_EQ(c0, fenster_->cSplitter->x() - fenster_->cGridParameter->x());
    EXPECT_EQ(fenster_->cGridParameter->columnWidth(1),
              fenster_->cGridParameter->viewport()->width() - c0 - 4);
}

TEST_F(ModulTest, ZweigeAufUndZu) {
    Zeigen();
    ProtokollLeeren();
    const int vorher = fenster_->ZeilenAnzahl();
    fenster_->ZelleWaehlen(0, 0);
    Taste(fenster_->cGridParameter, Qt::Key_Return);  // collapses the block
    EXPECT_EQ(fenster_->ZeilenAnzahl(), 2);
    EXPECT_EQ(fenster_->Zeilenzustand(0), 1);
    EXPECT_EQ(Wert("TEDIT", "PROTOKOLL"), "");  // the tree state is no value
    fenster_->mAnzeigeAlleAuf->trigger();
    EXPECT_EQ(fenster_->ZeilenAnzahl(), vorher);
    fenster_->mAnzeigeAlleZu->trigger();
    EXPECT_EQ(fenster_->ZeilenAnzahl(), 2);
    fenster_->ZelleWaehlen(0, 0);
    fenster_->mAnzeigeAuf->trigger();
    EXPECT_EQ(fenster_->ZeilenAnzahl(), vorher);
}

TEST_F(ModulTest, BildTastenUndSeitenwechsel) {
    Zeigen();
    fenster_->resize(650, 140);  // a few rows fit
    QApplication::processEvents();
    fenster_->ZelleWaehlen(0, 0);
    for (int i = 0; i < 10; ++i) Taste(fenster_->cGridParameter, Qt::Key_PageDown);
    EXPECT_EQ(fenster_->AktuelleZeile(), fenster_->ZeilenAnzahl() - 1);  // stops at the last row
    Taste(fenster_->cGridParameter, Qt::Key_PageUp);
    EXPECT_LT(fenster_->AktuelleZeile(), fenster_->ZeilenAnzahl() - 1);
    // A page change keeps the row index and places the editor again.
    fenster_->resize(650, 500);
    Waehlen("Grenzwert");
    fenster_->cSeitenTabs->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(fenster_->AktuelleZeile(), 2);
    EXPECT_EQ(fenster_->AktivesControl, fenster_->cLCombo);  // "Bezug", a reference list
}

TEST_F(ModulTest, ZugriffsflagsImEntwicklermodus) {
    UI().Laufmodus = 1;
    Zeigen();
    fenster_->ZelleWaehlen(2, Zeile("Stationsname"));
    ProtokollLeeren();
    dialoge_.push_back([](QDialog& d) {
        auto& f = dynamic_cast<TFmFlags&>(d);
        EXPECT_EQ(f.windowTitle(), "Zugriffsflags editieren");
        EXPECT_FALSE(f.Angekreuzt(3));
        f.Ankreuzen(3, true);
        return 1;
    });
    notizen_.clear();
    Taste(fenster_->cGridParameter, Qt::Key_Return);
    EXPECT_EQ(Protokoll(), "F1.0=0;F1.1=0;F1.2=0;F1.3=1;F1.4=0;");
    EXPECT_EQ(Codes(), (std::vector<int>{2}));
    // Cancel changes nothing and sends no notice.
    ProtokollLeeren();
    notizen_.clear();
    dialoge_.push_back([](QDialog& d) {
        dynamic_cast<TFmFlags&>(d).Ankreuzen(0, true);
        return 2;
    });
    Taste(fenster_->cGridParameter, Qt::Key_Return);
    EXPECT_EQ(Protokoll(), "");
    EXPECT_TRUE(notizen_.empty());
    // Developer mode edits every parameter and hides the extra functions.
    Waehlen("Seriennummer");
    EXPECT_TRUE(fenster_->cEdit->isEnabled());
}

TEST_F(ModulTest, ZusatzfunktionenSpeichernUndLaden) {
    Oeffnen("MODULSPEICHERN=JA\r\n", "TEDIT_MODULSPEICHERN=JA\r\nKIVO-T_1.00_TEDIT=1000\r\n");
    fenster_ = std::make_unique<TFmModul>();
    fenster_->ModulSetzen(&Modul("TEDIT"));
    fenster_->show();
    Notiz = [this](int art, TDLLModul* m) { fenster_->AnzeigeAktualisieren(art, m); };
    EXPECT_TRUE(fenster_->mZusatzfunktionen->menuAction()->isVisible());
    // The memory check: 1234 bytes of image against a budget of 1000.
    EXPECT_TRUE(fenster_->mAnzeigeSpeicher->isVisible());
    fenster_->mAnzeigeSpeicher->trigger();
    ASSERT_TRUE(Gezeigt(210));
    EXPECT_EQ(meldungen_.back().Text,
              "Die Länge der Parametrierung für Modul Editortest beträgt 1234 Bytes.\nEs stehen aber nur "
              "1000 Bytes zur Verfügung.\n\nDie Parametrierung passt nicht ins Gerät!");
    // Save the module, change a value, load the file back.
    const std::string datei = Pfad("modul.ini");
    Schreiben(datei, "alt");
    fenster_->DateiWaehlen = [&](bool) { return datei; };
    fenster_->mZusatzModulSpeichern->trigger();
    const std::string text = Lesen(datei);
    EXPECT_NE(text.find("GRENZE=50"), std::string::npos) << text;
    EXPECT_NE(text.find("MODUS=5"), std::string::npos);
    // A write that fails (a full disk) keeps the file and says so.
    {
        hosttest::Dateigrenze voll(0);
        fenster_->mZusatzModulSpeichern->trigger();
    }
    EXPECT_EQ(Lesen(datei), text);
    EXPECT_TRUE(Gezeigt(TxtSpeichernFehlgeschlagen));
    for (const auto& e : std::filesystem::directory_iterator(Pfad("")))
        EXPECT_EQ(e.path().filename().string().find("modul.ini."), std::string::npos) << e.path();
    // The save takes the file's lock as every save of the set does: without it, nothing is written.
    Schreiben(datei, "alt");
    meldungen_.clear();
    {
        const platform::iofault::FailNth f(platform::iofault::Call::Flock, 1, ENOLCK);
        fenster_->mZusatzModulSpeichern->trigger();
        EXPECT_TRUE(f.hit());
    }
    EXPECT_EQ(Lesen(datei), "alt");
    ASSERT_EQ(Nummern(), std::vector<int>{TxtSpeichernFehlgeschlagen});
    EXPECT_EQ(meldungen_.back().Text, "Keine Sperren verfügbar\nDie Datei " + datei +
                                          " wurde nicht gespeichert; die alte Datei bleibt unverändert.");
    fenster_->mZusatzModulSpeichern->trigger();
    ASSERT_EQ(Lesen(datei), text);
    Waehlen("Grenzwert");
    QTest::keyClicks(fenster_->cEdit, "99");
    Taste(fenster_->cEdit, Qt::Key_Return);
    ASSERT_EQ(Wert("TEDIT", "GRENZE"), "99");
    antworten_.push_back(mrNo);
    fenster_->mZusatzModulLaden->trigger();
    EXPECT_EQ(Wert("TEDIT", "GRENZE"), "99");  // No: nothing happens
    meldungen_.clear();
    notizen_.clear();
    fenster_->mZusatzModulLaden->trigger();
    ASSERT_TRUE(Gezeigt(207));
    // A new library (fresh globals) read the file with mode 4.
    EXPECT_EQ(Wert("TEDIT", "GRENZE"), "50");
    EXPECT_EQ(Protokoll(), "L4;");
    EXPECT_EQ(fenster_->Modul, Datei->ModulMitName("TEDIT"));
    EXPECT_EQ(fenster_->ZellText(1, Zeile("Grenzwert")), "50");
    EXPECT_FALSE(fenster_->Beschaeftigt);
    EXPECT_TRUE(Gezeigt(TxtModuleLoadedFehlt));
    EXPECT_EQ(Codes().back(), 8);
}

TEST_F(ModulTest, ZusatzfunktionenNurMitBeidenSchluesseln) {
    Oeffnen("MODULSPEICHERN=JA\r\n", "TEDIT_MODULSPEICHERN=ja\r\n");
    TFmModul f;
    f.ModulSetzen(&Modul("TEDIT"));
    EXPECT_FALSE(f.mZusatzfunktionen->menuAction()->isVisible());  // exactly "JA"
    EXPECT_FALSE(f.mAnzeigeSpeicher->isVisible());                 // no budget
}

TEST_F(ModulTest, ZeilenStehenAufDenStellvertreternDesModuls) {
    Oeffnen();
    TDLLModul& m = Modul("TEDIT");
    ASSERT_FALSE(m.Parameter.empty());
    const QString seite = QString::fromStdString(m.Parameter[0]->Registerseite());
    TModulZeilen z;
    z.Aufbauen(&m, seite);
    ASSERT_GT(z.Anzahl(), 1);
    EXPECT_EQ(z.Seite(), seite);
    EXPECT_EQ(z[0].P, m.Parameter[0].get());
    EXPECT_EQ(z[0].Tiefe, 0);
    EXPECT_TRUE(z.Gueltig(&m));
    EXPECT_EQ(z.ZeileMitKennung(z[1].P->Kennung), 1);
    EXPECT_EQ(z.ZeileMitKennung(-5), -1);
    // A page nobody has, and no module: no rows.
    z.Aufbauen(&m, QStringLiteral("gibt es nicht"));
    EXPECT_TRUE(z.Leer());
    z.Aufbauen(nullptr, seite);
    EXPECT_TRUE(z.Leer());
    EXPECT_TRUE(z.Gueltig(nullptr));
    // Rebuilt proxies leave the rows stale.
    z.Aufbauen(&m, seite);
    m.ListenAufbauen();
    EXPECT_FALSE(z.Gueltig(&m));
}

TEST_F(ModulTest, TextKuerzen) {
    QFont font;
    const QFontMetrics fm(font);
    EXPECT_EQ(TFmModul::TextKuerzen("kurz", 200, fm), "kurz");
    const int a = fm.horizontalAdvance("a");
    const QString lang(40, u'x');
    EXPECT_EQ(TFmModul::TextKuerzen(lang, 10 * a, fm), QString(9, u'x') + "...");
}

TEST_F(ModulTest, Bildschirmfoto) {
    Zeigen();
    Waehlen("Betriebsart");
    QApplication::processEvents();
    guitest::Bildschirmfoto(fenster_->grab().toImage(), "kivopara_modulfenster.png");
}
