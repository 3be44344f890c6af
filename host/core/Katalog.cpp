/*
 * Answers questions about devices, versions, modules, print kinds and default sets from the
 * catalogue, an ini file, and from the folders below the program. KatalogLesen comes first: it
 * fills the shared Katalog and records what is wrong with the file, which KatalogBrauchbar then
 * reports. Lookups go to the section named by the current Sprache, with keys put together from
 * device, cleaned version and a suffix. Numbered entries are read from 1 up to the first empty
 * one, so a gap in the numbering hides what follows.
 */
#include "host/core/Katalog.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Satzdokument.h"
#include "host/core/Startdaten.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace host {
namespace {

// Without a loaded catalogue the default comes back, so the numbered loops below end at once
// instead of failing.
std::string K(std::string_view schluessel, std::string_view vorgabe = {}) {
    return Katalog ? Katalog->readString(Sprache, schluessel, vorgabe) : std::string(vorgabe);
}

// from_chars always expects a decimal point, whatever the locale. The whole text must be used up:
// "1,5" stops at the comma and throws, as does an empty text.
double PunktZahl(std::string_view text) {
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw KonvertierungsFehler("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
    return d;
}

// The error_code overloads keep a missing or unreadable folder from throwing; it just gives an
// empty list. Directory order is unspecified, so sorting keeps the lists the same from run to run.
std::vector<std::string> Eintraege(const std::string& verzeichnis, bool ordner) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code ec2;
        if (it->is_directory(ec2) == ordner) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void StandardsIn(const std::string& verzeichnis, std::vector<std::string>& liste) {
    for (const std::string& n : Eintraege(verzeichnis, false)) {
        // The length test comes first, since size() - 4 would wrap around for shorter names.
        if (n.size() < 4 || Gross(n.substr(n.size() - 4)) != ".KVP") continue;
        const std::string name = n.substr(0, n.size() - 4);
        if (GleichOhneCase(name, "VARIABEL")) continue;
        liste.push_back(name);
    }
}

} // namespace

namespace {
// Cause of the last catalogue problem; empty means usable, which is also the state before the
// first KatalogLesen.
std::string katalogMangel;
} // namespace

void KatalogLesen(const std::string& pfad) {
    katalogMangel.clear();
    try {
        std::string bytes;
        if (!platform::readFileIfExists(pfad, bytes)) {
            katalogMangel = Text(TxtGrundFehlt);
            // An empty catalogue on the same path keeps Katalog non-null and lets KatalogBrauchbar
            // name the file.
            Katalog = std::make_unique<platform::IniFile>(platform::IniFile::emptyOn(pfad));
            return;
        }
        // Has to run before the buffer is moved away in the next line. A defect found here does
        // not stop the loading.
        katalogMangel = TextMangel(bytes);
        Katalog = std::make_unique<platform::IniFile>(platform::IniFile::fromBuffer(std::move(bytes), pfad));
    } catch (const platform::FileError& e) {
        katalogMangel = e.reason();
        Katalog = std::make_unique<platform::IniFile>(platform::IniFile::emptyOn(pfad));
    }
}

bool KatalogBrauchbar() {
    if (katalogMangel.empty()) return true;
    MeldungZeigen(TextFormat(TxtKatalogUnbrauchbar, {Katalog ? Katalog->fileName() : std::string(), katalogMangel}),
                  TxtKatalogUnbrauchbar);
    return false;
}

std::string StandardVerzeichnis(std::string_view geraet, std::string_view version) {
    // No separator is put behind ProgrammVerzeichnis, so it has to bring its own.
    return ProgrammVerzeichnis + Sprache + "/" + std::string(geraet) + "/" + VersionBereinigen(version);
}

// Appends to the list without clearing it, unlike the version and device readers.
void ModulListeLesen(std::string_view geraet, std::string_view version,
                     std::vector<std::string>* liste) {
    if (!liste) return;
    const std::string basis = std::string(geraet) + "_" + VersionBereinigen(version) + "_M";
    for (int n = 1;; ++n) {
        const std::string v = K(basis + std::to_string(n));
        if (v.empty()) break;
        liste->push_back(v);
    }
}

void GeraeteLesen(std::vector<std::string>& liste) {
    liste.clear();
    if (!Katalog) return;
    // The lines of the section as they stand (device names need no "=").
    bool drin = false;
    for (const std::string& z : Zeilen(platform::ansiToUtf8(Katalog->toBytes()))) {
        std::string_view t = z;
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
        if (!t.empty() && t.front() == '[') {
            const auto zu = t.find(']');
            // A header switches the state on or off: for "[Typen]" the bracket is at 6, so five
            // characters from 1 are compared. One without a closing bracket ends the section.
            drin = zu != std::string_view::npos && GleichOhneCase(t.substr(1, zu - 1), "Typen");
            continue;
        }
        if (drin && !t.empty()) liste.emplace_back(t);
    }
}

void VersionenLesen(std::string_view geraet, std::string_view vonVersion,
                    std::vector<std::string>& liste) {
    liste.clear();
    const bool mitVon = !vonVersion.empty();
    // Throws KonvertierungsFehler when vonVersion is not a plain decimal number; a text with two
    // points, such as "1.2.3", is none.
    const double von = mitVon ? PunktZahl(vonVersion) : 0.0;
    const std::string g(geraet);
    for (int n = 1;; ++n) {
        const std::string v = K(g + "_V" + std::to_string(n));
        if (v.empty()) break;
        if (mitVon) {
            const double min = PunktZahl(K(g + "_" + v + "_UPDATEMIN", "0.0"));
            const double max = PunktZahl(K(g + "_" + v + "_UPDATEMAX", "1000.0"));
            // Both limits are inclusive, and missing limits mean 0 to 1000. The first version that
            // does not accept vonVersion ends the list, so the order in the catalogue matters.
            if (von < min || von > max) break;
        }
        liste.push_back(v);
    }
}

void SpeicherVersionenLesen(std::string_view geraet, std::string_view version,
                            std::vector<std::string>& liste) {
    VersionenLesen(geraet, version, liste);
    // A set can be stored under its present version even if the catalogue does not list it; that
    // version then goes to the end, without a duplicate.
    if (!version.empty() && std::find(liste.begin(), liste.end(), version) == liste.end())
        liste.emplace_back(version);
}

std::int32_t ModulSpeicherLesen(std::string_view geraet, std::string_view versionBereinigt,
                                std::string_view modul) {
    std::int32_t w = 0;
    const std::string key =
        std::string(geraet) + "_" + std::string(versionBereinigt) + "_" + std::string(modul);
    // The result decides, not w, because a value such as "12x" leaves 12 in w. Unusable entries
    // count as 0.
    return StrToIntPruefen(K(key, "0"), w) ? w : 0;
}

std::string TextverarbeitungSuchen() {
    std::string wert;
    // A non-empty environment variable wins over the settings file.
    if (const char* e = std::getenv("KIVO_TEXTVERARBEITUNG"); e && *e) {
        wert = e;
    } else {
        try {
            const platform::IniFile ini(EinstellungenDatei());
            wert = ini.readString(EinstellungenSektion, "Textverarbeitung");
        } catch (const std::exception&) {
            return {};
        }
    }
    if (!wert.empty() && wert.front() == '"') wert.erase(0, 1);
    // Drops the closing quote and the arguments: "C:/Office/winword.exe" /q, its opening quote
    // already gone, ends right after the four characters of ".exe".
    if (const auto p = Gross(wert).find(".EXE"); p != std::string::npos) wert.resize(p + 4);
    return wert;
}

void DruckartenLesen(std::string_view geraet, std::string_view version,
                     std::vector<std::pair<std::string, TDruckHelp>>& liste) {
    const std::string programm = TextverarbeitungSuchen();
    const std::string d = K("$DATENBUCH", "Datenbuch");
    const std::string basis = std::string(geraet) + "_" + VersionBereinigen(version) + "_P";
    const std::string standardArgumente = "\"parameterdruck.docm\" /mDatenAnzeigen";
    for (int n = 1;; ++n) {
        const std::string wert = K(basis + std::to_string(n));
        if (wert.empty()) break;
        TDruckHelp hilfe;
        hilfe.Programm = programm;
        std::string titel;
        // The two named kinds share the standard arguments and differ in Art; other values are
        // taken as the arguments themselves, and their title comes from the matching _NAME key.
        if (wert == "$STANDARDDRUCK" || wert == "$EABELEGUNG") {
            hilfe.Argumente = standardArgumente;
            hilfe.Art = wert == "$STANDARDDRUCK" ? 1 : 2;
            titel = K(wert, "Standarddruck (über Winword)");
        } else {
            hilfe.Argumente = wert;
            hilfe.Art = 0;
            titel = K(basis + std::to_string(n) + "_NAME", d);
        }
        // Without a word processor no print kind is offered.
        if (!programm.empty()) liste.emplace_back(titel, std::move(hilfe));
    }
}

bool KonvertierungMoeglich(std::string_view geraet) {
    return K(std::string(geraet) + "_KonvertierungMoeglich") == "JA";
}

// LandSpec becomes part of a path, so it is used only as a single folder name, not as a path of
// several levels.
bool LandSpecOrdner() { return !LandSpec.empty() && platform::isSingleLevelName(LandSpec); }

void LandSpecsLesen(std::string_view geraet, std::string_view version,
                    std::vector<std::string>& liste) {
    liste.clear();
    for (const std::string& n : Eintraege(StandardVerzeichnis(geraet, version), true))
        if (!n.empty() && n.front() != '.') liste.push_back(n);
}

void StandardsLesen(std::string_view geraet, std::string_view version,
                    std::vector<std::string>& liste) {
    liste.clear();
    const std::string f = StandardVerzeichnis(geraet, version);
    StandardsIn(f, liste);
    // The country folder is a fallback, read only when the version folder holds no sets.
    if (liste.empty() && LandSpecOrdner()) StandardsIn(f + "/" + LandSpec, liste);
}

// Gives an index into liste, or -1 when no preselection is stored or the stored name is no longer
// in the list.
int StandardVorwahl(const std::vector<std::string>& liste, std::string_view geraet,
                    std::string_view version) {
    if (!StandardIni) return -1;
    const std::string name = StandardIni->readString(
        Sprache, std::string(geraet) + "_" + VersionBereinigen(version));
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (GleichOhneCase(liste[i], name)) return static_cast<int>(i);
    return -1;
}

void StandardVorwahlSchreiben(std::string_view geraet, std::string_view version,
                              std::string_view name) {
    if (!StandardIni) return;
    StandardIni->writeString(Sprache, std::string(geraet) + "_" + VersionBereinigen(version), name);
    // Writes the change to disk at once, so the choice does not depend on a later save.
    StandardIni->updateFile();
}

std::string DateiOhneCase(const std::string& verzeichnis, const std::string& name) {
    const std::string genau = PfadZusammensetzen(verzeichnis, name);
    std::error_code ec;
    // An exact match wins over one that differs in case, which matters where both exist. With no
    // match the exact path comes back, so callers still have to expect a missing file.
    if (fs::exists(genau, ec)) return genau;
    for (const std::string& n : Eintraege(verzeichnis, false))
        if (GleichOhneCase(n, name)) return PfadZusammensetzen(verzeichnis, n);
    return genau;
}

std::string StandardPfad(std::string_view geraet, std::string_view version, std::string_view name) {
    if (name == Text(38)) return {};
    std::string ordner = StandardVerzeichnis(geraet, version);
    if (LandSpecOrdner()) ordner += "/" + LandSpec;
    std::string n(name);
    // Drops folder parts with either kind of slash, so the name is looked up directly in the
    // chosen folder.
    if (const auto p = n.find_last_of("/\\"); p != std::string::npos) n.erase(0, p + 1);
    const bool mitEndung = Gross(name).size() >= 4 && Gross(name).ends_with(".KVP");
    // "Pumpe" becomes "Pumpe.KVP", and DateiOhneCase still finds a file stored as "pumpe.kvp".
    return DateiOhneCase(ordner, mitEndung ? n : n + ".KVP");
}

std::string InfoPruefwert(std::string_view schluessel) {
    std::uint16_t crc = 0xFFFF;
    // Runs over the Windows-1252 bytes; the UTF-8 form of an umlaut has two bytes and would give a
    // different value. Start value 0xFFFF and the reflected polynomial 0xA001, low bit first, are
    // those of the Modbus CRC-16.
    for (const unsigned char c : platform::utf8ToAnsi(schluessel)) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    char buf[8];
    // Three digits are the minimum, not the width: 0x00A gives "00A", 0x1F3C gives "1F3C". An
    // empty key gives "FFFF".
    std::snprintf(buf, sizeof buf, "%03X", static_cast<unsigned>(crc));
    return buf;
}

} // namespace host
