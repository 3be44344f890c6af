/*
 * Builds the descriptor of an edition from two sources: kZeilen gives each edition its tables, and
 * kMerkmale says which flags it has. bauen joins them and then derives the one flag that depends
 * on a table. The descriptor refers to many of the tables by span, so they must keep static
 * storage. A new edition needs its row in kZeilen, which the static_assert enforces, and a
 * decision for each feature row.
 */
#include "plugins/gcfrnt/edition.h"

namespace gcfrnt {
namespace {

using E = TEdition;
using A = fw::TItemArt;
using fw::tabelle::Exp;
using fw::tabelle::Grenzen;
using fw::tabelle::I;
using fw::tabelle::Imp;
using fw::tabelle::Minimum;

// Record "Allgemein": the target address comes last, so an edition without
// it takes the first rows only.
constexpr fw::TItemDef kAllgemein[] = {
    Imp("ImpSerKanal", 7, 0),       I("Protokoll", A::Byte),    I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),       I("SerDataBits", A::Byte),  I("SerBaudrate", A::Int),
    I("Betriebsweise", A::Byte),    I("SlaveID", A::Byte),      I("Timeout", A::DWord),
    I("Telegrammverzoegerung", A::DWord), I("MessTimeout", A::DWord), I("Modus", A::Byte),
    I("GasstromA", A::Byte),        I("GasstromB", A::Byte),    Exp("ExpKommGestoert", 4, 0),
    Imp("ImpRevSchalter", 4, 0),    Exp("ExpKalibZeit", 5, 0),  Exp("ExpPruefgasZeit", 5, 0),
    Exp("ExpKalOk", 4, 0),          I("ZielIP", A::DWord),
};
// Takes 19 of the 20 rows, all but ZielIP. The count is fixed, so a row added to kAllgemein needs
// a new count here if this edition is to carry it too.
constexpr std::span<const fw::TItemDef> kAllgemeinOhneIP = std::span(kAllgemein).first(19);

// Sixteen rows: Zulassungsart takes the twelfth place, where kAllgemein has Modus, and the table
// ends before the calibration exports.
constexpr fw::TItemDef kAllgemein102[] = {
    Imp("ImpSerKanal", 7, 0),       I("Protokoll", A::Byte),    I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),       I("SerDataBits", A::Byte),  I("SerBaudrate", A::Int),
    I("Betriebsweise", A::Byte),    I("SlaveID", A::Byte),      I("Timeout", A::DWord),
    I("Telegrammverzoegerung", A::DWord), I("MessTimeout", A::DWord), I("Zulassungsart", A::Byte),
    I("GasstromA", A::Byte),        I("GasstromB", A::Byte),    Exp("ExpKommGestoert", 4, 0),
    Imp("ImpRevSchalter", 4, 0),
};

// Fourteen rows: MaxKommErr takes the eleventh place instead of MessTimeout, and nothing follows
// the two streams. The flags MaxKommErr, KommGestoert and RevSchalter in kMerkmale have to agree
// with this.
constexpr fw::TItemDef kAllgemein100[] = {
    Imp("ImpSerKanal", 7, 0),       I("Protokoll", A::Byte),    I("SerParity", A::Byte),
    I("SerStopBit", A::Byte),       I("SerDataBits", A::Byte),  I("SerBaudrate", A::Int),
    I("Betriebsweise", A::Byte),    I("SlaveID", A::Byte),      I("Timeout", A::DWord),
    I("Telegrammverzoegerung", A::DWord), I("MaxKommErr", A::Byte), I("Zulassungsart", A::Byte),
    I("GasstromA", A::Byte),        I("GasstromB", A::Byte),
};

constexpr fw::TItemDef F(const char* n) { return I(n, A::Festpunkt); }

