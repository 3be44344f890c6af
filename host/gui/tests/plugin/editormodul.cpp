// A module plug-in for the tests of the module window, written straight against
// the boundary functions: every edit kind, a refusing value, a choice that
// changes the structure, a dialog that changes the structure without reporting
// a change, a masked lock, a fixed, an extended and an invisible parameter, an
// import and a reference. Every SetInhalt and DialogAusfuehren is recorded in
// the invisible parameter PROTOKOLL (read with GetParamInhaltFromName; setting
// it through SetInhalt clears it).
#include "platform/ansi.h"
#include "platform/boundary.h"
#include "platform/inifile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Supplied by the C++ toolchain for each shared library. Its address lies inside this library,
// which is what GetInstanzHandle needs.
extern void* __dso_handle;

namespace {

using boundary::Boolean;
using boundary::Integer;
using boundary::Word;

// One node of the parameter tree, either a block or a value. Children are held as indices into P,
// because pointers would break when the vector grows.
struct Param {
    std::string name, caption, seite, wert;
    std::uint8_t art = 1;
    bool block = false, sichtbar = true;
    std::uint16_t flags = 0;
    int expanded = 2;
    std::vector<int> kinder;
    std::vector<std::string> moeglich;  // choices; criteria lines for kind 4
};

// The index in P is the number the host uses for a parameter. Nothing is removed after building,
// so the numbers follow the order of creation in Aufbauen: EINST is 0, NAME 1, GRENZE 2, up to
// UNSICHTBAR with 17.
std::vector<Param> P;
std::vector<int> Oben;
// Raised when the visible structure changes and lowered when the host fetches the top-level list.
bool Struktur = false;
std::string Protokoll;
int Dialoge = 0;

// Appends the parameter and enters its number with its parent; a negative parent means top level.
// The parent must have been created before.
int Neu(Param q, int eltern) {
    P.push_back(std::move(q));
    const int nr = static_cast<int>(P.size()) - 1;
    if (eltern < 0) Oben.push_back(nr);
    else P[eltern].kinder.push_back(nr);
    return nr;
}

int Block(const std::string& name, const std::string& caption, const std::string& seite, int eltern,
          int expanded = 0) {
    Param b;
    b.name = name;
    b.caption = caption;
    b.seite = seite;
    b.block = true;
    b.art = 0;
    b.expanded = expanded;
    return Neu(b, eltern);
}

int Wert(int eltern, const std::string& name, const std::string& caption, const std::string& wert,
         std::uint8_t art = 1, const std::string& seite = "&Allgemein") {
    Param q;
    q.name = name;
    q.caption = caption;
    q.seite = seite;
    q.wert = wert;
    q.art = art;
    return Neu(q, eltern);
}

int Finde(const std::string& name) {
    for (std::size_t i = 0; i < P.size(); ++i)
        if (P[i].name == name) return static_cast<int>(i);
    return -1;
}

// For names that Aufbauen has created only, as the -1 of Finde is not checked here. The reference
// holds as long as P does not grow.
Param& Nach(const std::string& name) { return P[static_cast<std::size_t>(Finde(name))]; }

// Inserting a parameter in the middle shifts all later numbers, including the fixed 12 in the
// Laufzeit lists and the numbers in recorded notes.
void Aufbauen() {
    P.clear();
    Oben.clear();
    const int e = Block("EINST", "Einstellungen", "&Allgemein", -1);
    Wert(e, "NAME", "Stationsname", "Anlage 1");
    Wert(e, "GRENZE", "Grenzwert", "50");
    const int b = Wert(e, "BETRIEB", "Betriebsart", "Ein", 3);
    P[b].moeglich = {"Aus", "Ein", "Automatik"};
    const int z = Wert(e, "ZUSATZ", "Zusatzoptionen", "Nein", 3);
    P[z].moeglich = {"Ja", "Nein"};
    Wert(e, "DIALOG", "Dialogwert", "Anfang", 2);
    Wert(e, "KENNWORT", "Kennwort", "1234");
    Wert(e, "ANZEIGE", "Nur zur Anzeige", "fest verdrahtet", 6);
    // The value 5 sets bits 0 and 2; the 16 of the next line sets bit 4. GetZugriffsflag reads
    // them one by one.
    P[static_cast<std::size_t>(Wert(e, "SERIE", "Seriennummer", "4711"))].flags = 1 | 4;
    P[static_cast<std::size_t>(Wert(e, "EXPERTE", "Expertenwert", "7"))].flags = 16;
    const int zb = Block("ZUSATZBLOCK", "Zusatz", "&Allgemein", e);
    // Hidden to match the initial "Nein" of ZUSATZ. The child keeps its own visible flag, so Lesen
    // and Speichern still handle ZUSATZWERT.
    P[static_cast<std::size_t>(zb)].sichtbar = false;
    Wert(zb, "ZUSATZWERT", "Zusatzwert", "1");
    Wert(-1, "LEER", "Ohne Wert", "", 0);
    const int v = Block("VERK", "Verknüpfungen", "Verknüpfungen", -1);
    const int imp = Wert(v, "IMP_DRUCK", "Druck-Eingang", "0.0.0", 4, "Verknüpfungen");
    P[static_cast<std::size_t>(imp)].moeglich = {"Datentyp=7"};
    Wert(v, "REF", "Bezug", "0.0", 5, "Verknüpfungen");
    for (const char* n : {"PROTOKOLL", "UNSICHTBAR"}) {
        const int i = Wert(-1, n, n, "", 1, "Intern");
        // Still part of the top-level list, which is 0, 12, 13, 16, 17; the host learns from
        // GetSichtbar that the last two are hidden.
        P[static_cast<std::size_t>(i)].sichtbar = false;
    }
}

// Builds the tree while the library is being loaded. The object must stay below P and Oben, since
// globals of one source file are constructed in the order of their definition.
struct Start {
    Start() { Aufbauen(); }
} gStart;

bool Gueltig(Integer nr) { return nr >= 0 && nr < static_cast<Integer>(P.size()); }
void Short(std::uint8_t* s, const std::string& t) { platform::toShortString(s, t); }
std::string Short(const std::uint8_t* s) { return platform::fromShortString(s); }

// Adds an entry and mirrors the record into its parameter. A ShortString holds at most 255
// characters, so just the newest 240 bytes are kept and the oldest entry may lose its beginning.
void Notiz(const std::string& t) {
    Protokoll += t + ";";
    if (Protokoll.size() > 240) Protokoll.erase(0, Protokoll.size() - 240);
    Nach("PROTOKOLL").wert = Protokoll;
}

std::string Liste(const std::vector<int>& n) {
    std::string s;
    for (int i : n) s += std::to_string(i) + "\r\n";
    return s;
}

std::string Text(const std::vector<std::string>& z) {
    std::string s;
    for (const auto& l : z) s += l + "\r\n";
    return s;
}

// Copies the terminating zero as well, so the caller's buffer needs one byte more than the
// matching length function reports. A null buffer is left alone.
void Kopieren(char* p, const std::string& s) {
    if (!p) return;
    const std::string a = platform::utf8ToAnsi(s);
    std::memcpy(p, a.c_str(), a.size() + 1);
}

// Counts after the conversion, because an umlaut takes two bytes in UTF-8 but one in ANSI.
Integer Laenge(const std::string& s) { return static_cast<Integer>(platform::utf8ToAnsi(s).size()); }

// What the host displays: one asterisk per byte of the password, so its length shows but not its
// text. GetParamInhaltFromName returns the stored value instead.
std::string Anzeige(const Param& q) {
    if (q.name == "KENNWORT") return std::string(q.wert.size(), '*');
    return q.wert;
}

} // namespace

