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

// One row per edition: its channel record and its texts besides the tables.
struct TZeile {
    E Edition;
    fw::TItemTabelle Kanal;
    fw::TTextAenderungen Texte;
    fw::TItemTabelle Allgemein = {};
    std::span<const char* const> ProtokollFolge = {};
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
constexpr const char* kFolge301e[] = {
    ".MASTER_SLAVE", ".BYTELAGE",    ".RK512",     ".SERBAUDRATE", ".TELEGRAMM_VERZOEGERUNG", ".KOMMID",
    ".LAENGENINFO",  ".TRANSAKTIONS_TO", ".SERPARITY", ".SERSTOPBIT", ".SERDATABITS",         "Imp_SerKanal1",
};
constexpr TZeile kZeilen[] = {
    {E::linkmod_403, kKanal, {}},
    {E::linkmod_402_e, kKanal, {.Deutsch = {}, .Englisch = kTexte402e}},
    {E::linkmod_401, kKanalOhneBezeichnung, {}},
    {E::linkmod_400, kKanalOhneBezeichnung, {}},
    {E::linkmod_302, kKanalSeriell, {.Deutsch = kTexte302, .Englisch = {}}, kAllgemeinExporte},
    {E::linkmod_301_e, kKanalEinfach, {.Deutsch = {}, .Englisch = kTexte301e}, kAllgemeinExporte, kFolge301e},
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
                               d.ProtokollFolge = z.ProtokollFolge;
                               d.Texte = z.Texte;
                           });
}

} // namespace

const TLinkEdition EditionReferenz{
    .Name = "linkmod_403",
    .Kanal = kKanal,
    .Allgemein = {},
    .ProtokollFolge = {},
    .Gruppe = kGruppe,
    .Basisbreite = kBasisbreite,
    .Exporte = {kExpMeldung, kExpDWordInt, kExpMesswert, kExpZaehler},
    .Importe = {kImpMeldung, kImpDWordInt, kImpMesswert, kImpZaehler},
    .Texte = {},
};

KIVO_EDITIONEN_AUS(bauen)

} // namespace linkmod
