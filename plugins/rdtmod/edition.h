#pragma once
// The edition descriptor of the remote-transmission plug-in: what one firmware
// edition carries, as named feature flags and small data tables. Which
// parameters a block has follows from the items of the edition's records; the
// flags choose the rules. Code tests the flags by name, never a version.

#include "rdtmod/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/ustrings.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace rdtmod {

// When the transmission counts as active (blocks DFUE, participants, MODEM shown).
enum class TAktivRegel : std::uint8_t {
    Anschlusstyp,  // a connection type other than 0 and a linked channel
    Verknuepft,    // a linked channel
    Immer,         // no active state: every block is shown
};

// Which rule shows and hides the lines of the link block.
enum class TLinkRegel : std::uint8_t {
    Anschlusstyp,  // by connection type (dialling, GSM, null modem, TCP)
    NurPin,        // only the PIN lines, by modem type 6
    Betriebsmodus, // by modem type, operating mode and null-modem handshake
};

// Where the channel import Imp_SerKanal sits.
enum class TImportOrt : std::uint8_t { Keiner, Allgemein, Dfue };

// What the module prints.
enum class TDruckRegel : std::uint8_t {
    Keiner,                   // an empty print list
    WennAktiv,                // while active; participants with a centre identifier
    WennAktivAlleTeilnehmer,  // while active; every participant
    Immer,                    // always, every participant
};

struct TRdtEdition;
// An export data point of "Allgemein": item, caption string, data type.
using TExportZeile = fw::TExportZeile<TRdtEdition>;

// String numbers that differ between the edition lines.
struct TTextNummern {
    int TestInstanz = 104;
    int UseSingleNumbering = 105;
    int NullmodemHandshake = 106;
    int NullmodemBaudrate = 107;
    int Baud2400 = 108;
    int Baud4800 = 109;
    int InitSingleNumbering = 92;
    int AlleAn = 124;   // buttons of the participant dialog
    int AlleAus = 125;
};

struct TRdtEdition {
    const char* Name;  // the edition row, set by the family

    TAktivRegel Aktiv = TAktivRegel::Anschlusstyp;
    TLinkRegel Link = TLinkRegel::Anschlusstyp;
    TImportOrt Import = TImportOrt::Allgemein;
    TDruckRegel Druck = TDruckRegel::WennAktiv;
    // 4 participants SAP1..SAP4 ("Teilnehmer %d") or one SAP1 ("Teilnehmer").
    int Teilnehmer = 4;
    // The modem names come from the defaults file; otherwise the fixed list.
    bool ModemlisteAusVorgaben = true;
    // The defaults file's section NULLMODEM is not offered as a modem.
    bool NullmodemAuslassen = true;
    // MODEMTYP offers 7 "network".
    bool ModemtypNetzwerk = true;
    // TIMEOUT_ONLINE is hidden for modem type 1 after a modem was chosen.
    bool TimeoutOnlineNachModemtyp = false;
    // TEST_INSTANZ follows BUSKENNUNG and is shown.
    bool TestInstanzSichtbar = false;
    TTextNummern Nummern;

    fw::TRecordDef Allgemein, Dfue, Sap, Modem;
    // Bedeutung 0: no watchdog record and block.
    fw::TRecordDef Watchdog;
    std::span<const TExportZeile> Exporte;
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library, set before the
// module is made.
KIVO_EDITIONEN(TRdtEdition)

// Whether the record has an item of that name (without regard to case).
bool HatItem(const fw::TRecordDef& Record, std::string_view Name);

} // namespace rdtmod
