#include "plugins/basis/u_pb_protokoll.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 24, .Bearbeitung = 1},
};

// A group by its criteria, but the block answers no sub list for it.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_ProtRef", .Name = 1027, .Datentyp = 7, .Kriterien = "Art=6|Prot=SER", .Namensparameter = Kanalname},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 12, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 224};

} // namespace

TPB_Protokoll::TPB_Protokoll(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

} // namespace basis
