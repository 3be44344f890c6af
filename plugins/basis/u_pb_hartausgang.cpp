/*
 * Describes a HART output channel by constant tables and hands them to TPB_Kanalart, adding no
 * behaviour of its own.
 */
#include "plugins/basis/u_pb_hartausgang.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr const char* kBelegungKriterien[] = {"Datentyp=3"};
constexpr TKanalZusatz kBelegungZusatz{.Ersatz = 1014};

constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1},
    {.Name = ".HARTADRESSE", .Art = Param, .Bezeichnung = 66, .Item = "Hartadresse", .Bearbeitung = 1},
    {.Name = ".BELEGUNG", .Art = Import, .Bezeichnung = 21, .Item = "Imp_Ausgabewert", .Bearbeitung = 4,
     .Kriterien = kBelegungKriterien, .Zusatz = &kBelegungZusatz},
};

// The export list is empty because the channel takes its value in through the import .BELEGUNG and
// offers none.
constexpr TKanalblockDef kDef = {.Kanaltyp = 11, .Parameter = kParameter, .Exporte = {}};

} // namespace

TPB_HartAusgang::TPB_HartAusgang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

} // namespace basis