KIVO_EXPORT Integer GetLaengeModulPListe() { return Laenge(Liste(Oben)); }
// Fetching the list acknowledges a structure change. Asking for its length does not, so the host
// can query the size first without losing the signal.
KIVO_EXPORT void GetModulPListe(char* p) { Kopieren(p, Liste(Oben)); Struktur = false; }
KIVO_EXPORT Integer GetLaengePBlockPListe(Integer nr) { return Gueltig(nr) ? Laenge(Liste(P[nr].kinder)) : 0; }
KIVO_EXPORT void GetPBlockPListe(Integer nr, char* p) { Kopieren(p, Gueltig(nr) ? Liste(P[nr].kinder) : ""); }
KIVO_EXPORT Boolean StrukturGeaendert() { return boundary::toBoolean(Struktur); }

KIVO_EXPORT void GetBezeichnung(Integer nr, Boolean, std::uint8_t* s) { Short(s, Gueltig(nr) ? P[nr].caption : ""); }
KIVO_EXPORT void GetInhalt(Integer nr, std::uint8_t* s) { Short(s, Gueltig(nr) ? Anzeige(P[nr]) : ""); }
// Returns no result: the host learns of a refusal by reading the value back. Every attempt on a
// valid value is recorded before it is checked, so 200 for GRENZE leaves "S2=200;abgelehnt;" and
// the old value.
KIVO_EXPORT void SetInhalt(Integer nr, const std::uint8_t* text) {
    if (!Gueltig(nr) || P[nr].block) return;
    Param& q = P[nr];
    const std::string t = Short(text);
    // Clearing the record is not recorded itself, so a test starts from an empty text.
    if (q.name == "PROTOKOLL") {
        Protokoll.clear();
        q.wert.clear();
        return;
    }
    Notiz("S" + std::to_string(nr) + "=" + t);
    if (q.name == "GRENZE") {
        char* ende = nullptr;
        const long v = std::strtol(t.c_str(), &ende, 10);
        // The whole text must be a number from 0 to 100. "50x" stops at the x, and the empty text
        // needs its own test because strtol ends right at the terminating zero there.
        if (t.empty() || *ende || v < 0 || v > 100) {
            Notiz("abgelehnt");
            return;
        }
    }
    // Setting the same choice again raises no structure change. Any text other than "Ja" hides the
    // block.
    if (q.name == "ZUSATZ" && t != q.wert) {
        Nach("ZUSATZBLOCK").sichtbar = t == "Ja";
        Struktur = true;
    }
    q.wert = t;
}
KIVO_EXPORT std::uint8_t GetBearbeitungsart(Integer nr) { return Gueltig(nr) ? P[nr].art : 0; }
// Calls alternate: the first stores "Dialog 1" and answers true, the second leaves the value alone
// and changes the structure, the third stores "Dialog 3". An invalid number does not count as a
// call.
KIVO_EXPORT Boolean DialogAusfuehren(Integer nr, Boolean nurLesen) {
    if (!Gueltig(nr)) return boundary::False;
    ++Dialoge;
    Notiz("D" + std::to_string(nr) + (boundary::isTrue(nurLesen) ? "r" : "w"));
    // Every second dialog shows the extra block and answers false all the same.
    if (Dialoge % 2 == 0) {
        Nach("ZUSATZBLOCK").sichtbar = true;
        Struktur = true;
        return boundary::False;
    }
    P[nr].wert = "Dialog " + std::to_string(Dialoge);
    return boundary::True;
}
KIVO_EXPORT Integer GetLaengeMoeglicheInhalte(Integer nr) { return Gueltig(nr) ? Laenge(Text(P[nr].moeglich)) : 0; }
KIVO_EXPORT void GetMoeglicheInhalte(Integer nr, char* p) { Kopieren(p, Gueltig(nr) ? Text(P[nr].moeglich) : ""); }
KIVO_EXPORT void GetRegisterseite(Integer nr, std::uint8_t* s) { Short(s, Gueltig(nr) ? P[nr].seite : ""); }
KIVO_EXPORT Boolean GetSichtbar(Integer nr) { return boundary::toBoolean(Gueltig(nr) && P[nr].sichtbar); }
KIVO_EXPORT void SetSichtbar(Integer nr, Boolean w) { if (Gueltig(nr)) P[nr].sichtbar = boundary::isTrue(w); }
// Bits outside 0 to 15 read as not set, since the flags are 16 bits wide.
KIVO_EXPORT Boolean GetZugriffsflag(Integer nr, Integer bit) {
    return boundary::toBoolean(Gueltig(nr) && bit >= 0 && bit < 16 && ((P[nr].flags >> bit) & 1));
}
KIVO_EXPORT void SetZugriffsflag(Integer nr, Integer bit, Boolean w) {
    if (!Gueltig(nr) || bit < 0 || bit > 15) return;
    Notiz("F" + std::to_string(nr) + "." + std::to_string(bit) + "=" + (boundary::isTrue(w) ? "1" : "0"));
    if (boundary::isTrue(w)) P[nr].flags |= static_cast<std::uint16_t>(1u << bit);
    else P[nr].flags &= static_cast<std::uint16_t>(~(1u << bit));
}
KIVO_EXPORT Integer GetHilfeKontext(Integer nr) { return 100 + nr; }
KIVO_EXPORT Integer GetExpanded(Integer nr) { return Gueltig(nr) ? P[nr].expanded : 2; }
KIVO_EXPORT void SetExpanded(Integer nr, Integer w) { if (Gueltig(nr)) P[nr].expanded = w; }
KIVO_EXPORT Boolean GetVerweisAufPItemVorhanden(Integer nr) { return boundary::toBoolean(Gueltig(nr) && !P[nr].block); }
// Counts from 1, which leaves 0 for "no such parameter". GetDPBezeichnung takes the 1 off again.
KIVO_EXPORT Integer GetItemRefNr(Integer nr) { return Gueltig(nr) ? nr + 1 : 0; }
KIVO_EXPORT Boolean GetOnlineGeaendert(Integer nr) { return boundary::toBoolean(Gueltig(nr) && P[nr].name == "NAME"); }
KIVO_EXPORT void SetOnlineGeaendert(Integer, Boolean) {}
KIVO_EXPORT Boolean SetBinaerdatenOnline(Integer, const std::uint8_t*, Integer) { return boundary::False; }
KIVO_EXPORT void GetVerknuepftenExport(Integer nr, Word* m, Word* d, Word* e) {
    *m = *d = *e = 0;
    // The results are already zero here, so everything but a complete import link reports 0, 0, 0.
    if (!Gueltig(nr) || P[nr].art != 4) return;
    const std::string& w = P[nr].wert;
    // For "7.2.15" the dots are at 1 and 3, giving 7, 2 and 15. A missing first dot makes the
    // second search fail too, and the next line catches both.
    const auto p1 = w.find('.'), p2 = w.find('.', p1 + 1);
    if (p1 == std::string::npos || p2 == std::string::npos) return;
    *m = static_cast<Word>(std::atoi(w.substr(0, p1).c_str()));
    *d = static_cast<Word>(std::atoi(w.substr(p1 + 1, p2 - p1 - 1).c_str()));
    *e = static_cast<Word>(std::atoi(w.substr(p2 + 1).c_str()));
}
KIVO_EXPORT void GetParamBezeichnungFromName(const std::uint8_t* name, Boolean, std::uint8_t* s) {
    const int i = Finde(Short(name));
    Short(s, i < 0 ? "" : P[static_cast<std::size_t>(i)].caption);
}
KIVO_EXPORT void GetParamInhaltFromName(const std::uint8_t* name, std::uint8_t* s) {
    const int i = Finde(Short(name));
    Short(s, i < 0 ? "" : P[static_cast<std::size_t>(i)].wert);
}

