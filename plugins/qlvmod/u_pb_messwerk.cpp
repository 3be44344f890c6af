#include "plugins/qlvmod/u_pb_messwerk.h"

#include "plugins/qlvmod/edition.h"

namespace qlvmod {
namespace {

using A = TParamArt;
using E = TQlvEdition;

const TParamDef kMesswerk[] = {
    {".MESSWERK", A::Parameter, 343, "Messwerk", 0, 1},
    {".BAUJAHR", A::Parameter, 344, "Baujahr", 0, 1},
    {".DRUCKFEHLER_IST_WARNUNG", A::JaNein, 449, "DruckfehlerIstWarnung", 0, 1, 0, {}, {}, nullptr, false,
     &E::DruckfehlerWarnung},
};

const TWertDef kAnschluesse[] = {{"1"}, {"2"}, {"3"}};

const TParamDef kZuordnung[] = {
    {".PruefgasMaxZeit", A::Einheit, 360, "PruefgasMaxZeit", 29, 7, 0, {}, {}, "Archiv"},
    {".SPUELZEIT", A::Einheit, 74, "Spuelzeit", 30, 0, 0, {}, {}, "Aufschaltung"},
    {".EINLAUFZEIT", A::Einheit, 121, "Einlaufzeit", 30},
    {".VENTILSPUELZEIT", A::Einheit, 222, "SpuelzeitProVentil", 30},
    {"KANALBETRIEBSGAS", A::Aufzaehl, 223, "KanalBetriebsgas", 0, 0, 0, kAnschluesse},
    {"KANAL_N2", A::Aufzaehl, 224, "KanalN2", 0, 0, 0, kAnschluesse},
    {"KANALCH4", A::Aufzaehl, 225, "KanalCH4", 0, 0, 0, kAnschluesse},
    {"KANALKALIBGAS", A::Aufzaehl, 226, "KanalKalibGas", 0, 0, 0, kAnschluesse},
    {".FLASCHENWECHSEL", A::Einheit, 239, "SpuelzeitFlaschenwechsel", 30},
    {".SENSOREINSCHALTVERZ", A::Einheit, 311, "SensorEinschaltVerz", 30},
    {".SENSORAUSSCHALTVERZ", A::Einheit, 312, "SensorAusschaltVerz", 30},
};

// Created address, lower, upper limit per signal; listed upper before lower.
const TParamDef kRohwerte[] = {
    {".CHMESSADR", A::Einheit, 52, "CHmessAdr", 33, 0, 1},
    {".CHMESSMAX", A::Einheit, 54, "CHmessMax", 33, 0, 3},
    {".CHMESSMIN", A::Einheit, 53, "CHmessMin", 33, 0, 2},
    {".CHREFADR", A::Einheit, 55, "CHrefAdr", 33, 0, 4},
    {".CHREFMAX", A::Einheit, 57, "CHrefMax", 33, 0, 6},
    {".CHREFMIN", A::Einheit, 56, "CHrefMin", 33, 0, 5},
    {".XCO2ADR", A::Einheit, 58, "xCO2Adr", 33, 0, 6, {}, {}, nullptr, false, &E::XCO2Adresse},
    {".CO2MESSADR", A::Einheit, 59, "CO2messAdr", 33, 0, 7},
    {".CO2MESSMAX", A::Einheit, 61, "CO2messMax", 33, 0, 9},
    {".CO2MESSMIN", A::Einheit, 60, "CO2messMin", 33, 0, 8},
    {".CO2REFADR", A::Einheit, 62, "CO2refAdr", 33, 0, 10},
    {".CO2REFMAX", A::Einheit, 64, "CO2refMax", 33, 0, 12},
    {".CO2REFMIN", A::Einheit, 63, "CO2refMin", 33, 0, 11},
    {".WLFADR", A::Einheit, 65, "WLFAdr", 33, 0, 13},
    {".WLFMAX", A::Einheit, 67, "WLFMax", 33, 0, 15},
    {".WLFMIN", A::Einheit, 66, "WLFMin", 33, 0, 14},
    {".PADR", A::Einheit, 68, "PAdr", 33, 0, 16},
    {".PMAX", A::Einheit, 70, "PMax", 2, 0, 18},
    {".PMIN", A::Einheit, 69, "PMin", 2, 0, 17},
    {".TADR", A::Einheit, 71, "TAdr", 33, 0, 19},
    {".TMAX", A::Einheit, 73, "TMax", 3, 0, 21},
    {".TMIN", A::Einheit, 72, "TMin", 3, 0, 20},
};

} // namespace

TPB_Messwerk::TPB_Messwerk() : TPB_Tabelle("Aufschaltung", 50) {
    SeiteSetzen(363);
    HilfeKontext = 1;
    ParameterErzeugen(kMesswerk, "Aufschaltung");
}

TPB_GasZuordnung::TPB_GasZuordnung() : TPB_Tabelle("Zuordnung", 120) {
    SeiteSetzen(363);
    ParameterErzeugen(kZuordnung, "Zuordnung");
}

fw::TParamListe TPB_GasZuordnung::GetKinder() {
    Registerseite = Text(363);
    return TPB_Tabelle::GetKinder();
}

TPB_GasAufschaltung::TPB_GasAufschaltung() : TPB_Tabelle("Aufschaltung", 370) {
    SeiteSetzen(364);
    ParameterErzeugen(kRohwerte, "Aufschaltung");
}

} // namespace qlvmod
