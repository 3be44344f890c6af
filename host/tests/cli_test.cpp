// The console entry on the sample installation beside the program.
#include "host/core/Nachrichten.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        char vorlage[] = "/tmp/hostcli_XXXXXX";
        ASSERT_NE(::mkdtemp(vorlage), nullptr);
        dir_ = vorlage;
        fs::create_directories(dir_ + "/cfg");
        fs::create_directories(dir_ + "/run");
        fs::permissions(dir_ + "/run", fs::perms::owner_all);
        datei_ = dir_ + "/anlage.kvp";
        fs::copy_file(std::string(KIVO_BIN_DIR) + "/DE/KIVO-T/1.00/Standard.KVP", datei_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    int Aufruf(const std::string& argumente) {
        const std::string befehl = "XDG_CONFIG_HOME='" + dir_ + "/cfg' XDG_RUNTIME_DIR='" + dir_ +
                                   "/run' '" + KIVO_CLI + "' " + argumente + " 2>'" + dir_ + "/fehler.txt'" +
                                   " >'" + dir_ + "/aus.txt'";
        const int s = std::system(befehl.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string dir_, datei_;
};

} // namespace

TEST_F(CliTest, PrepareUndBinAufDerBeispielanlage) {
    const std::string original = platform::readFile(datei_);
    ASSERT_EQ(Aufruf("'" + datei_ + "' -prepare"), 0) << platform::readFile(dir_ + "/fehler.txt");
    EXPECT_EQ(platform::readFile(datei_).substr(32, 4), "kivo");
    ASSERT_EQ(Aufruf("'" + datei_ + "' -nAnlage -bin"), 0) << platform::readFile(dir_ + "/fehler.txt");
    const std::string neu = platform::readFile(datei_);
    EXPECT_EQ(platform::crc32Update(platform::Crc32Start, neu.data(), neu.size()), 0u);
    const auto vorher = platform::IniFile::fromBytes(original);
    const auto nachher = platform::IniFile::fromBytes(neu);
    for (const std::string& s : vorher.sections())
        for (const std::string& k : vorher.sectionKeys(s))
            EXPECT_EQ(nachher.readString(s, k, "<fehlt>"), vorher.readString(s, k)) << s << "/" << k;
    // The sample catalogue grants no developer access: -fix leaves the file alone.
    ASSERT_EQ(Aufruf("'" + datei_ + "' -fix"), 1);
    EXPECT_EQ(platform::readFile(datei_), neu);
}

TEST_F(CliTest, FehlerUndZweiteInstanz) {
    EXPECT_EQ(Aufruf("'" + dir_ + "/fehlt.kvp' -prepare"), 1);
    EXPECT_NE(platform::readFile(dir_ + "/fehler.txt").find("fehlt.kvp"), std::string::npos);
    EXPECT_EQ(Aufruf("'" + datei_ + "'"), 2);  // showing needs the windows
    EXPECT_EQ(platform::readFile(dir_ + "/fehler.txt"),
              "kivopara_cli: Anzeigen, Drucken und Neuanlegen brauchen die Fenster von KIVOPARA; "
              "hier nur -fix, -bin oder -prepare.\n");
    platform::InstanceLock erste(host::InstanzNachricht, dir_ + "/run");
    ASSERT_TRUE(erste.owns());
    const std::string vorher = platform::readFile(datei_);
    EXPECT_EQ(Aufruf("'" + datei_ + "' -prepare"), 3);
    EXPECT_EQ(platform::readFile(datei_), vorher);
}

TEST_F(CliTest, HilfeZeigtBeideProgramme) {
    EXPECT_EQ(Aufruf("--help"), 0);
    const std::string aus = platform::readFile(dir_ + "/aus.txt");
    EXPECT_EQ(aus.rfind("Aufruf: KIVOPARA [<Datei>", 0), 0u) << aus;
    EXPECT_NE(aus.find("Aufruf: kivopara_cli <Datei>"), std::string::npos);
    EXPECT_NE(aus.find("-prepare"), std::string::npos);
}
