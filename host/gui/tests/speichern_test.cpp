// Saving through the data-management program: the name query of a fake
// Telvaro, the save-as dialog and the new file in Telvaro's folder.
#include "GuiTestUmgebung.h"

#include "host/comm/uLogger.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Fsavetl.h"
#include "host/gui/fmain.h"
#include "host/gui/tool_dde.h"
#include "host/gui/udde.h"

#include "FmModernDlg.h"
#include "ModernButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <filesystem>

#include <sys/stat.h>

using namespace host;
using guitest::BeiModal;
using guitest::Warten;
namespace fs = std::filesystem;

namespace {

// Runs the main window against a fake Telvaro, which is a process of its own and is found through
// an environment variable. A test that needs it calls TelvaroStarten first and then Zeigen or
// NeuenSatzSpeichern. Without that call the variable names a path where nobody answers, which is
// the case of a missing data-management program.
class HostSpeichern : public guitest::FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        fs::create_directories(Pfad("dde"));
        // The folder must be open to its owner alone: TelvaroPfad gives an empty path as soon as
        // the group may enter, and no test would find the fake.
        fs::permissions(Pfad("dde"), fs::perms::owner_all);
        ::setenv(UmgebungTelvaro, Pfad("dde/Telvaro").c_str(), 1);
        fs::create_directories(Pfad("telvaro"));
        // TempDir names the folder for new files. Tests look there for the saved file, or check
        // that it stayed empty.
        Schreiben(Pfad("cfg/trivalux.ini"), "[Telvaro]\r\nTempDir=" + Pfad("telvaro") + "\r\n");
    }
    // Takes things down against the order of their setup: first the window that may talk to the
    // fake, then the process, the variable and the base fixture.
    void TearDown() override {
        haupt_.reset();
        if (telvaro_.state() != QProcess::NotRunning) {
            telvaro_.kill();
            // Waits for the end of the process, since a QProcess destroyed while running complains
            // and blocks.
            telvaro_.waitForFinished();
        }
        ::unsetenv(UmgebungTelvaro);
        FensterTest::TearDown();
    }
    // Takes the names Telvaro knows as lines of the form path=name, each ended by CR LF; an empty
    // text means it knows no file. The ASSERTs leave only this helper, not the calling test.
    void TelvaroStarten(const std::string& namen) {
        Schreiben(Pfad("namen.txt"), namen);
        telvaro_.start(QStringLiteral(KIVO_FAKEPEER),
                       {QStringLiteral("--telvaro"), QString::fromStdString(Pfad("dde/Telvaro")),
                        QString::fromStdString(Pfad("namen.txt"))});
        // The fake reports BEREIT once it can be asked. Going on earlier would let the first query
        // run into nothing, and the dialog would come up by chance.
        ASSERT_TRUE(telvaro_.waitForReadyRead(10000));
        ASSERT_EQ(telvaro_.readLine().trimmed(), QByteArray("BEREIT"));
    }
    // Starts the program with the given parameters, shows the main window and returns it once a
    // set is loaded and Save is usable. extra adds lines to the catalogue, for example further
    // versions. The window stays owned by haupt_.
    TFmKivoParaMain& Zeigen(std::vector<std::string> parameter, const std::string& extra = "") {
        Starten("[Typen]\r\nKIVO-T\r\n" + hosttest::Katalog("", extra), std::move(parameter));
        haupt_ = std::make_unique<TFmKivoParaMain>();
        haupt_->show();
        // The first activation runs after show(), from the event loop, so the window is not ready
        // when show() returns.
        EXPECT_TRUE(Warten([&] { return !haupt_->ErsteAktivierung; }));
        QApplication::processEvents();
        EXPECT_FALSE(haupt_->Geschlossen) << ::testing::PrintToString(Texte());
        EXPECT_TRUE(haupt_->mDateiSpeichern->isVisible() && haupt_->mDateiSpeichern->isEnabled());
        return *haupt_;
    }
    // Needs a window from Zeigen. The cast to a reference throws if the service is of another
    // type, so the test fails there and not on a null pointer.
    TTLSpeichern& Dienst() { return dynamic_cast<TTLSpeichern&>(haupt_->Speicherdienst()); }
    // A set shown as the wizard leaves it (no file yet), saved under the name
    // given in the dialog; the messages from the save on are recorded.
    TFmKivoParaMain& NeuenSatzSpeichern(const char* name) {
        TFmKivoParaMain& w = Zeigen({KvpSchreiben("station.kvp", hosttest::StandardZeilen())});
        // The service and the set each keep the file name. Both have to be empty for the set to
        // count as one without a file.
        Dienst().Dateiname.clear();
        Datei->Dateiname.clear();
        // Has to be set up before the click: the save handler runs the modal dialog and does not
        // return until that is closed.
        BeiModal<TFmSpeichernUnter>([name](TFmSpeichernUnter& d) {
            d.cBezeichnung->setText(QString::fromUtf8(name));
            d.cPbOK->click();
        });
        meldungen_.clear();
        w.mDateiSpeichernClick();
        return w;
    }
    // Text of the non-modal message box, or an empty string if there is none or it is hidden. The
    // save-as test uses it to show that its messages come modal.
    QString NichtModal() const {
        return kit::ModernMsgDlgNichtModal && kit::ModernMsgDlgNichtModal->isVisible()
                   ? kit::ModernMsgDlgNichtModal->MessageLabel->text()
                   : QString();
    }
    // Reset by hand in TearDown, because members are destroyed in reverse order and telvaro_ would
    // otherwise go first.
    std::unique_ptr<TFmKivoParaMain> haupt_;
    QProcess telvaro_;
};

