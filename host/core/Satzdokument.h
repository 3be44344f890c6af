#pragma once
// The parameter file as one document while the modules read or write it: read and
// checked once, handed to every plug-in through the shared ini documents, written once.

#include "platform/inifile.h"

#include <string>
#include <string_view>

namespace host {

class TDLLModul;

// The file's state on disk (device, inode, size, modification time), to tell
// whether it was replaced or written since.
struct Dateistand {
    bool Da = false;
    unsigned long long Geraet = 0, Inode = 0, Groesse = 0;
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

// Why bytes, a file's text with its trailers, cannot be read as ini text: empty, NUL
// bytes only, a UTF-8 byte-order mark, a NUL byte in a line (the parser would take that
// line for junk and drop a section header in it); empty when none. The 06 0D + CRC of
// an old trailer left inside the text is no fault.
std::string TextMangel(std::string_view bytes);

// Reads the file once into ini (named after it). False, with a message, when its text
// cannot be read (TextMangel, naming the file) or its trailer does not check (53);
// throws platform::FileError when it cannot be read at all.
bool SatzLesen(const std::string& pfad, platform::IniFile& ini);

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
