#include "plugins/linkmod/edition_tabellen.h"

#include "plugins/linkmod/u_hxlnkmodul.h"

#include "framework/u_editionen.h"

namespace linkmod {
namespace {

using namespace fw::tabelle;
using E = TEdition;

// The channel record (Bedeutung 14): the designation, 19 items, the
// communication export; without the two in the editions that lack them,
// without the TCP items (protocol at most 3) in those without Modbus TCP, and
// also without word orders and register gaps in the oldest channel edition.
#define LINKMOD_KANAL_LAGE I("MasterSlave", A::Bool), I("ByteLage", A::Bool)
#define LINKMOD_KANAL_WORTLAGEN I("ByteLageWord", A::Bool), I("ByteLageDWord", A::Bool)
#define LINKMOD_KANAL_SERIELL(protokolle)                                                          \
    Grenzen(I("RK512", A::Word), 0, protokolle), I("SerBaudrate", A::Int),                         \
        I("Telegrammverzoegerung", A::Word), I("KommId", A::Word), I("LaengenInfo", A::Byte),      \
        I("TransaktionsTO", A::DWord), I("SerParity", A::Byte),         \
        I("SerStopBit", A::Byte), I("SerDataBits", A::Byte), Imp("ImpSerKanal1", 7, 0)
#define LINKMOD_KANAL_TCP I("SrcTcpPort", A::Word), I("DestTcpPort", A::Word), I("DestIPAdresse", A::DWord)
#define LINKMOD_KANAL_LUECKEN Grenzen(I("ExportRegGap", A::Byte), 0, 16), Grenzen(I("ImportRegGap", A::Byte), 0, 16)
constexpr fw::TItemDef kKanal[] = {
    MitLaenge(I("Bezeichnung", A::String), 25),
    LINKMOD_KANAL_LAGE,
    LINKMOD_KANAL_WORTLAGEN,
    LINKMOD_KANAL_SERIELL(4),
    LINKMOD_KANAL_TCP,
    LINKMOD_KANAL_LUECKEN,
    Exp("ExpKommGestoert", 4, 0),
};
constexpr fw::TItemDef kKanalOhneBezeichnung[] = {LINKMOD_KANAL_LAGE, LINKMOD_KANAL_WORTLAGEN,
                                                   LINKMOD_KANAL_SERIELL(4), LINKMOD_KANAL_TCP, LINKMOD_KANAL_LUECKEN};
constexpr fw::TItemDef kKanalSeriell[] = {LINKMOD_KANAL_LAGE, LINKMOD_KANAL_WORTLAGEN, LINKMOD_KANAL_SERIELL(3),
                                          LINKMOD_KANAL_LUECKEN};
// Byte order only, no register gaps; in the edition without channels the
// record of the channel that holds its groups and values, never saved.
constexpr fw::TItemDef kKanalEinfach[] = {LINKMOD_KANAL_LAGE, LINKMOD_KANAL_SERIELL(3)};
#undef LINKMOD_KANAL_LAGE
#undef LINKMOD_KANAL_WORTLAGEN
#undef LINKMOD_KANAL_SERIELL
#undef LINKMOD_KANAL_TCP
#undef LINKMOD_KANAL_LUECKEN

// The general object of the 3.x editions: only the three host exports.
constexpr fw::TItemDef kAllgemeinExporte[] = {
    Exp("ExpHostfehler", 5, 0),
    Exp("ExpDatenZumHost", 5, 0),
    Exp("ExpDatenVomHost", 5, 0),
};

// The general object of the edition without channels: the one link, then the host exports.
constexpr fw::TItemDef kAllgemeinVerbindung[] = {
    I("MasterSlave", A::Bool),
    I("ByteLage", A::Bool),
    I("SerKanal", A::Byte),
    Maximum(I("RK512", A::Byte), 1),
    I("SerBaudrate", A::Int),
    I("Telegrammverzoegerung", A::Word),
    Exp("ExpHostfehler", 5, 0),
    Exp("ExpDatenZumHost", 5, 0),
    Exp("ExpDatenVomHost", 5, 0),
};

constexpr fw::TItemDef kBezeichnung = MitLaenge(I("Bezeichnung", A::String), 24);
constexpr fw::TItemDef kRegisterDB = FeldGrenzen(I("RegisterDB", A::Word), 0, 255);
constexpr fw::TItemDef kRegisterDW = FeldGrenzen(I("RegisterDW", A::Word), 0, 65535);
constexpr fw::TItemDef kRegistertyp = I("Registertyp", A::Byte);

constexpr fw::TItemDef kGruppe[] = {
    Exp("ExpGruppennr", 7, 0),
    FeldGrenzen(I("TriggerDB", A::Word), 0, 255),
    FeldGrenzen(I("TriggerDW", A::Word), 0, 65535),
    I("RegisterTyp", A::Byte),
    I("TriggerOn", A::Bool),
    kBezeichnung,
};

// A register range of 32 or 64 bits (Bedeutung 15).
constexpr fw::TItemDef kBasisbreite[] = {
    I("RangeDB", A::Word),
    I("RangeDW", A::Word),
    I("RangeWidth", A::DWord),
    I("IdBasisbreite", A::Byte),
};

// Export values: the base items, the link with the kind's data type, the kind's items.
#define LINKMOD_EXP_BASIS(typ) kBezeichnung, kRegisterDB, kRegisterDW, kRegistertyp, Imp("ImpWert", typ, 0)
#define LINKMOD_IMP_BASIS(typ) \
    kBezeichnung, kRegisterDB, kRegisterDW, kRegistertyp, Imp("ImpGruppe", 7, 0), Exp("ExpWert", typ, 0)
#define LINKMOD_MESSWERT                                                                          \
    I("SkalBasis", A::Festpunkt), MitInhalt(I("Skalierung", A::Festpunkt), "1"),                  \
        I("ClipUntergrenze", A::Festpunkt), I("ClipObergrenze", A::Festpunkt)

constexpr fw::TItemDef kExpMeldung[] = {LINKMOD_EXP_BASIS(4), Maximum(I("Bitposition", A::Byte), 31)};
constexpr fw::TItemDef kExpDWordInt[] = {LINKMOD_EXP_BASIS(5)};
constexpr fw::TItemDef kExpMesswert[] = {LINKMOD_EXP_BASIS(3), LINKMOD_MESSWERT};
// ExpShift is a signed byte (the family's own item kind).
constexpr fw::TItemDef kExpZaehler[] = {LINKMOD_EXP_BASIS(1), I("ExpShift", A::Int)};
constexpr fw::TItemDef kImpMeldung[] = {LINKMOD_IMP_BASIS(4), I("Maske", A::DWord)};
constexpr fw::TItemDef kImpDWordInt[] = {LINKMOD_IMP_BASIS(5)};
constexpr fw::TItemDef kImpMesswert[] = {LINKMOD_IMP_BASIS(3), LINKMOD_MESSWERT};
constexpr fw::TItemDef kImpZaehler[] = {LINKMOD_IMP_BASIS(1), I("ExpShift", A::Int)};

#undef LINKMOD_EXP_BASIS
#undef LINKMOD_IMP_BASIS
#undef LINKMOD_MESSWERT

// The protocol block of a channel. A channel with Modbus data points offers
// only the Modbus protocols among the choices (the block narrows them); the
// IP address is the family's own row (Unterblock).
using TProtokollZeile = TLinkZeile;
using enum fw::TZeilenArt;
using L = TLinkEdition;
constexpr fw::TWertZeile kParitaeten[] = {{0, 186}, {1, 187}, {2, 188}, {3, 189}, {4, 190}};
constexpr fw::TWertZeile kStopbits[] = {{0, 193}, {1, 194}};
constexpr fw::TWertZeile kDatenbits[] = {{7, 0, "7"}, {8, 0, "8"}};
constexpr fw::TWertZeile kWortLagen[] = {{0, 206}, {1, 205}};
constexpr fw::TWertZeile kDWortLagen[] = {{0, 209}, {1, 208}};
constexpr fw::TWertZeile kLaengenInfos[] = {{0, 182}, {1, 183}, {2, 184}};
constexpr const char* kSerKanalKriterien[] = {"Datentyp=7", "Art=6"};

constexpr TProtokollZeile kPBezeichnung = {
    .Name = ".BEZEICHNUNG", .Art = Param, .Bezeichnung = 261, .Item = "Bezeichnung", .Nur = &L::KanalBezeichnung};
// Modbus TCP last, where the edition has it.
constexpr fw::TWertZeile kProtokolle[] = {{0, 166}, {1, 167}, {2, 168}, {3, 169}, {4, 252}};
constexpr TProtokollZeile kPProtokoll = {.Name = ".RK512", .Art = Aufzaehl, .Bezeichnung = 44, .Item = "RK512",
                                         .Werte = kProtokolle, .Nur = &L::ModbusTcp};
constexpr TProtokollZeile kPProtokollSeriell = {.Name = ".RK512", .Art = Aufzaehl, .Bezeichnung = 44, .Item = "RK512",
                                                .Werte = std::span(kProtokolle).first(4), .Ohne = &L::ModbusTcp};
constexpr TProtokollZeile kPMaster = {.Name = ".MASTER_SLAVE", .Art = JaNein, .Bezeichnung = 36, .Item = "MasterSlave"};
constexpr TProtokollZeile kPKommId = {.Name = ".KOMMID", .Art = Param, .Bezeichnung = 180, .Item = "KommId"};
constexpr TProtokollZeile kPSerKanal = {.Name = "Imp_SerKanal1", .Art = Import, .Bezeichnung = 196,
                                        .Item = "ImpSerKanal1", .Kriterien = kSerKanalKriterien};
constexpr TProtokollZeile kPBaudrate = {
    .Name = ".SERBAUDRATE", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "SerBaudrate", .Werte = BaudratenWerte};
constexpr TProtokollZeile kPParitaet = {
    .Name = ".SERPARITY", .Art = Aufzaehl, .Bezeichnung = 191, .Item = "SerParity", .Werte = kParitaeten};
constexpr TProtokollZeile kPStopbits = {
    .Name = ".SERSTOPBIT", .Art = Aufzaehl, .Bezeichnung = 192, .Item = "SerStopBit", .Werte = kStopbits};
constexpr TProtokollZeile kPDatenbits = {
    .Name = ".SERDATABITS", .Art = Aufzaehl, .Bezeichnung = 195, .Item = "SerDataBits", .Werte = kDatenbits};
constexpr TProtokollZeile kPQuellPort = {.Name = ".SRCTCPPORT", .Art = Param, .Bezeichnung = 255,
                                         .Item = "SrcTcpPort", .Sichtbar = false, .Nur = &L::ModbusTcp};
constexpr TProtokollZeile kPZielPort = {.Name = ".DESTTCPPORT", .Art = Param, .Bezeichnung = 256,
                                        .Item = "DestTcpPort", .Sichtbar = false, .Nur = &L::ModbusTcp};
constexpr TProtokollZeile kPZielAdresse = {.Name = ".DESTIPADR", .Art = Unterblock, .Bezeichnung = 257,
                                           .Item = "DestIPAdresse", .Sichtbar = false, .Nur = &L::ModbusTcp};
constexpr TProtokollZeile kPByteLage = {
    .Name = ".BYTELAGE", .Art = Aufzaehl, .Bezeichnung = 37, .Item = "ByteLage", .Werte = ByteLagenWerte};
constexpr TProtokollZeile kPWortLage = {.Name = ".BYTELAGE_WORD", .Art = Aufzaehl, .Bezeichnung = 204,
                                        .Item = "ByteLageWord", .Werte = kWortLagen, .Nur = &L::WortLagen};
constexpr TProtokollZeile kPDWortLage = {.Name = ".BYTELAGE_DWORD", .Art = Aufzaehl, .Bezeichnung = 207,
                                         .Item = "ByteLageDWord", .Werte = kDWortLagen, .Nur = &L::WortLagen};
constexpr TProtokollZeile kPVerzoegerung = {.Name = ".TELEGRAMM_VERZOEGERUNG", .Art = Einheit, .Bezeichnung = 77,
                                            .Item = "Telegrammverzoegerung", .Einheit = 22};
constexpr TProtokollZeile kPLaengenInfo = {.Name = ".LAENGENINFO", .Art = Aufzaehl, .Bezeichnung = 181,
                                           .Item = "LaengenInfo", .Sichtbar = false, .Werte = kLaengenInfos};
constexpr TProtokollZeile kPTimeout = {
    .Name = ".TRANSAKTIONS_TO", .Art = Einheit, .Bezeichnung = 185, .Item = "TransaktionsTO", .Einheit = 22};
constexpr TProtokollZeile kPExportLuecke = {.Name = ".EXPORTREGGAP", .Art = Param, .Bezeichnung = 210,
                                            .Item = "ExportRegGap", .Nur = &L::RegisterLuecken};
constexpr TProtokollZeile kPImportLuecke = {.Name = ".IMPORTREGGAP", .Art = Param, .Bezeichnung = 211,
                                            .Item = "ImportRegGap", .Nur = &L::RegisterLuecken};

// Shown in creation order.
constexpr TProtokollZeile kProtokoll[] = {
    kPBezeichnung, kPProtokoll, kPProtokollSeriell, kPMaster, kPKommId, kPSerKanal, kPBaudrate, kPParitaet,
    kPStopbits,    kPDatenbits, kPQuellPort,   kPZielPort,  kPZielAdresse,  kPByteLage,    kPWortLage,
    kPDWortLage,   kPVerzoegerung, kPLaengenInfo, kPTimeout, kPExportLuecke, kPImportLuecke,
};
// The row created at that place of the creation order.
constexpr TProtokollZeile rang(TProtokollZeile z, std::int16_t Rang) {
    z.Rang = Rang;
    return z;
}
// The oldest channel edition shows the link first and the serial settings
// and the interface last; it has no designation, TCP rows, word orders or
// register gaps.
constexpr TProtokollZeile kProtokoll301e[] = {
    rang(kPMaster, 2),  rang(kPByteLage, 12), rang(kPProtokollSeriell, 1),  rang(kPBaudrate, 5),
    rang(kPVerzoegerung, 15), rang(kPKommId, 3), rang(kPLaengenInfo, 16), rang(kPTimeout, 17),
    rang(kPParitaet, 6), rang(kPStopbits, 7), rang(kPDatenbits, 8),  rang(kPSerKanal, 4),
};

// One row per edition: its channel record and its texts besides the tables.
struct TZeile {
    E Edition;
    fw::TItemTabelle Kanal;
    fw::TTextAenderungen Texte;
    fw::TItemTabelle Allgemein = {};
    std::span<const TProtokollZeile> ProtokollZeilen = kProtokoll;
};
constexpr fw::TStringEintrag kTexte402e[] = {
    {109, "Do you really want to delete this value?"},
};
// The serial interface is the only kind of interface.
constexpr fw::TStringEintrag kTexte302[] = {
    {196, "verwende seriellen Kanal"},
    {239, "Der serielle Kanal wird bereits benutzt!"},
};
constexpr fw::TStringEintrag kTexte301e[] = {
    {104, "Import group \"%s\""},
    {196, "Use serial port"},
    {239, "This serial port is already used!"},
};
// The lists are the module's "Verwaltung" entries; the data word of a link
// without DB is a running number; questions without the name.
constexpr fw::TStringEintrag kTexteHxlnk[] = {
    {1, "RK512"},
    {44, "RK512-Protokoll"},
    {99, "Wollen Sie diese Importgruppe wirklich löschen?"},
    {104, "Importgruppe \"%s\""},
    {105, "Verwaltung"},
    {108, "Verwaltung"},
    {109, "Wollen Sie diesen Wert wirklich löschen?"},
    {160, "Laufende Nr."},
};
constexpr TZeile kZeilen[] = {
    {E::linkmod_403, kKanal, {}},
    {E::linkmod_402_e, kKanal, {.Deutsch = {}, .Englisch = kTexte402e}},
    {E::linkmod_401, kKanalOhneBezeichnung, {}},
    {E::linkmod_400, kKanalOhneBezeichnung, {}},
    {E::linkmod_302, kKanalSeriell, {.Deutsch = kTexte302, .Englisch = {}}, kAllgemeinExporte},
    {E::linkmod_301_e, kKanalEinfach, {.Deutsch = {}, .Englisch = kTexte301e}, kAllgemeinExporte, kProtokoll301e},
    {E::hxlnk, kKanalEinfach, {.Deutsch = kTexteHxlnk, .Englisch = {}}, kAllgemeinVerbindung},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

// Which editions carry a feature: Nur names those that have it, Ohne those that lack it.
using fw::TListe;
constexpr fw::TMerkmalZeile<TLinkEdition, E> kMerkmale[] = {
    {&TLinkEdition::KanalBezeichnung, TListe::Ohne, {E::linkmod_401, E::linkmod_400, E::linkmod_302, E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::ExpShiftMilliarde, TListe::Nur, {E::linkmod_403}},
    {&TLinkEdition::S5Gleitpunkt, TListe::Ohne, {E::linkmod_400, E::linkmod_302, E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::ModbusTcp, TListe::Ohne, {E::linkmod_302, E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::Basisbreiten, TListe::Ohne, {E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::KanalFrage, TListe::Nur, {E::linkmod_301_e}},
    {&TLinkEdition::SchnittstelleEinmal, TListe::Ohne, {E::linkmod_301_e}},
    {&TLinkEdition::Druckbloecke, TListe::Ohne, {E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::ModulListen, TListe::Nur, {E::hxlnk}},
    {&TLinkEdition::AlteWerte, TListe::Nur, {E::linkmod_301_e, E::hxlnk}},
    {&TLinkEdition::ZaehlerNurBCD, TListe::Nur, {E::linkmod_301_e}},
};

TLinkEdition bauen(E e) {
    return fw::AusNeuester(EditionReferenz, e, std::span(kZeilen), std::span(kMerkmale),
                           +[](TLinkEdition& d, const TZeile& z) {
                               d.Kanal = z.Kanal;
                               d.Allgemein = z.Allgemein;
                               d.ProtokollZeilen = z.ProtokollZeilen;
                               d.WortLagen = KanalHat(d, "ByteLageWord");
                               d.RegisterLuecken = KanalHat(d, "ExportRegGap");
                               d.Texte = z.Texte;
                           });
}

} // namespace

const TLinkEdition EditionReferenz{
    .Name = "linkmod_403",
    .Kanal = kKanal,
    .Allgemein = {},
    .ProtokollZeilen = kProtokoll,
    .Gruppe = kGruppe,
    .Basisbreite = kBasisbreite,
    .Exporte = {kExpMeldung, kExpDWordInt, kExpMesswert, kExpZaehler},
    .Importe = {kImpMeldung, kImpDWordInt, kImpMesswert, kImpZaehler},
    .Texte = {},
};

KIVO_EDITIONEN_AUS(bauen)

} // namespace linkmod
