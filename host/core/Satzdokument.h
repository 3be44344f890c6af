#pragma once
// The parameter file as one document while the modules read or write it: read and
// checked once, handed to every plug-in through the shared ini documents, written once.

#include "platform/inifile.h"

#include <future>
#include <string>
#include <string_view>

namespace host {

class TDLLModul;

// The file's state on disk (inode, size, modification time), to tell whether it
// was replaced or written since.
struct Dateistand {
    bool Da = false;
    unsigned long long Inode = 0, Groesse = 0;
    long long Sekunden = 0, Nanosekunden = 0;
    static Dateistand Von(const std::string& pfad);
    bool operator==(const Dateistand&) const = default;
};

// A parameter set as read once, and the state of its file before the read.
struct GelesenerSatz {
    platform::IniFile Ini = platform::IniFile::emptyOn({});
    Dateistand Stand;
    // Whether Ini still holds the file pfad as it stands on disk.
    bool Aktuell(const std::string& pfad) const;
};

// The header section "[Inhalt]" at the very start of a set's text, up to the header line
// of the section after it: parsed alone, it gives what the whole text gives for that
// section. Empty when the text does not start so, has no section after it, or holds
// control characters (other than tab and line ends) up to there.
std::string_view KopfAbschnitt(std::string_view text);

// A parameter file read and checked once. Its text is parsed on a second thread while
// the header, when it comes first, is at hand at once: the modules can be loaded meanwhile.
class Satzleser {
public:
    Satzleser() = default;
    Satzleser(const Satzleser&) = delete;
    Satzleser& operator=(const Satzleser&) = delete;
    ~Satzleser();

    // False, with message 53, when the file's trailer does not check; throws
    // platform::FileError when it cannot be read.
    bool Lesen(const std::string& pfad);
    // The header section alone, or the whole document when it could not be told apart.
    const platform::IniFile& Kopf() const { return kopf_; }
    // The whole document, named after the file (waits for the parse); once.
    platform::IniFile Dokument();

private:
    std::string bytes_;
    platform::IniFile kopf_ = platform::IniFile::emptyOn({});
    std::future<platform::IniFile> ganz_;
};

// While it lives, the plug-ins' ini objects on ini's file name read from ini.
class Lesedokument {
public:
    explicit Lesedokument(platform::IniFile& ini);

private:
    platform::IniDocumentScope scope_;
};

// While it lives, the plug-ins write into ini instead of its file. A plug-in that does
// not take shared documents still finds the file as it stands before its turn, and
// what it writes into the file itself is read back.
class Schreibdokument {
public:
    explicit Schreibdokument(platform::IniFile& ini);
    // False when the module reports that its sections did not reach the file.
    bool ModulSpeichern(TDLLModul& modul, int modus);

private:
    platform::IniFile& ini_;
    platform::IniDocumentScope scope_;
    bool aufPlatte_ = false;  // the file holds the document as it stands
};

} // namespace host
