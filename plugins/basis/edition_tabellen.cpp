/*
 * Holds the data of the base system's editions and builds each descriptor from it. Item tables
 * describe the records and channel objects, board and kind tables say which channels a board
 * offers, and kZeilen picks one set of them per edition. bauen starts from EditionNeueste, lays
 * the edition's row over it, sets the flags from the two feature tables and last exchanges the
 * DSfG items where a flag asks for it. Older editions are thus written as differences from the
 * newest, and a change to a shared table reaches several editions at once.
 */
#include "plugins/basis/edition_tabellen.h"

#include <array>

namespace basis {
namespace {

using E = TEdition;

using namespace fw::tabelle;

// --- fixed records ---------------------------------------------------------

constexpr TItemDef kSysManager[] = {
    L("KartenIdentNr%d", A::Byte, 0, 7),
    I("Bearbeiter", A::String),
    Grenzen(I("Kennwort1", A::DWord), 0, 999999),
    Grenzen(I("Kennwort2", A::DWord), 0, 999999),
    I("Baujahr", A::String),
    I("Fabriknr", A::String),
    MitInhalt(I("EinheitEnergie", A::Byte), "1"),
    Exp("ExpAlarmAnstehend", 4, 0),
    Exp("ExpAlarmUnquittiert", 4, 0),
    Exp("ExpWarnungAnstehend", 4, 0),
    Exp("ExpWarnungUnquittiert", 4, 0),
    Exp("ExpHinweis", 4, 0),
    MitLaenge(I("Messort", A::String), 16),
    Exp("ExpAenderungsdienst", 7, 136),
    Exp("ExpStatus", 5, 0),
    MitInhalt(I("PTBIntervall", A::DWord), "4194304"),
    I("SpecString1", A::String),
    I("SpecString2", A::String),
    I("Spec", A::String),
    I("ImpNichtGlaetten", A::Bool),
    I("Auswahl_Einheit_Energie", A::WordSpecial),
    I("Auswahl_Einheit_Brennwert", A::WordSpecial),
    I("Auswahl_Einheit_Leistung", A::WordSpecial),
    I("Auswahl_Einheit_Dichte", A::WordSpecial),
    I("AnzahlSchnittstellen", A::Byte),
};

// The text and the occupied flag of a switch or LED share its number, so the ranges of such a pair
// go together: 1 to 5 for switches, 1 to 8 for LEDs. LedImport%d runs over the same eight LEDs.
constexpr TItemDef kDisplayService[] = {
    L("Schalter%dBelegt", A::Bool, 1, 5),
    L("SchalterString%d", A::String, 1, 5),
    L("Led%dBelegt", A::Bool, 1, 8),
    L("LedString%d", A::String, 1, 8),
    Lauf(Imp("LedImport%d", 5, 0), 1, 8),
    I("FernesBedienfeld", A::Word),
};

// The DSfG configuration record; the editions with one CRC setting for the
// whole DSfG block keep one start value in place of one per entity.
constexpr auto DSfGConfigItems(bool CrcJeInstanz) {
    // Deducing std::array needs elements of one type, so the CRC choice is made inside the sixth
    // element and not by adding or dropping a row. Both variants have 17 rows with the CRC item at
    // the same place: true gives CRCStartwert%d with the range 1 to 8, false the single
    // CRCStartwert.
    return std::array{
        I("Betriebsart", A::Byte),
        L("Eadr%d", A::Byte, 1, 8),
        Grenzen(I("GenPollingRhythmus", A::Word), 1, 60),
        I("ZeitSyncEmpfang", A::Bool),
        I("ZeitSyncSenden", A::Bool),
        CrcJeInstanz ? L("CRCStartwert%d", A::Word, 1, 8) : I("CRCStartwert", A::Word),
        L("InstKenner%d", A::Byte, 1, 8),
        L2("AttTelegramme%d%d", A::Bool, 1, 8, 1, 8),
        L("RefString%d", A::String, 1, 8),
        I("DSfGBusVorhanden", A::Bool),
        Grenzen(I("ErstesGenPolling", A::Word), 5, 40),
        Grenzen(I("SynchTelegrammAbstand", A::Word), 1, 20),
        I("SynchStundeVerhindern", A::Bool),
        Exp("ExpPollingfehler", 5, 0),
        Exp("ExpLeitstation", 5, 0),
        Grenzen(I("TsBitzeiten", A::DWord), 240000, 999999),
        I("SignaturAnzeigen", A::Bool),
    };
}

constexpr auto kDSfGConfig = DSfGConfigItems(true);
// Takes the place of the table above in bauen when DSfGCrcJeInstanz is cleared, which is so up to
// basis_308.
constexpr auto kDSfGConfigBlockCrc = DSfGConfigItems(false);

// The %d stays open here: these rows give no range, unlike the L rows of the other records,
// because the table describes a single entity whose number is filled in later.
constexpr TItemDef kSignaturinstanz[] = {
    I("SignaturEADR%d", A::Byte),
    I("SignaturABS%d", A::String),
    I("PublicX%d", A::LongString),
    I("PublicY%d", A::LongString),
};

// The date and time parts appear twice, as Imp rows SyncJahr to SyncSekunde and as Exp rows
// ExpJahr to ExpSekunde, and each set has to be kept complete on its own. GastagStunde is an hour
// of the day, hence the limits 0 and 23.
constexpr TItemDef kTimecron[] = {
    Grenzen(I("GastagStunde", A::Byte), 0, 23),
    I("Zeitzone", A::Byte),
    I("UTCZeitzone", A::Int),
    Imp("ImpNTPSocket", 7, 0),
    I("NTPServerIP", A::DWord),
    Imp("ImpSerKanal", 7, 0),
    I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),
    I("SerDataBits", A::Byte),
    I("SerBaudrate", A::Int),
    I("ZeitSyncFilter", A::Bool),
    I("ZeitSyncSchranke", A::Word),
    I("ZeitSyncFenster", A::Word),
    Exp("ExpZeitsync", 4, 0),
    I("ZeitsyncIntervall", A::DWord),
    I("SyncModus", A::Byte),
    Imp("Sommerzeit", 5, 0),
    Imp("UnixZeit", 5, 0),
    Imp("SyncJahr", 5, 0),
    Imp("SyncMonat", 5, 0),
    Imp("SyncTag", 5, 0),
    Imp("SyncStunde", 5, 0),
    Imp("SyncMinute", 5, 0),
    Imp("SyncSekunde", 5, 0),
    Exp("ExpJahr", 5, 0),
    Exp("ExpMonat", 5, 0),
    Exp("ExpTag", 5, 0),
    Exp("ExpStunde", 5, 0),
    Exp("ExpMinute", 5, 0),
    Exp("ExpSekunde", 5, 0),
    I("AnzeigenTimeout", A::Word),
};

constexpr TItemDef kCom2[] = {
    I("Com2Name", A::String),
    I("COM2Vorhanden", A::Bool),
    Exp("ExpRefCOM2", 7, 0),
    Exp("ExpRelZeit", 5, 0),
};

// The socket rows count from 0 to 3, while the DSfG entities count from 1. SocketRefString%d and
// ExpSocketRef%d belong together by that number, so both ranges must be changed alike.
constexpr TItemDef kTcpIp[] = {
    I("Vorhanden", A::Bool),
    I("IPAdresse", A::DWord),
    I("IPSubnetzMaske", A::DWord),
    I("GatewayAdresse", A::DWord),
    L("SocketRefString%d", A::String, 0, 3),
    Lauf(Exp("ExpSocketRef%d", 7, 0), 0, 3),
    I("GprsVorhanden", A::Bool),
    Imp("ImpConfigSocket", 7, 0),
    I("Pin", A::String),
    I("Apn", A::LongString),
    I("Benutzer", A::LongString),
    I("Passwort", A::LongString),
    I("RouterIP", A::DWord),
    I("PaketTimeout", A::Word),
    I("StreamTimeout", A::Word),
    Exp("ExpMobilfunkLed", 5, 0),
    Exp("ExpOnlineLed", 5, 0),
    Exp("ExpDfueVerbundenLed", 5, 0),
    I("CSD", A::Bool),
    I("PingAddr", A::DWord),
    I("PingAddr2", A::DWord),
    I("PingInterval", A::DWord),
};

// --- channel objects (after RefString, Busadresse, Kanal) ------------------

constexpr TItemDef kMeldeausgang[] = {
    I("AktivLow", A::Bool),
    Imp("Imp_Ausgabewert", 4, 0),
    Imp("Imp_MeldungAktiv", 4, 0),
    I("MeldungAktivInv", A::Bool),
};

// One table serves all editions: Kabelbruch and Exp_Gruppe stay in it even where
// MeldeeingangKabelbruch or MeldeeingangGruppe is cleared, since bauen does not alter the items
// for those flags.
constexpr TItemDef kMeldeeingang[] = {
    I("AktivLow", A::Bool),
    I("Namur", A::Bool),
    I("Kabelbruch", A::Bool),
    Exp("Exp_Wert", 4, 0),
    Exp("Exp_Gruppe", 7, 0),
};

constexpr TItemDef kImpulseingang[] = {
    I("AktivLow", A::Bool),
    I("CP", A::Festpunkt),
    I("HF", A::Bool),
    I("Namur", A::Bool),
    I("Kabelbruch", A::Bool),
    Exp("Exp_Zaehlwert", 1, 9),
    Exp("Exp_Belastung", 3, 4),
    Exp("ExpGruppe", 7, 9),
};

// The lower limit of CP, one billionth, keeps out zero and negative pulse values; the CP of the
// pulse input carries no such limit.
constexpr TItemDef kImpulsausgang[] = {
    I("AktivLow", A::Bool),
    Minimum(I("CP", A::Festpunkt), 0.000000001L),
    I("MaxFrequenz", A::Byte),
    I("Pulsbreite", A::Word),
    Imp("Imp_Ausgabewert", 1, 9),
    I("HinweisErzeugen", A::Bool),
    Imp("Imp_MeldungAktiv", 4, 0),
    I("MeldungAktivInv", A::Bool),
};

// The characteristic rests on three points A, B and C, each a pair of measured value and current.
// The current half alone is limited, to 0 to 20; the analog output below uses the same pairs and
// limits.
constexpr TItemDef kStromeingang[] = {
    I("Sample", A::Bool),
    I("GrenzwertUnten", A::Festpunkt),
    I("GrenzwertOben", A::Festpunkt),
    I("Kennlinie", A::Byte),
    I("StuetzAMesswert", A::Festpunkt),
    Grenzen(I("StuetzAStrom", A::Festpunkt), 0, 20),
    I("StuetzBMesswert", A::Festpunkt),
    Grenzen(I("StuetzBStrom", A::Festpunkt), 0, 20),
    I("StuetzCMesswert", A::Festpunkt),
    Grenzen(I("StuetzCStrom", A::Festpunkt), 0, 20),
    Exp("Exp_Wert", 3, 0),
    Exp("ExpGruppe", 7, 0),
};

constexpr TItemDef kStromausgang[] = {
    Grenzen(I("Ersatzwert", A::Festpunkt), 0, 20),
    I("Kennlinie", A::Byte),
    I("StuetzAMesswert", A::Festpunkt),
    Grenzen(I("StuetzAStrom", A::Festpunkt), 0, 20),
    I("StuetzBMesswert", A::Festpunkt),
    Grenzen(I("StuetzBStrom", A::Festpunkt), 0, 20),
    I("StuetzCMesswert", A::Festpunkt),
    Grenzen(I("StuetzCStrom", A::Festpunkt), 0, 20),
    Imp("Imp_Ausgabewert", 3, 0),
    I("HinweisErzeugen", A::Bool),
    Imp("Imp_MeldungAktiv", 4, 0),
    I("MeldungAktivInv", A::Bool),
};

// Built like the analog input, but its points pair a measured value with a resistance, for which
// the table sets no limits.
constexpr TItemDef kWiderstandseingang[] = {
    I("Sample", A::Bool),
    I("GrenzwertUnten", A::Festpunkt),
    I("GrenzwertOben", A::Festpunkt),
    I("Kennlinie", A::Byte),
    I("StuetzAMesswert", A::Festpunkt),
    I("StuetzAWiderstand", A::Festpunkt),
    I("StuetzBMesswert", A::Festpunkt),
    I("StuetzBWiderstand", A::Festpunkt),
    I("StuetzCMesswert", A::Festpunkt),
    I("StuetzCWiderstand", A::Festpunkt),
    I("Skalierung", A::Festpunkt),
    Exp("Exp_Wert", 3, 3),
    Exp("ExpGruppe", 7, 3),
};

constexpr TItemDef kPulsbreitenausgang[] = {
    I("AktivLow", A::Bool),
    I("Pulsbreite", A::Word),
    Imp("Imp_Ausgabewert", 5, 22),
    Imp("Imp_MeldungAktiv", 4, 0),
    I("MeldungAktivInv", A::Bool),
};

// One device of a HART input (the HART input has no items of its own besides
// the base items; its four devices follow them).
constexpr TItemDef kHartDevice[] = {
    I("RefString", A::String),
    I("Busadresse", A::Byte),
    I("Kanal", A::Byte),
    I("HartAdr", A::Byte),
    I("ClipGrenz", A::Bool),
    Exp("Exp_Wert", 3, 0),
    I("GrenzwertUnten", A::Festpunkt),
    I("GrenzwertOben", A::Festpunkt),
    Exp("ExpGruppe", 7, 0),
};

// The HART input of the editions without device blocks.
constexpr TItemDef kHartEingangOhneGeraete[] = {
    I("HartAdresse", A::Byte),
    Exp("Exp_Wert", 3, 0),
};

constexpr TItemDef kHartausgang[] = {
    I("Hartadresse", A::Byte),
    Imp("Imp_Ausgabewert", 3, 0),
};

constexpr TItemDef kEZWEingang[] = {
    Grenzen(I("MaxKommFehler", A::Byte), 0, 9),
    Exp("Exp_Zaehlwert", 1, 9),
    Exp("Exp_Belastung", 3, 4),
    I("CP", A::Festpunkt),
    Exp("Exp_VKont", 1, 9),
    Exp("ExpGruppe", 7, 9),
};

constexpr TItemDef kProtokoll[] = {
    Exp("Exp_ProtRef", 7, 0),
};

// The first eight rows are repeated in kPlivexOhneDiagnose, so a change to them has to be made in
// both tables. The path rows run from 1 to 5, which matches the maximum of DiagnoseNumPaths;
// raising that maximum alone would admit path numbers without rows. Editions from basis_407_e on
// get this table, the same ones that have PlivexDiagnose set.
constexpr TItemDef kPlivex[] = {
    Grenzen(I("MaxKommFehler", A::Byte), 0, 9),
    Minimum(I("VORZ_HYST", A::Festpunkt), 0),
    Exp("Exp_Zaehlwert", 1, 9),
    Exp("Exp_Qo", 3, 4),
    Exp("Exp_Belastung", 3, 4),
    Exp("Exp_Fahrtrichtung", 4, 0),
    Exp("ExpGruppe", 7, 9),
    Exp("ExpGruppeFR", 7, 0),
    Maximum(I("DiagnoseNumPaths", A::Byte), 5),
    Exp("ExpTelOrdnr", 5, 0),
    Exp("ExpVStatus", 5, 0),
    Exp("ExpCRStatus", 5, 0),
    Exp("ExpNumPaths", 5, 0),
    Exp("ExpSampleRate", 3, 0),
    Lauf(Exp("ExpValidSamples%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLevel_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLevel_B%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLimit_A%d", 3, 0), 1, 5),
    Lauf(Exp("ExpAgcLimit_B%d", 3, 0), 1, 5),
    Exp("ExpSpeedOfSound", 3, 49),
    Exp("ExpGasVelocity", 3, 49),
    Exp("ExpPressure", 3, 40),
    Exp("ExpTemperature", 3, 31),
    Exp("ExpQLine", 3, 4),
    Exp("ExpQBase", 3, 4),
    Exp("ExpStability", 5, 0),
    Lauf(Exp("ExpCpp%d", 3, 49), 1, 5),
    Lauf(Exp("ExpVpp%d", 3, 49), 1, 5),
    Exp("ExpMeterType", 5, 0),
    Exp("ExpSequenceNum", 3, 0),
    Exp("ExpTspare", 3, 0),
    Lauf(Exp("ExpDiagBits%d", 5, 0), 1, 5),
    Lauf(Exp("ExpQual%d", 3, 12), 1, 5),
};

// The Plivex meter before its diagnosis: the main items only.
constexpr TItemDef kPlivexOhneDiagnose[] = {
    Grenzen(I("MaxKommFehler", A::Byte), 0, 9),
    Minimum(I("VORZ_HYST", A::Festpunkt), 0),
    Exp("Exp_Zaehlwert", 1, 9),
    Exp("Exp_Qo", 3, 4),
    Exp("Exp_Belastung", 3, 4),
    Exp("Exp_Fahrtrichtung", 4, 0),
    Exp("ExpGruppe", 7, 9),
    Exp("ExpGruppeFR", 7, 0),
};

// The path rows run from 1 to 4, one fewer than for Plivex. All editions that know kind 14 share
// this table; its rows stay complete even where SickOhneStoermengen, SickFRAuswahl or SickPfade is
// cleared.
constexpr TItemDef kSick[] = {
    I("SlaveId", A::Byte),
    Grenzen(I("MaxKommFehler", A::Byte), 0, 9),
    Exp("Exp_Zaehlwert", 1, 9),
    Exp("Exp_Qo", 3, 4),
    Exp("Exp_Belastung", 3, 4),
    Exp("Exp_Fahrtrichtung", 4, 0),
    Exp("ExpGruppe", 7, 9),
    Exp("ExpGruppeFR", 7, 0),
    Exp("Exp_ZaehlwertVof", 1, 9),
    Exp("Exp_ZaehlwertVofs", 1, 9),
    Exp("Exp_ZaehlwertVor", 1, 9),
    Exp("Exp_ZaehlwertVors", 1, 9),
    I("OhneStoermengen", A::Bool),
    I("FahrtrichtungsAuswahl", A::Byte),
    Lauf(Exp("ExpQual%d", 3, 12), 1, 4),
    Exp("ExpVosAvg", 3, 49),
    Lauf(Exp("ExpVos%d", 3, 49), 1, 4),
    Lauf(Exp("ExpVog%d", 3, 49), 1, 4),
};

// Row n, counted from 0, must hold kind n + 1: the variants below copy rows by index and the
// kArten spans cut by length, so a moved row would give editions the wrong kinds. The record code
// in the third column is a different number: kind 1 has code 7, kind 9 has code 11. Kind 10 has no
// items because kHartDevice describes its devices.
constexpr TKanalartDef kKanalarten[] = {
    {1, 48, 7, "Impulseingang Karte %d Kanal %d", 192, kImpulseingang},
    {2, 49, 3, "Impulsausgang Karte %d Kanal %d", 166, kImpulsausgang},
    {3, 50, 6, "Meldeeingang Karte %d Kanal %d", 191, kMeldeeingang},
    {4, 51, 1, "Meldeausgang Karte %d Kanal %d", 165, kMeldeausgang},
    {5, 52, 8, "Analogeingang Karte %d Kanal %d", 193, kStromeingang},
    {6, 53, 4, "Analogausgang Karte %d Kanal %d", 167, kStromausgang},
    {7, 54, 9, "Widerstandseingang Karte %d Kanal %d", 198, kWiderstandseingang},
    {8, 55, 2, "Pulsbreitenausgang Karte %d Kanal %d", 196, kPulsbreitenausgang},
    {9, 152, 11, "EZWEingang Karte %d Kanal %d", 197, kEZWEingang},
    {10, 153, 10, "HARTEingang Karte %d Kanal %d", 194, {}},
    {11, 154, 5, "HARTAusgang Karte %d Kanal %d", 195, kHartausgang},
    {12, 226, 18, "Protokoll Karte %d Kanal %d", 224, kProtokoll},
    {13, 255, 19, "Plivex Karte %d Kanal %d", 254, kPlivex},
    {14, 346, 21, "Sick Karte %d Kanal %d", 340, kSick},
};

// The same kinds with the Plivex meter before its diagnosis.
constexpr TKanalartDef kKanalartenPlivexOhneDiagnose[] = {
    kKanalarten[0], kKanalarten[1], kKanalarten[2],  kKanalarten[3],  kKanalarten[4],
    kKanalarten[5], kKanalarten[6], kKanalarten[7],  kKanalarten[8],  kKanalarten[9],
    kKanalarten[10], kKanalarten[11],
    {13, 255, 19, "Plivex Karte %d Kanal %d", 254, kPlivexOhneDiagnose},
    kKanalarten[13],
};

// The kinds of the editions whose HART input has no device blocks.
constexpr TKanalartDef kKanalartenHartOhneGeraete[] = {
    kKanalarten[0], kKanalarten[1], kKanalarten[2], kKanalarten[3], kKanalarten[4], kKanalarten[5],
    kKanalarten[6], kKanalarten[7], kKanalarten[8],
    {10, 153, 10, "HARTEingang Karte %d Kanal %d", 194, kHartEingangOhneGeraete},
    kKanalarten[10],
};

// --- boards ----------------------------------------------------------------

constexpr TKarteDef kKarten[] = {
    {"0", 59, nullptr},
    {"32", 60, nullptr},
    {"34", 144, nullptr},
    {"48", 61, "0,1,9,3|0,1,3|0,7|0,5,10"},
    {"49", 62, "0,4|0,4,2|0,4,2|0,4,2|0,6|0,6"},
    {"50", 189, "0,1,3|0,1,3|0,1,3|0,1,3|0,1,3|0,1,3|0,1,3|0,1,3|0,5|0,5|0,5"},
    {"51", 216, "0,12,13,14|0,12,13,14"},
    {"52", 217, "0,4|0,4,2|0,4,2|0,6|0,6|0,6|0,6"},
    {"53", 220, "0,5|0,5|0,5|0,5|0,5|0,5|0,5|0,5|0,5|0,5|0,5|0,5"},
    {"54", 219, "0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2|0,4,2"},
    {"55", 296, "0,1,9,3|0,1,3|0,1,3|0,7|0,5,10"},
    {"56", 297, "0,1,9,3|0,1,3|0,1,3|0,1,3|0,1,3|0,1,3"},
    {"57", 372, "0,4|0,4,2|0,4,2|0,4,2|0,6|0,6|0,6|0,6"},
    {"64", 215, nullptr},
    {"66", 218, nullptr},
};

constexpr const char* kKartenSlot0[] = {"32", "34"};
// Code 48 is not offered, yet kKarten keeps its row so that KarteDef still finds it for stored
// data. Each code listed here needs a row in the edition's Karten, or KarteDef returns null for
// it.
constexpr const char* kKartenSlots[] = {"49", "50", "52", "64", "66", "53", "54", "51", "55", "56", "57"};

// --- the older editions' boards ----------------------------------------------

constexpr TKarteDef kLeer = kKarten[0], kDisplay0 = kKarten[1], kDisplay1 = kKarten[2], kQuorla = kKarten[3],
                    kBressin = kKarten[4], kDalvet = kKarten[5], kKirrow = kKarten[6], kPellaq = kKarten[7],
                    kSundik = kKarten[8], kWavren = kKarten[9], kOstrel = kKarten[10], kTebbon = kKarten[12],
                    kQACtrl = kKarten[13], kQAQLV = kKarten[14];
// Drops kind 3 from the first two channels: "0,1,9,3|0,1,3" becomes "0,1,9|0,1".
constexpr TKarteDef kQuorlaOhneMeldeeingang = {"48", 61, "0,1,9|0,1|0,7|0,5,10"};
// Drops kind 10 from the fourth channel, which leaves "0,5".
constexpr TKarteDef kQuorlaOhneHart = {"48", 61, "0,1,9,3|0,1,3|0,7|0,5"};
// Offers kind 12 alone besides the empty channel, since the editions with this row use kArten12,
// which ends there.
constexpr TKarteDef kKirrowProtokoll = {"51", 216, "0,12|0,12"};
// Leaves out kind 14 for the editions with kArten13; otherwise the board would name a kind that
// KanalartNachTyp cannot find.
constexpr TKarteDef kKirrowOhneSick = {"51", 216, "0,12,13|0,12,13"};
// Kind 9 is missing on the first channel, so all six channels are alike.
constexpr TKarteDef kYarrimOhneEZW = {"56", 297, "0,1,3|0,1,3|0,1,3|0,1,3|0,1,3|0,1,3"};

// Every board code an edition knows: the codes it offers and the classes it
// carries without offering them (they come only from stored data).
constexpr TKarteDef kKartenBasissystem[] = {kLeer, kDisplay0, kDisplay1, kQuorlaOhneMeldeeingang, kBressin,
                                            kDalvet, kPellaq, kSundik, kWavren};
// Differs from the table above in code 48 alone: the message input is in, the HART input is out.
constexpr TKarteDef kKarten302[] = {kLeer, kDisplay0, kDisplay1, kQuorlaOhneHart, kBressin, kDalvet, kPellaq,
                                    kSundik, kWavren};
// Code 48 now has its full channel table. Codes 64 and 66 join without a class, so KanaltabelleVon
// returns an empty table for them.
constexpr TKarteDef kKarten303[] = {kLeer, kDisplay0, kDisplay1, kQuorla, kBressin, kDalvet,
                                    kPellaq, kSundik, kWavren, kQACtrl, kQAQLV};
constexpr TKarteDef kKarten305[] = {kLeer, kDisplay0, kDisplay1, kQuorla, kBressin, kDalvet, kKirrowProtokoll,
                                    kPellaq, kSundik, kWavren, kQACtrl, kQAQLV};
constexpr TKarteDef kKarten307[] = {kLeer, kDisplay0, kDisplay1, kQuorla, kBressin, kDalvet, kKirrowOhneSick,
                                    kPellaq, kSundik, kWavren, kQACtrl, kQAQLV};
// Code 51 has kinds 12, 13 and 14 here, which is why basis_313 needs a list of 14 kinds.
constexpr TKarteDef kKarten313[] = {kLeer, kDisplay0, kDisplay1, kQuorla, kBressin, kDalvet, kKirrow,
                                    kPellaq, kSundik, kWavren, kQACtrl, kQAQLV};
// Code 51 is without kind 14 again although basis_313 has it, so this edition goes with kArten13.
// The tables do not simply grow from one edition to the next; compare the rows before taking one
// over for a new edition.
constexpr TKarteDef kKarten400[] = {kLeer,   kDisplay0, kDisplay1, kQuorla, kBressin, kDalvet,        kKirrowOhneSick,
                                    kPellaq, kSundik,   kWavren,   kOstrel, kYarrimOhneEZW, kQACtrl, kQAQLV};
// Brings back kind 14 on code 51 and adds code 57. It differs from kKarten only in code 56, whose
// first channel lacks kind 9.
constexpr TKarteDef kKarten401[] = {kLeer,   kDisplay0, kDisplay1, kQuorla, kBressin,       kDalvet, kKirrow, kPellaq,
                                    kSundik, kWavren,   kOstrel,   kYarrimOhneEZW, kTebbon, kQACtrl, kQAQLV};

constexpr const char* kSlot0NurTyp0[] = {"32"};
// Two codes are offered while kKartenBasissystem also knows 50, 52, 53 and 54, so stored data with
// those can still be looked up.
constexpr const char* kSlotsBasissystem[] = {"48", "49"};
constexpr const char* kSlots302[] = {"48", "49", "50", "53", "54", "52"};
constexpr const char* kSlots303[] = {"48", "49", "50", "52", "64", "66", "53", "54"};
// Equals kSlots303 with 51 at the end and serves basis_305 to basis_313, while the channel table
// behind 51 changes between them.
constexpr const char* kSlots305[] = {"48", "49", "50", "52", "64", "66", "53", "54", "51"};
// From here on 48 is no longer offered, though kKarten400 still lists it.
constexpr const char* kSlots400[] = {"49", "50", "52", "64", "66", "53", "54", "51", "55", "56"};

constexpr std::span<const TKanalartDef> kArten11HartOhneGeraete = kKanalartenHartOhneGeraete;
// Cutting after 11 rows gives kinds 1 to 11, because row order and kind order agree.
constexpr std::span<const TKanalartDef> kArten11 = std::span(kKanalarten).first(11);
// Twelve rows end just before the Plivex row at index 12, so its short item table first comes into
// play with the 13 rows of kArten13.
constexpr std::span<const TKanalartDef> kArten12 = std::span(kKanalartenPlivexOhneDiagnose).first(12);
constexpr std::span<const TKanalartDef> kArten13 = std::span(kKanalartenPlivexOhneDiagnose).first(13);
constexpr std::span<const TKanalartDef> kArten14OhneDiagnose = kKanalartenPlivexOhneDiagnose;
// Used from basis_407_e on. The full Plivex items go with the PlivexDiagnose flag, so a change to
// either must keep both in step.
constexpr std::span<const TKanalartDef> kArten14 = kKanalarten;

// Texts the oldest editions have differently.
constexpr fw::TStringEintrag kTexteBasissystem[] = {{66, "Hart-Adresse"}};
// The energy unit choice of basis_310 and basis_311.
constexpr fw::TStringEintrag kTexteEnergieAuswahl[] = {
    {209, "Hon in kWh/m³, E in kWh"}, {210, "Hon in MJ/m³, E in MJ"}, {211, "Hon in MJ/m³, E in GJ"}};

// --- one row per edition, oldest first ------------------------------------------

struct TEditionZeile {
    E Edition;
    std::span<const char* const> Slot0, Slots;
    // Must have a row for each code in Slot0 and Slots, and may hold more than those.
    std::span<const TKarteDef> Karten;
    // Must contain each kind named in the channel tables of Karten, for instance 14 when code 51
    // lists it; otherwise KanalartNachTyp gives null for a kind the board offers.
    std::span<const TKanalartDef> Kanalarten;
    // Number of DSfG entities: 4 up to basis_303, 8 from basis_304_e on.
    int Instanzen;
    // Defaults to no changed texts, so a row names them only where they differ, as basis_310 does
    // for 209 to 211.
    fw::TTextAenderungen Texte = {};
};

// basis_400 and basis_400_e are one edition in two languages.
constexpr TEditionZeile kZeilen[] = {
    {E::basissystem_2, kSlot0NurTyp0, kSlotsBasissystem, kKartenBasissystem, kArten11HartOhneGeraete, 4,
     {.Deutsch = kTexteBasissystem}},
    {E::basissystem_3, kKartenSlot0, kSlotsBasissystem, kKartenBasissystem, kArten11HartOhneGeraete, 4,
     {.Deutsch = kTexteBasissystem}},
    {E::basis_302, kKartenSlot0, kSlots302, kKarten302, kArten11, 4},
    {E::basis_303, kKartenSlot0, kSlots303, kKarten303, kArten11, 4},
    {E::basis_304_e, kKartenSlot0, kSlots303, kKarten303, kArten11, 8},
    {E::basis_305, kKartenSlot0, kSlots305, kKarten305, kArten12, 8},
    {E::basis_306_e, kKartenSlot0, kSlots305, kKarten305, kArten12, 8},
    {E::basis_307_e, kKartenSlot0, kSlots305, kKarten307, kArten13, 8},
    {E::basis_308, kKartenSlot0, kSlots305, kKarten307, kArten13, 8},
    {E::basis_310, kKartenSlot0, kSlots305, kKarten307, kArten13, 8, {.Deutsch = kTexteEnergieAuswahl}},
    {E::basis_311, kKartenSlot0, kSlots305, kKarten307, kArten13, 8, {.Deutsch = kTexteEnergieAuswahl}},
    {E::basis_313, kKartenSlot0, kSlots305, kKarten313, kArten14OhneDiagnose, 8},
    {E::basis_400, kKartenSlot0, kSlots400, kKarten400, kArten13, 8},
    {E::basis_401, kKartenSlot0, kKartenSlots, kKarten401, kArten14OhneDiagnose, 8},
    {E::basis_402_e, kKartenSlot0, kKartenSlots, kKarten, kArten14OhneDiagnose, 8},
    {E::basis_403_e, kKartenSlot0, kKartenSlots, kKarten, kArten14OhneDiagnose, 8},
    {E::basis_404, kKartenSlot0, kKartenSlots, kKarten, kArten14OhneDiagnose, 8},
    {E::basis_405, kKartenSlot0, kKartenSlots, kKarten, kArten14OhneDiagnose, 8},
    {E::basis_407_e, kKartenSlot0, kKartenSlots, kKarten, kArten14, 8},
    {E::basis_408, kKartenSlot0, kKartenSlots, kKarten, kArten14, 8},
    {E::basis_409, kKartenSlot0, kKartenSlots, kKarten, kArten14, 8},
    {E::basis_410, kKartenSlot0, kKartenSlots, kKarten, kArten14, 8},
    {E::basis_411_e, kKartenSlot0, kKartenSlots, kKarten, kArten14, 8},
};

// --- which editions carry a feature ---------------------------------------------
// A feature row names the editions that have the flag set (Nur) or the
// editions that have it cleared (Ohne); every other edition has the opposite.

using fw::TListe;
using TEditionen = fw::TEditionsMenge<E>;

// A new edition must be entered in each Nur list whose feature it carries, while an Ohne row sets
// the flag for it without naming it. An edition added after basis_411_e would have InstKennerMitE
// cleared until it is listed, but DSfGExporte set at once. DSfGCrcJeInstanz reaches further than
// its flag, because bauen also chooses the DSfG items by it.
constexpr fw::TMerkmalZeile<TBasisEdition, E> kMerkmale[] = {
    {&TBasisEdition::KartendialogOhneQA, TListe::Ohne, {E::basissystem_2, E::basissystem_3, E::basis_302}},
    {&TBasisEdition::DSfGExporte, TListe::Ohne, {E::basissystem_2}},
    {&TBasisEdition::DSfGCrcJeInstanz, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308}},
    {&TBasisEdition::DSfGTsBitzeiten, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308}},
    {&TBasisEdition::InstKennerMitE, TListe::Nur, {E::basis_409, E::basis_410, E::basis_411_e}},
    {&TBasisEdition::DSfGBusImDSfGBlock, TListe::Nur,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308, E::basis_310, E::basis_311, E::basis_313}},
    {&TBasisEdition::DSfGSignatur, TListe::Nur, {E::basis_404, E::basis_405, E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TBasisEdition::KanalEichzeile, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e}},
    {&TBasisEdition::SommerzeitNachSyncModus, TListe::Nur,
     {E::basis_401, E::basis_402_e, E::basis_403_e, E::basis_404, E::basis_405, E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TBasisEdition::PtbIntervallAnZeitsync, TListe::Nur,
     {E::basis_311, E::basis_313, E::basis_400, E::basis_401, E::basis_402_e, E::basis_403_e, E::basis_404, E::basis_405, E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TBasisEdition::EinheitEnergieAuswahl, TListe::Nur, {E::basis_310, E::basis_311}},
};

// A list of names, not a range: an edition added after basis_411_e is not included by itself and
// would have both features that share this set cleared.
constexpr TEditionen kAb402 = {E::basis_402_e, E::basis_403_e, E::basis_404, E::basis_405, E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e};

// The lists do not always split old from new: MeldeeingangGruppe is cleared from basis_302 to
// basis_306_e but set in basissystem_2 and basissystem_3. Some flags have to agree with the kind
// tables: HartEingangOhneGeraete is set in just the editions that use kArten11HartOhneGeraete, and
// PlivexDiagnose in just those that use kArten14.
constexpr fw::TMerkmalZeile<TKanalMerkmale, E> kKanalMerkmale[] = {
    {&TKanalMerkmale::AusgangsBedingung, TListe::Nur, kAb402},
    {&TKanalMerkmale::GruppeMitGebertyp, TListe::Nur, kAb402},
    {&TKanalMerkmale::ImpulsausgangGroesse, TListe::Ohne, {E::basissystem_2, E::basissystem_3}},
    {&TKanalMerkmale::ImpulsausgangLiter, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308, E::basis_310, E::basis_311, E::basis_313}},
    {&TKanalMerkmale::SampleAufOstrel, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308, E::basis_310, E::basis_311, E::basis_313}},
    {&TKanalMerkmale::MeldeeingangKabelbruch, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e, E::basis_308, E::basis_310, E::basis_311, E::basis_313}},
    {&TKanalMerkmale::MeldeeingangGruppe, TListe::Ohne, {E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e}},
    {&TKanalMerkmale::EingangsGruppen, TListe::Ohne, {E::basissystem_2}},
    {&TKanalMerkmale::SubListeBetriebsart, TListe::Ohne,
     {E::basissystem_2, E::basissystem_3, E::basis_302, E::basis_303, E::basis_304_e, E::basis_305, E::basis_306_e, E::basis_307_e}},
    {&TKanalMerkmale::PlivexDiagnose, TListe::Nur, {E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TKanalMerkmale::PlivexQualitaet, TListe::Nur, {E::basis_410, E::basis_411_e}},
    {&TKanalMerkmale::SickPfade, TListe::Nur, {E::basis_410, E::basis_411_e}},
    {&TKanalMerkmale::SickFRAuswahl, TListe::Nur, {E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TKanalMerkmale::SickOhneStoermengen, TListe::Nur,
     {E::basis_405, E::basis_407_e, E::basis_408, E::basis_409, E::basis_410, E::basis_411_e}},
    {&TKanalMerkmale::HartEingangOhneGeraete, TListe::Nur, {E::basissystem_2, E::basissystem_3}},
    {&TKanalMerkmale::AnalogGrenzwerteAuswahl, TListe::Nur, {E::basissystem_2, E::basissystem_3}},
    {&TKanalMerkmale::AnalogSubListe, TListe::Ohne, {E::basissystem_2, E::basissystem_3}},
    {&TKanalMerkmale::EzwCpRefNr104, TListe::Nur, {E::basissystem_2}},
    {&TKanalMerkmale::EzwBezeichnungAusName, TListe::Nur, {E::basissystem_2}},
    {&TKanalMerkmale::EzwSubListeZaehlwert, TListe::Nur, {E::basissystem_2}},
};

// Stops the build when an edition is missing from kZeilen or stands in it twice, so bauen can
// count on one row for its argument.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Whatever neither the row nor a flag touches, such as the SysManager and TcpIp records, stays as
// in EditionNeueste. The unary plus turns the lambda into a plain function pointer, which is
// possible because it captures nothing.
TBasisEdition bauen(E Edition) {
    TBasisEdition e = fw::AusNeuester(EditionNeueste, Edition, std::span<const TEditionZeile>(kZeilen),
                                      std::span(kMerkmale), +[](TBasisEdition& e, const TEditionZeile& z) {
                                          // The spans are views of the constexpr tables above,
                                          // which live as long as the program, so they stay valid
                                          // in the returned descriptor and its copies.
                                          e.KartenSlot0 = z.Slot0;
                                          e.KartenSlots = z.Slots;
                                          e.Karten = z.Karten;
                                          e.Kanalarten = z.Kanalarten;
                                          e.DSfGInstanzen = z.Instanzen;
                                          e.Texte = z.Texte;
                                      });
    // The channel flags sit in a nested structure that the rows of kMerkmale do not address, so
    // without this call each edition would keep the newest edition's values.
    fw::MerkmaleSetzen(e.Kanalmerkmale, std::span(kKanalMerkmale), Edition);
    // Has to come after AusNeuester, which sets the flag tested here. basis_305 is in the Ohne
    // list, so it gets the items with the single CRCStartwert; basis_310 keeps one start value per
    // entity. Just Items is exchanged; the record's name and number stay.
    if (!e.DSfGCrcJeInstanz) e.DSfGConfig.Items = kDSfGConfigBlockCrc;
    return e;
}

} // namespace

