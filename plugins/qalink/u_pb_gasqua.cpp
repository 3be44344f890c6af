/*
 * Builds the parameter blocks of a gas-quality source from constant row tables; the source block
 * creates its child blocks while its own rows are being built. Flags of the layout decide which
 * rows exist, so lookups can return null and the small helpers accept that. In a two-source
 * layout, a changed address or ordinal-number link ends in QuelleAuswerten, which works out
 * Abgeschaltet and shows or hides the rest; in the single-block layout each address merely hides
 * its own linkage. Aktualisieren repeats these evaluations after the base class has updated, then
 * sets the block's visibility and offers its exports.
 */
#include "plugins/qalink/u_pb_gasqua.h"

#include "plugins/qalink/u_gasqua_layout.h"

#include "framework/u_blockbesitzer.h"
#include "framework/u_fctools.h"
#include "framework/uimportpara.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"
#include "kit/FmModernDlg.h"

#include <algorithm>

namespace qalink {
namespace {

// ----------------------------------------------------------------- limits

using enum fw::TZeilenArt;
using L = TGasquaLayout;
using TZeile = fw::TParamZeile<L>;

// Per quantity its limits: listed upper alarm, upper hint, hysteresis, lower
// hint, lower alarm; created in the record's order.
constexpr TZeile kGrenzenHon[] = {
    {.Name = ".HONALARMOBEN", .Art = Einheit, .Bezeichnung = 24, .Item = "HonAlarmOben", .Einheit = 6,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".HONHINWEISOBEN", .Art = Einheit, .Bezeichnung = 26, .Item = "HonHinweisOben", .Einheit = 6,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".HONHYSTERESE", .Art = Einheit, .Bezeichnung = 27, .Item = "HonHysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".HONHINWEISUNTEN", .Art = Einheit, .Bezeichnung = 25, .Item = "HonHinweisUnten", .Einheit = 6,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".HONALARMUNTEN", .Art = Einheit, .Bezeichnung = 23, .Item = "HonAlarmUnten", .Einheit = 6,
     .Hilfe = 5, .Rang = 1},
};
// Row positions count in each limit table: TPB_GasquaGrenzen picks its partners by index 0, 1, 3
// and 4, so the five rows must stay in this order whatever their Rang says.
constexpr TZeile kGrenzenRhon[] = {
    {.Name = ".RHONALARMOBEN", .Art = Einheit, .Bezeichnung = 30, .Item = "RhonAlarmOben", .Einheit = 5,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".RHONHINWEISOBEN", .Art = Einheit, .Bezeichnung = 32, .Item = "RhonHinweisOben", .Einheit = 5,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".RHONHYSTERESE", .Art = Einheit, .Bezeichnung = 33, .Item = "RhonHysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".RHONHINWEISUNTEN", .Art = Einheit, .Bezeichnung = 31, .Item = "RhonHinweisUnten", .Einheit = 5,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".RHONALARMUNTEN", .Art = Einheit, .Bezeichnung = 29, .Item = "RhonAlarmUnten", .Einheit = 5,
     .Hilfe = 5, .Rang = 1},
};
// Caption numbers are the block's caption plus Rang: with 34 for this block the lower alarm limit
// (Rang 1) gets 35 and the hysteresis (Rang 5) gets 39. The other limit tables count the same way
// from their own block caption in kGrenzen.
constexpr TZeile kGrenzenDV[] = {
    {.Name = ".DVALARMOBEN", .Art = Einheit, .Bezeichnung = 36, .Item = "DVAlarmOben", .Einheit = 33,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".DVHINWEISOBEN", .Art = Einheit, .Bezeichnung = 38, .Item = "DVHinweisOben", .Einheit = 33,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".DVHYSTERESE", .Art = Einheit, .Bezeichnung = 39, .Item = "DVHysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".DVHINWEISUNTEN", .Art = Einheit, .Bezeichnung = 37, .Item = "DVHinweisUnten", .Einheit = 33,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".DVALARMUNTEN", .Art = Einheit, .Bezeichnung = 35, .Item = "DVAlarmUnten", .Einheit = 33,
     .Hilfe = 5, .Rang = 1},
};
constexpr TZeile kGrenzenCO2[] = {
    {.Name = ".CO2ALARMOBEN", .Art = Einheit, .Bezeichnung = 42, .Item = "CO2AlarmOben", .Einheit = 8,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".CO2HINWEISOBEN", .Art = Einheit, .Bezeichnung = 44, .Item = "CO2HinweisOben", .Einheit = 8,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".CO2HYSTERESE", .Art = Einheit, .Bezeichnung = 45, .Item = "CO2Hysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".CO2HINWEISUNTEN", .Art = Einheit, .Bezeichnung = 43, .Item = "CO2HinweisUnten", .Einheit = 8,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".CO2ALARMUNTEN", .Art = Einheit, .Bezeichnung = 41, .Item = "CO2AlarmUnten", .Einheit = 8,
     .Hilfe = 5, .Rang = 1},
};
constexpr TZeile kGrenzenN2[] = {
    {.Name = ".N2ALARMOBEN", .Art = Einheit, .Bezeichnung = 48, .Item = "N2AlarmOben", .Einheit = 8,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".N2HINWEISOBEN", .Art = Einheit, .Bezeichnung = 50, .Item = "N2HinweisOben", .Einheit = 8,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".N2HYSTERESE", .Art = Einheit, .Bezeichnung = 51, .Item = "N2Hysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".N2HINWEISUNTEN", .Art = Einheit, .Bezeichnung = 49, .Item = "N2HinweisUnten", .Einheit = 8,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".N2ALARMUNTEN", .Art = Einheit, .Bezeichnung = 47, .Item = "N2AlarmUnten", .Einheit = 8,
     .Hilfe = 5, .Rang = 1},
};
constexpr TZeile kGrenzenH2[] = {
    {.Name = ".H2ALARMOBEN", .Art = Einheit, .Bezeichnung = 54, .Item = "H2AlarmOben", .Einheit = 8,
     .Hilfe = 5, .Rang = 2},
    {.Name = ".H2HINWEISOBEN", .Art = Einheit, .Bezeichnung = 56, .Item = "H2HinweisOben", .Einheit = 8,
     .Hilfe = 6, .Rang = 4},
    {.Name = ".H2HYSTERESE", .Art = Einheit, .Bezeichnung = 57, .Item = "H2Hysterese", .Einheit = 12,
     .Hilfe = 6, .Rang = 5},
    {.Name = ".H2HINWEISUNTEN", .Art = Einheit, .Bezeichnung = 55, .Item = "H2HinweisUnten", .Einheit = 8,
     .Hilfe = 6, .Rang = 3},
    {.Name = ".H2ALARMUNTEN", .Art = Einheit, .Bezeichnung = 53, .Item = "H2AlarmUnten", .Einheit = 8,
     .Hilfe = 5, .Rang = 1},
};

// Ties a quantity to its block name, caption and row table, so that one constructor can build the
// limit block of each quantity.
struct TGrenzZeile {
    TGrenzGroesse Groesse;
    const char* Block;
    int Text;  // the block's caption
    std::span<const TZeile> Zeilen;
    // When set, grenzName appends the source number to the block name; of the rows in kGrenzen
    // only Hon sets it.
    bool MitNummer = false;
};

constexpr TGrenzZeile kGrenzen[] = {
    {TGrenzGroesse::Hon, "GASQUA_HON", 22, kGrenzenHon, true},
    {TGrenzGroesse::Rhon, "GASQUA_RHON", 28, kGrenzenRhon},
    {TGrenzGroesse::DV, "GASQUA_DV", 34, kGrenzenDV},
    {TGrenzGroesse::CO2, "GASQUA_CO2", 40, kGrenzenCO2},
    {TGrenzGroesse::N2, "GASQUA_N2", 46, kGrenzenN2},
    {TGrenzGroesse::H2, "GASQUA_H2", 52, kGrenzenH2},
};

// The search result is dereferenced without an end check, so each value of TGrenzGroesse must have
// a row in kGrenzen. A new quantity needs its row here before a block is built for it.
const TGrenzZeile& grenzZeile(TGrenzGroesse g) {
    return *std::find_if(std::begin(kGrenzen), std::end(kGrenzen), [g](const TGrenzZeile& z) { return z.Groesse == g; });
}

// Hon of source 2 gives "GASQUA_HON2", while Rhon of source 2 stays "GASQUA_RHON". A source number
// of 0, passed by the single-block layout, gives plain "GASQUA_HON".
std::string grenzName(const TGrenzZeile& z, int quelle) {
    return z.MitNummer && quelle > 0 ? z.Block + std::to_string(quelle) : std::string(z.Block);
}

// The identification of source 1 and of source 2 (whole names).
constexpr TZeile kIdent1[] = {
    {.Name = "GASQUA_ID1TYP", .Art = Param, .Bezeichnung = 73, .Item = "Typ", .Hilfe = 7},
    {.Name = "GASQUA_ID1HERSTELLER", .Art = Param, .Bezeichnung = 74, .Item = "Hersteller", .Hilfe = 7},
    {.Name = "GASQUA_ID1FABRIKNR", .Art = Param, .Bezeichnung = 75, .Item = "FabrikNr", .Hilfe = 7},
    {.Name = "GASQUA_ID1ZULASSUNG", .Art = Param, .Bezeichnung = 76, .Item = "Zulassung", .Hilfe = 7},
    {.Name = "GASQUA_ID1BAUJAHR", .Art = Param, .Bezeichnung = 77, .Item = "Baujahr", .Hilfe = 7},
};
// Same captions, items and help as kIdent1; only the names differ. Both sources can therefore
// share the item names, because the object passed to the constructor tells them apart.
constexpr TZeile kIdent2[] = {
    {.Name = "GASQUA_ID2TYP", .Art = Param, .Bezeichnung = 73, .Item = "Typ", .Hilfe = 7},
    {.Name = "GASQUA_ID2HERSTELLER", .Art = Param, .Bezeichnung = 74, .Item = "Hersteller", .Hilfe = 7},
    {.Name = "GASQUA_ID2FABRIKNR", .Art = Param, .Bezeichnung = 75, .Item = "FabrikNr", .Hilfe = 7},
    {.Name = "GASQUA_ID2ZULASSUNG", .Art = Param, .Bezeichnung = 76, .Item = "Zulassung", .Hilfe = 7},
    {.Name = "GASQUA_ID2BAUJAHR", .Art = Param, .Bezeichnung = 77, .Item = "Baujahr", .Hilfe = 7},
};

// ---------------------------------------------------------------- linkage

const char* const kHon[] = {"Datentyp=3", "Groesse=1004"};
const char* const kRhon[] = {"Datentyp=3", "Groesse=1003"};
const char* const kDV[] = {"Datentyp=3", "Groesse=0"};
// Shared by the CO2, N2 and H2 linkages and all single components, whereas Hon, Rhon and DV each
// have criteria with a Groesse of their own.
const char* const kAnteil[] = {"Datentyp=3", "Groesse=1006"};
const char* const kStatus[] = {"Datentyp=5"};

// One linkage; "%d" in an item is the linkage number. Listed in the
// two-source layouts' order, where the single-block layout (its linkages
// without single components) lists the creation order: there the ordinal
// number follows the state and CO2 comes before N2.
constexpr TZeile kImporte[] = {
    {.Name = ".IMP_ORDNR", .Art = Import, .Bezeichnung = 66, .Item = "Imp_OrdNr_%d", .Hilfe = 3, .Rang = 8,
     .Kriterien = kStatus, .Nur = &L::ZweiQuellen},
    {.Name = ".IMP_HON", .Art = Import, .Bezeichnung = 59, .Item = "Imp_Hon_%d", .Hilfe = 3, .Rang = 1,
     .Kriterien = kHon},
    {.Name = ".IMP_RHON", .Art = Import, .Bezeichnung = 60, .Item = "Imp_Rhon_%d", .Hilfe = 3, .Rang = 2,
     .Kriterien = kRhon},
    {.Name = ".IMP_DV", .Art = Import, .Bezeichnung = 64, .Item = "Imp_DV_%d", .Hilfe = 3, .Rang = 3,
     .Kriterien = kDV, .Nur = &L::N2DV},
    {.Name = ".IMP_CO2", .Art = Import, .Bezeichnung = 61, .Item = "Imp_CO2_%d", .Hilfe = 3, .Rang = 4,
     .Kriterien = kAnteil, .Ohne = &L::ZweiQuellen},
    {.Name = ".IMP_CH4", .Art = Import, .Bezeichnung = 92, .Item = "Imp_CH4_%d", .Hilfe = 3, .Rang = 14,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_N2", .Art = Import, .Bezeichnung = 63, .Item = "Imp_N2_%d", .Hilfe = 3, .Rang = 5,
     .Kriterien = kAnteil, .Nur = &L::N2DV},
    {.Name = ".IMP_CO2", .Art = Import, .Bezeichnung = 61, .Item = "Imp_CO2_%d", .Hilfe = 3, .Rang = 4,
     .Kriterien = kAnteil, .Nur = &L::ZweiQuellen},
    {.Name = ".IMP_C2H6", .Art = Import, .Bezeichnung = 93, .Item = "Imp_C2H6_%d", .Hilfe = 3, .Rang = 15,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_C3H8", .Art = Import, .Bezeichnung = 94, .Item = "Imp_C3H8_%d", .Hilfe = 3, .Rang = 16,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_nC4H10", .Art = Import, .Bezeichnung = 95, .Item = "Imp_nC4H10_%d", .Hilfe = 3, .Rang = 17,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_isoC4H10", .Art = Import, .Bezeichnung = 96, .Item = "Imp_isoC4H10_%d", .Hilfe = 3, .Rang = 18,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_NEOC5H12", .Art = Import, .Bezeichnung = 107, .Item = "Imp_neoC5H12_%d", .Hilfe = 3, .Rang = 25,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_nC5H12", .Art = Import, .Bezeichnung = 97, .Item = "Imp_nC5H12_%d", .Hilfe = 3, .Rang = 19,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_isoC5H12", .Art = Import, .Bezeichnung = 98, .Item = "Imp_isoC5H12_%d", .Hilfe = 3, .Rang = 20,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_nC6H14", .Art = Import, .Bezeichnung = 99, .Item = "Imp_nC6H14_%d", .Hilfe = 3, .Rang = 21,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_H2", .Art = Import, .Bezeichnung = 62, .Item = "Imp_H2_%d", .Hilfe = 3, .Rang = 6,
     .Kriterien = kAnteil},
    {.Name = ".IMP_O2", .Art = Import, .Bezeichnung = 100, .Item = "Imp_O2_%d", .Hilfe = 3, .Rang = 22,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_ETHEN", .Art = Import, .Bezeichnung = 105, .Item = "Imp_Ethen_%d", .Hilfe = 3, .Rang = 23,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_PROPEN", .Art = Import, .Bezeichnung = 106, .Item = "Imp_Propen_%d", .Hilfe = 3, .Rang = 24,
     .Kriterien = kAnteil, .Nur = &L::Einzelkomponenten},
    {.Name = ".IMP_ZUSTAND", .Art = Import, .Bezeichnung = 65, .Item = "Imp_Zustand_%d", .Hilfe = 3, .Rang = 7,
     .Kriterien = kStatus},
    {.Name = ".IMP_ORDNR", .Art = Import, .Bezeichnung = 66, .Item = "Imp_OrdNr_%d", .Hilfe = 3, .Rang = 8,
     .Kriterien = kStatus, .Ohne = &L::ZweiQuellen},
    {.Name = ".IMP_REVISION", .Art = Import, .Bezeichnung = 69, .Item = "Imp_Revision_%d", .Hilfe = 3, .Rang = 9,
     .Kriterien = kStatus, .Nur = &L::Revision},
    {.Name = ".MASKE_ALARM", .Art = Param, .Bezeichnung = 70, .Item = "MaskeAlarm_%d", .Hilfe = 3, .Rang = 10,
     .Nur = &L::Revision},
    {.Name = ".MASKE_REVISION", .Art = Param, .Bezeichnung = 71, .Item = "MaskeRevision_%d", .Hilfe = 3, .Rang = 11,
     .Nur = &L::Revision},
    {.Name = ".ALARM_INVERTIERT", .Art = JaNein, .Bezeichnung = 108, .Item = "AlarmInvertiert", .Hilfe = 3,
     .Rang = 12, .Nur = &L::Invertierung},
    {.Name = ".REVISION_INVERTIERT", .Art = JaNein, .Bezeichnung = 109, .Item = "RevisionInvertiert", .Hilfe = 3,
     .Rang = 13, .Nur = &L::Invertierung},
};

// Hidden while the ordinal number is unlinked (masks and inversion follow their import too).
constexpr const char* kWertImporte[] = {".IMP_HON", ".IMP_RHON", ".IMP_DV", ".IMP_CO2", ".IMP_N2",
                                        ".IMP_H2",  ".IMP_ZUSTAND", ".IMP_REVISION"};

// A row that the layout leaves out counts as unassigned, just like the value "0", which
// adresseWerte offers as its first entry.
bool unbelegt(fw::TParameter* p) { return !p || p->GetInhalt() == "0"; }

// Accepts null so that callers can pass a lookup result straight on, even for rows or blocks the
// layout doesn't have.
void sichtbar(fw::TBasisParam* p, bool wert) {
    if (p) p->SetSichtbar(wert);
}

// Fills an address selection with 32 entries: 0 for unassigned, 65 to 90 for A to Z, 91 to 94 for
// the three umlauts and the caret, and 95. The stored value is the character code, so address C is
// kept as "67". EadrGeaendert relies on "0" being the unassigned entry.
void adresseWerte(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + Text(9));
    for (int c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(c) + "=" + std::string(1, static_cast<char>(c)));
    for (const auto& [wert, text] : {std::pair{91, "Ä"}, {92, "Ö"}, {93, "Ü"}, {94, "^"}})
        p.WertHinzufuegen(std::to_string(wert) + "=" + text);
    p.WertHinzufuegen("95=" + Text(10));
}

// What one source block holds, from its layout and its number.
struct TQuellMerkmale {
    // A row's Nur names a single flag, so conditions made of several parts are worked out
    // beforehand and stored here as flags of their own. EinBlock is the reverse of ZweiQuellen,
    // and at most one of the two linkage flags can be set.
    bool ZweiQuellen, EinBlock, Unabhaengig, Identifikation, N2DV, VerknuepfungZwei, VerknuepfungEin;
};

// A child block the source block makes: its identification, the limits of a
// quantity or linkage Adresse (0, 1).
struct TKindBlock {
    enum { Ident, Grenzen, Verknuepfung } Art;
    TGrenzGroesse Groesse = TGrenzGroesse::Hon;
    // Counted from 0 and used as the index into TPB_Gasqua::Verknuepfung; Adresse 0 belongs to the
    // row ".EADR1". Only linkage blocks read it.
    int Adresse = 0;
};
constexpr TKindBlock kIdentBlock{TKindBlock::Ident};
constexpr TKindBlock kVerknuepfung1{TKindBlock::Verknuepfung, TGrenzGroesse::Hon, 0};
constexpr TKindBlock kVerknuepfung2{TKindBlock::Verknuepfung, TGrenzGroesse::Hon, 1};
// The rows of kQuelle point into this array by fixed index, so its order must match theirs: index
// 2 is CO2 and index 5 is DV. This differs from the order of kGrenzen, which is searched by
// quantity and not by index.
constexpr TKindBlock kGrenzBloecke[] = {
    {TKindBlock::Grenzen, TGrenzGroesse::Hon}, {TKindBlock::Grenzen, TGrenzGroesse::Rhon},
    {TKindBlock::Grenzen, TGrenzGroesse::CO2}, {TKindBlock::Grenzen, TGrenzGroesse::H2},
    {TKindBlock::Grenzen, TGrenzGroesse::N2},  {TKindBlock::Grenzen, TGrenzGroesse::DV},
};

using Q = TQuellMerkmale;
using TQuellZeile = fw::TParamZeile<Q>;
// The values are compared and written as text in unabhaengigAuswerten: "0" is also what a source
// falls back to when it is switched off.
constexpr fw::TWertZeile kUnabhaengig[] = {{0, 80}, {1, 81}};

// The two-source layouts list the address, its check sum and linkage, the
// timeout, the identification; the single-block layout the timeout, then per
// address the address, its linkage and its check sum. Limits last. The child
// blocks are the source block's own (Unterblock).
constexpr TQuellZeile kQuelle[] = {
    {.Name = ".UNABHAENGIG", .Art = Aufzaehl, .Bezeichnung = 72, .Item = "Unabhaengig", .Objekt = "DSfG-Referenzen",
     .Rang = 1, .Werte = kUnabhaengig, .Nur = &Q::Unabhaengig},
    {.Name = ".TIMEOUT", .Art = Einheit, .Bezeichnung = 6, .Item = "Timeout", .Einheit = 29, .Hilfe = 3, .Rang = 2,
     .Nur = &Q::EinBlock},
    {.Name = ".EADR1", .Art = Aufzaehl, .Bezeichnung = 7, .Item = "Eadr1", .Hilfe = 3, .Rang = 3},
    {.Name = "VERKNUEPFUNG1", .Art = Unterblock, .Bezeichnung = 0, .Rang = 14, .Nur = &Q::VerknuepfungEin,
     .Zusatz = &kVerknuepfung1},
    {.Name = ".CRC1", .Art = Param, .Bezeichnung = 11, .Item = "CRC1", .Hilfe = 3, .Sichtbar = false, .Rang = 4},
    {.Name = ".EADR2", .Art = Aufzaehl, .Bezeichnung = 8, .Item = "Eadr2", .Hilfe = 3, .Rang = 5, .Nur = &Q::EinBlock},
    {.Name = "VERKNUEPFUNG2", .Art = Unterblock, .Bezeichnung = 0, .Rang = 15, .Nur = &Q::VerknuepfungEin,
     .Zusatz = &kVerknuepfung2},
    {.Name = ".CRC2", .Art = Param, .Bezeichnung = 12, .Item = "CRC2", .Hilfe = 3, .Sichtbar = false, .Rang = 6,
     .Nur = &Q::EinBlock},
    {.Name = "VERKNUEPFUNG", .Art = Unterblock, .Bezeichnung = 0, .Rang = 14, .Nur = &Q::VerknuepfungZwei,
     .Zusatz = &kVerknuepfung1},
    {.Name = ".TIMEOUT", .Art = Einheit, .Bezeichnung = 6, .Item = "Timeout", .Einheit = 29, .Hilfe = 3, .Rang = 2,
     .Nur = &Q::ZweiQuellen},
    {.Name = "IDENT", .Art = Unterblock, .Bezeichnung = 0, .Rang = 7, .Nur = &Q::Identifikation, .Zusatz = &kIdentBlock},
    {.Name = "GRENZEN_HON", .Art = Unterblock, .Bezeichnung = 0, .Rang = 8, .Zusatz = &kGrenzBloecke[0]},
    {.Name = "GRENZEN_RHON", .Art = Unterblock, .Bezeichnung = 0, .Rang = 9, .Zusatz = &kGrenzBloecke[1]},
    {.Name = "GRENZEN_CO2", .Art = Unterblock, .Bezeichnung = 0, .Rang = 10, .Zusatz = &kGrenzBloecke[2]},
    {.Name = "GRENZEN_H2", .Art = Unterblock, .Bezeichnung = 0, .Rang = 11, .Zusatz = &kGrenzBloecke[3]},
    {.Name = "GRENZEN_N2", .Art = Unterblock, .Bezeichnung = 0, .Rang = 12, .Nur = &Q::N2DV,
     .Zusatz = &kGrenzBloecke[4]},
    {.Name = "GRENZEN_DV", .Art = Unterblock, .Bezeichnung = 0, .Rang = 13, .Nur = &Q::N2DV,
     .Zusatz = &kGrenzBloecke[5]},
};

} // namespace

