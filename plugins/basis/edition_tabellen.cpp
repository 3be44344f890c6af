#include "plugins/basis/edition_tabellen.h"

namespace basis {
namespace {

using A = TItemArt;

constexpr TItemDef I(const char* n, A a) { return {.Name = n, .Art = a}; }
// A run "%d" = von..bis.
constexpr TItemDef L(const char* n, A a, int von, int bis) {
    return {.Name = n, .Art = a, .Von = static_cast<std::int16_t>(von), .Bis = static_cast<std::int16_t>(bis)};
}
constexpr TItemDef Grenzen(TItemDef d, long double min, long double max) {
    d.MitMin = true;
    d.Min = min;
    d.MitMax = true;
    d.Max = max;
    return d;
}
constexpr TItemDef Minimum(TItemDef d, long double min) {
    d.MitMin = true;
    d.Min = min;
    return d;
}
constexpr TItemDef Maximum(TItemDef d, long double max) {
    d.MitMax = true;
    d.Max = max;
    return d;
}
// Export and import items: data type first, then unit.
constexpr TItemDef Exp(const char* n, int typ, int einheit) {
    return {.Name = n, .Art = A::Export, .Einheit = static_cast<std::uint16_t>(einheit),
            .DPTyp = static_cast<std::uint16_t>(typ)};
}
constexpr TItemDef Imp(const char* n, int typ, int einheit) {
    TItemDef d = Exp(n, typ, einheit);
    d.Art = A::Import;
    return d;
}
constexpr TItemDef Lauf(TItemDef d, int von, int bis) {
    d.Von = static_cast<std::int16_t>(von);
    d.Bis = static_cast<std::int16_t>(bis);
    return d;
}

// --- fixed records ---------------------------------------------------------

constexpr TItemDef kSysManager[] = {
    L("KartenIdentNr%d", A::Byte, 0, 7),
    I("Bearbeiter", A::String),
    Grenzen(I("Kennwort1", A::DWord), 0, 999999),
    Grenzen(I("Kennwort2", A::DWord), 0, 999999),
    I("Baujahr", A::String),
    I("Fabriknr", A::String),
    {.Name = "EinheitEnergie", .Art = A::Byte, .Inhalt = "1"},
    Exp("ExpAlarmAnstehend", 4, 0),
    Exp("ExpAlarmUnquittiert", 4, 0),
    Exp("ExpWarnungAnstehend", 4, 0),
    Exp("ExpWarnungUnquittiert", 4, 0),
    Exp("ExpHinweis", 4, 0),
    {.Name = "Messort", .Art = A::String, .MaxLaenge = 16},
    Exp("ExpAenderungsdienst", 7, 136),
    Exp("ExpStatus", 5, 0),
    I("PTBIntervall", A::DWord),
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

constexpr TItemDef kDisplayService[] = {
    L("Schalter%dBelegt", A::Bool, 1, 5),
    L("SchalterString%d", A::String, 1, 5),
    L("Led%dBelegt", A::Bool, 1, 8),
    L("LedString%d", A::String, 1, 8),
    Lauf(Imp("LedImport%d", 5, 0), 1, 8),
    I("FernesBedienfeld", A::Word),
};

constexpr TItemDef kDSfGConfig[] = {
    I("Betriebsart", A::Byte),
    L("Eadr%d", A::Byte, 1, 8),
    Grenzen(I("GenPollingRhythmus", A::Word), 1, 60),
    I("ZeitSyncEmpfang", A::Bool),
    I("ZeitSyncSenden", A::Bool),
    L("CRCStartwert%d", A::Word, 1, 8),
    L("InstKenner%d", A::Byte, 1, 8),
    {.Name = "AttTelegramme%d%d", .Art = A::Bool, .Von = 1, .Bis = 8, .Von2 = 1, .Bis2 = 8},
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

constexpr TItemDef kSignaturinstanz[] = {
    I("SignaturEADR%d", A::Byte),
    I("SignaturABS%d", A::String),
    I("PublicX%d", A::LongString),
    I("PublicY%d", A::LongString),
};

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
constexpr const char* kKartenSlots[] = {"49", "50", "52", "64", "66", "53", "54", "51", "55", "56", "57"};

} // namespace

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
    .StringAenderungen = {},
};

} // namespace basis
