#include "plugins/qlvmod/u_pb_autokal.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparameter.h"

namespace qlvmod {
namespace {

using A = TParamArt;
using E = TQlvEdition;
constexpr const char* kName = "AUTOKAL";
constexpr const char* kObjekt = "Autokal";

const TParamDef kHochlauf[] = {
    {".HOCH_STABTO", A::Einheit, 247, "Hoch_StabTO", 30, 0, 0, {}, {}, nullptr, false, &E::HochlaufTimeout},
    {".HOCH_STAB_TIEFE", A::Einheit, 13, "Hoch_StabTiefe", 33, 0, 1},
    {".HOCH_STABTEMP", A::Einheit, 248, "Hoch_StabTemp", 3, 0, 2},
    {".HOCH_TEMPMIN", A::Einheit, 314, "Hoch_TempMin", 3, 0, 4},
    {".HOCH_TEMPMINTO", A::Einheit, 313, "Hoch_TempMinTO", 33, 0, 3},
};

const TParamDef kAnnahme[] = {
    {".N2_IOFFMAX", A::Einheit, 230, "N2_IOFFMAX", 33},
    {".N2_CO2MAX", A::Einheit, 231, "N2_CO2MAX", 33},
    {".N2_WLFMAX", A::Einheit, 232, "N2_WLFMAX", 33},
    {".CH4_AMAX", A::Einheit, 233, "CH4_AMAX", 33},
    {".CH4_CO2MAX", A::Einheit, 234, "CH4_CO2MAX", 33},
    {".CH4_WLFMIN", A::Einheit, 235, "CH4_WLFMIN", 33},
    {".KG_AMIN", A::Einheit, 236, "KG_AMIN", 33},
    {".KG_CO2MIN", A::Einheit, 237, "KG_CO2MIN", 33},
    {".KG_WLFMAX", A::Einheit, 238, "KG_WLFMAX", 33},
};

const TExportDef kMeldung[] = {{14, "Exp_Kalibrierung", 4}};

const TParamDef kNullung[] = {
    {".NULL_STABTO", A::Einheit, 247, "Null_StabTO", 30, 0, 0, {}, {}, nullptr, false, &E::StabilitaetsTimeouts},
    {".Null_STAB_TIEFE", A::Einheit, 13, "Null_StabTiefe", 33},
    {".Null_STABEINLAUF", A::Einheit, 80, "Null_StabEinlauf", 30},
    {".Null_STABALPHA", A::Einheit, 318, "Null_StabAlpha", 33},
};

const TParamDef kZweiPunkt[] = {
    {".P2_STABTO", A::Einheit, 247, "P2_StabTO", 30, 0, 0, {}, {}, nullptr, false, &E::StabilitaetsTimeouts},
    {".CO2_KAL_KONSTANT", A::JaNein, 455, "CO2_KalKonstant", 0, 13, 4, {}, {}, nullptr, false, &E::CO2Faktoren},
    {".CO2_F1", A::Parameter, 456, "CO2_F1", 0, 13, 5, {}, {}, nullptr, true, &E::CO2Faktoren},
    {".CO2_F2", A::Parameter, 457, "CO2_F2", 0, 13, 6, {}, {}, nullptr, true, &E::CO2Faktoren},
    {".CO2_F3", A::Parameter, 458, "CO2_F3", 0, 13, 7, {}, {}, nullptr, true, &E::CO2Faktoren},
    {".P2_STAB_TIEFE", A::Einheit, 13, "P2_StabTiefe", 33, 0, 1},
    {".P2_STABEINLAUF", A::Einheit, 80, "P2_StabEinlauf", 30, 0, 2},
    {".P2_STABALPHA", A::Einheit, 318, "P2_StabAlpha", 33, 0, 3},
};

const char* const kMeldungKriterium[] = {"Datentyp=4"};

const TWertDef kZyklen[] = {{"0", 433}, {"1", 434}, {"2", 435}, {"3", 436},  {"4", 437},  {"5", 438},
                            {"6", 439}, {"7", 440}, {"14", 441}, {"28", 442}, {"56", 443}, {"84", 444}};
const TWertDef kWochentage[] = {{"0", 374}, {"1", 375}, {"2", 376}, {"3", 377}, {"4", 378}, {"5", 379}, {"6", 380}};

// The quality figures of CO2 are created before those of CH; editions with
// GueteCO2 also list them first.
const TParamDef kEinPunkt[] = {
    {".P1_STABTO", A::Einheit, 247, "P1_StabTO", 30, 0, 0, {}, {}, nullptr, false, &E::StabilitaetsTimeouts},
    {".P1_STAB_TIEFE", A::Einheit, 13, "P1_StabTiefe", 33, 0, 1},
    {".P1_STABEINLAUF", A::Einheit, 80, "P1_StabEinlauf", 30, 0, 2},
    {".P1_STABALPHA", A::Einheit, 318, "P1_StabAlpha", 33, 0, 3},
    {".IMP_STARTKAL", A::Import, 244, "Imp_StartKal", 0, 4, 4, {}, kMeldungKriterium, nullptr, false, &E::ZyklusAuswahl},
    {".IMP_STARTKAL", A::Import, 244, "Imp_StartKal", 0, 4, 4, {}, {}, nullptr, false, nullptr, &E::ZyklusAuswahl},
    {".KAL_NACH_SONDER", A::Einheit, 319, "KalNachSonder", 204, 0, 5, {}, {}, nullptr, false, &E::ZyklusAuswahl},
    {".KAL_NACH_SONDER", A::Einheit, 319, "KalNachSonder", 33, 0, 5, {}, {}, nullptr, false, nullptr, &E::ZyklusAuswahl},
    {".KAL_ZYKLUS", A::Aufzaehl, 245, "KalZyklus", 0, 4, 6, kZyklen, {}, nullptr, false, &E::ZyklusAuswahl},
    {".KAL_ZYKLUS", A::Einheit, 245, "KalZyklus", 33, 4, 6, {}, {}, nullptr, false, nullptr, &E::ZyklusAuswahl},
    {".KAL_WOCHENTAG", A::Aufzaehl, 372, "KalWochentag", 0, 4, 7, kWochentage, {}, nullptr, false, &E::ZyklusAuswahl},
    {".KAL_UHRZEIT", A::Einheit, 351, "KalUhrzeit", 24, 4, 8},
    {".GUETE_CO2_IREF", A::Einheit, 320, "GueteCO2_Iref", 33, 0, 9, {}, {}, nullptr, false, &E::GueteCO2},
    {".GUETE_CO2_IMESS", A::Einheit, 321, "GueteCO2_Imess", 33, 0, 10, {}, {}, nullptr, false, &E::GueteCO2},
    {".GUETE_CO2_CO2", A::Einheit, 322, "GueteCO2_CO2", 8, 0, 10, {}, {}, nullptr, false, &E::GueteCO2},
    {".GUETE_CH_IREF", A::Einheit, 323, "GueteCH_Iref", 33, 0, 11},
    {".GUETE_CH_A", A::Einheit, 324, "GueteCH_A", 33, 0, 12},
    {".GUETE_CO2_IREF", A::Einheit, 320, "GueteCO2_Iref", 33, 0, 9, {}, {}, nullptr, false, nullptr, &E::GueteCO2},
    {".GUETE_CO2_IMESS", A::Einheit, 321, "GueteCO2_Imess", 33, 0, 10, {}, {}, nullptr, false, nullptr, &E::GueteCO2},
    {".GUETE_UWLD", A::Einheit, 325, "GueteUWLD", 33, 0, 13},
    {".GUETE_HON", A::Einheit, 426, "GueteHon", 33, 0, 14, {}, {}, nullptr, false, &E::GueteHon},
};

std::string inhalt(fw::TParameter* p) { return p ? p->GetInhalt() : std::string(); }

void zeigen(fw::TParameter* p, bool sichtbar) {
    if (p) p->SetSichtbar(sichtbar);
}

} // namespace

TPB_Hochlauf::TPB_Hochlauf() : TPB_Tabelle(kName, 51) {
    SeiteSetzen(363);
    ParameterErzeugen(kHochlauf, kObjekt);
}

TPB_AutoKal::TPB_AutoKal() : TPB_Tabelle(kName, 15) {
    SeiteSetzen(363);
    if (Edition().Annahmegrenzen) ParameterErzeugen(kAnnahme, kObjekt);
    ExporteErzeugen(kMeldung, kObjekt);
}

TPB_Nullung::TPB_Nullung() : TPB_Tabelle(kName, 315) { ParameterErzeugen(kNullung, kObjekt); }

TPB_2Punkt::TPB_2Punkt() : TPB_Tabelle(kName, 316) {
    ParameterErzeugen(kZweiPunkt, kObjekt);
    if (fw::TParameter* p = Param(".CO2_KAL_KONSTANT"))
        p->OnInhaltGesetzt = [this](const std::string&) { CO2FaktorenZeigen(); };
}

void TPB_2Punkt::Aktualisieren() {
    TPB_Tabelle::Aktualisieren();
    CO2FaktorenZeigen();
}

void TPB_2Punkt::CO2FaktorenZeigen() {
    fw::TParameter* schalter = Param(".CO2_KAL_KONSTANT");
    if (!schalter) return;
    fw::TParameter* f1 = Param(".CO2_F1");
    zeigen(f1, inhalt(schalter) == "1");
    const bool sichtbar = f1 && f1->GetSichtbar();
    zeigen(Param(".CO2_F2"), sichtbar);
    zeigen(Param(".CO2_F3"), sichtbar);
}

TPB_1Punkt::TPB_1Punkt() : TPB_Tabelle(kName, 317) {
    ParameterErzeugen(kEinPunkt, kObjekt);
    if (Edition().ZyklusAuswahl)
        if (fw::TParameter* p = Param(".KAL_ZYKLUS"))
            p->OnInhaltGesetzt = [this](const std::string&) { ZyklusGeaendert(); };
}

void TPB_1Punkt::Aktualisieren() {
    ZyklusGeaendert();
    TPB_Tabelle::Aktualisieren();
}

void TPB_1Punkt::ZyklusGeaendert() {
    if (!Edition().ZyklusAuswahl) return;
    const std::string zyklus = inhalt(Param(".KAL_ZYKLUS"));
    fw::TParameter* uhrzeit = Param(".KAL_UHRZEIT");
    fw::TParameter* wochentag = Param(".KAL_WOCHENTAG");
    if (zyklus == "0") {
        zeigen(uhrzeit, false);
        zeigen(wochentag, false);
        return;
    }
    zeigen(uhrzeit, true);
    std::int32_t n = 0;
    zeigen(wochentag, fw::TextZuInteger(zyklus, n) && n % 7 == 0);
}

TPB_T9Kal::TPB_T9Kal() : TPB_Tabelle(kName, 15) {
    SeiteSetzen(363);
    AutoKal = std::make_unique<TPB_AutoKal>();
    Nullung = std::make_unique<TPB_Nullung>();
    ZweiPunkt = std::make_unique<TPB_2Punkt>();
    EinPunkt = std::make_unique<TPB_1Punkt>();
}

TPB_T9Kal::~TPB_T9Kal() = default;

fw::TParamListe TPB_T9Kal::GetKinder() {
    fw::TParamListe liste;
    if (Edition().Annahmegrenzen) liste.push_back(AutoKal.get());
    liste.insert(liste.end(), {Nullung.get(), ZweiPunkt.get(), EinPunkt.get()});
    return liste;
}

} // namespace qlvmod
