#include "plugins/basis/u_pb_pulsbreitenausgang.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1},
    {.Schluessel = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Bearbeitung = 3},
    {.Schluessel = ".PULSBREITE", .Art = Einheit, .Bezeichnung = 69, .Item = "Pulsbreite", .Bearbeitung = 1,
     .Einheit = 22},
    {.Schluessel = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Bearbeitung = 4,
     .Kriterien = "Datentyp=3|Einheit=26", .Ersatz = 196},
    {.Schluessel = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv",
     .Bearbeitung = 4, .Kriterien = "Datentyp=4", .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Schluessel = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv",
     .Bearbeitung = 3, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 8, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_Pulsbreitenausgang::TPB_Pulsbreitenausgang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

} // namespace basis
