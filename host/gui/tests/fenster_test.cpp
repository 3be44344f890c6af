/*
 * Drives the main window, its start wizard and its dialogs with simulated clicks, and checks the
 * opened parameter set, the menus, the recorded messages and the files left on disk. Most tests go
 * through Zeigen, which prepares the catalogue and command line, builds the window and waits until
 * the first activation is over. A dialog blocks the code that opens it, so its BeiModal handler
 * has to be registered beforehand; it fills captured locals that are checked afterwards. The open
 * set is the global Datei, while meldungen_ and antworten_ hold the messages shown and the replies
 * to them. Two plain tests check the placement arithmetic of AufBildschirm without a window, and
 * two others also start the real executable.
 */
#include "GuiTestUmgebung.h"

#include "host/comm/uLogger.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Finfo.h"
#include "host/gui/Kindfenster.h"
#include "host/gui/Start.h"
#include "host/gui/Speicherdienst.h"
#include "host/gui/feinstellungen.h"
#include "host/gui/Fenstereinsatz.h"
#include "host/gui/Fensterlage.h"
#include "host/gui/fModul.h"
#include "host/gui/fmain.h"
#include "host/gui/fneu.h"
#include "host/gui/fprotokoll.h"
#include "platform/inifile.h"
#include "platform/instancelock.h"
#include "platform/fileio.h"
#include "platform/version.h"

#include "KitStrings.h"
#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QStatusBar>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

using namespace host;
namespace fs = std::filesystem;
using guitest::BeiModal;
using guitest::Warten;

namespace {

// Puts a type list with the single device KIVO-T ahead of the shared test catalogue. Both
// arguments are handed on unchanged, so they need their own CRLF line ends, as Entwickler()
// supplies.
std::string Katalog(const std::string& global = "", const std::string& extra = "") {
    return "[Typen]\r\nKIVO-T\r\n" + hosttest::Katalog(global, extra);
}

// A line for the global argument of Katalog that gives developer access: the wizard then starts on
// page 0 and can lead to run mode 1.
std::string Entwickler() { return "BERECHTIGUNG=" + EntwicklerCodeStandard() + "\r\n"; }

// Lists what a user would see in the menu, in order, without separators and hidden actions. The
// texts keep Qt's escaping, so a module called Test&Basis appears as "Test&&Basis".
QStringList Eintraege(const QMenu* m) {
    QStringList t;
    for (const QAction* a : m->actions())
        if (!a->isSeparator() && a->isVisible()) t << a->text();
    return t;
}

// Counterpart of Eintraege for the menu bar; titles keep the single & that marks their shortcut
// letter.
QStringList Leiste(const QMenuBar* b) {
    QStringList t;
    for (const QAction* a : b->actions())
        if (a->isVisible()) t << a->text();
    return t;
}

// Tells whether a file was replaced: the tests compare the number before and after a save and take
// a different one as proof of writing, even when the contents would be equal. The structure starts
// zeroed, so a path that cannot be examined gives 0.
ino_t Inode(const std::string& pfad) {
    struct stat s{};
    ::stat(pfad.c_str(), &s);
    return s.st_ino;
}

// Without a position QTest clicks the middle of the widget; the fixed point stays near the top
// left corner however wide the widget is.
void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// Fixture that owns the main window on top of the environment of FensterTest. Tests that must act
// between construction and show() fill haupt_ themselves instead of calling Zeigen.
class HostGuiFenster : public guitest::FensterTest {
protected:
    void TearDown() override {
        // The window goes first, while the environment that the base class takes down is still
        // there for its destructor.
        haupt_.reset();
        FensterTest::TearDown();
    }
    // Starts the main window on the catalogue and command line and waits
    // until its first activation is done.
    TFmKivoParaMain& Zeigen(const std::string& katalog, std::vector<std::string> parameter = {}) {
        // Has to come before the constructor, because the window is built from the catalogue and
        // parameters prepared here.
        Starten(katalog, std::move(parameter));
        // On a second call in the same test the new window is complete before the assignment
        // destroys the old one. References returned by the earlier call are invalid from then on.
        haupt_ = std::make_unique<TFmKivoParaMain>();
        haupt_->show();
        // The wizard runs within this wait when no record is given. A timeout is reported as a
        // failure, but the window is still returned, so callers check Geschlossen or Datei before
        // going on.
        EXPECT_TRUE(Warten([&] { return !haupt_->ErsteAktivierung; }));
        QApplication::processEvents();
        return *haupt_;
    }
    // Writes the record afresh on each call and returns its path, so a test that calls it in a
    // loop starts every round from the same contents.
    std::string Datensatz() { return KvpSchreiben("station.kvp", hosttest::StandardZeilen()); }
    // The program as a second process on this test's folders.
    void Umgebung(QProcess& p) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the second process create windows without a display. The
        // rest of the environment is inherited, apart from the two XDG folders below, which point
        // into the test's own directories.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(Pfad("run")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(Pfad("cfg")));
        p.setProcessEnvironment(env);
    }
    // Counts the messages with this number recorded so far; tests clear meldungen_ first when
    // those from opening must not count.
    int Anzahl(int nummer) const {
        int n = 0;
        for (const auto& m : meldungen_) n += m.Nummer == nummer ? 1 : 0;
        return n;
    }
    // Empty until a test starts the window; resetting it destroys the window.
    std::unique_ptr<TFmKivoParaMain> haupt_;
};

