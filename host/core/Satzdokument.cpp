#include "host/core/Satzdokument.h"

#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/TDLLModul.h"
#include "platform/crc32.h"
#include "platform/fileio.h"

#include <sys/stat.h>

namespace host {
namespace {

struct Stand {
    bool da = false;
    struct stat s {};
    bool operator==(const Stand& o) const {
        return da == o.da && (!da || (s.st_ino == o.s.st_ino && s.st_size == o.s.st_size &&
                                      s.st_mtim.tv_sec == o.s.st_mtim.tv_sec &&
                                      s.st_mtim.tv_nsec == o.s.st_mtim.tv_nsec));
    }
};

Stand StandVon(const std::string& pfad) {
    Stand st;
    st.da = ::stat(pfad.c_str(), &st.s) == 0;
    return st;
}

} // namespace

bool SatzLesen(const std::string& pfad, platform::IniFile& ini) {
    const std::string bytes = platform::readFile(pfad);
    if (!platform::crc32Check(bytes.data(), bytes.size())) {
        MeldungZeigen(Text(53), 53);
        return false;
    }
    ini = platform::IniFile::fromBytes(bytes, pfad);
    return true;
}

Lesedokument::Lesedokument(platform::IniFile& ini)
    : scope_(ini, platform::IniDocumentScope::Use::Reading) {}

Schreibdokument::Schreibdokument(platform::IniFile& ini)
    : ini_(ini), scope_(ini, platform::IniDocumentScope::Use::Writing) {}

bool Schreibdokument::ModulSpeichern(TDLLModul& modul, int modus) {
    const std::string& pfad = ini_.fileName();
    if (platform::usesIniDocuments(modul.InstanzHandle())) {
        aufPlatte_ = false;
        return modul.Speichern(pfad, modus);
    }
    if (!aufPlatte_) ini_.updateFile();
    const Stand vorher = StandVon(pfad);
    const bool ok = modul.Speichern(pfad, modus);
    if (!(StandVon(pfad) == vorher)) ini_.reread();
    aufPlatte_ = true;
    return ok;
}

} // namespace host
