#include "plugins/fxlink/u_protokollart.h"

#include "plugins/fxlink/edition.h"

#include "framework/ustrings.h"

#include <array>
#include <cstddef>

namespace fxlink {
namespace {

using namespace fw::tabelle;

template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> verbinden(const std::array<T, N>& a, const std::array<T, M>& b) {
    std::array<T, N + M> r{};
    for (std::size_t i = 0; i < N; ++i) r[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) r[N + i] = b[i];
    return r;
}

// --- what every protocol carries ------------------------------------------

constexpr std::array<fw::TItemDef, 6> kGemeinsameItems = {
    I("Bezeichnung", A::String), Imp("ImpSerKanal1", 7, 0), I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),    I("SerDataBits", A::Byte), I("SerBaudrate", A::Int),
};
constexpr fw::TItemDef kKommGestoertItem[] = {Exp(kKommGestoert, 4, 0)};

constexpr const char* kSerKriterien[] = {"Datentyp=7", "Art=6", "Prot=SER"};
constexpr TWahl kBaud[] = {{0, 3}, {2400, 16}, {9600, 17}, {19200, 18}, {38400, 19}};
constexpr TWahl kParity[] = {{0, 30}, {1, 31}, {2, 32}, {3, 33}, {4, 34}};
constexpr TWahl kStopBits[] = {{0, 35}, {1, 36}};
constexpr TWahl kDatenbits[] = {{7, 0, "7"}, {8, 0, "8"}};

constexpr std::array<TParamDef, 6> kGemeinsameParameter = {{
    {"BEZEICHNUNG", TParamArt::Text, 14, "Bezeichnung"},
    {nullptr, TParamArt::Import, 24, "ImpSerKanal1", kSerKriterien, {}, 0, "Imp_SerKanal1"},
    {"SERBAUDRATE", TParamArt::Auswahl, 15, "SerBaudrate", {}, kBaud},
    {"SERPARITY", TParamArt::Auswahl, 21, "SerParity", {}, kParity},
    {"SERSTOPBIT", TParamArt::Auswahl, 22, "SerStopBit", {}, kStopBits},
    {"SERDATABITS", TParamArt::Auswahl, 23, "SerDataBits", {}, kDatenbits},
}};

// --- EGO --------------------------------------------------------------------

constexpr std::array<fw::TItemDef, 27> kEGOEigeneItems = {
    I("Telegrammverzoegerung", A::Word),
    Exp("ExpRhon", 3, 5), Exp("ExpHon", 3, 6), Exp("ExpH2", 3, 8), Exp("ExpCO2", 3, 8), Exp("ExpOrdNr", 5, 0),
    Imp("ImpVn", 1, 9), Imp("ImpVb", 1, 9), Imp("ImpVns", 1, 9), Imp("ImpVbs", 1, 9),
    Imp("ImpQn", 3, 4), Imp("ImpQb", 3, 4), Imp("ImpRhon", 3, 5), Imp("ImpRhob", 3, 5),
    Imp("ImpHon", 3, 6), Imp("ImpP", 3, 1), Imp("ImpT", 3, 3), Imp("ImpAlarm", 5, 0),
    Imp("ImpH2", 3, 8), Imp("ImpCO2", 3, 8), Imp("ImpE", 1, 7), Imp("ImpEs", 1, 7),
    Imp("ImpQe", 3, 14), Imp("ImpRhonErsatz", 3, 5), Imp("ImpHonErsatz", 3, 6), Imp("ImpH2Ersatz", 3, 8),
    Imp("ImpCO2Ersatz", 3, 8),
};
constexpr auto kEGOItems = verbinden(kGemeinsameItems, kEGOEigeneItems);

constexpr const char* kVolumen[] = {"Datentyp=1", "Groesse=1007"};
constexpr const char* kDurchfluss[] = {"Datentyp=3", "Groesse=1002"};
constexpr const char* kDichte[] = {"Datentyp=3", "Groesse=1003"};
constexpr const char* kBrennwert[] = {"Datentyp=3", "Groesse=1004"};
constexpr const char* kDruck[] = {"Datentyp=3", "Groesse=1000"};
constexpr const char* kTemperatur[] = {"Datentyp=3", "Groesse=1001"};
constexpr const char* kMeldung[] = {"Datentyp=5"};
constexpr const char* kKonzentration[] = {"Datentyp=3", "Groesse=1006"};
constexpr const char* kEnergie[] = {"Datentyp=1", "Groesse=1005"};
constexpr const char* kLeistung[] = {"Datentyp=3", "Groesse=1010"};

constexpr TParamDef imp(const char* schluessel, int text, const char* item, std::span<const char* const> k) {
    return {schluessel, TParamArt::Import, text, item, k};
}

constexpr std::array<TParamDef, 22> kEGOEigeneParameter = {{
    {"TELEGRAMM_VERZOEGERUNG", TParamArt::Einheit, 20, "Telegrammverzoegerung", {}, {}, 22},
    imp("IMP_VN", 37, "ImpVn", kVolumen),
    imp("IMP_VB", 39, "ImpVb", kVolumen),
    imp("IMP_VNS", 38, "ImpVns", kVolumen),
    imp("IMP_VBS", 40, "ImpVbs", kVolumen),
    imp("IMP_QN", 44, "ImpQn", kDurchfluss),
    imp("IMP_QB", 45, "ImpQb", kDurchfluss),
    imp("IMP_RHON", 46, "ImpRhon", kDichte),
    imp("IMP_RHOB", 57, "ImpRhob", kDichte),
    imp("IMP_HON", 47, "ImpHon", kBrennwert),
    imp("IMP_P", 48, "ImpP", kDruck),
    imp("IMP_T", 49, "ImpT", kTemperatur),
    imp("IMP_ALARM", 58, "ImpAlarm", kMeldung),
    imp("IMP_H2", 50, "ImpH2", kKonzentration),
    imp("IMP_CO2", 59, "ImpCO2", kKonzentration),
    imp("IMP_E", 41, "ImpE", kEnergie),
    imp("IMP_ES", 42, "ImpEs", kEnergie),
    imp("IMP_QE", 43, "ImpQe", kLeistung),
    imp("IMP_RHON_ERSATZ", 60, "ImpRhonErsatz", kDichte),
    imp("IMP_HON_ERSATZ", 61, "ImpHonErsatz", kBrennwert),
    imp("IMP_H2_ERSATZ", 62, "ImpH2Ersatz", kKonzentration),
    imp("IMP_CO2_ERSATZ", 63, "ImpCO2Ersatz", kKonzentration),
}};
constexpr auto kEGOParameter = verbinden(kGemeinsameParameter, kEGOEigeneParameter);
// Bezeichnung, baud rate, telegram delay, parity, stop bits, data bits,
// serial channel, then the imports.
constexpr std::uint8_t kEGOErzeugung[] = {0,  2,  6,  3,  4,  5,  1,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr TExportDef kEGOExporte[] = {
    {"ExpRhon", 25}, {"ExpHon", 26}, {"ExpH2", 27}, {"ExpCO2", 28}, {"ExpOrdNr", 29},
};

// --- Fe09 -------------------------------------------------------------------

constexpr std::array<fw::TItemDef, 3> kFe09Status = {
    Exp("ExpTelOrdnr", 5, 0), Exp("ExpGCTime", 5, 0), Exp("ExpAktFehler", 5, 0),
};
constexpr auto kFe09Kopf = verbinden(kGemeinsameItems, kFe09Status);
constexpr TExportDef kFe09Exporte[] = {
    {"ExpTelOrdnr", 68, 123}, {"ExpGCTime", 69, 123}, {"ExpAktFehler", 70, 123},
};

constexpr TSatzZeile kKomponenten[] = {
    {"Exp_N2", 3, 8, 82},      {"Exp_CH4", 3, 8, 83},      {"Exp_CO2", 3, 8, 84},
    {"Exp_C2H6", 3, 8, 85},    {"Exp_C3H8", 3, 8, 86},     {"Exp_iC4H10", 3, 8, 87},
    {"Exp_nC4H10", 3, 8, 88},  {"Exp_neoC5H12", 3, 8, 89}, {"Exp_iC5H12", 3, 8, 90},
    {"Exp_nC5H12", 3, 8, 91},  {"Exp_C6Plus", 3, 8, 92},
};

constexpr TSatzZeile kMessRef[] = {
    {"ExpTelOrdnr", 5, 0, 68},     {"ExpGCTime", 5, 0, 69},       {"ExpGCIdent", 5, 0, 73},
    {"ExpGaswert_Hon", 3, 6, 74},  {"ExpGaswert_Hun", 3, 6, 75},  {"ExpGaswert_Won", 3, 0, 76},
    {"ExpGaswert_Wun", 3, 0, 77},  {"ExpGaswert_Rhon", 3, 5, 78}, {"ExpGaswert_Zn", 3, 0, 79},
    {"ExpGaswert_Dv", 3, 0, 80},   {"_Momentanwerte", 3, 8, 81, true},
    {"ExpMomwert_He", 3, 8, 103},  {"ExpMomwert_O2", 3, 8, 104},  {"ExpMomwert_H2", 3, 8, 105},
    {"ExpMomwert_Ar", 3, 8, 106},  {"ExpSummeUnorm", 3, 0, 113},  {"ExpAktFehler", 5, 0, 70},
};

constexpr TSatzZeile kKalGas[] = {
    {"ExpTelOrdnr", 5, 0, 68},        {"ExpGCTime", 5, 0, 69},
    {"_NRF", 3, 8, 93, true},         {"_RFS", 3, 8, 94, true},
    {"_Momentan", 3, 8, 81, true},    {"ExpMomwert_He", 3, 8, 103},
    {"ExpMomwert_O2", 3, 8, 104},     {"ExpMomwert_H2", 3, 8, 105},
    {"ExpMomwert_Ar", 3, 8, 106},     {"_KalGas", 3, 8, 95, true},
    {"ExpFix_He", 3, 8, 107},         {"ExpFix_O2", 3, 8, 108},
    {"ExpFix_H2", 3, 8, 109},         {"ExpFix_Ar", 3, 8, 110},
    {"ExpGaswert_Hon", 3, 6, 111},    {"ExpGaswert_Rhon", 3, 5, 112},
    {"ExpSummeUnorm", 3, 0, 113},     {"ExpKalgas_Hon", 3, 6, 114},
    {"ExpKalgas_Rhon", 3, 5, 115},    {"_Area", 3, 8, 96, true},
    {"_NRZ", 3, 8, 97, true},         {"_RZS", 3, 8, 98, true},
    {"_PolynomKoeff_A", 3, 8, 99, true}, {"_PolynomKoeff_B", 3, 8, 100, true},
    {"_PolynomKoeff_C", 3, 8, 101, true}, {"_PolynomKoeff_D", 3, 8, 102, true},
    {"ExpViskosKoeff_A", 3, 0, 116},  {"ExpViskosKoeff_B", 3, 0, 117},
    {"ExpViskosKoeff_C", 3, 0, 118},  {"ExpViskosKoeff_D", 3, 0, 119},
};

constexpr TSatzDef kFe09Saetze[] = {
    {"WerteMessGas1", kMessRef, 120, 1, 1}, {"WerteMessGas2", kMessRef, 120, 2, 2},
    {"WerteMessGas3", kMessRef, 120, 3, 3}, {"WerteMessGas4", kMessRef, 120, 4, 4},
    {"WerteRefGas1", kMessRef, 121, 1},     {"WerteKalGas", kKalGas, 122},
};

// --- Uniform ------------------------------------------------------------------

constexpr TWahl kBaudUniform[] = {{0, 3}, {1200, 179}, {2400, 16}, {4800, 153}, {9600, 17}, {19200, 18}, {38400, 19}};
constexpr std::array<TParamDef, 6> kUniformParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1],
    {"SERBAUDRATE", TParamArt::Auswahl, 15, "SerBaudrate", {}, kBaudUniform},
    kGemeinsameParameter[3], kGemeinsameParameter[4], kGemeinsameParameter[5],
}};
constexpr std::uint8_t kErzeugungWieAnzeige[] = {0, 1, 2, 3, 4, 5};

