// The console entry on the sample installation beside the program.
#include "host/core/Nachrichten.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/instancelock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string vorlage = (fs::temp_directory_path() / "hostcli_XXXXXX").string();
        ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
        dir_ = vorlage;
        fs::create_directories(dir_ + "/cfg");
        fs::create_directories(dir_ + "/run");
        fs::permissions(dir_ + "/run", fs::perms::owner_all);
        datei_ = dir_ + "/anlage.kvp";
        fs::copy_file(std::string(KIVO_BIN_DIR) + "/DE/KIVO-T/1.00/Standard.KVP", datei_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Befehl(const std::string& argumente, const std::string& lauf = "run") const {
        return "XDG_CONFIG_HOME='" + dir_ + "/cfg' XDG_RUNTIME_DIR='" + dir_ + "/" + lauf + "' exec " + vorsatz_ +
               "'" + programm_ + "' " + argumente + " 2>>'" + dir_ + "/fehler.txt' >'" + dir_ + "/aus.txt'";
    }
    int Aufruf(const std::string& argumente, const std::string& vorher = "") {
        std::error_code ec;
        fs::remove(dir_ + "/fehler.txt", ec);
        const int s = std::system((vorher + Befehl(argumente)).c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    // Runs the console entry in the background (its own runtime folder).
    pid_t Starten(const std::string& argumente, const std::string& lauf) {
        fs::create_directories(dir_ + "/" + lauf);
        fs::permissions(dir_ + "/" + lauf, fs::perms::owner_all);
        const std::string b = Befehl(argumente, lauf);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl("/bin/sh", "sh", "-c", b.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    }
    static int Ende(pid_t pid) {
        int s = 0;
        ::waitpid(pid, &s, 0);
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string Fehler() const {
        std::string f;
        platform::readFileIfExists(dir_ + "/fehler.txt", f);
        return f;
    }
    // A program folder of its own: the build's files, a copy of the console
    // entry (its folder is the program folder) and a catalogue granting
    // developer access.
    void MitEntwicklerzugang() {
        const std::string bin = dir_ + "/bin";
        fs::create_directories(bin);
        for (const auto& e : fs::directory_iterator(KIVO_BIN_DIR)) {
            const std::string name = e.path().filename();
            if (name == "kivopara_cli" || name == "kaldor.ini") continue;
            fs::create_symlink(e.path(), bin + "/" + name);
        }
        fs::copy_file(KIVO_CLI, bin + "/kivopara_cli");
        std::string katalog = platform::readFile(std::string(KIVO_BIN_DIR) + "/kaldor.ini");
        const auto global = katalog.find("[Global]\r\n");
        ASSERT_NE(global, std::string::npos);
        katalog.insert(global + 10, "BERECHTIGUNG=KivoTrivalux\r\n");
        platform::writeFileAtomic(bin + "/kaldor.ini", katalog);
        programm_ = bin + "/kivopara_cli";
    }
    // The files of the folder other than those of the test itself.
    std::vector<std::string> Fremde() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string n = e.path().filename();
            if (n != "anlage.kvp" && n != "cfg" && n != "bin" && n != "fehler.txt" && n != "aus.txt" && n.rfind("run", 0) != 0)
                out.push_back(n);
        }
        return out;
    }
    // The base-system device's standard as a binary container.
    std::string Container() {
        fs::copy_file(std::string(KIVO_BIN_DIR) + "/DE/KIVO-B/4.10/Standard.KVP", datei_,
                      fs::copy_options::overwrite_existing);
        EXPECT_EQ(Aufruf("'" + datei_ + "' -prepare"), 0) << Fehler();
        return platform::readFile(datei_);
    }
    std::string dir_, datei_, programm_ = KIVO_CLI;
    std::string vorsatz_;  // a command that runs the program (another user, a time limit)
};

bool CrcOk(const std::string& b) { return platform::crc32Update(platform::Crc32Start, b.data(), b.size()) == 0; }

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
    // The sample catalogue grants no developer access: -fix leaves the file
    // alone and says why.
    ASSERT_EQ(Aufruf("'" + datei_ + "' -fix"), 1);
    EXPECT_EQ(platform::readFile(datei_), neu);
    EXPECT_NE(Fehler().find("Entwicklerberechtigung"), std::string::npos) << Fehler();
}

TEST_F(CliTest, EinSchreibfehlerDesPluginsLaesstDieAlteDatei) {
    const std::string container = Container();
    // Files may grow to 4 KiB only: the host's first sections fit, the
    // plug-in's do not (as on a full disk; also when run as root).
    EXPECT_NE(Aufruf("'" + datei_ + "' -bin", "trap '' XFSZ; ulimit -f 8; "), 0);
    EXPECT_EQ(platform::readFile(datei_), container);
    EXPECT_NE(Fehler().find("nicht gespeichert"), std::string::npos) << Fehler();
    EXPECT_NE(Fehler().find("Die Datei ist zu groß"), std::string::npos) << Fehler();  // the reason
    EXPECT_EQ(Fremde(), std::vector<std::string>{});
}

TEST_F(CliTest, BinMitNichtGebundenemModulLaesstDenContainer) {
    std::string container = Container();
    std::string satz = "kivo" + std::string("UNBEKANNT") + std::string(23, '\0') + "1.00" + std::string(12, '\0');
    satz += std::string("\x04\0\0\0", 4) + "abcd";
    container += satz;
    platform::writeFileAtomic(datei_, container);
    EXPECT_NE(Aufruf("'" + datei_ + "' -bin"), 0);
    EXPECT_EQ(platform::readFile(datei_), container);
    EXPECT_NE(Fehler().find("UNBEKANNT"), std::string::npos) << Fehler();
}

// -fix signs only a set, so a container stays one; -bin of a container whose only record
// repeats stops at the second one. Both exit 1 and leave the file.
TEST_F(CliTest, FixUndBinLassenDenContainer) {
    MitEntwicklerzugang();
    const std::string container = Container();
    EXPECT_EQ(Aufruf("'" + datei_ + "' -fix"), 1);
    EXPECT_EQ(platform::readFile(datei_), container);
    EXPECT_NE(Fehler().find("ist kein Parametersatz (sie ist ein Binärcontainer)"), std::string::npos) << Fehler();
    ASSERT_EQ(container.substr(32, 4), "kivo");
    std::string wiederholt = container.substr(0, 32);
    for (int i = 0; i < 1000; ++i) wiederholt += container.substr(32);
    platform::writeFileAtomic(datei_, wiederholt);
    EXPECT_EQ(Aufruf("'" + datei_ + "' -bin"), 1);
    EXPECT_EQ(platform::readFile(datei_), wiederholt);
    EXPECT_NE(Fehler().find("enthält das Modul BASIS mehr als einmal"), std::string::npos) << Fehler();
}

TEST_F(CliTest, EinAbgebrochenesSpeichernLaesstAltOderNeuUndKeineReste) {
    const std::string container = Container();
    ASSERT_EQ(Aufruf("'" + datei_ + "' -bin"), 0) << Fehler();
    const std::string neu = platform::readFile(datei_);
    ASSERT_TRUE(CrcOk(neu));
    for (int i = 0; i < 12; ++i) {
        platform::writeFileAtomic(datei_, container);
        const pid_t p = Starten("'" + datei_ + "' -bin", "run");
        ::usleep(static_cast<useconds_t>(i * 3000));
        ::kill(p, SIGKILL);
        Ende(p);
        const std::string jetzt = platform::readFile(datei_);
        EXPECT_TRUE(jetzt == container || jetzt == neu) << "after " << i * 3 << " ms";
    }
    // The next save of the file removes what the killed ones left.
    platform::writeFileAtomic(datei_, container);
    ASSERT_EQ(Aufruf("'" + datei_ + "' -bin"), 0) << Fehler();
    EXPECT_EQ(platform::readFile(datei_), neu);
    EXPECT_EQ(Fremde(), std::vector<std::string>{});
}

TEST_F(CliTest, FixWartetAufDenAnderenUndBeideWirken) {
    MitEntwicklerzugang();
    // Another program holds the file: -fix waits for it.
    const std::string vorher = platform::readFile(datei_);
    const int fd = ::open(datei_.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const pid_t p = Starten("'" + datei_ + "' -fix", "run");
    ::usleep(400000);
    EXPECT_EQ(platform::readFile(datei_), vorher);
    EXPECT_EQ(::waitpid(p, nullptr, WNOHANG), 0);  // still waiting
    ::close(fd);
    EXPECT_EQ(Ende(p), 0) << Fehler();
    EXPECT_EQ(platform::readFile(datei_).size(), vorher.size() + 6);
    EXPECT_TRUE(CrcOk(platform::readFile(datei_)));

    // Two users' runs at once (separate runtime folders, so both start): both
    // take effect, or the second says why. A large file widens the window.
    std::string gross = platform::readFile(datei_);
    gross.insert(0, "[Gross]\r\n" + std::string(4 << 20, 'x') + "\r\n");
    platform::writeFileAtomic(datei_, gross);
    for (int runde = 0; runde < 3; ++runde) {
        const std::size_t laenge = platform::readFile(datei_).size();
        const pid_t a = Starten("'" + datei_ + "' -fix", "runa");
        const pid_t b = Starten("'" + datei_ + "' -fix", "runb");
        const int ea = Ende(a), eb = Ende(b);
        const std::string jetzt = platform::readFile(datei_);
        EXPECT_TRUE(CrcOk(jetzt));
        const int erfolge = (ea == 0) + (eb == 0);
        EXPECT_EQ(jetzt.size(), laenge + 6 * static_cast<std::size_t>(erfolge)) << "round " << runde;
        if (erfolge < 2) EXPECT_NE(Fehler().find("von einem anderen Programm geändert"), std::string::npos) << Fehler();
    }
    EXPECT_EQ(Fremde(), std::vector<std::string>{});
}

// A FIFO or a device named as the set: every mode refuses it at once (a program
// that waited for a writer would end by the time limit, code 124) and says why.
TEST_F(CliTest, KeineGewoehnlicheDateiWirdAbgelehnt) {
    MitEntwicklerzugang();
    const std::string fifo = dir_ + "/fifo.kvp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    vorsatz_ = "timeout 20 ";
    for (const std::string& ziel : {fifo, std::string("/dev/null")})
        for (const char* modus : {"", "-fix", "-bin", "-prepare"}) {
            SCOPED_TRACE(ziel + " " + modus);
            EXPECT_EQ(Aufruf("'" + ziel + "' " + modus), 1);
            EXPECT_NE(Fehler().find("keine gewöhnliche Datei"), std::string::npos) << Fehler();
            EXPECT_EQ(Fehler().find("ioctl"), std::string::npos) << Fehler();
        }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A set, a container or another user's file that this user may not write stays
// as it is, its owner too (as root, the modes run as another user).
TEST_F(CliTest, NichtSchreibbareDateienBleiben) {
    const bool root = ::geteuid() == 0;
    const uid_t ich = root ? 65534 : ::geteuid();
    MitEntwicklerzugang();
    const std::string set = platform::readFile(datei_);
    const std::string container = Container();
    if (root) {
        // The other user runs the build's program and libraries where they lie.
        const std::string probe = "setpriv --reuid=65534 --regid=65534 --clear-groups test -r '" +
                                  std::string(KIVO_BIN_DIR) + "/kivopara_cli' 2>/dev/null";
        if (std::system(probe.c_str()) != 0)
            GTEST_SKIP() << "the build folder " << KIVO_BIN_DIR << " cannot be read by another user";
        fs::permissions(dir_, fs::perms::all);  // a shared folder
        for (const char* d : {"/cfg", "/run"}) {
            ASSERT_EQ(::chown((dir_ + d).c_str(), ich, ich), 0);
            for (const auto& e : fs::directory_iterator(dir_ + d)) ASSERT_EQ(::chown(e.path().c_str(), ich, ich), 0);
        }
        vorsatz_ = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    struct Fall {
        uid_t besitzer;
        mode_t rechte;
        bool erlaubt;
    } const faelle[] = {{ich, 0644, true}, {ich, 0444, false}, {4242, 0644, false}};
    for (const auto& [modus, vorher] : {std::pair{"-fix", set}, {"-prepare", set}, {"-bin", container}})
        for (const Fall& f : faelle) {
            if (!root && f.besitzer != ich) continue;  // needs another user
            SCOPED_TRACE(std::string(modus) + " " + std::to_string(f.besitzer) + " " + std::to_string(f.rechte));
            fs::remove(datei_);
            platform::writeFileAtomic(datei_, vorher);
            if (root) ASSERT_EQ(::chown(datei_.c_str(), f.besitzer, f.besitzer), 0);
            ::chmod(datei_.c_str(), f.rechte);
            EXPECT_EQ(Aufruf("'" + datei_ + "' " + modus), f.erlaubt ? 0 : 1) << Fehler();
            struct stat st{};
            ASSERT_EQ(::stat(datei_.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, f.rechte);
            if (f.erlaubt) continue;
            EXPECT_EQ(platform::readFile(datei_), vorher);
            EXPECT_EQ(st.st_uid, f.besitzer);
            EXPECT_EQ(Fehler().rfind("[Meldung] Zugriff verweigert\n", 0), 0u) << Fehler();
            EXPECT_EQ(Fremde(), std::vector<std::string>{});
        }
}

// A name as long as the system allows: the new file beside it still gets a name.
TEST_F(CliTest, EinDateinameBisZurGrenzeWirdGespeichert) {
    const std::string lang = dir_ + "/" + std::string(NAME_MAX - 4, 'l') + ".kvp";
    fs::rename(datei_, lang);
    ASSERT_EQ(Aufruf("'" + lang + "' -prepare"), 0) << Fehler();
    EXPECT_EQ(platform::readFile(lang).substr(32, 4), "kivo");
    ASSERT_EQ(Aufruf("'" + lang + "' -bin"), 0) << Fehler();
    EXPECT_TRUE(CrcOk(platform::readFile(lang)));
    int neue = 0;
    for (const auto& e : fs::directory_iterator(dir_)) neue += e.path().filename().string().find(".kivo-") != std::string::npos;
    EXPECT_EQ(neue, 0);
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
    // In the language of the user settings.
    std::ofstream(dir_ + "/cfg/trivalux.ini") << "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n";
    EXPECT_EQ(Aufruf("--help"), 0);
    EXPECT_EQ(platform::readFile(dir_ + "/aus.txt").rfind("Usage: KIVOPARA [<file>", 0), 0u);
    EXPECT_EQ(Aufruf("'" + dir_ + "/fehlt.kvp' -prepare"), 1);
    EXPECT_NE(platform::readFile(dir_ + "/fehler.txt").find("Cannot open file"), std::string::npos)
        << platform::readFile(dir_ + "/fehler.txt");
}

// On a terminal the command-line program shows a line per module; in a file it stays quiet.
TEST_F(CliTest, FortschrittNurAmTerminal) {
    const std::string umgebung = "XDG_CONFIG_HOME='" + dir_ + "/cfg' XDG_RUNTIME_DIR='" + dir_ + "/run' ";
    const std::string aufruf = "'" + std::string(KIVO_CLI) + "' '" + datei_ + "' -prepare";
    // script gives the program a terminal as its standard output.
    const std::string befehl = umgebung + "script -qec \"" + aufruf + "\" /dev/null > '" + dir_ +
                               "/terminal.txt' 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0) << platform::readFile(dir_ + "/terminal.txt");
    const std::string terminal = platform::readFile(dir_ + "/terminal.txt");
    EXPECT_NE(terminal.find("kivopara_cli: lese TBASIS (1 von 2)"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("kivopara_cli: Container, schreibe TUMW (2 von 2)"), std::string::npos)
        << terminal;
    ASSERT_EQ(Aufruf("'" + datei_ + "' -bin"), 0);
    EXPECT_EQ(platform::readFile(dir_ + "/aus.txt"), "");
}
