/*
 * Describes the Plivex meter channel by tables and adds the handling of its diagnostic exports.
 * The number of diagnostic paths decides which of those exports are marked as present. This
 * marking is renewed when the setting changes and before the block is refreshed. The two group
 * exports also serve as sub lists, for which the block supplies calibration list rows.
 */
#include "plugins/basis/u_pb_plivex.h"

#include "plugins/basis/u_kanaltexte.h"

#include "framework/umodul.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
constexpr TMerkmal kDiagnose = &TKanalMerkmale::PlivexDiagnose;

// Only value 0 has a text number of its own; 1 to 5 are given as bare numbers.
constexpr fw::TWertZeile kDiagNumPathsWerte[] = {{0, 1030}, {1}, {2}, {3}, {4}, {5}};

constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 27, .Bearbeitung = 1},
    {.Name = ".MAXKOMMFEHLER", .Art = Param, .Bezeichnung = 1015, .Item = "MaxKommFehler", .Hilfe = 27,
     .Bearbeitung = 1},
    {.Name = ".VORZ_HYST", .Art = Einheit, .Bezeichnung = 1028, .Item = "VORZ_HYST", .Einheit = 4, .Hilfe = 27,
     .Bearbeitung = 1},
    {.Name = ".DIAG_NUM_PATHS", .Art = Aufzaehl, .Bezeichnung = 1029, .Item = "DiagnoseNumPaths", .Hilfe = 27,
     .Bearbeitung = 3, .Werte = kDiagNumPathsWerte, .Nur = kDiagnose},
};

// Diagnostic exports: base name "Plivex %d, %d" (254); a path row runs for
// the paths 1 to 5 before the next row.
constexpr TKanalExport D(const char* Item, int Format, int Datentyp) {
    // GruppeDiagnose marks an export that belongs to the meter as a whole; DiagnosepfadeGesetzt
    // switches these together.
    return {.Item = Item, .Name = 254, .Datentyp = Datentyp, .Format = Format, .Gruppe = GruppeDiagnose,
            .Namensparameter = Kanalname, .Nur = kDiagnose};
}
// Verbund is the number of successive rows that run through the paths together. With 1, ExpCpp1 to
// ExpCpp5 come before ExpVpp1. With 2, ExpDiagBits%d takes the following ExpQual%d along:
// ExpDiagBits1, ExpQual1, ExpDiagBits2, ExpQual2 and so on. The row after a Verbund of 2 must
// therefore stay where it is.
constexpr TKanalExport P(const char* Item, int Format, int Datentyp, const char* Kriterien = nullptr,
                         std::uint8_t Verbund = 1, TMerkmal Nur = kDiagnose) {
    return {.Item = Item, .Name = 254, .Datentyp = Datentyp, .Kriterien = Kriterien, .Format = Format, .Pfade = 5,
            .Verbund = Verbund, .Gruppe = GruppePfad, .Namensparameter = Kanalname, .Nur = Nur};
}

