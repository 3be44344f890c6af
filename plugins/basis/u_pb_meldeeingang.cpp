#include "plugins/basis/u_pb_meldeeingang.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 22},
    {.Schluessel = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Bearbeitung = 3, .Hilfe = 22},
    {.Schluessel = ".SPEISUNG", .Art = Aufzaehl, .Bezeichnung = 74, .Item = "Namur", .Bearbeitung = 3, .Hilfe = 5,
     .Werte = "1=@75|0=@76"},
    {.Schluessel = ".KABELBRUCH", .Art = JaNein, .Bezeichnung = 298, .Item = "Kabelbruch", .Bearbeitung = 3,
     .Hilfe = 22, .Karten = "55,56", .Nur = &TKanalMerkmale::MeldeeingangKabelbruch},
};

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Wert", .Name = 191, .Format = 0, .Kriterien = "Datentyp=4"},
    {.Item = "Exp_Gruppe", .Name = 191, .Format = 0, .Kriterien = "Datentyp=7|Art=8",
     .Nur = &TKanalMerkmale::MeldeeingangGruppe},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 3, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 191,
                                 .Gruppe = "Exp_Gruppe", .GruppeNur = &TKanalMerkmale::MeldeeingangGruppe};

} // namespace

TPB_Meldeeingang::TPB_Meldeeingang(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

} // namespace basis
