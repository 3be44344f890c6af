#pragma once
// Whole-file reads and safe whole-file writes.

#include <stdexcept>
#include <string>
#include <string_view>

// Shared by every library of the process (libkivomsg).
#pragma GCC visibility push(default)

namespace platform {

// A file that could not be read or written; the message names the file and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool fileExists(const std::string& path);

// Reads the whole file into out. Returns false when it does not exist (out empty);
// throws FileError when it exists but cannot be read.
bool readFileIfExists(const std::string& path, std::string& out);

// Reads the whole file; throws FileError when it is missing or unreadable.
std::string readFile(const std::string& path);

// Writes data to a new file beside path, flushes it and renames it over path only
// when complete. On failure the old file is left as it was and FileError is thrown.
void writeFileAtomic(const std::string& path, std::string_view data);

} // namespace platform

#pragma GCC visibility pop
