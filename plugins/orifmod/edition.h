#pragma once
// The edition descriptor of the orifice plug-in: what one build carries, as
// named flags and small tables. A deliverable is its edition row, its
// instance and the string table of its language.
#include "orifmod/deliverables.h"
#include "plugins/convmod/edition.h"

#include "framework/u_editionen.h"
#include "framework/u_zeilen.h"
#include "framework/ustrings.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class TModul;
}

namespace orifmod {

// Type, section key and digit of an instance: the converter family's.
using convmod::TInstanz;

// How the extended temperature range moves the temperature limits.
enum class TTempBereich : std::uint8_t {
    VierGrenzen,    // lower alarm and hint -30 / -10, upper alarm and hint 80 / 60
    NurAlarmUnten,  // only the lower alarm -30 / -10
    Keiner,         // no extended range: no switch, no item
};

struct TOrifmodEdition {
    const char* Name = nullptr;  // the edition row, set by the family
    std::span<const TInstanz> Instanzen = {};
    // The orifice's Sutherland constant and pressure correction of the
    // viscosity (the orifice record's last two items).
    bool Sutherland = true;
    // The isentropic exponent limited to 0.01 to 100.
    bool KiGrenzen = true;
    // The zb table: method 9, the table file and its parameters and items.
    bool KZahlTabelle = true;
    // Method 8 "AGA NX 19 mod".
    bool Verfahren8 = true;
    // The heating value and the whole gas-quality block follow the method.
    bool GasbeschaffenheitVerbergen = true;
    TTempBereich TempBereich = TTempBereich::VierGrenzen;
    // The switch of the extended range and its item (a range other than Keiner).
    bool ErweiterterBereich = true;
    // The three transmitter blocks at top level (else sub-blocks of BLENDE).
    bool DiffDruckOben = true;
    // Manufacturer, year and serial number of the orifice.
    bool Typenschild = true;
    // A switch message per flow direction in the general block, checked
    // against each other (else one flow-direction import in BLENDE).
    bool SchalterJeRichtung = true;
    // The billing archive: its name, item and export.
    bool Abrechnungsarchiv = true;
    // The live gas quality as one group import (else seven value imports).
    bool GbhGruppe = true;
    // The four conversion factors; the automatic switch with its three
    // temperatures; their captions from string 264 on (else from 263).
    bool Faktoren = true;
    bool FaktorenBerechnen = true;
    bool FaktorTexteAb264 = true;
    // The module reports itself switched off while the measurement is off.
    bool Abschaltregel = true;
    bool Druckbloecke = true;
    // The constant gas-quality values in a block of their own name (else
    // named like the gas-quality block).
    bool FesteWerteBlock = true;
    // The archive switches for E and m.
    bool ArchivMit = true;
    // The orifice standard ISO 5167-2 2003.
    bool Iso2003 = true;
    // The string of method 8's text.
    int TextVerfahren8 = 295;
    // Texts of this edition that differ from the family's string tables.
    fw::TTextAenderungen Texte = {};
};

// The family's rows.
using TParamZeile = fw::TParamZeile<TOrifmodEdition>;
using TExportZeile = fw::TExportZeile<TOrifmodEdition>;

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TOrifmodEdition)

// The converter family's descriptor its records and shared blocks are made with.
const convmod::TConvmodEdition& UmwerterEdition();

using convmod::Text;
using convmod::Ziffer;

// The module of an edition and instance, the framework profile set.
std::unique_ptr<fw::TModul> ModulErzeugen(const TOrifmodEdition& Edition, const TInstanz& Instanz);
// The module of a deliverable whose edition is current and string table set.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TOrifmodEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace orifmod
