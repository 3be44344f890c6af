// The main window under a real X server and window manager (run by
// xsitzung.sh): where it opens again, which keys reach its menus, and that a
// second start brings it to the front.

#include "GuiTestUmgebung.h"

#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/Fenstereinsatz.h"
#include "host/gui/Kindfenster.h"
#include "host/gui/Start.h"
#include "host/gui/fModul.h"
#include "host/gui/fmain.h"
#include "platform/inifile.h"
#include "FmModernDlg.h"
#include "platform/instancelock.h"

#include <QKeySequence>
#include <QMenu>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QProcess>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <filesystem>

using namespace host;
namespace fs = std::filesystem;
using guitest::Warten;

namespace {

// The fixture for all tests here: SetUp fills a program folder with links and copies one standard
// set to datei_. Zeigen starts the host on that copy and Schliessen ends it again, so one test can
// go through several starts. Gespeichert then reads what the last close left in the settings file.
class HostXSitzung : public guitest::FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // On another platform plugin there may be no window manager, and frames and activation
        // would mean nothing. The failed assertion leaves SetUp at once and googletest then skips
        // the test body.
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
        // The shipped catalogue with its plug-ins and standards beside the program.
        for (const auto& e : fs::directory_iterator(KIVO_BIN_DIR)) {
            const std::string n = e.path().filename().string();
            if (e.path().extension() == ".so" || n == "modern.bmp" || n == "DE" || n == "EN" || n.rfind("KIVO-", 0) == 0)
                if (!fs::exists(Programm() + n)) fs::create_symlink(e.path(), Programm() + n);
        }
        katalog_ = Lesen(std::string(KIVO_BIN_DIR) + "/kaldor.ini");
        datei_ = Pfad("station.KVP");
        // A copy and not a link: the ampersand test overwrites datei_, and through a link that
        // would change the shipped standard itself.
        fs::copy_file(std::string(KIVO_BIN_DIR) + "/DE/KIVO-S/3.11/Standard.KVP", datei_);
    }
    void TearDown() override {
        // The window goes before the base class tears down, also when a test stopped early and
        // never reached Schliessen.
        haupt_.reset();
        FensterTest::TearDown();
    }
    // Starts the main window on the set and waits until the window manager has framed it.
    TFmKivoParaMain& Zeigen() {
        Starten(katalog_, {datei_});
        FensterEinsetzen();
        haupt_ = std::make_unique<TFmKivoParaMain>();
        haupt_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(haupt_.get()));
        EXPECT_TRUE(Warten([&] { return !haupt_->ErsteAktivierung; }));
        // Until the window manager has added its decoration, frame and client geometry are equal.
        // The result is not checked, so without decoration the start goes on after three seconds.
        Warten([&] { return haupt_->frameGeometry() != haupt_->geometry(); }, std::chrono::seconds(3));
        QTest::qWait(200);
        return *haupt_;
    }
    void Schliessen() {
        // close() lets the window's own close handler run, which a bare reset() would not do. A
        // set marked as changed would bring up the save question here, so a test that changes one
        // clears Geaendert first.
        haupt_->close();
        QApplication::processEvents();
        haupt_.reset();
        Beenden();
    }
    QPoint Gespeichert() const {
        // Read afresh from disk on each call; a missing entry gives -1.
        const platform::IniFile ini(EinstellungenDatei());
        return {ini.readInteger(EinstellungenSektion, "Left", -1), ini.readInteger(EinstellungenSektion, "Top", -1)};
    }
    std::string katalog_, datei_;
    std::unique_ptr<TFmKivoParaMain> haupt_;
};

} // namespace

TEST_F(HostXSitzung, ThreeStartsOpenWhereTheWindowWasClosed) {
    Schreiben(EinstellungenDatei(), "[TL-Kivo Einstellungen]\r\nLeft=200\r\nTop=122\r\nWidth=900\r\nHeight=700\r\n");
    std::vector<QPoint> lagen;
    // One round would hide a slow drift. If the client position were saved but restored as the
    // frame position, a title bar of 24 pixels would turn 122 into 146, 170 and 194.
    for (int i = 0; i < 3; ++i) {
        Zeigen();
        Schliessen();
        lagen.push_back(Gespeichert());
    }
    EXPECT_EQ(lagen, (std::vector<QPoint>(3, QPoint(200, 122))));
}