// ------------------------------------------------------------------ blocks

TGasquaBlock::~TGasquaBlock() = default;

fw::TParameter* TGasquaBlock::Parameter(std::string_view Schluessel) const { return Eintraege.P(Schluessel); }

// Quelle only affects the block name; the place of the items comes from Objekt. The row table is
// chosen by quantity, and the order checks are attached once the rows exist.
TPB_GasquaGrenzen::TPB_GasquaGrenzen(const TGasquaLayout& Layout, TGrenzGroesse Groesse, int Quelle,
                                     const std::string& Objekt)
    : TGasquaBlock(grenzName(grenzZeile(Groesse), Quelle), Text(grenzZeile(Groesse).Text), fw::BearbeitungKeine) {
    // Has to come first: Liste returns the parameters that this call creates, and the checks below
    // hold pointers to them.
    Eintraege.Bauen(Layout, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Text = &Text}, grenzZeile(Groesse).Zeilen);
    // Each pair stays ordered; a refused text leaves the item as it was.
    auto pruefen = [](fw::TParameter* unten, fw::TParameter* oben, bool neuUnten) {
        // The handler outlives the constructor, so it copies both pointers and the flag. The new
        // text stands in for the side being edited and the partner's current content for the
        // other: with limits 8 and 13, entering 14 as the lower one asks MinMaxPruefen("14",
        // "13"), and a false result sets abgelehnt.
        return [=](const std::string& text, bool& abgelehnt) {
            abgelehnt = neuUnten ? !fw::MinMaxPruefen(text, oben->GetInhalt()) : !fw::MinMaxPruefen(unten->GetInhalt(), text);
        };
    };
    // Entries are taken by table position. Index 2, the hysteresis, is passed over and gets no
    // check.
    const fw::TParamListe k = Eintraege.Liste();
    auto* alarmOben = dynamic_cast<fw::TParameter*>(k[0]);
    auto* hinweisOben = dynamic_cast<fw::TParameter*>(k[1]);
    auto* hinweisUnten = dynamic_cast<fw::TParameter*>(k[3]);
    auto* alarmUnten = dynamic_cast<fw::TParameter*>(k[4]);
    // Both sides of a pair need a handler, since either one can be edited into a wrong order.
    // Alarm limits are compared with alarm limits and hint limits with hint limits, never across
    // the pairs.
    alarmUnten->OnSetInhalt = pruefen(alarmUnten, alarmOben, true);
    alarmOben->OnSetInhalt = pruefen(alarmUnten, alarmOben, false);
    hinweisUnten->OnSetInhalt = pruefen(hinweisUnten, hinweisOben, true);
    hinweisOben->OnSetInhalt = pruefen(hinweisUnten, hinweisOben, false);
}

