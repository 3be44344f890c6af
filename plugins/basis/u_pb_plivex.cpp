#include "plugins/basis/u_pb_plivex.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/umodul.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"

namespace basis {
namespace {

using enum TParamArt;
using G = TExportGruppe;
constexpr TMerkmal kDiagnose = &TKanalMerkmale::PlivexDiagnose;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 27},
    {.Schluessel = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Bearbeitung = 1,
     .Hilfe = 27},
    {.Schluessel = ".VORZ_HYST", .Art = Einheit, .Bezeichnung = 1028, .Item = "VORZ_HYST", .Bearbeitung = 1,
     .Hilfe = 27, .Einheit = 4},
    {.Schluessel = ".DIAG_NUM_PATHS", .Art = Aufzaehl, .Bezeichnung = 1029, .Item = "DiagnoseNumPaths",
     .Bearbeitung = 3, .Hilfe = 27, .Werte = "0=@1030|1=1|2=2|3=3|4=4|5=5", .Nur = kDiagnose},
};

// Diagnostic exports: base name "Plivex %d, %d" (254); a path row runs for
// the paths 1 to 5 before the next row.
constexpr TKanalExportDef D(const char* Item, int Format, const char* Kriterien) {
    return {.Item = Item, .Name = 254, .Format = Format, .Kriterien = Kriterien, .Gruppe = G::Diagnose,
            .Nur = kDiagnose};
}
constexpr TKanalExportDef P(const char* Item, int Format, const char* Kriterien, std::uint8_t Verbund = 1,
                            TMerkmal Nur = kDiagnose) {
    return {.Item = Item, .Name = 254, .Format = Format, .Kriterien = Kriterien, .Pfade = 5, .Verbund = Verbund,
            .Gruppe = G::Pfad, .Nur = Nur};
}

constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1031, .Format = 150, .Kriterien = "Datentyp=1"},
    {.Item = "Exp_Qo", .Name = 1032, .Format = 1034, .Kriterien = "Datentyp=3"},
    {.Item = "Exp_Belastung", .Name = 1033, .Format = 151, .Kriterien = "Datentyp=3"},
    {.Item = "Exp_Fahrtrichtung", .Name = 0, .Format = 1035, .Kriterien = "Datentyp=4"},
    {.Item = "ExpGruppe", .Name = 254, .Format = 0, .Kriterien = "Datentyp=7|Art=7|Gebertyp=2",
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 254, .Format = 0, .Kriterien = "Datentyp=7|Art=7",
     .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppeFR", .Name = 254, .Format = 1035, .Kriterien = "Datentyp=7|Art=8"},
    D("ExpTelOrdnr", 1036, "Datentyp=5"),
    D("ExpVStatus", 1037, "Datentyp=5"),
    D("ExpCRStatus", 1038, "Datentyp=5"),
    D("ExpNumPaths", 1039, "Datentyp=5"),
    D("ExpSampleRate", 1040, "Datentyp=3"),
    P("ExpValidSamples%d", 1041, "Datentyp=3"),
    P("ExpAgcLevel_A%d", 1042, "Datentyp=3"),
    P("ExpAgcLevel_B%d", 1043, "Datentyp=3"),
    P("ExpAgcLimit_A%d", 1044, "Datentyp=3"),
    P("ExpAgcLimit_B%d", 1045, "Datentyp=3"),
    D("ExpSpeedOfSound", 1046, "Datentyp=3"),
    D("ExpGasVelocity", 1047, "Datentyp=3"),
    D("ExpPressure", 1048, "Datentyp=3"),
    D("ExpTemperature", 1049, "Datentyp=3"),
    D("ExpQLine", 1050, "Datentyp=3"),
    D("ExpQBase", 1051, "Datentyp=3"),
    D("ExpStability", 1052, "Datentyp=5"),
    P("ExpCpp%d", 1053, "Datentyp=3"),
    P("ExpVpp%d", 1054, "Datentyp=3"),
    D("ExpMeterType", 1055, "Datentyp=5"),
    D("ExpSequenceNum", 1056, "Datentyp=3"),
    D("ExpTspare", 1057, "Datentyp=3"),
    // Diagnostic bits and quality, pair by pair.
    P("ExpDiagBits%d", 1058, "Datentyp=5", 2),
    P("ExpQual%d", 1059, "Datentyp=3|Einheit=12", 1, &TKanalMerkmale::PlivexQualitaet),
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 13, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 254};

} // namespace

TPB_Plivex::TPB_Plivex(TPB_EAKarte* Karte_, int Kanal, int Platz) : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {
    if (fw::TParameter* pfade = Elemente.P(".DIAG_NUM_PATHS"))
        pfade->OnInhaltGesetzt = [this](const std::string& t) { DiagnosepfadeGesetzt(t); };
}

void TPB_Plivex::DiagnosepfadeGesetzt(const std::string& Text_) {
    const int n = Zahl(Text_);
    for (const TKanalElemente::TExport& e : Elemente.Exporte) {
        if (e.Def->Gruppe == TExportGruppe::Diagnose)
            e.Wert->Kriterien.WertSetzen("vorhanden", Text_ != "0" ? "1" : "0");
        else if (e.Def->Gruppe == TExportGruppe::Pfad)
            e.Wert->Kriterien.WertSetzen("vorhanden", n >= e.Pfad ? "1" : "0");
    }
    if (fw::AktuellesModul) fw::AktuellesModul->StrukturGeaendert = true;
}

void TPB_Plivex::Aktualisieren() {
    if (fw::TParameter* pfade = Elemente.P(".DIAG_NUM_PATHS")) DiagnosepfadeGesetzt(pfade->GetInhalt());
    TPB_Kanalart::Aktualisieren();
}

bool TPB_Plivex::IstSubListe(int SubListeId) {
    return Elemente.IstDatenpunkt("ExpGruppe", SubListeId) || Elemente.IstDatenpunkt("ExpGruppeFR", SubListeId);
}

void TPB_Plivex::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    ZaehlerZeilen(Liste, SubListeId, KanalText(255), Kanalmerkmale().SubListeBetriebsart);
}

} // namespace basis
