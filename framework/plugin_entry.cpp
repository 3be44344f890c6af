// The library entry and exit of a module plug-in and its 85 exports. Compiled
// into every plug-in (see kivo_add_module_plugin); the plug-in itself only
// defines fw::ModulErzeugen.
//
// Every export catches everything and answers its neutral result; a number the
// plug-in has not listed answers neutral results too. Lists follow the
// length-then-fill protocol: the length call builds the text and keeps it, and
// the fill call writes exactly that text, never more than was announced.

#include "framework/data.h"
#include "framework/u_dynamisch.h"
#include "framework/u_hilfe.h"
#include "framework/uexportwert.h"
#include "framework/uidverwaltung.h"
#include "framework/uimportpara.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/uparamobjekt.h"
#include "framework/urefparameter.h"
#include "framework/ustrings.h"
#include "platform/ansi.h"
#include "platform/exports.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include "FmModernDlg.h"
#include "KitStrings.h"
#include "ModernButtons.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <type_traits>

// Declared from the one list, so that every definition below has exactly the
// boundary signature.
#define KIVO_DECLARE_EXPORT(ord, name, req, ret, params) KIVO_EXPORT ret name params noexcept;
// Expands the macro once for each row of the list. The same list is expanded again after the last
// definition to compare the resulting types with the boundary's.
KIVO_PLUGIN_EXPORTS(KIVO_DECLARE_EXPORT)
#undef KIVO_DECLARE_EXPORT

namespace {

using namespace fw;
using boundary::Boolean;
using boundary::Integer;
using boundary::Word;

// ---------------------------------------------------------------- library

// Answers a framework message with the kit's message box; without a GUI
// application (a tool that loads the plug-in) the text goes to stderr.
int kitMeldung(const std::string& Text, bool MitAbbrechen) {
    // qobject_cast answers null for a null pointer too, so a process without an application object
    // takes this branch as well as one with a plain QCoreApplication, under which no widget may be
    // created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", Text.c_str());
        return MeldungOk;
    }
    // A message can arrive while no module is current, so the pointer is tested before the picture
    // is loaded.
    if (AktuellesModul) AktuellesModul->ThemenBildLaden();
    return kit::MeldungZeigen(QString::fromStdString(Text), 0, MitAbbrechen);
}

// A framework question in the kit's question box; without a GUI application No.
int kitFrage(const std::string& Text) {
    // Nobody can answer here, so the question is only printed and counts as No. The test is the
    // one kitMeldung makes.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", Text.c_str());
        return FrageNein;
    }
    if (AktuellesModul) AktuellesModul->ThemenBildLaden();
    return kit::FrageZeigen(QString::fromStdString(Text));
}

// Owns the one module object of the library. Exports reach it through bibliothek() and modul().
// Modul is null when creation failed, and exports that need it then answer their neutral results.
// Erneuern replaces the object, so a TModul pointer fetched before it must not be used afterwards.
struct TBibliothek {
    std::unique_ptr<TModul> Modul;
    // Whether the module has read a set or an image since it was made.
    bool Gelesen = false;

    // Runs during the loading of the library, so exceptions end here: a failure leaves Modul null
    // and the library still loads, with its exports callable.
    TBibliothek() {
        try {
            // The framework's units first: globals, registries, id management.
            Daten();
            BasisParamRegister();
            ReferenzListe();
            ParamObjektListe();
            ExportwertListe();
            IdVerwaltungZuruecksetzen();
            // Both handlers are set before Erzeugen, so a message or question raised while the
            // module is being built already reaches the kit.
            MeldungsAnzeigeSetzen(&kitMeldung);
            FrageAnzeigeSetzen(&kitFrage);
            // Help buttons of the plug-in's dialogs ask the host.
            kit::SetHilfeAufruf([](int kontext) { HilfeSenden(kontext); });
            Erzeugen();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "module plug-in: the module object could not be created: %s\n", e.what());
            // The module may exist already when a later step such as Aufloesen throws. It is
            // dropped, so that exports see either a finished module or none.
            Modul.reset();
        } catch (...) {
            std::fprintf(stderr, "module plug-in: the module object could not be created\n");
            Modul.reset();
        }
    }

    // Shared by loading and Erneuern, so both give a module in the same condition. An exception
    // passes to the caller: the constructor catches it at load, the export's sicher during a
    // renewal.
    void Erzeugen() {
        Modul = ModulErzeugen();
        // The library's own kit asks in the language of the deliverable's
        // string table, not in the one the host's kit was given.
        kit::SetLanguage(Sprache());
        // ModulErzeugen may answer null, and the exports handle that like a failed creation.
        if (Modul) Modul->Aufloesen();
    }

    // The module as the library made it, told the device and version announced
    // last: the old one freed, the registries as long as what still lives in them
    // (all empty once it is gone, so the new module gets the numbers of a library
    // just loaded), ids, reference numbers, units, country variant and defaults
    // file as at load. The host is told that the structure changed.
    void Erneuern() {
        // The old module has to go before the registries are shortened, as they stay as long as
        // whatever still lives in them. If it stayed, the new module's entries would be numbered
        // after the old ones.
        Modul.reset();
        Gelesen = false;
        fw::RegisterKuerzen();
        IdVerwaltungZuruecksetzen();
        ExpDPIdAenderungenLoeschen();
        TDaten& d = Daten();
        // A freshly made TDaten supplies the starting values, so they are not repeated here. Only
        // the fields listed below are put back; the rest of the global data stays, which is how an
        // announced device and version survive the renewal.
        const TDaten frisch;
        d.HoechsteAngeboteneEinheit = frisch.HoechsteAngeboteneEinheit;
        d.AktuelleDichteEinheit = frisch.AktuelleDichteEinheit;
        d.AktuelleBrennwertEinheit = frisch.AktuelleBrennwertEinheit;
        d.AktuelleEnergieEinheit = frisch.AktuelleEnergieEinheit;
        d.AktuelleLeistungsEinheit = frisch.AktuelleLeistungsEinheit;
        d.LandSpec.clear();
        d.VariabelDatei.clear();
        // Texts kept by a length call describe the old module. Without this, a fill call after the
        // renewal with the same argument would deliver the old module's list.
        GemerktVergessen();
        Erzeugen();
        // Set on the new object after its creation. The host reads it through the
        // StrukturGeaendert export, and fetching the list with GetModulPListe clears it.
        if (Modul) Modul->StrukturGeaendert = true;
    }

    // The module is freed while the message, question and help hooks are still set; only then are
    // they emptied. Exceptions are swallowed because one that leaves a destructor ends the
    // process.
    ~TBibliothek() {
        try {
            Modul.reset();
            ExpDPIdAenderungenLoeschen();
            MeldungsAnzeigeSetzen({});
            FrageAnzeigeSetzen({});
            kit::SetHilfeAufruf({});
        } catch (...) {
        }
    }

    // Defined further down, since the store it empties is declared after this struct.
    static void GemerktVergessen();
};

