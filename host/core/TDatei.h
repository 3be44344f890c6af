#pragma once
// The open parametrization of one device: its file, its module bindings, its
// memory budgets and the rule sections of standard parametrizations.

#include "host/core/Satzdokument.h"
#include "host/core/TDLLModul.h"
#include "host/core/TRessourcen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IniFile;
class ReplacementFile;
} // namespace platform

namespace host {

struct GelesenerSatz;

// What a container read left undone: records whose module is not bound, and records
// that hold no image at all.
struct ContainerBefund {
    std::vector<std::string> NichtGebunden, OhneDaten;
};

// Save modes passed to the plug-ins.
enum : int { ModusNormal = 1, ModusNachBinaer = 3, ModusKonvertiert = 4, ModusEinzelmodul = 5,
             ModusStandard = 6 };

// Appends the 06 0D + CRC-32 trailer to a file image.
std::string MitPruefsumme(std::string bytes);
// Replaces pfad by the document's text with that trailer, written in pieces.
void MitPruefsummeSchreiben(const std::string& pfad, const platform::IniFile& ini);

class TDatei {
public:
    TDatei();
    ~TDatei();
    TDatei(const TDatei&) = delete;
    TDatei& operator=(const TDatei&) = delete;

    std::string Geraet, Dateiname, Version, Revision;
    std::vector<std::unique_ptr<TDLLModul>> Module;
    bool Geaendert = false;
    bool NurLesen = false;
    bool Pruefmarke = false;
    bool BinaerLesenAktiv = false;
    // Read only to be checked and then dropped (the container's read-back): nothing
    // looks at the modules' parameter trees, so they are not made again.
    bool NurPruefen = false;
    bool Beschaeftigt = false;
    std::unique_ptr<TRessourcen> Ressourcen;
    std::unique_ptr<std::vector<std::string>> IncludeSections, ExcludeSections, IncludeOneOf;
    std::unique_ptr<std::vector<std::string>> MustHave, MayHave;  // name=value lines
    // The file StandPfad as it stood when it was read or last saved: a save over
    // it tells whether another program has written it since.
    std::string StandPfad;
    Dateistand Stand;
    // Such a file is replaced only when the user agrees (the window); false: the
    // save is refused (the command line).
    bool FremdeAenderungFragen = true;

    // Opens Dateiname (CRC check, header, budgets, modules, reading); with an
    // empty name only the modules of Geraet/Version are loaded. Throws
    // platform::FileError for a file that cannot be loaded at all. gelesen, when
    // given, keeps the document as read.
    bool Oeffnen(GelesenerSatz* gelesen = nullptr);
    bool ModuleLaden(const std::vector<std::string>* eintraege);
    void KopfLesen(const platform::IniFile& ini);
    void KopfAusDateiLesen();
    void Bekanntgeben();
    // Saves into a new file that replaces the old one only when complete;
    // false (with a message) when anything failed, the old file then untouched.
    bool Speichern(int modus);
    bool SpeichernAls(const std::string& pfad, int modus);
    // The module's sections alone as the file ziel (the module window's
    // "Modul speichern..."), replaced the same way.
    bool EinzelmodulSpeichern(TDLLModul& modul, const std::string& ziel);
    // Remembers how Dateiname stands on disk now (before it is read).
    void StandMerken();
    // Whether ziel may be replaced: false when the user keeps a version that
    // another program wrote since the set was read; throws platform::FileError
    // when it may not (not writable, or such a version on the command line).
    bool ErsetzenErlaubt(const std::string& ziel);
    void KonvertiertLesen();
    // Replaces the binding by a new one of the same module (told the device and,
    // when one fits, reading the standard): the new binding; null when modul is
    // none of the set's or when the new one could not be bound and modul stays.
    TDLLModul* ModulNeuLaden(TDLLModul* modul);
    bool PruefsummeOk();
    void PruefsummeAnhaengen(const std::string& pfad);
    // Re-signs the file with developer access; without it says why (false).
    bool Fix(const std::string& pfad);
    void LandSpecAusDateiLesen(const std::string& pfad);
    // The set's unit choices told to the modules; from gelesen while the file
    // is unchanged since it was read, else from the file.
    void EinheitenAnwenden(const GelesenerSatz* gelesen = nullptr);
    TDLLModul* ModulMitName(std::string_view name) const;
    TDLLModul* ModulMitId(std::uint16_t id) const;
    std::vector<TDLLModul*> ModulZeiger() const;
    std::string KopfWert(std::string_view schluessel) const;
    std::string KopfBezeichnung(std::string_view schluessel) const;

    // Link check over all modules; true when a structure changed on the way.
    bool AlleVerknuepfungenPruefen();

    // Plug-in messages.
    void EinheitAendern(std::int32_t alt, std::int32_t neu);
    int DLLBesitzer(std::intptr_t handle) const;
    void ExportDPIdAendern(std::int32_t sender, std::uint32_t ids);
    void ExportDPIdFestAendern(std::int32_t sender, std::uint32_t ids);
    std::int32_t IECAdresse(int art, std::int32_t modulId, std::int32_t dpId) const;

    // Standard parametrizations.
    void RegelnLesen();
    void RegelnSchreiben(platform::IniFile& ini) const;
    bool StandardOeffnen(const std::string& pfad);
    std::string StandardFinden(std::string_view version);
    bool AlsStandardSpeichern(const std::string& ziel, const std::string& vorgabeDatei);

    // Binary module container: written over Dateiname, or into a new file the caller commits.
    void BinaerSchreiben();
    void BinaerSchreiben(platform::ReplacementFile& ziel);
    // False (with a message) also for a header or a record the catalogue does not
    // know for the device; befund, when given, gets the records left undone.
    bool BinaerLesen(ContainerBefund* befund = nullptr);
    // BinaerLesen by the modules bound already (gebunden), whose libraries make their
    // module anew for an image once it has read anything; else as BinaerLesen.
    bool ContainerLesen(ContainerBefund* befund, bool gebunden);
    // The prefixes (the text before the first "_") of the sections of gelesen that no
    // module of the set writes, joined by ", "; empty when the modules write them all.
    std::string FremdePraefixe(const platform::IniFile& gelesen);

private:
    struct Container;
    // The first pass; gebunden: the set's modules are bound already and must be those of liste.
    bool ContainerModuleLaden(const Container& c, const std::vector<std::string>& liste, bool gebunden);
    bool ModuleWieListe(const std::vector<std::string>& liste) const;
    bool ContainerImKatalog(const Container& c, std::vector<std::string>& liste) const;
    bool SpeichernNach(const std::string& ziel, int modus, bool mitKopf, bool mitRegeln,
                       bool landSpecLesen);
    // Fills a new, empty document beside ziel and replaces ziel by it, under the
    // file's lock; false (with a message) when anything failed or the user kept
    // the file as it was.
    bool Ersetzen(const std::string& ziel, bool mitPruefsumme,
                  const std::function<void(platform::IniFile&)>& fuellen);
};

// Writes the set of Datei as a container over its file once a freshly loaded set reads
// that container back; otherwise says so and leaves the file (false). Datei is a new,
// empty set afterwards.
bool ContainerSchreibenGeprueft();

// False, with a message that ziel stays as it is, when a plug-in reported a damaged
// defaults file since the host last forgot the plug-ins' notices (Oeffnen does).
bool VorgabenUnversehrt(const std::string& ziel);

} // namespace host