TEST_F(HostGuiFenster, WizardWithOneVersionAndOneStandardReachesOkAndOpensTheSet) {
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    // The starting values are the opposite of what is expected below, so the test also fails if
    // the handler does not run at all.
    int seite = -1;
    bool zurueck = true;
    QString titel;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        seite = d.Seite();
        zurueck = d.cPbZurueck->isEnabled();
        titel = d.windowTitle();
        guitest::Bildschirmfoto(d.grab().toImage(), "kivopara_assistent.png");
        // With one version and one standard to choose from, a single click carries the wizard from
        // page 1 to its end.
        Klick(d.cPbWeiter);
    });
    TFmKivoParaMain& w = Zeigen(Katalog());
    EXPECT_EQ(seite, 1);  // page 0 only with developer access
    EXPECT_FALSE(zurueck);
    EXPECT_EQ(titel, QStringLiteral("Neue Parametrierung"));
    ASSERT_FALSE(w.Geschlossen) << Texte().size();
    ASSERT_TRUE(Datei);
    EXPECT_EQ(Datei->Geraet, "KIVO-T");
    EXPECT_EQ(Datei->Version, "1.00");
    // A normal set made from a template is not tied to the template's file, unlike in run mode 1,
    // where the path is kept.
    EXPECT_TRUE(Datei->Dateiname.empty());
    ASSERT_EQ(Datei->Module.size(), 2u);
    EXPECT_EQ(w.Laufmodus, 0);
    EXPECT_EQ(w.Speicherdienst().Version, "1.00");
    EXPECT_TRUE(w.Speicherdienst().Dateiname.empty());
    // The && is Qt's spelling of a literal ampersand in a menu text; the tooltip below shows the
    // same name with a single one.
    EXPECT_EQ(Eintraege(w.mModule), (QStringList{"Test&&Basis", "Testumwerter"}));
    EXPECT_TRUE(w.cPbModul[0]->isVisible());
    EXPECT_EQ(w.cPbModul[0]->toolTip(), QStringLiteral("Test&Basis"));
    EXPECT_TRUE(w.cPbModul[1]->isVisible());
    // The set has two modules, at indexes 0 and 1, so the third button stays hidden.
    EXPECT_FALSE(w.cPbModul[2]->isVisible());
    EXPECT_NE(w.Uebersicht(), nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("kal-dor Parametrierprogramm"));
    EXPECT_FALSE(w.mLaufzeit->menuAction()->isVisible());
    EXPECT_FALSE(w.mOptionenProtokoll->isVisible());  // no debug key
}

TEST_F(HostGuiFenster, WizardListsOnlyDevicesWithAVersionInTheLanguage) {
    // KIVO-AR is a type of the catalogue without a version in this language's section.
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    QStringList geraete;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        for (int i = 0; i < d.cLGeraete->count(); ++i) geraete << d.cLGeraete->item(i)->text();
        Klick(d.cPbWeiter);
    });
    // Uses the shared catalogue directly, because the local Katalog would bring its own type list
    // without KIVO-AR.
    TFmKivoParaMain& w = Zeigen("[Typen]\r\nKIVO-AR\r\nKIVO-T\r\n" + hosttest::Katalog());
    EXPECT_EQ(geraete, QStringList{QStringLiteral("KIVO-T")});
    ASSERT_FALSE(w.Geschlossen);
    ASSERT_TRUE(Datei);
    EXPECT_EQ(Datei->Geraet, "KIVO-T");
}

TEST_F(HostGuiFenster, WizardCancelEndsTheProgram) {
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    BeiModal<TFmNeu>([](TFmNeu& d) { Klick(d.cPbAbbrechen); });
    // Zeigen returns here too: cancelling the wizard still completes the first activation, with
    // the window closed.
    TFmKivoParaMain& w = Zeigen(Katalog());
    EXPECT_TRUE(w.Geschlossen);
    EXPECT_FALSE(w.isVisible());
}

// No template is created here. The first click on cPbWeiter stops at page 4 with message 105 and
// the caption Ok, and the second finishes; the count of 1 shows that the second click does not
// repeat the warning.
TEST_F(HostGuiFenster, WizardWithoutStandardWarnsOnceOffersHelpAndStillFinishes) {
    QString knopf;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        Klick(d.cPbHilfe);
        Klick(d.cPbWeiter);
        knopf = d.cPbWeiter->Caption();  // page 4 without a standard: waits for OK
        Klick(d.cPbWeiter);
    });
    TFmKivoParaMain& w = Zeigen(Katalog());
    EXPECT_EQ(knopf, QStringLiteral("Ok"));
    EXPECT_EQ(Anzahl(105), 1) << ::testing::PrintToString(Texte());
    EXPECT_EQ(Anzahl(TxtHilfeFehlt), 1);
    // The count above has already established that the message occurred once, so this loop cannot
    // pass by finding nothing.
    for (const auto& m : meldungen_) {
        if (m.Nummer == TxtHilfeFehlt) {
            EXPECT_EQ(m.Text, "Die Hilfedatei " + Programm() + "kivopara.hlp ist nicht vorhanden.");
        }
    }
    ASSERT_FALSE(w.Geschlossen);
    EXPECT_EQ(Datei->Module.size(), 2u);  // a set from the plug-ins' defaults
}

