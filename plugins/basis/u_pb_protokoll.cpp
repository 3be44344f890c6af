#include "plugins/basis/u_pb_protokoll.h"

namespace basis {
namespace {

using enum TParamArt;

constexpr TKanalParamDef kParameter[] = {
    {.Schluessel = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Bearbeitung = 1, .Hilfe = 24},
};

// A group by its criteria, but the block answers no sub list for it.
constexpr TKanalExportDef kExporte[] = {
    {.Item = "Exp_ProtRef", .Name = 1027, .Format = 0, .Kriterien = "Datentyp=7|Art=6|Prot=SER"},
};

constexpr TKanalblockDef kDef = {.Kanaltyp = 12, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 224};

} // namespace

TPB_Protokoll::TPB_Protokoll(TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Karte_, Kanal, Platz, kDef) {}

} // namespace basis
