#pragma once
// In-memory ini file with the semantics parameter files rely on:
// - the whole file is read at construction (a missing file gives an empty object);
// - section and key names are compared without case, the first match wins;
// - sections are listed in file order; an existing key is replaced in place, a new
//   key is appended to its section, a new section to the file;
// - values are kept byte-exact; lines that are no key (comments, blank lines,
//   malformed lines) are kept where they stand;
// - Windows-1252 on disk, CR LF written, CR, LF and CR LF accepted;
// - the 06 0D + CRC trailer of parameter files at the end is not part of the text.
// The interface takes and gives UTF-8; the raw variants take Windows-1252 bytes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Shared by every library of the process (libkivomsg).
#pragma GCC visibility push(default)

namespace platform {

class IniFile {
public:
    // Reads path; a missing file gives an empty object. Throws FileError when
    // the file exists but cannot be read.
    explicit IniFile(std::string path);
    // An empty object on path; nothing is read.
    static IniFile emptyOn(std::string path);
    // An object parsed from Windows-1252 bytes (the file name may be empty).
    static IniFile fromBytes(std::string_view bytes, std::string path = {});
    // The same, taking over the buffer instead of copying it.
    static IniFile fromBuffer(std::string bytes, std::string path = {});

    const std::string& fileName() const { return path_; }
    void setFileName(std::string path) { path_ = std::move(path); }

    // Writes go to disk at once (the non-memory ini file).
    void setAutoFlush(bool on) { autoFlush_ = on; }

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def = {}) const;
    // Decimal, "$hex" or "0xhex"; the default when the text is no 32-bit integer.
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    // Section names in file order (duplicates listed once).
    std::vector<std::string> sections() const;
    // Key names of a section in file order.
    std::vector<std::string> sectionKeys(std::string_view section) const;
    // The section's "key=value" lines in file order.
    std::vector<std::string> sectionLines(std::string_view section) const;
    // Every line of the section as it stands (keys or not), without blank lines,
    // comments and junk.
    std::vector<std::string> sectionRawLines(std::string_view section) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    void eraseSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);
    void clear();
    // From now on a write into this document (also through a scope) makes its section
    // and keeps no key: for a document of which only the names of the sections written
    // are wanted. Never saved so.
    void keepSectionNamesOnly();

    // Raw Windows-1252 access (names and values as bytes).
    bool readRaw(std::string_view section, std::string_view key, std::string& value) const;
    void writeRaw(std::string_view section, std::string_view key, std::string_view value);

    // The file's text as written to disk.
    std::string toBytes() const;
    // The same text handed to out in pieces of about 64 KiB, without the whole in memory.
    void writeBytes(const std::function<void(std::string_view)>& out) const;
    // Writes the whole object to fileName(), atomically; throws FileError.
    void updateFile() const;
    // updateFile() unless the text is still `vorher` and the file exists (a small
    // settings file that is read, set and saved at every start stays untouched).
    void updateFileIfChanged(std::string_view vorher) const;

    // Integer conversion of an ini value text, as readInteger does it.
    static bool parseInteger(std::string_view text, std::int32_t& out);

    // Reads fileName() again into this object's document, for every object sharing it;
    // throws FileError when the file is gone or cannot be read.
    void reread();

private:
    struct Doc;
    IniFile();
    // The document for writing: a copy of its own first when it is shared.
    Doc& doc();
    void flushIfAuto() const;

    std::string path_;
    bool autoFlush_ = false;
    bool writeThrough_ = false;  // writes go into a document a scope shares for writing
    std::shared_ptr<Doc> doc_;   // shared between copies until one of them writes
    friend class IniDocumentScope;
};

// While a scope lives, every IniFile constructed on the file name of its document, in
// any library of the process, works on that document instead of the file on disk.
// Reading: the document is the file as it was read; an object that writes gets a
// copy of its own, as it would from a fresh read (and updateFile() writes the disk).
// Writing: every write goes into the document and updateFile() leaves the disk alone;
// the scope's owner writes the document once when all are done.
class IniDocumentScope {
public:
    enum class Use { Reading, Writing };
    IniDocumentScope(IniFile& document, Use use);
    ~IniDocumentScope();
    IniDocumentScope(const IniDocumentScope&) = delete;
    IniDocumentScope& operator=(const IniDocumentScope&) = delete;
    // Objects that took the document so far.
    int attachments() const;

private:
    std::string path_;
};

// Libraries built with this header take such documents; the host asks, by an
// address inside a library, before it relies on that for a plug-in.
void registerIniDocumentUser(const void* addressInLibrary);
void unregisterIniDocumentUser(const void* addressInLibrary);
bool usesIniDocuments(const void* addressInLibrary);

} // namespace platform

#pragma GCC visibility pop

namespace {
// Registers the library this header is compiled into, for as long as it is loaded.
struct IniDocumentUserRegistration {
    IniDocumentUserRegistration() { platform::registerIniDocumentUser(this); }
    ~IniDocumentUserRegistration() { platform::unregisterIniDocumentUser(this); }
};
[[maybe_unused]] const IniDocumentUserRegistration iniDocumentUserRegistration;
} // namespace
