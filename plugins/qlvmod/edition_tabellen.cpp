// The records and edition rows of the three deliverables.
#include "plugins/qlvmod/edition_tabellen.h"

namespace qlvmod {
namespace {

using E = TQlvEdition;

using namespace fw::tabelle;

// These short makers leave Nur and Ohne null, which ties the item to no feature; only the wrappers
// nur and ohne below set them.
constexpr TQlvItem B(const char* n) { return {I(n, A::Byte)}; }
constexpr TQlvItem W(const char* n) { return {I(n, A::Word)}; }
constexpr TQlvItem DW(const char* n) { return {I(n, A::DWord)}; }
constexpr TQlvItem BO(const char* n) { return {I(n, A::Bool)}; }
constexpr TQlvItem S(const char* n) { return {I(n, A::String)}; }
constexpr TQlvItem FP(const char* n) { return {I(n, A::Festpunkt)}; }
constexpr TQlvItem REF(const char* n) { return {I(n, A::Ref)}; }
// The overload with bounds; FP("Alpha2") takes the one without, FP("Beta", 0, 1) this one.
constexpr TQlvItem FP(const char* n, long double min, long double max) { return {Grenzen(I(n, A::Festpunkt), min, max)}; }
constexpr TQlvItem BG(const char* n, long double min, long double max) { return {Grenzen(I(n, A::Byte), min, max)}; }
constexpr TQlvItem IMP(const char* n, int typ, int einheit) { return {Imp(n, typ, einheit)}; }
constexpr TQlvItem EXP(const char* n, int typ, int einheit) { return {Exp(n, typ, einheit)}; }
// An archive group: its unit field holds the length of one entry.
constexpr TQlvItem ARCH(const char* n, int laenge) { return {ExpEintragslaenge(n, 7, laenge)}; }
// Works on a copy and returns it, so it can wrap any maker inside a constant table:
// nur(B("xCO2Adr"), &E::XCO2Adresse) ties the item to that flag being true.
constexpr TQlvItem nur(TQlvItem i, bool E::*m) {
    i.Nur = m;
    return i;
}
// Paired with nur on the same flag, it puts two variants of an item in one place, of which an
// edition has exactly one, as with Exp_WZ in kEndwerte.
constexpr TQlvItem ohne(TQlvItem i, bool E::*m) {
    i.Ohne = m;
    return i;
}

constexpr TQlvItem kMaster[] = {FP("CO2_Kp"), FP("CH_Kp"), FP("a_s"), FP("b_s"), FP("c_s"), FP("m_s"),
                            FP("d"),      FP("e"),     FP("L1"),  FP("L2"),  FP("L3")};

// Five records across both record tables share this list, so a changed row changes the layout of
// each calibration gas and test gas in all editions. CH4 must be at least 75 and CO2 at least
// 0.05, while the other components may be 0.
constexpr TQlvItem kKalibriergas[] = {
    FP("CH4", 75, 100),   FP("N2", 0, 100),     FP("CO2", 0.05L, 100), FP("C2H6", 0, 100),    FP("C3H8", 0, 100),
    FP("nC4H10", 0, 100), FP("iC4H10", 0, 100), FP("nC5H12", 0, 100),  FP("iC5H12", 0, 100),  FP("neoC5H12", 0, 100),
    FP("nC6H14", 0, 100), S("Flasche"),         S("Zertifikat"),
};

constexpr TQlvItem kZuordnung[] = {B("Einlaufzeit"), B("SpuelzeitProVentil"), B("KanalBetriebsgas"),
                               B("KanalN2"),     B("KanalCH4"),           B("KanalKalibGas"),
                               W("SpuelzeitFlaschenwechsel"), W("SensorEinschaltVerz"), W("SensorAusschaltVerz")};

// The two tied rows never occur together: qlvmod_201 has xCO2Adr, qlvmod_301 has
// DruckfehlerIstWarnung, and qlvmod_300 has neither.
constexpr TQlvItem kAufschaltung[] = {
    B("Spuelzeit"),
    B("CHmessAdr"),  FP("CHmessMin"),  FP("CHmessMax"),
    B("CHrefAdr"),   FP("CHrefMin"),   FP("CHrefMax"),
    nur(B("xCO2Adr"), &E::XCO2Adresse),
    B("CO2messAdr"), FP("CO2messMin"), FP("CO2messMax"),
    B("CO2refAdr"),  FP("CO2refMin"),  FP("CO2refMax"),
    B("WLFAdr"),     FP("WLFMin"),     FP("WLFMax"),
    B("PAdr"),       FP("PMin"),       FP("PMax"),
    B("TAdr"),       FP("TMin"),       FP("TMax"),
    S("Messwerk"),   W("Baujahr"),
    nur(BO("DruckfehlerIstWarnung"), &E::DruckfehlerWarnung),
};

// The list ends differently by edition: qlvmod_201 stops at Exp_HU_25, qlvmod_300 at
// TnVolumenmessung, and qlvmod_301 goes on to ExpDv. The two Exp_WZ rows are one item with unit 6
// or 0, kept side by side so that its place is the same in each edition.
constexpr TQlvItem kEndwerte[] = {
    FP("Alpha1", 0, 1),
    FP("Alpha2"),
    FP("Beta", 0, 1),
    EXP("Exp_Hon", 3, 6),
    FP("HonMin"),
    FP("HonMax"),
    EXP("Exp_Rhon", 3, 5),
    FP("RhonMin"),
    FP("RhonMax"),
    EXP("Exp_CO2", 3, 8),
    FP("xCO2Min"),
    FP("xCO2Max"),
    EXP("Exp_N2", 3, 8),
    nur(EXP("Exp_WZ", 3, 6), &E::WobbeEinheit),
    ohne(EXP("Exp_WZ", 3, 0), &E::WobbeEinheit),
    EXP("Exp_MZ", 3, 6),
    nur(EXP("Exp_CH", 3, 8), &E::ExportCH),
    EXP("Exp_CH4", 3, 8),
    EXP("Exp_C2", 3, 8),
    EXP("Exp_Bitleiste", 5, 0),
    EXP("Exp_EndwerteValide", 4, 0),
    EXP("Exp_Revision", 4, 0),
    BO("BeiRevisionHalten"),
    EXP("Exp_HonCnt", 1, 0),
    FP("HonCntOffset"),
    EXP("Exp_RhonCnt", 1, 0),
    FP("RhonCntOffset"),
    EXP("Exp_CO2Cnt", 1, 0),
    FP("CO2CntOffset"),
    EXP("Exp_HU_25", 3, 6),
    nur(B("TnVerbrennung"), &E::Referenzbedingungen),
    nur(B("TnVolumenmessung"), &E::Referenzbedingungen),
    nur(EXP("ExpSatHo", 3, 6), &E::SaturierteWerte),
    nur(EXP("ExpSatHu", 3, 6), &E::SaturierteWerte),
    nur(EXP("ExpDv", 3, 33), &E::SaturierteWerte),
};

// The tied rows shift everything after them, so the place of an item depends on the edition:
// qlvmod_201 starts with the nine limits, the other two with Exp_Kalibrierung. The time-outs for
// Null, P2 and P1 exist in qlvmod_201 and qlvmod_300, the one for Hoch only in qlvmod_201.
constexpr TQlvItem kAutokal[] = {
    nur(FP("N2_IOFFMAX"), &E::Annahmegrenzen),
    nur(FP("N2_CO2MAX"), &E::Annahmegrenzen),
    nur(FP("N2_WLFMAX"), &E::Annahmegrenzen),
    nur(FP("CH4_AMAX"), &E::Annahmegrenzen),
    nur(FP("CH4_CO2MAX"), &E::Annahmegrenzen),
    nur(FP("CH4_WLFMIN"), &E::Annahmegrenzen),
    nur(FP("KG_AMIN"), &E::Annahmegrenzen),
    nur(FP("KG_CO2MIN"), &E::Annahmegrenzen),
    nur(FP("KG_WLFMAX"), &E::Annahmegrenzen),
    EXP("Exp_Kalibrierung", 4, 0),
    nur(W("Hoch_StabTO"), &E::HochlaufTimeout),
    W("Hoch_StabTiefe"),
    FP("Hoch_StabTemp"),
    W("Hoch_TempMinTO"),
    FP("Hoch_TempMin"),
    nur(W("Null_StabTO"), &E::StabilitaetsTimeouts),
    W("Null_StabTiefe"),
    W("Null_StabEinlauf"),
    FP("Null_StabAlpha", 0, 1),
    nur(W("P2_StabTO"), &E::StabilitaetsTimeouts),
    W("P2_StabTiefe"),
    W("P2_StabEinlauf"),
    FP("P2_StabAlpha", 0, 1),
    nur(W("P1_StabTO"), &E::StabilitaetsTimeouts),
    W("P1_StabTiefe"),
    W("P1_StabEinlauf"),
    FP("P1_StabAlpha", 0, 1),
    IMP("Imp_StartKal", 4, 0),
    W("KalNachSonder"),
    W("KalZyklus"),
    nur(B("KalWochentag"), &E::ZyklusAuswahl),
    BG("KalUhrzeit", 0, 23),
    FP("GueteCO2_Iref"),
    FP("GueteCO2_Imess"),
    nur(FP("GueteCO2_CO2"), &E::GueteCO2),
    FP("GueteCH_Iref"),
    FP("GueteCH_A"),
    FP("GueteUWLD"),
    nur(FP("GueteHon"), &E::GueteHon),
    nur(BO("CO2_KalKonstant"), &E::CO2Faktoren),
    nur(FP("CO2_F1"), &E::CO2Faktoren),
    nur(FP("CO2_F2"), &E::CO2Faktoren),
    nur(FP("CO2_F3"), &E::CO2Faktoren),
};

// No row is tied to a feature, so both record tables give this record the same layout.
constexpr TQlvItem kProzesswerte[] = {
    IMP("Imp_SBV_HD", 4, 0),   IMP("Imp_SBV_MD", 4, 0),    IMP("Imp_SBV_ND", 4, 0),      IMP("Imp_pHD", 3, 1),
    FP("PMAX_HD"),             IMP("Imp_RaumTemp", 3, 3),  FP("RaumTempMin"),            FP("RaumTempMax"),
    IMP("Imp_RaumTempMin", 4, 0), IMP("Imp_RaumTempMax", 4, 0), IMP("ImpDruckCH4", 3, 1), FP("CH4MinHinweis"),
    IMP("ImpCH4Hinweis", 4, 0), IMP("ImpDruckPruef", 3, 1), FP("PruefMinHinweis"),       IMP("ImpPruefHinweis", 4, 0),
    IMP("Imp_PruefTemp", 3, 3), FP("PruefTempMin"),        IMP("Imp_PruefTempMin", 4, 0),
};

// Serves qlvmod_300 and qlvmod_301, which differ here only in the entry length of Exp_Guete, 42
// against 12. The name items at the end run in another order than the archive groups, starting
// with the logbook, so the two cannot be paired by position.
constexpr TQlvItem kArchiv[] = {
    DW("AufzeichnungsIntervall"),
    ARCH("Exp_Messende", 90),
    ARCH("Exp_KalEnde_N2", 77),
    ARCH("Exp_KalEnde_CH4", 77),
    ARCH("Exp_KalEnde_3P_CH4", 77),
    ARCH("Exp_KalEnde_3P_H2_11k", 77),
    ARCH("Exp_KalEnde_3P_L1_8k", 77),
    ARCH("Exp_Logbuch", 35),
    DW("ArchivIntervall"),
    ARCH("Exp_ItvEnde", 55),
    ARCH("Exp_ItvEndeKorr", 27),
    ARCH("Exp_ItvEndeKomp", 90),
    ARCH("Exp_PTB", 27),
    nur(ARCH("Exp_Guete", 12), &E::GueteArchivKurz),
    ohne(ARCH("Exp_Guete", 42), &E::GueteArchivKurz),
    ARCH("Exp_Tag", 90),
    ARCH("Exp_Monat", 90),
    ARCH("Exp_Pruefgas", 90),
    DW("PruefgasMaxZeit"),
    S("NameLogbuch"),
    S("NameMessende"),
    S("NameInterval"),
    S("NameIntervallKorr"),
    S("NameIntervallKomp"),
    S("NamePTB"),
    S("NameGuete"),
    S("NameTag"),
    S("NameMonat"),
    S("NamePruefgas"),
    S("NameKalEnde_N2"),
    S("NameKalEnde_CH4"),
    S("NameKalEnde_3P_CH4"),
    S("NameKalEnde_3P_H2_11k"),
    S("NameKalEnde_3P_L1_8k"),
};

// The archives of the 2.0.1 line: other groups and entry lengths.
constexpr TQlvItem kArchiv201[] = {
    DW("AufzeichnungsIntervall"),
    ARCH("Exp_Messende", 27),
    ARCH("Exp_KalEnde_Null", 70),
    ARCH("Exp_KalEnde_P2", 70),
    ARCH("Exp_KalEnde_P1", 70),
    ARCH("Exp_KalEnde_CH4", 70),
    ARCH("Exp_Logbuch", 35),
    DW("ArchivIntervall"),
    ARCH("Exp_ItvEnde", 27),
    ARCH("Exp_ItvEndeKorr", 27),
    ARCH("Exp_PTB", 27),
    ARCH("Exp_Guete", 42),
    ARCH("Exp_Tag", 21),
    ARCH("Exp_Monat", 21),
    ARCH("Exp_Pruefgas", 27),
    DW("PruefgasMaxZeit"),
    S("NameLogbuch"),
    S("NameMessende"),
    S("NameInterval"),
    S("NameIntervallKorr"),
    S("NamePTB"),
    S("NameGuete"),
    S("NameTag"),
    S("NameMonat"),
    S("NamePruefgas"),
    S("NameKalEnde_Null"),
    S("NameKalEnde_P2"),
    S("NameKalEnde_P1"),
    S("NameKalEnde_CH4"),
};

constexpr TQlvItem kDSfG[] = {REF("InstanzRef")};

// Hon, Rhon and CO2 each come as import, offset limit, corrected export and offset export. The
// unit stays the same along such a chain, 6 for Hon, 5 for Rhon and 8 for CO2, so a change to one
// row concerns its partners too.
constexpr TQlvItem kKorrektur[] = {
    B("Betriebsart"),
    IMP("Imp_ONR", 5, 0),
    IMP("Imp_Status", 5, 0),
    IMP("Imp_Hon", 3, 6),
    IMP("Imp_Rhon", 3, 5),
    IMP("Imp_CO2", 3, 8),
    FP("HonOffsetMax"),
    FP("RhonOffsetMax"),
    FP("CO2OffsetMax"),
    EXP("Exp_Hon_korr", 3, 6),
    EXP("Exp_Rhon_korr", 3, 5),
    EXP("Exp_CO2_korr", 3, 8),
    EXP("Exp_Hon_Offset", 3, 6),
    EXP("Exp_Rhon_Offset", 3, 5),
    EXP("Exp_CO2_Offset", 3, 8),
};

constexpr TQlvItem kModell[] = {FP("Pn"),        FP("Tn"),         FP("P_Ref"),      FP("T_Ref"),     FP("P_Lambda"),
                            FP("T_Lambda"),  FP("Hon_CH4"),    FP("Rhon_CH4"),   FP("Rhon_N2"),   FP("Rhon_CO2"),
                            FP("Rhon_L"),    FP("Lambda_CH4"), FP("Lambda_N2"),  FP("Lambda_CO2")};

constexpr TQlvItem kKorrekturEndwerte[] = {BO("Verwenden"), FP("g1"), FP("g2"),   FP("g3"), FP("g4"), FP("Gmin"), FP("Gmax"),
                                       FP("h1"),        FP("h2"), FP("h3"),   FP("h4"), FP("Hmin"), FP("Hmax")};

// Has the same names g1 to g4 and h1 to h4 as kKorrekturEndwerte; only the record tells the two
// sets apart.
constexpr TQlvItem kKorrekturTrimmung[] = {FP("g1"), FP("g2"), FP("g3"), FP("g4"), FP("h1"), FP("h2"), FP("h3"), FP("h4")};

// In the order of creation.
constexpr TQlvRecord kRecords[] = {
    {"Master", 1, kMaster},
    {"Kalibriergas_H211K", 2, kKalibriergas},
    {"KalibriergasL18K", 12, kKalibriergas},
    {"Pruefgas", 10, kKalibriergas},
    {"Zuordnung", 3, kZuordnung},
    {"Aufschaltung", 4, kAufschaltung},
    {"Endwerte", 5, kEndwerte},
    {"Autokal", 6, kAutokal},
    {"Prozesswerte", 7, kProzesswerte},
    {"Archiv", 8, kArchiv},
    {"DSfG-Referenz", 9, kDSfG},
    {"Korrektur", 11, kKorrektur},
    {"Modell", 13, kModell},
    {"Endwert_Korrektur", 14, kKorrekturEndwerte},
    {"Endwert_Trimmung", 15, kKorrekturTrimmung},
};
// Modell, Master, Endwert_Korrektur, Endwert_Trimmung, then the others as created.
constexpr int kBinaerfolge[] = {12, 0, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Records also found in the newest edition keep their code: the calibration gas is still 2 under
// its shorter name, and the archive is still 8 with a list of its own. Codes 1 and 12 to 15 do not
// occur. The other lists are shared with the newest edition and differ only through the features.
constexpr TQlvRecord kRecords201[] = {
    {"Kalibriergas", 2, kKalibriergas}, {"Pruefgas", 10, kKalibriergas}, {"Zuordnung", 3, kZuordnung},
    {"Aufschaltung", 4, kAufschaltung}, {"Endwerte", 5, kEndwerte},      {"Autokal", 6, kAutokal},
    {"Prozesswerte", 7, kProzesswerte}, {"Archiv", 8, kArchiv201},       {"DSfG-Referenz", 9, kDSfG},
    {"Korrektur", 11, kKorrektur},
};
// Here the image follows the order of creation. The numbers are positions in kRecords201, not
// record codes, so a record added there needs its position here as well.
constexpr int kBinaerfolge201[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

using B_ = TBlock;
// Holds each of the 17 values of TBlock once. The order is not that of the enumeration, which
// starts with Masterkalibrierung, so the two must not be swapped for one another.
constexpr TBlock kParameterliste[] = {
    B_::Messwerk, B_::GasZuordnung, B_::Hochlauf, B_::T9Kal, B_::GasAufschaltung, B_::Endwerte,
    B_::Archiv, B_::Masterkalibrierung, B_::DSfG, B_::QLV_korr, B_::Modell, B_::KorrekturEndwerte,
    B_::KorrekturTrimmung, B_::Kalibriergas, B_::KalibriergasL18K, B_::Pruefgas, B_::Prozesswerte,
};
// Leaves out the five blocks whose records kRecords201 lacks: master calibration, L1 8K gas, model
// and the two end-value corrections. The gases and process values come before DSfG here, after the
// corrections in the newest edition.
constexpr TBlock kParameterliste201[] = {
    B_::Messwerk, B_::GasZuordnung, B_::Hochlauf, B_::T9Kal,     B_::GasAufschaltung, B_::Endwerte,
    B_::Archiv,   B_::Kalibriergas, B_::Pruefgas, B_::Prozesswerte, B_::DSfG,          B_::QLV_korr,
};

// Code: combustion, volume.
constexpr fw::TWertZeile kRefVerbrennung[] = {{0, 448}, {1, 447}, {2, 446}, {3, 445}, {4, 450}};
// The codes are not those of the combustion table: text 445 is code 0 here but code 3 there. A
// stored code therefore has a meaning only together with its own table.
constexpr fw::TWertZeile kRefVolumen[] = {{0, 445}, {1, 446}, {2, 447}, {3, 450}, {4, 451}};

// Only the numbers listed here get another text; the rest stay with the family's table. Entry 372
// is the one RestText points to in this edition.
constexpr fw::TStringEintrag kStrings201[] = {
    {19, "Kalibriergas"},
    {42, "Kalibrier-Ende Nullung"},
    {43, "2-Punkt-Kalibrierung Kalibriergas"},
    {44, "2-Punkt-Kalibrierung CH4"},
    {45, "1-Punkt-Kalibrierung CH4"},
    {58, "xCO2 Adresse"},
    {117, "Flaschendruck CH4"},
    {118, "Flaschendruck Prüfgas"},
    {230, "N2 max. I-Offset"},
    {231, "N2 max. xCO2"},
    {232, "N2 max. WLF"},
    {233, "CH4 max. Absorbance"},
    {234, "CH4 max. xCO2"},
    {235, "CH4 min. WLF"},
    {236, "KG min. Absorbance"},
    {237, "KG min. xCO2"},
    {238, "KG max. WLF"},
    {316, "2-Punkt Kalibrierung"},
    {320, "Güte CO2 Referenz"},
    {321, "Güte CO2 Mess"},
    {322, "Güte CO2"},
    {323, "Güte CH Referenz"},
    {324, "Güte CH Absorbance"},
    {325, "Güte Wärmeleitfähigkeit"},
    {366, "Flaschentemperatur"},
    {372, "Rest"},
    {432, "Abbruch"},
};

using TListe = fw::TListe;

// With Nur a feature is on in the listed editions alone, with Ohne in all but those: GueteHon,
// listed as Ohne qlvmod_201, is on in qlvmod_300 and qlvmod_301. Each flag of TQlvEdition has one
// row, and the values for qlvmod_301 agree with the defaults in the struct, so a new flag needs
// both.
constexpr fw::TMerkmalZeile<TQlvEdition, TEdition> kMerkmale[] = {
    {&E::DruckfehlerWarnung, TListe::Nur, {TEdition::qlvmod_301}},
    {&E::XCO2Adresse, TListe::Nur, {TEdition::qlvmod_201}},
    {&E::ExportCH, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::Referenzbedingungen, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::SaturierteWerte, TListe::Nur, {TEdition::qlvmod_301}},
    {&E::StabilitaetsTimeouts, TListe::Ohne, {TEdition::qlvmod_301}},
    {&E::HochlaufTimeout, TListe::Nur, {TEdition::qlvmod_201}},
    {&E::CO2Faktoren, TListe::Nur, {TEdition::qlvmod_301}},
    {&E::ZyklusAuswahl, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::GueteHon, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::GueteCO2, TListe::Nur, {TEdition::qlvmod_201}},
    {&E::Annahmegrenzen, TListe::Nur, {TEdition::qlvmod_201}},
    {&E::ModellEinheitenFest, TListe::Nur, {TEdition::qlvmod_301}},
    {&E::ArchivNamenVorgabe, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::Archive3Punkt, TListe::Ohne, {TEdition::qlvmod_201}},
    {&E::WobbeEinheit, TListe::Nur, {TEdition::qlvmod_301}},
    {&E::GueteArchivKurz, TListe::Nur, {TEdition::qlvmod_301}},
};

// The newest edition: its tables, every other value its default.
const TQlvEdition kNeueste{.RefVerbrennung = kRefVerbrennung,
                           .RefVolumen = kRefVolumen,
                           .Records = kRecords,
                           .Binaerfolge = kBinaerfolge,
                           .Parameterliste = kParameterliste,
                           .Texte = {}};

// What an edition's tables differ in from the newest one.
using TEditionZeile = fw::TAenderungsZeile<TQlvEdition, TEdition>;

// A row changes the newest edition's values and does not build on the row above, so qlvmod_201
// sets everything it needs itself. The row without a function takes the newest tables as they are.
constexpr TEditionZeile kZeilen[] = {
    {TEdition::qlvmod_301},
    // 60 °F is not offered; the volume reference ends at 20 °C.
    {TEdition::qlvmod_300,
     [](TQlvEdition& e) {
         // Cuts from the end, leaving codes 0 to 3 and dropping text 450. This relies on the order
         // of the table: a choice added at its end stays out of this edition, one put further
         // forward would push another out.
         e.RefVerbrennung = e.RefVerbrennung.first(4);
         // Leaves codes 0 to 2, without the texts 450 and 451.
         e.RefVolumen = e.RefVolumen.first(3);
     }},
    {TEdition::qlvmod_201,
     [](TQlvEdition& e) {
         // Records and Binaerfolge have to change together, as the second indexes the first:
         // kBinaerfolge goes up to 14, but this table has only ten records.
         e.Records = kRecords201;
         e.Binaerfolge = kBinaerfolge201;
         e.Parameterliste = kParameterliste201;
         // No choices are needed, because the items TnVerbrennung and TnVolumenmessung are absent
         // while Referenzbedingungen is off.
         e.RefVerbrennung = {};
         e.RefVolumen = {};
         // Must equal the name of the first record in kRecords201; the default
         // "Kalibriergas_H211K" does not occur there.
         e.ErstesKalibriergas = "Kalibriergas";
         e.ZaehlerOffsetHilfe = 9;
         e.RestText = 372;
         e.Texte = {.Deutsch = kStrings201, .Englisch = {}};
     }},
};
static_assert(fw::JedeEditionEinmal<TEdition, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Returns the finished edition by value. Its spans still point into the constant tables above,
// which last for the whole run, so copies of it stay valid.
TQlvEdition bauen(TEdition Edition_) {
    return fw::AusNeuester(kNeueste, Edition_, std::span(kZeilen), std::span(kMerkmale),
                           &TEditionZeile::Anwenden);
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


} // namespace qlvmod