// The flags, DSfGInstanzen and CrcStartwertVorgabe are not named and so take their default member
// initialisers, for example 8 entities. Changing a default in TBasisEdition therefore changes this
// edition. The designators must follow the declaration order of the members.
const TBasisEdition EditionNeueste = {
    .Name = "basis",
    .KartenSlot0 = kKartenSlot0,
    .KartenSlots = kKartenSlots,
    .Karten = kKarten,
    .Kanalarten = kKanalarten,
    .SysManager = {"SysManager", 14, kSysManager},
    .Timecron = {"Timecron", 15, kTimecron},
    .DSfGConfig = {"DSfGConfig", 13, kDSfGConfig},
    .DisplayService = {"DisplayService", 12, kDisplayService},
    .Com2 = {"COM2", 17, kCom2},
    .TcpIp = {"TCPIP", 20, kTcpIp},
    .Signaturinstanz = kSignaturinstanz,
    .HartDevice = kHartDevice,
    .Kanalmerkmale = {},
    .Texte = {},
};

// Returns a view of the same table that bauen reads, so a caller sees the rules the descriptors
// were built from.
std::span<const fw::TMerkmalZeile<TBasisEdition, E>> Merkmale() { return kMerkmale; }
std::span<const fw::TMerkmalZeile<TKanalMerkmale, E>> KanalMerkmale() { return kKanalMerkmale; }

KIVO_EDITIONEN_AUS(bauen)

std::vector<std::string> DeliverableNamen() {
    // Copies the names into strings of their own, in the order of Deliverables.
    std::vector<std::string> namen;
    for (const fw::TDeliverable& d : Deliverables) namen.emplace_back(d.Name);
    return namen;
}

} // namespace basis
