/*
 * Builds the three hardware blocks from row tables: the measuring unit, the gas management and the
 * raw values. Two of them share the block name and the record "Aufschaltung", and the gas
 * management also binds one row to that record and one to "Archiv", so a record's items can be
 * spread over several blocks. The constructors set the register page and create the rows;
 * afterwards just the gas management does work of its own, setting its page again when its
 * children are asked for.
 */
#include "plugins/qlvmod/u_pb_messwerk.h"

#include "plugins/qlvmod/edition.h"

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;
using E = TQlvEdition;

// The third row exists in editions with DruckfehlerWarnung. These rows share their block name with
// kRohwerte, so a row name used in one table should not be used in the other.
constexpr TZeile kMesswerk[] = {
    {.Name = ".MESSWERK", .Art = Param, .Bezeichnung = 343, .Item = "Messwerk", .Hilfe = 1},
    {.Name = ".BAUJAHR", .Art = Param, .Bezeichnung = 344, .Item = "Baujahr", .Hilfe = 1},
    {.Name = ".DRUCKFEHLER_IST_WARNUNG", .Art = JaNein, .Bezeichnung = 449, .Item = "DruckfehlerIstWarnung", .Hilfe = 1,
     .Nur = &E::DruckfehlerWarnung},
};

// The four channel rows share these values, so an entry added here is offered for each of the
// channels. The entries give no text number.
constexpr fw::TWertZeile kAnschluesse[] = {{1}, {2}, {3}};

// The channel names are whole names that begin with the block's.
constexpr TZeile kZuordnung[] = {
    {.Name = ".PruefgasMaxZeit", .Art = Einheit, .Bezeichnung = 360, .Item = "PruefgasMaxZeit", .Objekt = "Archiv",
     .Einheit = 29, .Hilfe = 7},
    {.Name = ".SPUELZEIT", .Art = Einheit, .Bezeichnung = 74, .Item = "Spuelzeit", .Objekt = "Aufschaltung",
     .Einheit = 30},
    {.Name = ".EINLAUFZEIT", .Art = Einheit, .Bezeichnung = 121, .Item = "Einlaufzeit", .Einheit = 30},
    {.Name = ".VENTILSPUELZEIT", .Art = Einheit, .Bezeichnung = 222, .Item = "SpuelzeitProVentil", .Einheit = 30},
    {.Name = "ZuordnungKANALBETRIEBSGAS", .Art = Aufzaehl, .Bezeichnung = 223, .Item = "KanalBetriebsgas",
     .Werte = kAnschluesse},
    {.Name = "ZuordnungKANAL_N2", .Art = Aufzaehl, .Bezeichnung = 224, .Item = "KanalN2", .Werte = kAnschluesse},
    {.Name = "ZuordnungKANALCH4", .Art = Aufzaehl, .Bezeichnung = 225, .Item = "KanalCH4", .Werte = kAnschluesse},
    {.Name = "ZuordnungKANALKALIBGAS", .Art = Aufzaehl, .Bezeichnung = 226, .Item = "KanalKalibGas",
     .Werte = kAnschluesse},
    {.Name = ".FLASCHENWECHSEL", .Art = Einheit, .Bezeichnung = 239, .Item = "SpuelzeitFlaschenwechsel", .Einheit = 30},
    {.Name = ".SENSOREINSCHALTVERZ", .Art = Einheit, .Bezeichnung = 311, .Item = "SensorEinschaltVerz", .Einheit = 30},
    {.Name = ".SENSORAUSSCHALTVERZ", .Art = Einheit, .Bezeichnung = 312, .Item = "SensorAusschaltVerz", .Einheit = 30},
};

