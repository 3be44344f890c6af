/*
 * Collects the command line, path, temporary file and text helpers of the host. The parameters sit
 * in one shared list, which SetKommandozeile has to fill before SchalterSuchen can find a switch.
 * GleichOhneCase and Gross convert to Windows-1252 first, so that letters beyond ASCII are matched
 * as well, while the switch search folds ASCII letters alone. StrToInt and the temporary file
 * routines report failure by throwing; StrToIntPruefen and SchalterSuchen return false instead.
 */
#include "host/core/Hilfsroutinen.h"

#include "host/core/HostTexte.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/paths.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace host {
namespace {

std::vector<std::string>& Parameter() {
    static std::vector<std::string> p;
    return p;
}

// Folds A to Z byte for byte, so the result keeps the length of the input. SchalterSuchen relies
// on this when it applies a position found in the folded copy to the raw parameter.
std::string Klein(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

void SetKommandozeile(std::vector<std::string> parameter) { Parameter() = std::move(parameter); }
const std::vector<std::string>& Kommandozeile() { return Parameter(); }

bool SchalterSuchen(std::string_view schalter, bool grossKleinBeachten, std::string& rest,
                    std::size_t maxLaenge) {
    rest.clear();
    const std::string s = grossKleinBeachten ? std::string(schalter) : Klein(schalter);
    for (const std::string& roh : Parameter()) {
        const std::string p = grossKleinBeachten ? roh : Klein(roh);
        const auto pos = p.find(s);
        if (pos == std::string::npos) continue;
        // Cut from the raw parameter, not the folded one, so the value keeps its case. Searching
        // "-lang:" in "-lang:DE-quiet" leaves "DE-quiet" here and "DE" after the cut at the minus.
        std::string hinten = roh.substr(pos + s.size());
        if (const auto minus = hinten.find('-'); minus != std::string::npos) hinten.resize(minus);
        rest = platform::ansiTruncate(hinten, maxLaenge);
        return true;
    }
    return false;
}

std::string PfadZusammensetzen(std::string_view verzeichnis, std::string_view name) {
    // Has to come before back(), which is undefined on an empty string; an empty folder leaves the
    // name relative.
    if (verzeichnis.empty()) return std::string(name);
    std::string p(verzeichnis);
    if (p.back() != '/') p += '/';
    p += name;
    return p;
}

std::string TempVerzeichnis() {
    std::string t = platform::tempDir();
    if (t.empty() || t.back() != '/') t += '/';
    return t;
}

std::string TempDateiAnlegen(std::string verzeichnis, std::string_view praefix,
                             std::string_view erweiterung, unsigned modus) {
    // The clock is mixed into the seed so that two runs differ even where random_device yields a
    // fixed sequence.
    std::mt19937 zufall(static_cast<unsigned>(std::random_device{}()) ^
                        static_cast<unsigned>(std::time(nullptr)));
    std::uniform_int_distribution<int> zahl(0, 65534);
    // After this the folder is not empty, which the back() further down needs.
    if (verzeichnis.empty()) verzeichnis = TempVerzeichnis();
    std::error_code ec;
    std::filesystem::create_directories(verzeichnis, ec);  // a failure shows when creating
    if (verzeichnis.back() != '/') verzeichnis += '/';
    // A bounded number of tries, each creating the file exclusively.
    constexpr int MaxVersuche = 200;
    std::string name;
    // O_EXCL makes the check and the creation one step, so a file that already exists is never
    // opened or emptied. A taken name draws a new number.
    for (int versuch = 0; versuch < MaxVersuche; ++versuch) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%4.4X", zahl(zufall));
        name = verzeichnis + std::string(praefix) + hex + "." + std::string(erweiterung);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(modus));
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        // Only a name collision is worth another try; a missing right or a full disk would fail
        // the same way 200 times. The exception then names the path tried last.
        if (errno != EEXIST) break;
    }
    throw platform::FileError(TextFormat(TxtDateiNichtAngelegt, {name}));
}

