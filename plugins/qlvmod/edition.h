#pragma once
// The edition descriptor of the analyser controller plug-in: named feature
// flags and the tables of one firmware edition. The family code reads only
// this; code tests the flags by name, never an edition's version.

#include "qlvmod/deliverables.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"

#include <span>

namespace qlvmod {

struct TQlvEdition;

// An item row of a record, present in the editions that have (Nur) or lack
// (Ohne) a feature.
struct TQlvItem {
    fw::TItemDef Def;
    bool TQlvEdition::*Nur = nullptr;
    bool TQlvEdition::*Ohne = nullptr;
};

// A record of the module: its object name, record code and items in device order.
struct TQlvRecord {
    const char* Name;
    int Bedeutung;
    std::span<const TQlvItem> Items;
};

// The top-level blocks; the three calibration gases are the first gas, the
// L1 8K gas and the test gas.
enum class TBlock : std::uint8_t {
    Masterkalibrierung, Messwerk, GasZuordnung, Hochlauf, T9Kal, GasAufschaltung, Endwerte, Archiv,
    Kalibriergas, KalibriergasL18K, Pruefgas, Prozesswerte, DSfG, QLV_korr, Modell, KorrekturEndwerte,
    KorrekturTrimmung,
};

struct TQlvEdition {
    const char* Name = "";

    // --- feature flags ------------------------------------------------------
    // Aufschaltung.DruckfehlerIstWarnung and its parameter.
    bool DruckfehlerWarnung = true;
    // Aufschaltung.xCO2Adr and the raw-value parameter .XCO2ADR.
    bool XCO2Adresse = false;
    // The end-value export "QLV CH".
    bool ExportCH = true;
    // The reference conditions .TN_VERBRENNUNG and .TN_VOLUMENMESSUNG.
    bool Referenzbedingungen = true;
    // The exports "Ho saturiert", "Hu saturiert", "Dichteverhältnis".
    bool SaturierteWerte = true;
    // A stability time-out first in the zero-point, 3-point and 1-point blocks.
    bool StabilitaetsTimeouts = false;
    // A stability time-out first in the start-up block.
    bool HochlaufTimeout = false;
    // .CO2_KAL_KONSTANT with the factors F1 to F3 and their visibility.
    bool CO2Faktoren = true;
    // The calibration cycle as a choice of days with weekday and visibility;
    // without it a plain number, no weekday, the time after special actions
    // without unit and the start import without criterion.
    bool ZyklusAuswahl = true;
    // .GUETE_HON in the 1-point block.
    bool GueteHon = true;
    // .GUETE_CO2_CO2 in the 1-point block, whose quality figures then list
    // the CO2 ones first.
    bool GueteCO2 = false;
    // The calibration block lists its message block, with the nine
    // acceptance limits, before the zero-point block.
    bool Annahmegrenzen = false;
    // The model constants keep their units through unit changes.
    bool ModellEinheitenFest = true;
    // An emptied archive name takes its default name.
    bool ArchivNamenVorgabe = true;
    // The archives of the 3-point calibration (N2, CH4, H2 11K, L1 8K) and of
    // the virtual analysis; without it those of zero point, 2-point and
    // 1-point calibration.
    bool Archive3Punkt = true;
    // The Wobbe index exports its unit kWh/m³ (else none).
    bool WobbeEinheit = true;
    // The quality archive's entry is 12 bytes long (else 42).
    bool GueteArchivKurz = true;

    // --- tables -------------------------------------------------------------
    // Help context of the three counter offsets.
    int ZaehlerOffsetHilfe = 11;
    // The choices of the two reference conditions.
    std::span<const fw::TWertZeile> RefVerbrennung;
    std::span<const fw::TWertZeile> RefVolumen;
    // The records in the order of creation, and the order of the binary image
    // and the sections (indexes into Records).
    std::span<const TQlvRecord> Records;
    std::span<const int> Binaerfolge;
    // The top-level blocks in the order of the host's parameter list (the
    // order of creation is that of TBlock).
    std::span<const TBlock> Parameterliste;
    // The object of the first calibration gas.
    const char* ErstesKalibriergas = "Kalibriergas_H211K";
    // Strings of the analysis dialog: Rest buttons and Cancel.
    int RestText = 47;

    // Texts of this edition that differ from the family's string table.
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TQlvEdition)

} // namespace qlvmod