// Any number other than 2 gets the rows of source 1. The rows carry whole names such as
// "GASQUA_ID2TYP", so the choice of table and the block name must follow the same number.
TPB_GasquaIdent::TPB_GasquaIdent(const TGasquaLayout& Layout, int Quelle, const std::string& Objekt)
    : TGasquaBlock("GASQUA_ID" + std::to_string(Quelle), Text(79), fw::BearbeitungKeine) {
    Eintraege.Bauen(Layout, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Text = &Text},
                    Quelle == 2 ? std::span<const TZeile>(kIdent2) : std::span<const TZeile>(kIdent1));
}

// Nummer only appears in the caption, while Verknuepfung replaces "%d" in the items. Source 2 of a
// two-source layout is therefore captioned with 2 but uses "Imp_Hon_1" under its own object; the
// second linkage of the single block uses "Imp_Hon_2". The block keeps a reference to Layout,
// which must outlive it.
TPB_GasQuaImpEGO::TPB_GasQuaImpEGO(const TGasquaLayout& Layout, int Nummer, int Verknuepfung, std::string Name_,
                                   const std::string& Objekt, TPB_Gasqua* Quelle)
    : TGasquaBlock(std::move(Name_), TextFormatiert(58, {Nummer}), fw::BearbeitungKeine), layout_(Layout),
      quelle_(Quelle) {
    Eintraege.Bauen(Layout, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Text = &Text, .Nummer = Verknuepfung},
                    std::span(kImporte));
    // Without an owning source block there is nobody to report to, and the methods behind the
    // handlers would return at once anyway.
    if (!quelle_) return;  // the single-block layout: no handlers
    // The handlers are attached only to rows that exist; ".IMP_REVISION", for one, is created only
    // when the layout has Revision.
    if (fw::TParameter* p = Parameter(".IMP_ORDNR")) p->OnInhaltGesetzt = [this](const std::string&) { OrdNrGeaendert(); };
    if (fw::TParameter* p = Parameter(".IMP_ZUSTAND")) p->OnInhaltGesetzt = [this](const std::string&) { ZustandGeaendert(); };
    if (fw::TParameter* p = Parameter(".IMP_REVISION"))
        p->OnInhaltGesetzt = [this](const std::string&) { RevisionGeaendert(); };
}

