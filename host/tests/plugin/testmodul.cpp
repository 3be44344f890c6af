// A module plug-in for the host's tests, written straight against the 85
// boundary functions. One source, several editions chosen by TESTMODUL:
//   1 "TBASIS"    module id 1: parameters in blocks, exports with criteria,
//                 memory booking, unit and id messages, country spec, 32-bit image
//   2 "TUMW"      module id 6: import links, 16-bit image only, no GetIECInfo
//   3 "TDEFEKT"   lacks the required GetExportEinheit
//   4 "GROSS<n>"  module id 100+n from its file name kivotest_gross_<n>.so;
//                 sizes from KIVOTEST_PARAMETER, KIVOTEST_EXPORTE, KIVOTEST_IMPORTE
//                 (links to module KIVOTEST_IMPORTZIEL)
// KIVOTEST_SPEICHERN_ABBRUCH=<prefix> makes Speichern of that module end the
// process half-way (a kill during save).
#include "platform/ansi.h"
#include "platform/boundary.h"
#ifndef KIVOTEST_FREMDE_DATEI
#include "platform/inifile.h"
#endif
#include "platform/winmsg.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <map>
#include <memory_resource>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <vector>

extern void* __dso_handle;

namespace {

using boundary::Boolean;
using boundary::Integer;
using boundary::Word;

// Texts that never change once made (names, captions, pages): they stay where they
// are and are freed with the module.
std::pmr::monotonic_buffer_resource gTextspeicher;
std::string_view Ablegen(std::string_view a, std::string_view b = {}) {
    const std::size_t n = a.size() + b.size();
    if (n == 0) return {};
    char* p = static_cast<char*>(gTextspeicher.allocate(n, 1));
    std::memcpy(p, a.data(), a.size());
    if (!b.empty()) std::memcpy(p + a.size(), b.data(), b.size());
    return {p, n};
}
// The values' storage: handed out in order and given back only with the module.
std::pmr::monotonic_buffer_resource gWertspeicher;

// Copies text to z (apart from it) and tells whether it is ASCII, eight bytes at a
// time (the last eight overlap).
bool AsciiKopieren(char* __restrict z, std::string_view text) {
    const char* __restrict a = text.data();
    const std::size_t n = text.size();
    std::uint64_t oder = 0, x;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(z + i, &x, 8);
            oder |= x;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(z + n - 8, &x, 8);
        oder |= x;
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            z[i] = a[i];
            oder |= static_cast<unsigned char>(a[i]);
        }
    }
    return (oder & 0x8080808080808080ull) == 0;
}

// Adds one to the decimal number of nz digits at z.
void Weiterzaehlen(char* z, std::size_t& nz) {
    std::size_t k = nz;
    while (k > 0 && z[k - 1] == '9') z[--k] = '0';
    if (k > 0) {
        ++z[k - 1];
    } else {
        std::memmove(z + 1, z, nz++);
        z[0] = '1';
    }
}

// A value in gWertspeicher (UTF-8, zero-terminated): rewritten in place while it
// fits, else given new room. Knows whether it is ASCII, so images and saves need
// not look at it again.
class Inhalt {
public:
    Inhalt& operator=(std::string_view w) {
        char* z = Platz(w.size());
        ascii_ = AsciiKopieren(z, w);
        return *this;
    }
    // ANSI bytes (from the file or an image): as they stand when ASCII, else converted.
    void AnsiSetzen(std::string_view a) {
        char* z = Platz(a.size());
        if (AsciiKopieren(z, a)) ascii_ = true;
        else *this = platform::ansiToUtf8(a);
    }
    Inhalt() = default;
    // The n ASCII bytes already written at p, followed by a zero.
    Inhalt(char* p, std::size_t n) : p_(p), n_(static_cast<std::uint32_t>(n)), cap_(static_cast<std::uint32_t>(n)) {}
    operator std::string_view() const { return {c_str(), n_}; }
    const char* c_str() const { return p_ ? p_ : ""; }
    bool empty() const { return n_ == 0; }
    bool Ascii() const { return ascii_; }

private:
    // Room for n bytes and the zero; the value's length becomes n.
    char* Platz(std::size_t n) {
        if (!p_ || n > cap_) {
            p_ = static_cast<char*>(gWertspeicher.allocate(n + 1, 1));
            cap_ = static_cast<std::uint32_t>(n);
        }
        p_[n] = 0;
        n_ = static_cast<std::uint32_t>(n);
        return p_;
    }
    char* p_ = nullptr;
    std::uint32_t n_ = 0;
    std::uint32_t cap_ : 31 = 0;
    std::uint32_t ascii_ : 1 = 1;
};

// What only blocks, imports and choice lists have; held by the module.
struct Zusatz {
    std::vector<int> kinder;            // a block's parameters
    std::vector<std::string> moeglich;  // choices; for kind 4 the criteria lines
    std::vector<int> einheitenOk;       // units an import accepts
};

// Nothing to destroy: texts and values live in the module's buffers.
struct Param {
    std::string_view name;      // in gTextspeicher, as caption and seite
    std::string_view caption, seite;
    Inhalt wert;
    std::uint16_t flags = 0;
    std::uint8_t art = 0;       // edit kind
    bool block = false;
    bool sichtbar = true;
    bool nameAscii = true;
    int expanded = 2;
    int importId = 0;
    Zusatz* zusatz = nullptr;

    Param() = default;
    // A parameter whose value is the n ASCII bytes at w, followed by a zero.
    Param(std::string_view n, std::string_view c, std::string_view s, char* w, std::size_t l)
        : name(n), caption(c), seite(s), wert(w, l) {}
    const Zusatz& Extra() const;
    const std::vector<int>& Kinder() const { return Extra().kinder; }
};
static_assert(std::is_trivially_destructible_v<Param>);

const Zusatz gKeinZusatz;
const Zusatz& Param::Extra() const { return zusatz ? *zusatz : gKeinZusatz; }

struct Export {
    int dpId;
    std::string name;
    int einheit;
    std::vector<std::pair<std::string, std::string>> krit;
    bool erweitert = false;
};

struct Modul {
    std::uint16_t id = 0;
    std::string bezeichnung, praefix, sektion;
    std::vector<Param> p;
    std::deque<Zusatz> zusaetze;  // stays where it is as more are added
    std::vector<int> oben;
    std::vector<int> importe;  // the parameters of kind 4, in order
    std::vector<Export> exporte;
    bool strukturGeaendert = false;
    bool nachtragGemacht = false;
    std::string geraet, version, landSpec;
    bool umsetzen = false;
    int moduleLoaded = 0, dpIdsKorr = 0, gvBekannt = 0, lkAnk = 0, geaendertAbg = 0, importListe = 0;
    std::string empfangen;
};

Modul M;

// The parameters by name, compared without case in ANSI; the first of equal names
// is kept. A run of parameters named by a prefix and their number from 0 on is found
// by the number. Of the others, the first few names asked for are found by a pass
// and remembered (opening and saving a set asks for a handful); after that, an index
// is built and extended as parameters are added (a name never changes).
class Namensindex {
public:
    // Parameters von .. bis-1 are named vor + (position - von), ASCII.
    void Reihe(std::size_t von, std::size_t bis, std::string_view vor) {
        reiheVon_ = von;
        reiheBis_ = bis;
        reiheVor_ = vor;
    }