// A function-local static is built on the first call, so code that runs before the namespace-level
// reference below is initialised still gets a complete object.
TBibliothek& bibliothek() {
    static TBibliothek b;
    return b;
}

// Created when the library is loaded.
[[maybe_unused]] TBibliothek& kBeimLaden = bibliothek();

// Answers null when there is no module. Fetch it anew in each export, because a read of an image
// may have replaced the object since the last call.
TModul* modul() { return bibliothek().Modul.get(); }

// Runs an export body; any exception gives the neutral result.
template <class R, class F>
R sicher(const char* name, R neutral, F&& f) {
    try {
        // The body's result leaves unchanged. What it wrote through the caller's pointers before
        // throwing stays written, which is why several exports write their default answer first.
        return f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "module plug-in: %s failed: %s\n", name, e.what());
    } catch (...) {
        std::fprintf(stderr, "module plug-in: %s failed\n", name);
    }
    // Reached only after a caught exception, which has been named on stderr together with the
    // export.
    return neutral;
}

// A file that cannot be read or written is told to the user; the export then
// ends without a change of its own.
template <class F>
void mitDateiMeldung(F&& f) {
    // Only FileError stops here; other exceptions go on to sicher and end on stderr. The function
    // returns normally after the message, so a caller that must know whether the work was done
    // keeps a flag of its own, as Speichern does.
    try {
        f();
    } catch (const platform::FileError& e) {
        MeldungZeigen(e.what());
    }
}

// The form for exports without a result: it lends the body a dummy 0 and uses the form above. The
// explicit <int> and the third argument select that one, so this is no recursion.
template <class F>
void sicher(const char* name, F&& f) {
    sicher<int>(name, 0, [&] {
        f();
        return 0;
    });
}

// A macro because it must return from the lambda that uses it. That lambda deduces its result type
// from all its returns, which must agree, hence arguments such as Boolean{0} and Word{0} where a
// plain 0 would be an int.
#define MIT_MODUL(neutral)           \
    TModul* m = modul();             \
    if (!m) return neutral

// ---------------------------------------------------------------- texts

std::string ein(boundary::ConstShortString s) { return s ? platform::fromShortString(s) : std::string(); }

// A null target is ignored, so exports can hand their string argument on untested. Calling it
// twice is common here: first the answer for a failure, then the real text over it.
void aus(boundary::ShortString s, const std::string& text) {
    if (s) platform::toShortString(s, text);
}

// A text kept by a length call for its fill call, with the argument it was
// built for and the length announced.
struct TGemerkt {
    // Tells a kept empty text from no text at all: a list of length 0 built for the argument ""
    // would otherwise look just like an unused slot.
    bool Vorhanden = false;
    std::string Schluessel;
    std::string Text;  // Windows-1252, as written
};

// Each kind of list has one slot, so length calls of different kinds do not disturb each other.
// Within a kind the last one wins: after length calls for entries 7 and 8, a fill for 7 no longer
// finds its text and builds it again.
enum class TListe { ModulP, BlockP, Objekte, Exports, Imports, ExportWerte, Referenzen, Moegliche, ObjText };

std::map<TListe, TGemerkt>& gemerkte() {
    static std::map<TListe, TGemerkt> g;
    return g;
}

// operator[] makes an empty slot on first use, so the result is a valid reference even for a kind
// that was never asked for.
TGemerkt& gemerkt(TListe liste) { return gemerkte()[liste]; }

// Empties the slots of all kinds at once, whatever argument they were built for.
void TBibliothek::GemerktVergessen() { gemerkte().clear(); }

// Builds and keeps the text; answers its length in bytes, at most Grenze.
template <class F>
std::int64_t laengeMerken(TListe liste, std::string schluessel, F&& bauen,
                          std::int64_t grenze = 0x7FFFFFFF) {
    // Converted before it is measured, because the host receives Windows-1252: "ü" is two bytes in
    // UTF-8 but one here, so a length taken earlier would be too large.
    std::string text = platform::utf8ToAnsi(bauen());
    // With a limit of 0xFFFF a text of 70000 bytes is cut to 65535. The encoding has one byte per
    // character, so the cut cannot split one.
    if (static_cast<std::int64_t>(text.size()) > grenze) text.resize(static_cast<std::size_t>(grenze));
    TGemerkt& g = gemerkt(liste);
    g.Vorhanden = true;
    g.Schluessel = std::move(schluessel);
    g.Text = std::move(text);
    // The terminating zero is not counted. A length of 12 means that the fill call writes 13
    // bytes, and the host's buffer must have room for them.
    return static_cast<std::int64_t>(g.Text.size());
}

