/*
 * Describes a message output channel entirely by constant tables and passes them to TPB_Kanalart,
 * which does the work. The class adds no behaviour of its own, so a change to the channel's
 * settings is a change to these tables.
 */
#include "plugins/basis/u_pb_meldeausgang.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// A pair is the item's value and the number of its text: value 0 shows text 1001, value 1 shows
// text 1002.
constexpr fw::TWertZeile kArbeitsweiseWerte[] = {{0, 1001}, {1, 1002}};
constexpr TKanalZusatz kBelegungZusatz{.Ersatz = 165};

// The last two rows, the condition and its inversion, depend on the same feature flag, so an
// edition has both or neither.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 6, .Bearbeitung = 1},
    {.Name = ".ARBEITSWEISE", .Art = Aufzaehl, .Bezeichnung = 73, .Item = "AktivLow", .Hilfe = 10, .Bearbeitung = 3,
     .Werte = kArbeitsweiseWerte},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Hilfe = 6, .Bearbeitung = 4,
     .Kriterien = KriterienMeldung, .Zusatz = &kBelegungZusatz},
    {.Name = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv", .Hilfe = 6,
     .Bearbeitung = 4, .Kriterien = KriterienMeldung, .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Name = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv", .Hilfe = 6,
     .Bearbeitung = 3, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

// The export list is empty because this channel takes in values through its import rows and offers
// none.
constexpr TKanalblockDef kDef = {.Kanaltyp = 4, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_Meldeausgang::TPB_Meldeausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

} // namespace basis
