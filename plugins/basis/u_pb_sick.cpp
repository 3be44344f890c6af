/*
 * Describes the Sick meter channel by constant tables for TPB_Kanalart: communication settings,
 * counters, flows, groups and values per measuring path. Its own code just recognises the two
 * group exports as sub lists and supplies the calibration list rows for them.
 */
#include "plugins/basis/u_pb_sick.h"

#include "plugins/basis/u_kanaltexte.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr fw::TWertZeile kOhneStoermengenWerte[] = {{0, 1062}, {1, 1063}};
constexpr fw::TWertZeile kFrAuswahlWerte[] = {{0, 1065}, {1, 1066}, {2, 1067}};

// The first three rows are common to all editions. The last two have a feature flag each, so an
// edition may have one without the other.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 31, .Bearbeitung = 1},
    {.Name = ".SLAVEID", .Art = Param, .Bezeichnung = 1060, .Item = "SlaveId", .Hilfe = 31, .Bearbeitung = 1},
    {.Name = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Hilfe = 31,
     .Bearbeitung = 1},
    {.Name = ".OHNE_STOERMENGEN", .Art = Aufzaehl, .Bezeichnung = 1061, .Item = "OhneStoermengen", .Hilfe = 31,
     .Bearbeitung = 3, .Werte = kOhneStoermengenWerte, .Nur = &TKanalMerkmale::SickOhneStoermengen},
    {.Name = ".FR_AUSWAHL", .Art = Aufzaehl, .Bezeichnung = 1064, .Item = "FahrtrichtungsAuswahl", .Hilfe = 31,
     .Bearbeitung = 3, .Werte = kFrAuswahlWerte, .Nur = &TKanalMerkmale::SickFRAuswahl},
};

// One flag covers the average velocity of sound and the three path rows, so they appear together.
constexpr TMerkmal kPfade = &TKanalMerkmale::SickPfade;

// Verbund 3 on ExpQual%d takes the next two rows along for its 4 paths: ExpQual1, ExpVos1,
// ExpVog1, ExpQual2 and so on to ExpVog4, twelve exports in all. ExpVos%d and ExpVog%d therefore
// give no path count and must stay directly behind it. Of the two ExpGruppe rows, Nur and Ohne on
// the same flag leave exactly one.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1068, .Datentyp = 1, .Format = 150, .Namensparameter = Kanalname},
    {.Item = "Exp_Qo", .Name = 1069, .Datentyp = 3, .Format = 1034, .Namensparameter = Kanalname},
    {.Item = "Exp_Belastung", .Name = 1070, .Datentyp = 3, .Format = 151, .Namensparameter = Kanalname},
    {.Item = "Exp_Fahrtrichtung", .Name = 0, .Datentyp = 4, .Format = 1035, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 340, .Datentyp = 7, .Kriterien = "Art=7|Gebertyp=3", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 340, .Datentyp = 7, .Kriterien = "Art=7", .Namensparameter = Kanalname,
     .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppeFR", .Name = 340, .Datentyp = 7, .Kriterien = "Art=8", .Format = 1035,
     .Namensparameter = Kanalname},
    {.Item = "Exp_ZaehlwertVof", .Name = 1071, .Datentyp = 1, .Format = 1075, .Namensparameter = Kanalname},
    {.Item = "Exp_ZaehlwertVofs", .Name = 1072, .Datentyp = 1, .Format = 1076, .Namensparameter = Kanalname},
    {.Item = "Exp_ZaehlwertVor", .Name = 1073, .Datentyp = 1, .Format = 1077, .Namensparameter = Kanalname},
    {.Item = "Exp_ZaehlwertVors", .Name = 1074, .Datentyp = 1, .Format = 1078, .Namensparameter = Kanalname},
    {.Item = "ExpVosAvg", .Name = 340, .Datentyp = 3, .Format = 1079, .Namensparameter = Kanalname, .Nur = kPfade},
    // Quality, velocity of sound and of gas, path by path.
    {.Item = "ExpQual%d", .Name = 340, .Datentyp = 3, .Kriterien = "Einheit=12", .Format = 1059, .Pfade = 4,
     .Verbund = 3, .Namensparameter = Kanalname, .Nur = kPfade},
    {.Item = "ExpVos%d", .Name = 340, .Datentyp = 3, .Kriterien = "Einheit=49", .Format = 1080,
     .Namensparameter = Kanalname, .Nur = kPfade},
    {.Item = "ExpVog%d", .Name = 340, .Datentyp = 3, .Kriterien = "Einheit=49", .Format = 1081,
     .Namensparameter = Kanalname, .Nur = kPfade},
};

// NamensReset is the same text number, 340, that the group and path exports use as Name; the
// counters and flows have their own.
constexpr TKanalblockDef kDef = {.Kanaltyp = 14, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 340};

} // namespace

TPB_Sick::TPB_Sick(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

// Accepts the data point of either group. Both are looked up by Item, so renaming one in the table
// requires the same change here.
bool TPB_Sick::IstSubListe(int SubListeId) {
    return IstDatenpunkt(Elemente, "ExpGruppe", SubListeId) || IstDatenpunkt(Elemente, "ExpGruppeFR", SubListeId);
}

void TPB_Sick::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    // The last argument is fixed to true, whereas the Plivex block takes it from an edition flag.
    ZaehlerZeilen(Liste, SubListeId, KanalText(346), true);
}

} // namespace basis