TEST_F(HostGuiFenster, DevelopersChooseTheStandardModeAndNeverFinishOnTheirOwn) {
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    int start = -1;
    QString titel;
    QStringList standards;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        start = d.Seite();
        // This choice on page 0 leads to run mode 1, in which a standard is edited instead of a
        // normal set.
        Klick(d.cOptTXUser);
        Klick(d.cPbWeiter);  // page 1
        Klick(d.cPbWeiter);  // through 2 and 3 to 4
        titel = d.windowTitle();
        for (int i = 0; i < d.cLParametrierungen->count(); ++i)
            standards << d.cLParametrierungen->item(i)->text();
        // Selecting a row from code does not count as a click, so the click handler is called by
        // hand afterwards. Row 0 is "<Neu>", which starts a new standard.
        d.cLParametrierungen->setCurrentRow(0);
        d.cLParametrierungen->item(0)->setSelected(true);
        d.cLParametrierungenClick();
        Klick(d.cPbWeiter);
    });
    TFmKivoParaMain& w = Zeigen(Katalog(Entwickler()));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(titel, QStringLiteral("Neue Standardparametrierung KIVO-T Version 1.00"));
    EXPECT_EQ(standards, (QStringList{"<Neu>", "Standard"}));
    ASSERT_FALSE(w.Geschlossen);
    EXPECT_EQ(w.Laufmodus, 1);
    EXPECT_TRUE(w.mLaufzeit->menuAction()->isVisible());
    // In run mode 1 the normal save entry gives way to the one for standards.
    EXPECT_FALSE(w.mDateiSpeichern->isVisible());
    EXPECT_TRUE(w.mDateiSpeichernStandard->isVisible());
    EXPECT_TRUE(w.cPbPObjekt[1]->isVisible());
    EXPECT_EQ(Eintraege(w.mLaufzeit), (QStringList{"Export-DPs einstellen...", "Test&&Basis", "Testumwerter"}));
    EXPECT_TRUE(w.mProfilTrivalux->isVisible());
}

TEST_F(HostGuiFenster, RecordNameInTheCaptionModuleMenuAndModuleWindowsOncePerModule) {
    const std::string datei = Datensatz();
    // The name follows -n directly within the same argument, so it may contain a space.
    TFmKivoParaMain& w = Zeigen(Katalog(), {datei, "-nMessung Nord"});
    ASSERT_FALSE(w.Geschlossen) << ::testing::PrintToString(Texte());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("kal-dor Parametrierprogramm [Datensatz: Messung Nord]"));
    EXPECT_EQ(Datei->Dateiname, datei);
    EXPECT_EQ(w.Speicherdienst().Bezeichnung, "Messung Nord");
    EXPECT_EQ(Eintraege(w.mModule), (QStringList{"Test&&Basis", "Testumwerter"}));
    EXPECT_EQ(Leiste(w.menuBar()),
              (QStringList{"&Datei", "&Module", "&Optionen", "&Fenster", "&Hilfe"}));
    // Three triggers for two modules: module 1 by its button, module 0 by the menu, then module 1
    // again. The last must reuse the open window, hence the count of 2 below.
    w.cPbModul[1]->trigger();
    w.mModule->actions()[0]->trigger();
    w.cPbModul[1]->trigger();
    int module = 0;
    for (THostKindfenster* k : w.Kinder()) module += k->Art() == KindArt::Modul ? 1 : 0;
    EXPECT_EQ(module, 2);
    w.mFensterStandardClick();
    QApplication::processEvents();
    EXPECT_TRUE(w.cPbSpeichern->isEnabled());
    guitest::Bildschirmfoto(w.grab().toImage(), "kivopara_hauptfenster.png");
    // The command line is handled on the first activation only.
    w.ErsteAktivierungBearbeiten();
    EXPECT_EQ(Datei->Dateiname, datei);
}

// Cancel leaves the window open, the set marked as changed and the file untouched. No closes and
// drops the mark without writing. Yes writes the file, seen by its new inode, and closes.
TEST_F(HostGuiFenster, ClosingWithChangesAsksAndHonoursTheAnswer) {
    struct Fall { int antwort; bool geschlossen; bool gespeichert; };
    for (const Fall f : {Fall{mrCancel, false, false}, Fall{mrNo, true, false}, Fall{mrYes, true, true}}) {
        SCOPED_TRACE(f.antwort);
        const std::string datei = Datensatz();
        // Taken after Datensatz, which writes the file itself in every round; an earlier value
        // would prove nothing about the save.
        const ino_t vorher = Inode(datei);
        TFmKivoParaMain& w = Zeigen(Katalog(), {datei, "-nStation"});
        // Discards whatever opening the record may have reported, so that the closing question has
        // to be the one message left.
        meldungen_.clear();
        Datei->Geaendert = true;
        antworten_ = {f.antwort};
        w.close();
        ASSERT_EQ(meldungen_.size(), 1u) << ::testing::PrintToString(Texte());
        EXPECT_EQ(meldungen_[0].Nummer, 214);
        EXPECT_EQ(meldungen_[0].Text, "Wollen Sie die Änderungen speichern?");
        EXPECT_TRUE(meldungen_[0].MitAbbrechen);
        EXPECT_EQ(w.Geschlossen, f.geschlossen);
        // The mark survives just where the window stays open; both No and Yes clear it.
        EXPECT_EQ(Datei->Geaendert, !f.geschlossen);
        EXPECT_EQ(Inode(datei) != vorher, f.gespeichert);
        // Ends this round's window before the next round rewrites the record and starts again.
        haupt_.reset();
    }
}

TEST_F(HostGuiFenster, ReadOnlySetCannotBeSavedAndClosesWithoutQuestion) {
    // -R opens the record read-only. The set is marked as changed below, yet closing neither asks
    // nor shows a message.
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz(), "-R"});
    EXPECT_FALSE(w.mDateiSpeichern->isEnabled());
    EXPECT_FALSE(w.cPbSpeichern->isEnabled());
    meldungen_.clear();
    Datei->Geaendert = true;
    w.close();
    EXPECT_TRUE(w.Geschlossen);
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(HostGuiFenster, EndingSwitchesCloseTheWindow) {
    const std::string datei = Datensatz();
    const std::string vorher = Lesen(datei);
    TFmKivoParaMain& w = Zeigen(Katalog(), {datei, "-p", "-prepare"});
    EXPECT_TRUE(w.Geschlossen);
    EXPECT_NE(Lesen(datei), vorher);  // now a binary container
    // rfind with position 0 looks at the beginning alone: it gives 0 if the file starts with the
    // text and npos otherwise. The plain record starts with [Inhalt], the prepared one must not.
    EXPECT_NE(Lesen(datei).rfind("[Inhalt]", 0), 0u);
}

