/*
 * Reads whole files into strings, replaces files so that a reader finds either the old or the new
 * content, and locks files between programs. A replacement is written to a temporary file beside
 * the link-resolved target and takes its name only in commit(), after its data has been synced;
 * without commit() the destructor removes it. Devices and pipes are written directly instead.
 * Errors are thrown as FileError, with texts that setters can replace. Small wrappers around a
 * number of system calls let a test hook make them fail.
 */
#include "fileio.h"
#include "fileio_fault.h"

#include <algorithm>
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

namespace iofault {
namespace {

Hook gHook;
// Says whether gHook holds anything, so that ordinary calls test one bool and do not touch the
// hook.
bool gHooked = false;

} // namespace

// Passing an empty hook switches the injection off again.
void setHook(Hook hook) {
    gHook = std::move(hook);
    gHooked = static_cast<bool>(gHook);
}

} // namespace iofault

namespace {

using iofault::Call;

// The system calls of this layer, each open to a test's hook.
int injected(Call call, const std::string& path) {
    // 0 means "make the real call"; any other value is taken as the errno the call is to fail
    // with.
    if (!iofault::gHooked) [[likely]] return 0;
    return iofault::gHook(call, path);
}

// An injected failure looks just like a real one, -1 with errno set, so callers need no path of
// their own for tests. The wrappers below keep to the same form.
int sysOpen(const std::string& path, int flags, mode_t mode = 0) {
    if (const int err = injected(Call::Open, path)) {
        errno = err;
        return -1;
    }
    return ::open(path.c_str(), flags, mode);
}

ssize_t sysWrite(int fd, const void* data, std::size_t n, const std::string& path) {
    if (const int err = injected(Call::Write, path)) {
        errno = err;
        return -1;
    }
    return ::write(fd, data, n);
}

int sysFsync(int fd, const std::string& path) {
    if (const int err = injected(Call::Fsync, path)) {
        errno = err;
        return -1;
    }
    return ::fsync(fd);
}

int sysClose(int fd, const std::string& path) {
    // The hook is asked first, but the descriptor is closed in any case, so a simulated failure
    // leaks none. errno is set after the real close, which could overwrite it.
    const int err = injected(Call::Close, path);
    const int r = ::close(fd);
    if (err) {
        errno = err;
        return -1;
    }
    return r;
}

int sysRename(const std::string& from, const std::string& to) {
    // The hook is given the destination, since the temporary name differs from run to run.
    if (const int err = injected(Call::Rename, to)) {
        errno = err;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int sysFlock(int fd, int op, const std::string& path) {
    if (const int err = injected(Call::Flock, path)) {
        errno = err;
        return -1;
    }
    return ::flock(fd, op);
}

int sysUnlink(const std::string& path) {
    if (const int err = injected(Call::Unlink, path)) {
        errno = err;
        return -1;
    }
    return ::unlink(path.c_str());
}

// Whether this user may write the file, judged as the system judges a write
// (the effective ids).
int sysWritable(const std::string& path) {
    if (const int err = injected(Call::Access, path)) {
        errno = err;
        return -1;
    }
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
}

// Hands out a reference, so the setter below replaces the text in place. The array is indexed by
// the enumerator's value and has to keep the order of FileErrorKind.
std::string& wording(FileErrorKind kind) {
    static std::string texts[] = {"%s\nCannot open file \"%s\".", "%s\nCannot read file \"%s\".",
                                  "%s\nCannot write file \"%s\"."};
    return texts[static_cast<int>(kind)];
}

std::string& reasonText(FileReason reason) {
    static std::string texts[] = {
        "The file is being changed by another program; nothing was done. Try again when it has finished.",
        "This is not a regular file (but a device, a pipe or a socket).",
        "%s: no new file can be made in the folder \"%s\"."};
    return texts[static_cast<int>(reason)];
}

std::mutex gErrorTextsMutex;

std::map<int, std::string>& errorTexts() {
    static std::map<int, std::string> texts;
    return texts;
}

// The first "%s" of format replaced by a, the next by b.
std::string fillIn(std::string text, const std::string& a, const std::string& b) {
    auto p = text.find("%s");
    if (p == std::string::npos) return text;
    text.replace(p, 2, a);
    // The search goes on behind the inserted text, so a "%s" inside the cause is not mistaken for
    // the second placeholder.
    p = text.find("%s", p + a.size());
    if (p != std::string::npos) text.replace(p, 2, b);
    return text;
}

std::string describe(FileErrorKind kind, const std::string& path, const std::string& reason) {
    // Cause and path go in as they stand, in place of the first and second "%s".
    return fillIn(wording(kind), reason, path);
}

FileError systemError(FileErrorKind kind, const std::string& path, int err) {
    return fileError(kind, path, errorText(err));
}

std::string dirOf(const std::string& path) {
    // "a.ini" gives ".", "/a.ini" gives "/" and "/etc/a.ini" gives "/etc".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A new file beside path could not be made: where the folder refuses it, the
// cause names the folder (the file itself may well be writable).
FileError newFileError(const std::string& path, const std::string& target, int err) {
    if (err != EACCES && err != EPERM && err != EROFS) return systemError(FileErrorKind::Write, path, err);
    return fileError(FileErrorKind::Write, path, fillIn(reasonText(FileReason::Folder), errorText(err), dirOf(target)));
}

} // namespace

FileError fileError(FileErrorKind kind, const std::string& path, const std::string& reason) {
    return FileError(describe(kind, path, reason), reason);
}

void setFileReasonText(FileReason reason, std::string text) { reasonText(reason) = std::move(text); }

const std::string& fileReasonText(FileReason reason) { return reasonText(reason); }

void setFileErrorWording(FileErrorKind kind, std::string format) { wording(kind) = std::move(format); }

void setErrorText(int err, std::string text) {
    std::lock_guard<std::mutex> g(gErrorTextsMutex);
    errorTexts()[err] = std::move(text);
}

std::string errorText(int err) {
    {
        // The text is returned as a copy made under the lock, so a later setErrorText cannot
        // change it in the caller's hands.
        std::lock_guard<std::mutex> g(gErrorTextsMutex);
        const auto it = errorTexts().find(err);
        if (it != errorTexts().end()) return it->second;
    }
    return std::strerror(err);
}

bool fileExists(const std::string& path) {
    // stat follows links, so a link to a regular file counts. A file that cannot be examined gives
    // false, just as a missing one does.
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readFileIfExists(const std::string& path, std::string& out) {
    out.clear();
    // Without waiting: a FIFO would block the open until a writer comes.
    const int fd = sysOpen(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is a file, so nothing can exist below it. Any
        // other failure throws, so false stands for "not there" alone.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw systemError(FileErrorKind::Open, path, errno);
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because closing may change errno.
        const int err = errno;
        sysClose(fd, path);
        throw systemError(FileErrorKind::Read, path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        sysClose(fd, path);
        if (S_ISDIR(st.st_mode)) throw systemError(FileErrorKind::Read, path, EISDIR);
        throw fileError(FileErrorKind::Read, path, reasonText(FileReason::NotRegular));
    }
    // Read straight into the string: its size as stat gives it, then grown while
    // the file turns out longer (it may change while it is read).
    std::size_t have = 0;
    // The spare byte lets the end be seen without growing: a file of 100 bytes gets 101, the first
    // read brings 100, the second asks for 1 and returns 0. A file that reports size 0 but has
    // content starts with 1 byte and grows from there.
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        // A read into no room would return 0 and pass for the end of the file.
        if (have == out.size()) out.resize(out.size() + 65536);
        const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            sysClose(fd, path);
            out.clear();
            throw systemError(FileErrorKind::Read, path, err);
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    out.resize(have);
    sysClose(fd, path);
    return true;
}

std::string readFile(const std::string& path) {
    std::string data;
    if (!readFileIfExists(path, data)) throw systemError(FileErrorKind::Open, path, ENOENT);
    return data;
}

// Follows links in the last part of the path, so that a replacement lands on the file meant and
// the link itself survives. A path that does not exist is returned as it is, also when a link
// leads to it; after 40 links the chain is taken for a loop.
std::string resolveLinks(const std::string& pathIn) {
    std::string path = pathIn;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
        if (n <= 0) return path;
        const std::string ziel(buf, static_cast<std::size_t>(n));
        // A relative link counts from the folder it lies in: "/etc/a" pointing to "../b/c" becomes
        // "/etc/../b/c".
        path = ziel.front() == '/' ? ziel : dirOf(path) + "/" + ziel;
    }
    throw systemError(FileErrorKind::Open, pathIn, ELOOP);
}

namespace {

constexpr std::string_view kTempMarke = ".kivo-";
// The new file's name is the target's, the marker, the process id (up to ten
// digits) and "-XXXXXX"; the target's part is cut so that it stays a name.
constexpr std::size_t kTempStemMax = NAME_MAX - kTempMarke.size() - 10 - 7;

std::size_t nameStart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

// The target's path with its own name cut to the room a new file's name leaves,
// at the start of a UTF-8 character.
std::string tempStem(const std::string& target) {
    const std::size_t start = nameStart(target);
    if (target.size() - start <= kTempStemMax) return target;
    // With NAME_MAX 255 the limit is 255 - 6 - 10 - 7 = 232 bytes. If a two-byte character lies at
    // bytes 231 and 232 of the name, the cut at 232 would split it, so end steps back to 231.
    std::size_t end = start + kTempStemMax;
    while (end > start && (static_cast<unsigned char>(target[end]) & 0xC0) == 0x80) --end;
    return target.substr(0, end);
}

// A new file beside target: "<target>.kivo-<pid>-XXXXXX", created exclusively.
int makeTemporary(const std::string& target, std::string& name) {
    // removeStaleTemporaries rebuilds this name from the same stem and marker, so the two have to
    // change together. mkstemp writes the final characters into name itself.
    name = tempStem(target) + std::string(kTempMarke) + std::to_string(::getpid()) + "-XXXXXX";
    if (const int err = injected(Call::Open, name)) {
        errno = err;
        return -1;
    }
    return ::mkstemp(name.data());
}

void syncDir(const std::string& path) {
    const std::string dir = dirOf(path);
    const int dfd = sysOpen(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Makes the rename itself last through a crash. Failures are ignored, because the new file is
    // already in place by then.
    if (dfd >= 0) {
        sysFsync(dfd, dir);
        sysClose(dfd, dir);
    }
}

// The error number a plain write to the existing file at target would end in
// (0: none); a folder cannot be replaced by a file.
int replaceRefusal(const std::string& target, const struct stat& st) {
    // A rename asks only for write permission on the folder and would replace a write-protected
    // file without complaint, so the file's own permission is checked here. For a device or pipe
    // the later open decides.
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (S_ISREG(st.st_mode) && sysWritable(target) != 0) return errno;
    return 0;
}

} // namespace

// Messages show the path as given, while the work is done on the resolved target. fail() throws,
// so nothing after it runs.
ReplacementFile::ReplacementFile(const std::string& path) : shown_(path), target_(resolveLinks(path)) {
    struct stat st{};
    if (::stat(target_.c_str(), &st) == 0) {
        if (const int err = replaceRefusal(target_, st)) fail(err);
        if (!S_ISREG(st.st_mode)) {
            // A FIFO or a device takes the data as it comes.
            direct_ = true;
            // Gives the wrappers a path to report; direct_ keeps fail() and the destructor from
            // deleting the target under this name.
            temp_ = target_;
            fd_ = sysOpen(target_, O_WRONLY | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0) fail(errno);
            return;
        }
        existed_ = true;
        mode_ = st.st_mode & 07777;
        uid_ = st.st_uid;
        gid_ = st.st_gid;
    } else {
        // The mask can only be read by setting it, so it is put back at once. It is needed because
        // mkstemp makes the file private: with mask 022 a new file gets 0666 & ~022 = 0644 in
        // commit().
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    }
    fd_ = makeTemporary(target_, temp_);
    if (fd_ < 0) {
        const int err = errno;
        temp_.clear();
        done_ = true;
        throw newFileError(shown_, target_, err);
    }
}

// Without a commit() the temporary file goes and the old file stays untouched.
ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) sysClose(fd_, temp_);
    if (!done_ && !direct_ && !temp_.empty()) sysUnlink(temp_);
}

// Cleans up fully before throwing, since no destructor runs when the constructor fails. err is a
// copy, so the close and unlink cannot spoil it.
void ReplacementFile::fail(int err) {
    if (fd_ >= 0) sysClose(fd_, temp_);
    fd_ = -1;
    if (!direct_ && !temp_.empty()) sysUnlink(temp_);
    temp_.clear();
    done_ = true;
    throw systemError(FileErrorKind::Write, shown_, err);
}

void ReplacementFile::write(std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = sysWrite(fd_, p, left, temp_);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        // The system may take less than offered: of 10 bytes it takes 4, and the next round offers
        // the remaining 6.
        p += n;
        left -= static_cast<std::size_t>(n);
        written_ += static_cast<std::size_t>(n);
    }
}

void ReplacementFile::startWriteback(std::size_t atLeast) {
    // started_ marks how much was already handed over. The minimum of 1 prevents a call with
    // length 0, which would mean "up to the end of the file". This only starts the writing;
    // commit() still has to sync.
    if (fd_ < 0 || direct_ || written_ - started_ < std::max<std::size_t>(atLeast, 1)) return;
#if defined(__linux__)
    (void)::sync_file_range(fd_, static_cast<off_t>(started_), static_cast<off_t>(written_ - started_),
                            SYNC_FILE_RANGE_WRITE);
#endif
    started_ = written_;
}

void ReplacementFile::commit() {
    if (direct_) {
        // Forgotten before the close, so that neither fail() nor the destructor closes the same
        // number again.
        const int fd = fd_;
        fd_ = -1;
        if (sysClose(fd, temp_) != 0) fail(errno);
        done_ = true;
        return;
    }
    // The old file's owner where the system lets this user give it (root does);
    // else at least its group.
    struct stat now{};
    if (existed_ && ::fstat(fd_, &now) == 0 && (now.st_uid != uid_ || now.st_gid != gid_) &&
        ::fchown(fd_, uid_, gid_) != 0)
        (void)::fchown(fd_, static_cast<uid_t>(-1), gid_);
    // Follows the change of owner, which can clear the set-user-ID and set-group-ID bits.
    if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) fail(errno);
    // Must come before the rename; otherwise a crash could leave the final name on a file whose
    // data never reached the disk.
    if (sysFsync(fd_, temp_) != 0) fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (sysClose(fd, temp_) != 0) fail(errno);
    // Replaces the target in one step, which works only within one file system; hence the
    // temporary file in the same folder.
    if (sysRename(temp_, target_) != 0) fail(errno);
    done_ = true;
    syncDir(target_);
}

void checkReplaceable(const std::string& path) {
    const std::string target = resolveLinks(path);
    struct stat st{};
    // A missing target passes, as there is nothing that could refuse.
    if (::stat(target.c_str(), &st) != 0) return;
    if (const int err = replaceRefusal(target, st)) throw systemError(FileErrorKind::Write, path, err);
}

// Removes a link itself, not the file it points to.
bool removeFile(const std::string& path) { return sysUnlink(path) == 0; }

void writeFileAtomic(const std::string& path, std::string_view data) {
    ReplacementFile f(path);
    f.write(data);
    f.commit();
}

std::string createTemporaryBeside(const std::string& path) {
    std::string name;
    const std::string target = resolveLinks(path);
    const int fd = makeTemporary(target, name);
    if (fd < 0) throw newFileError(path, target, errno);
    // The empty file stays behind, and the caller has to rename or remove it.
    sysClose(fd, name);
    return name;
}

namespace {

// Whether name ends at i with "-" and six letters or digits.
bool istSechsZeichenEnde(std::string_view name, std::size_t i) {
    // Checking the length first keeps name[i] in range: "-aB3xY9" is exactly 7 characters from i.
    if (name.size() != i + 7 || name[i] != '-') return false;
    for (std::size_t k = i + 1; k < name.size(); ++k) {
        const char c = name[k];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

} // namespace

void removeStaleTemporaries(const std::string& path) {
    const std::string stem = tempStem(resolveLinks(path));
    const std::string dir = dirOf(stem);
    const std::string prefix = stem.substr(nameStart(stem)) + std::string(kTempMarke);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // The writing process's id follows the marker.
        std::size_t i = prefix.size();
        // For "a.ini.kivo-4711-aB3xY9" this reads 4711 and leaves i at the "-".
        long pid = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && pid < 1L << 30)
            pid = pid * 10 + (name[i++] - '0');
        // Then "-" and the six characters mkstemp put in place of "XXXXXX", and nothing more.
        if (pid <= 0 || !istSechsZeichenEnde(name, i)) continue;
        // Signal 0 only asks whether the process exists. EPERM means it runs under another user,
        // so only ESRCH lets the file go.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const std::string full = dir + "/" + std::string(name);
        struct stat st{};
        // lstat does not follow links, so a link with a fitting name is left alone, as are other
        // users' files.
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
        sysUnlink(full);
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
        const int fd = sysOpen(target, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return;
            throw systemError(FileErrorKind::Open, path, errno);
        }
        struct stat st{};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            sysClose(fd, target);
            return;
        }
        // Device and inode identify the file whatever path led to it. A second flock through a
        // separate descriptor would conflict even within this process, so a file already in the
        // table is counted instead.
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
        // Tries without blocking so that the deadline can be kept; with a wait of 0 one failed try
        // ends in the Busy error.
        while (sysFlock(fd, LOCK_EX | LOCK_NB, target) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                const int err = errno;
                sysClose(fd, target);
                throw systemError(FileErrorKind::Write, path, err);
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                sysClose(fd, target);
                throw fileError(FileErrorKind::Write, path, reasonText(FileReason::Busy));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The holder may have replaced the file meanwhile: lock the current one.
        struct stat now{};
        // If a rename put inode 11 in place of the locked inode 10, this lock guards a file nobody
        // opens by that name any more. The loop then starts over with the same deadline.
        if (::stat(target.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            std::lock_guard<std::mutex> g(gLocksMutex);
            gLocks[key] = 1;
            fd_ = fd;
            dev_ = key.first;
            ino_ = key.second;
            return;
        }
        sysClose(fd, target);
    }
}

FileLock::~FileLock() {
    // A missing or irregular file left the constructor without a descriptor, so there is nothing
    // to give back.
    if (fd_ < 0) return;
    {
        std::lock_guard<std::mutex> g(gLocksMutex);
        auto it = gLocks.find({dev_, ino_});
        if (it != gLocks.end() && --it->second == 0) gLocks.erase(it);
    }
    ::close(fd_);  // the last descriptor of the lock's holder releases it
}

} // namespace platform