// Writes the text kept for this argument, or a text built anew when none is kept.
template <class F>
void fuellen(TListe liste, const std::string& schluessel, char* puffer, F&& bauen) {
    // Returns before the slot is touched, so a kept text survives a call without a buffer.
    if (!puffer) return;
    TGemerkt& g = gemerkt(liste);
    std::string text;
    // Both conditions are needed: a text kept for another argument has another length than the one
    // the host was told for this one.
    if (g.Vorhanden && g.Schluessel == schluessel) {
        text = std::move(g.Text);
        // A kept text serves one fill only. The slot is emptied, so a later fill without a new
        // length call shows the module's state at that time.
        g = TGemerkt{};
    } else {
        text = platform::utf8ToAnsi(bauen());
    }
    std::memcpy(puffer, text.data(), text.size());
    puffer[text.size()] = '\0';
}

// PNr is the host's number for an entry. A null answer means there is none with that number, and
// callers turn it into their neutral result.
TBasisParam* eintrag(Integer PNr) { return EintragVonPNummer(PNr); }
// Null both for an unknown number and for an entry of another class, since dynamic_cast passes
// null through. Exports built on it therefore treat the two cases alike.
TParameter* parameter(Integer PNr) { return dynamic_cast<TParameter*>(eintrag(PNr)); }

TParamObjekt* objekt(Integer ObjNr) {
    const auto& liste = ParamObjektListe();
    // ObjNr is a position in the object registry counted from 0: with 5 objects, 0 to 4 are valid,
    // while -1 and 5 give null.
    if (ObjNr < 0 || static_cast<std::size_t>(ObjNr) >= liste.size()) return nullptr;
    return liste[static_cast<std::size_t>(ObjNr)];
}

std::string moeglicheInhalte(Integer PNr) {
    TBasisParam* e = eintrag(PNr);
    if (!e) return {};
    TStringListe zeilen;
    // The stored contents are turned into display text one by one: KurzText is applied first, then
    // the entry's own conversion. The order of the entry's list is kept.
    for (const std::string& inhalt : e->MoeglicheInhalte) zeilen.push_back(e->InhaltZuText(KurzText(inhalt)));
    return ListenText(zeilen);
}

std::string blockPListe(Integer PNr) {
    // An entry that is not a block has no list of its own and gives an empty text, as an unknown
    // number does.
    auto* block = dynamic_cast<TParameterBlock*>(eintrag(PNr));
    return block ? block->PListeText() : std::string();
}

TStringListe kriterienZeilen(boundary::Criteria k) {
    // The criteria arrive in the ANSI encoding and become UTF-8 before they are split, the reverse
    // of what laengeMerken does with the answer. Null means no criteria.
    return k ? ZeilenZerlegen(platform::ansiToUtf8(k)) : TStringListe{};
}

// The follow-up of every read: not loaded, missing reference numbers, refresh.
void nachDemLesen(TModul& m) {
    // The host ends this state with the ModuleLoaded export once it has finished.
    m.SetGeladen(false);
    m.RefNrVergeben();
    m.Aktualisieren();
}

// An image is the module's whole parameter memory: it is read into the module as
// the library made it. A module that has read a set or an image already is made
// anew first (the framework's objects keep what a read gave them), so the host can
// check an image against the library it has loaded.
bool binaerLesen(const std::uint8_t* Puffer, std::int64_t Laenge) {
    TBibliothek& b = bibliothek();
    // The first image after loading goes straight into the module as made. From the second read
    // on, or after an ini read through Lesen, the module is replaced first, so values from the
    // earlier read cannot show through.
    if (b.Modul && b.Gelesen) b.Erneuern();
    // Fetched only after the possible renewal, which frees the old object.
    TModul* m = modul();
    if (!m) return false;
    // Set before the attempt, because a read that fails may have changed part of the module
    // already. The next image then starts from a new module as well.
    b.Gelesen = true;
    bool ok = false;
    try {
        // A null buffer is passed on only with length 0; with any other length the read is refused
        // without calling the module.
        ok = (Puffer || Laenge == 0) && m->SetBinaerdaten(Puffer, Laenge);
    } catch (...) {
        ok = false;
    }
    // Runs after a failed read too, so that whatever was taken over before the failure is numbered
    // and refreshed. The caller still gets false.
    nachDemLesen(*m);
    return ok;
}

} // namespace

// ---------------------------------------------------------------- the exports

// The boundary's pointer type with noexcept: no export lets an exception through.
template <typename F> struct NoexceptZeiger;
// Since C++17 noexcept is part of a function's type, so the pointer types would not compare equal
// without adding it. The primary template has no definition, so a boundary type that is no plain
// function pointer does not compile.
template <typename R, typename... A> struct NoexceptZeiger<R (*)(A...)> { using type = R (*)(A...) noexcept; };

