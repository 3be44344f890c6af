/*
 * Describes a pulse-width output channel by constant tables for TPB_Kanalart, which builds and
 * runs the block. The class itself only passes them on with the card, channel and slot.
 */
#include "plugins/basis/u_pb_pulsbreitenausgang.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// The output value must meet both criteria, whereas the condition import further down uses the
// shared message criteria.
constexpr const char* kBelegungKriterien[] = {"Datentyp=3", "Einheit=26"};
constexpr TKanalZusatz kBelegungZusatz{.Ersatz = 196};

// No row sets Hilfe, so the field keeps its default. The condition and its inversion share one
// feature flag and appear together or not at all.
constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1},
    {.Name = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Bearbeitung = 3},
    {.Name = ".PULSBREITE", .Art = Einheit, .Bezeichnung = 69, .Item = "Pulsbreite", .Einheit = 22, .Bearbeitung = 1},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Bearbeitung = 4,
     .Kriterien = kBelegungKriterien, .Zusatz = &kBelegungZusatz},
    {.Name = ".IMPMELDUNGAKTIV", .Art = Import, .Bezeichnung = 373, .Item = "Imp_MeldungAktiv", .Bearbeitung = 4,
     .Kriterien = KriterienMeldung, .Nur = &TKanalMerkmale::AusgangsBedingung},
    {.Name = ".MELDUNGAKTIVINVERTIERT", .Art = JaNein, .Bezeichnung = 374, .Item = "MeldungAktivInv",
     .Bearbeitung = 3, .Nur = &TKanalMerkmale::AusgangsBedingung},
};

// Without exports: the channel consumes the values its imports point to and offers no data point
// itself.
constexpr TKanalblockDef kDef = {.Kanaltyp = 8, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_Pulsbreitenausgang::TPB_Pulsbreitenausgang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

} // namespace basis
