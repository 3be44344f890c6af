/*
 * Builds four blocks from constant row tables: the end values with their export points, a
 * correction with imports, exports and offset limits, a switchable set of coefficients, and a
 * trimming set that reuses the g and h rows. Each constructor hands its tables to the base class,
 * which creates the rows the edition has. Single parameters are then looked up by row name and
 * adjusted, so the rows have to exist before that. After construction the one piece of behaviour
 * is the switch .VERWENDEN, which shows or hides the other rows of its block.
 */
#include "plugins/qlvmod/u_pb_endwerte.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparaaufzaehl.h"

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;
using E = TQlvEdition;

// Created minimum before maximum; listed maximum first.
constexpr TZeile kEndwerte[] = {
    {.Name = ".ALPHA1", .Art = Einheit, .Bezeichnung = 246, .Item = "Alpha1", .Einheit = 33, .Rang = 1},
    {.Name = ".ALPHA2", .Art = Einheit, .Bezeichnung = 249, .Item = "Alpha2", .Einheit = 33, .Rang = 2},
    {.Name = ".BETA", .Art = Einheit, .Bezeichnung = 250, .Item = "Beta", .Einheit = 33, .Rang = 3},
    {.Name = ".HON_MAX", .Art = Einheit, .Bezeichnung = 82, .Item = "HonMax", .Einheit = 6, .Rang = 5},
    {.Name = ".HON_MIN", .Art = Einheit, .Bezeichnung = 81, .Item = "HonMin", .Einheit = 6, .Rang = 4},
    {.Name = ".RHON_MAX", .Art = Einheit, .Bezeichnung = 84, .Item = "RhonMax", .Einheit = 5, .Rang = 7},
    {.Name = ".RHON_MIN", .Art = Einheit, .Bezeichnung = 83, .Item = "RhonMin", .Einheit = 5, .Rang = 6},
    {.Name = ".XCO2_MAX", .Art = Einheit, .Bezeichnung = 86, .Item = "xCO2Max", .Einheit = 8, .Rang = 9},
    {.Name = ".XCO2_MIN", .Art = Einheit, .Bezeichnung = 85, .Item = "xCO2Min", .Einheit = 8, .Rang = 8},
    {.Name = ".BeiRevisionHalten", .Art = JaNein, .Bezeichnung = 105, .Item = "BeiRevisionHalten", .Hilfe = 6,
     .Rang = 10},
    {.Name = ".HonCntOffset", .Art = Einheit, .Bezeichnung = 346, .Item = "HonCntOffset", .Einheit = 6, .Rang = 11},
    {.Name = ".RhonCntOffset", .Art = Einheit, .Bezeichnung = 348, .Item = "RhonCntOffset", .Einheit = 5, .Rang = 12},
    {.Name = ".CO2CntOffset", .Art = Einheit, .Bezeichnung = 350, .Item = "CO2CntOffset", .Einheit = 8, .Rang = 13},
    {.Name = ".TN_VERBRENNUNG", .Art = Aufzaehl, .Bezeichnung = 427, .Item = "TnVerbrennung", .Hilfe = 12, .Rang = 14,
     .Nur = &E::Referenzbedingungen},
    {.Name = ".TN_VOLUMENMESSUNG", .Art = Aufzaehl, .Bezeichnung = 428, .Item = "TnVolumenmessung", .Hilfe = 12,
     .Rang = 15, .Nur = &E::Referenzbedingungen},
};

// A row with .Nur exists just in editions where that flag is set: Exp_CH needs ExportCH, and the
// last three rows need SaturierteWerte. No row here gives a .Groesse, unlike the rows of
// kKorrekturExporte.
constexpr TExportZeile kEndwertExporte[] = {
    {.Item = "Exp_Hon", .Name = 93, .Datentyp = 3},
    {.Item = "Exp_Rhon", .Name = 94, .Datentyp = 3},
    {.Item = "Exp_CO2", .Name = 95, .Datentyp = 3},
    {.Item = "Exp_N2", .Name = 96, .Datentyp = 3},
    {.Item = "Exp_WZ", .Name = 97, .Datentyp = 3},
    {.Item = "Exp_MZ", .Name = 98, .Datentyp = 3},
    {.Item = "Exp_CH", .Name = 381, .Datentyp = 3, .Nur = &E::ExportCH},
    {.Item = "Exp_CH4", .Name = 99, .Datentyp = 3},
    {.Item = "Exp_C2", .Name = 100, .Datentyp = 3},
    {.Item = "Exp_Bitleiste", .Name = 101, .Datentyp = 5},
    {.Item = "Exp_EndwerteValide", .Name = 103, .Datentyp = 4},
    {.Item = "Exp_Revision", .Name = 104, .Datentyp = 4},
    {.Item = "Exp_HonCnt", .Name = 345, .Datentyp = 1},
    {.Item = "Exp_RhonCnt", .Name = 347, .Datentyp = 1},
    {.Item = "Exp_CO2Cnt", .Name = 349, .Datentyp = 1},
    {.Item = "Exp_Hu_25", .Name = 251, .Datentyp = 3},
    {.Item = "ExpSatHo", .Name = 452, .Datentyp = 3, .Nur = &E::SaturierteWerte},
    {.Item = "ExpSatHu", .Name = 453, .Datentyp = 3, .Nur = &E::SaturierteWerte},
    {.Item = "ExpDv", .Name = 454, .Datentyp = 3, .Nur = &E::SaturierteWerte},
};