constexpr std::array<fw::TItemDef, 25> kUniformEigeneItems = {
    Exp("ExpTelOrdnr", 5, 0),   Exp("ExpVStatus", 5, 0),     Exp("ExpCRStatus", 5, 0),
    Exp("ExpNumPaths", 5, 0),   Exp("ExpSampleRate", 3, 0),
    Lauf(Exp("ExpValidSamples%d", 3, 0), 1, 5), Lauf(Exp("ExpAgcLevel_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLevel_B%d", 3, 0), 1, 5),   Lauf(Exp("ExpAgcLimit_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLimit_B%d", 3, 0), 1, 5),
    Exp("ExpSpeedOfSound", 3, 49), Exp("ExpGasVelocity", 3, 49), Exp("ExpPressure", 3, 40),
    Exp("ExpTemperature", 3, 31),  Exp("ExpQLine", 3, 4),        Exp("ExpQBase", 3, 4),
    Exp("ExpStability", 5, 0),
    Lauf(Exp("ExpCpp%d", 3, 49), 1, 5), Lauf(Exp("ExpVpp%d", 3, 49), 1, 5),
    Exp("ExpMeterType", 5, 0),     Exp("ExpSequenceNum", 3, 0),  Exp("ExpForwardVolume", 3, 9),
    Exp("ExpReverseVolume", 3, 9), Exp("ExpTspare", 3, 0),
    Lauf(Exp("ExpDiagBits%d", 5, 0), 1, 5),
};
constexpr auto kUniformItems = verbinden(kGemeinsameItems, kUniformEigeneItems);
constexpr TExportDef kUniformExporte[] = {
    {"ExpTelOrdnr", 130},      {"ExpVStatus", 151},         {"ExpCRStatus", 152},
    {"ExpNumPaths", 131},      {"ExpSampleRate", 132},
    {"ExpValidSamples%d", 133, 0, 5}, {"ExpAgcLevel_A%d", 134, 0, 5}, {"ExpAgcLevel_B%d", 154, 0, 5},
    {"ExpAgcLimit_A%d", 135, 0, 5},   {"ExpAgcLimit_B%d", 155, 0, 5},
    {"ExpSpeedOfSound", 136},  {"ExpGasVelocity", 137},     {"ExpPressure", 138},
    {"ExpTemperature", 139},   {"ExpQLine", 140},           {"ExpQBase", 141},
    {"ExpStability", 142},     {"ExpCpp%d", 143, 0, 5},     {"ExpVpp%d", 144, 0, 5},
    {"ExpMeterType", 145},     {"ExpSequenceNum", 146},     {"ExpForwardVolume", 147},
    {"ExpReverseVolume", 148}, {"ExpTspare", 149},          {"ExpDiagBits%d", 150, 0, 5},
};