constexpr fw::TItemDef kBerechnungen[] = {
    Minimum(F("Druck"), 1),  Grenzen(F("Alpha"), 0, 1), Minimum(F("WLO"), 0), Minimum(F("DruckMax"), 0),
    Exp("ExpTPTemp", 3, 31), Exp("ExpTPDruck", 3, 1),   Imp("ImpDruck", 3, 1), F("PNorm"),
    F("TNorm"),              F("TMin"),                 F("TMax"),             F("FlashDruck"),
    Imp("ImpFlashDruck", 3, 1), F("FlashTemp"),         Imp("ImpFlashTemp", 3, 31), Exp("ExpKondMasse", 3, 5),
};

// The pressure is bounded on both sides here, 1 to 42, while kBerechnungen sets only the minimum
// of 1.
constexpr fw::TItemDef kBerechnungenAlt[] = {
    Grenzen(F("Druck"), 1, 42), Minimum(F("WLO"), 0), Minimum(F("WHI"), 0),
    Exp("ExpTPTemp", 3, 31),    Exp("ExpTPDruck", 3, 1), Imp("ImpDruck", 3, 1),
};

// kWerte36 and kWerte22 point to these rows by position, counted from 0. A row inserted in the
// middle would shift the values of each edition, so new ones belong at the end. The rows marked
// true, 16 to 23, are those only the C9 modes deliver.
constexpr TStromWert kStromWerte[] = {
    {"ExpN2", 22, 3, 8, false},        {"ExpCH4", 43, 3, 8, false},       {"ExpCO2", 23, 3, 8, false},
    {"ExpC2H6", 44, 3, 8, false},      {"ExpC3H8", 45, 3, 8, false},      {"ExpiC4H10", 46, 3, 8, false},
    {"ExpnC4H10", 47, 3, 8, false},    {"ExpneoC5H12", 48, 3, 8, false},  {"ExpiC5H12", 49, 3, 8, false},
    {"ExpnC5H12", 50, 3, 8, false},    {"ExpC6H14Plus", 51, 3, 8, false}, {"ExpCOS", 102, 3, 8, false},
    {"ExpH2S", 103, 3, 8, false},      {"ExpO2", 104, 3, 8, false},       {"ExpH2", 105, 3, 8, false},
    {"ExpHe", 106, 3, 8, false},       {"ExpnC6H14", 107, 3, 8, true},    {"ExpnC7H16", 108, 3, 8, true},
    {"ExpnC8H18", 109, 3, 8, true},    {"ExpC9Plus", 110, 3, 8, true},    {"ExpC6H6", 111, 3, 8, true},
    {"ExpC6H12", 112, 3, 8, true},     {"ExpC7H14", 113, 3, 8, true},     {"ExpC7H8", 114, 3, 8, true},
    {"ExpHon", 21, 3, 6, false},       {"ExpHun", 52, 3, 6, false},       {"ExpRhon", 20, 3, 5, false},
    {"ExpDv", 53, 3, 0, false},        {"ExpWon", 54, 3, 6, false},       {"ExpWun", 55, 3, 6, false},
    {"ExpMethanzahl", 56, 3, 0, false}, {"ExpAlarm", 24, 5, -1, false},   {"ExpAnalysezeit", 115, 5, -1, false},
    {"ExpKalibriert", 85, 4, -1, false}, {"ExpEndwerteValide", 86, 4, -1, false},
    {"ExpRevisionsschalter", 87, 4, -1, false},
};