const char* const kOnr[] = {"Datentyp=5"};
// The criteria for Hon, Rhon and CO2 name the same Datentyp and Groesse as the matching rows of
// kKorrekturExporte: 3 with 1004, 1003 and 1006. Check the other table when one of them changes.
const char* const kHon[] = {"Datentyp=3", "Groesse=1004"};
const char* const kRhon[] = {"Datentyp=3", "Groesse=1003"};
const char* const kCO2[] = {"Datentyp=3", "Groesse=1006"};
constexpr fw::TWertZeile kBetriebsarten[] = {{0, 327}, {1, 328}};

// No row gives a .Hilfe, so each takes the help context 9 that the constructor passes. No row has
// a .Nur either, so the block has these nine rows in every edition.
constexpr TZeile kKorrektur[] = {
    {.Name = ".BETRIEBSART", .Art = Aufzaehl, .Bezeichnung = 326, .Item = "Betriebsart", .Werte = kBetriebsarten},
    {.Name = ".IMP_ONR", .Art = Import, .Bezeichnung = 329, .Item = "Imp_ONR", .Kriterien = kOnr},
    {.Name = ".IMP_STATUS", .Art = Import, .Bezeichnung = 330, .Item = "Imp_Status", .Kriterien = kOnr},
    {.Name = ".IMP_HON", .Art = Import, .Bezeichnung = 306, .Item = "Imp_Hon", .Kriterien = kHon},
    {.Name = ".IMP_RHON", .Art = Import, .Bezeichnung = 307, .Item = "Imp_Rhon", .Kriterien = kRhon},
    {.Name = ".IMP_CO2", .Art = Import, .Bezeichnung = 23, .Item = "Imp_CO2", .Kriterien = kCO2},
    {.Name = ".HON_OFF_MAX", .Art = Einheit, .Bezeichnung = 331, .Item = "HonOffsetMax", .Einheit = 6},
    {.Name = ".RHON_OFF_MAX", .Art = Einheit, .Bezeichnung = 332, .Item = "RhonOffsetMax", .Einheit = 5},
    {.Name = ".CO2_OFF_MAX", .Art = Einheit, .Bezeichnung = 333, .Item = "CO2OffsetMax", .Einheit = 8},
};

constexpr TExportZeile kKorrekturExporte[] = {
    {.Item = "Exp_Hon_korr", .Name = 335, .Datentyp = 3, .Groesse = 1004},
    {.Item = "Exp_Rhon_korr", .Name = 336, .Datentyp = 3, .Groesse = 1003},
    {.Item = "Exp_CO2_korr", .Name = 337, .Datentyp = 3, .Groesse = 1006},
    {.Item = "Exp_Hon_Offset", .Name = 352, .Datentyp = 3, .Groesse = 1004},
    {.Item = "Exp_Rhon_Offset", .Name = 353, .Datentyp = 3, .Groesse = 1003},
    {.Item = "Exp_CO2_Offset", .Name = 354, .Datentyp = 3, .Groesse = 1006},
};

// The g and h coefficients are used by two blocks. The rows name no .Objekt, so the caller decides
// the record: "Endwert_Korrektur" in one block, "Endwert_Trimmung" in the other. An .Objekt or
// .Hilfe set here would apply to both blocks at once.
constexpr TZeile kKoeffizientenG[] = {
    {.Name = ".G1", .Art = Param, .Bezeichnung = 411, .Item = "g1"},
    {.Name = ".G2", .Art = Param, .Bezeichnung = 412, .Item = "g2"},
    {.Name = ".G3", .Art = Param, .Bezeichnung = 413, .Item = "g3"},
    {.Name = ".G4", .Art = Param, .Bezeichnung = 414, .Item = "g4"},
};
constexpr TZeile kKoeffizientenH[] = {
    {.Name = ".H1", .Art = Param, .Bezeichnung = 415, .Item = "h1"},
    {.Name = ".H2", .Art = Param, .Bezeichnung = 416, .Item = "h2"},
    {.Name = ".H3", .Art = Param, .Bezeichnung = 417, .Item = "h3"},
    {.Name = ".H4", .Art = Param, .Bezeichnung = 418, .Item = "h4"},
};
constexpr TZeile kVerwenden[] = {
    {.Name = ".VERWENDEN", .Art = JaNein, .Bezeichnung = 425, .Item = "Verwenden"},
};
constexpr TZeile kGrenzenG[] = {
    {.Name = ".Gmin", .Art = Param, .Bezeichnung = 421, .Item = "Gmin"},
    {.Name = ".Gmax", .Art = Param, .Bezeichnung = 422, .Item = "Gmax"},
};
constexpr TZeile kGrenzenH[] = {
    {.Name = ".Hmin", .Art = Param, .Bezeichnung = 423, .Item = "Hmin"},
    {.Name = ".Hmax", .Art = Param, .Bezeichnung = 424, .Item = "Hmax"},
};

