#include "platform/fileio.h"
#include "platform/instancelock.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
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

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(platform::joinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(platform::joinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(platform::joinPath("", "c.ini"), "c.ini");
    EXPECT_EQ(platform::fileNameOf("/x/y/Konvert.KVP"), "Konvert.KVP");
    EXPECT_EQ(platform::dirNameOf("/x/y/z"), "/x/y/");
    EXPECT_FALSE(platform::programDir().empty());
    EXPECT_EQ(platform::programDir().back(), '/');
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
