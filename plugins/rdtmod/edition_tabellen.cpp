/*
 * Holds the data of the plug-in's editions and builds an edition's descriptor from it. The item
 * tables describe the records; kZeilen picks the rules, item tables and texts for each edition,
 * and kMerkmale lists which editions carry a flag. bauen starts from EditionReferenz, and anwenden
 * writes the edition's row over it. The tables are constexpr arrays with static storage, so the
 * spans a descriptor keeps on them stay valid after bauen returns.
 */
#include "plugins/rdtmod/edition_tabellen.h"

#include "plugins/rdtmod/u_dfue_modul.h"

namespace rdtmod {
namespace {

using E = TEdition;
using namespace fw::tabelle;

// --- records -------------------------------------------------------------------

constexpr fw::TItemDef kAllgemein[] = {
    MitLaenge(I("Buskennung", A::String), 12),
    I("TestInstanz", A::Ref),
    I("LedsAnsteuern", A::Bool),
    I("Anschlusstyp", A::Byte),
};
// Without the item Anschlusstyp an edition cannot decide by connection type whether it is active,
// so the rows of kZeilen that use this table have the rule Verknuepft or Immer.
constexpr fw::TItemDef kAllgemeinBuskennung[] = {
    MitLaenge(I("Buskennung", A::String), 12),
};
constexpr fw::TItemDef kAllgemeinLeds[] = {
    MitLaenge(I("Buskennung", A::String), 12),
    I("TestInstanz", A::Ref),
    Exp("ExpLedModemStatus", 5, 0),
    Exp("ExpLedConnected", 5, 0),
    Exp("ExpLedIncCall", 5, 0),
    Exp("ExpLedDataSend", 5, 0),
    Exp("ExpLedDataReceive", 5, 0),
};

// The dialling part that every link record starts with; "MaxWahlversuche" 0-50.
#define RDT_DFUE_WAHL(MinWahlversuche)                                                         \
    I("Erweiterungsgrad", A::Byte), Grenzen(I("Rufannahme", A::Word), 0, 30),                  \
        Grenzen(I("MaxWahlversuche", A::Byte), MinWahlversuche, 50),                           \
        Grenzen(L("Wahlpause%d", A::Word, 1, 5), 0, 3600), I("Langzeitsperre", A::Word),       \
        I("PTB_Telefonnr", A::String), I("PINVorgeben", A::Bool), MitLaenge(I("PIN", A::String), 16)

// The one link table whose MaxWahlversuche starts at 1 and which has WahlversucheZuruecksetzen. In
// all else it equals kDfue402, so a change to a shared item usually concerns both.
constexpr fw::TItemDef kDfue[] = {
    RDT_DFUE_WAHL(1),
    Imp("ImpSerKanal", 7, 0),
    I("UseSingleNumbering", A::Bool),
    I("NullModemBaudrate", A::Int),
    I("NullModemHandshake", A::Bool),
    I("TcpSrcPort", A::Word),
    Grenzen(I("TcpVerbindungstimeout", A::Word), 1, 65535),
    I("WahlversucheZuruecksetzen", A::Bool),
};
constexpr fw::TItemDef kDfue402[] = {
    RDT_DFUE_WAHL(0),
    Imp("ImpSerKanal", 7, 0),
    I("UseSingleNumbering", A::Bool),
    I("NullModemBaudrate", A::Int),
    I("NullModemHandshake", A::Bool),
    I("TcpSrcPort", A::Word),
    Grenzen(I("TcpVerbindungstimeout", A::Word), 1, 65535),
};
constexpr fw::TItemDef kDfue400[] = {
    RDT_DFUE_WAHL(0),
    Imp("ImpSerKanal", 7, 0),
};
// The dialling part alone. There is no ImpSerKanal, which is why the rows of kZeilen with this
// table carry TImportOrt::Keiner.
constexpr fw::TItemDef kDfue11[] = {
    RDT_DFUE_WAHL(0),
};
// ImpSerKanal follows UseSingleNumbering here, unlike in kDfue and kDfue402, and there are no TCP
// items. ModusAnalogModem and MitLogin occur in this table only.
constexpr fw::TItemDef kDfueOld300[] = {
    RDT_DFUE_WAHL(0),
    I("UseSingleNumbering", A::Bool),
    Imp("ImpSerKanal", 7, 0),
    I("ModusAnalogModem", A::Byte),
    I("MitLogin", A::Bool),
    I("NullModemBaudrate", A::Int),
    I("NullModemHandshake", A::Bool),
};
#undef RDT_DFUE_WAHL

// Attention%d covers the numbers 1 to 9, one mask for each attention kind in the dialog's grid.
// The two TcpDest items occur in this table only, so only editions with kSap have them.
constexpr fw::TItemDef kSap[] = {
    I("EADR_Referenz", A::Ref),
    MitLaenge(I("Zentralekennung", A::String), 16),
    I("Telefonnr", A::String),
    I("Telefonnr2", A::String),
    I("TeilnehmerMaske", A::DWord),
    L("Attention%d", A::DWord, 1, 9),
    I("TcpDestPort", A::Word),
    I("TcpDestAddress", A::DWord),
};
constexpr fw::TItemDef kSap400[] = {
    I("EADR_Referenz", A::Ref),
    MitLaenge(I("Zentralekennung", A::String), 16),
    MitLaenge(I("Zentralekennung2", A::String), 16),
    I("Telefonnr", A::String),
    I("Telefonnr2", A::String),
    I("TeilnehmerMaske", A::DWord),
    L("Attention%d", A::DWord, 1, 9),
};
constexpr fw::TItemDef kSap11[] = {
    I("EADR_Referenz", A::Ref),
    MitLaenge(I("Zentralekennung", A::String), 16),
    I("Telefonnr", A::String),
    I("TeilnehmerMaske", A::DWord),
    L("Attention%d", A::DWord, 1, 9),
};

// The common modem items are split into two macros because the older tables put OnlinePerDCD
// between them, while kModem joins them directly.
#define RDT_MODEM_KOPF I("Modemtyp", A::Byte), I("Modemname", A::String), I("BaudrateInit", A::Int), I("BaudrateBetrieb", A::Int)
#define RDT_MODEM_BEFEHLE                                                                          \
    Grenzen(I("WartenInit", A::Word), 1, 3600), I("InitLangsam", A::Bool),                         \
        Grenzen(I("TimeoutInaktiv", A::Word), 0, 3600), I("Reset", A::String), I("GrundInit", A::String), \
        I("RegInit", A::String), I("Reliable", A::String), I("RegAbfrage", A::String),             \
        I("Wahlbefehl", A::String), I("TimeoutOnline", A::Word)

constexpr fw::TItemDef kModem[] = {
    RDT_MODEM_KOPF,
    RDT_MODEM_BEFEHLE,
    I("UmschaltenV22", A::String),
    I("UmschaltenReliable", A::String),
    I("InitSingleNumbering", A::String),
    I("HangUp", A::String),
    L("MeldungsToken%d", A::String, 1, 9),
};
constexpr fw::TItemDef kModem400[] = {
    RDT_MODEM_KOPF,
    I("OnlinePerDCD", A::Bool),
    RDT_MODEM_BEFEHLE,
    I("UmschaltenV22", A::String),
    I("UmschaltenReliable", A::String),
    I("InitSingleNumbering", A::String),
};
constexpr fw::TItemDef kModemInt[] = {
    RDT_MODEM_KOPF,
    I("OnlinePerDCD", A::Bool),
    RDT_MODEM_BEFEHLE,
};
constexpr fw::TItemDef kModem200[] = {
    RDT_MODEM_KOPF,
    I("OnlinePerDCD", A::Bool),
    RDT_MODEM_BEFEHLE,
    I("UmschaltenV22", A::String),
    I("UmschaltenReliable", A::String),
};
// The two InitStandleitung strings and DTR_Invert occur in this table only; their captions are
// 107, 108 and 110 in kTexteOld300.
constexpr fw::TItemDef kModemOld300[] = {
    RDT_MODEM_KOPF,
    I("OnlinePerDCD", A::Bool),
    RDT_MODEM_BEFEHLE,
    I("UmschaltenV22", A::String),
    I("UmschaltenReliable", A::String),
    I("InitStandleitungOrigin", A::String),
    I("InitStandleitungAnswer", A::String),
    I("InitSingleNumbering", A::String),
    I("DTR_Invert", A::Bool),
};
#undef RDT_MODEM_KOPF
#undef RDT_MODEM_BEFEHLE

constexpr fw::TItemDef kWatchdog[] = {
    I("Telefonnr", A::String),
    Grenzen(I("AnrufAbstand", A::Byte), 0, 60),
    Grenzen(I("AnrufDauer", A::Byte), 5, 30),
};

// Each name must match an export item of kAllgemeinLeds. The captions 92 to 96 are the LED texts
// of kTexteOld300, so these lines fit only a row that also carries those texts: by default, 92 is
// the number for InitSingleNumbering.
constexpr TExportZeile kLedExporte[] = {
    {"ExpLedModemStatus", 92, 5}, {"ExpLedConnected", 93, 5},   {"ExpLedIncCall", 94, 5},
    {"ExpLedDataSend", 95, 5},    {"ExpLedDataReceive", 96, 5},
};

// --- texts that differ by edition ------------------------------------------------

constexpr fw::TStringEintrag kTexte400[] = {
    {89, "verwende seriellen Kanal"}, {104, "alle an"}, {105, "alle aus"}};
constexpr fw::TStringEintrag kTexteOld300[] = {
    {1, "DFÜ"},
    {20, "nur Wahlleitungs-Modem"},
    {89, "verwende seriellen Kanal"},
    {91, "Instanz für Bedienfeld"},
    {92, "LED Modem-Status"},
    {93, "LED Verbunden"},
    {94, "LED Eintreffender Ruf"},
    {95, "LED Datensendung"},
    {96, "LED Datenempfang"},
    {97, "Single Numbering Scheme"},
    {98, "Betriebsmodus"},
    {99, "Wahlleitung"},
    {100, "Standleitung (Rufmodus)"},
    {101, "Standleitung (Antwortmodus)"},
    {102, "Login verwenden"},
    {103, "Handshake bei Nullmodem"},
    {104, "Baudrate Nullmodem"},
    {105, "2400"},
    {106, "4800"},
    {107, "Init Standleitung Rufmodus"},
    {108, "Init Standleitung Antwortmodus"},
    {109, "Init Single Numbering Scheme"},
    {110, "DTR invertiert"},
};

// Follows kTexte400, where 104 is "alle an" and 105 "alle aus". TestInstanz and UseSingleNumbering
// keep the same two numbers by default, which does not clash because the records of the editions
// using this have neither item.
constexpr TTextNummern kNummern400 = {.AlleAn = 104, .AlleAus = 105};
// Must be changed together with kTexteOld300. For example, Baud2400 is 105 here because that table
// has "2400" there; the default 108 would show "Init Standleitung Antwortmodus" as the baud rate.
// AlleAn and AlleAus keep their defaults 124 and 125.
constexpr TTextNummern kNummernOld300 = {.TestInstanz = 91,
                                         .UseSingleNumbering = 97,
                                         .NullmodemHandshake = 103,
                                         .NullmodemBaudrate = 104,
                                         .Baud2400 = 105,
                                         .Baud4800 = 106,
                                         .InitSingleNumbering = 109};

// --- one row per edition -----------------------------------------------------------

struct TEditionZeile {
    // The rows of kZeilen fill these fields by position, so the order of the fields is part of the
    // table: inserting or moving one means changing every row.
    E Edition;
    TAktivRegel Aktiv;
    TLinkRegel Link;
    TImportOrt Import;
    TDruckRegel Druck;
    int Teilnehmer;
    fw::TItemTabelle Allgemein, Dfue, Sap, Modem;
    bool MitWatchdog;
    // This field and the two after it have defaults, so a row may end with MitWatchdog. It then
    // has the standard string numbers, no exports and no text changes.
    TTextNummern Nummern = {};
    std::span<const TExportZeile> Exporte = {};
    fw::TTextAenderungen Texte = {};
};

using R = TAktivRegel;
using L_ = TLinkRegel;
using O = TImportOrt;
using D = TDruckRegel;

// The rows for 402 and 401 are equal and differ from 403 only in the link table. 400 and 203 share
// all records and texts, but 203 has no active state, has its import in the link block and always
// prints. Where Teilnehmer is 1, there is a single participant block.
constexpr TEditionZeile kZeilen[] = {
    {E::rdtmod_403, R::Anschlusstyp, L_::Anschlusstyp, O::Allgemein, D::WennAktiv, 4, kAllgemein, kDfue, kSap, kModem,
     false},
    {E::rdtmod_402_e, R::Anschlusstyp, L_::Anschlusstyp, O::Allgemein, D::WennAktiv, 4, kAllgemein, kDfue402, kSap,
     kModem, false},
    {E::rdtmod_401_e, R::Anschlusstyp, L_::Anschlusstyp, O::Allgemein, D::WennAktiv, 4, kAllgemein, kDfue402, kSap,
     kModem, false},
    {E::rdtmod_400, R::Verknuepft, L_::NurPin, O::Allgemein, D::WennAktivAlleTeilnehmer, 1, kAllgemeinBuskennung,
     kDfue400, kSap400, kModem400, true, kNummern400, {}, {.Deutsch = kTexte400, .Englisch = {}}},
    {E::rdtmod_203, R::Immer, L_::NurPin, O::Dfue, D::Immer, 1, kAllgemeinBuskennung, kDfue400, kSap400, kModem400,
     true, kNummern400, {}, {.Deutsch = kTexte400, .Englisch = {}}},
    {E::rdtmodint, R::Immer, L_::NurPin, O::Keiner, D::Keiner, 1, kAllgemeinBuskennung, kDfue11, kSap11, kModemInt,
     true},
    {E::rdtmod_200_e, R::Immer, L_::NurPin, O::Keiner, D::Keiner, 1, kAllgemeinBuskennung, kDfue11, kSap11, kModem200,
     true},
    {E::rdtmodold_300, R::Immer, L_::Betriebsmodus, O::Dfue, D::Keiner, 1, kAllgemeinLeds, kDfueOld300, kSap11,
     kModemOld300, false, kNummernOld300, kLedExporte, {.Deutsch = kTexteOld300, .Englisch = {}}},
};

// --- which editions carry a feature -----------------------------------------------

using fw::TListe;

// Nur names the editions that have the flag, Ohne those that lack it. So ModemlisteAusVorgaben is
// off for rdtmodint alone, and TestInstanzSichtbar is on for rdtmodold_300 alone. An edition added
// to the deliverable list has to be considered for each line here, since the check below covers
// only kZeilen.
constexpr fw::TMerkmalZeile<TRdtEdition, E> kMerkmale[] = {
    {&TRdtEdition::ModemlisteAusVorgaben, TListe::Ohne, {E::rdtmodint}},
    {&TRdtEdition::NullmodemAuslassen, TListe::Nur, {E::rdtmod_403, E::rdtmod_402_e, E::rdtmod_401_e}},
    {&TRdtEdition::ModemtypNetzwerk, TListe::Nur, {E::rdtmod_403, E::rdtmod_402_e, E::rdtmod_401_e}},
    {&TRdtEdition::TimeoutOnlineNachModemtyp, TListe::Nur, {E::rdtmodold_300}},
    {&TRdtEdition::TestInstanzSichtbar, TListe::Nur, {E::rdtmodold_300}},
};

// Checked at compile time, so a forgotten or doubled row stops the build instead of giving an
// edition the wrong rules.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// Copies a row into the descriptor. Name and the flags of kMerkmale are not part of a row and are
// left alone here.
void anwenden(TRdtEdition& e, const TEditionZeile& z) {
    e.Aktiv = z.Aktiv;
    e.Link = z.Link;
    e.Import = z.Import;
    e.Druck = z.Druck;
    e.Teilnehmer = z.Teilnehmer;
    // Only the items are replaced; the record's name and number stay those of the reference, such
    // as "DFUE" and 2. An edition that needs another name or number cannot express it through
    // kZeilen.
    e.Allgemein.Items = z.Allgemein;
    e.Dfue.Items = z.Dfue;
    e.Sap.Items = z.Sap;
    e.Modem.Items = z.Modem;
    // Without the flag the record stays as the reference has it, empty with Bedeutung 0, which
    // means no watchdog block. 5 is the next number after the four records of the reference.
    if (z.MitWatchdog) e.Watchdog = {"WATCHDOG", 5, kWatchdog};
    e.Nummern = z.Nummern;
    e.Exporte = z.Exporte;
    e.Texte = z.Texte;
}

TRdtEdition bauen(E Edition) {
    return fw::AusNeuester(EditionReferenz, Edition, std::span(kZeilen), std::span(kMerkmale), anwenden);
}

} // namespace

// Fields not named here take the defaults of TRdtEdition, such as four participants and printing
// while active. These agree with the rdtmod_403 row of kZeilen, so a changed default in the header
// has to be compared with that row.
const TRdtEdition EditionReferenz = {
    .Name = "rdtmod_403",
    .Nummern = {},
    .Allgemein = {"Allgemein", 1, kAllgemein},
    .Dfue = {"DFUE", 2, kDfue},
    .Sap = {"SAP%d", 3, kSap},
    .Modem = {"MODEM", 4, kModem},
    .Watchdog = {},
    .Exporte = {},
    .Texte = {},
};

KIVO_EDITIONEN_AUS(bauen)

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TRdtEdition& Edition, const fw::TDeliverable&) {
    // The descriptor alone determines the module, so the deliverable parameter has no name and is
    // not read.
    return DfueModulErzeugen(Edition);
}

} // namespace rdtmod