// The two ExpGruppe rows exclude each other through Nur and Ohne on the same flag, so an edition
// has exactly one, and IstSubListe can look it up by that name.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Zaehlwert", .Name = 1031, .Datentyp = 1, .Format = 150, .Namensparameter = Kanalname},
    {.Item = "Exp_Qo", .Name = 1032, .Datentyp = 3, .Format = 1034, .Namensparameter = Kanalname},
    {.Item = "Exp_Belastung", .Name = 1033, .Datentyp = 3, .Format = 151, .Namensparameter = Kanalname},
    {.Item = "Exp_Fahrtrichtung", .Name = 0, .Datentyp = 4, .Format = 1035, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 254, .Datentyp = 7, .Kriterien = "Art=7|Gebertyp=2", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppe", .Name = 254, .Datentyp = 7, .Kriterien = "Art=7", .Namensparameter = Kanalname,
     .Ohne = &TKanalMerkmale::GruppeMitGebertyp},
    {.Item = "ExpGruppeFR", .Name = 254, .Datentyp = 7, .Kriterien = "Art=8", .Format = 1035,
     .Namensparameter = Kanalname},
    D("ExpTelOrdnr", 1036, 5),
    D("ExpVStatus", 1037, 5),
    D("ExpCRStatus", 1038, 5),
    D("ExpNumPaths", 1039, 5),
    D("ExpSampleRate", 1040, 3),
    P("ExpValidSamples%d", 1041, 3),
    P("ExpAgcLevel_A%d", 1042, 3),
    P("ExpAgcLevel_B%d", 1043, 3),
    P("ExpAgcLimit_A%d", 1044, 3),
    P("ExpAgcLimit_B%d", 1045, 3),
    D("ExpSpeedOfSound", 1046, 3),
    D("ExpGasVelocity", 1047, 3),
    D("ExpPressure", 1048, 3),
    D("ExpTemperature", 1049, 3),
    D("ExpQLine", 1050, 3),
    D("ExpQBase", 1051, 3),
    D("ExpStability", 1052, 5),
    P("ExpCpp%d", 1053, 3),
    P("ExpVpp%d", 1054, 3),
    D("ExpMeterType", 1055, 5),
    D("ExpSequenceNum", 1056, 3),
    D("ExpTspare", 1057, 3),
    // Diagnostic bits and quality, pair by pair.
    P("ExpDiagBits%d", 1058, 5, nullptr, 2),
    P("ExpQual%d", 1059, 3, "Einheit=12", 1, &TKanalMerkmale::PlivexQualitaet),
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 13, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 254};

} // namespace

TPB_Plivex::TPB_Plivex(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {
    // The row depends on the diagnostics flag, so the pointer is null in editions without it and
    // no handler is needed.
    if (fw::TParameter* pfade = Elemente.P(".DIAG_NUM_PATHS"))
        pfade->OnInhaltGesetzt = [this](const std::string& t) { DiagnosepfadeGesetzt(t); };
}

// Marks the diagnostic exports as present or not. For "3", the meter-wide ones and those of paths
// 1 to 3 get "1", while paths 4 and 5 get "0". For "0", both kinds are switched off. Exports of
// neither group, such as Exp_Qo, are not touched.
void TPB_Plivex::DiagnosepfadeGesetzt(const std::string& Text_) {
    const int n = Zahl(Text_);
    for (const fw::TEintragExport& e : Elemente.Exporte()) {
        if (ExportZeile(e).Gruppe == GruppeDiagnose)
            e.Wert->Kriterien.WertSetzen("vorhanden", Text_ != "0" ? "1" : "0");
        else if (ExportZeile(e).Gruppe == GruppePfad)
            e.Wert->Kriterien.WertSetzen("vorhanden", n >= e.Pfad ? "1" : "0");
    }
    // The set of exports on offer may have changed, so the module is told. The test covers a block
    // that has no module.
    if (Modul()) Modul()->StrukturGeaendert = true;
}

void TPB_Plivex::Aktualisieren() {
    // Done before the base refresh, so that the base class already finds the presence criteria
    // matching the stored number of paths.
    if (fw::TParameter* pfade = Elemente.P(".DIAG_NUM_PATHS")) DiagnosepfadeGesetzt(pfade->GetInhalt());
    TPB_Kanalart::Aktualisieren();
}

// Either group counts: the volume group or the flow direction group.
bool TPB_Plivex::IstSubListe(int SubListeId) {
    return IstDatenpunkt(Elemente, "ExpGruppe", SubListeId) || IstDatenpunkt(Elemente, "ExpGruppeFR", SubListeId);
}

void TPB_Plivex::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    // The last argument follows the edition's feature flag here.
    ZaehlerZeilen(Liste, SubListeId, KanalText(255), merkmale_.SubListeBetriebsart);
}

} // namespace basis