TEST_F(HostGuiFenster, WizardOpensCentredOnTheScreenWithoutTheProfileChoice) {
    // Zeigen is not used, because the actions are checked and the window moved between
    // construction and show().
    Starten(Katalog());
    haupt_ = std::make_unique<TFmKivoParaMain>();
    EXPECT_FALSE(haupt_->cPbProfilAktion->isVisible());
    EXPECT_FALSE(haupt_->cTrenner->isVisible());
    // A small window in the corner has its middle near (200, 150). A dialog centred on its parent
    // instead of on the screen would therefore be noticed.
    haupt_->setGeometry(0, 0, 400, 300);
    QPoint mitte, bildschirm;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        mitte = d.frameGeometry().center();
        bildschirm = d.screen()->availableGeometry().center();
        d.reject();
    });
    haupt_->show();
    EXPECT_TRUE(Warten([&] { return haupt_->Geschlossen; }));
    // Allows two pixels in total, x and y added, for rounding when halving odd sizes.
    EXPECT_LE((mitte - bildschirm).manhattanLength(), 2) << mitte.x() << "," << mitte.y();
    // With developer access the profile choice is there from the start.
    haupt_.reset();
    // This window is not shown at all, so the profile choice must already be settled by the
    // constructor.
    Starten(Katalog(Entwickler()));
    haupt_ = std::make_unique<TFmKivoParaMain>();
    EXPECT_TRUE(haupt_->cPbProfilAktion->isVisible());
}

TEST_F(HostGuiFenster, StatusLineIsEmptyOnceTheSetIsShown) {
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty()) << w.statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(w.statusBar()->isVisible());
    // A later link check, as after an edit, leaves nothing behind either.
    Datei->AlleVerknuepfungenPruefen();
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(w.statusBar()->isVisible());
}

TEST_F(HostGuiFenster, TheHostLanguageIsAUserSettingThatQtsDialogsFollow) {
    struct Fall {
        const char* einstellung;
        const char* sprache;
        const char* titel;
        const char* drucken;
        const char* ja;
        const char* dateifehler;
    };
    // An empty setting means German. German comes again after English to prove that the texts
    // switch back, which also leaves the process in German for the tests that follow.
    const Fall faelle[] = {
        {"", "DE", "kal-dor Parametrierprogramm", "Drucken", "Ja", "kann nicht geöffnet werden"},
        {"Sprache=EN\r\n", "EN", "kal-dor parametrization program", "Print", "Yes", "Cannot open file"},
        {"Sprache=DE\r\n", "DE", "kal-dor Parametrierprogramm", "Drucken", "Ja", "kann nicht geöffnet werden"},
    };
    for (const Fall& f : faelle) {
        // The settings file must be in place before Starten and OberflaechenspracheSetzen, since
        // the language chosen there depends on it.
        Schreiben(EinstellungenDatei(), std::string("[TL-Kivo Einstellungen]\r\n") + f.einstellung);
        Starten(Katalog());
        OberflaechenspracheSetzen();
        EXPECT_EQ(Sprache, f.sprache);
        EXPECT_EQ(Text(168), f.titel);
        // The same choice has to reach four sources of text: the host's own, Qt's print preview,
        // the control kit and the platform layer's errors.
        EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print"), QString::fromUtf8(f.drucken));
        EXPECT_EQ(kit::KitString(11602), QString::fromUtf8(f.ja));
        // The file does not exist, so the read must throw; getting past it is a failure of its
        // own.
        try {
            platform::readFile(Pfad("gibtesnicht.kvp"));
            ADD_FAILURE();
        } catch (const platform::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(f.dateifehler), std::string::npos) << e.what();
        }
    }
}

TEST_F(HostGuiFenster, EnglishWizardMakesAWorkingBaseSystemSetFromItsStandard) {
    // Links the built module, the templates and their settings into the test's program folder,
    // where the host looks for them. Links avoid copying, so the targets must not be written to.
    for (const char* n : {"basis_411_e.so", "modern.bmp", "KIVO-B", "EN", "standardpara.ini"})
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + n, Programm() + n);
    Schreiben(EinstellungenDatei(), "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n");
    OberflaechenspracheSetzen();
    std::string standard;
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        // The shipped catalogue offers several devices, so the row is found by its text and not by
        // a fixed index.
        for (int i = 0; i < d.cLGeraete->count(); ++i)
            if (d.cLGeraete->item(i)->text() == QStringLiteral("KIVO-B")) d.cLGeraete->setCurrentRow(i);
        d.cLGeraeteClick();
        // Clicks on until the wizard closes, four times at most. The limit keeps a wizard that
        // stops on a page from looping forever; the checks after Zeigen then report it.
        for (int i = 0; i < 4 && d.isVisible(); ++i) Klick(d.cPbWeiter);
        // Read here because the dialog object may be gone once the handler has returned.
        standard = d.StandardDatei;
    });
    TFmKivoParaMain& w = Zeigen(Lesen(std::string(KIVO_BIN_DIR) + "/kaldor.ini"));
    ASSERT_FALSE(w.Geschlossen);
    ASSERT_TRUE(Datei);
    EXPECT_EQ(Datei->Geraet, "KIVO-B");
    EXPECT_EQ(Datei->Version, "4.11");
    EXPECT_NE(standard.find("/EN/KIVO-B/4.11/"), std::string::npos) << standard;
    // Every choice of the new set holds a value its module offers.
    std::vector<std::string> ungueltig;
    // Walks the parameter tree depth first and builds a path such as "/Group/Item" on the way, so
    // a failure names the exact parameter. It is a std::function because a lambda stored with auto
    // cannot call itself by name.
    std::function<void(const TDLLParameter&, const std::string&)> gehen = [&](const TDLLParameter& p, const std::string& pfad) {
        const std::string hier = pfad + "/" + p.Bezeichnung();
        if (p.Inhalt() == "<invalid>") ungueltig.push_back(hier);
        for (const TParameterKind& k : p.Kinder) gehen(*k.get(), hier);
    };
    ASSERT_EQ(Datei->Module.size(), 1u);
    for (const auto& p : Datei->Module[0]->Parameter) gehen(*p, "");
    EXPECT_TRUE(ungueltig.empty()) << ::testing::PrintToString(ungueltig);
    StandardFensterSetzen();
}

