/*
 * Loads one plug-in library named by the catalogue and turns its exports into calls with
 * std::string, bool and vectors. The constructor runs a fixed chain: catalogue entry, path, open,
 * bind, identity, lists. A step that fails leaves Geladen false and its reason in Fehlergrund.
 * Texts cross the boundary either as short strings in 256-byte buffers or as zero-terminated lists
 * fetched by length, then fill. Reading a file or setting an image ends in
 * StrukturGeaendertPruefen, which may replace the whole parameter tree, so pointers to its entries
 * must not be kept across those calls.
 */
#include "host/core/TDLLModul.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Nachrichten.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"

#include <map>

#include <unistd.h>

namespace host {

std::string AusShort(const std::uint8_t* s) { return platform::fromShortString(s); }

ShortText::ShortText(std::string_view utf8) { platform::toShortString(b, utf8); }

namespace {

std::vector<std::int32_t> Nummern(const std::string& text) {
    std::vector<std::int32_t> out;
    NummernDurchlaufen(text, [&](std::int32_t n) { out.push_back(n); });
    return out;
}

} // namespace

// A failed load still gives an object, kept as a record of the failure. Methods that call an
// export without testing it for null need Geladen to be true first.
TDLLModul::TDLLModul(std::string_view name, std::string_view version, TDatei* datei)
    : Name(name), Version(VersionBereinigen(version)), Datei(datei) {
    Laden();
    if (!lib_.isLoaded()) return;
    if (!Binden()) return;
    ShortPuffer s;
    E.GetModulBezeichnung(s.b);
    Bezeichnung = s.text();
    ModulId = E.GetModulID();
    // A library whose module object could not be made answers neutrally.
    if (ModulId == 0 && Bezeichnung.empty()) {
        Fehlschlag(TextFormat(TxtModulNichtErzeugt, {DLLName}));
        return;
    }
    // The lists call the bound exports and so come last; Geladen turns true once the tree stands.
    ListenAufbauen();
    Geladen = true;
    Fehlergrund.clear();
}

// Needs Name and Version, which the initialiser list sets before Laden can fail.
void TDLLModul::Fehlschlag(std::string grund) {
    Fehlergrund = std::move(grund);
    ProtokollZeile(Name + "_" + Version + ": " + Fehlergrund);
}

// The order matters. Left to themselves, members go in reverse order of declaration: the
// children's storage and the library would be gone before the parameters that refer to them. So
// the proxies are cleared first, then their storage, and the library closes last.
TDLLModul::~TDLLModul() {
    EichListe.reset();
    ExportDPs.clear();
    Objekte.clear();
    Parameter.clear();
    Proxyspeicher_.reset();
    lib_.close();
}

namespace {

// The language is the section of the catalogue. A catalogue not yet built reads like a missing
// entry: both give an empty text.
std::string KatalogEintrag(const std::string& eintrag) {
    return Katalog ? Katalog->readString(Sprache, eintrag) : std::string();
}

} // namespace

// Cleans the version as the constructor does, so both look up the same key, but opens nothing and
// shows no message.
std::string TDLLModul::BibliothekFuer(std::string_view name, std::string_view version) {
    const std::string l = KatalogEintrag(std::string(name) + "_" + VersionBereinigen(version));
    return l.empty() ? std::string() : BibliotheksPfad(l);
}

// The key joins name and cleaned version: "Abc" with "2" looks up "Abc_2". Each failure is
// recorded, shown to the user and leaves lib_ closed, which is how the constructor notices it.
void TDLLModul::Laden() {
    const std::string eintrag = Name + "_" + Version;
    const std::string l = KatalogEintrag(eintrag);
    // Set before the checks, because the later failure texts of the constructor and of Binden name
    // the library by it.
    DLLName = l;
    if (l.empty()) {
        Fehlschlag(Text(TxtKeineDllDefiniert) + eintrag);
        MeldungZeigen(Fehlergrund, TxtKeineDllDefiniert);
        MeldungZeigen(TextFormat(54, {l, "0"}), 54);
        return;
    }
    const std::string pfad = BibliotheksPfad(l);
    if (pfad.empty()) {
        Fehlschlag(TextFormat(TxtDllNameUngueltig, {l}));
        MeldungZeigen(Fehlergrund, TxtDllNameUngueltig);
        return;
    }
    // No handle value on this system: 0, with the step that failed.
    if (::access(pfad.c_str(), F_OK) != 0) {
        // Tested ahead of open so that a missing file is reported with its path instead of a
        // loader error.
        Fehlschlag(TextFormat(54, {l, "0 (" + TextFormat(TxtDateiFehlt, {pfad}) + ")"}));
        MeldungZeigen(Fehlergrund, 54);
        return;
    }
    if (!lib_.open(pfad)) {
        Fehlschlag(TextFormat(54, {l, "0 (" + lib_.error() + ")"}));
        MeldungZeigen(Fehlergrund, 54);
    }
}

// A missing required export ends the loading. Optional ones may stay null, which is why many
// methods below test their entry before the call. After a failure here the library stays open
// until the destructor.
bool TDLLModul::Binden() {
    if (boundary::bindExports(lib_, E)) return true;
    Fehlschlag(TextFormat(TxtExportFehlt, {DLLName, boundary::missingRequired(E)}));
    return false;
}

// The file can bring a different set of parameters, hence the check afterwards.
void TDLLModul::Lesen(const std::string& datei) {
    E.Lesen(datei.c_str(), 1);
    StrukturGeaendertPruefen();
}

void TDLLModul::LesenKonvertiert(const std::string& datei) {
    E.Lesen(datei.c_str(), 4);
    StrukturGeaendertPruefen();
}

bool TDLLModul::Speichern(const std::string& datei, int modus) {
    // An error still pending from earlier work is fetched and dropped here, so that the test after
    // the export speaks for this save alone.
    SpeicherFehlerAbholen();
    E.Speichern(datei.c_str(), modus);
    return SpeicherFehlerAbholen() == 0;
}

// Doubles the first ampersand so that a menu shows it instead of underlining a letter: "A&B"
// becomes "A&&B".
std::string TDLLModul::MenueBezeichnung() const {
    std::string s = Bezeichnung;
    if (const auto p = s.find('&'); p != std::string::npos) s.insert(p, "&");
    return s;
}

void* TDLLModul::InstanzHandle() const { return E.GetInstanzHandle(); }

bool TDLLModul::StrukturGeaendert() const { return boundary::isTrue(E.StrukturGeaendert()); }

// Skips the rebuild while the parameter set is merely being checked. A module without a Datei
// rebuilds whenever the plug-in reports a change.
void TDLLModul::StrukturGeaendertPruefen() {
    if (StrukturGeaendert() && !(Datei && Datei->NurPruefen)) ListenAufbauen();
}

// Appends to liste without clearing it. ListeHolen returns the plug-in's bytes as they are, so the
// conversion to UTF-8 happens here.
void TDLLModul::ObjTextLesen(std::vector<std::string>& liste) const {
    if (!E.GetLaengeObjText || !E.GetModulObjText) return;
    const std::string t = platform::ansiToUtf8(
        ListeHolen([&] { return E.GetLaengeObjText(); }, [&](char* p) { E.GetModulObjText(p); }));
    for (std::string& z : Zeilen(t)) liste.push_back(std::move(z));
}

// Builds the new tree completely beside the old one and swaps at the end, so an exception on the
// way leaves the old tree in place.
void TDLLModul::ListenAufbauen() {
    const auto pNummern = Nummern(
        ListeHolen([&] { return E.GetLaengeModulPListe(); }, [&](char* p) { E.GetModulPListe(p); }));
    // The new tree's children go into storage of its own, freed when the tree is replaced.
    auto speicher = std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::vector<std::unique_ptr<TDLLParameter>> neu;
    std::int32_t zaehler = 0;
    neu.reserve(pNummern.size());
    std::map<std::int32_t, TDLLParameter*> alt;
    // If a number occurs twice, try_emplace keeps the first entry.
    for (const auto& p : Parameter) alt.try_emplace(p->PNr, p.get());
    for (const std::int32_t nr : pNummern) {
        // The counter is passed by reference through the whole subtree. A first entry with two
        // childless children uses 0, 1 and 2, and the next top-level entry gets 3.
        auto p = std::make_unique<TDLLParameter>(this, zaehler, nr, *speicher);
        // Carries over the open or closed state of top-level entries with the same number; an
        // entry's children are not matched here.
        if (const auto it = alt.find(nr); it != alt.end()) p->SetBaumZustand(it->second->Zustand);
        neu.push_back(std::move(p));
    }
    // This assignment destroys the old proxies while their children's storage still exists.
    // Swapping it with the next line would free that storage under them.
    Parameter = std::move(neu);
    Proxyspeicher_ = std::move(speicher);
    // The runtime objects and export points are fetched in this run mode alone; in others both
    // lists stay as they were.
    if (UI().Laufmodus == 1) {
        Objekte.clear();
        for (const std::int32_t nr : Nummern(ListeHolen([&] { return E.GetLaengeModulPListeLaufzeit(); },
                                                         [&](char* p) { E.GetModulPListeLaufzeit(p); })))
            Objekte.push_back(std::make_unique<TDLLPObjekt>(this, nr));
        ExportDPs.clear();
        for (const std::int32_t nr : Nummern(ListeHolen([&] { return E.GetLaengeModulPExportDPs(); },
                                                         [&](char* p) { E.GetModulPExportDPs(p); })))
            ExportDPs.push_back(std::make_unique<TDLLPExportDP>(this, nr));
    }
}

// The callers here pass art 1 with an export's id and 2 with an import's own id. An empty answer
// for an export is taken by VerknuepfungenPruefen as a sign that the export is gone.
std::string TDLLModul::DPBezeichnung(int art, int id) const {
    ShortPuffer s;
    E.GetDPBezeichnung(art, id, s.b);
    return s.text();
}

void TDLLModul::BaumZustandSetzen(int zustand) {
    for (auto& p : Parameter) p->BaumZustandRekursiv(zustand);
}

std::string TDLLModul::ParamBezeichnungVonName(std::string_view name, bool formatiert) const {
    ShortText n(name);
    ShortPuffer s;
    E.GetParamBezeichnungFromName(n.b, boundary::toBoolean(formatiert), s.b);
    return s.text();
}

std::string TDLLModul::ParamInhaltVonName(std::string_view name) const {
    ShortText n(name);
    ShortPuffer s;
    E.GetParamInhaltFromName(n.b, s.b);
    std::string t = s.text();
    // A leading "@" marks a link instead of a value: "@12.7.3" gives the name of export 7 in
    // module 12.
    if (!t.empty() && t.front() == '@') return VerweisAufloesen(*this, t.substr(1), 1);
    return t;
}

void TDLLModul::OnlineGeaendertModulSetzen(bool wert) {
    if (E.SetOnlineGeaendertModul) E.SetOnlineGeaendertModul(boundary::toBoolean(wert));
}

bool TDLLModul::OnlineGeaendertModul() const {
    return E.GetOnlineGeaendertModul && boundary::isTrue(E.GetOnlineGeaendertModul());
}

// 0 when the export is missing. The length is cut to 16 bits, the width OnlineLesen takes.
std::uint16_t TDLLModul::OnlineLaenge() const {
    return E.GetLaengeBinaerdatenOnline ? static_cast<std::uint16_t>(E.GetLaengeBinaerdatenOnline()) : 0;
}

void TDLLModul::OnlineLesen(std::uint8_t* puffer, std::uint16_t laenge) const {
    if (puffer && E.GetBinaerdatenOnline) E.GetBinaerdatenOnline(puffer, laenge);
}

// GetLaengeBinaer goes before GetLaengeBinaerdaten, the same preference BildLesen has for the
// data, so that length and content come from matching exports.
std::int32_t TDLLModul::BildLaenge() const {
    if (E.GetLaengeBinaer) return E.GetLaengeBinaer();
    if (E.GetLaengeBinaerdaten) return E.GetLaengeBinaerdaten();
    return 0;
}

// The buffer must hold laenge bytes. True means that an export was called; the export itself gives
// no result that is looked at.
bool TDLLModul::BildLesen(std::uint8_t* puffer, std::int32_t laenge) const {
    if (!puffer) return false;
    if (E.GetBinaer) {
        E.GetBinaer(puffer, laenge);
        return true;
    }
    // The 16-bit export cannot pass a longer image.
    if (E.GetBinaerdaten && laenge >= 0 && laenge <= 0xFFFF) {
        // Without the range test the cast would turn a length of 65536 into 0.
        E.GetBinaerdaten(puffer, static_cast<boundary::Word>(laenge));
        return true;
    }
    return false;
}

bool TDLLModul::BildSetzen(const std::uint8_t* puffer, std::int32_t laenge) {
    if (!puffer) return false;
    bool ok = false;
    if (E.SetBinaer) {
        ok = boundary::isTrue(E.SetBinaer(puffer, laenge));
    } else if (E.SetBinaerdaten) {
        if (laenge < 0 || laenge > 0xFFFF) return false;
        ok = boundary::isTrue(E.SetBinaerdaten(puffer, static_cast<boundary::Word>(laenge)));
    } else {
        return false;
    }
    // Runs even if the plug-in refused the image: its own change flag decides about the rebuild,
    // not ok.
    StrukturGeaendertPruefen();
    return ok;
}

void TDLLModul::GeraetUndVersionBekanntgeben(std::string_view geraet, std::string_view version,
                                             bool umsetzen) {
    if (!E.GeraetUndVersionBekanntgeben) return;
    ShortText g(geraet), v(version);
    E.GeraetUndVersionBekanntgeben(g.b, v.b, boundary::toBoolean(umsetzen));
}

void TDLLModul::ChangeEinheit(int alt, int neu) {
    // 0 is no unit: nothing converts to or from it, whoever announced it.
    if (alt == 0 || neu == 0) return;
    if (E.ChangeEinheit) E.ChangeEinheit(alt, neu);
}

void TDLLModul::EAKartenLesen(std::uint8_t* puffer, int anzahl) const {
    if (E.GetEAKarten) E.GetEAKarten(puffer, anzahl);
}

// The three values go in as well as out. Without the export they keep what the caller put there.
void TDLLModul::SchnittstellenInfo(bool& a, bool& b, bool& c) const {
    if (!E.GetSchnittstellenInfo) return;
    boundary::Boolean x = boundary::toBoolean(a), y = boundary::toBoolean(b), z = boundary::toBoolean(c);
    E.GetSchnittstellenInfo(&x, &y, &z);
    a = boundary::isTrue(x);
    b = boundary::isTrue(y);
    c = boundary::isTrue(z);
}

// Without both exports EichListe stays as it is, possibly null. Once the pointer is set, an empty
// list means that the plug-in had nothing to list.
void TDLLModul::EichListeLesen() {
    if (!E.GetLaengeEichPListe || !E.GetEichPListe) return;
    if (!EichListe) EichListe = std::make_unique<std::vector<std::string>>();
    EichListe->clear();
    const std::string t = platform::ansiToUtf8(
        ListeHolen([&] { return E.GetLaengeEichPListe(); }, [&](char* p) { E.GetEichPListe(p); }));
    *EichListe = Zeilen(t);
}

// Replaces one line by several that share its part before the tab. With texts "x" and "y" the line
// "A\t1" becomes "A x" and "A y", so three lines grow to four. No texts deletes the line, and an
// index out of range changes nothing. The result is the new count.
int TDLLModul::EichListeErweitern(int index, const std::vector<std::string>& texte) {
    if (!EichListe) return 0;
    auto& l = *EichListe;
    if (index >= 0 && index < static_cast<int>(l.size())) {
        const std::string p = l[index].substr(0, l[index].find('\t'));
        l.erase(l.begin() + index);
        int i = index;
        for (const std::string& t : texte) l.insert(l.begin() + i++, p + " " + t);
    }
    return static_cast<int>(l.size());
}

int TDLLModul::EichListeAnzahl() const { return EichListe ? static_cast<int>(EichListe->size()) : 0; }

// The index arrives as text; one that is no number or lies outside the list gives an empty line.
std::string TDLLModul::EichListeZeile(std::string_view index) const {
    std::int32_t i = 0;
    if (!EichListe || !StrToIntPruefen(index, i) || i < 0 || i >= static_cast<int>(EichListe->size()))
        return {};
    return (*EichListe)[i];
}

void TDLLModul::SubListeLesen(int id, std::vector<std::string>& liste) {
    liste.clear();
    if (E.GetLaengeSubPListe && E.GetSubPListe)
        liste = Zeilen(platform::ansiToUtf8(ListeHolen([&] { return E.GetLaengeSubPListe(id); },
                                                       [&](char* p) { E.GetSubPListe(id, p); })));
    // Ensures the caller gets at least one line, built from the export's name and the module's,
    // when the plug-in has no sub-list or an empty one.
    if (liste.empty()) liste.push_back("\t" + DPBezeichnung(1, id) + "\v(" + Bezeichnung + ")");
}

void TDLLModul::ModuleLoadedMelden() {
    if (E.ModuleLoaded) E.ModuleLoaded();
    else MeldungZeigen(Name + Text(TxtModuleLoadedFehlt), TxtModuleLoadedFehlt);
}

void TDLLModul::LesenKonvertiertAnkuendigen() {
    if (E.LesenKonvertiertAnkuendigen) E.LesenKonvertiertAnkuendigen();
}

void TDLLModul::LandSpecBekanntgeben(std::string_view landSpec) {
    if (!E.LandSpecBekanntgeben) return;
    ShortText s(landSpec);
    E.LandSpecBekanntgeben(s.b);
}

std::string TDLLModul::LandSpecLesen() const {
    if (!E.GetLandSpec) return {};
    ShortPuffer s;
    E.GetLandSpec(s.b);
    return s.text();
}

void TDLLModul::DruckdatenSchreiben(std::string_view datei, int modus) {
    if (!E.WritePrintDataToFile) return;
    ShortText s(datei);
    E.WritePrintDataToFile(s.b, modus);
}

void TDLLModul::ChangeExportDPId(int modulId, int alt, int neu) {
    if (E.ChangeExportDPId) E.ChangeExportDPId(modulId, alt, neu);
}

void TDLLModul::ChangeExportDPIdFesteImports(int modulId, int alt, int neu) {
    if (E.ChangeExportDPIdFesteImports) E.ChangeExportDPIdFesteImports(modulId, alt, neu);
}

void TDLLModul::DPIdsKorrigieren() {
    if (E.DPIdsKorrigieren) E.DPIdsKorrigieren();
}

void TDLLModul::GeaenderteExportDPidsAbarbeiten() {
    if (E.GeaenderteExportDPidsAbarbeiten) E.GeaenderteExportDPidsAbarbeiten();
}

bool TDLLModul::IstAbgeschaltet() const {
    return E.IstAbgeschaltet && boundary::isTrue(E.IstAbgeschaltet());
}

std::int32_t TDLLModul::IECInfo(int art, int dpId) const {
    return E.GetIECInfo ? E.GetIECInfo(art, dpId) : 0;
}

// Appends the matches to liste, so a caller can collect over several modules. The criteria go out
// in the plug-in's character set, each ended by CR LF: "a" and "b" become "a\r\nb\r\n".
void TDLLModul::ExportWerteLesen(const std::vector<std::string>& kriterien,
                                 std::vector<std::string>& liste) const {
    std::string k;
    for (const std::string& z : kriterien) k += platform::utf8ToAnsi(z) + "\r\n";
    // Both calls get the same criteria text; the length would not fit the filled list otherwise.
    const std::string t = ListeHolen([&] { return E.GetLaengeExports(k.c_str()); },
                                     [&](char* p) { E.GetExportWerte(k.c_str(), p); });
    for (std::string& z : Zeilen(platform::ansiToUtf8(t))) liste.push_back(std::move(z));
}

// The row counter runs on from one entry to the next, so trees of three and two rows fill rows 0
// to 4 and give 5.
int TDLLModul::SeiteFuellen(TZeilenZiel& ziel, std::string_view seite) {
    int zeile = 0;
    for (auto& p : Parameter)
        if (p->Registerseite() == seite) p->ZeilenFuellen(ziel, zeile, 0);
    return zeile;
}

} // namespace host
