#pragma once
// The edition descriptor of the data-exchange plug-in: named feature flags and
// the item tables of its records. Code tests the flags by name, never a version.

#include "linkmod/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/ustrings.h"

#include <array>
#include <span>

namespace linkmod {

// Value kinds of import and export values: 0 Meldung, 1 DWordInt, 2 Messwert, 3 Zaehler.
constexpr int WertArten = 4;

struct TLinkEdition {
    const char* Name;  // the edition row, set by the family

    // The channel has a designation that replaces its number in captions and
    // in the name of its communication export.
    bool KanalBezeichnung = true;
    // The protocol Modbus TCP (code 4) exists.
    bool ModbusTcp = true;
    // The export counter scales down by 1.000.000.000 (exponent -9).
    bool ExpShiftMilliarde = true;
    // Register type 8, the S5 floating point of two registers, exists.
    bool S5Gleitpunkt = true;
    // A channel has register base widths.
    bool Basisbreiten = true;
    // "Kanäle" asks before it creates a channel.
    bool KanalFrage = false;
    // No two channels may use the same interface.
    bool SchnittstelleEinmal = true;
    // The module prints its channels.
    bool Druckbloecke = true;
    // No channels: a general object and block hold the one link, the module
    // itself the groups and values.
    bool ModulListen = false;
    // The older layout of values and groups: edited in the grid without a
    // display line, created by name (and kind) only, listed in creation order,
    // checked whenever their caption is asked; of two colliding values only the
    // younger is invalid, and a trigger must be the start of an import value.
    bool AlteWerte = false;
    // Counters take BCD registers only (no DWord, nor Double for export).
    bool ZaehlerNurBCD = false;
    // The channel record has the word and double-word orders, and the register
    // gaps (set from the record's items).
    bool WortLagen = true;
    bool RegisterLuecken = true;

    // Records: the channel, the import group, the base width and the value kinds by index.
    fw::TItemTabelle Kanal;
    // The general object "Allgemein" beside the channels, with its three host
    // exports; empty in the editions without one.
    fw::TItemTabelle Allgemein;
    // The protocol block's rows in the edition's display order, Rang the
    // creation order.
    std::span<const fw::TParamZeile<TLinkEdition>> ProtokollZeilen;
    fw::TItemTabelle Gruppe;
    fw::TItemTabelle Basisbreite;
    std::array<fw::TItemTabelle, WertArten> Exporte;
    std::array<fw::TItemTabelle, WertArten> Importe;

    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte;
};

// Rows of the family's blocks.
using TLinkZeile = fw::TParamZeile<TLinkEdition>;
using TLinkExportZeile = fw::TExportZeile<TLinkEdition>;
// Choices of the protocol and the general block.
inline constexpr fw::TWertZeile BaudratenWerte[] = {{0, 50}, {2400, 46}, {9600, 47}, {19200, 48}, {38400, 49}};
inline constexpr fw::TWertZeile ByteLagenWerte[] = {{0, 39}, {1, 38}};

// The family's editions and the current one of this library, set before its
// module is made.
KIVO_EDITIONEN(TLinkEdition)
// The channel record of the edition has that item.
bool KanalHat(const TLinkEdition& Edition, std::string_view Item);

} // namespace linkmod
