#pragma once
// The edition descriptor of the base-system plug-in: what one firmware edition
// carries, as named feature flags and small data tables. The family code reads
// only this; a deliverable is its descriptor plus the string table of its
// language. Code tests the flags by name, never an edition's version.

#include "basis/deliverables.h"
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/ustrings.h"
#include "plugins/basis/edition_kanaele.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace basis {

// The records are tables of the framework's kind.
using fw::ItemsAusrollen;
using fw::ItemErzeugen;
using fw::TItemArt;
using fw::TItemListe;
using fw::TPO_Datensatz;
using fw::TItemDef;
using fw::TItemTabelle;
using fw::TItemZeile;
using fw::TRecordDef;

// A channel kind the edition knows (kind 0, the empty channel, is implicit).
struct TKanalartDef {
    int Kanaltyp;           // index 1..14 by which the board blocks choose a block
    int Textnummer;         // the kind's text
    int Code;               // record code (Bedeutung) of the channel object
    const char* ObjektFormat;  // object name with slot and channel from 0
    int RefTextNummer;      // default channel name with slot and channel from 1
    TItemTabelle Items;     // the kind's items after the three base items
};

// A board type code. Kanaele is the channel table of the code's board class,
// one "|"-separated kind list per channel ("0,4|0,4,2"); null for a code
// without a class of its own (a plain slot block).
struct TKarteDef {
    const char* Code;
    int Textnummer;
    const char* Kanaele;
};

struct TBasisEdition {
    const char* Name;  // the edition row, set by the family

    // --- feature flags ------------------------------------------------------
    // The board dialog leaves out the gas-quality boards 64 and 66.
    bool KartendialogOhneQA = true;
    // The DSfG block owns the exports ExpPollingfehler and ExpLeitstation.
    bool DSfGExporte = true;
    // DSFG.TS_BITZEITEN exists.
    bool DSfGTsBitzeiten = true;
    // DSFG.SIGANZEIGEN and the digital-signature folder exist.
    bool DSfGSignatur = true;
    // The entity identifier list offers the letter E.
    bool InstKennerMitE = true;
    // Every channel block adds its "connected to" line to the calibration list.
    bool KanalEichzeile = true;
    // .SOMMERZEIT is created hidden and shown for the sync modes 1 and 2 only.
    bool SommerzeitNachSyncModus = true;
    // Each DSfG entity has its own CRC setting and entity identifier; without
    // it the DSfG block has one CRC setting (DSFG.CRC_EINAUS, DSFG.CRC on the
    // item CRCStartwert) and the entities have neither.
    bool DSfGCrcJeInstanz = true;
    // The bus switch DSFG.BUS_VORHANDEN belongs to the DSfG block, not to the
    // interface block.
    bool DSfGBusImDSfGBlock = false;
    // A change of the billing interval sets the time-synchronisation window.
    bool PtbIntervallAnZeitsync = true;
    // The energy unit is one choice .EINHEIT_ENERGIE (1 kWh, 2 MJ, 3 GJ) that
    // announces the unit changes itself, in place of the unit scheme and the
    // four unit choices.
    bool EinheitEnergieAuswahl = false;

    // --- tables -------------------------------------------------------------
    int DSfGInstanzen = 8;
    // The CRC start value that "Data with CRC" writes (four decimal digits).
    int CrcStartwertVorgabe = 8191;

    // Board codes of the slot choice: slot 0, slots 1 to 7 (after "0").
    std::span<const char* const> KartenSlot0;
    std::span<const char* const> KartenSlots;
    // Every board code the edition knows, with its text and channel table.
    std::span<const TKarteDef> Karten;
    // The channel kinds 1..n the edition knows, in kind order.
    std::span<const TKanalartDef> Kanalarten;

    // The fixed records, in the module's order of creation.
    TRecordDef SysManager, Timecron, DSfGConfig, DisplayService, Com2, TcpIp;
    // The four signature items of one entity, "%d" = the entity.
    TItemTabelle Signaturinstanz;
    // The items of one HART device of a HART input.
    TItemTabelle HartDevice;

    // What the blocks of the channel kinds do in this edition.
    TKanalMerkmale Kanalmerkmale;

    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library, set before its
// module is made.
KIVO_EDITIONEN(TBasisEdition)

// Look-ups in an edition's tables.
const TKarteDef* KarteDef(const TBasisEdition& Edition, const std::string& Code);
const TKanalartDef* KanalartNachTyp(const TBasisEdition& Edition, int Kanaltyp);
const TKanalartDef* KanalartNachCode(const TBasisEdition& Edition, int Code);
// The channel table of a board code's class: one kind list per channel; empty
// for a code without a class of its own.
std::vector<std::vector<int>> KanaltabelleVon(const TKarteDef& Karte);

// The text number of a channel kind 0..14 (47 for the empty channel); 0 for an
// index the edition does not know.
int KanaltypTextnummer(const TBasisEdition& Edition, int Kanaltyp);

} // namespace basis
