/*
 * Puts C++ strings, vectors and maps over the plain function table of a loaded plug-in library.
 * Data comes back in two ways: short strings in fixed buffers of 256 bytes, and longer texts or
 * images whose length is asked first and whose buffer is then filled. Number lists fetched the
 * second way drive the walks over the parameter tree, and pnr finds a parameter's number through
 * them. The functions after the class join these calls into snapshots and file round trips. The
 * calls go through e_, so the exports must have been bound before.
 */
#include "framework/testing/tplugin.h"

#include "framework/testing/tempordner.h"

#include "platform/ansi.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>

namespace fwtest {

std::string ProgrammOrdner() { return KIVO_BIN_DIR; }
std::string TestPluginOrdner() { return KIVO_TEST_PLUGIN_DIR; }

std::string PluginPfad(const std::string& Name, const std::string& Ordner) {
    return platform::joinPath(Ordner.empty() ? ProgrammOrdner() : Ordner, Name + ".so");
}

TPlugin::TPlugin(const std::string& Name, const std::string& Ordner) : lib_(PluginPfad(Name, Ordner)) {
    gebunden_ = binden();
}

// The exports are looked up only in a library that did load, which lets fehler tell a failed load
// from a missing export.
bool TPlugin::binden() { return lib_.isLoaded() && boundary::bindExports(lib_, e_); }

bool TPlugin::neuLaden() {
    const std::string p = lib_.path();
    // Cleared before the library closes, so that no pointer into unloaded code stays in the table.
    e_ = {};
    gebunden_ = false;
    lib_.close();
    // A library still mapped would be handed out again with its static data as it was, so the
    // reload counts as failed instead of passing for a fresh start.
    if (platform::DynLib::isMapped(p)) return false;
    if (!lib_.open(p)) return false;
    gebunden_ = binden();
    return gebunden_;
}

std::string TPlugin::fehler() const {
    if (!lib_.isLoaded()) return lib_.error();
    return gebunden_ ? std::string() : "a required export is missing in " + lib_.path();
}

namespace {

std::string kurz(const std::uint8_t* s) { return platform::fromShortString(s); }

template <class L, class F>
std::string holen(L laenge, F fuellen) {
    // The reported length leaves out the closing zero, hence the extra byte; a negative length
    // counts as 0. The text is then cut at its first zero: with length 5 and "abc" written, 3
    // characters remain of the 6.
    std::string text(static_cast<std::size_t>(std::max<long long>(laenge(), 0)) + 1, '\0');
    fuellen(text.data());
    text.resize(std::strlen(text.c_str()));
    return platform::ansiToUtf8(text);
}

} // namespace

// "10\r\n11\r\n" gives 10 and 11, since stoi stops at the CR. Blank lines are skipped because stoi
// throws on them, as it does on other text without a leading number.
std::vector<int> TPlugin::zahlen(const std::string& text) {
    std::vector<int> z;
    std::istringstream s(text);
    std::string zeile;
    while (std::getline(s, zeile))
        if (!zeile.empty() && zeile != "\r") z.push_back(std::stoi(zeile));
    return z;
}

std::vector<int> TPlugin::modulPListe() const {
    return zahlen(holen([&] { return e_.GetLaengeModulPListe(); }, [&](char* p) { e_.GetModulPListe(p); }));
}

std::vector<int> TPlugin::blockPListe(int pnr) const {
    return zahlen(holen([&] { return e_.GetLaengePBlockPListe(pnr); }, [&](char* p) { e_.GetPBlockPListe(pnr, p); }));
}

std::string TPlugin::bezeichnung(int pnr, bool formatiert) const {
    // A short string is one length byte and up to 255 characters. The zeroed buffer reads as empty
    // when the library writes nothing.
    std::uint8_t s[256] = {};
    e_.GetBezeichnung(pnr, formatiert, s);
    return kurz(s);
}

std::string TPlugin::inhalt(int pnr) const {
    std::uint8_t s[256] = {};
    e_.GetInhalt(pnr, s);
    return kurz(s);
}

void TPlugin::setInhalt(int pnr, const std::string& text) const {
    std::uint8_t s[256];
    platform::toShortString(s, text);
    e_.SetInhalt(pnr, s);
}

std::string TPlugin::moeglicheInhalte(int pnr) const {
    return holen([&] { return e_.GetLaengeMoeglicheInhalte(pnr); }, [&](char* p) { e_.GetMoeglicheInhalte(pnr, p); });
}

std::string TPlugin::inhaltVonName(const std::string& name) const {
    std::uint8_t n[256], s[256] = {};
    platform::toShortString(n, name);
    e_.GetParamInhaltFromName(n, s);
    return kurz(s);
}

std::string TPlugin::bezeichnungVonName(const std::string& name, bool formatiert) const {
    std::uint8_t n[256], s[256] = {};
    platform::toShortString(n, name);
    e_.GetParamBezeichnungFromName(n, formatiert ? 1 : 0, s);
    return kurz(s);
}

bool TPlugin::sichtbar(int pnr) const { return e_.GetSichtbar(pnr) != 0; }
bool TPlugin::dialog(int pnr, bool nurLesen) const { return e_.DialogAusfuehren(pnr, nurLesen) != 0; }
bool TPlugin::strukturGeaendert() const { return e_.StrukturGeaendert() != 0; }
void TPlugin::lesen(const std::string& datei, int modus) const { e_.Lesen(datei.c_str(), modus); }
void TPlugin::speichern(const std::string& datei, int modus) const { e_.Speichern(datei.c_str(), modus); }

std::vector<std::uint8_t> TPlugin::binaer() const {
    // A negative length gives an empty image here, while binaerGeprueft reports it as no value.
    std::vector<std::uint8_t> b(static_cast<std::size_t>(std::max(e_.GetLaengeBinaer(), 0)));
    e_.GetBinaer(b.data(), static_cast<boundary::Integer>(b.size()));
    return b;
}

// Fills two buffers with different starting bytes to find out what the library really wrote. The
// module must give the same image twice in a row, or the check fails.
std::optional<std::vector<std::uint8_t>> TPlugin::binaerGeprueft() const {
    const boundary::Integer laenge = e_.GetLaengeBinaer();
    if (laenge < 0) return std::nullopt;
    const auto n = static_cast<std::size_t>(laenge);
    // The margin is included in the size passed on, so an export that fills by buffer size instead
    // of its own length is caught. An image of 100 bytes gets buffers of 164, and bytes 100 to 163
    // must stay untouched.
    constexpr std::size_t kRand = 64;
    std::vector<std::uint8_t> null(n + kRand, 0x00), voll(n + kRand, 0xFF);
    e_.GetBinaer(null.data(), static_cast<boundary::Integer>(null.size()));
    e_.GetBinaer(voll.data(), static_cast<boundary::Integer>(voll.size()));
    // A byte written is the same over both; the margin stays as it was.
    const bool geschrieben = std::equal(null.begin(), null.begin() + static_cast<std::ptrdiff_t>(n), voll.begin());
    const auto rand = static_cast<std::ptrdiff_t>(n);
    const bool randUnberuehrt =
        std::all_of(null.begin() + rand, null.end(), [](std::uint8_t b) { return b == 0x00; }) &&
        std::all_of(voll.begin() + rand, voll.end(), [](std::uint8_t b) { return b == 0xFF; });
    if (!geschrieben || !randUnberuehrt) return std::nullopt;
    null.resize(n);
    return null;
}

bool TPlugin::setBinaer(const std::vector<std::uint8_t>& b) const {
    return e_.SetBinaer(b.data(), static_cast<boundary::Integer>(b.size())) != 0;
}

std::string TPlugin::modulBezeichnung() const {
    std::uint8_t s[256] = {};
    e_.GetModulBezeichnung(s);
    return kurz(s);
}

int TPlugin::modulId() const { return e_.GetModulID(); }

std::string TPlugin::landSpec() const {
    std::uint8_t s[256] = {};
    e_.GetLandSpec(s);
    return kurz(s);
}

void TPlugin::druckdatei(const std::string& datei, int modus) const {
    std::uint8_t s[256];
    // Unlike lesen and speichern, this export takes the path as a short string, which has room for
    // 255 characters at most.
    platform::toShortString(s, datei);
    e_.WritePrintDataToFile(s, modus);
}

std::string TPlugin::exportWerte(const std::string& kriterien) const {
    // Sized and cut as in holen, but the bytes are returned as the library wrote them, without the
    // conversion to UTF-8; the criteria are passed on unconverted too.
    std::string text(static_cast<std::size_t>(std::max(e_.GetLaengeExports(kriterien.c_str()), 0)) + 1, '\0');
    e_.GetExportWerte(kriterien.c_str(), text.data());
    text.resize(std::strlen(text.c_str()));
    return text;
}

namespace {

// For each number of a number list, the number and the name it has.
template <class L, class F, class N>
std::string nummernUndNamen(L laenge, F fuellen, N name) {
    std::string out;
    // The whole list is fetched before the first name is asked for. Each number then makes one
    // line, such as "12 Name".
    for (int nr : TPlugin::zahlen(holen(laenge, fuellen))) {
        std::uint8_t s[256] = {};
        name(nr, s);
        out += std::to_string(nr) + " " + kurz(s) + "\n";
    }
    return out;
}

} // namespace

std::string TPlugin::exporte() const {
    return nummernUndNamen([&] { return e_.GetLaengeModulPExportDPs(); }, [&](char* p) { e_.GetModulPExportDPs(p); },
                           [&](int nr, std::uint8_t* s) { e_.GetBezeichnungExportDP(nr, s); });
}

std::string TPlugin::objekte() const {
    return nummernUndNamen([&] { return e_.GetLaengeModulPListeLaufzeit(); },
                           [&](char* p) { e_.GetModulPListeLaufzeit(p); },
                           [&](int nr, std::uint8_t* s) { e_.GetBezeichnungLaufzeit(nr, s); });
}

std::string TPlugin::objText() const {
    return holen([&] { return e_.GetLaengeObjText(); }, [&](char* p) { e_.GetModulObjText(p); });
}

std::map<std::string, int> TPlugin::pfade() const {
    std::map<std::string, int> m;
    std::function<void(int, const std::string&)> gehen = [&](int nr, const std::string& vor) {
        const std::string pfad = vor.empty() ? bezeichnung(nr) : vor + "/" + bezeichnung(nr);
        // emplace keeps the first entry: when two siblings numbered 4 and 9 share a caption, the
        // path leads to 4 and the second cannot be reached by it. The children of both are still
        // walked under the same path.
        m.emplace(pfad, nr);
        for (int kind : blockPListe(nr)) gehen(kind, pfad);
    };
    for (int nr : modulPListe()) gehen(nr, "");
    return m;
}

int TPlugin::pnr(const std::string& pfad) const {
    // The map is built anew on each call, so the number fits the tree as it is now; a loop over
    // many paths walks the whole tree each time.
    const auto m = pfade();
    const auto it = m.find(pfad);
    return it == m.end() ? -1 : it->second;
}

std::string TPlugin::baum() const {
    std::string out;
    std::function<void(int, int)> gehen = [&](int nr, int tiefe) {
        // One line per entry, indented by two blanks per level: plain caption, formatted caption,
        // content, a mark when hidden, and the edit kind in brackets. Hidden entries are listed
        // with their children too.
        out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + bezeichnung(nr) + " | " +
               bezeichnung(nr, true) + " = " + inhalt(nr) + (sichtbar(nr) ? "" : " (hidden)") + " [" +
               std::to_string(e_.GetBearbeitungsart(nr)) + "]\n";
        for (int kind : blockPListe(nr)) gehen(kind, tiefe + 1);
    };
    for (int nr : modulPListe()) gehen(nr, 0);
    return out;
}

std::vector<std::string> Zeilen(const std::string& Text) {
    std::vector<std::string> z;
    std::istringstream s(Text);
    std::string zeile;
    while (std::getline(s, zeile)) {
        // Dropping the CR and empty lines makes texts with CR LF and LF compare equal, but a
        // difference in blank lines goes unnoticed.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zeile.empty()) z.push_back(zeile);
    }
    return z;
}

std::string ExportSchnappschuss(const TPlugin& p, const std::vector<std::string>& Abfragen) {
    return p.exporte() + AngeboteneExporte(p, Abfragen);
}

std::string AngeboteneExporte(const TPlugin& p, const std::vector<std::string>& Abfragen) {
    std::string out;
    for (const std::string& abfrage : Abfragen) {
        std::string zeilen;
        // A query parts its criteria by a bare LF. "A=1\nB=2" goes to the library with CR LF
        // between the two and appears in the heading as "A=1 B=2", which keeps the heading on one
        // line.
        for (char c : abfrage) zeilen += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::string kopf = abfrage;
        for (char& c : kopf)
            if (c == '\n') c = ' ';
        out += "-- offered for " + kopf + "\n";
        for (const std::string& z : Zeilen(p.exportWerte(zeilen))) out += z + "\n";
    }
    return out;
}

std::map<std::string, std::string> ExporteNachName(const TPlugin& p, const std::string& Kriterien) {
    std::map<std::string, std::string> m;
    for (const std::string& z : Zeilen(p.exportWerte(Kriterien))) {
        // The number stands between the first and second dot: in "X.17.Y" a is 1 and b is 4, so
        // the two characters from 2 on give 17. A line without a number there makes stoi throw.
        const std::size_t a = z.find('.'), b = z.find('.', a + 1);
        std::uint8_t s[256] = {};
        p.E().GetDPBezeichnung(1, std::stoi(z.substr(a + 1, b - a - 1)), s);
        // A later line with the same name replaces the earlier one, unlike in pfade, where the
        // first stays.
        m[platform::fromShortString(s)] = z;
    }
    return m;
}

void SetOeffnen(const TPlugin& p, const std::string& Text) {
    const std::string datei = TempDatei("para.kvp");
    DateiSchreiben(datei, Text);
    // The file is read before the module is reported loaded, so whatever ModuleLoaded triggers
    // works on the contents just read.
    p.lesen(datei);
    p.E().ModuleLoaded();
}

std::string SetSpeichern(const TPlugin& p) {
    const std::string datei = TempDatei("neu.kvp");
    // The file exists and is empty before the library writes to it, so nothing from an earlier
    // save can show up. The name is the same each time: a second save replaces the file behind a
    // path returned before.
    DateiSchreiben(datei, "");
    p.speichern(datei);
    return datei;
}

std::string Zustand(const TPlugin& p) {
    // The marker lines part the views, so a changed line can be placed in the tree, the export
    // names, the exports offered for empty criteria or the saved file.
    return p.baum() + "--- exports\n" + p.exporte() + "--- offered\n" + p.exportWerte("") + "\n--- file\n" +
           DateiText(SetSpeichern(p));
}

} // namespace fwtest