TEST_F(HostGuiFenster, EnglishHostOpensTheEnglishBaseSystemOnItsFirstPage) {
    // The shipped catalogue and the English base system beside the program.
    for (const char* n : {"basis_411_e.so", "modern.bmp", "KIVO-B"})
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + n, Programm() + n);
    Schreiben(EinstellungenDatei(), "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n");
    Starten(Lesen(std::string(KIVO_BIN_DIR) + "/kaldor.ini"));
    OberflaechenspracheSetzen();
    ASSERT_EQ(Sprache, "EN");
    // Device and version are set by hand, taking the place of the wizard; Oeffnen then loads the
    // set from them.
    Datei->Geraet = "KIVO-B";
    Datei->Version = "4.11";
    ASSERT_TRUE(Datei->Oeffnen()) << ::testing::PrintToString(Texte());
    FensterEinsetzen();
    haupt_ = std::make_unique<TFmKivoParaMain>();
    // Otherwise show() would start the first activation and bring up the wizard over the set
    // opened above.
    haupt_->ErsteAktivierung = false;  // the set is open already
    haupt_->resize(960, 730);
    haupt_->show();
    haupt_->ParametrierungAnzeigen();
    EXPECT_EQ(haupt_->windowTitle(), QStringLiteral("kal-dor parametrization program"));
    EXPECT_EQ(haupt_->mDatei->title(), QStringLiteral("&File"));
    ASSERT_EQ(Datei->Module.size(), 1u);
    haupt_->ModulFensterOeffnen(Datei->Module[0].get());
    TFmModul* m = nullptr;
    // Finds the module window among the children by its type, since the overview and other windows
    // are in the same list.
    for (THostKindfenster* k : haupt_->Kinder())
        if (auto* f = dynamic_cast<TFmModul*>(k)) m = f;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->windowTitle().startsWith(QStringLiteral("Module: "))) << m->windowTitle().toStdString();
    ASSERT_GT(m->cSeitenTabs->count(), 1);
    EXPECT_EQ(m->cSeitenTabs->currentIndex(), 0);
    QApplication::processEvents();
    guitest::Bildschirmfoto(haupt_->grab().toImage(), "kivopara_englisch_basis_411_e.png");
    // Closes the module windows while the set whose modules they show is still open.
    haupt_->KinderSchliessen();
    StandardFensterSetzen();
}

TEST_F(HostGuiFenster, OnlyAnInteractiveStartStoresTheWindowSize) {
    for (const char* schalter : {"-prepare", "-p"}) {
        // Empties the settings before each round, so a size stored by the first switch could not
        // be mistaken for one from the second.
        Schreiben(EinstellungenDatei(), "");
        Starten(Katalog(), {Datensatz(), schalter});
        haupt_ = std::make_unique<TFmKivoParaMain>();
        // Replaces printing with a stub that reports success, so -p runs through without a printer
        // or dialog. It must be set before show(), which sets the switches going.
        haupt_->DruckAusfuehren = [] { return true; };
        haupt_->show();
        EXPECT_TRUE(Warten([&] { return haupt_->Geschlossen; })) << schalter;
        // The window is destroyed before the file is read, so a size written as late as its
        // destructor would be caught as well.
        haupt_.reset();
        const platform::IniFile ini(EinstellungenDatei());
        // -1 is the default for a missing key and no possible width, so it proves that nothing was
        // stored.
        EXPECT_EQ(ini.readInteger(EinstellungenSektion, "Width", -1), -1) << schalter;
        EXPECT_EQ(ini.readInteger(EinstellungenSektion, "Height", -1), -1) << schalter;
    }
}

TEST_F(HostGuiFenster, WindowPositionIsStoredAndRestoredUnlessMaximized) {
    const std::string datei = Datensatz();
    {
        TFmKivoParaMain& w = Zeigen(Katalog(), {datei});
        w.move(40, 50);
        w.resize(800, 600);
        w.close();
    }
    const platform::IniFile ini(EinstellungenDatei());
    EXPECT_EQ(ini.readInteger(EinstellungenSektion, "Width", 0), 800);
    EXPECT_EQ(ini.readInteger(EinstellungenSektion, "Height", 0), 600);
    // Taken from the file instead of assuming 40 and 50: move() places the frame, whereas the
    // comparison below is with geometry(), which leaves the frame out. With a title bar the two
    // differ.
    const QPoint lage(ini.readInteger(EinstellungenSektion, "Left", -1), ini.readInteger(EinstellungenSektion, "Top", -1));
    {
        // The client area comes back where it was, frame or not.
        TFmKivoParaMain& w = Zeigen(Katalog(), {datei});
        EXPECT_EQ(w.width(), 800);
        EXPECT_EQ(w.height(), 600);
        EXPECT_EQ(w.geometry().topLeft(), lage);
        // Closing while maximized must not replace the stored normal size; the width read
        // afterwards is still 800.
        w.showMaximized();
        QApplication::processEvents();
        w.close();
    }
    // A new object reads the file as it is after the second close.
    const platform::IniFile danach(EinstellungenDatei());
    EXPECT_EQ(danach.readInteger(EinstellungenSektion, "Width", 0), 800);
}