// --- RMG9000 ------------------------------------------------------------------

constexpr TWahl kBaudRMG[] = {{0, 3}, {2400, 16}, {4800, 153}, {9600, 17}, {19200, 18}, {38400, 19}};
constexpr std::array<fw::TItemDef, 7> kRMGItems = {
    kGemeinsameItems[0], kGemeinsameItems[1], kGemeinsameItems[2], kGemeinsameItems[3],
    kGemeinsameItems[4], kGemeinsameItems[5], I("TelegrammTimeout", A::Word),
};
constexpr std::array<TParamDef, 7> kRMGParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1],
    {"SERBAUDRATE", TParamArt::Auswahl, 15, "SerBaudrate", {}, kBaudRMG},
    kGemeinsameParameter[3], kGemeinsameParameter[4], kGemeinsameParameter[5],
    {"TELEGRAMM_TIMEOUT", TParamArt::Einheit, 162, "TelegrammTimeout", {}, {}, 22},
}};
constexpr std::uint8_t kRMGErzeugung[] = {0, 1, 2, 3, 4, 5, 6};

// --- FE09-ERZ -----------------------------------------------------------------

// Baud rate last.
constexpr std::array<TParamDef, 6> kFe09ERZParameter = {{
    kGemeinsameParameter[0], kGemeinsameParameter[1], kGemeinsameParameter[3],
    kGemeinsameParameter[4], kGemeinsameParameter[5], kGemeinsameParameter[2],
}};