// The leading :: picks the export itself, as fw has functions of the same name, GetLandSpec for
// one. A mismatch stops the build with the export's name as the message.
#define KIVO_CHECK_SIGNATURE(ord, name, req, ret, params) \
    static_assert(std::is_same_v<decltype(&::name), NoexceptZeiger<boundary::fn::name>::type>, #name);

Integer GetIECInfo(Integer Art, Integer Id) noexcept {
    return sicher<Integer>("GetIECInfo", 0, [&] {
        MIT_MODUL(0);
        return m->GetIECInfo(Art, Id);
    });
}

void LesenKonvertiertAnkuendigen() noexcept {
    sicher("LesenKonvertiertAnkuendigen", [&] {
        // Only sets the module's mark; nothing is read in this call.
        if (TModul* m = modul()) m->LesenKonvertiert = true;
    });
}

Boolean IstAbgeschaltet() noexcept {
    return sicher<Boolean>("IstAbgeschaltet", 0, [&] {
        MIT_MODUL(Boolean{0});
        return boundary::toBoolean(m->IstAbgeschaltet());
    });
}

void GetSchnittstellenInfo(Boolean* A, Boolean* B, Boolean* C) noexcept {
    sicher("GetSchnittstellenInfo", [&] {
        TModul* m = modul();
        // All three pointers must be given; if one is null, none of the values is touched.
        if (!m || !A || !B || !C) return;
        // The arguments carry values in both directions. Any byte but 0 counts as true, so a
        // caller's 255 that the module leaves true stays 255 and is not rewritten.
        bool a = *A != 0, b = *B != 0, c = *C != 0;
        m->GetSchnittstellenInfo(a, b, c);
        // A result the module did not change keeps the caller's byte.
        if (a != (*A != 0)) *A = boundary::toBoolean(a);
        if (b != (*B != 0)) *B = boundary::toBoolean(b);
        if (c != (*C != 0)) *C = boundary::toBoolean(c);
    });
}

void ChangeExportDPIdFesteImports(Integer ModulId, Integer AlteId, Integer NeueId) noexcept {
    sicher("ChangeExportDPIdFesteImports", [&] {
        if (TModul* m = modul())
            m->ChangeExportDPIdFesteImports(static_cast<Word>(ModulId), static_cast<Word>(AlteId),
                                            static_cast<Word>(NeueId));
    });
}

void GeaenderteExportDPidsAbarbeiten() noexcept {
    sicher("GeaenderteExportDPidsAbarbeiten", [&] {
        if (TModul* m = modul()) m->GeaenderteExportDPidsAbarbeiten();
    });
}

void DPIdsKorrigieren() noexcept {
    sicher("DPIdsKorrigieren", [&] {
        if (TModul* m = modul()) m->DPIdsKorrigieren();
    });
}

void ChangeExportDPId(Integer ModulId, Integer AlteId, Integer NeueId) noexcept {
    sicher("ChangeExportDPId", [&] {
        if (TModul* m = modul())
            m->ChangeExportDPId(static_cast<Word>(ModulId), static_cast<Word>(AlteId),
                                static_cast<Word>(NeueId));
    });
}

void WritePrintDataToFile(boundary::ConstShortString Dateiname, Integer Modus) noexcept {
    sicher("WritePrintDataToFile", [&] {
        // A file failure is shown to the user as a message, while any other exception is only
        // logged by sicher.
        if (TModul* m = modul()) mitDateiMeldung([&] { m->WritePrintDataToFile(ein(Dateiname), Modus); });
    });
}

void GetLandSpec(boundary::ShortString S) noexcept {
    // The fw:: names the framework's function apart from this export of the same name. It works on
    // global data, so an answer is possible without a module.
    sicher("GetLandSpec", [&] { aus(S, fw::GetLandSpec()); });
}

void LandSpecBekanntgeben(boundary::ConstShortString LandSpec) noexcept {
    sicher("LandSpecBekanntgeben", [&] { fw::LandSpecBekanntgeben(ein(LandSpec)); });
}

void ModuleLoaded() noexcept {
    sicher("ModuleLoaded", [&] {
        // The counterpart of nachDemLesen, which clears this state after each read. The host
        // therefore has to call it again after a further read.
        if (TModul* m = modul()) m->SetGeladen(true);
    });
}

void GetSubPListe(Integer Id, boundary::TextBuffer P) noexcept {
    sicher("GetSubPListe", [&] {
        // This list bypasses the kept texts: the module writes into the buffer itself, and the
        // length export likewise asks the module directly.
        if (TModul* m = modul(); m && P) m->GetSubPListe(Id, P);
    });
}

Integer GetLaengeSubPListe(Integer Id) noexcept {
    return sicher<Integer>("GetLaengeSubPListe", 0, [&] {
        MIT_MODUL(0);
        return m->GetLaengeSubPListe(Id);
    });
}

void GetEichPListe(boundary::TextBuffer P) noexcept {
    sicher("GetEichPListe", [&] {
        if (TModul* m = modul(); m && P) m->GetEichListe(P);
    });
}

Integer GetLaengeEichPListe() noexcept {
    return sicher<Integer>("GetLaengeEichPListe", 0, [&] {
        MIT_MODUL(0);
        return m->GetEichListeLaenge();
    });
}

Boolean SetBinaer(const std::uint8_t* Puffer, Integer Laenge) noexcept {
    // Shares binaerLesen with SetBinaerdaten, including the renewal of the module. The two differ
    // in the type of the length: this one takes an Integer, the other a Word.
    return sicher<Boolean>("SetBinaer", 0, [&] { return boundary::toBoolean(binaerLesen(Puffer, Laenge)); });
}

void GetBinaer(std::uint8_t* Puffer, Integer Laenge) noexcept {
    sicher("GetBinaer", [&] {
        // The false selects the full image and has to match the one in GetLaengeBinaer;
        // GetBinaerdatenOnline and its length call both pass true instead.
        if (TModul* m = modul(); m && Puffer) m->GetBinaerdaten(Puffer, Laenge, false);
    });
}

Integer GetLaengeBinaer() noexcept {
    return sicher<Integer>("GetLaengeBinaer", 0, [&] {
        MIT_MODUL(0);
        return m->GetBinaerLaenge(false);
    });
}

Boolean ImportMagEinheit(Integer DPId, Integer Einheit) noexcept {
    // The neutral answer is 1 here, not 0: without a module, or after an exception, the unit
    // counts as accepted.
    return sicher<Boolean>("ImportMagEinheit", 1, [&] {
        MIT_MODUL(Boolean{1});
        return boundary::toBoolean(m->ImportMagEinheit(static_cast<std::uint16_t>(DPId), Einheit));
    });
}

Integer GetExportEinheit(Integer DPId) noexcept {
    return sicher<Integer>("GetExportEinheit", 0, [&] {
        MIT_MODUL(0);
        return m->GetExportEinheit(DPId);
    });
}

void SetExpanded(Integer PNr, Integer Wert) noexcept {
    sicher("SetExpanded", [&] {
        if (TBasisParam* e = eintrag(PNr)) e->SetExpanded(Wert);
    });
}

Integer GetExpanded(Integer PNr) noexcept {
    return sicher<Integer>("GetExpanded", 0, [&] {
        TBasisParam* e = eintrag(PNr);
        return e ? e->GetExpanded() : 0;
    });
}

void GetModulObjText(boundary::TextBuffer P) noexcept {
    sicher("GetModulObjText", [&] {
        TModul* m = modul();
        // Writes an empty text directly, because the builder below uses m without a test. The
        // length export answers 0 in this case, which fits the single zero byte.
        if (!m) {
            if (P) *P = '\0';
            return;
        }
        fuellen(TListe::ObjText, "", P, [&] { return m->GetObjText(); });
    });
}

Integer GetLaengeObjText() noexcept {
    return sicher<Integer>("GetLaengeObjText", 0, [&] {
        MIT_MODUL(0);
        return static_cast<Integer>(laengeMerken(TListe::ObjText, "", [&] { return m->GetObjText(); }));
    });
}

void SetImport(Integer DPId, boundary::ConstShortString Text) noexcept {
    sicher("SetImport", [&] {
        if (TModul* m = modul()) m->SetImport(static_cast<std::uint16_t>(DPId), ein(Text));
    });
}

void GetImportPListe(boundary::TextBuffer P) noexcept {
    sicher("GetImportPListe", [&] {
        TModul* m = modul();
        // The builder tests m itself, so this pair keeps and fills an empty text even when there
        // is no module.
        fuellen(TListe::Imports, "", P, [&] { return m ? m->GetImportPListe() : std::string(); });
    });
}

Word GetLaengeImportPListe() noexcept {
    return sicher<Word>("GetLaengeImportPListe", 0, [&] {
        TModul* m = modul();
        // The exact length; a text beyond what a Word can announce is cut there.
        return static_cast<Word>(laengeMerken(
            TListe::Imports, "", [&] { return m ? m->GetImportPListe() : std::string(); }, 0xFFFF));
    });
}

void GetDSfGAdressen(std::uint8_t* Puffer, Integer Anzahl) noexcept {
    sicher("GetDSfGAdressen", [&] {
        if (TModul* m = modul(); m && Puffer) m->GetDSfGAdressen(Puffer, Anzahl);
    });
}

void GetEAKarten(std::uint8_t* Puffer, Integer Anzahl) noexcept {
    sicher("GetEAKarten", [&] {
        if (TModul* m = modul(); m && Puffer) m->GetEAKarten(Puffer, Anzahl);
    });
}

void ChangeEinheit(Integer AlteEinheit, Integer NeueEinheit) noexcept {
    sicher("ChangeEinheit", [&] {
        if (TModul* m = modul()) m->ChangeEinheit(AlteEinheit, NeueEinheit);
    });
}

void GeraetUndVersionBekanntgeben(boundary::ConstShortString Geraet, boundary::ConstShortString Version,
                                  Boolean Umsetzen) noexcept {
    sicher("GeraetUndVersionBekanntgeben",
           [&] { fw::GeraetUndVersionBekanntgeben(ein(Geraet), ein(Version), Umsetzen != 0); });
}

void SetOnlineGeaendertModul(Boolean Wert) noexcept {
    sicher("SetOnlineGeaendertModul", [&] {
        if (TModul* m = modul()) m->SetOnlineGeaendert(Wert != 0);
    });
}

Boolean GetOnlineGeaendertModul() noexcept {
    return sicher<Boolean>("GetOnlineGeaendertModul", 0, [&] {
        MIT_MODUL(Boolean{0});
        return boundary::toBoolean(m->GetOnlineGeaendert());
    });
}

Integer GetItemRefNr(Integer PNr) noexcept {
    return sicher<Integer>("GetItemRefNr", 0, [&] {
        TParameter* p = parameter(PNr);
        return p ? p->GetItemRefNr() : 0;
    });
}

void SetOnlineGeaendert(Integer PNr, Boolean Wert) noexcept {
    sicher("SetOnlineGeaendert", [&] {
        if (TParameter* p = parameter(PNr)) p->SetOnlineGeaendert(Wert != 0);
    });
}

Boolean GetOnlineGeaendert(Integer PNr) noexcept {
    return sicher<Boolean>("GetOnlineGeaendert", 0, [&] {
        TParameter* p = parameter(PNr);
        return boundary::toBoolean(p && p->GetOnlineGeaendert());
    });
}

Boolean SetBinaerdatenOnline(Integer PNr, const std::uint8_t* Puffer, Integer Laenge) noexcept {
    return sicher<Boolean>("SetBinaerdatenOnline", 0, [&] {
        TParameter* p = parameter(PNr);
        // Evaluated from left to right: an unknown number or a null buffer gives false before the
        // parameter is asked to take the data.
        return boundary::toBoolean(p && Puffer && p->SetOnlineBinaer(Puffer, static_cast<std::uint16_t>(Laenge)));
    });
}

void GetBinaerdatenOnline(std::uint8_t* Puffer, Word Laenge) noexcept {
    sicher("GetBinaerdatenOnline", [&] {
        if (TModul* m = modul(); m && Puffer) m->GetBinaerdaten(Puffer, Laenge, true);
    });
}

Integer GetLaengeBinaerdatenOnline() noexcept {
    return sicher<Integer>("GetLaengeBinaerdatenOnline", 0, [&] {
        MIT_MODUL(0);
        return m->GetBinaerLaenge(true);
    });
}

void GetParamInhaltFromName(boundary::ConstShortString Name, boundary::ShortString S) noexcept {
    sicher("GetParamInhaltFromName", [&] {
        // Text 10113 is the answer for a name that is not found. It is written first, so it also
        // remains when building the real text throws.
        aus(S, LadeString(10113));
        TBasisParam* e = EintragVonName(ein(Name));
        if (!e) return;
        std::string text = InhaltAlsText(*e);
        // Marks the content of an import entry with a leading "@", so "12" becomes "@12".
        // GetInhalt returns the same content without the mark.
        if (e->Bearbeitungsart == BearbeitungImport) text = "@" + text;
        aus(S, text);
    });
}

void GetParamBezeichnungFromName(boundary::ConstShortString Name, Boolean Formatiert, boundary::ShortString S) noexcept {
    sicher("GetParamBezeichnungFromName", [&] {
        aus(S, LadeString(10113));
        TBasisParam* e = EintragVonName(ein(Name));
        if (!e) return;
        auto* p = dynamic_cast<TParameter*>(e);
        // The condition groups as (Formatiert && p). An entry that is no TParameter has no
        // formatted name, so it gives its plain one even when the formatted one was asked for.
        aus(S, Formatiert && p ? p->GetBezeichnungFormatiert() : e->GetBezeichnung());
    });
}

void GetModulPExportDPs(boundary::TextBuffer P) noexcept {
    sicher("GetModulPExportDPs", [&] {
        // Built from the registry of export values and not from the module, so no module is
        // needed; an empty registry is simply passed to NummernListe.
        fuellen(TListe::Exports, "", P, [] { return NummernListe(ExportwertListe()); });
    });
}

Integer GetLaengeModulPExportDPs() noexcept {
    return sicher<Integer>("GetLaengeModulPExportDPs", 0, [&] {
        return static_cast<Integer>(laengeMerken(TListe::Exports, "", [] { return NummernListe(ExportwertListe()); }));
    });
}

void GetBezeichnungExportDP(Integer ExpNr, boundary::ShortString S) noexcept {
    sicher("GetBezeichnungExportDP", [&] {
        TExportwert* e = ExportwertVonNummer(ExpNr);
        aus(S, e ? e->GetBezeichnung() : std::string());
    });
}

void SetZugriffsflagExportDP(Integer ExpNr, Integer Bit, Boolean Wert) noexcept {
    sicher("SetZugriffsflagExportDP", [&] {
        if (TExportwert* e = ExportwertVonNummer(ExpNr)) e->SetZugriffsflag(Bit, Wert != 0);
    });
}

Boolean GetZugriffsflagExportDP(Integer ExpNr, Integer Bit) noexcept {
    return sicher<Boolean>("GetZugriffsflagExportDP", 0, [&] {
        TExportwert* e = ExportwertVonNummer(ExpNr);
        return boundary::toBoolean(e && e->GetZugriffsflag(Bit));
    });
}

void GetParameterRef(boundary::TextBuffer P) noexcept {
    sicher("GetParameterRef", [&] {
        TModul* m = modul();
        fuellen(TListe::Referenzen, "", P, [&] { return m ? m->GetParameterRef() : std::string(); });
    });
}

Integer GetLaengeParameterRef() noexcept {
    return sicher<Integer>("GetLaengeParameterRef", 0, [&] {
        TModul* m = modul();
        return static_cast<Integer>(
            laengeMerken(TListe::Referenzen, "", [&] { return m ? m->GetParameterRef() : std::string(); }));
    });
}

Integer GetHilfeKontext(Integer PNr) noexcept {
    return sicher<Integer>("GetHilfeKontext", 0, [&] {
        TBasisParam* e = eintrag(PNr);
        return e ? e->GetHilfeKontext() : 0;
    });
}

Boolean GetVerweisAufPItemVorhanden(Integer PNr) noexcept {
    return sicher<Boolean>("GetVerweisAufPItemVorhanden", 0, [&] {
        TParameter* p = parameter(PNr);
        return boundary::toBoolean(p && p->HatItem());
    });
}

Boolean SetBinaerdaten(const std::uint8_t* Puffer, Word Laenge) noexcept {
    return sicher<Boolean>("SetBinaerdaten", 0, [&] { return boundary::toBoolean(binaerLesen(Puffer, Laenge)); });
}

void GetDPBezeichnung(Integer Art, Integer Id, boundary::ShortString S) noexcept {
    sicher("GetDPBezeichnung", [&] {
        // Cleared first, so a missing module and an Art other than 1, 2 or 3 both leave an empty
        // text.
        aus(S, "");
        TModul* m = modul();
        if (!m) return;
        switch (Art) {
        // Exports and imports are looked up by a 16-bit id, so 65537 would ask for id 1. Art 3
        // passes its number on unchanged.
        case 1: aus(S, m->GetExportDPBezeichnung(static_cast<std::uint16_t>(Id))); break;
        case 2: aus(S, m->GetImportDPBezeichnung(static_cast<std::uint16_t>(Id))); break;
        case 3: aus(S, m->GetParameterDPBezeichnung(Id)); break;
        default: break;
        }
    });
}

void GetVerknuepftenExport(Integer PNr, Word* ModulId, Word* DPId, Word* Einheit) noexcept {
    sicher("GetVerknuepftenExport", [&] {
        if (!ModulId || !DPId || !Einheit) return;
        *ModulId = *DPId = *Einheit = 0;
        TBasisParam* e = eintrag(PNr);
        // The three results are already 0 at this point. An import fills all of them; a reference
        // fills only the first two and leaves the unit at 0. An unknown number makes both casts
        // fail, so the zeros stay.
        if (auto* import = dynamic_cast<TImportParameter*>(e)) {
            *ModulId = static_cast<Word>(import->GetExpModulId());
            *DPId = static_cast<Word>(import->GetExpDPId());
            *Einheit = static_cast<Word>(import->GetImportEinheit());
        } else if (auto* ref = dynamic_cast<TRefParameter*>(e)) {
            *ModulId = static_cast<Word>(ref->GetExpModulId());
            *DPId = static_cast<Word>(ref->GetExpRefId());
        }
    });
}

Word GetModulID() noexcept {
    return sicher<Word>("GetModulID", 0, [&] {
        MIT_MODUL(Word{0});
        return m->ModulId;
    });
}

void GetModulPListeLaufzeit(boundary::TextBuffer P) noexcept {
    sicher("GetModulPListeLaufzeit", [&] {
        fuellen(TListe::Objekte, "", P, [] { return NummernListe(ParamObjektListe()); });
    });
}

Integer GetLaengeModulPListeLaufzeit() noexcept {
    return sicher<Integer>("GetLaengeModulPListeLaufzeit", 0, [&] {
        return static_cast<Integer>(laengeMerken(TListe::Objekte, "", [] { return NummernListe(ParamObjektListe()); }));
    });
}

void GetBezeichnungLaufzeit(Integer ObjNr, boundary::ShortString S) noexcept {
    sicher("GetBezeichnungLaufzeit", [&] {
        TParamObjekt* o = objekt(ObjNr);
        aus(S, o ? o->Name : std::string());
    });
}

void SetZugriffsflagLaufzeit(Integer ObjNr, Integer Bit, Boolean Wert) noexcept {
    sicher("SetZugriffsflagLaufzeit", [&] {
        if (TParamObjekt* o = objekt(ObjNr)) o->SetZugriffsflag(Bit, Wert != 0);
    });
}

Boolean GetZugriffsflagLaufzeit(Integer ObjNr, Integer Bit) noexcept {
    return sicher<Boolean>("GetZugriffsflagLaufzeit", 0, [&] {
        TParamObjekt* o = objekt(ObjNr);
        return boundary::toBoolean(o && o->GetZugriffsflag(Bit));
    });
}

void SetZugriffsflag(Integer PNr, Integer Bit, Boolean Wert) noexcept {
    sicher("SetZugriffsflag", [&] {
        if (TBasisParam* e = eintrag(PNr)) e->SetZugriffsflag(Bit, Wert != 0);
    });
}

Boolean GetZugriffsflag(Integer PNr, Integer Bit) noexcept {
    return sicher<Boolean>("GetZugriffsflag", 0, [&] {
        TBasisParam* e = eintrag(PNr);
        return boundary::toBoolean(e && e->GetZugriffsflag(Bit));
    });
}

Integer GetLaengeBinaerdaten() noexcept {
    return sicher<Integer>("GetLaengeBinaerdaten", 0, [&] {
        MIT_MODUL(0);
        return m->GetBinaerLaenge(false);
    });
}

void GetBinaerdaten(std::uint8_t* Puffer, Word Laenge) noexcept {
    sicher("GetBinaerdaten", [&] {
        if (TModul* m = modul(); m && Puffer) m->GetBinaerdaten(Puffer, Laenge, false);
    });
}

Boolean StrukturGeaendert() noexcept {
    return sicher<Boolean>("StrukturGeaendert", 0, [&] {
        MIT_MODUL(Boolean{0});
        // Reading the mark does not clear it, so the host can ask repeatedly until it fetches the
        // new list with GetModulPListe.
        return boundary::toBoolean(m->StrukturGeaendert);
    });
}

boundary::Handle GetInstanzHandle() noexcept {
    return sicher<boundary::Handle>("GetInstanzHandle", nullptr,
                                    [] { return reinterpret_cast<boundary::Handle>(InstanzHandle()); });
}

void SetSichtbar(Integer PNr, Boolean Wert) noexcept {
    sicher("SetSichtbar", [&] {
        if (TBasisParam* e = eintrag(PNr)) e->SetSichtbar(Wert != 0);
    });
}

Boolean GetSichtbar(Integer PNr) noexcept {
    return sicher<Boolean>("GetSichtbar", 0, [&] {
        TBasisParam* e = eintrag(PNr);
        return boundary::toBoolean(e && e->GetSichtbar());
    });
}

void GetModulBezeichnung(boundary::ShortString S) noexcept {
    sicher("GetModulBezeichnung", [&] {
        TModul* m = modul();
        aus(S, m ? m->GetModulBezeichnung() : std::string());
    });
}

// Tells the host that this module's sections did not reach the file.
void speicherFehlerMelden(TModul& m) {
    // Without a host window nobody can be told, and nothing is sent. The module's id goes along,
    // so the host can see which module's data failed to be saved.
    if (const KivoWnd host = HostFensterSuchen())
        KivoSendMessage(host, KivoRegisterMessage(boundary::SpeicherFehlerNachricht), m.ModulId, 0);
}

void Speichern(boundary::IniFileName IniDatei, Integer Modus) noexcept {
    sicher("Speichern", [&] {
        TModul* m = modul();
        if (!m || !IniDatei) return;
        // Becomes true only after updateFile has returned. It is the one sign of success, because
        // mitDateiMeldung returns normally even after a file error.
        bool geschrieben = false;
        try {
            mitDateiMeldung([&] {
                platform::IniFile ini(IniDatei);
                m->SchreibeIni(ini, Modus);
                ini.updateFile();
                geschrieben = true;
            });
        } catch (...) {
            // Exceptions other than FileError arrive here. The host is told first; the rethrow
            // then lets sicher log the cause.
            speicherFehlerMelden(*m);
            throw;
        }
        // Reached after a file error that the user has already seen. The host hears of it
        // separately, since this export has no result to return.
        if (!geschrieben) speicherFehlerMelden(*m);
    });
}

void Lesen(boundary::IniFileName IniDatei, Integer Modus) noexcept {
    sicher("Lesen", [&] {
        TModul* m = modul();
        if (!m || !IniDatei) return;
        // Marks the module as used before the file is opened, so even a failed read makes the next
        // image start from a new module. An ini read itself does not renew the module and works on
        // its present state.
        bibliothek().Gelesen = true;
        mitDateiMeldung([&] {
            platform::IniFile ini(IniDatei);
            m->LeseIni(ini, Modus);
        });
        // Follows also when a file error was reported, because mitDateiMeldung has swallowed it by
        // then.
        nachDemLesen(*m);
    });
}

void GetRegisterseite(Integer PNr, boundary::ShortString S) noexcept {
    sicher("GetRegisterseite", [&] {
        TBasisParam* e = eintrag(PNr);
        aus(S, e ? e->Registerseite : std::string());
    });
}

void SetInhalt(Integer PNr, boundary::ConstShortString Text) noexcept {
    sicher("SetInhalt", [&] {
        if (TBasisParam* e = eintrag(PNr)) InhaltAusTextSetzen(*e, ein(Text));
    });
}

void GetMoeglicheInhalte(Integer PNr, boundary::TextBuffer P) noexcept {
    sicher("GetMoeglicheInhalte", [&] {
        // The entry's number is the key, so a text kept for entry 7 is never handed out for entry
        // 8; for 8 it is built on the spot.
        fuellen(TListe::Moegliche, std::to_string(PNr), P, [&] { return moeglicheInhalte(PNr); });
    });
}

Integer GetLaengeMoeglicheInhalte(Integer PNr) noexcept {
    return sicher<Integer>("GetLaengeMoeglicheInhalte", 0, [&] {
        return static_cast<Integer>(
            laengeMerken(TListe::Moegliche, std::to_string(PNr), [&] { return moeglicheInhalte(PNr); }));
    });
}

std::uint8_t GetBearbeitungsart(Integer PNr) noexcept {
    return sicher<std::uint8_t>("GetBearbeitungsart", 0, [&] {
        TBasisParam* e = eintrag(PNr);
        return e ? e->Bearbeitungsart : std::uint8_t{0};
    });
}

void GetInhalt(Integer PNr, boundary::ShortString S) noexcept {
    sicher("GetInhalt", [&] {
        TBasisParam* e = eintrag(PNr);
        aus(S, e ? InhaltAlsText(*e) : std::string());
    });
}

void GetBezeichnung(Integer PNr, Boolean Formatiert, boundary::ShortString S) noexcept {
    sicher("GetBezeichnung", [&] {
        aus(S, "");
        TBasisParam* e = eintrag(PNr);
        if (!e) return;
        auto* p = dynamic_cast<TParameter*>(e);
        aus(S, Formatiert && p ? p->GetBezeichnungFormatiert() : e->GetBezeichnung());
    });
}

Boolean DialogAusfuehren(Integer PNr, Boolean NurLesen) noexcept {
    return sicher<Boolean>("DialogAusfuehren", 0, [&] {
        // What the dialog deletes is freed once it has returned.
        const TDialogLauf lauf;
        // Loaded before the entry's dialog is started, as the kit's messages and questions do it
        // too.
        if (TModul* m = modul()) m->ThemenBildLaden();
        TBasisParam* e = eintrag(PNr);
        // Holds the entry's own module for the length of the dialog, or null for an unknown
        // number. Locals are destroyed in reverse order, so this ends before lauf, whose cleanup
        // comes last.
        const TModulRahmen rahmen(e ? e->Modul() : nullptr);
        // An entry without a dialog answers false, as an unknown number does. Otherwise the result
        // is what the dialog function returns.
        return boundary::toBoolean(e && e->OnDialog && e->OnDialog(NurLesen != 0));
    });
}

void GetPBlockPListe(Integer PNr, boundary::TextBuffer P) noexcept {
    sicher("GetPBlockPListe", [&] {
        fuellen(TListe::BlockP, std::to_string(PNr), P, [&] { return blockPListe(PNr); });
    });
}

Integer GetLaengePBlockPListe(Integer PNr) noexcept {
    return sicher<Integer>("GetLaengePBlockPListe", 0, [&] {
        return static_cast<Integer>(laengeMerken(TListe::BlockP, std::to_string(PNr), [&] { return blockPListe(PNr); }));
    });
}

void GetModulPListe(boundary::TextBuffer P) noexcept {
    sicher("GetModulPListe", [&] {
        TModul* m = modul();
        fuellen(TListe::ModulP, "", P, [&] { return m ? m->GetModulPListe() : std::string(); });
        // Cleared only after the fill, so the mark survives if building the list throws. The
        // length call leaves it alone, because the host does not have the list at that point.
        if (m) m->StrukturGeaendert = false;
    });
}

Integer GetLaengeModulPListe() noexcept {
    return sicher<Integer>("GetLaengeModulPListe", 0, [&] {
        TModul* m = modul();
        return static_cast<Integer>(
            laengeMerken(TListe::ModulP, "", [&] { return m ? m->GetModulPListe() : std::string(); }));
    });
}

Integer GetLaengeExports(boundary::Criteria Kriterien) noexcept {
    return sicher<Integer>("GetLaengeExports", 0, [&] {
        TModul* m = modul();
        // Null becomes an empty key, as a std::string must not be built from a null pointer. The
        // key is the text exactly as passed, so the fill call must repeat the same criteria to get
        // the announced text.
        const std::string schluessel = Kriterien ? Kriterien : "";
        return static_cast<Integer>(laengeMerken(TListe::ExportWerte, schluessel, [&] {
            return m ? m->GetExportWerte(kriterienZeilen(Kriterien)) : std::string();
        }));
    });
}

void GetExportWerte(boundary::Criteria Kriterien, boundary::TextBuffer P) noexcept {
    sicher("GetExportWerte", [&] {
        TModul* m = modul();
        const std::string schluessel = Kriterien ? Kriterien : "";
        // The builder runs, if at all, inside this call, so the caller's criteria pointer need not
        // outlive it.
        fuellen(TListe::ExportWerte, schluessel, P, [&] {
            return m ? m->GetExportWerte(kriterienZeilen(Kriterien)) : std::string();
        });
    });
}

// Compares each export with the boundary at compile time and produces no code that runs. A new row
// in the list is thereby declared and checked without a change here, but it still needs its
// definition above.
KIVO_PLUGIN_EXPORTS(KIVO_CHECK_SIGNATURE)
#undef KIVO_CHECK_SIGNATURE
