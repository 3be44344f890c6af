#include "platform/fileio.h"
#include "platform/instancelock.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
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
    const std::string stale = f + ".kivo-" + std::to_string(tot) + "-abcdef";
    const std::string staleNested = stale + ".kivo-" + std::to_string(tot) + "-ghijkl";
    const std::string lebend = platform::createTemporaryBeside(f);  // this process runs
    const std::string fremd = platform::joinPath(dir.path, "anlage.kvp.backup");
    const std::string andere = platform::joinPath(dir.path, "andere.kvp.kivo-" + std::to_string(tot) + "-abcdef");
    for (const std::string& p : {stale, staleNested, fremd, andere}) platform::writeFileAtomic(p, "x");
    platform::removeStaleTemporaries(f);
    EXPECT_FALSE(platform::fileExists(stale));
    EXPECT_FALSE(platform::fileExists(staleNested));
    EXPECT_TRUE(platform::fileExists(lebend));
    EXPECT_TRUE(platform::fileExists(fremd));
    EXPECT_TRUE(platform::fileExists(andere));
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