    int Finde(std::string_view utf8) {
        const std::string gesucht = Ascii(utf8) ? std::string() : platform::utf8ToAnsi(utf8);
        const std::string_view g = gesucht.empty() ? utf8 : std::string_view(gesucht);
        Falten();
        const int r = InReihe(g);
        const int a = Andere(g);
        return a < 0 ? r : r < 0 ? a : std::min(a, r);
    }

    // Takes in the parameters added since; room: parameters to make room for.
    void Nachtragen(std::size_t room = 0) {
        room = std::max(room, M.p.size() - (reiheBis_ - reiheVon_));
        if (eingetragen_ == M.p.size() && 2 * room + 2 <= plaetze_.size()) return;
        Falten();
        if (2 * room + 2 > plaetze_.size()) {
            std::size_t n = 64;
            while (n < 2 * room + 2) n *= 2;
            plaetze_.assign(n, 0);
            maske_ = n - 1;
            for (std::size_t i = 0; i < eingetragen_; ++i)
                if (!ImLauf(i)) Eintragen(static_cast<int>(i));
        }
        for (; eingetragen_ < M.p.size(); ++eingetragen_)
            if (!ImLauf(eingetragen_)) Eintragen(static_cast<int>(eingetragen_));
    }

private:
    bool ImLauf(std::size_t i) const { return i >= reiheVon_ && i < reiheBis_; }
    // The run's parameter named g, or -1.
    int InReihe(std::string_view g) const {
        const std::size_t v = reiheVor_.size();
        if (reiheBis_ == reiheVon_ || g.size() <= v || g.size() > v + 10 || !Gleich(g.substr(0, v), reiheVor_))
            return -1;
        const std::string_view z = g.substr(v);
        if (z.size() > 1 && z[0] == '0') return -1;
        std::size_t n = 0;
        for (const char c : z) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + static_cast<std::size_t>(c - '0');
        }
        return n < reiheBis_ - reiheVon_ ? static_cast<int>(reiheVon_ + n) : -1;
    }
    // The first parameter outside the run named g, or -1.
    int Andere(std::string_view g) {
        if (plaetze_.empty()) {
            for (Bekannt& b : bekannt_)
                if (b.name == g) {
                    if (b.nr < 0) b.nr = Suchen(g, b.bis);
                    b.bis = M.p.size();
                    return b.nr;
                }
            if (bekannt_.size() < 8) {
                const int nr = Suchen(g, 0);
                bekannt_.push_back({std::string(g), nr, M.p.size()});
                return nr;
            }
        }
        Nachtragen();
        if (plaetze_.empty()) return -1;
        for (std::size_t i = Hash(g) & maske_; plaetze_[i] != 0; i = (i + 1) & maske_)
            if (Gleich(Name(plaetze_[i] - 1), g)) return plaetze_[i] - 1;
        return -1;
    }
    struct Bekannt {
        std::string name;  // as asked for, in ANSI
        int nr;            // -1: none among the first `bis` parameters
        std::size_t bis;
    };
    void Falten() {
        if (gefaltet_) return;
        for (int c = 0; c < 256; ++c) falte_[c] = platform::ansiUpper(static_cast<std::uint8_t>(c));
        gefaltet_ = true;
    }
    // The first parameter from `von` on named g (ANSI), or -1.
    int Suchen(std::string_view g, std::size_t von) {
        for (std::size_t i = von; i < M.p.size(); ++i) {
            if (ImLauf(i)) {
                i = reiheBis_ - 1;
                continue;
            }
            const std::string_view n = M.p[i].name;
            if (n.size() < g.size()) continue;  // ANSI is never longer than UTF-8
            if (M.p[i].nameAscii) {
                if (n.size() == g.size() && Gleich(n, g)) return static_cast<int>(i);
            } else if (Gleich(Name(static_cast<int>(i)), g)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static bool Ascii(std::string_view s) {
        unsigned char oder = 0;
        for (const char c : s) oder |= static_cast<unsigned char>(c);
        return oder < 0x80;
    }
    std::string_view Name(int i) {
        const std::string_view n = M.p[i].name;
        if (Ascii(n)) return n;
        auto it = ansi_.find(i);
        if (it == ansi_.end()) it = ansi_.emplace(i, platform::utf8ToAnsi(n)).first;
        return it->second;
    }
    // The length and the last eight characters, folded (names differ at their ends).
    std::uint32_t Hash(std::string_view a) const {
        std::uint64_t h = a.size();
        for (std::size_t i = a.size() > 8 ? a.size() - 8 : 0; i < a.size(); ++i)
            h = (h << 8) | falte_[static_cast<std::uint8_t>(a[i])];
        h *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::uint32_t>(h >> 32);
    }
    bool Gleich(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (falte_[static_cast<std::uint8_t>(a[i])] != falte_[static_cast<std::uint8_t>(b[i])]) return false;
        return true;
    }
    void Eintragen(int nr) {
        const std::string_view n = Name(nr);
        for (std::size_t i = Hash(n) & maske_;; i = (i + 1) & maske_) {
            if (plaetze_[i] == 0) {
                plaetze_[i] = nr + 1;
                return;
            }
            if (Gleich(Name(plaetze_[i] - 1), n)) return;
        }
    }
    std::vector<Bekannt> bekannt_;
    bool gefaltet_ = false;
    std::size_t eingetragen_ = 0;
    std::map<int, std::string> ansi_;  // names that are not ASCII, in ANSI
    std::vector<int> plaetze_;         // position + 1
    std::size_t maske_ = 0;
    std::uint8_t falte_[256] = {};
    std::size_t reiheVon_ = 0, reiheBis_ = 0;
    std::string_view reiheVor_;
};

Namensindex gNamen;

int Neu(Param q, int eltern = -1) {
    q.nameAscii = platform::isAscii(q.name);
    M.p.push_back(std::move(q));
    const int nr = static_cast<int>(M.p.size()) - 1;
    if (eltern < 0) M.oben.push_back(nr);
    else M.p[eltern].zusatz->kinder.push_back(nr);
    if (M.p[nr].art == 4) M.importe.push_back(nr);
    return nr;
}

int Block(std::string_view name, std::string_view caption, std::string_view seite, int eltern = -1) {
    Param b;
    b.name = Ablegen(name);
    b.caption = Ablegen(caption);
    b.seite = Ablegen(seite);
    b.block = true;
    b.art = 3;
    b.zusatz = &M.zusaetze.emplace_back();
    return Neu(std::move(b), eltern);
}

int Wert(int eltern, std::string_view name, std::string_view caption, std::string_view wert,
         std::string_view seite = "Allgemein", bool sichtbar = true) {
    Param q;
    q.name = Ablegen(name);
    q.caption = Ablegen(caption);
    q.seite = Ablegen(seite);
    q.wert = wert;
    q.sichtbar = sichtbar;
    return Neu(std::move(q), eltern);
}

[[maybe_unused]] int Import(int eltern, std::string_view name, std::string_view caption, int importId,
           std::string_view link, std::vector<std::string> kriterien, std::vector<int> ok) {
    Param q;
    q.name = Ablegen(name);
    q.caption = Ablegen(caption);
    q.seite = Ablegen("Verknüpfungen");
    q.art = 4;
    q.wert = link;
    q.importId = importId;
    q.zusatz = &M.zusaetze.emplace_back(Zusatz{{}, std::move(kriterien), std::move(ok)});
    return Neu(std::move(q), eltern);
}

// A size from the environment as it was when the module was first made: a module
// made anew has the sizes of the one the library made at load.
[[maybe_unused]] int Nummer(const char* name, int vorgabe) {
    static std::map<std::string, int> gemerkt;
    auto it = gemerkt.find(name);
    if (it == gemerkt.end()) {
        const char* e = std::getenv(name);
        it = gemerkt.emplace(name, e && *e ? std::atoi(e) : vorgabe).first;
    }
    return it->second;
}

[[maybe_unused]] int EigeneNummer() {
    Dl_info info{};
    if (!dladdr(&__dso_handle, &info) || !info.dli_fname) return 0;
    std::string n = info.dli_fname;
    n = n.substr(n.rfind('/') + 1);
    const auto u = n.rfind('_');
    return u == std::string::npos ? 0 : std::atoi(n.c_str() + u + 1);
}

// The module as the library makes it.
void Aufbauen() {
#if TESTMODUL == 1 || TESTMODUL == 3
    M.id = 1;
    M.bezeichnung = "Test&Basis";
    M.praefix = "TBASIS";
    M.sektion = "Basissystem_SysManager";
    const int a = Block("ALLGEMEIN", "Allgemeines", "&Allgemein");
    Wert(a, "ALLGEMEIN.NAME", "Stationsname", "Station 1");
    Wert(a, "ALLGEMEIN.EINHEIT", "Einheit", "7");
    Wert(a, "Spec_Inhalt", "Länderspezifikation", "");
    Wert(a, "Auswahl_Einheit_Energie_Inhalt", "Energieeinheit", "7");
    Wert(a, "Auswahl_Einheit_Dichte_Inhalt", "Dichteeinheit", "5");
    const int fest = Wert(a, "ALLGEMEIN.SERIE", "Seriennummer", "4711");
    M.p[fest].flags = 1;
    const int erw = Wert(a, "ALLGEMEIN.EXPERTE", "Expertenwert", "0");
    M.p[erw].flags = 16;
    const int ar = Block("ARCHIV", "Archiv", "Archiv");
    Wert(ar, "ARCHIV.ANZAHL", "Anzahl Einträge", "0", "Archiv");
    Wert(ar, "ARCHIV.GROESSE", "Eintragsgröße", "20", "Archiv");
    Wert(-1, "BUCHUNG", "Letzte Buchung", "", "Intern", false);
    Wert(-1, "ZAEHLER", "Zähler", "", "Intern", false);
    Wert(-1, "GERAET", "Gerät", "", "Intern", false);
    Wert(-1, "EMPFANGEN", "Empfangen", "", "Intern", false);
    M.exporte = {{10, "Druck", 3, {{"Datentyp", "7"}, {"vorhanden", "1"}}},
                 {11, "Temperatur", 5, {{"Datentyp", "7"}, {"vorhanden", "1"}}},
                 {12, "Zählerstand", 21, {{"Datentyp", "3"}, {"vorhanden", "1"}}},
                 {13, "Reserve", 3, {{"Datentyp", "7"}, {"vorhanden", "0"}}},
                 {14, "Druck intern", 3, {{"Datentyp", "7"}, {"vorhanden", "1"}}, true}};
#elif TESTMODUL == 2
    M.id = 6;
    M.bezeichnung = "Testumwerter";
    M.praefix = "TUMW";
    M.sektion = "TUMW_Werte";
    const int v = Block("VERKNUEPFUNG", "Verknüpfungen", "Verknüpfungen");
    Import(v, "IMP_DRUCK", "Druck-Eingang", 100, "0.0.0", {"Datentyp=7"}, {3});
    Import(v, "IMP_TEMP", "Temperatur-Eingang", 101, "0.0.0", {"Datentyp=7"}, {4, 5});
    Import(v, "IMP_WEG", "Weggefallener Eingang", 102, "0.0.0", {"Datentyp=7"}, {3});
    Import(v, "IMP_ZAEHLER", "Zähler-Eingang", 103, "0.0.0", {"Datentyp=3"}, {20});
    Import(v, "IMP_FREMD", "Fremd-Eingang", 104, "0.0.0", {"Datentyp=7"}, {1});
    Import(v, "IMP_FREI", "Freier Eingang", 105, "0.0.0", {"Datentyp=7"}, {3});
    const int r = Wert(v, "REF_DRUCK", "Druckbezug", "0.0");
    M.p[r].art = 5;
    Wert(-1, "FAKTOR", "Faktor", "1,0");
    Wert(-1, "ZAEHLER", "Zähler", "", "Intern", false);
    Wert(-1, "GERAET", "Gerät", "", "Intern", false);
    Wert(-1, "EMPFANGEN", "Empfangen", "", "Intern", false);
    M.exporte = {{20, "Volumen", 30, {{"Datentyp", "7"}, {"vorhanden", "1"}}}};
#elif TESTMODUL == 4
    const int n = EigeneNummer();
    M.id = static_cast<std::uint16_t>(100 + n);
    M.praefix = "GROSS" + std::to_string(n);
    M.bezeichnung = "Großmodul " + std::to_string(n);
    M.sektion = M.praefix + "_Werte";
    const std::size_t np = static_cast<std::size_t>(std::max(Nummer("KIVOTEST_PARAMETER", 10), 0));
    const int ni = Nummer("KIVOTEST_IMPORTE", 0);
    M.p.reserve(np + 3 + static_cast<std::size_t>(std::max(ni, 0)));
    const int b = Block("WERTE", "Werte", "Werte");
    // Names, captions and values written in one pass into three blocks of the
    // module's buffers: the module is loaded afresh for every set it opens.
    constexpr std::string_view name = "WERT.", caption = "Wert ";
    constexpr std::string_view vor = "Inhalt des Parameters Nummer ";
    constexpr char nach[] = " mit Text";  // with its zero
    std::size_t ziffern = 0;  // of the numbers 0 .. np-1
    for (std::size_t d = 1, unten = 0, oben = 10; unten < np; ++d, unten = oben, oben *= 10)
        ziffern += d * (std::min(oben, np) - unten);
    constexpr std::size_t rand = 16;  // the digits are stored sixteen bytes at a time
    char* pn = static_cast<char*>(gTextspeicher.allocate(np * name.size() + ziffern + rand, 1));
    char* pc = static_cast<char*>(gTextspeicher.allocate(np * caption.size() + ziffern + rand, 1));
    char* pw = static_cast<char*>(gWertspeicher.allocate(np * (vor.size() + sizeof nach) + ziffern + rand, 1));
    const std::size_t von = M.p.size();
    std::vector<int>& kinder = M.p[b].zusatz->kinder;
    kinder.resize(np);
    const std::string_view seite = M.p[b].seite;
    char z[rand] = {'0'};  // the number in decimal, counted up
    std::size_t nz = 1;
    for (std::size_t i = 0; i < np; ++i) {
        kinder[i] = static_cast<int>(von + i);
        std::memcpy(pn, name.data(), name.size());
        std::memcpy(pn + name.size(), z, rand);
        std::memcpy(pc, caption.data(), caption.size());
        std::memcpy(pc + caption.size(), z, rand);
        std::memcpy(pw, vor.data(), vor.size());
        std::memcpy(pw + vor.size(), z, rand);
        std::memcpy(pw + vor.size() + nz, nach, sizeof nach);
        const std::size_t l = vor.size() + nz + sizeof nach - 1;
        M.p.emplace_back(std::string_view(pn, name.size() + nz), std::string_view(pc, caption.size() + nz), seite,
                         pw, l);
        pn += name.size() + nz;
        pc += caption.size() + nz;
        pw += l + 1;
        Weiterzaehlen(z, nz);
    }
    gNamen.Reihe(von, von + np, name);
    const int ne = Nummer("KIVOTEST_EXPORTE", 0);
    for (int i = 1; i <= ne; ++i)
        M.exporte.push_back({i, "Export " + std::to_string(i), 3, {{"Datentyp", "7"}, {"vorhanden", "1"}}});
    const int ziel = Nummer("KIVOTEST_IMPORTZIEL", 0);
    // The module the imports link to has none of its own.
    const bool mitImporten = ni > 0 && M.id != ziel;
    const int v = mitImporten ? Block("IMPORTE", "Importe", "Importe") : -1;
    for (int i = 1; mitImporten && i <= ni; ++i)
        Import(v, "IMP." + std::to_string(i), "Import " + std::to_string(i), i,
               std::to_string(ziel) + "." + std::to_string(i) + ".3", {"Datentyp=7"}, {3});
    Wert(-1, "ZAEHLER", "Zähler", "", "Intern", false);
#endif
}

struct Aufbau {
    Aufbau() { Aufbauen(); }
} gAufbau;

const Export* ExportMitId(int dpId) {
    static std::vector<int> index;  // dpId -> position + 1, built on first use
    if (index.empty()) {
        for (std::size_t i = 0; i < M.exporte.size(); ++i) {
            const int id = M.exporte[i].dpId;
            if (id >= 0 && id < 65536) {
                if (index.size() <= static_cast<std::size_t>(id)) index.resize(id + 1, 0);
                index[id] = static_cast<int>(i) + 1;
            }
        }
        if (index.empty()) index.push_back(0);
    }
    if (dpId < 0 || static_cast<std::size_t>(dpId) >= index.size() || index[dpId] == 0) return nullptr;
    return &M.exporte[index[dpId] - 1];
}

bool Gueltig(Integer nr) { return nr >= 0 && nr < static_cast<Integer>(M.p.size()); }

void Short(std::uint8_t* s, std::string_view text) { platform::toShortString(s, text); }
std::string Short(const std::uint8_t* s) { return platform::fromShortString(s); }


int Finde(std::string_view name) { return gNamen.Finde(name); }

void Setze(std::string_view name, std::string_view wert) {
    if (const int i = Finde(name); i >= 0) M.p[i].wert = wert;
}

void Zaehler() {
    Setze("ZAEHLER", "ML=" + std::to_string(M.moduleLoaded) + ";DK=" + std::to_string(M.dpIdsKorr) +
                         ";GV=" + std::to_string(M.gvBekannt) + ";LK=" + std::to_string(M.lkAnk) +
                         ";GE=" + std::to_string(M.geaendertAbg) + ";IP=" + std::to_string(M.importListe));
}

std::string Liste(const std::vector<int>& nummern) {
    std::string s;
    s.reserve(nummern.size() * 8);
    char z[16];
    for (int n : nummern) s.append(z, std::to_chars(z, z + sizeof z, n).ptr).append("\r\n", 2);
    return s;
}

// The decimal digits of n >= 0.
std::size_t Ziffern(unsigned n) {
    std::size_t d = 1;
    for (; n >= 10000; n /= 10000) d += 4;
    return d + (n >= 10) + (n >= 100) + (n >= 1000);
}

// Writes the numbers (>= 0) as lines at p and a zero after them, in exactly the room
// ListenLaenge gives and one byte. A number one more than the one before is counted
// on in that one's digits.
[[gnu::noinline]] void ZeilenSchreiben(char* p, const std::vector<int>& nummern) {
    char z[16] = {};  // the line
    std::size_t nz = 0;
    long long letzte = -2;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const int n = nummern[i];
        if (n == letzte + 1 && nz > 0) {
            Weiterzaehlen(z, nz);
        } else {
            nz = static_cast<std::size_t>(std::to_chars(z, z + sizeof z, n).ptr - z);
        }
        letzte = n;
        z[nz] = '\r';
        z[nz + 1] = '\n';
        // Two more lines of at least three bytes and the zero follow: eight bytes fit.
        if (nz <= 6 && i + 2 < nummern.size()) {
            std::memcpy(p, z, 8);
        } else {
            for (std::size_t k = 0; k < nz + 2; ++k) p[k] = z[k];
        }
        p += nz + 2;
    }
    *p = 0;
}

// The length of Liste(nummern), without building it.
[[gnu::noinline]] Integer ListenLaenge(const std::vector<int>& nummern) {
    std::size_t l = 2 * nummern.size();
    for (const int n : nummern) l += Ziffern(static_cast<unsigned>(n));
    return static_cast<Integer>(l);
}

std::string Alle(bool nurBloecke) {
    std::vector<int> n;
    for (std::size_t i = 0; i < M.p.size(); ++i)
        if (!nurBloecke || M.p[i].block) n.push_back(static_cast<int>(i));
    return Liste(n);
}

void Kopieren(char* p, const std::string& s) {
    if (platform::isAscii(s)) {
        std::memcpy(p, s.c_str(), s.size() + 1);
        return;
    }
    const std::string a = platform::utf8ToAnsi(s);
    std::memcpy(p, a.c_str(), a.size() + 1);
}

Integer Laenge(const std::string& s) {
    return static_cast<Integer>(platform::isAscii(s) ? s.size() : platform::utf8ToAnsi(s).size());
}

KivoWnd Host() {
    const KivoWnd w = KivoFindWindow("TFmKivoParaMain");
    return w ? KivoGetOwner(w) : 0;
}

std::intptr_t Senden(const char* nachricht, std::uintptr_t w, std::intptr_t l) {
    const KivoWnd h = Host();
    return h ? KivoSendMessage(h, KivoRegisterMessage(nachricht), w, l) : -1;
}

// Books a RAM archive of anzahl records; without a host every demand counts as granted.
bool Buchen(int groesse, int alt, int neu) {
    const KivoWnd h = Host();
    if (!h || KivoSendMessage(h, KivoRegisterMessage("KIVO_DLL_OWNER"), 0,
                              reinterpret_cast<std::intptr_t>(&__dso_handle)) != 111)
        return true;
    if (alt > 0) Senden("KIVO_GETRESSOURCE_RAM", static_cast<std::uint16_t>(groesse), -alt);
    if (neu <= 0) return true;
    if (Senden("KIVO_GETRESSOURCE_RAM", static_cast<std::uint16_t>(groesse), neu) == 111) return true;
    if (alt > 0) Senden("KIVO_GETRESSOURCE_RAM", static_cast<std::uint16_t>(groesse), alt);
    return false;
}

std::string Trim(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::vector<std::string> ZeilenVon(const char* text) {
    std::vector<std::string> out;
    std::string z;
    for (const char* c = text; c && *c; ++c) {
        if (*c == '\r' || *c == '\n') {
            if (!z.empty()) out.push_back(z);
            z.clear();
        } else {
            z += *c;
        }
    }
    if (!z.empty()) out.push_back(z);
    return out;
}

// Export values matching the criteria, one "<mod>.<dp>.<unit>" line each.
std::string ExportWerte(const char* kriterien) {
    std::vector<std::pair<std::string, std::vector<std::string>>> q;
    for (const std::string& z : ZeilenVon(kriterien)) {
        const auto eq = z.find('=');
        if (eq == std::string::npos) continue;
        std::vector<std::string> werte;
        std::string rest = z.substr(eq + 1);
        for (std::size_t s = 0;;) {
            const auto k = rest.find(',', s);
            werte.push_back(Trim(rest.substr(s, k == std::string::npos ? k : k - s)));
            if (k == std::string::npos) break;
            s = k + 1;
        }
        q.emplace_back(Trim(z.substr(0, eq)), werte);
    }
    std::string out;
    for (const Export& e : M.exporte) {
        bool ok = true;
        for (const auto& [name, wert] : e.krit)
            if (name == "vorhanden" && wert != "1") ok = false;
        for (const auto& [name, werte] : q)
            for (const auto& k : e.krit)
                if (platform::ansiEqualNoCase(k.first, name) &&
                    std::none_of(werte.begin(), werte.end(),
                                 [&](const std::string& w) { return platform::ansiEqualNoCase(w, k.second); }))
                    ok = false;
        if (!ok) continue;
        const std::string t = std::to_string(M.id) + "." + std::to_string(e.dpId) + "." + std::to_string(e.einheit);
        out += (e.erweitert ? "(" + t + ")" : t) + "\r\n";
    }
    return out;
}

// A value as it goes into the image: ANSI, at most 255 bytes.
std::string_view BildWert(const Inhalt& wert, std::string& ansi) {
    std::string_view a = wert;
    if (!wert.Ascii()) a = ansi = platform::utf8ToAnsi(a);
    return a.substr(0, 255);
}

std::size_t BildLaenge() {
    std::size_t l = 2;
    std::string ansi;
    for (const Param& q : M.p)
        if (!q.block) l += 1 + BildWert(q.wert, ansi).size();
    return l;
}

// Writes the first l bytes of the image into p.
void BildKopieren(std::uint8_t* p, std::size_t l) {
    std::uint16_t n = 0;
    for (const Param& q : M.p) n += q.block ? 0 : 1;
    const std::uint8_t kopf[2] = {static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>(n >> 8)};
    std::size_t pos = 0;
    auto schreiben = [&](const void* b, std::size_t k) {
        k = std::min(k, l - pos);
        std::memcpy(p + pos, b, k);
        pos += k;
    };
    schreiben(kopf, 2);
    std::string ansi;
    for (const Param& q : M.p) {
        if (pos == l) return;
        if (q.block) continue;
        const std::string_view a = BildWert(q.wert, ansi);
        if (pos + 1 + a.size() <= l) {
            p[pos] = static_cast<std::uint8_t>(a.size());
            std::memcpy(p + pos + 1, a.data(), a.size());
            pos += 1 + a.size();
            continue;
        }
        const auto laenge = static_cast<std::uint8_t>(a.size());
        schreiben(&laenge, 1);
        schreiben(a.data(), a.size());
    }
}

// Whether the module has read a set or an image since it was made.
bool gGelesen = false;

// An image is read into the module as the library makes it, told the device and
// version announced last: a module that has read already is made anew first.
void VorDemBild() {
    if (gGelesen) {
        const std::string geraet = M.geraet, version = M.version;
        const bool umsetzen = M.umsetzen;
        M = Modul{};
        gNamen = Namensindex{};
        gWertspeicher.release();
        gTextspeicher.release();
        Aufbauen();
        M.geraet = geraet;
        M.version = version;
        M.umsetzen = umsetzen;
        Setze("GERAET", M.geraet + "|" + M.version + "|" + (M.umsetzen ? "1" : "0"));
        M.strukturGeaendert = true;
    }
    gGelesen = true;
}

bool BildSetzen(const std::uint8_t* puffer, std::size_t laenge) {
    if (!puffer || laenge < 2) return false;
    const std::size_t n = puffer[0] | (puffer[1] << 8);
    // The whole image is checked before any value is taken.
    std::size_t pos = 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (pos >= laenge) return false;
        const std::size_t l = puffer[pos++];
        if (pos + l > laenge) return false;
        pos += l;
    }
    const char* w = reinterpret_cast<const char*>(puffer) + 2;
    std::size_t k = 0;
    for (Param& q : M.p)
        if (!q.block) {
            if (k++ >= n) return false;
            const std::size_t l = static_cast<unsigned char>(*w++);
            q.wert.AnsiSetzen({w, l});
            w += l;
        }
    return k == n && pos == laenge;
}

std::string LinkTeil(std::string_view link, int teil) {
    std::size_t s = 0;
    for (int i = 0; i < teil; ++i) s = link.find('.', s) + 1;
    return std::string(link.substr(s, link.find('.', s) - s));
}

} // namespace