// The cast yields null both for a missing row and for one that isn't an import, and both cases
// count as not linked.
bool TPB_GasQuaImpEGO::gekoppelt(const char* Schluessel) const {
    auto* p = dynamic_cast<fw::TImportParameter*>(Parameter(Schluessel));
    return p && p->IstVerknuepft();
}

bool TPB_GasQuaImpEGO::InBenutzung() const { return gekoppelt(".IMP_ORDNR"); }

std::string TPB_GasQuaImpEGO::GetInhalt() { return Text(InBenutzung() ? 68 : 67); }

// A mask and its inversion are shown only if the caller regards the block as linked and the import
// they belong to is linked itself. Layouts without these rows pass through unharmed, as the
// lookups then give null.
void TPB_GasQuaImpEGO::maskenZeigen(const char* Import, const char* Maske, const char* Invertiert, bool Verknuepft) {
    const bool an = Verknuepft && gekoppelt(Import);
    sichtbar(Parameter(Maske), an);
    sichtbar(Parameter(Invertiert), an);
}

// Central evaluation of the linkage. It reports to the source block, which decides whether this
// block and the address stay visible, and then sets the visibility of its own rows. The rows of
// the ordinal number itself are left alone, so the link can still be made while everything else is
// hidden.
void TPB_GasQuaImpEGO::OrdNrGeaendert() {
    if (!quelle_) return;
    const bool verknuepft = InBenutzung();
    quelle_->QuelleAuswerten(!verknuepft);
    for (const char* s : kWertImporte) sichtbar(Parameter(s), verknuepft);
    // Single components need the link, and where the layout has a switch for them, the owner's
    // switch must be on too. A layout without that switch shows them as soon as the link exists.
    const bool komponenten =
        verknuepft && (!layout_.KomponentenSchalter || fw::BesitzerSchalterEin(*this, "Einzelkomponenten"));
    // Picks the component rows by their layout flag and not by a list of names, so a component
    // added to kImporte with the same flag is covered without a change here.
    for (const TZeile& z : kImporte)
        if (z.Nur == &L::Einzelkomponenten) sichtbar(Parameter(z.Name), komponenten);
    maskenZeigen(".IMP_ZUSTAND", ".MASKE_ALARM", ".ALARM_INVERTIERT", verknuepft);
    maskenZeigen(".IMP_REVISION", ".MASKE_REVISION", ".REVISION_INVERTIERT", verknuepft);
}

