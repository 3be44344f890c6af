#pragma once
// Whole-file reads, safe whole-file writes and the lock of a file being rewritten.

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Shared by every library of the process (libkivomsg).
#pragma GCC visibility push(default)

namespace platform {

// A file that could not be read or written; the message gives the cause first,
// then names the file.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message) : std::runtime_error(message), reason_(message) {}
    FileError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}
    // The cause alone, without the file's name.
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string reason_;
};

// The wording of the file errors of this library copy: the first "%s" stands
// for the cause, the second for the path. English until a program sets its
// own (the host sets those of its string table).
enum class FileErrorKind { Open, Read, Write };
void setFileErrorWording(FileErrorKind kind, std::string format);

// Causes the system has no error number for, worded as the program sets them.
enum class FileReason {
    Busy,        // another program holds the file's lock beyond the wait
    NotRegular,  // a device, a pipe or a socket where a file is read
    Folder,      // the folder takes no new file: "%s" the system's cause, then "%s" the folder
};
void setFileReasonText(FileReason reason, std::string text);
const std::string& fileReasonText(FileReason reason);

// The cause of a system error number as the program words it (the C
// library's text for a number it has not worded). Process-wide.
void setErrorText(int err, std::string text);
std::string errorText(int err);

// The error of a kind on path with a cause of the program's own.
FileError fileError(FileErrorKind kind, const std::string& path, const std::string& reason);

bool fileExists(const std::string& path);

// Reads the whole file into out. Returns false when it does not exist (out empty);
// throws FileError when it exists but cannot be read.
bool readFileIfExists(const std::string& path, std::string& out);

// Reads the whole file; throws FileError when it is missing or unreadable.
std::string readFile(const std::string& path);

// The file a path names once its symbolic links are followed, also when the
// last one points to a file that does not exist yet.
std::string resolveLinks(const std::string& path);

// The replacement of a file. A regular file (or a new one) is written to a new
// file beside it, which is flushed and renamed over it by commit(); without a
// commit the new file is removed and the old one stays as it was. A file that
// this user could not write is refused, as a plain write would be; the new file
// keeps the old one's mode and, where the system allows, its owner. Symbolic
// links are written through; a FIFO or a device is written directly.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int fd() const { return fd_; }
    void write(std::string_view data);
    // Starts writing the bytes written so far to the disk without waiting for them, once
    // at least atLeast of them wait (0: whatever waits): the flush in commit() then finds
    // less left to do. Ignored where the file is no regular file or the system takes no
    // such hint.
    void startWriteback(std::size_t atLeast = std::size_t{512} << 10);
    void commit();
    // The new file's name (the target itself when it is written directly).
    const std::string& path() const { return temp_; }

private:
    [[noreturn]] void fail(int err);
    std::string shown_, target_, temp_;
    int fd_ = -1;
    std::size_t written_ = 0, started_ = 0;  // bytes written; of them, handed to the disk
    bool direct_ = false, done_ = false, existed_ = false;
    unsigned mode_ = 0, uid_ = 0, gid_ = 0;
};

// Throws the FileError that replacing path would give before anything is
// written: a folder, or a file this user may not write.
void checkReplaceable(const std::string& path);

// Removes a file; false (errno set) when it could not be removed.
bool removeFile(const std::string& path);

// Writes data to a new file beside path, flushes it and renames it over path only
// when complete. On failure the old file is left as it was and FileError is thrown.
void writeFileAtomic(const std::string& path, std::string_view data);

// Creates an empty scratch file beside path, named so that
// removeStaleTemporaries(path) recognises it once its process has ended. The
// name stays within the system's limit however long the file's own name is.
std::string createTemporaryBeside(const std::string& path);

// Removes the new files beside path that a killed write of this user left:
// those named exactly as this layer names them ("<path>.kivo-<pid>-" and six
// letters or digits) whose writing process no longer runs.
void removeStaleTemporaries(const std::string& path);

// An advisory lock on a file, held from reading it to replacing it, so that two
// programs rewriting one file do not lose an update. Waits up to wait for a
// holder to finish, then throws FileError. A file that does not exist, or is not
// a regular file, is not locked. Locks of one file within a process nest.
class FileLock {
public:
    FileLock(const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    unsigned long long dev_ = 0, ino_ = 0;
};

// How long a program waits for another one rewriting the same file.
inline constexpr std::chrono::milliseconds FileLockWait{5000};

} // namespace platform

#pragma GCC visibility pop