// ------------------------------------------------------------ lists and structure
KIVO_EXPORT Integer GetLaengeModulPListe() { return Laenge(Liste(M.oben)); }
KIVO_EXPORT void GetModulPListe(char* p) { Kopieren(p, Liste(M.oben)); M.strukturGeaendert = false; }
KIVO_EXPORT Integer GetLaengePBlockPListe(Integer nr) {
    return Gueltig(nr) && M.p[nr].zusatz ? ListenLaenge(M.p[nr].zusatz->kinder) : 0;
}
KIVO_EXPORT void GetPBlockPListe(Integer nr, char* p) {
    // Digits and line ends only: written straight into the buffer.
    if (Gueltig(nr) && M.p[nr].zusatz) return ZeilenSchreiben(p, M.p[nr].zusatz->kinder);
    *p = 0;
}
KIVO_EXPORT Integer GetLaengeModulPListeLaufzeit() { return Laenge(Alle(true)); }
KIVO_EXPORT void GetModulPListeLaufzeit(char* p) { Kopieren(p, Alle(true)); }
KIVO_EXPORT Integer GetLaengeModulPExportDPs() {
    std::vector<int> n(M.exporte.size());
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = static_cast<int>(i);
    return Laenge(Liste(n));
}
KIVO_EXPORT void GetModulPExportDPs(char* p) {
    std::vector<int> n(M.exporte.size());
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = static_cast<int>(i);
    Kopieren(p, Liste(n));
}
KIVO_EXPORT Boolean StrukturGeaendert() { return boundary::toBoolean(M.strukturGeaendert); }