// One index for each row of kStromWerte, 0 to 35. The shorter list below skips 11 to 23 and 32, so
// an edition using it has none of the C9 values and needs no mode to decide on them.
constexpr std::uint8_t kWerte36[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                     18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
// No COS to C7H8 and no analysis time.
constexpr std::uint8_t kWerte22[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35};

// Older editions take the front of this list, so a new mode goes last: first(4) leaves the codes 1
// to 4 and first(3) the codes 1 to 3.
constexpr TCodeText kModi[] = {{1, 95}, {2, 96}, {3, 97}, {4, 139}, {5, 140}, {6, 141}};

// One length for each archive group in record order, used for both gas streams. The two sets
// differ in the first seven groups, such as 48 against 41 and 111 against 97, and agree in the
// last three.
constexpr std::array<std::uint16_t, ArchivGruppen> kLaengenNeu = {48, 111, 111, 111, 111, 118, 112, 27, 42, 35};
constexpr std::array<std::uint16_t, ArchivGruppen> kLaengenAlt = {41, 97, 97, 97, 97, 104, 98, 27, 42, 35};

// The calculation block of 1.0.3 under its own names, and its mode text.
constexpr fw::TStringEintrag kTexte103[] = {
    {97, "C9 with dew point calc."},
    {116, "Calculations stream %s"},
    {120, "stream %s: dew point temperature"},
    {121, "stream %s: dew point pressure"},
};

// Each edition's tables (its flags come from the feature rows).
using TEditionZeile = fw::TTabellenZeile<TGcFrntEdition, E>;

// A field a row leaves out keeps its default from TGcFrntEdition. The last two rows name no
// calculations and no modes, so MitBerechnungen and MitModus are false for them.
constexpr TEditionZeile kZeilen[] = {
    {E::gcfrnt_106_e,
     {.Allgemein = kAllgemein, .Berechnungen = kBerechnungen, .Werte = kWerte36, .Modi = kModi, .Stroeme = 5,
      .Eintragslaengen = kLaengenNeu}},
    {E::gcfrnt_105,
     {.Allgemein = kAllgemein, .Berechnungen = kBerechnungen, .Werte = kWerte36, .Modi = std::span(kModi).first(4),
      .Stroeme = 5, .Eintragslaengen = kLaengenNeu}},
    {E::gcfrnt_103_e,
     {.Allgemein = kAllgemeinOhneIP, .Berechnungen = kBerechnungenAlt, .Werte = kWerte36,
      .Modi = std::span(kModi).first(3), .Stroeme = 5, .Eintragslaengen = kLaengenAlt,
      .Texte = {.Deutsch = {}, .Englisch = kTexte103}}},
    {E::gcfrnt_102, {.Allgemein = kAllgemein102, .Werte = kWerte22, .Stroeme = 5, .Eintragslaengen = kLaengenAlt}},
    {E::gcfrnt, {.Allgemein = kAllgemein100, .Werte = kWerte22, .Stroeme = 4, .Eintragslaengen = kLaengenAlt}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

using M = fw::TMerkmalZeile<TGcFrntEdition, E>;
// Ohne takes the flag from the editions listed, Nur gives it to them alone. These rows must stay
// in step with the tables above: ModbusTcp is off for just the three editions whose general record
// has no ZielIP.
constexpr M kMerkmale[] = {
    {&TGcFrntEdition::ModbusTcp, fw::TListe::Ohne, {E::gcfrnt_103_e, E::gcfrnt_102, E::gcfrnt}},
    {&TGcFrntEdition::AlteBerechnung, fw::TListe::Nur, {E::gcfrnt_103_e}},
    {&TGcFrntEdition::Meldungen, fw::TListe::Ohne, {E::gcfrnt}},
    {&TGcFrntEdition::KommGestoert, fw::TListe::Ohne, {E::gcfrnt}},
    {&TGcFrntEdition::Kalibrierexporte, fw::TListe::Ohne, {E::gcfrnt_102, E::gcfrnt}},
    {&TGcFrntEdition::RevSchalter, fw::TListe::Ohne, {E::gcfrnt}},
    {&TGcFrntEdition::MaxKommErr, fw::TListe::Nur, {E::gcfrnt}},
    {&TGcFrntEdition::ZulassungsartSichtbar, fw::TListe::Nur, {E::gcfrnt}},
};

TGcFrntEdition bauen(E Edition_) {
    TGcFrntEdition e = fw::AusNeuester(TGcFrntEdition{}, Edition_, std::span(kZeilen), std::span(kMerkmale),
                                       &TEditionZeile::Anwenden);
    // Has to come last, because Modi is filled from the edition's row: three modes in 1.0.3 give
    // true, the empty list of 1.0.2 gives false.
    e.Modus = e.MitModus();
    return e;
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::span<const TStromWert> StromWerte() { return kStromWerte; }

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

} // namespace gcfrnt