// The path leads to the name: Telvaro's second line matches the open file, so saving takes over
// "Messung West" and skips the dialog.
TEST_F(HostSpeichern, AFileThatTelvaroListsIsSavedUnderItsNameWithoutAsking) {
    const std::string datei = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
    TelvaroStarten("/anderswo/x.kvp=Fremd\r\n" + datei + "=Messung West\r\n");
    TFmKivoParaMain& w = Zeigen({datei});
    // Opening does not ask for the name; that happens only when saving.
    EXPECT_TRUE(Dienst().Bezeichnung.empty());
    // A dialog that should not come is cancelled by a watch of this test.
    bool gefragt = false;
    // The timer also fires inside a dialog's own event loop. An unwanted dialog is therefore
    // closed and fails the check on gefragt, where the test would otherwise hang.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TFmSpeichernUnter*>(QApplication::activeModalWidget())) {
            gefragt = true;
            d->cPbAbbrechen->click();
        }
    });
    wache.start(10);
    Datei->Geaendert = true;
    w.mDateiSpeichernClick();
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(Dienst().Bezeichnung, "Messung West");
    EXPECT_EQ(DatensatzName, "Messung West");
    // A file Telvaro knows is reported with Speichern and its path. A new one is reported with
    // Neu, path, name and type, as the next test shows.
    EXPECT_EQ(Dienst().LetztesMakro, "Speichern(" + datei + ")");
    EXPECT_FALSE(Datei->Geaendert);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("kal-dor Parametrierprogramm [Datensatz: Messung West]"));
    // The query alone, for a file Telvaro does not know.
    TDDEClientConv k;
    // An unknown path gives an empty name and no error; this empty name is what leads to the
    // dialog when saving.
    EXPECT_EQ(NameErfragen(k, "/nicht/bekannt.kvp"), "");
    EXPECT_EQ(NameErfragen(k, "/anderswo/x.kvp"), "Fremd");
}