// Takes the ordinal number as linked, since OrdNrGeaendert shows the state import only in that
// case. The alarm mask and its inversion then depend on the state import alone.
void TPB_GasQuaImpEGO::ZustandGeaendert() {
    if (quelle_) maskenZeigen(".IMP_ZUSTAND", ".MASKE_ALARM", ".ALARM_INVERTIERT", true);
}

// Counterpart of ZustandGeaendert for the revision import, with the same assumption about the
// ordinal number.
void TPB_GasQuaImpEGO::RevisionGeaendert() {
    if (quelle_) maskenZeigen(".IMP_REVISION", ".MASKE_REVISION", ".REVISION_INVERTIERT", true);
}

// Visibility is derived from the links, so it is worked out again after the base class has
// updated. In the single-block layout the second call does nothing.
void TPB_GasQuaImpEGO::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    OrdNrGeaendert();
}

// ------------------------------------------------------------ source block

namespace {
std::string quellBlockName(const TGasquaLayout& l, int quelle) { return l.ZweiQuellen ? QuellName(quelle) : "GASQUA"; }
std::string quellBezeichnung(const TGasquaLayout& l, int quelle) {
    return l.ZweiQuellen ? TextFormatiert(5, {quelle}) : Text(5);
}
} // namespace

// Quelle is forced to 1 in the single-block layout, whatever was passed. Its initialiser reads the
// parameter Layout because layout_ is declared after Quelle and isn't bound yet at that point.
TPB_Gasqua::TPB_Gasqua(const TGasquaLayout& Layout, int Quelle_)
    : TGasquaBlock(quellBlockName(Layout, Quelle_), quellBezeichnung(Layout, Quelle_), fw::BearbeitungKeine),
      Quelle(Layout.ZweiQuellen ? Quelle_ : 1), layout_(Layout) {
    const TGasquaLayout& l = layout_;
    // Items are stored under the source's name even in the single-block layout, where the block
    // itself is called "GASQUA" but the object is QuellName(1).
    const std::string objekt = QuellName(Quelle);
    // Turns the layout and the source number into the flags kQuelle tests. Unabhaengig holds only
    // for source 2, so source 1 never gets that row.
    const TQuellMerkmale merkmale{.ZweiQuellen = l.ZweiQuellen,
                                  .EinBlock = !l.ZweiQuellen,
                                  .Unabhaengig = l.Unabhaengig && Quelle == 2,
                                  .Identifikation = l.Identifikation,
                                  .N2DV = l.N2DV,
                                  .VerknuepfungZwei = l.Verknuepfung && l.ZweiQuellen,
                                  .VerknuepfungEin = l.Verknuepfung && !l.ZweiQuellen};
    // Called back for each row of type Unterblock while Bauen runs. The row arrives as an untyped
    // pointer, and its Zusatz is dereferenced unchecked, so every Unterblock row in kQuelle must
    // point to a TKindBlock.
    Eintraege.Unterblock = [&](const void* z) -> std::unique_ptr<fw::TBasisParam> {
        const auto& kind = *static_cast<const TKindBlock*>(static_cast<const TQuellZeile*>(z)->Zusatz);
        switch (kind.Art) {
        case TKindBlock::Ident:
            return std::make_unique<TPB_GasquaIdent>(l, Quelle, objekt);
        case TKindBlock::Grenzen:
            // Passing 0 in the single-block layout keeps the source number out of the limit
            // block's name.
            return std::make_unique<TPB_GasquaGrenzen>(l, kind.Groesse, l.ZweiQuellen ? Quelle : 0, objekt);
        case TKindBlock::Verknuepfung:
            break;
        }
        const int a = kind.Adresse;
        // In a two-source layout the linkage takes over this block's own name, item number 1 and a
        // pointer back to its source. In the single-block layout Adresse 1 gives block "GASQUA2"
        // with item number 2 and a null owner, so it gets no handlers.
        auto v = l.ZweiQuellen ? std::make_unique<TPB_GasQuaImpEGO>(l, Quelle, 1, Name, objekt, this)
                               : std::make_unique<TPB_GasQuaImpEGO>(l, a + 1, a + 1, "GASQUA" + std::to_string(a + 1),
                                                                    objekt, nullptr);
        // Keeps a plain pointer for later visibility changes; ownership leaves with the returned
        // unique_ptr. A slot stays null if the layout has no linkage for it.
        Verknuepfung[static_cast<std::size_t>(a)] = v.get();
        return v;
    };
    Eintraege.Bauen(merkmale, fw::TBauplan{.Block = Name, .Objekt = objekt, .Text = &Text}, std::span(kQuelle));
    // The callback captured locals of this constructor by reference, so it must not remain
    // callable once they are gone.
    Eintraege.Unterblock = nullptr;

    // Null unless this is source 2 of a layout with Unabhaengig; unabhaengigAuswerten uses that to
    // return early.
    unabhaengig_ = Parameter(".UNABHAENGIG");
    for (int a = 0; a < 2; ++a) {
        auto* eadr = Eintraege.Aufzaehl(".EADR" + std::to_string(a + 1));
        // The row ".EADR2" exists only in the single-block layout, so a two-source layout skips
        // the second pass.
        if (!eadr) continue;
        adresseWerte(*eadr);
        eadr->OnInhaltGesetzt = [this, a](const std::string&) { EadrGeaendert(a + 1); };
    }
    if (l.ZweiQuellen) {
        // Starts hidden; QuelleAuswerten shows it once the state of address and link has been
        // evaluated.
        sichtbar(Verknuepfung[0], false);
        // Collects the entries that make sense only for a source in use. Those the layout lacks,
        // such as "IDENT" or "GRENZEN_N2", are left out, so QuelleAuswerten can use the pointers
        // without a null check.
        for (const char* k : {".TIMEOUT", "IDENT", "GRENZEN_HON", "GRENZEN_RHON", "GRENZEN_CO2", "GRENZEN_H2",
                              "GRENZEN_N2", "GRENZEN_DV"})
            if (fw::TBasisParam* b = Eintraege.Eintrag(k)) zustandsKinder_.push_back(b);
    }

    // Layouts with export groups get no exports from this block; Exportwerte stays empty and
    // ExporteAnbieten then has nothing to do. With two sources the captions get a suffix with the
    // source number to tell them apart.
    if (!l.ExportGruppen)
        Exportwerte =
            QuellExporteErzeugen(l, exporte_, objekt, l.ZweiQuellen ? TextFormatiert(78, {Quelle}) : std::string());
}