// Fills a selection list whose values depend on the edition and therefore are not in the row
// table. The pointer is null in editions without Referenzbedingungen, because the two rows are not
// created there, and the call then does nothing.
void referenzFuellen(fw::TAufzaehlParameter* p, std::span<const fw::TWertZeile> werte) {
    if (!p) return;
    // Clearing first leaves no entry behind from the building of the row.
    p->WerteLoeschen();
    fw::WerteSetzen(*p, werte);
}

} // namespace

TPB_Endwerte::TPB_Endwerte(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "Ergebnisse", 102) {
    SeiteSetzen(364);
    ParameterErzeugen(kEndwerte, "Endwerte");
    // The three counter offsets get their help context from the edition, so their rows leave
    // .Hilfe out. This has to follow ParameterErzeugen: before it Param finds none of them and the
    // loop would pass over them silently.
    for (const char* s : {".HonCntOffset", ".RhonCntOffset", ".CO2CntOffset"})
        if (fw::TParameter* p = Param(s)) p->HilfeKontext = Edition.ZaehlerOffsetHilfe;
    referenzFuellen(Eintraege.Aufzaehl(".TN_VERBRENNUNG"), Edition.RefVerbrennung);
    referenzFuellen(Eintraege.Aufzaehl(".TN_VOLUMENMESSUNG"), Edition.RefVolumen);
    ExporteErzeugen(kEndwertExporte, "Endwerte");
}

TPB_QLV_korr::TPB_QLV_korr(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "KORR", 334) {
    // This is the context of the block itself; the 9 in the next call is the default for its rows.
    // The two are set separately, so a change has to be made in both places.
    HilfeKontext = 9;
    ParameterErzeugen(kKorrektur, "Korrektur", 9);
    ExporteErzeugen(kKorrekturExporte, "Korrektur");
}

TPB_KorrekturEndwerte::TPB_KorrekturEndwerte(const TQlvEdition& Edition_)
    : TPB_Tabelle(Edition_, "KorrekturEndwerte", 410) {
    HilfeKontext = 10;
    using T = std::span<const TZeile>;
    // The tables have one, four, two, four and two rows, so they are turned into spans to share
    // one loop. The order of the list is the order of creation: the switch, then the g
    // coefficients with their limits, then the h coefficients with theirs. All thirteen rows go to
    // the same record.
    for (T t : {T(kVerwenden), T(kKoeffizientenG), T(kGrenzenG), T(kKoeffizientenH), T(kGrenzenH)})
        ParameterErzeugen(t, "Endwert_Korrektur", 10);
    // The handler holds this, so the block has to stay at its address while the parameter lives.
    // It ignores the text it is given and reads the switch again, which means that the parameter
    // must already hold its new content when the handler runs.
    if (fw::TParameter* p = Param(".VERWENDEN"))
        p->OnInhaltGesetzt = [this](const std::string&) { VerwendenGeaendert(); };
}

void TPB_KorrekturEndwerte::Aktualisieren() {
    TPB_Tabelle::Aktualisieren();
    // Visibility is worked out after the base call, so it rests on the content as that call leaves
    // it. Without this line the rows would keep the state of the last change made to the switch.
    VerwendenGeaendert();
}

// Sets the visibility of all children but the switch from the content of the switch. With "1" the
// twelve other rows are shown; with "0", an empty text or no switch at all they are hidden.
void TPB_KorrekturEndwerte::VerwendenGeaendert() {
    fw::TParameter* schalter = Param(".VERWENDEN");
    const bool sichtbar = schalter && schalter->GetInhalt() == "1";
    // The switch is left out, since hiding it along with the rest would leave no way to turn the
    // rows on again.
    for (fw::TBasisParam* p : GetKinder())
        if (p != schalter) p->SetSichtbar(sichtbar);
}

// This block has the eight coefficients without limits and without a switch, so nothing here
// depends on the content of a row.
TPB_KorrekturTrimmung::TPB_KorrekturTrimmung(const TQlvEdition& Edition_)
    : TPB_Tabelle(Edition_, "KorrekturTrimmung", 420) {
    ParameterErzeugen(kKoeffizientenG, "Endwert_Trimmung");
    ParameterErzeugen(kKoeffizientenH, "Endwert_Trimmung");
}

} // namespace qlvmod
