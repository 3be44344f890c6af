#include "plugins/qlvmod/u_pb_endwerte.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparaaufzaehl.h"

namespace qlvmod {
namespace {

using A = TParamArt;
using E = TQlvEdition;

// Created minimum before maximum; listed maximum first.
const TParamDef kEndwerte[] = {
    {".ALPHA1", A::Einheit, 246, "Alpha1", 33, 0, 1},
    {".ALPHA2", A::Einheit, 249, "Alpha2", 33, 0, 2},
    {".BETA", A::Einheit, 250, "Beta", 33, 0, 3},
    {".HON_MAX", A::Einheit, 82, "HonMax", 6, 0, 5},
    {".HON_MIN", A::Einheit, 81, "HonMin", 6, 0, 4},
    {".RHON_MAX", A::Einheit, 84, "RhonMax", 5, 0, 7},
    {".RHON_MIN", A::Einheit, 83, "RhonMin", 5, 0, 6},
    {".XCO2_MAX", A::Einheit, 86, "xCO2Max", 8, 0, 9},
    {".XCO2_MIN", A::Einheit, 85, "xCO2Min", 8, 0, 8},
    {".BeiRevisionHalten", A::JaNein, 105, "BeiRevisionHalten", 0, 6, 10},
    {".HonCntOffset", A::Einheit, 346, "HonCntOffset", 6, 0, 11},
    {".RhonCntOffset", A::Einheit, 348, "RhonCntOffset", 5, 0, 12},
    {".CO2CntOffset", A::Einheit, 350, "CO2CntOffset", 8, 0, 13},
    {".TN_VERBRENNUNG", A::Aufzaehl, 427, "TnVerbrennung", 0, 12, 14, {}, {}, nullptr, false, &E::Referenzbedingungen},
    {".TN_VOLUMENMESSUNG", A::Aufzaehl, 428, "TnVolumenmessung", 0, 12, 15, {}, {}, nullptr, false,
     &E::Referenzbedingungen},
};

const TExportDef kEndwertExporte[] = {
    {93, "Exp_Hon", 3},
    {94, "Exp_Rhon", 3},
    {95, "Exp_CO2", 3},
    {96, "Exp_N2", 3},
    {97, "Exp_WZ", 3},
    {98, "Exp_MZ", 3},
    {381, "Exp_CH", 3, 0, nullptr, false, &E::ExportCH},
    {99, "Exp_CH4", 3},
    {100, "Exp_C2", 3},
    {101, "Exp_Bitleiste", 5},
    {103, "Exp_EndwerteValide", 4},
    {104, "Exp_Revision", 4},
    {345, "Exp_HonCnt", 1},
    {347, "Exp_RhonCnt", 1},
    {349, "Exp_CO2Cnt", 1},
    {251, "Exp_Hu_25", 3},
    {452, "ExpSatHo", 3, 0, nullptr, false, &E::SaturierteWerte},
    {453, "ExpSatHu", 3, 0, nullptr, false, &E::SaturierteWerte},
    {454, "ExpDv", 3, 0, nullptr, false, &E::SaturierteWerte},
};

const char* const kOnr[] = {"Datentyp=5"};
const char* const kHon[] = {"Datentyp=3", "Groesse=1004"};
const char* const kRhon[] = {"Datentyp=3", "Groesse=1003"};
const char* const kCO2[] = {"Datentyp=3", "Groesse=1006"};
const TWertDef kBetriebsarten[] = {{"0", 327}, {"1", 328}};

const TParamDef kKorrektur[] = {
    {".BETRIEBSART", A::Aufzaehl, 326, "Betriebsart", 0, 0, 0, kBetriebsarten},
    {".IMP_ONR", A::Import, 329, "Imp_ONR", 0, 0, 0, {}, kOnr},
    {".IMP_STATUS", A::Import, 330, "Imp_Status", 0, 0, 0, {}, kOnr},
    {".IMP_HON", A::Import, 306, "Imp_Hon", 0, 0, 0, {}, kHon},
    {".IMP_RHON", A::Import, 307, "Imp_Rhon", 0, 0, 0, {}, kRhon},
    {".IMP_CO2", A::Import, 23, "Imp_CO2", 0, 0, 0, {}, kCO2},
    {".HON_OFF_MAX", A::Einheit, 331, "HonOffsetMax", 6},
    {".RHON_OFF_MAX", A::Einheit, 332, "RhonOffsetMax", 5},
    {".CO2_OFF_MAX", A::Einheit, 333, "CO2OffsetMax", 8},
};

const TExportDef kKorrekturExporte[] = {
    {335, "Exp_Hon_korr", 3, 1004},    {336, "Exp_Rhon_korr", 3, 1003},   {337, "Exp_CO2_korr", 3, 1006},
    {352, "Exp_Hon_Offset", 3, 1004},  {353, "Exp_Rhon_Offset", 3, 1003}, {354, "Exp_CO2_Offset", 3, 1006},
};

const TParamDef kKoeffizientenG[] = {
    {".G1", A::Parameter, 411, "g1"}, {".G2", A::Parameter, 412, "g2"},
    {".G3", A::Parameter, 413, "g3"}, {".G4", A::Parameter, 414, "g4"},
};
const TParamDef kKoeffizientenH[] = {
    {".H1", A::Parameter, 415, "h1"}, {".H2", A::Parameter, 416, "h2"},
    {".H3", A::Parameter, 417, "h3"}, {".H4", A::Parameter, 418, "h4"},
};
const TParamDef kVerwenden[] = {{".VERWENDEN", A::JaNein, 425, "Verwenden"}};
const TParamDef kGrenzenG[] = {{".Gmin", A::Parameter, 421, "Gmin"}, {".Gmax", A::Parameter, 422, "Gmax"}};
const TParamDef kGrenzenH[] = {{".Hmin", A::Parameter, 423, "Hmin"}, {".Hmax", A::Parameter, 424, "Hmax"}};

void referenzFuellen(fw::TParameter* p, TWerteliste werte) {
    auto* a = dynamic_cast<fw::TAufzaehlParameter*>(p);
    if (!a) return;
    a->WerteLoeschen();
    for (const TWertDef& w : werte) a->WertHinzufuegen(std::string(w.Wert) + "=" + Text(w.Text));
}

} // namespace

TPB_Endwerte::TPB_Endwerte() : TPB_Tabelle("Ergebnisse", 102) {
    SeiteSetzen(364);
    ParameterErzeugen(kEndwerte, "Endwerte");
    for (const char* s : {".HonCntOffset", ".RhonCntOffset", ".CO2CntOffset"})
        if (fw::TParameter* p = Param(s)) p->HilfeKontext = Edition().ZaehlerOffsetHilfe;
    referenzFuellen(Param(".TN_VERBRENNUNG"), Edition().RefVerbrennung);
    referenzFuellen(Param(".TN_VOLUMENMESSUNG"), Edition().RefVolumen);
    ExporteErzeugen(kEndwertExporte, "Endwerte");
}

TPB_QLV_korr::TPB_QLV_korr() : TPB_Tabelle("KORR", 334) {
    HilfeKontext = 9;
    ParameterErzeugen(kKorrektur, "Korrektur", 9);
    ExporteErzeugen(kKorrekturExporte, "Korrektur");
}

TPB_KorrekturEndwerte::TPB_KorrekturEndwerte() : TPB_Tabelle("KorrekturEndwerte", 410) {
    HilfeKontext = 10;
    for (TParamTabelle t : {TParamTabelle(kVerwenden), TParamTabelle(kKoeffizientenG), TParamTabelle(kGrenzenG),
                            TParamTabelle(kKoeffizientenH), TParamTabelle(kGrenzenH)})
        ParameterErzeugen(t, "Endwert_Korrektur", 10);
    if (fw::TParameter* p = Param(".VERWENDEN"))
        p->OnInhaltGesetzt = [this](const std::string&) { VerwendenGeaendert(); };
}

void TPB_KorrekturEndwerte::Aktualisieren() {
    TPB_Tabelle::Aktualisieren();
    VerwendenGeaendert();
}

void TPB_KorrekturEndwerte::VerwendenGeaendert() {
    fw::TParameter* schalter = Param(".VERWENDEN");
    const bool sichtbar = schalter && schalter->GetInhalt() == "1";
    for (fw::TBasisParam* p : GetKinder())
        if (p != schalter) p->SetSichtbar(sichtbar);
}

TPB_KorrekturTrimmung::TPB_KorrekturTrimmung() : TPB_Tabelle("KorrekturTrimmung", 420) {
    ParameterErzeugen(kKoeffizientenG, "Endwert_Trimmung");
    ParameterErzeugen(kKoeffizientenH, "Endwert_Trimmung");
}

} // namespace qlvmod