TPB_Gasqua::~TPB_Gasqua() = default;

std::string TPB_Gasqua::GetInhalt() {
    if (!layout_.ZweiQuellen) return {};
    return Text(Abgeschaltet ? 67 : 68);
}

// Looks at slot 0 only, the single linkage of a two-source layout, and gives false if the layout
// has none.
bool TPB_Gasqua::verknuepfungInBenutzung() const { return Verknuepfung[0] && Verknuepfung[0]->InBenutzung(); }

// NichtVerknuepft speaks only for the caller's side, so the link and the address are both checked
// again before the source counts as switched off. With address "65" and no link, the address stays
// visible and the linkage is hidden; with a link and address "0" it is the reverse. With neither,
// both are shown so that one can be chosen, and the remaining entries are hidden.
void TPB_Gasqua::QuelleAuswerten(bool NichtVerknuepft) {
    if (!layout_.ZweiQuellen) return;
    // The old state must be saved before it is overwritten: unabhaengigAuswerten needs it to
    // recognise a source that has just been switched on.
    const bool war = Abgeschaltet;
    const bool adresse = !unbelegt(Parameter(".EADR1"));
    Abgeschaltet = NichtVerknuepft && !verknuepfungInBenutzung() && !adresse;
    sichtbar(Parameter(".EADR1"), Abgeschaltet || adresse);
    sichtbar(Verknuepfung[0], Abgeschaltet || verknuepfungInBenutzung());
    for (fw::TBasisParam* k : zustandsKinder_) k->SetSichtbar(!Abgeschaltet);
    unabhaengigAuswerten(war);
}

