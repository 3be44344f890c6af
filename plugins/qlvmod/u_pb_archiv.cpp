#include "plugins/qlvmod/u_pb_archiv.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparaaufzaehl.h"

namespace qlvmod {
namespace {

using A = TParamArt;
using E = TQlvEdition;

const char* const kMeldung[] = {"Datentyp=4"};
const char* const kDruck[] = {"Datentyp=3", "Groesse=1000"};
const char* const kTemperatur[] = {"Datentyp=3", "Groesse=1001"};

// The limit pairs are created minimum first.
const TParamDef kProzesswerte[] = {
    {".IMP_SBV_HD", A::Import, 111, "Imp_SBV_HD", 0, 0, 1, {}, kMeldung},
    {".IMP_SBV_MD", A::Import, 338, "Imp_SBV_MD", 0, 0, 2, {}, kMeldung},
    {".IMP_SBV_ND", A::Import, 339, "Imp_SBV_ND", 0, 0, 3, {}, kMeldung},
    {".IMP_pHD", A::Import, 340, "Imp_pHD", 0, 0, 4, {}, kDruck},
    {".PMAX_HD", A::Einheit, 114, "PMAX_HD", 1, 0, 5},
    {".IMP_RAUMTEMP", A::Import, 112, "Imp_RaumTemp", 0, 0, 6, {}, kTemperatur},
    {".RAUMTEMPMAX", A::Einheit, 114, "RaumTempMax", 3, 0, 8},
    {".RAUMTEMPMIN", A::Einheit, 113, "RaumTempMin", 3, 0, 7},
    {".Imp_RaumTempMax", A::Import, 116, "Imp_RaumTempMax", 0, 0, 10, {}, kMeldung},
    {".Imp_RaumTempMin", A::Import, 115, "Imp_RaumTempMin", 0, 0, 9, {}, kMeldung},
    {".IMP_CH4", A::Import, 117, "ImpDruckCH4", 0, 0, 11, {}, kDruck},
    {".CH4_MIN_H", A::Einheit, 227, "CH4MinHinweis", 1, 0, 12},
    {".ImpCH4Hinweis", A::Import, 229, "ImpCH4Hinweis", 0, 0, 13, {}, kMeldung},
    {".ImpDruckPruef", A::Import, 118, "ImpDruckPruef", 0, 0, 14, {}, kDruck},
    {".PRUEF_MIN_H", A::Einheit, 227, "PruefMinHinweis", 1, 0, 15},
    {".ImpPruefHinweis", A::Import, 229, "ImpPruefHinweis", 0, 0, 16, {}, kMeldung},
    {".Imp_PruefTemp", A::Import, 366, "Imp_PruefTemp", 0, 0, 17, {}, kTemperatur},
    {".PruefTempMin", A::Einheit, 113, "PruefTempMin", 3, 0, 18},
    {".Imp_PruefTempMin", A::Import, 115, "Imp_PruefTempMin", 0, 0, 19, {}, kMeldung},
};

constexpr auto P = A::Parameter;
constexpr TMerkmal k3P = &E::Archive3Punkt;

// Created: the recording interval, the names (logbook first), then the interval.
const TParamDef kArchiv[] = {
    {".NameMessende", P, 41, "NameMessende", 0, 0, 2},
    {".AUFZ_INTERVALL", A::Einheit, 40, "AufzeichnungsIntervall", 30, 0, 0},
    {".NameInterval", P, 361, "NameInterval", 0, 0, 8},
    {".INTERVALL", A::Aufzaehl, 300, "ArchivIntervall", 0, 0, 16},
    {".NameLogbuch", P, 46, "NameLogbuch", 0, 0, 1},
    {".NameKalEnde_CH4", P, 43, "NameKalEnde_CH4", 0, 0, 4, {}, {}, nullptr, false, k3P},
    {".NameKalEnde_N2", P, 42, "NameKalEnde_N2", 0, 0, 3, {}, {}, nullptr, false, k3P},
    {".NameKalEnde_3P_CH4", P, 44, "NameKalEnde_3P_CH4", 0, 0, 5, {}, {}, nullptr, false, k3P},
    {".NameKalEnde_3P_H2_11k", P, 45, "NameKalEnde_3P_H2_11k", 0, 0, 6, {}, {}, nullptr, false, k3P},
    {".NameKalEnde_3P_L1_8k", P, 382, "NameKalEnde_3P_L1_8k", 0, 0, 7, {}, {}, nullptr, false, k3P},
    {".NameKalEnde_Null", P, 42, "NameKalEnde_Null", 0, 0, 3, {}, {}, nullptr, false, nullptr, k3P},
    {".NameKalEnde_P2", P, 43, "NameKalEnde_P2", 0, 0, 4, {}, {}, nullptr, false, nullptr, k3P},
    {".NameKalEnde_P1", P, 44, "NameKalEnde_P1", 0, 0, 5, {}, {}, nullptr, false, nullptr, k3P},
    {".NameKalEnde_CH4", P, 45, "NameKalEnde_CH4", 0, 0, 6, {}, {}, nullptr, false, nullptr, k3P},
    {".NameIntervallKorr", P, 362, "NameIntervallKorr", 0, 0, 9},
    {".NameIntervallKomp", P, 429, "NameIntervallKomp", 0, 0, 10, {}, {}, nullptr, false, k3P},
    {".NamePTB", P, 355, "NamePTB", 0, 0, 11},
    {".NameGuete", P, 356, "NameGuete", 0, 0, 12},
    {".NameTag", P, 357, "NameTag", 0, 0, 13},
    {".NameMonat", P, 358, "NameMonat", 0, 0, 14},
    {".NamePruefgas", P, 359, "NamePruefgas", 0, 0, 15},
};

struct TNamenVorgabe {
    const char* Suffix;
    int Text;
};
const TNamenVorgabe kVorgaben[] = {
    {".NameMessende", 469},      {".NameInterval", 462},          {".NameLogbuch", 468},
    {".NameKalEnde_CH4", 466},   {".NameKalEnde_N2", 467},        {".NameKalEnde_3P_CH4", 463},
    {".NameKalEnde_3P_H2_11k", 464}, {".NameKalEnde_3P_L1_8k", 465}, {".NameIntervallKorr", 461},
    {".NameIntervallKomp", 460}, {".NamePTB", 472},               {".NameGuete", 459},
    {".NameTag", 473},           {".NameMonat", 470},             {".NamePruefgas", 471},
};

constexpr bool J = true;
const TExportDef kArchivExporte[] = {
    {41, "Exp_Messende", 7, 0, ".NameMessende", J},
    {42, "Exp_KalEnde_N2", 7, 0, ".NameKalEnde_N2", J, k3P},
    {43, "Exp_KalEnde_CH4", 7, 0, ".NameKalEnde_CH4", J, k3P},
    {44, "Exp_KalEnde_3P_CH4", 7, 0, ".NameKalEnde_3P_CH4", J, k3P},
    {45, "Exp_KalEnde_3P_H2_11k", 7, 0, ".NameKalEnde_3P_H2_11k", J, k3P},
    {382, "Exp_KalEnde_3P_L1_8k", 7, 0, ".NameKalEnde_3P_L1_8k", J, k3P},
    {42, "Exp_KalEnde_Null", 7, 0, ".NameKalEnde_Null", J, nullptr, k3P},
    {43, "Exp_KalEnde_P2", 7, 0, ".NameKalEnde_P2", J, nullptr, k3P},
    {44, "Exp_KalEnde_P1", 7, 0, ".NameKalEnde_P1", J, nullptr, k3P},
    {45, "Exp_KalEnde_CH4", 7, 0, ".NameKalEnde_CH4", J, nullptr, k3P},
    {46, "Exp_Logbuch", 7, 0, ".NameLogbuch", J},
    {305, "Exp_ItvEnde", 7, 0, ".NameInterval", J},
    {17, "Exp_ItvEndeKorr", 7, 0, ".NameIntervallKorr", J},
    {430, "Exp_ItvEndeKomp", 7, 0, ".NameIntervallKomp", J, k3P},
    {355, "Exp_PTB", 7, 0, ".NamePTB", J},
    {356, "Exp_Guete", 7, 0, ".NameGuete", J},
    {357, "Exp_Tag", 7, 0, ".NameTag", J},
    {358, "Exp_Monat", 7, 0, ".NameMonat", J},
    {359, "Exp_Pruefgas", 7, 0, ".NamePruefgas", J},
};

// The interval choices: single bits of the item, shown as "alle <n> <unit>".
struct TIntervall {
    const char* Wert;
    int Anzahl;
    int Einheit;  // string 303 minutes, 304 hours
};
const TIntervall kIntervalle[] = {
    {"32768", 5, 303},      {"131072", 10, 303},    {"524288", 15, 303},    {"1048576", 20, 303},
    {"2097152", 30, 303},   {"4194304", 60, 303},   {"8388608", 2, 304},    {"16777216", 3, 304},
    {"33554432", 4, 304},   {"67108864", 6, 304},   {"134217728", 8, 304},  {"268435456", 12, 304},
};

} // namespace

TPB_Prozesswerte::TPB_Prozesswerte() : TPB_Tabelle("Prozesswerte", 110) {
    SeiteSetzen(369);
    HilfeKontext = 2;
    ParameterErzeugen(kProzesswerte, "Prozesswerte", 2);
}

TPB_Archiv::TPB_Archiv() : TPB_Tabelle("ARCHIV", 16) {
    SeiteSetzen(364);
    HilfeKontext = 8;
    ParameterErzeugen(kArchiv, "Archiv", 8);
    if (auto* intervall = dynamic_cast<fw::TAufzaehlParameter*>(Param(".INTERVALL"))) {
        intervall->WertHinzufuegen("0=" + Text(301));
        for (const TIntervall& i : kIntervalle)
            intervall->WertHinzufuegen(std::string(i.Wert) + "=" + Text(302) + " " + std::to_string(i.Anzahl) + " " +
                                       Text(i.Einheit));
    }
    if (Edition().ArchivNamenVorgabe)
        for (const TNamenVorgabe& v : kVorgaben)
            if (fw::TParameter* p = Param(v.Suffix)) {
                const std::string suffix = v.Suffix;
                p->OnInhaltGesetzt = [this, suffix](const std::string& Inhalt) { NamenVorgabe(suffix, Inhalt); };
            }
    ExporteErzeugen(kArchivExporte, "Archiv");
}

void TPB_Archiv::NamenVorgabe(const std::string& Suffix, const std::string& Inhalt) {
    if (!Inhalt.empty()) return;
    fw::TParameter* p = Param(Suffix);
    if (!p) return;
    for (const TNamenVorgabe& v : kVorgaben)
        if (Suffix == v.Suffix) p->SetInhalt(Text(v.Text));
}

} // namespace qlvmod
