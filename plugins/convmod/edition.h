#pragma once
// The edition descriptor of the volume-conversion plug-in: what one build
// carries, as named flags and small tables. A deliverable is its edition row,
// its converter instance and the string table of its language.
#include "convmod/deliverables.h"

#include "framework/data.h"
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TModul;
}

namespace convmod {

// The constants of one converter instance: the module type, the key of its
// sections and the digit in its captions and export names.
struct TInstanz {
    int Ziffer;
    fw::Word ModulId;
    const char* Prefix;  // five characters
};

struct TConvmodEdition {
    const char* Name = nullptr;  // the edition row, set by the family
    // The instances the edition is built as.
    std::span<const TInstanz> Instanzen = {};
    // The records' items in device order; empty: the newest edition's.
    fw::TItemTabelle ItemsGZ = {};
    fw::TItemTabelle ItemsDruck = {};
    fw::TItemTabelle ItemsTemp = {};
    fw::TItemTabelle ItemsSGerg88 = {};
    fw::TItemTabelle ItemsMU = {};
    fw::TItemTabelle ItemsArchiv = {};
    // The k-number methods in the order of the choice list; empty: the newest.
    std::span<const fw::TWertZeile> KZahlVerfahren = {};
    // General block: the two metering-point designations.
    bool Zaehlpunktbezeichnung = true;
    // Meter input: the import "flow while closed" and the Plivex switch-off
    // pressure.
    bool ImpFlussBeiZu = true;
    bool Abschaltdruck = true;
    // Meter input: the encoder type with its protocol import and the
    // billing switch of the HF input.
    bool Gebertyp = true;
    // Live gas quality as one import group per flow direction; without, one
    // import per value.
    bool Gruppenimport = true;
    // The twelve composition imports of the live blocks always shown; without,
    // only with the AGA8 method.
    bool LebendeZusammensetzung = true;
    // The AGA8 component limits under the newest names; without, the record
    // spells the butane, pentane and hexane limits its own way.
    bool Aga8Grenzen = true;
    // The AGA8 component limits at all: the limit block and its items.
    bool Aga8Grenzwertblock = true;
    // The four correction factors in the conversion record (the block has
    // its rows from 1.0.6 on; without the items they stay unbound).
    bool Umrechnungsfaktoren = true;
    // The k-number method 8 (AGA NX 19 mod).
    bool AgaNx19 = true;
    // The twelve mole fractions: their values and imports, the k-number
    // method 7 (AGA8-92DC); without, six fixed and seven live values.
    bool Zusammensetzung = true;
    // The conversion block's rows of the four correction factors.
    bool Faktorzeilen = true;
    // The archive choices and the flow-direction imports test the activation
    // switch too.
    bool Aktivschalterpruefung = true;
    // The k-number table (method 9, its blocks and items).
    bool KZahlTabelle = true;
    // Conversion block: the factors computed from three temperatures.
    bool FaktorenBerechnen = true;
    // The transmitters hide their data while unlinked and report the link;
    // the conversion block shows what needs them only when both are linked.
    bool Aufnehmerverknuepfung = true;
    // The extended temperature range opens both limits; without, it moves
    // only the lower limits' minimum (-30 or -10).
    bool Temperaturbereich = true;
    // A mass (Coriolis) meter, and the archive switches for Vb and Vn.
    bool Corioliszaehler = true;
    // A message per flow direction (two imports, checked against each other)
    // and the two flow-direction exports.
    bool ImportJeFahrtrichtung = true;
    // The freeze mode and the revision archives.
    bool Revisionsarchive = true;
    // The archive-name block of the general block.
    bool Archivnamen = true;
    // The interval and daily archives with Vo beside those without, with
    // their names (older builds).
    bool MitVoArchive = false;
    // The archive switches "with Vo" to "with E", the freeze command and the
    // Vu exports.
    bool Archivschalter = true;
    // The extended temperature range: its switch, item and rule.
    bool ErwTempBereich = true;
    // One counter-size choice in place of the counter order (older builds).
    bool GrosserWert = false;
    // Two flow directions: the switch with its message import, the second
    // k constant and the fixed gas-quality values of direction 2.
    bool ZweiFahrtrichtungen = true;
    // Synchronism monitoring of two meter inputs (its block, thresholds and
    // exports, the encoder-digit switch, the Qbmax proposal); without, one
    // largest deviation of the two inputs.
    bool Gleichlaufblock = true;
    // Four curves in pairs (one per flow direction), edited in their dialog,
    // shown by the correction type, their test pressures in the module's
    // pressure unit; without, two curves edited in the tree.
    bool Kennlinienpaare = true;
    // The billing archive.
    bool Abrechnungsarchiv = true;
    // The pressure block's unit rule (the limits follow the linked unit and
    // the module passes it on).
    bool Druckeinheit = true;
    // The k-number methods 5 and 6 (SGERG-88 with the density ratio).
    bool SGergMitDv = true;
    // The k-number method 4 (AGA NX 19 mod BR.KORR.3H).
    bool AgaNx19Korr = true;
    // The pressure offset of the pressure transmitter.
    bool Umgebungsdruck = true;
    // Nitrogen and the density ratio as gas-quality inputs and exports.
    bool N2UndDV = true;
    // The switches "LED not driven" and "no global fault list".
    bool LedUndStoerliste = true;
    // The alarm export and the six revision counters and flows.
    bool Alarmexporte = true;
    // A live gas-quality block (and its imports) for flow direction 2.
    bool LebendeWerteFR2 = true;
    // The counter-display block with its order dialog, and its switch whether
    // the display is adjustable.
    bool Zaehleranzeige = true;
    bool AnzeigeEinstellbar = true;
    // Without that switch the general print block prints the counter order
    // while the display block shows its "please set" hint.
    bool ReihenfolgeNachHinweis = false;
    // The counter choices and order in the general block itself: neither the
    // display block nor the counter-size choice (from the rows above).
    bool ReihenfolgeImAllgemeinblock = false;
    // Print blocks and the switched-off state of the module.
    bool Druckbloecke = true;
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

// The family's rows.
using TParamZeile = fw::TParamZeile<TConvmodEdition>;
using TExportZeile = fw::TExportZeile<TConvmodEdition>;

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TConvmodEdition)
std::span<const fw::TMerkmalZeile<TConvmodEdition, TEdition>> Merkmale();

// Items of the newest record that an edition without the feature lacks (or,
// FehlenMit, an edition with it).
struct TMerkmalItems {
    bool TConvmodEdition::*Merkmal;
    std::span<const char* const> Items;
    bool FehlenMit = false;
};
// The newest table without the items of the features the edition lacks.
fw::TItemTabelle ItemsDerEdition(const TConvmodEdition& Edition, fw::TItemTabelle Neueste,
                                 std::span<const TMerkmalItems> Zeilen);

// The instance of that digit among an edition's (its first for another).
const TInstanz& InstanzVon(std::span<const TInstanz> Instanzen, int Ziffer);

// A text of the edition's string table.
std::string Text(int Nummer);
// The instance digit as the one-character text of the captions.
std::string Ziffer(const TInstanz& Instanz);

// The "<ungültig>" text of the family's value lists.
constexpr int TextUngueltig = 64;

// The module of an edition and instance, the framework profile set.
std::unique_ptr<fw::TModul> ModulErzeugen(const TConvmodEdition& Edition, const TInstanz& Instanz);
// The module of a deliverable whose edition is current and string table set.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TConvmodEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace convmod
