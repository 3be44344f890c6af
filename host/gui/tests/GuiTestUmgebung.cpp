#include "GuiTestUmgebung.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace guitest {
namespace {

class QtUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "host_gui_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

::testing::Environment* const qtUmgebung = ::testing::AddGlobalTestEnvironment(new QtUmgebung);

// The temp folder of the test run, taken before any test points TMPDIR elsewhere.
const std::string& Basis() {
    static const std::string basis = std::filesystem::temp_directory_path().string();
    return basis;
}

const std::string gBasis = Basis();

} // namespace

Ordner::Ordner() {
    std::string vorlage = Basis() + "/kivogui-XXXXXX";
    pfad_ = ::mkdtemp(vorlage.data());
    for (const char* d : {"config", "tmp", "run"})
        std::filesystem::create_directories(pfad_ + "/" + d);
    std::filesystem::permissions(pfad_ + "/run", std::filesystem::perms::owner_all);
    ::setenv("XDG_CONFIG_HOME", (pfad_ + "/config").c_str(), 1);
    ::setenv("TMPDIR", (pfad_ + "/tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (pfad_ + "/run").c_str(), 1);
}

Ordner::~Ordner() {
    ::setenv("TMPDIR", Basis().c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
}

std::string Ordner::Pfad(const std::string& name) const {
    return name.empty() ? pfad_ : pfad_ + "/" + name;
}

Meldungen::Meldungen(std::initializer_list<int> antworten) : antworten_(antworten) {
    vorher_ = host::SetMeldungsResponder([this](const host::MeldungsAnfrage& a) {
        alle_.push_back(a);
        if (antworten_.empty()) return a.Standard;
        const int r = antworten_.front();
        antworten_.pop_front();
        return r;
    });
}

Meldungen::~Meldungen() { host::SetMeldungsResponder(vorher_); }

bool Meldungen::Gezeigt(int nummer) const {
    for (const auto& a : alle_)
        if (a.Nummer == nummer) return true;
    return false;
}

std::string Meldungen::Texte() const {
    std::string s;
    for (const auto& a : alle_) s += "[" + std::to_string(a.Nummer) + "] " + a.Text + "\n";
    return s;
}

std::string DateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream f(pfad, std::ios::binary);
    f << inhalt;
}

std::string ArtefaktVerzeichnis() {
    if (const char* d = std::getenv("KIVO_ARTIFACT_DIR"); d && *d) return d;
    return KIVO_ARTIFACT_DIR;
}

} // namespace guitest
