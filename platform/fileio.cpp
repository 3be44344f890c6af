#include "fileio.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string describe(const char* what, const std::string& path, int err) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(err);
}

std::string& wording(FileErrorKind kind) {
    static std::string texts[] = {"Cannot open file \"%s\"", "Cannot read file \"%s\"",
                                  "Cannot write file \"%s\""};
    return texts[static_cast<int>(kind)];
}

std::string describe(FileErrorKind kind, const std::string& path, int err) {
    // The path goes in as it stands, in place of the first "%s".
    std::string text = wording(kind);
    if (const auto p = text.find("%s"); p != std::string::npos) text.replace(p, 2, path);
    return text + ": " + std::strerror(err);
}

std::string dirOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

void setFileErrorWording(FileErrorKind kind, std::string format) { wording(kind) = std::move(format); }

bool fileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readFileIfExists(const std::string& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw FileError(describe(FileErrorKind::Open, path, errno));
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw FileError(describe(FileErrorKind::Read, path, err ? err : EINVAL));
    }
    // Read straight into the string: its size as stat gives it, then grown while
    // the file turns out longer (it may change while it is read).
    std::size_t have = 0;
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        if (have == out.size()) out.resize(out.size() + 65536);
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            throw FileError(describe(FileErrorKind::Read, path, err));
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    out.resize(have);
    ::close(fd);
    return true;
}

std::string readFile(const std::string& path) {
    std::string data;
    if (!readFileIfExists(path, data))
        throw FileError(describe(FileErrorKind::Open, path, ENOENT));
    return data;
}

std::string resolveLinks(const std::string& pathIn) {
    std::string path = pathIn;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return path;
        const std::string ziel(buf, static_cast<std::size_t>(n));
        path = ziel.front() == '/' ? ziel : dirOf(path) + "/" + ziel;
    }
    throw FileError(describe("Cannot resolve", pathIn, ELOOP));
}

namespace {

constexpr std::string_view kTempMarke = ".kivo-";

// A new file beside target: "<target>.kivo-<pid>-XXXXXX", created exclusively.
int makeTemporary(const std::string& target, std::string& name) {
    name = target + std::string(kTempMarke) + std::to_string(::getpid()) + "-XXXXXX";
    return ::mkstemp(name.data());
}

void syncDir(const std::string& path) {
    const int dfd = ::open(dirOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& path) : shown_(path), target_(resolveLinks(path)) {
    struct stat st{};
    if (::stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) fail(EISDIR);
        if (!S_ISREG(st.st_mode)) {
            // A FIFO or a device takes the data as it comes.
            direct_ = true;
            temp_ = target_;
            fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0) fail(errno);
            return;
        }
        mode_ = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    }
    fd_ = makeTemporary(target_, temp_);
    if (fd_ < 0) {
        temp_.clear();
        fail(errno);
    }
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!done_ && !direct_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void ReplacementFile::fail(int err) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!direct_ && !temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    done_ = true;
    throw FileError(describe(FileErrorKind::Write, shown_, err));
}

void ReplacementFile::write(std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void ReplacementFile::commit() {
    if (direct_) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(errno);
        done_ = true;
        return;
    }
    if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) fail(errno);
    if (::fsync(fd_) != 0) fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
    done_ = true;
    syncDir(target_);
}

void writeFileAtomic(const std::string& path, std::string_view data) {
    ReplacementFile f(path);
    f.write(data);
    f.commit();
}

std::string createTemporaryBeside(const std::string& path) {
    std::string name;
    const int fd = makeTemporary(resolveLinks(path), name);
    if (fd < 0) throw FileError(describe("Cannot create a file beside", path, errno));
    ::close(fd);
    return name;
}

void removeStaleTemporaries(const std::string& path) {
    const std::string target = resolveLinks(path);
    const std::string dir = dirOf(target);
    const auto slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) +
                               std::string(kTempMarke);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // The writing process's id follows the marker.
        std::size_t i = prefix.size();
        long pid = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1L << 30)
            pid = pid * 10 + (name[i++] - '0');
        if (pid <= 0 || i >= name.size() || name[i] != '-') continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string full = dir + "/" + std::string(name);
        struct stat st{};
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
        ::unlink(full.c_str());
    }
    ::closedir(d);
}

namespace {

std::mutex gLocksMutex;
std::map<std::pair<unsigned long long, unsigned long long>, int> gLocks;

} // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const std::string target = resolveLinks(path);
        const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return;
            throw FileError(describe(FileErrorKind::Open, path, errno));
        }
        struct stat st{};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        const std::pair<unsigned long long, unsigned long long> key{st.st_dev, st.st_ino};
        {
            std::lock_guard<std::mutex> g(gLocksMutex);
            if (auto it = gLocks.find(key); it != gLocks.end()) {
                ++it->second;
                fd_ = fd;
                dev_ = key.first;
                ino_ = key.second;
                return;
            }
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                const int err = errno;
                ::close(fd);
                throw FileError(describe("Cannot lock file", path, err));
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                throw FileError("The file \"" + path + "\" is being changed by another program; "
                                "nothing was done. Try again when it has finished.");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The holder may have replaced the file meanwhile: lock the current one.
        struct stat now{};
        if (::stat(target.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            std::lock_guard<std::mutex> g(gLocksMutex);
            gLocks[key] = 1;
            fd_ = fd;
            dev_ = key.first;
            ino_ = key.second;
            return;
        }
        ::close(fd);
    }
}

FileLock::~FileLock() {
    if (fd_ < 0) return;
    {
        std::lock_guard<std::mutex> g(gLocksMutex);
        auto it = gLocks.find({dev_, ino_});
        if (it != gLocks.end() && --it->second == 0) gLocks.erase(it);
    }
    ::close(fd_);  // the last descriptor of the lock's holder releases it
}

} // namespace platform
