/*
 * Reads a parameter file into memory, checks it, and lets the modules work on that copy. SatzLesen
 * passes the bytes through TextMangel and then the CRC check, and fills ini only when both
 * succeed. Dateistand is compared to tell whether a set read earlier is still current and whether
 * a module wrote the file itself. The latter lets Schreibdokument keep memory and disk in step
 * between modules.
 */
#include "host/core/Satzdokument.h"

#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/TDLLModul.h"
#include "platform/crc32.h"
#include "platform/fileio.h"

#include <cstring>

#include <sys/stat.h>

namespace host {

// When stat fails for whatever reason, the file counts as absent and the other fields stay 0, so
// two absent states compare equal.
Dateistand Dateistand::Von(const std::string& pfad) {
    Dateistand d;
    struct stat s {};
    d.Da = ::stat(pfad.c_str(), &s) == 0;
    if (!d.Da) return d;
    d.Geraet = s.st_dev;
    d.Inode = s.st_ino;
    d.Groesse = static_cast<unsigned long long>(s.st_size);
    d.Sekunden = s.st_mtim.tv_sec;
    d.Nanosekunden = s.st_mtim.tv_nsec;
    return d;
}

bool GelesenerSatz::Aktuell(const std::string& pfad) const {
    // Stand.Da is needed because two absent files compare equal: without it a missing file would
    // count as current.
    return Stand.Da && Ini.fileName() == pfad && Dateistand::Von(pfad) == Stand;
}

std::string TextMangel(std::string_view b) {
    // The trailer goes first, since its CRC bytes may be zero and would be reported as a fault of
    // the text.
    if (b.size() >= 6 && b[b.size() - 6] == '\x06' && b[b.size() - 5] == '\x0D') b.remove_suffix(6);
    if (b.find_first_not_of(" \t\r\n") == std::string_view::npos) return Text(TxtGrundLeer);
    if (b.find_first_not_of('\0') == std::string_view::npos) return Text(TxtGrundNullen);
    if (b.starts_with("\xEF\xBB\xBF")) return Text(TxtGrundBom);
    // Only a zero byte makes the text unreadable from here on: without one, no line is counted.
    if (std::memchr(b.data(), '\0', b.size()) == nullptr) return {};
    std::size_t zeile = 1;
    for (std::size_t i = 0; i < b.size(); ++i) {
        switch (b[i]) {
        case '\0':
            return TextFormat(TxtGrundNullbyte, {std::to_string(zeile)});
        case '\n':
            ++zeile;
            break;
        case '\r':
            if (i + 1 < b.size() && b[i + 1] == '\n') ++i;
            ++zeile;
            break;
        // With 06 at index 10, 0D is at 11 and the CRC at 12 to 15; i moves to 15 and the loop
        // goes on at 16. Zero bytes and line ends among the skipped bytes therefore don't count.
        case '\x06':
            // An old trailer: 06 0D and four CRC bytes, one junk line with what follows.
            if (i + 1 < b.size() && b[i + 1] == '\r' && b.size() - (i + 1) > 4) i += 5;
            break;
        default:
            break;
        }
    }
    return {};
}

bool SatzLesen(const std::string& pfad, platform::IniFile& ini) {
    std::string bytes = platform::readFile(pfad);
    if (const std::string mangel = TextMangel(bytes); !mangel.empty()) {
        MeldungZeigen(TextFormat(TxtSatzUnlesbar, {pfad, mangel}), TxtSatzUnlesbar);
        return false;
    }
    if (!platform::crc32Check(bytes.data(), bytes.size())) {
        MeldungZeigen(Text(53), 53);
        return false;
    }
    ini = platform::IniFile::fromBuffer(std::move(bytes), pfad);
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
    // Two such modules in a row need one update: the first sets aufPlatte_, and the second finds
    // the file current. A module with shared documents in between clears it, as its sections are
    // only in memory.
    if (!aufPlatte_) ini_.updateFile();
    const Dateistand vorher = Dateistand::Von(pfad);
    const bool ok = modul.Speichern(pfad, modus);
    if (!(Dateistand::Von(pfad) == vorher)) ini_.reread();
    aufPlatte_ = true;
    return ok;
}

} // namespace host
