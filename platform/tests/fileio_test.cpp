#include "platform/fileio.h"
#include "platform/instancelock.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct TempDir {
    std::string path;
    TempDir() {
        std::string t = platform::joinPath(platform::tempDir(), "kivo-test-XXXXXX");
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
};

TEST(FileIo, AtomicWriteReplacesWholeFileAndKeepsMode) {
    TempDir dir;
    const std::string f = platform::joinPath(dir.path, "a.kvp");
    platform::writeFileAtomic(f, "first");
    ::chmod(f.c_str(), 0640);
    platform::writeFileAtomic(f, std::string("sec\0ond", 7));
    EXPECT_EQ(platform::readFile(f), std::string("sec\0ond", 7));
    struct stat st{};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileIo, ErrorsNameTheFile) {
    TempDir dir;
    std::string out;
    EXPECT_FALSE(platform::readFileIfExists(platform::joinPath(dir.path, "missing"), out));
    EXPECT_THROW(platform::readFile(platform::joinPath(dir.path, "missing")), platform::FileError);
    try {
        platform::readFileIfExists(dir.path, out);  // a folder is no file
        FAIL();
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.path), std::string::npos);
    }
    EXPECT_THROW(platform::writeFileAtomic(platform::joinPath(dir.path, "no/such/dir/x"), "x"),
                 platform::FileError);
    // A failed write leaves the old file as it was.
    const std::string f = platform::joinPath(dir.path, "keep");
    platform::writeFileAtomic(f, "old");
    ::chmod(dir.path.c_str(), 0500);
    if (::geteuid() != 0) {
        EXPECT_THROW(platform::writeFileAtomic(f, "new"), platform::FileError);
        EXPECT_EQ(platform::readFile(f), "old");
    }
    ::chmod(dir.path.c_str(), 0700);
}

int entries(const std::string& dir) {
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(dir); it != std::filesystem::directory_iterator(); ++it) ++n;
    return n;
}

TEST(FileIo, WritesThroughLinksAndLeavesThemInPlace) {
    TempDir dir;
    const std::string ziel = platform::joinPath(dir.path, "ziel.kvp");
    const std::string link = platform::joinPath(dir.path, "link.kvp");
    ASSERT_EQ(::symlink("ziel.kvp", link.c_str()), 0);  // dangling until written
    platform::writeFileAtomic(link, "eins");
    platform::writeFileAtomic(link, "zwei");
    struct stat st{};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(platform::readFile(ziel), "zwei");
    EXPECT_EQ(entries(dir.path), 2);
}

TEST(FileIo, StaleNewFilesOfEndedWritersAreRemoved) {
    TempDir dir;
    const std::string f = platform::joinPath(dir.path, "anlage.kvp");
    platform::writeFileAtomic(f, "alt");
    // A writer that has ended: its process id no longer exists.
    const pid_t tot = ::fork();
    if (tot == 0) ::_exit(0);
    ::waitpid(tot, nullptr, 0);
    const std::string marke = f + ".kivo-" + std::to_string(tot) + "-";
    const std::string stale = marke + "abcdef";
    const std::string staleZiffern = marke + "Q7x09Z";
    const std::string lebend = platform::createTemporaryBeside(f);  // this process runs
    // Only the exact names of this layer go: the user's own files of a like name stay.
    const std::vector<std::string> bleiben = {
        platform::joinPath(dir.path, "anlage.kvp.backup"),
        platform::joinPath(dir.path, "andere.kvp.kivo-" + std::to_string(tot) + "-abcdef"),
        f + ".kivo-2019-Sicherung vom Maerz",
        marke + "Sicherung vom Maerz",
        marke + "abcde",
        marke + "abcdefg",
        marke + "abc-ef",
        marke + "abcdef.bak",
        stale + ".kivo-" + std::to_string(tot) + "-ghijkl",  // the scratch file of another name
    };
    for (const std::string& p : {stale, staleZiffern}) platform::writeFileAtomic(p, "x");
    for (const std::string& p : bleiben) platform::writeFileAtomic(p, "x");
    platform::removeStaleTemporaries(f);
    EXPECT_FALSE(platform::fileExists(stale));
    EXPECT_FALSE(platform::fileExists(staleZiffern));
    EXPECT_TRUE(platform::fileExists(lebend));
    for (const std::string& p : bleiben) EXPECT_TRUE(platform::fileExists(p)) << p;
    EXPECT_EQ(platform::readFile(f), "alt");
}

