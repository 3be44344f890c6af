/*
 * Opens, saves, converts and re-signs the parametrization of one device, held as a set of bound
 * plug-in modules that work on one shared document. Opening parses the file once, takes device and
 * version from its header, binds the modules listed for them and lets them read; saving lets them
 * write into a fresh document that then replaces the file under its lock. The order matters:
 * modules are bound first, then told device, version and LandSpec, and read after that. StandPfad
 * and Stand keep how the file last looked on disk, so a save can notice that another program wrote
 * it.
 */
#include "host/core/TDatei.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Satzdokument.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/winmsg.h"

#include <sys/stat.h>

namespace host {
namespace {

// Sets a flag for the life of a scope.
class Beschaeftigung {
public:
    // The end of the scope writes false, not the earlier value, so two scopes on the same flag
    // must not be nested: the inner one would clear it while the outer still runs.
    explicit Beschaeftigung(bool& flag) : flag_(flag) { flag_ = true; }
    ~Beschaeftigung() { flag_ = false; }
private:
    bool& flag_;
};

} // namespace

// The explicit length 6 keeps the zero bytes of the literal. The last four bytes are only room for
// the CRC, which covers the text plus 06 0D: a text of 10 bytes grows to 16, the CRC runs over
// bytes 0 to 11 and is stored little-endian in bytes 12 to 15, over the placeholder 0A 00 00 00.
std::string MitPruefsumme(std::string bytes) {
    bytes.append("\x06\x0D\x0A\x00\x00\x00", 6);
    const std::size_t l = bytes.size();
    if (l > 4) {
        const std::uint32_t crc = platform::crc32Update(platform::Crc32Start, bytes.data(), l - 4);
        platform::crc32StoreLE(crc, reinterpret_cast<std::uint8_t*>(bytes.data() + l - 4));
    }
    return bytes;
}

// Gives the same bytes as MitPruefsumme without holding the whole image: the CRC is carried from
// piece to piece, so it must see the pieces in the order they are written.
void MitPruefsummeSchreiben(const std::string& pfad, const platform::IniFile& ini) {
    platform::ReplacementFile f(pfad);
    std::uint32_t crc = platform::Crc32Start;
    ini.writeBytes([&](std::string_view teil) {
        crc = platform::crc32Update(crc, teil.data(), teil.size());
        f.write(teil);
        // The disk takes the text while the rest is put together.
        f.startWriteback();
    });
    // Only 06 0D are set and counted into the CRC; the other four bytes start as zero and take the
    // CRC itself, which must not cover its own place.
    std::uint8_t trailer[6] = {0x06, 0x0D};
    crc = platform::crc32Update(crc, trailer, 2);
    platform::crc32StoreLE(crc, trailer + 2);
    f.write({reinterpret_cast<const char*>(trailer), sizeof trailer});
    // Reached only when text and trailer are both written; an exception before this leaves the
    // replacement uncommitted.
    f.commit();
}

TDatei::TDatei() {
    // Only a parameter that is the switch itself: a path such as
    // "field-records/a.kvp" must not open read-only.
    for (const std::string& p : Kommandozeile())
        if (p == "-r" || p == "-R") NurLesen = true;
    Ressourcen = std::make_unique<TRessourcen>();
}

TDatei::~TDatei() {
    // The bindings go while Ressourcen still exists. Left to the member order it would be the
    // other way round, since Ressourcen is declared after Module and members are destroyed in
    // reverse.
    Module.clear();
    Ressourcen.reset();
}

// With a Dateiname, device and version come from the file's header; without one, the values
// already in Geraet and Version pick the modules. A false return can come after modules were
// bound, and those then stay in Module.
bool TDatei::Oeffnen(GelesenerSatz* gelesen) {
    Beschaeftigung b(Beschaeftigt);
    // What every plug-in would report alike is reported once per open.
    KivoNoticesForget();
    // The file is read, checked and parsed once; the plug-ins read that document.
    platform::IniFile ini = platform::IniFile::emptyOn({});
    // Taken before the file is read: if another program writes it during the read, the recorded
    // state is the older one and the next save notices the difference.
    const Dateistand stand = Dateiname.empty() ? Dateistand{} : Dateistand::Von(Dateiname);
    if (!Dateiname.empty()) {
        if (!SatzLesen(Dateiname, ini)) return false;
        StandPfad = Dateiname;
        Stand = stand;
    }
    KopfLesen(ini);
    if (!Dateiname.empty() && Geraet.empty()) {
        MeldungZeigen(TextFormat(TxtSatzUnlesbar, {Dateiname, Text(TxtGrundKeinGeraet)}), TxtSatzUnlesbar);
        return false;
    }
    Ressourcen->BudgetsLesen(Geraet, Version);
    std::vector<std::string> liste;
    ModulListeLesen(Geraet, Version, &liste);
    if (!ModuleLaden(&liste)) return false;
    // Every module learns device, version and LandSpec before the first one reads, so no module
    // reads its sections without knowing them.
    for (auto& m : Module) {
        m->GeraetUndVersionBekanntgeben(Geraet, Version, Pruefmarke);
        m->LandSpecBekanntgeben(LandSpec);
    }
    if (!Dateiname.empty()) {
        const Lesedokument gemeinsam(ini);
        Fortschrittsmeldung f(Arbeitsschritt::Oeffnen, static_cast<int>(Module.size()));
        int nummer = 0;
        for (auto& m : Module) {
            f.Modul(nummer++, m->Name);
            StatusTextSetzen(Text(192) + " " + m->Name);
            NachrichtenVerarbeiten();
            m->Lesen(Dateiname);
        }
        StatusTextSetzen({});
    } else {
        // A set without a file is what a read of an empty document makes: ids and
        // record numbers given, the base system's units and billing interval from
        // its scheme, announced to the other modules.
        const Lesedokument leer(ini);
        for (auto& m : Module) m->Lesen(ini.fileName());
    }
    // The document is moved out only here, after the Lesedokument of either branch has ended;
    // moving it earlier would take it away from under the reading modules.
    if (gelesen) {
        gelesen->Ini = std::move(ini);
        gelesen->Stand = stand;
    }
    return true;
}

namespace {

// Message 52 for a binding that did not load (its library unloaded first).
void LadefehlerZeigen(std::unique_ptr<TDLLModul> m, const std::string& eintrag) {
    // The step that failed was shown already when it was the load itself.
    std::string text = TextFormat(52, {eintrag});
    if (m->Bibliothek().isLoaded() && !m->Fehlergrund.empty()) text += "\n" + m->Fehlergrund;
    // The text has its own copy of the reason by now, so the binding can go before the message is
    // shown.
    m.reset();
    MeldungZeigen(text, 52);
}

} // namespace

// Appends to Module without clearing it. On the first entry that fails it stops, and the modules
// bound before that entry remain. The checks of catalogue, empty list and duplicates come first,
// so a list they refuse loads no library at all.
bool TDatei::ModuleLaden(const std::vector<std::string>* eintraege) {
    if (!eintraege) return false;
    if (!KatalogBrauchbar()) return false;
    if (eintraege->empty()) {
        MeldungZeigen(TextFormat(160, {Geraet, Version}), 160);
        return false;
    }
    // A module listed twice would read the same sections twice and write them twice.
    auto modulName = [](const std::string& e) { return e.substr(0, e.find('_')); };
    // Compares each pair once, by the part before the first "_" and without regard to case:
    // "Abc_1" and "abc_2" count as the same module and refuse the list, although their versions
    // differ.
    for (auto a = eintraege->begin(); a != eintraege->end(); ++a)
        for (auto b = a + 1; b != eintraege->end(); ++b)
            if (GleichOhneCase(modulName(*a), modulName(*b))) {
                MeldungZeigen(TextFormat(TxtKatalogModulDoppelt, {Katalog ? Katalog->fileName() : std::string(),
                                                                  modulName(*a), Geraet, Version, *a + ", " + *b}),
                              TxtKatalogModulDoppelt);
                return false;
            }
    for (const std::string& e : *eintraege) {
        // Only the first "_" separates: "Abc_1_2" gives the name "Abc" and the version "1_2", and
        // an entry without "_" is all name with an empty version.
        const auto p = e.find('_');
        const std::string name = e.substr(0, p);
        const std::string version = p == std::string::npos ? std::string() : e.substr(p + 1);
        auto m = std::make_unique<TDLLModul>(name, version, this);
        if (!m->Geladen) {
            LadefehlerZeigen(std::move(m), e);
            return false;
        }
        Module.push_back(std::move(m));
    }
    return true;
}

// The present values of Geraet, Version and Revision serve as defaults, so a document without
// these keys leaves them as they are; that is what lets Oeffnen work on an empty document.
void TDatei::KopfLesen(const platform::IniFile& ini) {
    Geraet = ini.readString("Inhalt", "Geraet", Geraet);
    Version = ini.readString("Inhalt", "Version", Version);
    Revision = ini.readString("Inhalt", "Revision", Revision);
    // Becomes true only when the catalogue holds a mark for this device and version and it equals
    // the computed value. No catalogue or no entry leaves it false. The key needs the Geraet and
    // Version just read, so this cannot move up.
    Pruefmarke = false;
    const std::string schluessel = Geraet + "_" + Version + "_INFO";
    const std::string marke = Katalog ? Katalog->readString(Sprache, schluessel) : std::string();
    if (!marke.empty()) Pruefmarke = InfoPruefwert(schluessel) == marke;
    LandSpec = ini.readString("Basissystem_SysManager", "Spec_Inhalt");
}

void TDatei::KopfAusDateiLesen() { KopfLesen(platform::IniFile(Dateiname)); }

void TDatei::Bekanntgeben() {
    // Collects before anything is announced, so all modules hear the same LandSpec. If several
    // modules return one, the last in Module order wins; if none does, the present value stays.
    for (auto& m : Module)
        if (std::string s = m->LandSpecLesen(); !s.empty()) LandSpec = std::move(s);
    for (auto& m : Module) {
        m->GeraetUndVersionBekanntgeben(Geraet, Version, Pruefmarke);
        m->LandSpecBekanntgeben(LandSpec);
    }
    // A separate loop, so that a module reports itself loaded and corrects its ids only after all
    // of them know device, version and LandSpec.
    for (auto& m : Module) {
        m->ModuleLoadedMelden();
        m->DPIdsKorrigieren();
    }
}

namespace {

// The save's failure: the cause first, then the file.
void SpeichernFehlerZeigen(const std::string& ziel, const std::exception& e) {
    // A FileError carries its bare cause in reason(); other exceptions have only what().
    const auto* f = dynamic_cast<const platform::FileError*>(&e);
    const std::string grund = f ? f->reason() : std::string(e.what());
    MeldungZeigen(TextFormat(TxtSpeichernFehlgeschlagen, {grund, ziel}), TxtSpeichernFehlgeschlagen);
}

// The piecewise replacement of MitPruefsummeSchreiben without the trailer, used for the file of a
// single module.
void OhnePruefsummeSchreiben(const std::string& pfad, const platform::IniFile& ini) {
    platform::ReplacementFile f(pfad);
    ini.writeBytes([&](std::string_view teil) {
        f.write(teil);
        f.startWriteback();
    });
    f.commit();
}

} // namespace

void TDatei::StandMerken() {
    StandPfad = Dateiname;
    Stand = Dateistand::Von(Dateiname);
}

// The foreign change check applies only to the file whose state was recorded, with the paths
// compared as text; another target needs only to be replaceable. The throw ends in the catch of
// Ersetzen and becomes the message of a failed save.
bool TDatei::ErsetzenErlaubt(const std::string& ziel) {
    platform::checkReplaceable(ziel);
    if (ziel.empty() || ziel != StandPfad || Dateistand::Von(ziel) == Stand) return true;
    if (!FremdeAenderungFragen)
        throw platform::fileError(platform::FileErrorKind::Write, ziel, Text(TxtFremdGeaendert));
    return FrageZeigen(TextFormat(TxtFremdGeaendertFrage, {ziel}), TxtFremdGeaendertFrage) == mrYes;
}

// Runs wholly under the lock of ziel, from the check for a foreign change to the recording of the
// new state. fuellen reports failure by throwing: the throw skips the writing step, so ziel keeps
// its old content.
bool TDatei::Ersetzen(const std::string& ziel, bool mitPruefsumme,
                      const std::function<void(platform::IniFile&)>& fuellen) {
    std::string neu;
    try {
        const platform::FileLock sperre(ziel, platform::FileLockWait);
        // Still before the temporary file is made, so a refusal by the user has nothing to clean
        // up and shows no error message.
        if (!ErsetzenErlaubt(ziel)) return false;
        platform::removeStaleTemporaries(ziel);
        // The plug-ins write into a document on a new file's name; what they
        // wrote replaces ziel once all of it is there.
        neu = platform::createTemporaryBeside(ziel);
        platform::IniFile ini = platform::IniFile::emptyOn(neu);
        fuellen(ini);
        if (mitPruefsumme)
            MitPruefsummeSchreiben(ziel, ini);
        else
            OhnePruefsummeSchreiben(ziel, ini);
        if (ziel == Dateiname) {
            // The set's own file as it now stands: from here on, another program's change shows.
            StandPfad = ziel;
            Stand = Dateistand::Von(ziel);
        }
        platform::removeFile(neu);
    } catch (const std::exception& e) {
        // neu is empty when the failure came before the temporary file existed; only a file that
        // was really made is removed.
        if (!neu.empty()) platform::removeFile(neu);
        SpeichernFehlerZeigen(ziel, e);
        return false;
    }
    return true;
}

bool TDatei::SpeichernNach(const std::string& ziel, int modus, bool mitKopf, bool mitRegeln,
                           bool landSpecLesen) {
    Beschaeftigung b(Beschaeftigt);
    // Comes before the document is filled, so that entries still being edited go into the save.
    EingabenUebernehmen();
    const bool ok = Ersetzen(ziel, true, [&](platform::IniFile& ini) {
        if (mitKopf) {
            ini.writeString("Inhalt", "Geraet", Geraet);
            ini.writeString("Inhalt", "Version", Version);
            ini.writeString("Inhalt", "Revision", Revision);
        }
        if (mitRegeln) RegelnSchreiben(ini);
        // Must run before the modules write: it repairs or deletes links, and the file is to hold
        // the links as they are afterwards.
        AlleVerknuepfungenPruefen();
        // Each plug-in adds its sections to the one document; a module that
        // could not write its sections stops the save, so the old file stays.
        {
            Schreibdokument gemeinsam(ini);
            Fortschrittsmeldung f(Arbeitsschritt::Speichern, static_cast<int>(Module.size()));
            int nummer = 0;
            for (auto& m : Module) {
                f.Modul(nummer++, m->Name);
                if (!gemeinsam.ModulSpeichern(*m, modus))
                    throw platform::FileError(TextFormat(TxtModulNichtGespeichert, {m->Name}));
            }
        }
        // Reads from the document in memory, so it has to follow the modules' writing; the value
        // is what they have just put there.
        if (landSpecLesen) LandSpec = ini.readString("Basissystem_SysManager", "Spec_Inhalt");
    });
    // A failed or refused save leaves the flag alone, so the set still counts as changed.
    if (ok) Geaendert = false;
    return ok;
}

// The document holds the sections of this one module, without header, rules or checksum trailer.
// Geaendert stays as it is, since the set itself has not been saved.
bool TDatei::EinzelmodulSpeichern(TDLLModul& modul, const std::string& ziel) {
    return Ersetzen(ziel, false, [&](platform::IniFile& ini) {
        if (!Schreibdokument(ini).ModulSpeichern(modul, ModusEinzelmodul))
            throw platform::FileError(TextFormat(TxtModulNichtGespeichert, {modul.Name}));
    });
}

// Writes the header from the members; the rule sections are added only in ModusStandard.
bool TDatei::Speichern(int modus) {
    return SpeichernNach(Dateiname, modus, true, modus == ModusStandard, false);
}

// Leaves the header fields to others and takes LandSpec back from the new document. Dateiname does
// not change, so a save to another path leaves the recorded file state alone too.
bool TDatei::SpeichernAls(const std::string& pfad, int modus) {
    return SpeichernNach(pfad, modus, false, UI().Laufmodus == 1, true);
}

// Works in passes over all modules: announce, read, work off changed export ids, check links, tell
// the result. The ids come before the link check because that check drops links whose export it
// cannot find, and both need all modules read.
void TDatei::KonvertiertLesen() {
    Beschaeftigung b(Beschaeftigt);
    for (auto& m : Module) m->LesenKonvertiertAnkuendigen();
    {
        platform::IniFile ini(Dateiname);  // read once for every module
        const Lesedokument gemeinsam(ini);
        Fortschrittsmeldung f(Arbeitsschritt::Konvertieren, static_cast<int>(Module.size()));
        int nummer = 0;
        for (auto& m : Module) {
            f.Modul(nummer++, m->Name);
            m->LesenKonvertiert(Dateiname);
        }
    }
    for (auto& m : Module) m->GeaenderteExportDPidsAbarbeiten();
    AlleVerknuepfungenPruefen();
    Bekanntgeben();
}

namespace {

// Whether loading pfad would give the library that modul has loaded (the
// loader knows a library by its name and by its file).
bool BibliothekGeteilt(const TDLLModul& modul, const std::string& pfad) {
    // Equal paths settle it at once; otherwise device and inode are compared, which also finds one
    // file reached through a symbolic or hard link. If either file cannot be examined, the answer
    // is false.
    const platform::DynLib& alt = modul.Bibliothek();
    if (!alt.isLoaded() || pfad.empty()) return false;
    if (pfad == alt.path()) return true;
    struct stat a{}, b{};
    return ::stat(pfad.c_str(), &a) == 0 && ::stat(alt.path().c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

// After a successful reload the pointer passed in is dead, and callers must go on with the
// returned one. Name and version are copied first because the old binding, which owns them, is
// destroyed on the way.
TDLLModul* TDatei::ModulNeuLaden(TDLLModul* modul) {
    std::size_t i = 0;
    while (i < Module.size() && Module[i].get() != modul) ++i;
    if (i == Module.size()) return nullptr;
    const std::string name = modul->Name;
    const std::string version = modul->Version;
    const std::string standard = StandardFinden(Version);
    KivoNoticesForget();
    if (!BibliothekGeteilt(*modul, TDLLModul::BibliothekFuer(name, version))) {
        // The new binding first, the old one freed only once it is bound: a
        // failed reload keeps the module as it was.
        auto gebaut = std::make_unique<TDLLModul>(name, version, this);
        if (!gebaut->Geladen) {
            LadefehlerZeigen(std::move(gebaut), name + "_" + version);
            return nullptr;
        }
        Module[i] = std::move(gebaut);
    } else {
        // The library the old binding has loaded: it is unloaded before it is
        // loaded again, or the new binding would share its globals.
        Module[i].reset();
        // The old binding is gone by now, so there is nothing to fall back on: the new one is kept
        // and returned even if it did not load, and callers have to look at its Geladen.
        Module[i] = std::make_unique<TDLLModul>(name, version, this);
    }
    TDLLModul* neu = Module[i].get();
    neu->GeraetUndVersionBekanntgeben(Geraet, Version, Pruefmarke);
    neu->LandSpecBekanntgeben(LandSpec);
    // The standard is read last, once the new binding knows device, version and LandSpec, and only
    // if it did load.
    if (!standard.empty() && neu->Geladen) neu->Lesen(StandardPfad(Geraet, Version, standard));
    return neu;
}

bool TDatei::PruefsummeOk() {
    const std::string bytes = platform::readFile(Dateiname);
    if (platform::crc32Check(bytes.data(), bytes.size())) return true;
    MeldungZeigen(Text(53), 53);
    return false;
}

// Reads and writes under one lock, so no other holder of that lock can change the file between the
// two steps and have its change overwritten.
void TDatei::PruefsummeAnhaengen(const std::string& pfad) {
    const platform::FileLock sperre(pfad, platform::FileLockWait);
    platform::removeStaleTemporaries(pfad);
    platform::writeFileAtomic(pfad, MitPruefsumme(platform::readFile(pfad)));
}

bool TDatei::Fix(const std::string& pfad) {
    if (!EntwicklerZugang) {
        MeldungZeigen(TextFormat(TxtFixOhneBerechtigung, {pfad}), TxtFixOhneBerechtigung);
        return false;
    }
    // Only a set's text gets a trailer: a container, say, would then be neither.
    const platform::FileLock sperre(pfad, platform::FileLockWait);
    const std::string bytes = platform::readFile(pfad);
    // The size test comes first because compare throws when its start lies beyond the end. The
    // mark sits in bytes 32 to 35, so at least 36 bytes are needed; a file of 35 goes to the text
    // check instead. An empty grund means the file is accepted.
    std::string grund = bytes.size() >= 36 && bytes.compare(32, 4, "kivo") == 0 ? Text(TxtGrundContainer)
                                                                                 : TextMangel(bytes);
    if (!grund.empty()) {
        MeldungZeigen(TextFormat(TxtKeinSatz, {pfad, grund}), TxtKeinSatz);
        return false;
    }
    PruefsummeAnhaengen(pfad);
    return true;
}

void TDatei::LandSpecAusDateiLesen(const std::string& pfad) {
    LandSpec = platform::IniFile(pfad).readString("Basissystem_SysManager", "Spec_Inhalt");
}

// A file that cannot be read is passed over without a message, and the modules keep the units they
// have.
void TDatei::EinheitenAnwenden(const GelesenerSatz* gelesen) {
    try {
        const platform::IniFile ini =
            gelesen && gelesen->Aktuell(Dateiname) ? gelesen->Ini : platform::IniFile(Dateiname);
        struct Wahl { const char* schluessel; int vorgabe; };
        static constexpr Wahl wahlen[] = {{"Auswahl_Einheit_Energie_Inhalt", 7},
                                          {"Auswahl_Einheit_Leistung_Inhalt", 14},
                                          {"Auswahl_Einheit_Dichte_Inhalt", 5},
                                          {"Auswahl_Einheit_Brennwert_Inhalt", 6}};
        for (const Wahl& w : wahlen) {
            // vorgabe is both the default for a missing key and the unit to be replaced. With 9
            // stored for energy, every module gets ChangeEinheit(7, 9); a stored 7 or a missing
            // key changes nothing.
            const std::int32_t wert = ini.readInteger("Basissystem_Sysmanager", w.schluessel, w.vorgabe);
            // 0 is no unit: a choice that holds it leaves the modules' unit.
            if (wert == w.vorgabe || wert == 0) continue;
            for (auto& m : Module) m->ChangeEinheit(w.vorgabe, wert);
        }
    } catch (const std::exception&) {
    }
}

TDLLModul* TDatei::ModulMitName(std::string_view name) const {
    for (const auto& m : Module)
        if (GleichOhneCase(m->Name, name)) return m.get();
    return nullptr;
}

TDLLModul* TDatei::ModulMitId(std::uint16_t id) const {
    for (const auto& m : Module)
        if (m->ModulId == id) return m.get();
    return nullptr;
}

// A snapshot without ownership: a loop over it is not disturbed when Module itself changes, but a
// pointer dangles once its module is reloaded or removed.
std::vector<TDLLModul*> TDatei::ModulZeiger() const {
    std::vector<TDLLModul*> out;
    for (const auto& m : Module) out.push_back(m.get());
    return out;
}

std::string TDatei::KopfWert(std::string_view s) const {
    if (s == "SOFTWARE_VERSION") return Version;
    if (s == "SOFTWARE_REVISION") return Revision;
    if (s == "PRODUKT_NAME") return "kal-dor " + Geraet;
    return "UNBEKANNTER_PARAMETER";
}

std::string TDatei::KopfBezeichnung(std::string_view s) const {
    if (s == "SOFTWARE_VERSION") return Text(113);
    if (s == "PRODUKT_NAME") return Text(114);
    return "UNBEKANNTER_PARAMETER";
}

// Starts again at the first module after a structure change, because modules checked earlier may
// link to what has just changed. If only the third of three modules changes, once, the order is 0,
// 1, 2, 0, 1, 2. The loop ends only when a full pass finds no change, so StrukturGeaendert must
// turn false again after ListenAufbauen.
bool TDatei::AlleVerknuepfungenPruefen() {
    bool geaendert = false;
    std::size_t i = 0;
    while (i < Module.size()) {
        StatusTextSetzen(Text(189) + " " + Module[i]->Name);
        NachrichtenVerarbeiten();
        VerknuepfungenPruefen(*Module[i]);
        if (Module[i]->StrukturGeaendert()) {
            Module[i]->ListenAufbauen();
            geaendert = true;
            i = 0;
        } else {
            ++i;
        }
    }
    StatusTextSetzen({});
    return geaendert;
}

void TDatei::EinheitAendern(std::int32_t alt, std::int32_t neu) {
    for (const auto& m : ModulZeiger()) m->ChangeEinheit(alt, neu);
    AlleFensterAktualisieren(6, nullptr);
}

int TDatei::DLLBesitzer(std::intptr_t handle) const {
    // While a container is being read, every handle is refused, even that of a bound module.
    if (BinaerLesenAktiv) return BuchungAbgelehnt;
    for (const auto& m : Module)
        if (reinterpret_cast<std::intptr_t>(m->InstanzHandle()) == handle) return BuchungOk;
    return BuchungAbgelehnt;
}

// ids packs two 16-bit ids into one value: 0x00050007 is passed on as 5 and 7. The shift is
// unsigned, so a high half of 0x8000 or more stays positive.
void TDatei::ExportDPIdAendern(std::int32_t sender, std::uint32_t ids) {
    for (const auto& m : ModulZeiger())
        m->ChangeExportDPId(sender, static_cast<std::int32_t>(ids >> 16), static_cast<std::int32_t>(ids & 0xFFFF));
}

// Same packing as in ExportDPIdAendern, but for the fixed imports of the modules.
void TDatei::ExportDPIdFestAendern(std::int32_t sender, std::uint32_t ids) {
    for (const auto& m : ModulZeiger())
        m->ChangeExportDPIdFesteImports(sender, static_cast<std::int32_t>(ids >> 16),
                                        static_cast<std::int32_t>(ids & 0xFFFF));
}

std::int32_t TDatei::IECAdresse(int art, std::int32_t modulId, std::int32_t dpId) const {
    // Only the low 16 bits of modulId take part in the search; an id that no module has gives 0.
    const TDLLModul* m = ModulMitId(static_cast<std::uint16_t>(modulId));
    return m ? m->IECInfo(art, dpId) : 0;
}

} // namespace host