TEST(HostFensterlage, AStoredWindowOffTheScreensComesBackOnTheNearest) {
    // Two screens side by side: x runs from 0 to 1919 on the first and from 1920 to 3199 on the
    // second, which is also 56 pixels less high.
    const QList<QRect> zwei = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // A rectangle is moved by as little as possible and shrunk just when it is too large. Example:
    // (3300, 900) with 800 x 600 is nearest to the second screen, so x becomes 1920 + 1280 - 800 =
    // 2400 and y becomes 1024 - 600 = 424. For (100, 5000) with 960 x 730 the first screen gives y
    // = 1080 - 730 = 350.
    struct Fall {
        QRect gespeichert, erwartet;
    } faelle[] = {
        {{100, 122, 960, 730}, {100, 122, 960, 730}},      // on the first screen: as stored
        {{2000, 50, 800, 600}, {2000, 50, 800, 600}},      // on the second screen
        {{1800, 40, 960, 730}, {1800, 40, 960, 730}},      // across both
        {{100, -58, 960, 730}, {100, 0, 960, 730}},        // title row above the screens
        {{-990, 200, 960, 730}, {0, 200, 960, 730}},       // left of them
        {{3300, 900, 800, 600}, {2400, 424, 800, 600}},    // right of the second, below its foot
        {{100, 5000, 960, 730}, {100, 350, 960, 730}},     // far below the first
        {{-50, -50, 4000, 3000}, {0, 0, 1920, 1080}},      // larger than any screen
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AufBildschirm(f.gespeichert, {}, zwei), f.erwartet) << f.gespeichert.x() << "," << f.gespeichert.y();
    // Without any screen there is nothing to fit into, and the stored rectangle comes back
    // unchanged.
    EXPECT_EQ(AufBildschirm({5, 6, 7, 8}, {}, {}), QRect(5, 6, 7, 8));
}

TEST(HostFensterlage, AFramedWindowComesBackWithItsWholeFrameOnTheScreen) {
    const QList<QRect> schirm = {QRect(0, 0, 1600, 1000)};
    // Frame widths in the order left, top, right, bottom. The rectangles below describe the client
    // area, so the frame adds 2 to the width and 25 to the height.
    const QMargins rand(1, 20, 1, 5);
    // Example: a client of 960 x 730 has a frame 962 wide. Coming from x = 2400 the frame moves to
    // 1600 - 962 = 638, which puts the client at 639, and the top margin puts it at y = 20. The
    // last case shrinks to 1600 - 2 = 1598 by 1000 - 25 = 975.
    struct Fall {
        QRect gespeichert, erwartet;
    } faelle[] = {
        {{200, 122, 960, 730}, {200, 122, 960, 730}},    // title bar on the screen: as stored
        {{2400, -300, 960, 730}, {639, 20, 960, 730}},   // off every screen: the frame in the corner
        {{640, 0, 960, 730}, {639, 20, 960, 730}},       // client at the top: title bar above the screen
        {{100, 10, 960, 730}, {100, 20, 960, 730}},      // title bar half above the screen
        {{0, 0, 1600, 1000}, {1, 20, 1598, 975}},        // as large as the screen: the frame fits
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AufBildschirm(f.gespeichert, rand, schirm), f.erwartet) << f.gespeichert.x() << "," << f.gespeichert.y();
}