void TPB_Gasqua::unabhaengigAuswerten(bool WarAbgeschaltet) {
    if (!unabhaengig_) return;
    if (Abgeschaltet) {
        // Writes only when the value really differs, which avoids a needless change of the
        // parameter.
        if (unabhaengig_->GetInhalt() != "0") unabhaengig_->SetInhalt("0");
        unabhaengig_->SetSichtbar(false);
        return;
    }
    // The question appears only when the source goes from off to on, outside of Aktualisieren and
    // with a loaded module. Otherwise every refresh could open a dialog and overwrite a stored
    // choice. Yes stores "0"; any other answer, including closing the dialog, stores "1".
    if (WarAbgeschaltet && !aktualisiert_ && Modul() && !Modul()->IstNichtGeladen()) {
        const int antwort = kit::FrageZeigen(QString::fromStdString(TextFormatiert(82, {GetBezeichnung()})));
        unabhaengig_->SetInhalt(antwort == kit::mrYes ? "0" : "1");
    }
    unabhaengig_->SetSichtbar(true);
}

// Adresse must be 1 or 2, as it forms the row keys and, less 1, the index of the linkage. The
// check sum is shown only with an assigned address.
void TPB_Gasqua::EadrGeaendert(int Adresse) {
    const std::string n = std::to_string(Adresse);
    fw::TParameter* crc = Parameter(".CRC" + n);
    const bool belegt = !unbelegt(Parameter(".EADR" + n));
    sichtbar(crc, belegt);
    if (layout_.ZweiQuellen) {
        QuelleAuswerten(!belegt);
        return;
    }
    // In the single-block layout address and linkage exclude each other pair by pair: assigning
    // ".EADR2" hides Verknuepfung[1] and leaves the first pair untouched.
    sichtbar(Verknuepfung[static_cast<std::size_t>(Adresse - 1)], !belegt);
}