TEST_F(HostXSitzung, AltMOpensTheModuleMenuOverAModuleWindow) {
    TFmKivoParaMain& w = Zeigen();
    TDLLModul* uebw = nullptr;
    for (const auto& m : Datei->Module)
        if (m->Name == "S-UPV") uebw = m.get();
    ASSERT_NE(uebw, nullptr);
    w.ModulFensterOeffnen(uebw);
    TFmModul* f = nullptr;
    // The module window is recognised among the children by its type; the test opened just one, so
    // the last match is the right one.
    for (THostKindfenster* k : w.Kinder())
        if (auto* m = dynamic_cast<TFmModul*>(k)) f = m;
    ASSERT_NE(f, nullptr);
    // Qt matches a menu key only in the active window, so the key must wait for the activation.
    ASSERT_TRUE(Warten([&] { return w.isActiveWindow(); }));
    const int seite = f->cSeitenTabs->currentIndex();
    // The key goes to the tab bar because a tab with M as its mnemonic would take it first. That
    // is why the page index is compared again below.
    QTest::keyClick(f->cSeitenTabs, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(Warten([] { return QApplication::activePopupWidget() != nullptr; }, std::chrono::seconds(3)));
    EXPECT_EQ(QApplication::activePopupWidget(), w.mModule);
    EXPECT_EQ(f->cSeitenTabs->currentIndex(), seite);
    QApplication::activePopupWidget()->close();
}

TEST_F(HostXSitzung, ASecondStartMakesTheFirstWindowTheActiveOne) {
    // The test process holds the instance lock as a first start would, so the program started
    // below finds it taken. The lock has to last until that process has ended.
    platform::InstanceLock sperre(InstanzNachricht);
    ASSERT_TRUE(sperre.owns());
    TFmKivoParaMain& w = Zeigen();
    const std::unique_ptr<QObject> dienst = InstanzDienstStarten({});
    // Another program's window takes the focus, as the terminal the second start comes from would.
    QProcess andere;
    andere.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"), QStringLiteral("+900+600"), QStringLiteral("andere")});
    ASSERT_TRUE(andere.waitForStarted());
    // Without this wait the window could still be active from its own start, and the check after
    // the second start would prove nothing.
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == nullptr; }, std::chrono::seconds(10)))
        << "the other window never took the focus";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The second process gets its runtime and configuration folders from the test's own paths and
    // so leaves those of the user alone.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(Pfad("run")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(Pfad("cfg")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KIVO_KIVOPARA), {});
    EXPECT_TRUE(Warten([&] { return w.isActiveWindow(); }, std::chrono::seconds(20)));
    // The exit code counts only once the process has ended. That it ends by itself shows that it
    // did not stay open as a second program.
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0);
    // xmessage stays until someone answers it. If an assertion returns earlier, the destructor of
    // QProcess kills it.
    andere.kill();
    andere.waitForFinished();
}

TEST_F(HostXSitzung, AStoredPositionOffEveryScreenOpensWithTheWholeFrameOnAScreen) {
    // Left=2400 is beyond the right edge of a screen up to 2400 pixels wide, and Top=-300 puts the
    // title bar above the upper edge.
    Schreiben(EinstellungenDatei(), "[TL-Kivo Einstellungen]\r\nLeft=2400\r\nTop=-300\r\nWidth=960\r\nHeight=730\r\n");
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<QPoint> lagen;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TFmKivoParaMain& w = Zeigen();
        // The first condition waits for the decoration; without it a client area that fits would
        // pass although the later frame sticks out.
        EXPECT_TRUE(Warten([&] { return w.frameGeometry() != w.geometry() && schirm.contains(w.frameGeometry()); },
                           std::chrono::seconds(3)))
            << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
            << "x" << w.frameGeometry().height();
        Schliessen();
        lagen.push_back(Gespeichert());
    }
    // Where the window lands depends on screen and frame size, so the saved positions are compared
    // with each other and not with fixed numbers.
    EXPECT_EQ(lagen[1], lagen[0]);
    EXPECT_EQ(lagen[2], lagen[0]);
}

TEST_F(HostXSitzung, TabInTheCloseQuestionFollowsTheButtonsAsShown) {
    TFmKivoParaMain& w = Zeigen();
    MeldungenAnKitBinden();
    Datei->Geaendert = true;
    QStringList folge;
    // Registered before close(), because close() does not return until the question has been
    // answered, and that happens in here.
    guitest::BeiModal<kit::TModernMsgDlg>([&](kit::TModernMsgDlg& d) {
        Warten([&] { return d.isActiveWindow(); }, std::chrono::seconds(5));
        // Four steps for three buttons, so the last one shows that Tab wraps round to the first.
        // Focus on anything but a kit button is noted as "?" and fails the comparison.
        for (int i = 0; i < 4; ++i) {
            QWidget* f = QApplication::focusWidget();
            auto* b = qobject_cast<kit::TModernBitBtn*>(f);
            folge << (b ? b->Caption() : QStringLiteral("?"));
            QTest::keyClick(f ? f : &d, Qt::Key_Tab);
        }
        // Answering with cancel also cancels the closing, which is why the window must still be
        // visible afterwards.
        d.done(kit::mrCancel);
    });
    w.close();
    EXPECT_EQ(folge.join(QStringLiteral(" > ")).toStdString(), "Ja > Nein > Abbrechen > Ja");
    EXPECT_TRUE(w.isVisible());
    Datei->Geaendert = false;
}