TEST_F(HostSpeichern, SaveAsChecksTheNameAndWritesANewFileInTelvarosFolder) {
    // Telvaro answers but lists no file, so the save has to ask for a name.
    TelvaroStarten("");
    const std::string datei = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
    TFmKivoParaMain& w = Zeigen({datei});
    std::vector<QString> meldungen;
    bool versionGezeigt = false;
    QString version, titel;
    int laenge = 0;
    // Runs inside mDateiSpeichernClick. The dialog is gone when that returns, so its values are
    // copied into the locals and checked afterwards.
    BeiModal<TFmSpeichernUnter>([&](TFmSpeichernUnter& d) {
        titel = d.windowTitle();
        versionGezeigt = d.cLVersion->isVisible();
        version = d.cLVersion->currentText();
        guitest::Bildschirmfoto(d.grab().toImage(), "kivopara_speichern_unter.png");
        d.cBezeichnung->setText(QString(60, QLatin1Char('x')));
        laenge = d.cBezeichnung->text().size();
        // The messages come modal over the dialog: the responder answers them.
        kit::ScriptedResponder antworten;
        // Both names must be refused with a modal message while the dialog stays open. The name
        // later stands in Neu(path,name,KVP), where brackets and commas separate the parts. Three
        // blanks count as empty, so the name is trimmed before it is checked.
        for (const char* name : {"Messung (alt)", "   "}) {
            d.cBezeichnung->setText(QString::fromUtf8(name));
            d.cPbOK->click();
            EXPECT_EQ(NichtModal(), QString());
            if (!antworten.Records().empty()) meldungen.push_back(antworten.Records().back().Text);
            EXPECT_TRUE(d.isVisible());
        }
        // Blanks at both ends are dropped and the hyphen is allowed, which leaves "Messung-alt".
        d.cBezeichnung->setText(QStringLiteral("  Messung-alt "));
        d.cPbOK->click();
    });
    w.mDateiSpeichernClick();
    EXPECT_EQ(titel, QStringLiteral("Speichern unter..."));
    EXPECT_EQ(laenge, 50);
    EXPECT_EQ(meldungen, (std::vector<QString>{QStringLiteral("Bezeichnung darf keines der Zeichen \"()[],\" enthalten!"),
                                               QStringLiteral("Bezeichnung darf nicht leer sein!")}));
    EXPECT_TRUE(versionGezeigt);
    EXPECT_EQ(version, QStringLiteral("1.00"));
    TTLSpeichern& s = Dienst();
    EXPECT_EQ(s.Bezeichnung, "Messung-alt");
    EXPECT_TRUE(s.Gespeichert);
    // The service remembers the file the set came from, while its current file name and that of
    // the set move on to the new file.
    EXPECT_EQ(s.AlteDatei, datei);
    EXPECT_EQ(s.NeueDatei, s.Dateiname);
    const std::string name = fs::path(s.NeueDatei).filename().string();
    // The name is made by the program: KVP, four upper-case hex digits and the extension, such as
    // KVP01AF.KVP.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^KVP[0-9A-F]{4}\\.KVP$")).match(QString::fromStdString(name)).hasMatch()) << name;
    EXPECT_EQ(fs::path(s.NeueDatei).parent_path(), fs::path(Pfad("telvaro")));
    // rfind with start 0 can match only at the beginning, so the result 0 means the file starts
    // with this section.
    EXPECT_EQ(Lesen(s.NeueDatei).rfind("[Inhalt]", 0), 0u);
    EXPECT_EQ(Datei->Dateiname, s.NeueDatei);
    EXPECT_EQ(s.LetztesMakro, "Neu(" + s.NeueDatei + ",Messung-alt,KVP)");
    EXPECT_EQ(DatensatzName, "Messung-alt");
}

TEST_F(HostSpeichern, SaveAsWritesTheVersionChosenInTheDialog) {
    TelvaroStarten("");
    const std::string datei = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
    std::vector<std::string> neu = hosttest::StandardZeilen();
    // Entry 2 of the standard lines is the version line. Version 1.10 gets a standard of its own
    // besides being listed in the catalogue.
    neu[2] = "Version=1.10";
    StandardAnlegen("KIVO-T", "1.10", "Standard", neu);
    TFmKivoParaMain& w = Zeigen({datei}, "KIVO-T_V2=1.10\r\nKIVO-T_1.10_M1=TBASIS_1.00\r\n"
                                         "KIVO-T_1.10_M2=TUMW_1.00\r\n");
    QStringList angeboten;
    BeiModal<TFmSpeichernUnter>([&](TFmSpeichernUnter& d) {
        for (int i = 0; i < d.cLVersion->count(); ++i) angeboten << d.cLVersion->itemText(i);
        d.cBezeichnung->setText(QStringLiteral("Neue Version"));
        // Chosen by its text, so the test does not depend on the position in the list.
        d.cLVersion->setCurrentIndex(d.cLVersion->findText(QStringLiteral("1.10")));
        guitest::Bildschirmfoto(d.grab().toImage(), "kivopara_speichern_unter_version.png");
        d.cPbOK->click();
    });
    w.mDateiSpeichernClick();
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("1.00"), QStringLiteral("1.10")}));
    TTLSpeichern& s = Dienst();
    ASSERT_TRUE(s.Gespeichert) << ::testing::PrintToString(Texte());
    // The chosen version has to arrive in three places: the service, the loaded set and the
    // written file.
    EXPECT_EQ(s.Version, "1.10");
    EXPECT_EQ(Datei->Version, "1.10");
    EXPECT_NE(Lesen(s.NeueDatei).find("Version=1.10\r\n"), std::string::npos);
    // The old file keeps its version.
    EXPECT_NE(Lesen(datei).find("Version=1.00\r\n"), std::string::npos);
    QApplication::processEvents();
    guitest::Bildschirmfoto(w.grab().toImage(), "kivopara_speichern_unter_version_danach.png");
}