TEST_F(HostGuiFenster, SecondInstanceCreatesItsWindowsButNeverShowsThem) {
    // The test itself plays the first instance by holding the lock for its whole duration.
    platform::InstanceLock sperre(InstanzNachricht);
    ASSERT_TRUE(sperre.owns());
    // Starten is not called here, so the catalogue is written by hand to where KivoparaLauf
    // expects it.
    Schreiben(Programm() + "kaldor.ini", Katalog());
    bool schleife = false;
    Startablauf ablauf;
    ablauf.Optionen = {Programm(), {}};
    // The comma expression sets the flag and returns 0 as exit code. The exit code alone could not
    // show whether the loop was entered, so the flag is checked separately.
    ablauf.Nachrichtenschleife = [&] { return schleife = true, 0; };
    EXPECT_EQ(KivoparaLauf(ablauf), 0);
    EXPECT_FALSE(schleife);
    for (QWidget* t : QApplication::topLevelWidgets()) EXPECT_FALSE(t->isVisible());

    // The program itself ends at once while the lock is held.
    QProcess p;
    Umgebung(p);
    p.start(QStringLiteral(KIVO_KIVOPARA), {});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(HostGuiFenster, ASecondStartBringsTheRunningWindowToTheFront) {
    // The running instance: the lock, its listener and a minimised window.
    platform::InstanceLock sperre(InstanzNachricht);
    ASSERT_TRUE(sperre.owns());
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    // The returned object is the listener; it has to stay in scope until the second process has
    // made its call.
    const std::unique_ptr<QObject> dienst = InstanzDienstStarten({});
    w.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(w.isMinimized());
    QProcess p;
    Umgebung(p);
    p.start(QStringLiteral(KIVO_KIVOPARA), {});
    // Waits with Warten, which keeps events running in this process, so the listener can answer
    // and restore the window. waitForFinished blocks the thread and therefore comes afterwards.
    EXPECT_TRUE(Warten([&] { return !w.isMinimized(); }, std::chrono::seconds(20)));
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    // --help needs no display and prints the usage of both programs.
    p.start(QStringLiteral(KIVO_KIVOPARA), {QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(aus.startsWith(QStringLiteral("Aufruf: KIVOPARA"))) << aus.toStdString();
    EXPECT_TRUE(aus.contains(QStringLiteral("Aufruf: kivopara_cli")));
}

TEST_F(HostGuiFenster, SettingsDialogTakesProfileAndSymbolsAndStoresTheDefaultStandardAtOnce) {
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    StandardAnlegen("KIVO-T", "1.00", "Zweiter");
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    int profile = 0;
    QStringList standards;
    BeiModal<TFmEinstellungen>([&](TFmEinstellungen& d) {
        profile = d.cLUserprofil->count();
        guitest::Bildschirmfoto(d.grab().toImage(), "kivopara_einstellungen.png");
        d.cLUserprofil->setCurrentIndex(1);
        // Switches off the display flag with index 2; flag 1 is left alone and serves as the
        // cross-check below.
        Klick(d.cOptFlag[2]);
        d.PageControl1->setCurrentIndex(1);
        for (int i = 0; i < d.cLParametrierungen->count(); ++i) standards << d.cLParametrierungen->itemText(i);
        d.cLParametrierungen->setCurrentIndex(1);
        // QComboBox emits activated for a choice by the user but not for setCurrentIndex, so the
        // signal is sent by hand to have the new default standard stored.
        emit d.cLParametrierungen->activated(1);
        // Must leave the dialog open; otherwise the click on OK that follows would come too late
        // to take over the settings.
        d.reject();  // only OK closes
        Klick(d.cPbOk);
    });
    w.mOptionenEinstellungenClick();
    EXPECT_EQ(profile, 2);
    EXPECT_EQ(standards, (QStringList{"Standard", "Zweiter"}));
    EXPECT_EQ(Einstellungen->UserProfil, 1);
    EXPECT_FALSE(Einstellungen->GetFlagAnzeigen(2));
    EXPECT_TRUE(Einstellungen->GetFlagAnzeigen(1));
    EXPECT_FALSE(w.cPbKennwort->isChecked());
    EXPECT_TRUE(w.cPbEichschalter->isChecked());
    const platform::IniFile ini(Programm() + "standardpara.ini");
    // The default is stored per language and device: the section is the language, the key the
    // device and version joined by an underscore.
    EXPECT_EQ(ini.readString("DE", "KIVO-T_1.00"), "Zweiter");
}

TEST_F(HostGuiFenster, LogWindowShowsFreezesAndRefillsTheLog) {
    {
        // The debug key must be in the file before the window starts, as it decides whether the
        // log entry is visible in the menu.
        platform::IniFile ini(EinstellungenDatei());
        ini.writeString("TL-KIVO", "Debug", "1");
        ini.updateFile();
    }
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    ASSERT_TRUE(w.mOptionenProtokoll->isVisible());
    w.mOptionenProtokoll->trigger();
    TfmProtokoll* p = w.Protokollfenster();
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(p->cMemo->toPlainText().contains(QStringLiteral("Start TL-Kivo")));
    // The log window adds its own menu to the main menu bar, next to the existing ones.
    EXPECT_TRUE(Leiste(w.menuBar()).contains(QStringLiteral("Protokoll")));
    EXPECT_TRUE(Leiste(w.menuBar()).contains(QStringLiteral("&Datei")));
    // Freezing stops the display but not the logging: both lines written meanwhile are missing
    // from the memo now and appear after the second click.
    Klick(p->LoggerLockBtn);
    EXPECT_EQ(p->Stopp1->text(), QStringLiteral("Anzeige weiter"));
    ProtokollDebug("eins");
    ProtokollDebug("zwei");
    EXPECT_FALSE(p->cMemo->toPlainText().contains(QStringLiteral("zwei")));
    Klick(p->LoggerLockBtn);
    EXPECT_TRUE(p->cMemo->toPlainText().contains(QStringLiteral("eins")));
    EXPECT_TRUE(p->cMemo->toPlainText().contains(QStringLiteral("zwei")));
    Klick(p->Umfang3);
    EXPECT_EQ(Logger->ProtokollUmfang, 3);
    // The change of scope is itself logged, and it has to be the last line in the window.
    EXPECT_TRUE(p->cMemo->toPlainText().endsWith(QStringLiteral("\tProtokollumfang komplett")));
    w.mOptionenProtokoll->trigger();  // brought to the front, not a second one
    int protokolle = 0;
    for (THostKindfenster* k : w.Kinder()) protokolle += k->Art() == KindArt::Protokoll ? 1 : 0;
    EXPECT_EQ(protokolle, 1);
}

TEST_F(HostGuiFenster, FailedConversionReopensThePreviousSetAndASuccessfulOneShowsTheNewSet) {
    StandardAnlegen("KIVO-T", "1.00", "Standard");
    const std::string kaputt = StandardAnlegen("KIVO-T", "1.00", "Kaputt");
    std::string bytes = Lesen(kaputt);
    // Flips one bit in the template, which is enough for opening it to fail with message 193.
    bytes[10] ^= 1;
    Schreiben(kaputt, bytes);
    const std::string datei = Datensatz();
    // The extra catalogue line enables conversion for this device; without it the menu entry
    // asserted next would not be available.
    TFmKivoParaMain& w = Zeigen(Katalog("", "KIVO-T_KonvertierungMoeglich=JA\r\n"), {datei, "-nStation"});
    ASSERT_TRUE(w.mDateiKonvertieren->isEnabled());
    std::string wahl = "Kaputt";
    std::vector<std::string> angeboten;
    // Stands in for the selection dialog. It captures wahl by reference, so changing the variable
    // later steers the second conversion without a new handler.
    Fenster().Auswahl = [&](int art, const std::string&, const std::vector<std::string>& l) {
        angeboten = l;
        return std::optional<std::string>(wahl);
    };
    meldungen_.clear();
    w.mDateiKonvertierenClick();
    EXPECT_EQ(angeboten.size(), 2u);
    EXPECT_TRUE(Gezeigt(193)) << ::testing::PrintToString(Texte());
    EXPECT_TRUE(Gezeigt(TxtKonvertierungZurueck));
    EXPECT_FALSE(Gezeigt(158));
    ASSERT_TRUE(Datei);
    EXPECT_EQ(Datei->Module.size(), 2u);
    // After the failure the earlier record is open again under its own path and unchanged, as if
    // the conversion had not been tried.
    EXPECT_EQ(Datei->Dateiname, datei);
    EXPECT_FALSE(Datei->Geaendert);
    EXPECT_EQ(Eintraege(w.mModule), (QStringList{"Test&&Basis", "Testumwerter"}));

    wahl = "Standard";
    meldungen_.clear();
    w.mDateiKonvertierenClick();
    EXPECT_TRUE(Gezeigt(158)) << ::testing::PrintToString(Texte());
    // The converted set counts as changed and has no file name, so it exists in memory alone until
    // it is saved.
    EXPECT_TRUE(Datei->Geaendert);
    EXPECT_TRUE(Datei->Dateiname.empty());
    EXPECT_EQ(Datei->Module.size(), 2u);
    EXPECT_EQ(Eintraege(w.mModule), (QStringList{"Test&&Basis", "Testumwerter"}));
    EXPECT_NE(w.Uebersicht(), nullptr);
}

TEST_F(HostGuiFenster, AboutBoxShowsTheBuildVersion) {
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    QString version, titel;
    // The texts are copied inside the handler, because its last click dismisses the dialog.
    BeiModal<TFmInfo>([&](TFmInfo& d) {
        version = d.VersNameLabel->text();
        titel = d.windowTitle();
        Klick(d.InfoOK);
    });
    w.mHilfeInfoClick();
    EXPECT_EQ(version, QStringLiteral("5.00"));
    EXPECT_EQ(titel, QStringLiteral("Info"));
}

} // namespace

namespace {

TEST_F(HostGuiFenster, StandardSaveInRunModeOneWritesTheTemplateBackAndKeepsItsDefaults) {
    const std::string standard = StandardAnlegen("KIVO-T", "1.00", "Standard");
    const std::string variabel = Programm() + "DE/KIVO-T/1.00/variabel.kvp";
    // A file beside the template with recognisable contents; saving the template must leave it
    // exactly as it is.
    Schreiben(variabel, "eigene Vorgaben");
    BeiModal<TFmNeu>([&](TFmNeu& d) {
        Klick(d.cOptTXUser);
        Klick(d.cPbWeiter);
        Klick(d.cPbWeiter);
        for (int i = 0; i < d.cLParametrierungen->count(); ++i)
            if (d.cLParametrierungen->item(i)->text() == QStringLiteral("Standard")) {
                d.cLParametrierungen->setCurrentRow(i);
                d.cLParametrierungen->item(i)->setSelected(true);
                d.cLParametrierungenClick();
            }
        Klick(d.cPbWeiter);
    });
    TFmKivoParaMain& w = Zeigen(Katalog(Entwickler()));
    ASSERT_EQ(w.Laufmodus, 1);
    ASSERT_EQ(Datei->Dateiname, standard);  // run mode 1 keeps the template's path
    const ino_t vorher = Inode(standard);
    Datei->Geaendert = true;
    meldungen_.clear();
    w.cPbSpeichern->trigger();
    EXPECT_TRUE(meldungen_.empty()) << ::testing::PrintToString(Texte());
    // Saving writes to the template's own path without asking; the new inode shows that the file
    // was really replaced.
    EXPECT_NE(Inode(standard), vorher);
    EXPECT_FALSE(Datei->Geaendert);
    EXPECT_EQ(Datei->Dateiname, standard);
    EXPECT_EQ(Lesen(variabel), "eigene Vorgaben");
    EXPECT_EQ(Eintraege(w.mModule), (QStringList{"Test&&Basis", "Testumwerter"}));
    // Reading it as an INI file also proves that the saved template is still plain text and not a
    // binary container.
    const platform::IniFile ini(standard);
    EXPECT_EQ(ini.readString("Inhalt", "Geraet"), "KIVO-T");
}

} // namespace

namespace {

// Long work shows a bar in the status line, module by module, hidden when the step ends.
TEST_F(HostGuiFenster, FortschrittsbalkenJeModul) {
    TFmKivoParaMain& w = Zeigen(Katalog(), {Datensatz()});
    ASSERT_TRUE(Datei);
    // Found by its Qt object name, which makes that name part of what the window must keep.
    auto* balken = w.findChild<QProgressBar*>(QStringLiteral("cFortschritt"));
    ASSERT_NE(balken, nullptr);
    EXPECT_FALSE(balken->isVisible());  // the open is over
    // Reports module 1 of 2 by hand, so the bar can be seen in the middle of a step; a real save
    // would be over before the test could look.
    UI().FortschrittZeigen({Arbeitsschritt::Speichern, "TUMW", 1, 2});
    EXPECT_TRUE(balken->isVisible());
    EXPECT_EQ(balken->value(), 1);
    EXPECT_EQ(balken->maximum(), 2);
    // A complete save ends the step and has to hide the bar that the report above left visible.
    ASSERT_TRUE(Datei->Speichern(ModusNormal));
    EXPECT_FALSE(balken->isVisible());
}

} // namespace