// A fixed list for the run-time view: EINST and LEER. Flags are shared with the parameters, so a
// change made there shows up here.
KIVO_EXPORT Integer GetLaengeModulPListeLaufzeit() { return Laenge(Liste({0, 12})); }
KIVO_EXPORT void GetModulPListeLaufzeit(char* p) { Kopieren(p, Liste({0, 12})); }
KIVO_EXPORT Boolean GetZugriffsflagLaufzeit(Integer nr, Integer bit) { return GetZugriffsflag(nr, bit); }
KIVO_EXPORT void SetZugriffsflagLaufzeit(Integer nr, Integer bit, Boolean w) { SetZugriffsflag(nr, bit, w); }
KIVO_EXPORT void GetBezeichnungLaufzeit(Integer nr, std::uint8_t* s) { Short(s, Gueltig(nr) ? "Objekt " + P[nr].name : ""); }
KIVO_EXPORT Integer GetLaengeModulPExportDPs() { return 0; }
KIVO_EXPORT void GetModulPExportDPs(char* p) { Kopieren(p, ""); }
KIVO_EXPORT Boolean GetZugriffsflagExportDP(Integer, Integer) { return boundary::False; }
KIVO_EXPORT void SetZugriffsflagExportDP(Integer, Integer, Boolean) {}
KIVO_EXPORT void GetBezeichnungExportDP(Integer, std::uint8_t* s) { Short(s, ""); }
KIVO_EXPORT Integer GetLaengeExports(const char*) { return 0; }
KIVO_EXPORT void GetExportWerte(const char*, char* p) { Kopieren(p, ""); }
KIVO_EXPORT Integer GetLaengeParameterRef() { return Laenge("7.2\r\n7.3\r\n"); }
KIVO_EXPORT void GetParameterRef(char* p) { Kopieren(p, "7.2\r\n7.3\r\n"); }
KIVO_EXPORT void GetDPBezeichnung(Integer art, Integer id, std::uint8_t* s) {
    // For art 3 the id 2 leads to index 1 and so to "Stationsname"; other kinds and ids give an
    // empty text.
    Short(s, art == 3 && id >= 1 && id <= static_cast<Integer>(P.size()) ? P[static_cast<std::size_t>(id - 1)].caption : "");
}
KIVO_EXPORT Integer GetExportEinheit(Integer) { return 0; }
KIVO_EXPORT Word GetModulID() { return 7; }
KIVO_EXPORT void GetModulBezeichnung(std::uint8_t* s) { Short(s, "Editortest"); }
KIVO_EXPORT void* GetInstanzHandle() { return &__dso_handle; }

