/*
 * Describes a message input channel by constant tables that TPB_Kanalart evaluates: the settings,
 * the exported message and, in some editions, an exported group. No behaviour is added here.
 */
#include "plugins/basis/u_pb_meldeeingang.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// Value 1 is listed before value 0, so the row order differs from the numeric order; the value
// comes first in a pair, the text number second.
constexpr fw::TWertZeile kSpeisungWerte[] = {{1, 75}, {0, 76}};
// Cable-break monitoring has two conditions: the edition's feature flag in Nur and this card list.
constexpr TKanalZusatz kKabelbruchZusatz{.Karten = "55,56"};

constexpr TKanalZeile kParameter[] = {
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 22, .Bearbeitung = 1},
    {.Name = ".INVERTIERT", .Art = JaNein, .Bezeichnung = 67, .Item = "AktivLow", .Hilfe = 22, .Bearbeitung = 3},
    {.Name = ".SPEISUNG", .Art = Aufzaehl, .Bezeichnung = 74, .Item = "Namur", .Hilfe = 5, .Bearbeitung = 3,
     .Werte = kSpeisungWerte},
    {.Name = ".KABELBRUCH", .Art = JaNein, .Bezeichnung = 298, .Item = "Kabelbruch", .Hilfe = 22, .Bearbeitung = 3,
     .Nur = &TKanalMerkmale::MeldeeingangKabelbruch, .Zusatz = &kKabelbruchZusatz},
};

constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Wert", .Name = 191, .Datentyp = 4, .Namensparameter = Kanalname},
    {.Item = "Exp_Gruppe", .Name = 191, .Datentyp = 7, .Kriterien = "Art=8", .Namensparameter = Kanalname,
     .Nur = &TKanalMerkmale::MeldeeingangGruppe},
};

// Gruppe repeats the Item of the second export and GruppeNur repeats its Nur flag. Change them
// together, or the definition would refer to a group export that the edition does not have.
constexpr TKanalblockDef kDef = {.Kanaltyp = 3, .Parameter = kParameter, .Exporte = kExporte, .NamensReset = 191,
                                 .Gruppe = "Exp_Gruppe", .GruppeNur = &TKanalMerkmale::MeldeeingangGruppe};

} // namespace

TPB_Meldeeingang::TPB_Meldeeingang(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz)
    : TPB_Kanalart(Edition, Karte_, Kanal, Platz, kDef) {}

} // namespace basis