TEST(FileIo, LockWaitsForTheHolderAndFollowsAReplacement) {
    using namespace std::chrono_literals;
    TempDir dir;
    const std::string f = platform::joinPath(dir.path, "anlage.kvp");
    platform::writeFileAtomic(f, "alt");
    EXPECT_FALSE(platform::FileLock(platform::joinPath(dir.path, "fehlt"), 0ms).locked());
    // Another program holds the lock, replaces the file and ends after 300 ms.
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t halter = ::fork();
    if (halter == 0) {
        platform::FileLock l(f, 0ms);
        char c = l.locked() ? 'j' : 'n';
        (void)!::write(bereit[1], &c, 1);
        ::usleep(300000);
        platform::writeFileAtomic(f, "neu");
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(bereit[0], &c, 1), 1);
    ASSERT_EQ(c, 'j');
    EXPECT_THROW(platform::FileLock(f, 50ms), platform::FileError);
    {
        platform::FileLock l(f, 5s);
        EXPECT_TRUE(l.locked());
        EXPECT_EQ(platform::readFile(f), "neu");  // the replacement is what is locked
        platform::FileLock innen(f, 0ms);         // nests within the process
        EXPECT_TRUE(innen.locked());
    }
    ::waitpid(halter, nullptr, 0);
    platform::FileLock wieder(f, 0ms);
    EXPECT_TRUE(wieder.locked());
    ::close(bereit[0]);
    ::close(bereit[1]);
}

// Runs f in a child process as user uid (when this process may become another
// user, as root may; else as itself); gives f's result, -1 when it did not end.
int Als(uid_t uid, const std::function<int()>& f) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(20);
        if (::geteuid() == 0 && uid != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(99);
        ::_exit(f());
    }
    int s = 0;
    ::waitpid(kind, &s, 0);
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

uid_t Besitzer(const std::string& pfad) {
    struct stat st{};
    ::stat(pfad.c_str(), &st);
    return st.st_uid;
}

