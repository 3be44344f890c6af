/*
 * Builds the flow-limit sub-block below a parent block: the table becomes rows bound to the object
 * "Gaszaehler", then the minimum and maximum flow are tied together by an order check.
 */
#include "plugins/legalconv/u_pb_alarmgrenzen.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {.Name = ".QBMIN", .Art = Einheit, .Bezeichnung = 2, .Item = "QBMin", .Einheit = 4, .Hilfe = 3},
    {.Name = ".QBMAX", .Art = Einheit, .Bezeichnung = 3, .Item = "QBMax", .Einheit = 4, .Hilfe = 3},
    {.Name = ".ALARMGRENZE", .Art = Einheit, .Bezeichnung = 4, .Item = "ObererAlarm", .Einheit = 28, .Hilfe = 11},
    {.Name = ".QBMIN_UEBERWACHEN", .Art = JaNein, .Bezeichnung = 5, .Item = "MinUeberwachung", .Hilfe = 12},
    {.Name = ".ANLAUFZEIT", .Art = Einheit, .Bezeichnung = 6, .Item = "Anlaufzeit", .Einheit = 29, .Hilfe = 12},
    {.Name = ".AUSLAUFZEIT", .Art = Einheit, .Bezeichnung = 7, .Item = "Auslaufzeit", .Einheit = 29, .Hilfe = 12},
    {.Name = ".BAGATELLDURCHFLUSS", .Art = Einheit, .Bezeichnung = 8, .Item = "Bagatelldurchfluss", .Einheit = 32,
     .Hilfe = 15},
};

} // namespace

// Eltern is the parent's full block name; under the meter's block this one is called
// "GASZAEHLER.ALARMGRENZEN".
TPB_Alarmgrenzen::TPB_Alarmgrenzen(const TLegalconvEdition& Edition_, const std::string& Eltern)
    : TTabellenBlock(Edition_, Eltern + ".ALARMGRENZEN", 1) {
    Bauen(kZeilen, "Gaszaehler");
    // The pair check finds both rows by name, so it has to follow Bauen, and the table must keep
    // these two names.
    GrenzenPaar(*Eintraege.P(".QBMIN"), *Eintraege.P(".QBMAX"));
}

} // namespace legalconv