std::string TempDateiAnlegenKurz(std::string verzeichnis, std::string_view praefix,
                                 std::string_view erweiterung, unsigned modus) {
    // Limits prefix and extension to three bytes each: "parameter" and "json" give names such as
    // "par01AF.jso". Shorter parts pass unchanged.
    return TempDateiAnlegen(std::move(verzeichnis), praefix.substr(0, 3), erweiterung.substr(0, 3), modus);
}

std::string AblageVerzeichnis(const std::string& tempDir, bool& eigener) {
    eigener = tempDir.empty();
    if (!eigener) return tempDir;
    // Without a home folder there is no folder that stays: one only this user may enter.
    const std::string daten = platform::userDataDir();
    // eigener stays true on this path too, so the caller treats the runtime folder like the user's
    // own one.
    if (daten.empty()) return platform::runtimeDir();
    const std::string ordner = platform::joinPath(daten, "kivopara");
    ::mkdir(ordner.c_str(), 0700);
    return ordner;
}

std::string LeerzeichenEntfernen(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string DatumZeitText(std::time_t zeitpunkt) {
    std::tm t{};
    ::localtime_r(&zeitpunkt, &t);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y %H:%M:%S", &t);
    return buf;
}

bool BeginntMit(std::string_view anfang, std::string_view text) {
    return text.size() >= anfang.size() && text.substr(0, anfang.size()) == anfang;
}

int ZeichenPosition(char zeichen, std::string_view text) {
    const auto p = text.find(zeichen);
    // Shifts the zero-based find result by one, which frees 0 for "absent": '=' in "a=b" gives 2.
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string VersionBereinigen(std::string_view version) {
    // Stops at the first other character, so "1.20b" becomes "1.20" and a text starting with a
    // letter becomes empty. Catalogue keys and folder names are built from this form.
    std::size_t n = 0;
    while (n < version.size() && ((version[n] >= '0' && version[n] <= '9') || version[n] == '.')) ++n;
    return std::string(version.substr(0, n));
}

std::string AmpersandEntfernen(std::string_view text) {
    std::string out(text);
    if (const auto p = out.find('&'); p != std::string::npos) out.erase(p, 1);
    return out;
}

bool StrToIntPruefen(std::string_view text, std::int32_t& wert) {
    std::string_view t = text;
    // from_chars accepts a leading minus but no plus, hence the plus is removed by hand.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    // The end pointer check rejects trailing characters. For "12x" wert already holds 12 although
    // the result is false, so callers must go by the result; a number beyond 32 bits leaves wert
    // untouched.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), wert, 10);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t w = 0;
    if (!StrToIntPruefen(text, w)) throw KonvertierungsFehler(TextFormat(TxtKeinGanzzahlwert, {text}));
    return w;
}

std::size_t ZeilenAnzahl(std::string_view text) {
    if (text.empty()) return 0;
    // Every LF and every CR not before an LF ends a line; the last byte ends the last
    // line either way (as its line end, or as a line without one). Branch-free, so that
    // the loop is vectorised.
    std::size_t n = 1;
    // Looks one byte ahead, which is why the loop ends before the last byte. In "a\r\nb" the CR is
    // skipped because an LF follows, the LF counts, and with the starting 1 that makes two lines.
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        n += static_cast<std::size_t>((t[i] == '\n') | ((t[i] == '\r') & (t[i + 1] != '\n')));
    return n;
}

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> out;
    // The views point into text, so each is copied to let the list outlive it.
    ZeilenDurchlaufen(text, [&](std::string_view z) { out.emplace_back(z); });
    return out;
}

bool GleichOhneCase(std::string_view a, std::string_view b) {
    return platform::ansiEqualNoCase(platform::utf8ToAnsi(a), platform::utf8ToAnsi(b));
}

std::string Gross(std::string_view utf8) {
    return platform::ansiToUtf8(platform::ansiUpper(platform::utf8ToAnsi(utf8)));
}

} // namespace host
