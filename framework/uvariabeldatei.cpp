/*
 * Locates the defaults file and checks the CRC-32 of parameter files. The result is shared through
 * TDaten: ProgrammPfadMerken must run first, as it sets the path the search starts from, and
 * VariabelDateiBestimmen then stores a file only if its check sum is good.
 */
#include "framework/uvariabeldatei.h"

#include "framework/data.h"
#include "framework/u_fctools.h"
#include "framework/umeldung.h"
#include "platform/ansi.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/winmsg.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace fw {
namespace {

// Both names are converted to ANSI first, the encoding the comparison works on.
bool gleichOhneFall(std::string_view a, std::string_view b) {
    return platform::ansiEqualNoCase(platform::utf8ToAnsi(a), platform::utf8ToAnsi(b));
}

// The program folder, or the folder above a component named "Konvert" in it.
std::string basisVerzeichnis(const std::string& programmPfad) {
    const std::string basis = platform::dirNameOf(programmPfad);
    std::size_t anfang = 0;
    while (anfang < basis.size()) {
        const std::size_t ende = basis.find('/', anfang);
        const std::size_t n = (ende == std::string::npos ? basis.size() : ende) - anfang;
        // For "/opt/Konvert/bin" the component starts at index 5, so "/opt/" is returned, closing
        // slash included.
        if (gleichOhneFall(std::string_view(basis).substr(anfang, n), "Konvert")) return basis.substr(0, anfang);
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    return basis;
}

// Name as it is spelt in the folder, matched without case; Name itself when the
// folder holds it exactly or holds no match.
std::string eintragImVerzeichnis(const std::string& verzeichnis, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ordner(verzeichnis.empty() ? "." : verzeichnis);
    if (fs::exists(ordner / name, ec)) return name;
    // With the error code overloads an unreadable or missing folder ends the loop instead of
    // throwing, and the name comes back unchanged.
    for (fs::directory_iterator it(ordner, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string eintrag = it->path().filename().string();
        if (gleichOhneFall(eintrag, name)) return eintrag;
    }
    return name;
}

} // namespace

void ProgrammPfadMerken(TDaten& d) {
    d.ProgrammPfad = platform::programPath();
    // Forgetting the old result makes the next VariabelDateiBestimmen search again.
    d.VariabelDatei.clear();
}

const std::string& ProgrammPfad() { return Daten().ProgrammPfad; }

void VariabelDateiBestimmen() {
    TDaten& d = Daten();
    // Only a hit is kept; after a failed search the next call goes through the folders again.
    if (!d.VariabelDatei.empty()) return;

    std::vector<std::string> ebenen = {d.Geraet, d.Version};
    if (!d.LandSpec.empty()) ebenen.push_back(d.LandSpec);
    for (const std::string& ebene : ebenen)
        if (!platform::isSingleLevelName(ebene)) return;  // names from a file never leave their folder
    ebenen.push_back("variabel.kvp");

    std::string pfad = basisVerzeichnis(d.ProgrammPfad);
    for (const std::string& ebene : ebenen) {
        if (ebene.empty()) continue;
        // Each level is looked up in the folder resolved so far, so the order of the levels
        // matters.
        pfad = PfadZusammensetzen(pfad, eintragImVerzeichnis(pfad, ebene));
    }
    if (DateiPruefsummeOk(pfad)) d.VariabelDatei = pfad;
}

const std::string& VariabelDatei() { return Daten().VariabelDatei; }

bool DateiPruefsummeOk(const std::string& Dateiname) {
    std::string inhalt;
    try {
        // A missing file stays silent because defaults are optional; a file that exists but cannot
        // be read is reported.
        if (!platform::readFileIfExists(Dateiname, inhalt)) return false;
    } catch (const platform::FileError& e) {
        MeldungZeigen(e.what());
        return false;
    }
    if (CRC32Pruefen(static_cast<std::int64_t>(inhalt.size()), inhalt.data())) return true;
    const std::string meldung = "Checksum-Error in " + Dateiname;
    if (KivoNoticeFirst(meldung.c_str())) MeldungZeigen(meldung);
    return false;
}

std::uint32_t CRC32Schritt(std::uint8_t Byte, std::uint32_t Crc) { return platform::crc32Step(Byte, Crc); }

std::uint32_t CRC32Puffer(std::int64_t Laenge, const void* Daten, std::uint32_t Crc) {
    // Tested before the cast, since a negative length would turn into a huge size_t.
    if (Laenge <= 0 || !Daten) return Crc;
    return platform::crc32Update(Crc, Daten, static_cast<std::size_t>(Laenge));
}

bool CRC32Pruefen(std::int64_t Laenge, const void* Daten) {
    // Up to four bytes leave no room for content beside a CRC, so an empty file passes too.
    if (Laenge <= 4) return true;
    return Daten && platform::crc32Check(Daten, static_cast<std::size_t>(Laenge));
}

} // namespace fw
