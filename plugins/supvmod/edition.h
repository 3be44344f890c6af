#pragma once
// The monitoring family: one descriptor per edition (counts of the numbered
// families, message kinds, named features) and the records as item tables.
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/umodul.h"
#include "framework/uparameter.h"
#include "framework/ustrings.h"
#include "supvmod/deliverables.h"
#include "supvmod/strings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace supvmod {

struct TSupvEdition {
    int Schienen = 2;        // meter comparisons (rails 2, 3, ...)
    int Gruppen = 32;        // message groups
    int Meldungen = 64;      // single messages
    std::span<const std::int32_t> Meldungsarten;  // the kinds a message can be
    bool MitFreeze = true;   // attention type "Freeze" of the groups
    bool MitPlatzhalter = true;
    // The placeholder shows exactly while the converters are not queried.
    bool PlatzhalterNachAbfrage = false;
    // Switched off while the placeholder shows and the general block is hidden
    // (and, with summation counters, the first of them too).
    bool AbschaltbarOhneAllgemein = false;

    // Meter comparisons with the simpler rules of the 1.2 and 2.0.5 builds.
    bool SchieneEinfacheRegeln = false;

    // Single messages: the alternative flow; the DSfG representation.
    bool MeldungMitDurchfluss = true;
    bool MeldungMitDSfG = true;

    // General block and its switches.
    bool MitAllgemein = true;
    bool AllgemeinMitErweitert = true;       // hidden extended-functions switch, refresh rule
    bool AllgemeinMitStdMeldung = true;      // acknowledgement behaviour
    bool AllgemeinMitDauerkontakt0 = true;   // export "always 0"

    // Switches: five named blocks, or the single older block (with or without
    // the revision switch's protection).
    int Schalterbloecke = 5;
    bool SchalterMitSchutz = true;

    // Archive groups and their channels.
    int Archivgruppen = 8;
    bool ArchivMitOhneNK = true;
    bool ArchivMitEadr = true;
    bool ArchivMitMeldungsarchiv = true;
    bool ArchivMitStartenBei = true;
    bool ArchivKanalnamenMitNummer = false;

    // Drag pointers.
    int Schleppzeiger = 32;
    bool SchleppMitTyp = true;       // kind, reset and the two exports
    bool SchleppAllgemein = true;    // the general drag-pointer block

    // Turbine lubrication.
    int Schmierungen = 3;
    bool SchmierungMitAbschaltung = true;

    // Summation counters of builds 3.0.0 to 3.0.2, and the general block's
    // switch of them (there only).
    int Summenzaehler = 0;
    bool AllgemeinMitSummenzaehler = false;

    // The 1.1 editions: revision totals, the sums made on demand, the slot of
    // the gas quality (filled elsewhere).
    bool MitRevision = false;
    bool ZusatzAufAnforderung = false;
    bool MitGasqualitaet = false;

    fw::TItemTabelle Schiene, ZusatzDPs, DSfG, Allgemein, Gruppe, Meldung, Schalter, ArchivGruppe, ArchivKanal,
        Schlepp, Schmierung, Sumzaehler, Revision;
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TSupvEdition)

// A block name without its leading blanks (the caption of named blocks).
std::string OhneFuehrendeLeerzeichen(const std::string& Text);
// The caption of a named block: its name without leading blanks, which is
// also stored back; an empty name takes the block's own caption.
std::string NamensBezeichnung(fw::TParameter& Name, const std::string& Eigene);

// The blocks' rows.
using TZeile = fw::TParamZeile<TSupvEdition>;
using TExportZeile = fw::TExportZeile<TSupvEdition>;

// Zusatz of a row that the editions its flags name make (for its number and
// item) but do not list among the block's children: nothing reaches it from
// the tree.
inline constexpr char kUngelistet = 0;

// A block on rows whose children leave out the rows marked kUngelistet.
class TSupvZeilenBlock : public fw::TZeilenBlock {
public:
    using fw::TZeilenBlock::TZeilenBlock;
    fw::TParamListe GetKinder() override;

protected:
    // Eintraege.Bauen, keeping the rows marked kUngelistet (a Parameterregel
    // set before is applied too).
    void ZeilenBauen(const TSupvEdition& Edition, const fw::TBauplan& Plan, std::span<const TZeile> Zeilen);

private:
    std::vector<fw::TBasisParam*> ungelistet_;
};

// A block's export data points in creation order (rows of its entries).
using TExporte = std::vector<fw::TExportwert*>;
TExporte ExportListe(const fw::TEintraege& Eintraege);
// Names the exports ExporteBauen makes next by string Format of their row
// around Argument; those with a name parameter are listed under its content
// around that format.
void FormatExporte(fw::TEintraege& Eintraege, const std::string& Argument);
// The flag sets of a block: its Unterblock rows whose Zusatz is kBitliste or
// kGruppenliste, made with the row's name, caption, record, item, help and
// visibility by Plan.
struct TBitlisteArt {
    bool Gruppen;  // the message groups' names as the flags' texts
};
inline constexpr TBitlisteArt kBitliste{false}, kGruppenliste{true};
void BitlistenMachen(fw::TEintraege& Eintraege, const fw::TBauplan& Plan);
// Criterion "vorhanden" of every export: offered or not.
void VorhandenSetzen(const TExporte& Exporte, bool Wert);

// The parameter of row Name as its kind; the members of the blocks refer to
// rows every edition makes.
template <class T>
T& Zeile(const fw::TEintraege& Eintraege, std::string_view Name) {
    auto* p = dynamic_cast<T*>(Eintraege.Eintrag(Name));
    if (!p) throw std::logic_error("supvmod: no row " + std::string(Name));
    return *p;
}

// The unit code after the last "." of a link text; none without a "." or a
// number there.
std::optional<int> EinheitAusLink(const std::string& Text);
// A whole decimal number and nothing else.
std::optional<long long> Ganzzahl(std::string_view Text);

struct TGasquaFabrik;
// Sets the profile and makes the module of the edition (its strings already
// set); Gasqua makes the gas quality of the editions that carry it.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TSupvEdition& Edition, const fw::TDeliverable& Deliverable,
                                                const TGasquaFabrik* Gasqua = nullptr);

} // namespace supvmod
