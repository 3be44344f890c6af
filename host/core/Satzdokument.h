#pragma once
// The parameter file as one document while the modules read or write it: read and
// checked once, handed to every plug-in through the shared ini documents, written once.

#include "platform/inifile.h"

#include <string>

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

// Reads the file once into ini (named after it). False, with message 53, when its
// trailer does not check; throws platform::FileError when it cannot be read.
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
