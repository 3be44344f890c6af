// Standard parametrizations: rule sections, opening a standard as template,
// finding the one standard that fits, saving as standard.
#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>

namespace host {
namespace {

constexpr const char* SekInclude = "StdIncludeSection";
constexpr const char* SekExclude = "StdExcludeSection";
constexpr const char* SekOneOf = "StdIncludeOneOfSection";
constexpr const char* SekMustHave = "StdMustHave";
constexpr const char* SekMayHave = "StdMayHave";

// Drops one trailing "=" from a line, since RegelnSchreiben stores each name as a key with an
// empty value: "Netz=" and "Netz" both come back as "Netz". An absent section gives an empty list,
// which the callers take as no rule.
std::vector<std::string> Namensliste(const platform::IniFile& ini, const char* sektion) {
    std::vector<std::string> out;
    for (std::string z : ini.sectionLines(sektion)) {
        if (!z.empty() && z.back() == '=') z.pop_back();
        out.push_back(std::move(z));
    }
    return out;
}

bool Enthalten(const std::vector<std::string>& sektionen, const std::string& name) {
    return std::any_of(sektionen.begin(), sektionen.end(),
                       [&](const std::string& s) { return GleichOhneCase(s, name); });
}

// Walks the numbered triples of a rule section; pruefen(aktueller Wert, Soll) decides.
template <typename Pruefen>
bool TripelErfuellt(const platform::IniFile& standard, const platform::IniFile& aktuell,
                    const char* sektion, Pruefen pruefen) {
    // Numbering starts at 1 and must have no gaps: the first triple with an empty section, key or
    // value ends the walk as fulfilled. With triples 1, 2 and 4 the fourth is not looked at, and a
    // section without triples passes.
    for (int n = 1;; ++n) {
        const std::string nr = std::to_string(n);
        const std::string s = standard.readString(sektion, "Section" + nr);
        const std::string k = standard.readString(sektion, "Key" + nr);
        const std::string v = standard.readString(sektion, "Value" + nr);
        if (s.empty() || k.empty() || v.empty()) return true;
        if (!pruefen(aktuell.readString(s, k), v)) return false;
    }
}

} // namespace

// Replaces all five rule lists from the file Dateiname names, so that must be set first; an empty
// name leaves five empty lists. MustHave and MayHave keep their raw "key=value" lines, which
// RegelnSchreiben splits again.
void TDatei::RegelnLesen() {
    const platform::IniFile ini =
        Dateiname.empty() ? platform::IniFile::emptyOn({}) : platform::IniFile(Dateiname);
    IncludeSections = std::make_unique<std::vector<std::string>>(Namensliste(ini, SekInclude));
    ExcludeSections = std::make_unique<std::vector<std::string>>(Namensliste(ini, SekExclude));
    IncludeOneOf = std::make_unique<std::vector<std::string>>(Namensliste(ini, SekOneOf));
    MustHave = std::make_unique<std::vector<std::string>>(ini.sectionLines(SekMustHave));
    MayHave = std::make_unique<std::vector<std::string>>(ini.sectionLines(SekMayHave));
}

// A list that was never loaded is a null pointer and writes nothing.
void TDatei::RegelnSchreiben(platform::IniFile& ini) const {
    auto namen = [&](const std::unique_ptr<std::vector<std::string>>& l, const char* sektion) {
        if (l)
            for (const std::string& n : *l) ini.writeString(sektion, n, "");
    };
    auto paare = [&](const std::unique_ptr<std::vector<std::string>>& l, const char* sektion) {
        if (!l) return;
        for (const std::string& z : *l) {
            // Only the first "=" separates, so "Value1=a=b" gives the key "Value1" and the value
            // "a=b". Without any "=" the whole line becomes the key, with an empty value.
            const auto p = z.find('=');
            ini.writeString(sektion, z.substr(0, p), p == std::string::npos ? "" : z.substr(p + 1));
        }
    };
    namen(IncludeSections, SekInclude);
    namen(ExcludeSections, SekExclude);
    namen(IncludeOneOf, SekOneOf);
    paare(MustHave, SekMustHave);
    paare(MayHave, SekMayHave);
}

bool TDatei::StandardOeffnen(const std::string& pfad) {
    const std::string alt = Dateiname;
    Dateiname = pfad;
    // The destructor runs on every way out, an exception included. Outside Laufmodus 1 it puts the
    // former file name back, so the standard serves as a template and is not the file saved to. It
    // also clears Geaendert after the links have been checked, so changes made by opening do not
    // count.
    struct Danach {
        TDatei& d;
        const std::string& alt;
        ~Danach() {
            if (UI().Laufmodus != 1) d.Dateiname = alt;
            d.Geaendert = false;
        }
    } danach{*this, alt};
    RegelnLesen();
    const bool ok = Oeffnen();
    if (ok) AlleVerknuepfungenPruefen();
    return ok;
}

// Returns a candidate only when it is the single one whose rules fit the current file; none or
// several fitting give an empty string. Names of sections are compared without case, values of
// triples exactly.
std::string TDatei::StandardFinden(std::string_view version) {
    const platform::IniFile aktuell =
        Dateiname.empty() ? platform::IniFile::emptyOn({}) : platform::IniFile(Dateiname);
    const std::vector<std::string> s = aktuell.sections();
    std::vector<std::string> kandidaten;
    StandardsLesen(Geraet, version, kandidaten);
    // The second search goes without LandSpec, which stays cleared in this object afterwards, even
    // if that search finds nothing either.
    if (kandidaten.empty() && !LandSpec.empty()) {
        LandSpec.clear();
        StandardsLesen(Geraet, version, kandidaten);
    }
    std::vector<std::string> passend;
    for (const std::string& c : kandidaten) {
        // The empty document stays in place when the constructor below throws. Its rule lists are
        // then empty, so the candidate passes every test and counts towards the number of fits.
        platform::IniFile f = platform::IniFile::emptyOn({});
        try {
            f = platform::IniFile(StandardPfad(Geraet, version, c));
        } catch (const std::exception&) {
            // Rules that cannot be read count as none.
        }
        const auto inc = Namensliste(f, SekInclude);
        if (!std::all_of(inc.begin(), inc.end(), [&](const std::string& n) { return Enthalten(s, n); }))
            continue;
        const auto exc = Namensliste(f, SekExclude);
        if (std::any_of(exc.begin(), exc.end(), [&](const std::string& n) { return Enthalten(s, n); }))
            continue;
        const auto one = Namensliste(f, SekOneOf);
        // The test for an empty list is needed because none_of is true for an empty range and
        // would turn down every standard without this section.
        if (!one.empty() &&
            std::none_of(one.begin(), one.end(), [&](const std::string& n) { return Enthalten(s, n); }))
            continue;
        // A key missing from the current file reads as empty and fails here, since a triple with
        // an empty expected value has already ended the walk.
        if (!TripelErfuellt(f, aktuell, SekMustHave,
                            [](const std::string& ist, const std::string& soll) { return ist == soll; }))
            continue;
        // Unlike the rule before, a missing or empty current value passes; only a different value
        // rules the standard out.
        if (!TripelErfuellt(f, aktuell, SekMayHave, [](const std::string& ist, const std::string& soll) {
                return ist.empty() || ist == soll;
            }))
            continue;
        passend.push_back(c);
    }
    return passend.size() == 1 ? passend.front() : std::string();
}

bool TDatei::AlsStandardSpeichern(const std::string& ziel, const std::string& vorgabeDatei) {
    std::string ordner = platform::dirNameOf(ziel);
    // Checked before any folder is created, so a refusal leaves the disk and Dateiname as they
    // were.
    if (!LandSpec.empty() && !LandSpecOrdner()) {
        MeldungZeigen(TextFormat(TxtLandSpecKeinOrdner, {LandSpec}), TxtLandSpecKeinOrdner);
        return false;
    }
    if (LandSpecOrdner()) ordner += LandSpec + "/";
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    const std::string variabel = DateiOhneCase(ordner, "variabel.kvp");
    try {
        std::string inhalt;
        // An existing variabel.kvp is kept; the template is copied only where the folder has none.
        // A failed copy is shown but does not stop the saving of the standard.
        if (!platform::fileExists(variabel) && platform::readFileIfExists(vorgabeDatei, inhalt))
            platform::writeFileAtomic(variabel, inhalt);
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
    }
    // From here on the object belongs to the new standard: the name is not put back, whether or
    // not Speichern succeeds.
    Dateiname = PfadZusammensetzen(ordner, platform::fileNameOf(ziel));
    return Speichern(ModusStandard);
}

} // namespace host