static std::string ImportListe() {
    std::string s;
    for (const int i : M.importe) s.append(std::to_string(M.p[i].importId)).append(":").append(M.p[i].wert).append("\r\n");
    return s;
}
// The list as announced and written: a Word holds its length, a longer list is cut there.
static std::string ImportListeAnsi() {
    std::string s = platform::utf8ToAnsi(ImportListe());
    if (s.size() > 0xFFFF) s.resize(0xFFFF);
    return s;
}
KIVO_EXPORT Word GetLaengeImportPListe() {
    ++M.importListe;
    Zaehler();
    return static_cast<Word>(ImportListeAnsi().size());
}
KIVO_EXPORT void GetImportPListe(char* p) {
    const std::string s = ImportListeAnsi();
    std::memcpy(p, s.c_str(), s.size() + 1);
}
KIVO_EXPORT void SetImport(Integer dpId, const std::uint8_t* text) {
    const std::string t = Short(text);
    for (Param& q : M.p)
        if (q.art == 4 && q.importId == dpId) q.wert = t;
#if TESTMODUL == 2
    // The first deleted link makes the module grow a parameter (a new structure).
    if (t == "0.0.0" && !M.nachtragGemacht) {
        M.nachtragGemacht = true;
        Wert(-1, "NACHTRAG", "Nachtrag", "1", "Intern", false);
        M.strukturGeaendert = true;
    }
#endif
}
KIVO_EXPORT Boolean ImportMagEinheit(Integer dpId, Integer einheit) {
    for (const Param& q : M.p)
        if (q.art == 4 && q.importId == dpId)
            return boundary::toBoolean(std::find(q.Extra().einheitenOk.begin(), q.Extra().einheitenOk.end(), einheit) !=
                                       q.Extra().einheitenOk.end());
    return boundary::False;
}

