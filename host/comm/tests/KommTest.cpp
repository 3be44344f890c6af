/*
 * Gives each test its own folder, configuration path, shared-memory prefix and server transport,
 * and puts the process-wide settings back afterwards. SetUp fills the members that Transport, Pfad
 * and the message lists rely on, so those are of use after it has run. Messages are collected
 * through the responder, and Texte and Nummern give them in order of arrival.
 */
#include "KommTest.h"

#include "kit/testing/QtTestUmgebung.h"
#include "host/core/Hilfsroutinen.h"

#include <QApplication>
#include <QImage>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace kommtest {
namespace {

::testing::Environment* const qtUmgebung = kit::testing::QtUmgebungAnmelden("host_comm_test");

std::atomic<int> gZaehler{0};

} // namespace

void KommTest::SetUp() {
    std::string muster = (fs::temp_directory_path() / "kivocomm-XXXXXX").string();
    // mkdtemp replaces the six X in place, so muster holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    verzeichnis_ = muster;
    fs::create_directories(Pfad("run"));
    fs::permissions(Pfad("run"), fs::perms::owner_all);
    fs::create_directories(Pfad("cfg"));
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) configVorher_ = c;
    ::setenv("XDG_CONFIG_HOME", Pfad("cfg").c_str(), 1);
    // The process number separates parallel runs, the counter the tests within one run.
    namensraum_ = "/kivo-" + std::to_string(::geteuid()) + "-t" + std::to_string(::getpid()) + "-" +
                  std::to_string(gZaehler++) + "-";
    serverTransport_ = std::make_unique<host::TLokalerTransport>(Pfad("run"), namensraum_);
    host::SetKommandozeile({});
    vorher_ = host::SetMeldungsResponder([this](const host::MeldungsAnfrage& a) {
        meldungen_.push_back(a);
        // Answering with the default lets the code under test go on without a user.
        return a.Standard;
    });
}

void KommTest::TearDown() {
    host::SetMeldungsResponder(vorher_);
    host::SetKommandozeile({});
    // An empty string stands for a variable that was not set before.
    if (configVorher_.empty()) ::unsetenv("XDG_CONFIG_HOME");
    else ::setenv("XDG_CONFIG_HOME", configVorher_.c_str(), 1);
    std::error_code ec;
    // With the error code a failed removal does not throw out of TearDown.
    fs::remove_all(verzeichnis_, ec);
}

std::unique_ptr<ProbeTransport> KommTest::Transport() const {
    return std::make_unique<ProbeTransport>(serverTransport_->Verzeichnis(), namensraum_);
}

void KommTest::Schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::vector<std::string> KommTest::Texte() const {
    std::vector<std::string> t;
    for (const auto& m : meldungen_) t.push_back(m.Text);
    return t;
}

std::vector<int> KommTest::Nummern() const {
    std::vector<int> n;
    for (const auto& m : meldungen_) n.push_back(m.Nummer);
    return n;
}

void Bildschirmfoto(const QImage& bild, const std::string& name) {
    fs::create_directories(KIVO_ARTIFACT_DIR);
    ASSERT_TRUE(bild.save(QString::fromStdString(std::string(KIVO_ARTIFACT_DIR) + "/" + name)));
}

} // namespace kommtest
