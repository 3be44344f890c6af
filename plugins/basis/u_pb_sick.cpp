#include "plugins/basis/u_pb_sick.h"

#include "plugins/basis/u_kanaltexte.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 31},
    {.Schluessel = ".SLAVEID", .Art = Param, .Bezeichnung = 1060, .Item = "SlaveId", .Bearbeitung = 1, .Hilfe = 31},
    {.Schluessel = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Bearbeitung = 1,
     .Hilfe = 31},
    {.Schluessel = ".OHNE_STOERMENGEN", .Art = Aufzaehl, .Bezeichnung = 1061, .Item = "OhneStoermengen",
     .Bearbeitung = 3, .Hilfe = 31, .Werte = "0=@1062|1=@1063", .Nur = &TKanalMerkmale::SickOhneStoermengen},
    {.Schluessel = ".FR_AUSWAHL", .Art = Aufzaehl, .Bezeichnung = 1064, .Item = "FahrtrichtungsAuswahl",
     .Bearbeitung = 3, .Hilfe = 31, .Werte = "0=@1065|1=@1066|2=@1067", .Nur = &TKanalMerkmale::SickFRAuswahl},
};

constexpr TMerkmal kPfade = &TKanalMerkmale::SickPfade;

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1068, .Format = 150, .Kriterien = "Datentyp=1"},
    {.Item = "Exp_Qo", .Name = 1069, .Format = 1034, .Kriterien = "Datentyp=3"},
    {.Item = "Exp_Belastung", .Name = 1070, .Format = 151, .Kriterien = "Datentyp=3"},
    {.Item = "Exp_Fahrtrichtung", .Name = 0, .Format = 1035, .Kriterien = "Datentyp=4"},
    {.Item = "ExpGruppe", .Name = 340, .Format = 0, .Kriterien = "Datentyp=7|Art=7|Gebertyp=3",
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 340, .Format = 0, .Kriterien = "Datentyp=7|Art=7",
     .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppeFR", .Name = 340, .Format = 1035, .Kriterien = "Datentyp=7|Art=8"},
    {.Item = "Exp_ZaehlwertVof", .Name = 1071, .Format = 1075, .Kriterien = "Datentyp=1"},
    {.Item = "Exp_ZaehlwertVofs", .Name = 1072, .Format = 1076, .Kriterien = "Datentyp=1"},
    {.Item = "Exp_ZaehlwertVor", .Name = 1073, .Format = 1077, .Kriterien = "Datentyp=1"},
    {.Item = "Exp_ZaehlwertVors", .Name = 1074, .Format = 1078, .Kriterien = "Datentyp=1"},
    {.Item = "ExpVosAvg", .Name = 340, .Format = 1079, .Kriterien = "Datentyp=3", .Nur = kPfade},
    // Quality, velocity of sound and of gas, path by path.
    {.Item = "ExpQual%d", .Name = 340, .Format = 1059, .Kriterien = "Datentyp=3|Einheit=12", .Pfade = 4,
     .Verbund = 3, .Nur = kPfade},
    {.Item = "ExpVos%d", .Name = 340, .Format = 1080, .Kriterien = "Datentyp=3|Einheit=49", .Nur = kPfade},
    {.Item = "ExpVog%d", .Name = 340, .Format = 1081, .Kriterien = "Datentyp=3|Einheit=49", .Nur = kPfade},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 14, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 340};

} // namespace

TPB_Sick::TPB_Sick(TPB_EAKarte* Karte_, int Kanal, int Platz) : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

bool TPB_Sick::IstSubListe(int SubListeId) {
    return Elemente.IstDatenpunkt("ExpGruppe", SubListeId) || Elemente.IstDatenpunkt("ExpGruppeFR", SubListeId);
}

void TPB_Sick::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    ZaehlerZeilen(Liste, SubListeId, KanalText(346), true);
}

} // namespace basis
