#include "host/core/Satzdokument.h"

#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/TDLLModul.h"
#include "platform/crc32.h"
#include "platform/fileio.h"

#include <system_error>

#include <sys/stat.h>

namespace host {

Dateistand Dateistand::Von(const std::string& pfad) {
    Dateistand d;
    struct stat s {};
    d.Da = ::stat(pfad.c_str(), &s) == 0;
    if (!d.Da) return d;
    d.Inode = s.st_ino;
    d.Groesse = static_cast<unsigned long long>(s.st_size);
    d.Sekunden = s.st_mtim.tv_sec;
    d.Nanosekunden = s.st_mtim.tv_nsec;
    return d;
}

bool GelesenerSatz::Aktuell(const std::string& pfad) const {
    return Stand.Da && Ini.fileName() == pfad && Dateistand::Von(pfad) == Stand;
}

std::string_view KopfAbschnitt(std::string_view text) {
    auto trim = [](std::string_view z) {
        while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) z.remove_prefix(1);
        while (!z.empty() && (z.back() == ' ' || z.back() == '\t')) z.remove_suffix(1);
        return z;
    };
    std::size_t pos = 0;
    for (bool erste = true; pos < text.size(); erste = false) {
        std::size_t ende = pos;
        while (ende < text.size() && text[ende] != '\r' && text[ende] != '\n') {
            const auto c = static_cast<unsigned char>(text[ende]);
            if (c < 0x20 && c != '\t') return {};
            ++ende;
        }
        const std::string_view z = trim(text.substr(pos, ende - pos));
        const bool kopf = z.size() >= 2 && z.front() == '[' && z.back() == ']';
        if (erste) {
            if (!kopf) return {};
            const std::string_view name = trim(z.substr(1, z.size() - 2));
            if (name.size() != 6) return {};
            for (std::size_t i = 0; i < 6; ++i)
                if ((name[i] | 0x20) != "inhalt"[i]) return {};
        } else if (kopf) {
            return text.substr(0, pos);
        }
        pos = ende;
        if (pos < text.size()) pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
    }
    return {};
}

Satzleser::~Satzleser() {
    if (ganz_.valid()) ganz_.wait();
}

bool Satzleser::Lesen(const std::string& pfad) {
    bytes_ = platform::readFile(pfad);
    if (!platform::crc32Check(bytes_.data(), bytes_.size())) {
        MeldungZeigen(Text(53), 53);
        return false;
    }
    if (const std::string_view kopf = KopfAbschnitt(bytes_); !kopf.empty()) {
        kopf_ = platform::IniFile::fromBytes(kopf, pfad);
        try {
            ganz_ = std::async(std::launch::async,
                               [this, pfad] { return platform::IniFile::fromBuffer(std::move(bytes_), pfad); });
            return true;
        } catch (const std::system_error&) {
            // No second thread: parsed here.
        }
    }
    kopf_ = platform::IniFile::fromBuffer(std::move(bytes_), pfad);
    return true;
}

platform::IniFile Satzleser::Dokument() { return ganz_.valid() ? ganz_.get() : std::move(kopf_); }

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
    const Dateistand vorher = Dateistand::Von(pfad);
    const bool ok = modul.Speichern(pfad, modus);
    if (!(Dateistand::Von(pfad) == vorher)) ini_.reread();
    aufPlatte_ = true;
    return ok;
}

} // namespace host
