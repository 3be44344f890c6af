#include "plugins/legalconv/u_pb_alarmgrenzen.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "QBMIN", .Art = Einheit, .Bezeichnung = 2, .Item = "QBMin", .Hilfe = 3, .Einheit = 4},
    {.Schluessel = "QBMAX", .Art = Einheit, .Bezeichnung = 3, .Item = "QBMax", .Hilfe = 3, .Einheit = 4},
    {.Schluessel = "ALARMGRENZE", .Art = Einheit, .Bezeichnung = 4, .Item = "ObererAlarm", .Hilfe = 11,
     .Einheit = 28},
    {.Schluessel = "QBMIN_UEBERWACHEN", .Art = JaNein, .Bezeichnung = 5, .Item = "MinUeberwachung", .Hilfe = 12},
    {.Schluessel = "ANLAUFZEIT", .Art = Einheit, .Bezeichnung = 6, .Item = "Anlaufzeit", .Hilfe = 12, .Einheit = 29},
    {.Schluessel = "AUSLAUFZEIT", .Art = Einheit, .Bezeichnung = 7, .Item = "Auslaufzeit", .Hilfe = 12,
     .Einheit = 29},
    {.Schluessel = "BAGATELLDURCHFLUSS", .Art = Einheit, .Bezeichnung = 8, .Item = "Bagatelldurchfluss",
     .Hilfe = 15, .Einheit = 32},
};

} // namespace

TPB_Alarmgrenzen::TPB_Alarmgrenzen(const std::string& Eltern) : TTabellenBlock(Eltern + ".ALARMGRENZEN", 1) {
    Elemente.Bauen(Name, "Gaszaehler", kZeilen);
    GrenzenPaar(*Elemente.P("QBMIN"), *Elemente.P("QBMAX"));
}

} // namespace legalconv