void TPB_Gasqua::Eadr1Geaendert() { EadrGeaendert(1); }

void TPB_Gasqua::Aktualisieren() {
    // Set before the base class runs, so that evaluations triggered during the update don't open
    // the question in unabhaengigAuswerten.
    aktualisiert_ = true;
    fw::TParameterBlock::Aktualisieren();
    if (layout_.ZweiQuellen) {
        fw::TParameter* crc = Parameter(".CRC1");
        // A hidden check sum stands for an unassigned address here. The value only serves as the
        // previous state for QuelleAuswerten, which the next call reaches and which sets
        // Abgeschaltet anew from the address itself.
        Abgeschaltet = crc && !crc->GetSichtbar() && !verknuepfungInBenutzung();
        Eadr1Geaendert();
    } else {
        EadrGeaendert(1);
        EadrGeaendert(2);
    }
    aktualisiert_ = false;
    Anzeigen(fw::BesitzerZeigt(*this));
}

// The owner hears of a structure change only if the visibility really changes. The exports are
// checked in any case, because the owner's component switch may have changed while the block
// stayed as it was.
void TPB_Gasqua::Anzeigen(bool Sichtbar_) {
    if (Sichtbar_ != GetSichtbar()) {
        SetSichtbar(Sichtbar_);
        fw::BesitzerStrukturGeaendert(*this);
    }
    ExporteAnbieten();
}

// Marks each export with "vorhanden" as "1" or "0". Components follow the block's visibility and
// the switch, while values and groups follow the visibility alone.
void TPB_Gasqua::ExporteAnbieten() {
    const bool an = GetSichtbar();
    const bool komponenten = an && (!layout_.KomponentenSchalter || fw::BesitzerSchalterEin(*this, "Einzelkomponenten"));
    bool geaendert = false;
    for (const TGasquaExport& e : Exportwerte) {
        const std::string wert = (e.Art == TExportArt::Komponente ? komponenten : an) ? "1" : "0";
        // Unchanged exports are skipped, so the owner is told at most once per call and not at all
        // if nothing changed.
        if (e.Export->Kriterien.GetWert("vorhanden") == wert) continue;
        e.Export->Kriterien.WertSetzen("vorhanden", wert);
        geaendert = true;
    }
    if (geaendert) fw::BesitzerStrukturGeaendert(*this);
}

} // namespace qalink