// ------------------------------------------------------------ per parameter
KIVO_EXPORT void GetBezeichnung(Integer nr, Boolean, std::uint8_t* s) { Short(s, Gueltig(nr) ? M.p[nr].caption : ""); }
KIVO_EXPORT void GetInhalt(Integer nr, std::uint8_t* s) {
    if (!Gueltig(nr)) return Short(s, "");
    const Param& q = M.p[nr];
    if (q.block) return Short(s, std::to_string(q.Kinder().size()) + " Einträge");
    Short(s, q.wert);
}
KIVO_EXPORT void SetInhalt(Integer nr, const std::uint8_t* text) {
    if (!Gueltig(nr) || M.p[nr].block) return;
    Param& q = M.p[nr];
    const std::string neu = Short(text);
    if (q.name == "ARCHIV.ANZAHL") {
        const int groesse = std::atoi(M.p[Finde("ARCHIV.GROESSE")].wert.c_str());
        const bool ok = Buchen(groesse, std::atoi(q.wert.c_str()), std::atoi(neu.c_str()));
        Setze("BUCHUNG", ok ? "111" : "222");
        if (!ok) return;
    } else if (q.name == "ALLGEMEIN.EINHEIT") {
        Senden("KIVO_CHANGE_EINHEIT", static_cast<std::uintptr_t>(std::atoi(q.wert.c_str())), std::atoi(neu.c_str()));
    } else if (q.name == "FAKTOR") {
        // Renumbers the module's export: old 20, new id from the text.
        const std::uint32_t ids = (20u << 16) | static_cast<std::uint16_t>(std::atoi(neu.c_str()));
        Senden("KIVO_CHANGE_EXPORTDPID", M.id, static_cast<std::intptr_t>(ids));
    }
    q.wert = neu;
}
KIVO_EXPORT std::uint8_t GetBearbeitungsart(Integer nr) { return Gueltig(nr) ? M.p[nr].art : 0; }
KIVO_EXPORT Boolean DialogAusfuehren(Integer, Boolean) { return boundary::False; }
KIVO_EXPORT Integer GetLaengeMoeglicheInhalte(Integer nr) {
    std::string s;
    if (Gueltig(nr))
        for (const std::string& z : M.p[nr].Extra().moeglich) s += z + "\r\n";
    return Laenge(s);
}
KIVO_EXPORT void GetMoeglicheInhalte(Integer nr, char* p) {
    std::string s;
    if (Gueltig(nr))
        for (const std::string& z : M.p[nr].Extra().moeglich) s += z + "\r\n";
    Kopieren(p, s);
}
KIVO_EXPORT void GetRegisterseite(Integer nr, std::uint8_t* s) { Short(s, Gueltig(nr) ? M.p[nr].seite : ""); }
KIVO_EXPORT Boolean GetSichtbar(Integer nr) { return boundary::toBoolean(Gueltig(nr) && M.p[nr].sichtbar); }
KIVO_EXPORT void SetSichtbar(Integer nr, Boolean w) { if (Gueltig(nr)) M.p[nr].sichtbar = boundary::isTrue(w); }
KIVO_EXPORT Boolean GetZugriffsflag(Integer nr, Integer bit) {
    return boundary::toBoolean(Gueltig(nr) && bit >= 0 && bit < 16 && (M.p[nr].flags >> bit) & 1);
}
KIVO_EXPORT void SetZugriffsflag(Integer nr, Integer bit, Boolean w) {
    if (!Gueltig(nr) || bit < 0 || bit > 15) return;
    if (boundary::isTrue(w)) M.p[nr].flags |= static_cast<std::uint16_t>(1u << bit);
    else M.p[nr].flags &= static_cast<std::uint16_t>(~(1u << bit));
}
KIVO_EXPORT Integer GetHilfeKontext(Integer) { return 5; }
KIVO_EXPORT Integer GetExpanded(Integer nr) { return Gueltig(nr) ? M.p[nr].expanded : 2; }
KIVO_EXPORT void SetExpanded(Integer nr, Integer w) { if (Gueltig(nr)) M.p[nr].expanded = w; }
KIVO_EXPORT Boolean GetVerweisAufPItemVorhanden(Integer nr) { return boundary::toBoolean(Gueltig(nr) && !M.p[nr].block); }
KIVO_EXPORT Integer GetItemRefNr(Integer nr) { return Gueltig(nr) && !M.p[nr].block ? nr + 1 : 0; }
KIVO_EXPORT Boolean GetOnlineGeaendert(Integer) { return boundary::False; }
KIVO_EXPORT void SetOnlineGeaendert(Integer, Boolean) {}
KIVO_EXPORT Boolean SetBinaerdatenOnline(Integer, const std::uint8_t*, Integer) { return boundary::False; }
KIVO_EXPORT void GetVerknuepftenExport(Integer nr, Word* m, Word* d, Word* e) {
    *m = *d = *e = 0;
    if (!Gueltig(nr) || M.p[nr].art != 4) return;
    *m = static_cast<Word>(std::atoi(LinkTeil(M.p[nr].wert, 0).c_str()));
    *d = static_cast<Word>(std::atoi(LinkTeil(M.p[nr].wert, 1).c_str()));
    *e = static_cast<Word>(std::atoi(LinkTeil(M.p[nr].wert, 2).c_str()));
}
KIVO_EXPORT void GetParamBezeichnungFromName(const std::uint8_t* name, Boolean, std::uint8_t* s) {
    const int i = Finde(Short(name));
    Short(s, i < 0 ? "<UNBEKANNTER PARAMETER>" : M.p[i].caption);
}
KIVO_EXPORT void GetParamInhaltFromName(const std::uint8_t* name, std::uint8_t* s) {
    const int i = Finde(Short(name));
    if (i < 0) return Short(s, "<UNBEKANNTER PARAMETER>");
    if (M.p[i].art == 4) return Short(s, "@" + std::string(M.p[i].wert));
    Short(s, M.p[i].wert);
}