// Created address, lower, upper limit per signal; listed upper before lower.
constexpr TZeile kRohwerte[] = {
    {.Name = ".CHMESSADR", .Art = Einheit, .Bezeichnung = 52, .Item = "CHmessAdr", .Einheit = 33, .Rang = 1},
    {.Name = ".CHMESSMAX", .Art = Einheit, .Bezeichnung = 54, .Item = "CHmessMax", .Einheit = 33, .Rang = 3},
    {.Name = ".CHMESSMIN", .Art = Einheit, .Bezeichnung = 53, .Item = "CHmessMin", .Einheit = 33, .Rang = 2},
    {.Name = ".CHREFADR", .Art = Einheit, .Bezeichnung = 55, .Item = "CHrefAdr", .Einheit = 33, .Rang = 4},
    {.Name = ".CHREFMAX", .Art = Einheit, .Bezeichnung = 57, .Item = "CHrefMax", .Einheit = 33, .Rang = 6},
    {.Name = ".CHREFMIN", .Art = Einheit, .Bezeichnung = 56, .Item = "CHrefMin", .Einheit = 33, .Rang = 5},
    {.Name = ".XCO2ADR", .Art = Einheit, .Bezeichnung = 58, .Item = "xCO2Adr", .Einheit = 33, .Rang = 6,
     .Nur = &E::XCO2Adresse},
    {.Name = ".CO2MESSADR", .Art = Einheit, .Bezeichnung = 59, .Item = "CO2messAdr", .Einheit = 33, .Rang = 7},
    {.Name = ".CO2MESSMAX", .Art = Einheit, .Bezeichnung = 61, .Item = "CO2messMax", .Einheit = 33, .Rang = 9},
    {.Name = ".CO2MESSMIN", .Art = Einheit, .Bezeichnung = 60, .Item = "CO2messMin", .Einheit = 33, .Rang = 8},
    {.Name = ".CO2REFADR", .Art = Einheit, .Bezeichnung = 62, .Item = "CO2refAdr", .Einheit = 33, .Rang = 10},
    {.Name = ".CO2REFMAX", .Art = Einheit, .Bezeichnung = 64, .Item = "CO2refMax", .Einheit = 33, .Rang = 12},
    {.Name = ".CO2REFMIN", .Art = Einheit, .Bezeichnung = 63, .Item = "CO2refMin", .Einheit = 33, .Rang = 11},
    {.Name = ".WLFADR", .Art = Einheit, .Bezeichnung = 65, .Item = "WLFAdr", .Einheit = 33, .Rang = 13},
    {.Name = ".WLFMAX", .Art = Einheit, .Bezeichnung = 67, .Item = "WLFMax", .Einheit = 33, .Rang = 15},
    {.Name = ".WLFMIN", .Art = Einheit, .Bezeichnung = 66, .Item = "WLFMin", .Einheit = 33, .Rang = 14},
    {.Name = ".PADR", .Art = Einheit, .Bezeichnung = 68, .Item = "PAdr", .Einheit = 33, .Rang = 16},
    {.Name = ".PMAX", .Art = Einheit, .Bezeichnung = 70, .Item = "PMax", .Einheit = 2, .Rang = 18},
    {.Name = ".PMIN", .Art = Einheit, .Bezeichnung = 69, .Item = "PMin", .Einheit = 2, .Rang = 17},
    {.Name = ".TADR", .Art = Einheit, .Bezeichnung = 71, .Item = "TAdr", .Einheit = 33, .Rang = 19},
    {.Name = ".TMAX", .Art = Einheit, .Bezeichnung = 73, .Item = "TMax", .Einheit = 3, .Rang = 21},
    {.Name = ".TMIN", .Art = Einheit, .Bezeichnung = 72, .Item = "TMin", .Einheit = 3, .Rang = 20},
};

} // namespace

// The help context 1 is set for the block and again in each row. No default is passed to
// ParameterErzeugen, so a new row needs its own .Hilfe to get one.
TPB_Messwerk::TPB_Messwerk(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "Aufschaltung", 50) {
    SeiteSetzen(363);
    HilfeKontext = 1;
    ParameterErzeugen(kMesswerk, "Aufschaltung");
}

TPB_GasZuordnung::TPB_GasZuordnung(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "Zuordnung", 120) {
    SeiteSetzen(363);
    // "Zuordnung" is the record for the nine rows that name none. The first two rows name theirs:
    // PruefgasMaxZeit is an item of "Archiv" and Spuelzeit one of "Aufschaltung".
    ParameterErzeugen(kZuordnung, "Zuordnung");
}

// Asking for the children puts the register page back to text 363, whatever it was set to since
// construction. A caller that reads the page should therefore ask for the children first.
fw::TParamListe TPB_GasZuordnung::GetKinder() {
    // The number also stands in the constructor; both have to change together, or the page would
    // switch on the first call.
    Registerseite = Text(363);
    return TPB_Tabelle::GetKinder();
}

// Shares block name and record with TPB_Messwerk but has another caption, and its page is 364, the
// one that TPB_Endwerte uses too.
TPB_GasAufschaltung::TPB_GasAufschaltung(const TQlvEdition& Edition_)
    : TPB_Tabelle(Edition_, "Aufschaltung", 370) {
    SeiteSetzen(364);
    // The ranks turn the listed order into the order of creation: .CHMESSADR, .CHMESSMAX and
    // .CHMESSMIN have 1, 3 and 2, so the lower limit is created second although it is listed
    // third. A signal added in the middle means renumbering those after it. The limits of P and T
    // have units of their own, 2 and 3, while the other rows use 33.
    ParameterErzeugen(kRohwerte, "Aufschaltung");
}

} // namespace qlvmod