// The catalogue lists 1.00, then 1.10, which 1.20 cannot reach, ends the listing:
// the set's own version is offered all the same, selected, and OK keeps it.
TEST_F(HostSpeichern, SaveAsOffersAndSelectsTheSetsOwnVersion) {
    TelvaroStarten("");
    std::vector<std::string> zeilen = hosttest::StandardZeilen();
    zeilen[2] = "Version=1.20";
    const std::string datei = KvpSchreiben("station.kvp", zeilen);
    // UPDATEMAX=1.10 is below the set's 1.20, so 1.10 is refused and the listing stops after 1.00.
    // The third entry gets into the box only because it is the set's own version.
    TFmKivoParaMain& w = Zeigen({datei}, "KIVO-T_V2=1.10\r\nKIVO-T_1.10_UPDATEMAX=1.10\r\nKIVO-T_V3=1.20\r\n"
                                         "KIVO-T_1.20_M1=TBASIS_1.00\r\nKIVO-T_1.20_M2=TUMW_1.00\r\n");
    QStringList angeboten;
    QString gewaehlt;
    BeiModal<TFmSpeichernUnter>([&](TFmSpeichernUnter& d) {
        for (int i = 0; i < d.cLVersion->count(); ++i) angeboten << d.cLVersion->itemText(i);
        gewaehlt = d.cLVersion->currentText();
        d.cBezeichnung->setText(QStringLiteral("Station"));
        d.cPbOK->click();
    });
    w.mDateiSpeichernClick();
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("1.00"), QStringLiteral("1.20")}));
    EXPECT_EQ(gewaehlt, QStringLiteral("1.20"));
    TTLSpeichern& s = Dienst();
    ASSERT_TRUE(s.Gespeichert) << ::testing::PrintToString(Texte());
    EXPECT_EQ(Datei->Version, "1.20");
    EXPECT_NE(Lesen(s.NeueDatei).find("Version=1.20\r\n"), std::string::npos);
}

TEST_F(HostSpeichern, ASetWithoutAFileNamesTheFileItWasSavedToInTheLog) {
    TelvaroStarten("");
    TFmKivoParaMain& w = NeuenSatzSpeichern("Neu");
    // The file name is generated while saving, so the test has to ask the service for it.
    const std::string datei = Dienst().NeueDatei;
    ASSERT_FALSE(datei.empty());
    // The caption follows one rule in every path: the program's name and the record name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("kal-dor Parametrierprogramm [Datensatz: Neu]"));
    ASSERT_NE(Logger, nullptr);
    ASSERT_FALSE(Logger->Zeilen.empty());
    // Looks at the last log line only: the report has to be the last thing the save writes.
    EXPECT_NE(Logger->Zeilen.back().find("Die Parametrierung wurde in " + datei + " gespeichert."), std::string::npos)
        << Logger->Zeilen.back();
}