// Every shipped standard, German and English: no tab of any module window shows an "&"
// or takes an Alt key.
TEST_F(HostXSitzung, NoTabOfAModuleWindowShowsAnAmpersand) {
    for (const std::string sprache : {"DE", "EN"}) {
        Schreiben(EinstellungenDatei(), "[TL-Kivo Einstellungen]\r\nSprache=" + sprache + "\r\n");
        std::vector<fs::path> standards;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(KIVO_BIN_DIR) / sprache))
            if (e.is_regular_file() && e.path().filename() == "Standard.KVP") standards.push_back(e.path());
        // A directory iterator promises no order; sorting gives each run the same sequence.
        std::sort(standards.begin(), standards.end());
        for (const fs::path& standard : standards) {
            SCOPED_TRACE(standard.string());
            fs::copy_file(standard, datei_, fs::copy_options::overwrite_existing);
            TFmKivoParaMain& w = Zeigen();
            ASSERT_NE(Datei, nullptr);
            for (const auto& m : Datei->Module) w.ModulFensterOeffnen(m.get());
            int fenster = 0;
            for (THostKindfenster* k : w.Kinder()) {
                auto* f = dynamic_cast<TFmModul*>(k);
                if (!f) continue;
                ++fenster;
                for (int i = 0; i < f->cSeitenTabs->count(); ++i) {
                    const QString t = f->cSeitenTabs->tabText(i);
                    // "&&" is Qt's way to write a literal ampersand, so such a tab would show one.
                    EXPECT_FALSE(t.contains(QStringLiteral("&&")) || t.isEmpty()) << t.toStdString();
                    // mnemonic() gives Alt+P for "&Pumpe" and an empty sequence for "Pumpe".
                    EXPECT_TRUE(QKeySequence::mnemonic(t).isEmpty()) << t.toStdString();
                }
            }
            // With no module window the loop above would pass without having checked a single tab.
            EXPECT_GT(fenster, 0);
            Datei->Geaendert = false;
            Schliessen();
        }
        EXPECT_FALSE(standards.empty());
    }
}

namespace {

// Every text a dialog shows: labels, buttons with their tips, choice lists, and
// the rows and headings of its views.
QStringList GezeigteTexte(QWidget& d) {
    QStringList t{d.windowTitle()};
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Asks whether the widget shows once the dialog does, so parts the dialog keeps hidden do
        // not count.
        if (!w->isVisibleTo(&d)) continue;
        t << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) t << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel& m = *v->model();
            // Rows and columns are taken below the view's root index, which in a file view is the
            // folder on display and not the top of the model.
            for (int c = 0; c < m.columnCount(v->rootIndex()); ++c) t << m.headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m.rowCount(v->rootIndex()); ++r)
                for (int c = 0; c < m.columnCount(v->rootIndex()); ++c) {
                    const QModelIndex i = m.index(r, c, v->rootIndex());
                    t << i.data().toString() << i.data(Qt::ToolTipRole).toString();
                }
        }
    }
    t.removeAll(QString());
    return t;
}

} // namespace

TEST_F(HostXSitzung, TheGermanFileDialogShowsNoEnglishText) {
    TFmKivoParaMain& w = Zeigen();
    // Set before the dialog exists, since its texts are fetched while it is built.
    OberflaechenspracheSetzen();
    const std::string ordner = Pfad("ablage");
    fs::create_directories(ordner + "/unterordner");
    // Five bytes, so the size column has a unit to show. With the folder and the ini file the type
    // column has several kinds to name.
    Schreiben(ordner + "/notiz.txt", "kurz\n");
    Schreiben(ordner + "/modul.ini", "[Modul]\r\n");
    w.ModulFensterOeffnen(Datei->Module.front().get());
    TFmModul* f = nullptr;
    for (THostKindfenster* k : w.Kinder())
        if (auto* m = dynamic_cast<TFmModul*>(k)) f = m;
    ASSERT_NE(f, nullptr);
    QStringList texte;
    bool gezeigt = false;
    guitest::BeiModal<QFileDialog>([&](QFileDialog& d) {
        gezeigt = true;
        d.setDirectory(QString::fromStdString(ordner));
        // Lets files of every kind through; a narrower filter could hide notiz.txt and the wait
        // below would run out.
        d.setNameFilter(QStringLiteral("* (*)"));
        d.setViewMode(QFileDialog::Detail);
        // The file model reads the folder in the background.
        Warten([&] { return GezeigteTexte(d).join(u'|').contains(QStringLiteral("notiz.txt")); });
        // The name can appear before size, type and date have been filled in.
        QTest::qWait(300);
        texte = GezeigteTexte(d);
        d.reject();
    });
    f->mZusatzModulSpeichernClick();
    ASSERT_TRUE(gezeigt) << "no file dialog of Qt's own";
    // Guards the search below, which would also pass on an empty list.
    ASSERT_TRUE(texte.join(u'|').contains(QStringLiteral("notiz.txt"))) << texte.join(u'|').toStdString();
    // Case matters here: German "Bytes" passes while "bytes" fails. The word boundaries keep
    // "File" from matching inside a longer word.
    const QRegularExpression englisch(QStringLiteral(
        "\\b(bytes?|document|source|Folder|Directory|Size|Type|Date|Modified|Look|File|Files|Open|Save|Cancel|"
        "Back|Forward|Parent|Create|New|List|Detail|View|Mar|May|Oct|Dec|AM|PM)\\b"));
    for (const QString& t : texte) EXPECT_FALSE(englisch.match(t).hasMatch()) << t.toStdString();
}
