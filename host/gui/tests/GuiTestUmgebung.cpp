/*
 * Gives each window test private temp and runtime folders, and offers helpers for waiting and for
 * pictures. SetUp points the environment at folders below the test folder after the base fixture
 * has made it; TearDown removes the run folder while those paths still apply and only then
 * restores TMPDIR.
 */
#include "GuiTestUmgebung.h"

#include "kit/testing/QtTestUmgebung.h"
#include "host/gui/Kindfenster.h"
#include "host/core/Laufordner.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace guitest {
namespace {

::testing::Environment* const qtUmgebung = kit::testing::QtUmgebungAnmelden("host_gui_test");

// TMPDIR as it was before the test; empty stands for not set, and TearDown then removes the
// variable.
std::string gTmpVorher;

} // namespace

void FensterTest::SetUp() {
    HostTest::SetUp();
    if (const char* t = std::getenv("TMPDIR")) gTmpVorher = t;
    fs::create_directories(Pfad("tmp"));
    fs::create_directories(Pfad("run"));
    // A runtime folder under XDG_RUNTIME_DIR has to be accessible to its owner only.
    fs::permissions(Pfad("run"), fs::perms::owner_all);
    ::setenv("TMPDIR", Pfad("tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", Pfad("run").c_str(), 1);
    host::StandardFensterSetzen();
}

void FensterTest::TearDown() {
    host::LaufordnerEntfernen();
    host::StandardFensterSetzen();
    if (gTmpVorher.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", gTmpVorher.c_str(), 1);
    HostTest::TearDown();
}

std::string FensterTest::StandardAnlegen(const std::string& geraet, const std::string& version,
                                         const std::string& name, std::vector<std::string> zeilen) {
    const std::string dir = Programm() + "DE/" + geraet + "/" + version;
    fs::create_directories(dir);
    return KvpSchreiben(dir + "/" + name + ".KVP", zeilen);
}

bool Warten(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < zeit.count())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition that came true in the last round of events
    // counts even when the time is up.
    return bedingung();
}

void Bildschirmfoto(const QImage& bild, const std::string& name) {
    // The environment variable takes precedence over the folder set at build time.
    QString dir = qEnvironmentVariable("KIVO_ARTIFACT_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(KIVO_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString datei = QDir(dir).filePath(QString::fromStdString(name));
    EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
}

} // namespace guitest