// No fake is started, so the name query finds nobody and the dialog comes. After Cancel the name
// is still empty, the file name and the changed flag are as before and no file has been written.
TEST_F(HostSpeichern, WithoutTelvaroTheDialogAsksAndItsCancelChangesNothing) {
    const std::string datei = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
    TFmKivoParaMain& w = Zeigen({datei});
    bool gefragt = false;
    BeiModal<TFmSpeichernUnter>([&](TFmSpeichernUnter& d) {
        gefragt = true;
        d.cPbAbbrechen->click();
    });
    Datei->Geaendert = true;
    w.mDateiSpeichernClick();
    EXPECT_TRUE(gefragt);
    EXPECT_TRUE(Dienst().Bezeichnung.empty());
    EXPECT_EQ(Dienst().Dateiname, datei);
    EXPECT_TRUE(Datei->Geaendert);
    EXPECT_TRUE(fs::is_empty(Pfad("telvaro")));
    // A socket folder that others may enter is not used.
    fs::permissions(Pfad("dde"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    // Only the rights of the folder differ between the two calls. No Telvaro runs here either, so
    // the path says where to ask and not that somebody answers.
    EXPECT_EQ(TelvaroPfad(), "");
    fs::permissions(Pfad("dde"), fs::perms::owner_all);
    EXPECT_EQ(TelvaroPfad(), Pfad("dde/Telvaro"));
}

// Without the data-management program a new set's first save stays where the
// user finds it: in a folder of the user's own (made 0700), readable by the
// user alone, and the window and the program log say where it went.
TEST_F(HostSpeichern, WithoutTelvaroANewSetGoesIntoTheUsersOwnFolder) {
    // Replaces the file from SetUp, so the telvaro folder is no longer named as the place for new
    // files.
    Schreiben(Pfad("cfg/trivalux.ini"), "[Telvaro]\r\nTempDir=\r\n");
    ::setenv("XDG_DATA_HOME", Pfad("daten").c_str(), 1);
    // The destructor also removes the variable when an ASSERT ends the test early, so later tests
    // do not save into this folder.
    struct Zurueck {
        ~Zurueck() { ::unsetenv("XDG_DATA_HOME"); }
    } zurueck;
    NeuenSatzSpeichern("Neu");
    const std::string datei = Dienst().NeueDatei;
    ASSERT_FALSE(datei.empty()) << ::testing::PrintToString(Texte());
    const std::string ordner = Pfad("daten/kivopara");
    EXPECT_EQ(fs::path(datei).parent_path(), fs::path(ordner));
    EXPECT_EQ(Lesen(datei).rfind("[Inhalt]", 0), 0u);
    // The temporary folder would be the other likely place, and nothing may be left there.
    EXPECT_TRUE(fs::is_empty(Pfad("tmp")));
    struct stat st{};
    ASSERT_EQ(::stat(ordner.c_str(), &st), 0);
    // The mask leaves the permission bits alone, without the file type. The comparison is exact,
    // so a single right for group or others fails it.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(datei.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string wohin = "Die Parametrierung wurde in " + datei + " gespeichert.";
    // Exactly one message may appear, and the log has to carry the same sentence.
    EXPECT_EQ(Texte(), std::vector<std::string>{wohin});
    EXPECT_EQ(Nummern(), std::vector<int>{TxtGespeichertAls});
    ASSERT_NE(Logger, nullptr);
    ASSERT_FALSE(Logger->Zeilen.empty());
    EXPECT_NE(Logger->Zeilen.back().find(wohin), std::string::npos) << Logger->Zeilen.back();
}

// A file that could not be opened leaves the window without a set: Save and
// Convert do nothing (no set of an empty device that cannot be opened again).
TEST_F(HostSpeichern, AfterAFailedOpenSaveAndConvertDoNothing) {
    // A folder exists but cannot be read as a parameter file, so opening fails. Zeigen is of no
    // use here because it expects Save to be enabled.
    Starten("[Typen]\r\nKIVO-T\r\n" + hosttest::Katalog(), {Pfad("")});  // a folder
    haupt_ = std::make_unique<TFmKivoParaMain>();
    haupt_->show();
    ASSERT_TRUE(Warten([&] { return !haupt_->ErsteAktivierung; }));
    QApplication::processEvents();
    TFmKivoParaMain& w = *haupt_;
    EXPECT_FALSE(w.Geschlossen);
    EXPECT_FALSE(w.mDateiSpeichern->isEnabled());
    EXPECT_FALSE(w.cPbSpeichern->isEnabled());
    EXPECT_FALSE(w.mDateiKonvertieren->isEnabled());
    // A save dialog that would come is recorded and given a name.
    bool gefragt = false;
    QTimer wache;
    wache.setInterval(10);
    // Unlike the watch that cancels, this one confirms with a name. A save that wrongly starts
    // would run to its end and leave a file in the telvaro folder, where the check below finds it.
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TFmSpeichernUnter*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            gefragt = true;
            d->cBezeichnung->setText(QStringLiteral("Leer"));
            d->cPbOK->click();
        }
    });
    wache.start();
    meldungen_.clear();
    // Even when the commands are reached while disabled.
    w.mDateiSpeichern->setEnabled(true);
    w.cPbSpeichern->setEnabled(true);
    w.mDateiKonvertieren->setEnabled(true);
    w.mDateiSpeichernClick();
    w.cPbSpeichernClick();
    w.mDateiKonvertierenClick();
    // Lets queued events run first, so a dialog or message that comes late is still noticed.
    QApplication::processEvents();
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(fs::is_empty(Pfad("telvaro")));
    EXPECT_TRUE(meldungen_.empty()) << ::testing::PrintToString(Texte());
}

} // namespace