// Takes values directly, without the range check or the block switching of SetInhalt. A missing
// key keeps the current value, and mode 4 passes over parameters with bit 0 set, such as SERIE.
// Exceptions are caught here because they must not cross the library boundary into the host.
KIVO_EXPORT void Lesen(const char* datei, Integer modus) {
    try {
        const platform::IniFile ini(datei ? datei : "");
        for (Param& q : P)
            if (!q.block && q.sichtbar && !(modus == 4 && (q.flags & 1)))
                q.wert = ini.readString("TEDIT", q.name, q.wert);
        // Reached after the loop has finished, so a load that threw leaves no note.
        Notiz("L" + std::to_string(modus));
    } catch (...) {
    }
}
KIVO_EXPORT void Speichern(const char* datei, Integer modus) {
    try {
        platform::IniFile ini(datei ? datei : "");
        for (const Param& q : P)
            if (!q.block && q.sichtbar) ini.writeString("TEDIT", q.name, q.wert);
        // Stores the mode next to the values, so that a test can read from the file how the host
        // called.
        ini.writeString("TEDIT", "MODUS", std::to_string(modus));
        ini.updateFile();
    } catch (...) {
    }
}

KIVO_EXPORT Integer GetLaengeBinaerdaten() { return 1234; }
// The caller decides the length; the 1234 reported above is not checked against it.
KIVO_EXPORT void GetBinaerdaten(std::uint8_t* p, Word l) { if (p) std::memset(p, 0, l); }
KIVO_EXPORT Boolean SetBinaerdaten(const std::uint8_t*, Word) { return boundary::True; }
KIVO_EXPORT Integer GetLaengeBinaerdatenOnline() { return 0; }
KIVO_EXPORT void GetBinaerdatenOnline(std::uint8_t*, Word) {}
KIVO_EXPORT Boolean GetOnlineGeaendertModul() { return boundary::False; }
KIVO_EXPORT void SetOnlineGeaendertModul(Boolean) {}
KIVO_EXPORT void GeraetUndVersionBekanntgeben(const std::uint8_t*, const std::uint8_t*, Boolean) {}
KIVO_EXPORT void ChangeExportDPId(Integer, Integer, Integer) {}
KIVO_EXPORT void ChangeExportDPIdFesteImports(Integer, Integer, Integer) {}
KIVO_EXPORT void DPIdsKorrigieren() {}
KIVO_EXPORT void GeaenderteExportDPidsAbarbeiten() {}