// ------------------------------------------------------------ objects and exports
KIVO_EXPORT Boolean GetZugriffsflagLaufzeit(Integer nr, Integer bit) { return GetZugriffsflag(nr, bit); }
KIVO_EXPORT void SetZugriffsflagLaufzeit(Integer nr, Integer bit, Boolean w) { if (bit == 0) SetZugriffsflag(nr, bit, w); }
KIVO_EXPORT void GetBezeichnungLaufzeit(Integer nr, std::uint8_t* s) { Short(s, Gueltig(nr) ? M.p[nr].name : ""); }
KIVO_EXPORT Boolean GetZugriffsflagExportDP(Integer nr, Integer bit) {
    return boundary::toBoolean(nr >= 0 && nr < static_cast<Integer>(M.exporte.size()) && bit == 4 && M.exporte[nr].erweitert);
}
KIVO_EXPORT void SetZugriffsflagExportDP(Integer nr, Integer bit, Boolean w) {
    if (nr >= 0 && nr < static_cast<Integer>(M.exporte.size()) && bit == 4) M.exporte[nr].erweitert = boundary::isTrue(w);
}
KIVO_EXPORT void GetBezeichnungExportDP(Integer nr, std::uint8_t* s) {
    Short(s, nr >= 0 && nr < static_cast<Integer>(M.exporte.size()) ? M.exporte[nr].name : "");
}
KIVO_EXPORT Integer GetLaengeExports(const char* k) { return Laenge(ExportWerte(k)); }
KIVO_EXPORT void GetExportWerte(const char* k, char* p) { Kopieren(p, ExportWerte(k)); }
static std::string Referenzen() {
    std::string s;
    for (std::size_t i = 0; i < M.p.size(); ++i)
        if (!M.p[i].block && M.p[i].art == 0 && M.p[i].sichtbar) s += std::to_string(M.id) + "." + std::to_string(i + 1) + "\r\n";
    return s;
}
KIVO_EXPORT Integer GetLaengeParameterRef() { return Laenge(Referenzen()); }
KIVO_EXPORT void GetParameterRef(char* p) { Kopieren(p, Referenzen()); }
KIVO_EXPORT void GetDPBezeichnung(Integer art, Integer id, std::uint8_t* s) {
    Short(s, "");
    if (art == 1) {
        if (const Export* e = ExportMitId(id)) Short(s, e->name);
    } else if (art == 2) {
        for (const Param& q : M.p)
            if (q.art == 4 && q.importId == id) return Short(s, q.caption);
    } else if (art == 3 && id >= 1 && id <= static_cast<Integer>(M.p.size())) {
        Short(s, M.p[id - 1].caption);
    }
}
#if TESTMODUL != 3
KIVO_EXPORT Integer GetExportEinheit(Integer dpId) {
    const Export* e = ExportMitId(dpId);
    return e ? e->einheit : 0;
}
#endif
// KIVOTEST_OHNE_MODUL: answers as a library whose module could not be made.
KIVO_EXPORT Word GetModulID() { return std::getenv("KIVOTEST_OHNE_MODUL") ? 0 : M.id; }
KIVO_EXPORT void GetModulBezeichnung(std::uint8_t* s) {
    Short(s, std::getenv("KIVOTEST_OHNE_MODUL") ? std::string() : M.bezeichnung);
}
KIVO_EXPORT void* GetInstanzHandle() { return &__dso_handle; }