// The communication-disturbed item comes first here, before the values.
constexpr std::array<fw::TItemDef, 35> kFe09ERZEigeneItems = {
    Exp(kKommGestoert, 4, 0),
    Exp("ExpTelOrdNr", 5, 0),    Exp("ExpDruck", 3, 1),     Exp("ExpHon", 3, 6),       Exp("ExpRhon", 3, 5),
    Exp("ExpTemperatur", 3, 3),  Exp("ExpCO2", 3, 8),       Exp("ExpQbI", 3, 4),       Exp("ExpQbK", 3, 4),
    Exp("ExpFMess", 3, 0),       Exp("ExpFVergl", 3, 0),    Exp("ExpWaerme", 3, 7),    Exp("ExpQn", 3, 4),
    Exp("ExpZ", 3, 0),           Exp("ExpK", 3, 0),         Exp("ExpImpA1", 3, 0),     Exp("ExpImpA2", 3, 0),
    Exp("ExpZlw_q", 1, 7),       Exp("ExpZlw_vbk", 1, 9),   Exp("ExpZlw_vb", 1, 9),    Exp("ExpZlw_vn", 1, 9),
    Exp("ExpZlw_qf", 1, 7),      Exp("ExpZlw_vbkf", 1, 9),  Exp("ExpZlw_vbf", 1, 9),   Exp("ExpZlw_vnf", 1, 9),
    Exp("ExpZlw_q_FR2", 1, 7),   Exp("ExpZlw_vbk_FR2", 1, 9), Exp("ExpZlw_vb_FR2", 1, 9), Exp("ExpZlw_vn_FR2", 1, 9),
    Exp("ExpZlw_qf_FR2", 1, 7),  Exp("ExpZlw_vbkf_FR2", 1, 9), Exp("ExpZlw_vbf_FR2", 1, 9), Exp("ExpZlw_vnf_FR2", 1, 9),
    Exp("ExpZf", 3, 0),          Exp("ExpAlarm", 5, 0),
};
constexpr auto kFe09ERZItems = verbinden(kGemeinsameItems, kFe09ERZEigeneItems);
constexpr TExportDef kFe09ERZExporte[] = {
    {"ExpTelOrdNr", 29},      {"ExpDruck", 200},         {"ExpHon", 26},            {"ExpRhon", 25},
    {"ExpTemperatur", 201},   {"ExpCO2", 28},            {"ExpQbI", 202},           {"ExpQbK", 203},
    {"ExpFMess", 204},        {"ExpFVergl", 205},        {"ExpWaerme", 206},        {"ExpQn", 207},
    {"ExpZ", 208},            {"ExpK", 209},             {"ExpImpA1", 210},         {"ExpImpA2", 211},
    {"ExpZlw_q", 212},        {"ExpZlw_vbk", 213},       {"ExpZlw_vb", 214},        {"ExpZlw_vn", 215},
    {"ExpZlw_qf", 216},       {"ExpZlw_vbkf", 217},      {"ExpZlw_vbf", 218},       {"ExpZlw_vnf", 219},
    {"ExpZlw_q_FR2", 226},    {"ExpZlw_vbk_FR2", 227},   {"ExpZlw_vb_FR2", 228},    {"ExpZlw_vn_FR2", 229},
    {"ExpZlw_qf_FR2", 230},   {"ExpZlw_vbkf_FR2", 231},  {"ExpZlw_vbf_FR2", 232},   {"ExpZlw_vnf_FR2", 233},
    {"ExpZf", 220},           {"ExpAlarm", 221},
};

