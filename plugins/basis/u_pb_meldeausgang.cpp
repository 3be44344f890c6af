#include "plugins/basis/u_pb_meldeausgang.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 6},
    {.Schluessel = ".ARBEITSWEISE", .Art = Aufzaehl, .Bezeichnung = 73, .Item = "AktivLow", .Bearbeitung = 3,
     .Hilfe = 10, .Werte = "0=@1001|1=@1002"},
    {.Schluessel = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Bearbeitung = 4,
     .Hilfe = 6, .Kriterien = "Datentyp=4", .Ersatz = 165},
    {.Schluessel = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv",
     .Bearbeitung = 4, .Hilfe = 6, .Kriterien = "Datentyp=4", .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Schluessel = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv",
     .Bearbeitung = 3, .Hilfe = 6, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 4, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_Meldeausgang::TPB_Meldeausgang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

} // namespace basis
