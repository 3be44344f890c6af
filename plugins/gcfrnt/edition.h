#pragma once
// The edition descriptor of the chromatograph front end: what one build of the
// plug-in carries, as named flags and small tables. A deliverable is its
// edition row plus the string table of its language.
#include "gcfrnt/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/ustrings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TModul;
}

namespace gcfrnt {

// One value line of an enumeration: "value=text of string n".
struct TCodeText {
    std::int64_t Code;
    int Text;
};

// Archive groups per stream, in record order.
constexpr std::size_t ArchivGruppen = 10;

struct TGcFrntEdition {
    const char* Name = "";  // the edition row, set by the family
    // Record "Allgemein" and the calculation records (none: no calculation blocks).
    fw::TItemTabelle Allgemein = {};
    fw::TItemTabelle Berechnungen = {};
    // Rows of the per-stream value table this edition measures, in record order.
    std::span<const std::uint8_t> Werte = {};
    // Analysis modes; none: the edition has the approval kind in their place.
    std::span<const TCodeText> Modi = {};
    // Highest stream number.
    int Stroeme = 5;
    // Entry length of each archive group.
    std::array<std::uint16_t, ArchivGruppen> Eintragslaengen = {};
    // Modbus TCP with the target address, and the protocol handlers.
    bool ModbusTcp = true;
    // The calculation block without sub-blocks, with an iteration stop.
    bool AlteBerechnung = false;
    bool Meldungen = true;
    bool KommGestoert = true;
    // The calibration time stamps and the calibration state.
    bool Kalibrierexporte = true;
    bool RevSchalter = true;
    // The count of communication errors in place of the measuring timeout.
    bool MaxKommErr = false;
    bool ZulassungsartSichtbar = false;
    // Whether Modi is not empty (the presence flag of the rows that differ by it).
    bool Modus = false;
    fw::TTextAenderungen Texte = {};

    bool MitModus() const { return !Modi.empty(); }
    bool MitBerechnungen() const { return !Berechnungen.empty(); }
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TGcFrntEdition)

// One measured value of a stream: the record item, the export's name string,
// its data type and unit, and whether only the C9 modes deliver it.
struct TStromWert {
    const char* Item;
    int Name;
    std::uint8_t Datentyp;
    std::int16_t Einheit;  // -1: no unit criterion
    bool NurC9;
};
std::span<const TStromWert> StromWerte();

std::string Text(int Nummer);

// The module of the edition (its strings already set).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TGcFrntEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace gcfrnt