// --- the kinds ----------------------------------------------------------------

constexpr TProtokollArt kArten[ArtAnzahl] = {
    {.Art = "EGO", .Bedeutung = 2, .ObjektName = "EGOProtokoll %d", .BlockName = "EGO_PROTOKOLL",
     .VorgabeName = "EGOProtokoll", .Bezeichnung = 13, .Sammlung = 51, .NeuInhalt = 52, .NeuTitel = 53,
     .LoeschenInhalt = 55, .LoeschenFrage = 56, .Druckkopf = 190, .HilfeKontext = 3,
     .Kopf = kEGOItems, .Schluss = kKommGestoertItem, .Parameter = kEGOParameter, .Erzeugung = kEGOErzeugung,
     .Exporte = kEGOExporte},
    {.Art = "Fe09", .Bedeutung = 3, .ObjektName = "FE09Protokoll %d", .BlockName = "FE09_PROTOKOLL",
     .VorgabeName = "Fe09Protokoll", .Bezeichnung = 67, .Sammlung = 64, .NeuInhalt = 65, .NeuTitel = 66,
     .LoeschenInhalt = 71, .LoeschenFrage = 72, .Druckkopf = 191, .HilfeKontext = 4,
     .Kopf = kFe09Kopf, .Saetze = kFe09Saetze, .Schluss = kKommGestoertItem,
     .Parameter = kGemeinsameParameter, .Erzeugung = kErzeugungWieAnzeige, .Exporte = kFe09Exporte},
    {.Art = "Uniform", .Bedeutung = 4, .ObjektName = "UniformProtokoll %d", .BlockName = "UNIFORM_PROTOKOLL",
     .VorgabeName = "UniformProtokoll", .Bezeichnung = 127, .Sammlung = 124, .NeuInhalt = 125, .NeuTitel = 126,
     .LoeschenInhalt = 128, .LoeschenFrage = 129, .Druckkopf = 192, .HilfeKontext = 6,
     .Kopf = kUniformItems, .Schluss = kKommGestoertItem, .Parameter = kUniformParameter,
     .Erzeugung = kErzeugungWieAnzeige, .Exporte = kUniformExporte},
    {.Art = "RMG", .Bedeutung = 5, .ObjektName = "RMG9000Protokoll %d", .BlockName = "RMG_PROTOKOLL",
     .VorgabeName = "RMGProtokoll", .Bezeichnung = 159, .Sammlung = 156, .NeuInhalt = 157, .NeuTitel = 158,
     .LoeschenInhalt = 160, .LoeschenFrage = 161, .Druckkopf = 193, .HilfeKontext = 7,
     .Kopf = kRMGItems, .Schluss = kKommGestoertItem, .Parameter = kRMGParameter, .Erzeugung = kRMGErzeugung},
    {.Art = "Fe09ERZ", .Bedeutung = 7, .ObjektName = "FE09_ERZ_Protokoll %d", .BlockName = "FE09ERZ_PROTOKOLL",
     .VorgabeName = "Fe09_ERZ_Protokoll", .Bezeichnung = 198, .Sammlung = 222, .NeuInhalt = 223, .NeuTitel = 224,
     .LoeschenInhalt = 225, .LoeschenFrage = 234, .Druckkopf = 199, .HilfeKontext = 8,
     .Kopf = kFe09ERZItems, .Parameter = kFe09ERZParameter, .Erzeugung = kErzeugungWieAnzeige,
     .Exporte = kFe09ERZExporte},
};