// ------------------------------------------------------------ ini file
#ifndef KIVOTEST_FREMDE_DATEI
KIVO_EXPORT void Lesen(const char* datei, Integer modus) {
    gGelesen = true;
    try {
        const platform::IniFile ini(datei ? datei : "");
        // ASCII names and values are taken as they stand, into the value's own buffer.
        const bool ascii = platform::isAscii(M.sektion);
        std::string roh;
        for (Param& q : M.p) {
            if (q.block || q.sichtbar == false) continue;
            if (modus == 4 && (q.flags & 1)) continue;
            if (!ascii || !q.nameAscii) {
                q.wert = ini.readString(M.sektion, q.name, q.wert);
            } else if (ini.readRaw(M.sektion, q.name, roh)) {
                q.wert.AnsiSetzen(roh);
            }
        }
    } catch (...) {
    }
}

KIVO_EXPORT void Speichern(const char* datei, Integer modus) {
    try {
        platform::IniFile ini(datei ? datei : "");
        const char* abbruch = std::getenv("KIVOTEST_SPEICHERN_ABBRUCH");
        bool halb = false;
        // ASCII names and values go in as they stand, as Lesen takes them.
        const bool ascii = platform::isAscii(M.sektion);
        for (const Param& q : M.p) {
            if (q.block || !q.sichtbar) continue;
            if (modus == 5 && q.art == 4) ini.writeString(M.sektion, q.name, "0.0." + LinkTeil(q.wert, 2));
            else if (ascii && q.nameAscii && q.wert.Ascii()) ini.writeRaw(M.sektion, q.name, q.wert);
            else ini.writeString(M.sektion, q.name, q.wert);
            if (abbruch && M.praefix == abbruch && !halb) {
                halb = true;
                ini.updateFile();
                std::_Exit(9);  // killed half-way through
            }
        }
        ini.updateFile();
    } catch (...) {
        // Tells the host, as the framework does, that the file lacks this module.
        Senden(boundary::SpeicherFehlerNachricht, M.id, 0);
    }
}
#else
// A module that reads and writes the file by its own code, not through the shared
// ini files: its section is taken line by line and appended at the end of the file.
static std::string DateiInhalt(const char* datei) {
    std::string s;
    if (FILE* f = datei ? std::fopen(datei, "rb") : nullptr) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) s.append(puffer, n);
        std::fclose(f);
    }
    return s;
}