// A replacement is refused where a plain write would be; the new file keeps the
// old one's owner where the system allows it.
TEST(FileIo, ReplacementOnlyWhereAPlainWriteWouldGo) {
    const bool root = ::geteuid() == 0;
    const uid_t ich = root ? 65534 : ::geteuid();  // root writes as nobody
    constexpr uid_t andere = 4242;
    struct Fall {
        const char* was;
        uid_t schreiber, besitzer;
        mode_t modus;
        bool erlaubt;
    } faelle[] = {
        {"own file", ich, ich, 0644, true},
        {"own write-protected file", ich, ich, 0444, false},
        {"another user's file", ich, andere, 0644, false},
        {"another user's file that all may write", ich, andere, 0666, true},
        {"another user's file saved by root", 0, andere, 0640, true},
    };
    for (const Fall& f : faelle) {
        if (!root && (f.besitzer != ich || f.schreiber != ich)) continue;  // needs another user
        TempDir dir;
        ::chmod(dir.path.c_str(), 0777);  // a shared folder
        const std::string datei = platform::joinPath(dir.path, "satz.kvp");
        platform::writeFileAtomic(datei, "alt");
        if (root) ASSERT_EQ(::chown(datei.c_str(), f.besitzer, f.besitzer), 0);
        ::chmod(datei.c_str(), f.modus);
        const int r = Als(f.schreiber, [&] {
            try {
                platform::writeFileAtomic(datei, "neu");
                return 0;
            } catch (const platform::FileError& e) {
                // The cause first, then the file.
                const std::string grund = std::strerror(EACCES);
                return e.reason() == grund && std::string(e.what()).rfind(grund + "\n", 0) == 0 &&
                               std::string(e.what()).find(datei) != std::string::npos
                           ? 1
                           : 2;
            }
        });
        EXPECT_EQ(r, f.erlaubt ? 0 : 1) << f.was;
        EXPECT_EQ(platform::readFile(datei), f.erlaubt ? "neu" : "alt") << f.was;
        struct stat st{};
        ASSERT_EQ(::stat(datei.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, f.modus) << f.was;
        if (!f.erlaubt || f.schreiber == 0) EXPECT_EQ(st.st_uid, f.besitzer) << f.was;
    }
}

// A write-back started part-way, of some or of all bytes written so far, hands the
// disk nothing early that the reader sees: the old file stays until the commit,
// which then holds every byte in order; a device takes the hint without error.
TEST(FileIo, WritebackStartedEarlyChangesNothingWritten) {
    TempDir dir;
    const std::string datei = platform::joinPath(dir.path, "satz.kvp");
    platform::writeFileAtomic(datei, "alt");
    std::string erwartet;
    {
        platform::ReplacementFile f(datei);
        f.startWriteback(0);  // nothing written yet
        for (int i = 0; i < 40; ++i) {
            const std::string teil(std::size_t{40000} + static_cast<std::size_t>(i), static_cast<char>('a' + i % 26));
            f.write(teil);
            erwartet += teil;
            if (i % 7 == 0) f.startWriteback(0);
            else f.startWriteback();
        }
        EXPECT_EQ(platform::readFile(datei), "alt");
        f.commit();
    }
    EXPECT_EQ(platform::readFile(datei), erwartet);
    platform::ReplacementFile geraet("/dev/null");
    geraet.write(erwartet);
    geraet.startWriteback(0);
    EXPECT_NO_THROW(geraet.commit());
}

// A FIFO or a device is no file to read: refused at once with that reason (an
// open of a FIFO would wait for a writer).
TEST(FileIo, OnlyRegularFilesAreRead) {
    TempDir dir;
    const std::string fifo = platform::joinPath(dir.path, "satz.kvp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& pfad : {fifo, std::string("/dev/null")}) {
        const int r = Als(::geteuid(), [&] {
            try {
                platform::readFile(pfad);
                return 1;
            } catch (const platform::FileError& e) {
                return e.reason() == platform::fileReasonText(platform::FileReason::NotRegular) ? 0 : 2;
            }
        });
        EXPECT_EQ(r, 0) << pfad;
    }
}

// However long a file's name, the new file beside it gets a name within the
// limit, and the next write finds it once its writer has ended.
TEST(FileIo, NewFilesBesideLongNamesStayWithinTheNameLimit) {
    std::string umlaute;
    for (int i = 0; i < 127; ++i) umlaute += "\xC3\xA4";  // 254 bytes
    const pid_t tot = ::fork();
    if (tot == 0) ::_exit(0);
    ::waitpid(tot, nullptr, 0);
    for (const std::string& name : {std::string(200, 'a'), std::string(236, 'b'), std::string(240, 'c'),
                                    std::string(NAME_MAX, 'd'), umlaute}) {
        TempDir dir;
        const std::string datei = platform::joinPath(dir.path, name);
        platform::writeFileAtomic(datei, "eins");
        platform::writeFileAtomic(datei, "zwei");
        EXPECT_EQ(platform::readFile(datei), "zwei") << name.size();
        const std::string lebend = platform::createTemporaryBeside(datei);
        const std::string eigen = lebend.substr(dir.path.size() + 1);
        EXPECT_LE(eigen.size(), std::size_t{NAME_MAX});
        // The name's part ends with a whole character.
        const auto marke = eigen.find(".kivo-" + std::to_string(::getpid()) + "-");
        ASSERT_NE(marke, std::string::npos);
        EXPECT_EQ(name.compare(0, marke, eigen, 0, marke), 0);
        EXPECT_TRUE(marke == name.size() || (static_cast<unsigned char>(name[marke]) & 0xC0) != 0x80);
        // A killed writer's file of the same form is removed, the live one stays.
        const std::string stale = platform::joinPath(
            dir.path, eigen.substr(0, marke) + ".kivo-" + std::to_string(tot) + "-abcdef");
        platform::writeFileAtomic(stale, "x");
        platform::removeStaleTemporaries(datei);
        EXPECT_FALSE(platform::fileExists(stale)) << name.size();
        EXPECT_TRUE(platform::fileExists(lebend)) << name.size();
    }
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(platform::joinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(platform::joinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(platform::joinPath("", "c.ini"), "c.ini");
    EXPECT_EQ(platform::fileNameOf("/x/y/Konvert.KVP"), "Konvert.KVP");
    EXPECT_EQ(platform::dirNameOf("/x/y/z"), "/x/y/");
    EXPECT_FALSE(platform::programDir().empty());
    EXPECT_EQ(platform::programDir().back(), '/');
}

// Sets an environment variable for a scope (nullptr unsets it).
struct Umgebung {
    std::string name;
    std::optional<std::string> alt;
    Umgebung(const char* n, const char* wert) : name(n) {
        if (const char* a = std::getenv(n)) alt = a;
        if (wert) ::setenv(n, wert, 1);
        else ::unsetenv(n);
    }
    ~Umgebung() {
        if (alt) ::setenv(name.c_str(), alt->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

TEST(Paths, RuntimeFolderNotPrivateToTheUserIsNeverUsed) {
    TempDir dir;
    Umgebung tmp("TMPDIR", dir.path.c_str());
    Umgebung home("HOME", dir.path.c_str());
    Umgebung xdg("XDG_RUNTIME_DIR", nullptr);
    const std::string name = platform::joinPath(dir.path, "kivopara-" + std::to_string(::getuid()));
    auto privat = [](const std::string& d) {
        struct stat st{};
        return ::lstat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
               (st.st_mode & 077) == 0;
    };
    // Free: the name under the temp folder, made private.
    EXPECT_EQ(platform::runtimeDir(), name);
    EXPECT_TRUE(privat(name));
    ::rmdir(name.c_str());
    // Taken by a link to someone's folder, by a folder others may write, or
    // (as root) by a folder of another user: another, private folder is used.
    const std::string fremd = platform::joinPath(dir.path, "fremd");
    ::mkdir(fremd.c_str(), 0777);
    std::vector<std::function<void()>> belegt = {
        [&] { ASSERT_EQ(::symlink(fremd.c_str(), name.c_str()), 0); },
        [&] { ::mkdir(name.c_str(), 0700); ::chmod(name.c_str(), 0777); },
    };
    if (::geteuid() == 0)
        belegt.push_back([&] { ::mkdir(name.c_str(), 0700); ASSERT_EQ(::chown(name.c_str(), 4242, 4242), 0); });
    for (auto& belegen : belegt) {
        belegen();
        const std::string r = platform::runtimeDir();
        EXPECT_NE(r, name);
        EXPECT_NE(r, fremd);
        EXPECT_TRUE(privat(r)) << r;
        EXPECT_EQ(r.rfind(dir.path, 0), 0u) << r;
        EXPECT_EQ(platform::runtimeDir(), r);  // the same folder every time
        ::unlink(name.c_str());
        ::rmdir(name.c_str());
    }
}

TEST(InstanceLock, SecondHolderIsRefused) {
    TempDir dir;
    platform::InstanceLock first("TRIVALUX.FmKivoParaMain", dir.path);
    EXPECT_TRUE(first.owns());
    {
        platform::InstanceLock second("TRIVALUX.FmKivoParaMain", dir.path);
        EXPECT_FALSE(second.owns());
    }
    platform::InstanceLock other("OtherName", dir.path);
    EXPECT_TRUE(other.owns());
}

} // namespace
