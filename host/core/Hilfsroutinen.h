#pragma once
// Small text, path and file routines shared by the host.

#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A text that should have been a number (the window library's conversion error).
class KonvertierungsFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command-line parameters after the program name, as SchalterSuchen sees them.
void SetKommandozeile(std::vector<std::string> parameter);
const std::vector<std::string>& Kommandozeile();

// Looks for a switch inside every parameter (first match wins); rest is the text
// behind it up to the first "-", cut to maxLaenge characters.
bool SchalterSuchen(std::string_view schalter, bool grossKleinBeachten, std::string& rest,
                    std::size_t maxLaenge = 255);

// Joins folder and name with "/" unless the folder is empty or ends in one.
std::string PfadZusammensetzen(std::string_view verzeichnis, std::string_view name);

// The system's temporary folder with a trailing "/".
std::string TempVerzeichnis();

// Creates a new empty file "<dir><prefix><4 hex digits>.<ext>" exclusively
// (mode as the umask leaves of modus); throws platform::FileError "File %s
// konnte nicht angelegt werden!".
std::string TempDateiAnlegen(std::string verzeichnis, std::string_view praefix,
                             std::string_view erweiterung, unsigned modus = 0666);
std::string TempDateiAnlegenKurz(std::string verzeichnis, std::string_view praefix,
                                 std::string_view erweiterung, unsigned modus = 0666);

// Where a set saved under a new name goes: the data-management program's
// folder when one is set; without it a folder of the user's own that stays
// (below the user's data folder, made with mode 0700), whose files only the
// user may read (eigener true).
std::string AblageVerzeichnis(const std::string& tempDir, bool& eigener);

std::string LeerzeichenEntfernen(std::string_view text);
// Short date and long time: "dd.mm.yyyy hh:nn:ss".
std::string DatumZeitText(std::time_t zeitpunkt);
bool BeginntMit(std::string_view anfang, std::string_view text);
// 1-based position of the first occurrence, 0 when absent.
int ZeichenPosition(char zeichen, std::string_view text);
// The leading run of digits and "." of a version text.
std::string VersionBereinigen(std::string_view version);
// The text without its first "&".
std::string AmpersandEntfernen(std::string_view text);

// Decimal integer (optional sign); throws KonvertierungsFehler otherwise.
std::int32_t StrToInt(std::string_view text);
bool StrToIntPruefen(std::string_view text, std::int32_t& wert);

// The lines of a list text (CR LF, a lone CR or LF also ends a line); a last
// line without line end counts, the empty text has no lines.
std::vector<std::string> Zeilen(std::string_view text);
// Hands each line of Zeilen(text) to f, without copies.
template <typename F>
void ZeilenDurchlaufen(std::string_view text, F f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            f(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < text.size()) f(text.substr(start));
}

// How many lines Zeilen(text) gives.
std::size_t ZeilenAnzahl(std::string_view text);
// Hands f the number of each line of Zeilen(text), as StrToInt gives it (a line that is
// no number throws); lines of up to nine plain digits are read on the way.
template <typename F>
void NummernDurchlaufen(std::string_view text, F f) {
    const char* p = text.data();
    const char* const e = p + text.size();
    while (p < e) {
        const char* const anfang = p;
        std::int32_t wert = 0;
        int stellen = 0;
        for (unsigned d; p < e && stellen < 9 && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p, ++stellen)
            wert = wert * 10 + static_cast<std::int32_t>(d);
        if (stellen == 0 || (p < e && *p != '\r' && *p != '\n')) {
            while (p < e && *p != '\r' && *p != '\n') ++p;
            wert = StrToInt(std::string_view(anfang, static_cast<std::size_t>(p - anfang)));
        }
        f(wert);
        if (p < e) p += *p == '\r' && p + 1 < e && p[1] == '\n' ? 2 : 1;
    }
}

// Comparison of names without case (Windows-1252 letters of UTF-8 text).
bool GleichOhneCase(std::string_view a, std::string_view b);
std::string Gross(std::string_view utf8);

} // namespace host