KIVO_EXPORT void Lesen(const char* datei, Integer modus) {
    gGelesen = true;
    const std::string text = DateiInhalt(datei);
    const std::string kopf = "[" + platform::utf8ToAnsi(M.sektion) + "]\r\n";
    const auto anfang = text.find(kopf);
    if (anfang == std::string::npos) return;
    std::size_t pos = anfang + kopf.size();
    while (pos < text.size() && text[pos] != '[') {
        const auto ende = text.find("\r\n", pos);
        const std::string zeile = text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
        pos = ende == std::string::npos ? text.size() : ende + 2;
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos) continue;
        for (Param& q : M.p)
            if (!q.block && q.sichtbar && !(modus == 4 && (q.flags & 1)) &&
                platform::utf8ToAnsi(q.name) == zeile.substr(0, gleich))
                q.wert = platform::ansiToUtf8(zeile.substr(gleich + 1));
    }
}

KIVO_EXPORT void Speichern(const char* datei, Integer) {
    std::string text = DateiInhalt(datei);
    text += "[" + platform::utf8ToAnsi(M.sektion) + "]\r\n";
    for (const Param& q : M.p)
        if (!q.block && q.sichtbar)
            text += platform::utf8ToAnsi(std::string(q.name).append("=").append(q.wert)) + "\r\n";
    text += "\r\n";
    if (FILE* f = datei ? std::fopen(datei, "wb") : nullptr) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}
#endif

// ------------------------------------------------------------ binary images
KIVO_EXPORT Integer GetLaengeBinaerdaten() { return static_cast<Integer>(BildLaenge()); }
KIVO_EXPORT void GetBinaerdaten(std::uint8_t* p, Word l) {
    if (p) BildKopieren(p, l);
}
KIVO_EXPORT Boolean SetBinaerdaten(const std::uint8_t* p, Word l) {
    VorDemBild();
    return boundary::toBoolean(BildSetzen(p, l));
}
#if TESTMODUL != 2
KIVO_EXPORT Integer GetLaengeBinaer() { return GetLaengeBinaerdaten(); }
KIVO_EXPORT void GetBinaer(std::uint8_t* p, Integer l) {
    if (p && l > 0) BildKopieren(p, static_cast<std::size_t>(l));
}
KIVO_EXPORT Boolean SetBinaer(const std::uint8_t* p, Integer l) {
    VorDemBild();
    Setze("EMPFANGEN", "SetBinaer " + std::to_string(l));
    return boundary::toBoolean(l >= 0 && BildSetzen(p, static_cast<std::size_t>(l)));
}
#endif
KIVO_EXPORT Integer GetLaengeBinaerdatenOnline() { return 0; }
KIVO_EXPORT void GetBinaerdatenOnline(std::uint8_t*, Word) {}
KIVO_EXPORT Boolean GetOnlineGeaendertModul() { return boundary::False; }
KIVO_EXPORT void SetOnlineGeaendertModul(Boolean) {}

// ------------------------------------------------------------ device, units, ids
KIVO_EXPORT void GeraetUndVersionBekanntgeben(const std::uint8_t* g, const std::uint8_t* v, Boolean u) {
    M.geraet = Short(g);
    M.version = Short(v);
    M.umsetzen = boundary::isTrue(u);
    ++M.gvBekannt;
    Setze("GERAET", M.geraet + "|" + M.version + "|" + (M.umsetzen ? "1" : "0"));
    Zaehler();
}
KIVO_EXPORT void LandSpecBekanntgeben(const std::uint8_t* s) { M.landSpec = Short(s); }
KIVO_EXPORT void GetLandSpec(std::uint8_t* s) {
    const int i = Finde("Spec_Inhalt");
    if (i >= 0 && !M.p[i].wert.empty()) return Short(s, M.p[i].wert);
    Short(s, M.id == 1 ? M.landSpec : "");
}
KIVO_EXPORT void ModuleLoaded() { ++M.moduleLoaded; Zaehler(); }
KIVO_EXPORT void LesenKonvertiertAnkuendigen() { ++M.lkAnk; Zaehler(); }
KIVO_EXPORT void ChangeEinheit(Integer alt, Integer neu) {
    M.empfangen.append("E").append(std::to_string(alt)).append(">").append(std::to_string(neu)).append(";");
    Setze("EMPFANGEN", M.empfangen);
}
KIVO_EXPORT void ChangeExportDPId(Integer m, Integer alt, Integer neu) {
    M.empfangen.append("X").append(std::to_string(m)).append(":").append(std::to_string(alt)).append(">").append(std::to_string(neu)).append(";");
    Setze("EMPFANGEN", M.empfangen);
}
KIVO_EXPORT void ChangeExportDPIdFesteImports(Integer m, Integer alt, Integer neu) {
    M.empfangen.append("F").append(std::to_string(m)).append(":").append(std::to_string(alt)).append(">").append(std::to_string(neu)).append(";");
    Setze("EMPFANGEN", M.empfangen);
}
KIVO_EXPORT void DPIdsKorrigieren() { ++M.dpIdsKorr; Zaehler(); }
KIVO_EXPORT void GeaenderteExportDPidsAbarbeiten() { ++M.geaendertAbg; Zaehler(); }
#if TESTMODUL != 2
KIVO_EXPORT Integer GetIECInfo(Integer art, Integer id) { return art * 1000 + id; }
#endif
KIVO_EXPORT Boolean IstAbgeschaltet() { return boundary::False; }
KIVO_EXPORT void GetSchnittstellenInfo(Boolean* a, Boolean* b, Boolean* c) { *a = 1; *b = 0; *c = 1; }
KIVO_EXPORT void GetEAKarten(std::uint8_t* p, Integer n) { if (p) std::memset(p, 0, static_cast<std::size_t>(std::max(0, n))); }
KIVO_EXPORT void GetDSfGAdressen(std::uint8_t* p, Integer n) { if (p && n > 0) p[0] = 0; }

// ------------------------------------------------------------ other lists
static std::string EichText() {
    std::string s;
    for (const Param& q : M.p)
        if (!q.block && (q.flags & 1)) s.append(q.caption).append("\t").append(q.wert).append("\r\n");
    return s;
}
static std::string gEich;
static bool gEichGehalten = false;
KIVO_EXPORT Integer GetLaengeEichPListe() { gEich = EichText(); gEichGehalten = true; return Laenge(gEich); }
KIVO_EXPORT void GetEichPListe(char* p) { if (gEichGehalten) { Kopieren(p, gEich); gEichGehalten = false; } }
KIVO_EXPORT Integer GetLaengeSubPListe(Integer) { return 0; }
KIVO_EXPORT void GetSubPListe(Integer, char* p) { if (p) p[0] = 0; }
static std::string ObjText() {
    std::string s;
    for (int b : M.oben)
        if (M.p[b].block) {
            s.append("[").append(M.p[b].name).append("]\r\n");
            for (int k : M.p[b].Kinder()) s.append("  ").append(M.p[k].name).append("\r\n");
        }
    return s;
}
KIVO_EXPORT Integer GetLaengeObjText() { return Laenge(ObjText()); }
KIVO_EXPORT void GetModulObjText(char* p) { Kopieren(p, ObjText()); }
KIVO_EXPORT void WritePrintDataToFile(const std::uint8_t*, Integer) {}