void zeileAusrollen(const TSatzZeile& z, const std::string& satz, const std::string& gruppe, bool mitGruppen,
                    std::vector<TSatzPunkt>& liste) {
    if (!z.Komponenten) {
        liste.push_back({satz + z.Stamm, z.DPTyp, z.Einheit, z.Text, gruppe});
        return;
    }
    const std::string name = satz + z.Stamm;
    const std::string kGruppe = mitGruppen ? gruppe + " " + fw::LadeString(z.Text) : std::string();
    for (const TSatzZeile& k : kKomponenten) zeileAusrollen(k, name, kGruppe, mitGruppen, liste);
}

} // namespace

const TProtokollArt& Art(int Index) { return kArten[Index]; }
int ArtIndex(const TProtokollArt& Art_) { return static_cast<int>(&Art_ - kArten); }

const TProtokollArt* ArtVonBedeutung(std::int32_t Bedeutung, const TFxlinkEdition& Edition) {
    for (const TProtokollArt& a : kArten)
        if (a.Bedeutung == Bedeutung && a.Gebaut() && ArtVorhanden(Edition, ArtIndex(a))) return &a;
    return nullptr;
}

std::vector<TSatzPunkt> SaetzeAusrollen(const TProtokollArt& Art_, bool MitGruppen, int Stroeme) {
    std::vector<TSatzPunkt> liste;
    for (const TSatzDef& s : Art_.Saetze) {
        if (s.Strom > Stroeme) continue;
        std::string gruppe;
        if (MitGruppen)
            gruppe = s.Nummer ? fw::TextFormatiert(s.Text, {s.Nummer}) : fw::LadeString(s.Text);
        for (const TSatzZeile& z : s.Zeilen) zeileAusrollen(z, s.Name, gruppe, MitGruppen, liste);
    }
    return liste;
}

} // namespace fxlink
