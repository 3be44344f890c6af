/*
 * Turns an edition into a full description: how many of each part it has, which item table each
 * record uses and which features are on. bauen starts from the newest edition, overwrites it from
 * the edition's row in kZeilen, sets the flags from kMerkmale and then derives the values that
 * depend on these. DeliverableErzeugen passes a finished description to the module. The other
 * functions serve the blocks: they install hooks on an entry list for its later Bauen, collect and
 * mark exports, and read names and numbers from parameter text.
 */
#include "edition.h"

#include "u_umw_betrieblich.h"
#include "uparabitliste.h"

#include "framework/ulisten.h"
#include "framework/uprofil.h"

#include <algorithm>
#include <charconv>

namespace supvmod {
namespace {

using namespace fw::tabelle;
using E = TEdition;

// The order of the rows is the record layout. New items stand at the end, so kSchiene11 equals the
// first seven rows of this table.
constexpr fw::TItemDef kSchiene[] = {
    I("Vergleichsart", A::Byte), I("EADR1", A::Byte), I("EADR2", A::Byte),
    I("AutomatischerVergleich", A::Bool), I("Zeit", A::Word), I("MaxAbweichung", A::Festpunkt),
    Exp("ExpMeldung", 4, 0), Exp("ExpLetzteAbw", 3, 12), I("QnMin", A::Festpunkt),
};

// The sums of the second rail; the 1.1 editions have neither the addresses
// nor the revision flows.
#define SUPV_SUMMEN                                                                                       \
    Exp("ExpSumme_Vb", 1, 9), Exp("ExpSumme_Vbs", 1, 9), Exp("ExpSumme_Vbg", 1, 9), Exp("ExpSumme_Vn", 1, 9), \
        Exp("ExpSumme_Vns", 1, 9), Exp("ExpSumme_Vng", 1, 9), Exp("ExpSumme_VngRevision", 1, 9),              \
        Exp("ExpSumme_Vm", 1, 37), Exp("ExpSumme_Vms", 1, 37), Exp("ExpSumme_Vmg", 1, 37),                    \
        Exp("ExpSumme_VmgRevision", 1, 37), Exp("ExpSumme_Ve", 1, 7), Exp("ExpSumme_Ves", 1, 7),               \
        Exp("ExpSumme_Veg", 1, 7), Exp("ExpSumme_VegRevision", 1, 7), Exp("ExpSumme_Qb", 3, 4),                \
        Exp("ExpSumme_Qn", 3, 4), Exp("ExpSumme_Qm", 3, 38), Exp("ExpSumme_Qe", 3, 14)
// The two addresses stand before the 19 shared sums and the three revision flows behind them, 24
// items in all; kZusatzDPs11 has the sums alone.
constexpr fw::TItemDef kZusatzDPs[] = {
    I("EADR1", A::Byte), I("EADR2", A::Byte), SUPV_SUMMEN,
    Exp("Exp_QnRevision", 3, 4), Exp("Exp_QmRevision", 3, 38), Exp("Exp_QeRevision", 3, 14),
};
constexpr fw::TItemDef kZusatzDPs11[] = {SUPV_SUMMEN};
#undef SUPV_SUMMEN

// No row in kZeilen replaces this table, so it is the same for every edition.
constexpr fw::TItemDef kDSfG[] = {
    I("InstanzRef", A::Ref), I("MUnichtAnfragen", A::Bool), I("DSfGNachInfoKV", A::Bool),
    I("MitZaehlerschmierung", A::Bool), I("DSfGNachInfoKV_BXK", A::Bool),
};

// Exp_Lebendkontakt_0 sits in the middle of the record. Tables without it therefore have different
// positions from there on, not just a shorter end.
constexpr fw::TItemDef kAllgemein[] = {
    I("LED_ansteuern", A::Bool), I("Haltezeit", A::Word),
    Imp("Imp_I_Schalter", 4, 0), Imp("Imp_Quittung", 4, 0), Imp("Imp_MelderQuittung", 4, 0),
    Exp("Exp_Lebendkontakt", 4, 0), Exp("Exp_Lebendkontakt_0", 4, 0), Exp("Exp_QuitAnforderung", 4, 0),
    Exp("Exp_MelderEin", 4, 0), Exp("Exp_Logbuch", 7, 35),
    I("ErweiterteFunkt", A::Bool), I("StandardMeldungsverarbeitung", A::Bool), I("SchleppRuecksetzen", A::Bool),
};

// The reference text is limited to 23 characters and the logbook number to 2000 to 50000. Messages
// use the same two limits, so change them together.
constexpr fw::TItemDef kGruppe[] = {
    MitLaenge(I("RefString", A::String), 23), I("MeldeTyp", A::Byte),
    Grenzen(I("LogbuchNr", A::DWord), 2000, 50000), I("Mld_ansteuern", A::Bool),
    I("Att_Typ", A::Byte), I("Att_Bei", A::DWord), I("I_Fkt", A::Byte),
    Exp("Exp_SammelMld", 4, 0), Exp("Exp_GruppenMld", 4, 0), Exp("Exp_GruppeGehalten", 4, 0),
};

// Card and channel stand between InGruppe and the limit values, at most 8 and 16; the hysteresis
// may not be negative. GrenzwertOLP and Durchfluss are missing in the two tables for the early
// editions.
constexpr fw::TItemDef kMeldung[] = {
    MitLaenge(I("RefString", A::String), 23), Imp("Quelle", 4, 0), I("Prio", A::Word),
    Grenzen(I("LogbuchNr", A::DWord), 2000, 50000), I("Sperre", A::Bool), I("Anstehzeit", A::Word),
    I("Log_Stoer", A::Bool), I("InGruppe", A::DWord), Maximum(I("DSfG_Karte", A::Byte), 8),
    Maximum(I("DSfG_Kanal", A::Byte), 16), I("Grenzwert", A::Festpunkt),
    Minimum(I("Hysterese", A::Festpunkt), 0), I("ObenZeit", A::Word), I("GrenzwertOLP", A::Festpunkt),
    Imp("Durchfluss", 3, 4),
};

// Older editions' records: the rows of the newest without what they lack.
constexpr fw::TItemDef kSchiene11[] = {
    I("Vergleichsart", A::Byte), I("EADR1", A::Byte), I("EADR2", A::Byte),
    I("AutomatischerVergleich", A::Bool), I("Zeit", A::Word), I("MaxAbweichung", A::Festpunkt),
    Exp("ExpMeldung", 4, 0),
};

// These two parts are joined without a gap in the tables below. The newest table cannot be made of
// them because it has Exp_Lebendkontakt_0 exactly at the seam.
#define SUPV_ALLGEMEIN_KOPF                                                                         \
    I("LED_ansteuern", A::Bool), I("Haltezeit", A::Word), Imp("Imp_I_Schalter", 4, 0),            \
        Imp("Imp_Quittung", 4, 0), Imp("Imp_MelderQuittung", 4, 0), Exp("Exp_Lebendkontakt", 4, 0)
#define SUPV_ALLGEMEIN_MELDER Exp("Exp_QuitAnforderung", 4, 0), Exp("Exp_MelderEin", 4, 0), Exp("Exp_Logbuch", 7, 35)
// Differs from kAllgemein by the missing Exp_Lebendkontakt_0.
constexpr fw::TItemDef kAllgemein309[] = {
    SUPV_ALLGEMEIN_KOPF, SUPV_ALLGEMEIN_MELDER, I("ErweiterteFunkt", A::Bool),
    I("StandardMeldungsverarbeitung", A::Bool), I("SchleppRuecksetzen", A::Bool),
};
// Lacks SchleppRuecksetzen as well. The number in the name is not the full range of use: the row
// of supvmod_206_e takes this table too.
constexpr fw::TItemDef kAllgemein303[] = {
    SUPV_ALLGEMEIN_KOPF, SUPV_ALLGEMEIN_MELDER, I("ErweiterteFunkt", A::Bool),
    I("StandardMeldungsverarbeitung", A::Bool),
};
// Ends with Summenzaehler and is used by the three editions whose row has 16 summing counters,
// supvmod_300 to supvmod_302.
constexpr fw::TItemDef kAllgemein300[] = {
    SUPV_ALLGEMEIN_KOPF, SUPV_ALLGEMEIN_MELDER, I("ErweiterteFunkt", A::Bool),
    I("StandardMeldungsverarbeitung", A::Bool), I("Summenzaehler", A::Bool),
};
constexpr fw::TItemDef kAllgemein205[] = {SUPV_ALLGEMEIN_KOPF, SUPV_ALLGEMEIN_MELDER, I("ErweiterteFunkt", A::Bool)};
constexpr fw::TItemDef kAllgemein12[] = {SUPV_ALLGEMEIN_KOPF, SUPV_ALLGEMEIN_MELDER};
#undef SUPV_ALLGEMEIN_KOPF
#undef SUPV_ALLGEMEIN_MELDER

// The head ends at InGruppe because card and channel follow there in kMeldung12, while kMeldung200
// goes straight on to the limit values.
#define SUPV_MELDUNG_KOPF                                                                           \
    MitLaenge(I("RefString", A::String), 23), Imp("Quelle", 4, 0), I("Prio", A::Word),             \
        Grenzen(I("LogbuchNr", A::DWord), 2000, 50000), I("Sperre", A::Bool), I("Anstehzeit", A::Word), \
        I("Log_Stoer", A::Bool), I("InGruppe", A::DWord)
#define SUPV_MELDUNG_GRENZE \
    I("Grenzwert", A::Festpunkt), Minimum(I("Hysterese", A::Festpunkt), 0), I("ObenZeit", A::Word)
constexpr fw::TItemDef kMeldung12[] = {
    SUPV_MELDUNG_KOPF, Maximum(I("DSfG_Karte", A::Byte), 8), Maximum(I("DSfG_Kanal", A::Byte), 16),
    SUPV_MELDUNG_GRENZE,
};
constexpr fw::TItemDef kMeldung200[] = {SUPV_MELDUNG_KOPF, SUPV_MELDUNG_GRENZE};
#undef SUPV_MELDUNG_KOPF
#undef SUPV_MELDUNG_GRENZE

// Five named switches; the older single block's fixed set.
constexpr fw::TItemDef kSchalter[] = {
    Lauf(Exp("Exp_Schalter%d", 4, 0), 1, 5), L("Zugriffsschutz%d", A::Byte, 1, 5),
    Lauf(MitLaenge(I("Name%d", A::String), 20), 1, 5),
};
// The three numbered switches come from one row: Lauf repeats it for 1 to 3 and puts the number in
// place of %d. With the two revision switches that makes five, but without names and with one
// common protection item.
constexpr fw::TItemDef kSchalterAlt[] = {
    Exp("Exp_RevSchalter1", 4, 0), Exp("Exp_RevSchalter2", 4, 0), Lauf(Exp("Exp_Schalter%d", 4, 0), 1, 3),
    I("SchutzRevision", A::Byte),
};
// As above without the protection item, which fits SchalterMitSchutz being off for the two
// editions that use it.
constexpr fw::TItemDef kSchalter11[] = {
    Exp("Exp_RevSchalter1", 4, 0), Exp("Exp_RevSchalter2", 4, 0), Lauf(Exp("Exp_Schalter%d", 4, 0), 1, 3),
};

// Archive group and one channel ("%d" = channel number).
constexpr fw::TItemDef kArchivGruppe[] = {
    MitLaenge(I("RefString", A::String), 19), I("Intervall", A::DWord), I("TriggerGruppen", A::DWord),
    I("EinfrierTiefe", A::Word), I("Eadr", A::Byte), Imp("ImpEinfrieren", 4, 0), Exp("Exp_Archiv", 7, 56),
    Imp("ImpStartenBei", 4, 0),
};
// Without Eadr in the middle, which moves every item behind it. ArchivMitEadr has to be off for
// the editions that use this table.
constexpr fw::TItemDef kArchivGruppeOhneEadr[] = {
    MitLaenge(I("RefString", A::String), 19), I("Intervall", A::DWord), I("TriggerGruppen", A::DWord),
    I("EinfrierTiefe", A::Word), Imp("ImpEinfrieren", 4, 0), Exp("Exp_Archiv", 7, 56), Imp("ImpStartenBei", 4, 0),
};
// Lacks ImpStartenBei too, so it goes with the editions for which ArchivMitStartenBei is off.
constexpr fw::TItemDef kArchivGruppe12[] = {
    MitLaenge(I("RefString", A::String), 19), I("Intervall", A::DWord), I("TriggerGruppen", A::DWord),
    I("EinfrierTiefe", A::Word), Imp("ImpEinfrieren", 4, 0), Exp("Exp_Archiv", 7, 56),
};
// OhneNK is the last item of a channel. The editions with this table are the ones listed for
// ArchivMitOhneNK; table and flag must change together.
constexpr fw::TItemDef kArchivKanal[] = {
    MitLaenge(I("Kanal_%d", A::String), 19), Imp("ImpMesswert_%d", 3, 0), I("Mitteln_%d", A::Byte),
    Minimum(I("MaxAenderung_%d", A::Festpunkt), 0), MitLaenge(I("DEL_%d", A::String), 5), I("OhneNK_%d", A::Bool),
};
constexpr fw::TItemDef kArchivKanalOhneNK[] = {
    MitLaenge(I("Kanal_%d", A::String), 19), Imp("ImpMesswert_%d", 3, 0), I("Mitteln_%d", A::Byte),
    Minimum(I("MaxAenderung_%d", A::Festpunkt), 0), MitLaenge(I("DEL_%d", A::String), 5),
};

// The first three items equal kSchleppAlt; counter type, reset trigger and the two exports are
// added behind them.
constexpr fw::TItemDef kSchlepp[] = {
    MitLaenge(I("RefString", A::String), 20), Imp("Quelle", 3, 0), Grenzen(I("AnzNachStellen", A::Byte), 1, 8),
    I("IsCounter", A::Bool), I("ResetTrigger", A::DWord), Exp("ExpMin", 3, 0), Exp("ExpMax", 3, 0),
};
constexpr fw::TItemDef kSchleppAlt[] = {
    MitLaenge(I("RefString", A::String), 20), Imp("Quelle", 3, 0), Grenzen(I("AnzNachStellen", A::Byte), 1, 8),
};

// Shared by both tables so that the ranges stand in one place, such as weekday 1 to 7 and hour 0
// to 23.
#define SUPV_SCHMIERUNG                                                                                    \
    MitLaenge(I("RefString", A::String), 20), Imp("ImpQb", 3, 4), Imp("ImpV", 1, 9),                       \
        Imp("ImpOelfuellstand", 4, 0), Imp("ImpUeberdruck", 4, 0), Imp("ImpOelvolumen", 1, 9),             \
        I("KalZyklus", A::Word), FeldGrenzen(I("KalWochentag", A::Byte), 1, 7),                            \
        Grenzen(I("KalUhrzeit", A::Byte), 0, 23), Minimum(I("Volumen", A::Festpunkt), 0),                  \
        Grenzen(I("QbMin", A::Festpunkt), 0, 10000), Minimum(I("Hubanzahl", A::Word), 0),                  \
        FeldGrenzen(I("HubAktivDauer", A::Byte), 1, 255), FeldGrenzen(I("HubInaktivDauer", A::Byte), 1, 255), \
        I("HubAbweichungMax", A::Byte), I("HubDeltaMax_MldHalten", A::Bool),                               \
        I("OelFuellstand_MldHalten", A::Bool), I("Ueberdruck_MldHalten", A::Bool),                         \
        I("Stoerung_MldHalten", A::Bool), Exp("ExpHubansteuerung", 4, 0), Exp("ExpMldHubDeltaMax", 4, 0),  \
        Exp("ExpMldOelFuellstand", 4, 0), Exp("ExpMldUeberdruck", 4, 0), Exp("ExpMldZyklusAktiv", 4, 0),  \
        Exp("ExpStoerung", 4, 0)
// Inactive is put in front, so every following item lies one place later than in kSchmierungAlt.
// The wrong table for an edition would misplace the whole record, not just its first item.
constexpr fw::TItemDef kSchmierung[] = {I("Inactive", A::Bool), SUPV_SCHMIERUNG};
constexpr fw::TItemDef kSchmierungAlt[] = {SUPV_SCHMIERUNG};
#undef SUPV_SCHMIERUNG

// Each counter adds up to eight inputs. Sign, flow and meter are repeated for 1 to 8, which gives
// 24 items besides the two at the start and the three exports.
constexpr fw::TItemDef kSumzaehler[] = {
    MitLaenge(I("RefString", A::String), 20), I("Einheitentyp", A::Byte), L("Vorzeichen%d", A::Byte, 1, 8),
    Lauf(Imp("ImpDurchfluss%d", 3, 4), 1, 8), Lauf(Imp("ImpZaehler%d", 1, 9), 1, 8),
    Exp("ExpZaehlerOrig", 1, 9), Exp("ExpZaehlerKont", 1, 9), Exp("ExpDurchfluss", 3, 4),
};

constexpr fw::TItemDef kRevision[] = {
    Exp("Exp_VngRevision1", 1, 9), Exp("Exp_VmgRevision1", 1, 37), Exp("Exp_VegRevision1", 1, 7),
    Exp("Exp_VngRevision2", 1, 9), Exp("Exp_VmgRevision2", 1, 37), Exp("Exp_VegRevision2", 1, 7),
};

// The editions from supvmod_205 on allow all five kinds; kArten12 leaves out 15 and 16 for those
// before.
constexpr std::int32_t kArten[] = {10, 11, 12, 15, 16};
constexpr std::int32_t kArten12[] = {10, 11, 12};

// Texts that older builds word differently.
constexpr fw::TStringEintrag kLebendkontaktDe[] = {{246, "Lebendkontakt"}};
constexpr fw::TStringEintrag kLebendkontaktEn[] = {{246, "Alive contact"}};
// Replaces the single text 246 in both languages. The rows of the two newest editions have no
// changes and use the string table as it is.
constexpr fw::TTextAenderungen kLebendkontakt{.Deutsch = kLebendkontaktDe, .Englisch = kLebendkontaktEn};
constexpr fw::TStringEintrag kSchiene11De[] = {
    {246, "Lebendkontakt"}, {2, "Schiene 2"}, {106, "Max. Abweichung Zählervergleich"}};
constexpr fw::TStringEintrag kSchiene11En[] = {
    {246, "Alive contact"}, {2, "Rail 2"}, {106, "Max. deviation meter comparison"}};
constexpr fw::TTextAenderungen kTexte11{.Deutsch = kSchiene11De, .Englisch = kSchiene11En};

// One row per edition: counts and tables; the named flags follow below.
struct TZeile {
    // The rows below are filled by position. Eight of the columns are plain int, so two swapped
    // counts compile without a complaint.
    E Edition;
    int Schienen, Gruppen, Meldungen, Schalterbloecke, Archivgruppen, Schleppzeiger, Schmierungen, Summenzaehler;
    fw::TItemTabelle Allgemein, Meldung, Schalter, ArchivGruppe, ArchivKanal, Schlepp, Schmierung;
    std::span<const std::int32_t> Arten;
    fw::TTextAenderungen Texte;
};
// Stands for a record the edition does not have. Where the part has a count in the row, that count
// is 0 too.
constexpr fw::TItemTabelle kKeine{};
// For example supvmod_302 has 2 rails, 32 groups, 64 messages, 5 switch blocks, 4 archive groups,
// 32 drag pointers, no lubrication unit and 16 summing counters.
constexpr TZeile kZeilen[] = {
    {E::supvmod_311, 2, 32, 64, 5, 8, 32, 3, 0, kAllgemein, kMeldung, kSchalter, kArchivGruppe, kArchivKanal, kSchlepp, kSchmierung, kArten, {}},
    {E::supvmod_310_e, 2, 32, 64, 5, 8, 32, 3, 0, kAllgemein, kMeldung, kSchalter, kArchivGruppe, kArchivKanal, kSchlepp, kSchmierung, kArten, {}},
    {E::supvmod_309, 2, 32, 64, 5, 8, 32, 3, 0, kAllgemein309, kMeldung, kSchalter, kArchivGruppe, kArchivKanalOhneNK, kSchlepp, kSchmierung, kArten, kLebendkontakt},
    {E::supvmod_308_e, 2, 32, 64, 5, 4, 32, 3, 0, kAllgemein303, kMeldung, kSchalter, kArchivGruppe, kArchivKanalOhneNK, kSchlepp, kSchmierung, kArten, kLebendkontakt},
    {E::supvmod_306, 2, 32, 64, 5, 4, 32, 3, 0, kAllgemein303, kMeldung, kSchalter, kArchivGruppe, kArchivKanalOhneNK, kSchleppAlt, kSchmierungAlt, kArten, kLebendkontakt},
    {E::supvmod_305_e, 2, 32, 64, 5, 4, 32, 3, 0, kAllgemein303, kMeldung, kSchalter, kArchivGruppe, kArchivKanalOhneNK, kSchleppAlt, kSchmierungAlt, kArten, kLebendkontakt},
    {E::supvmod_304_e, 2, 32, 64, 5, 4, 32, 0, 0, kAllgemein303, kMeldung, kSchalter, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_303, 2, 32, 64, 5, 4, 32, 0, 0, kAllgemein303, kMeldung, kSchalter, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_302, 2, 32, 64, 5, 4, 32, 0, 16, kAllgemein300, kMeldung, kSchalter, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_301, 2, 32, 64, 5, 4, 32, 0, 16, kAllgemein300, kMeldung, kSchalter, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_300, 2, 32, 64, 1, 4, 32, 0, 16, kAllgemein300, kMeldung, kSchalterAlt, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_206_e, 2, 32, 64, 1, 4, 32, 0, 0, kAllgemein303, kMeldung, kSchalterAlt, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_205, 2, 32, 64, 1, 4, 32, 0, 0, kAllgemein205, kMeldung, kSchalterAlt, kArchivGruppeOhneEadr, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten, kLebendkontakt},
    {E::supvmod_204, 2, 8, 64, 1, 4, 32, 0, 0, kAllgemein12, kMeldung12, kSchalterAlt, kArchivGruppe12, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten12, kLebendkontakt},
    {E::supvmod_203, 2, 8, 64, 1, 4, 32, 0, 0, kAllgemein12, kMeldung12, kSchalterAlt, kArchivGruppe12, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten12, kLebendkontakt},
    {E::supvmod_202, 2, 8, 64, 1, 4, 32, 0, 0, kAllgemein12, kMeldung12, kSchalterAlt, kArchivGruppe12, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten12, kLebendkontakt},
    {E::supvmod_201_e, 2, 8, 64, 1, 4, 32, 0, 0, kAllgemein12, kMeldung12, kSchalterAlt, kArchivGruppe12, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten12, kLebendkontakt},
    {E::supvmod_200_e, 2, 8, 64, 1, 4, 32, 0, 0, kAllgemein12, kMeldung200, kSchalterAlt, kArchivGruppe12, kArchivKanalOhneNK, kSchleppAlt, kKeine, kArten12, kLebendkontakt},
    {E::supvmod_101, 1, 0, 0, 1, 0, 0, 0, 0, kKeine, kKeine, kSchalter11, kKeine, kKeine, kKeine, kKeine, kArten12, kTexte11},
    {E::supvmod, 1, 0, 0, 1, 0, 0, 0, 0, kKeine, kKeine, kSchalter11, kKeine, kKeine, kKeine, kKeine, kArten12, kTexte11},
};
// bauen dereferences the row it looks up without a test and relies on this check that each edition
// has its row.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

using M = fw::TMerkmalZeile<TSupvEdition, E>;
using fw::TListe;
// Nur switches a flag on for the listed editions, Ohne for all except them. A new edition
// therefore gets the Ohne flags by itself and must be added to each Nur list it belongs to.
constexpr M kMerkmale[] = {
    {&TSupvEdition::MitFreeze, TListe::Nur, {E::supvmod_306, E::supvmod_308_e, E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::MitPlatzhalter, TListe::Ohne, {E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::PlatzhalterNachAbfrage, TListe::Nur, {E::supvmod_204, E::supvmod_205, E::supvmod_206_e, E::supvmod_300}},
    {&TSupvEdition::AbschaltbarOhneAllgemein, TListe::Nur, {E::supvmod_206_e, E::supvmod_300}},
    {&TSupvEdition::SchieneEinfacheRegeln, TListe::Nur, {E::supvmod_205, E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e}},
    {&TSupvEdition::MeldungMitDurchfluss, TListe::Ohne, {E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::MeldungMitDSfG, TListe::Ohne, {E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::MitAllgemein, TListe::Ohne, {E::supvmod_101, E::supvmod}},
    {&TSupvEdition::AllgemeinMitErweitert, TListe::Ohne, {E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::AllgemeinMitStdMeldung, TListe::Ohne, {E::supvmod_205, E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::AllgemeinMitDauerkontakt0, TListe::Nur, {E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::SchalterMitSchutz, TListe::Ohne, {E::supvmod_101, E::supvmod}},
    {&TSupvEdition::ArchivMitOhneNK, TListe::Nur, {E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::ArchivMitEadr, TListe::Nur, {E::supvmod_305_e, E::supvmod_306, E::supvmod_308_e, E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::ArchivMitMeldungsarchiv, TListe::Nur, {E::supvmod_302, E::supvmod_303, E::supvmod_304_e, E::supvmod_305_e, E::supvmod_306, E::supvmod_308_e, E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::ArchivMitStartenBei, TListe::Ohne, {E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
    {&TSupvEdition::ArchivKanalnamenMitNummer, TListe::Nur, {E::supvmod_205, E::supvmod_204, E::supvmod_203, E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e}},
    {&TSupvEdition::SchleppMitTyp, TListe::Nur, {E::supvmod_308_e, E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::SchleppAllgemein, TListe::Nur, {E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::SchmierungMitAbschaltung, TListe::Nur, {E::supvmod_308_e, E::supvmod_309, E::supvmod_310_e, E::supvmod_311}},
    {&TSupvEdition::MitRevision, TListe::Nur, {E::supvmod_101, E::supvmod}},
    {&TSupvEdition::ZusatzAufAnforderung, TListe::Nur, {E::supvmod_101, E::supvmod}},
    {&TSupvEdition::MitGasqualitaet, TListe::Nur, {E::supvmod_202, E::supvmod_201_e, E::supvmod_200_e, E::supvmod_101, E::supvmod}},
};

// The starting point for every edition. Group, DSfG, summing counter and revision tables have no
// column in kZeilen and stay as given here.
const TSupvEdition kNeueste{.Meldungsarten = kArten, .Schiene = kSchiene, .ZusatzDPs = kZusatzDPs,
                            .DSfG = kDSfG, .Allgemein = kAllgemein, .Gruppe = kGruppe, .Meldung = kMeldung,
                            .Schalter = kSchalter, .ArchivGruppe = kArchivGruppe, .ArchivKanal = kArchivKanal,
                            .Schlepp = kSchlepp, .Schmierung = kSchmierung, .Sumzaehler = kSumzaehler,
                            .Revision = kRevision};

TSupvEdition bauen(E e) {
    // A full copy, so the changes for one edition leave the shared start untouched.
    TSupvEdition d = kNeueste;
    const TZeile& z = *fw::ZeileVon(std::span(kZeilen), e);
    d.Schienen = z.Schienen;
    d.Gruppen = z.Gruppen;
    d.Meldungen = z.Meldungen;
    d.Schalterbloecke = z.Schalterbloecke;
    d.Archivgruppen = z.Archivgruppen;
    d.Schleppzeiger = z.Schleppzeiger;
    d.Schmierungen = z.Schmierungen;
    d.Summenzaehler = z.Summenzaehler;
    d.Allgemein = z.Allgemein;
    d.Meldung = z.Meldung;
    d.Schalter = z.Schalter;
    d.ArchivGruppe = z.ArchivGruppe;
    d.ArchivKanal = z.ArchivKanal;
    d.Schlepp = z.Schlepp;
    d.Schmierung = z.Schmierung;
    d.Meldungsarten = z.Arten;
    d.Texte = z.Texte;
    // Has to come before the test of ZusatzAufAnforderung below, which reads a flag set here.
    fw::MerkmaleSetzen(d, std::span(kMerkmale), e);
    // Derived and not listed, so it cannot contradict the count: supvmod_302 has 16 and gets true,
    // supvmod_303 has 0 and gets false.
    d.AllgemeinMitSummenzaehler = d.Summenzaehler > 0;
    // True for supvmod_101 and supvmod. Their two differing tables are set here and not through
    // columns that all other rows would have to fill with the same value.
    if (d.ZusatzAufAnforderung) {
        d.Schiene = kSchiene11;
        d.ZusatzDPs = kZusatzDPs11;
    }
    return d;
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::string OhneFuehrendeLeerzeichen(const std::string& Text) {
    // Blanks alone count, so tabs and trailing blanks stay. A text that is empty or all blanks
    // gives an empty string, which NamensBezeichnung takes as no name.
    const auto p = Text.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : Text.substr(p);
}

// Returns the name to show and also corrects the parameter: "  Pumpe" becomes "Pumpe", and a blank
// name is replaced by Eigene. Callers must expect the parameter's content to change.
std::string NamensBezeichnung(fw::TParameter& Name, const std::string& Eigene) {
    std::string n = OhneFuehrendeLeerzeichen(Name.GetInhalt());
    if (n.empty()) n = Eigene;
    // Writes when the text really differs, so an already clean name causes no SetInhalt call.
    if (Name.GetInhalt() != n) Name.SetInhalt(n);
    return n;
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TSupvEdition& e, const fw::TDeliverable&,
                                                const TGasquaFabrik* Gasqua) {
    // Set before the module is made, so its constructor already works under this profile.
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 4});
    return std::make_unique<TUmwertungBetrieblichModul>(e, Gasqua);
}

// Takes the unlisted parameters out of the returned list; they remain in Eintraege. The order of
// the others is kept.
fw::TParamListe TSupvZeilenBlock::GetKinder() {
    fw::TParamListe l = Eintraege.Liste();
    if (!ungelistet_.empty())
        std::erase_if(l, [this](fw::TBasisParam* p) { return std::ranges::find(ungelistet_, p) != ungelistet_.end(); });
    return l;
}

void TSupvZeilenBlock::ZeilenBauen(const TSupvEdition& Edition, const fw::TBauplan& Plan,
                                   std::span<const fw::TParamZeile<TSupvEdition>> Zeilen) {
    // Takes the rule a block may have installed out of its place, so that the wrapper can call it
    // and put it back afterwards.
    auto regel = std::move(Eintraege.Parameterregel);
    Eintraege.Parameterregel = [this, &regel](const void* Zeile, fw::TParameter& p) {
        if (regel) regel(Zeile, p);
        // The address of kUngelistet serves as the mark, not its content. The cast holds because
        // the build below passes rows of exactly this type. Several calls add to the same
        // collection.
        if (static_cast<const fw::TParamZeile<TSupvEdition>*>(Zeile)->Zusatz == &kUngelistet) ungelistet_.push_back(&p);
    };
    Eintraege.Bauen(Edition, Plan, Zeilen);
    // The wrapper refers to the local variable regel, so it must not remain installed after this
    // function returns.
    Eintraege.Parameterregel = std::move(regel);
}

// The pointers are borrowed; the entries keep ownership, so the list must not outlive them.
TExporte ExportListe(const fw::TEintraege& Eintraege) {
    TExporte l;
    for (const fw::TEintragExport& x : Eintraege.Exporte()) l.push_back(x.Wert.get());
    return l;
}

// Works for rows of type TExportZeile, to which both hooks cast. Argument is copied into the hook
// because the hook is called after this function has returned.
void FormatExporte(fw::TEintraege& Eintraege, const std::string& Argument) {
    Eintraege.Exportname = [Argument](const void* Zeile, int) {
        return fw::TextFormatiert(static_cast<const TExportZeile*>(Zeile)->Format, {Argument});
    };
    Eintraege.Exportregel = [](const void* Zeile, int, fw::TExportwert& Wert) {
        const int format = static_cast<const TExportZeile*>(Zeile)->Format;
        // Keeps the parameter that supplies the caption and changes the text that goes with it. It
        // is the string as loaded, whereas the export name above has the argument already filled
        // in.
        if (Wert.BezeichnungsParameter) Wert.SetBezeichnungsParameter(Wert.BezeichnungsParameter, fw::LadeString(format));
    };
}

// Builds bit lists for the rows that carry a TBitlisteArt. Zusatz in such an entry list must be
// null or point to that type, since the cast cannot tell other marks apart. The plan is copied
// because the hook runs later.
void BitlistenMachen(fw::TEintraege& Eintraege, const fw::TBauplan& Plan) {
    Eintraege.Unterblock = [Plan](const void* Zeile) -> std::unique_ptr<fw::TBasisParam> {
        const auto& z = *static_cast<const fw::TParamZeile<TSupvEdition>*>(Zeile);
        const auto* art = static_cast<const TBitlisteArt*>(z.Zusatz);
        // Null tells the caller that this row is not a bit list.
        if (!art) return nullptr;
        // A leading dot puts the block key in front: block "GRUPPE" with ".ART" gives
        // "GRUPPE.ART". Other names are taken as they are.
        const std::string name = z.Name[0] == '.' ? Plan.Block + z.Name : std::string(z.Name);
        // An object named in the row goes before the one in the plan.
        const std::string objekt = z.Objekt ? z.Objekt : Plan.Objekt;
        const std::string caption = fw::LadeString(z.Bezeichnung);
        // A row may have no item; a std::string must not be made from a null pointer.
        const std::string item = z.Item ? z.Item : "";
        std::unique_ptr<TBitlisteParameter> p =
            art->Gruppen ? std::make_unique<TDINGruppenParameter>(name, caption, objekt, item, "Inhalt")
                         : std::make_unique<TBitlisteParameter>(name, caption, objekt, item, "Inhalt");
        // The row's help number goes before the plan's. If both are 0, the parameter keeps what
        // its constructor set.
        if (z.Hilfe) p->HilfeKontext = z.Hilfe;
        else if (Plan.Hilfe) p->HilfeKontext = Plan.Hilfe;
        if (!z.Sichtbar) p->SetSichtbar(false);
        return p;
    };
}

// The exports stay in place and are marked with "1" or "0", so the list keeps its length and order
// whichever way the part is switched.
void VorhandenSetzen(const TExporte& Exporte, bool Wert) {
    for (fw::TExportwert* e : Exporte) e->Kriterien.SetKriterium("vorhanden", Wert ? "1" : "0");
}

// The whole text must be a number: "12" and "-5" are accepted, while "", " 12", "+12" and "12a"
// give no value. A number too large for long long gives none either.
std::optional<long long> Ganzzahl(std::string_view Text) {
    long long v = 0;
    const auto* ende = Text.data() + Text.size();
    const auto r = std::from_chars(Text.data(), ende, v);
    // The comparison with the end rejects trailing characters, because from_chars itself stops at
    // the first one that does not fit and reports success.
    if (Text.empty() || r.ec != std::errc() || r.ptr != ende) return std::nullopt;
    return v;
}

std::optional<int> EinheitAusLink(const std::string& Text) {
    // The position counts from 1 and 0 means no dot. Used as a zero-based index it therefore
    // points just behind the dot: in "3.14" it is 2 and the rest is "14". A dot at the end leaves
    // an empty rest and no value.
    const int p = fw::LetzteZeichenPosition('.', Text);
    if (p <= 0) return std::nullopt;
    const auto v = Ganzzahl(std::string_view(Text).substr(static_cast<std::size_t>(p)));
    // Limits the number to 0 to 65535, so the cast to int cannot lose anything.
    if (!v || *v < 0 || *v > 65535) return std::nullopt;
    return static_cast<int>(*v);
}

} // namespace supvmod
