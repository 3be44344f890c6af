/*
 * Answers text numbers from one hash index, which is rebuilt as a whole each time a language is
 * set. The index keeps pointers into the tables, not copies, so a table passed in must stay in
 * memory as long as texts are looked up. Until a table is set, the framework's German texts
 * answer.
 */
#include "framework/ustrings.h"

#include <unordered_map>

namespace fw {
namespace {

// A number left out here, such as 10024, loads as an empty text unless a family or edition table
// carries it.
constexpr TStringEintrag kDeutsch[] = {
    {10000, "&Parameter"},
    {10001, "<keine Einheit>"}, {10002, "bar"}, {10003, "mbar"}, {10004, "°C"},
    {10005, "m³/h"}, {10006, "kg/m³"}, {10007, "kWh/m³"}, {10008, "kWh"},
    {10009, "Mol %"}, {10010, "m³"}, {10011, "m"}, {10012, "mm"}, {10013, "%"},
    {10014, "mg/m³"}, {10015, "kW"}, {10016, "MJ"}, {10017, "MJ/m³"}, {10018, "(hex)"},
    {10019, "MJ/h"}, {10020, "GJ"}, {10021, "GJ/h"}, {10022, "GJ/m³"}, {10023, "ms"},
    {10025, "Uhr"}, {10026, "Hz"}, {10027, "mA"}, {10028, "* Qbmax"}, {10029, "Min."},
    {10030, "Sek."},
    {10031, "Nicht genügend Geräte-Ressourcen vorhanden!"},
    {10032, "K"}, {10033, "Ja"}, {10034, "Nein"}, {10035, "* Qbmin"}, {10036, "<ungültig>"},
    {10037, "*1"}, {10038, "<Text>"}, {10039, "Imp./"}, {10040, "..."}, {10041, "kg"},
    {10042, "kg/h"}, {10043, "Ohm"},
    {10109, "V"}, {10110, "h"}, {10111, "Tag(e)"}, {10112, "kPa"}, {10113, "<UNBEKANNTER PARAMETER>"},
    // The DSfG bus letters of the character codes 91 to 93.
    {10117, "Ä"}, {10118, "Ö"}, {10119, "Ü"},
    {10120, "mW/(m*K)"}, {10121, "BTU"}, {10122, "BTU/h"}, {10123, "BTU/scf"}, {10124, "lb/scf"},
    {10125, "E/A-Belegung"},
    {10126, "Es sind mehr als 30.000 Datenpunkt-Ids für Importwerte vergeben!"},
    {10127, "Es sind mehr als 30.000 Datenpunkt-Ids für Exportwerte vergeben!"},
    {10128, "%uEG"}, {10129, "l"}, {10130, "l/h"}, {10131, "m/s"}, {10132, "kcal/m3"},
    {10133, "* Qm min"}, {10134, "* Qm max"},
};

// Carries the same numbers as the German table; a number added to only one of them would load as
// an empty text in the other language. 10117 to 10119 give the ASCII characters of the codes 91 to
// 93 here, not umlauts.
constexpr TStringEintrag kEnglisch[] = {
    {10000, "&Parameters"},
    {10001, "<no phys. unit>"}, {10002, "bar"}, {10003, "mbar"}, {10004, "°C"},
    {10005, "m³/h"}, {10006, "kg/m³"}, {10007, "kWh/m³"}, {10008, "kWh"},
    {10009, "Mol %"}, {10010, "m³"}, {10011, "m"}, {10012, "mm"}, {10013, "%"},
    {10014, "mg/m³"}, {10015, "kW"}, {10016, "MJ"}, {10017, "MJ/m³"}, {10018, "(hex)"},
    {10019, "MJ/h"}, {10020, "GJ"}, {10021, "GJ/h"}, {10022, "GJ/m³"}, {10023, "ms"},
    {10025, "o'clock"}, {10026, "Hz"}, {10027, "mA"}, {10028, "* Qmax"}, {10029, "min."},
    {10030, "sec."},
    {10031, "Not enough device resources available!"},
    {10032, "K"}, {10033, "Yes"}, {10034, "No"}, {10035, "* Qmin"}, {10036, "<invalid>"},
    {10037, "*1"}, {10038, "<Text>"}, {10039, "pulses/"}, {10040, "..."}, {10041, "kg"},
    {10042, "kg/h"}, {10043, "Ohm"},
    {10109, "V"}, {10110, "h"}, {10111, "day(s)"}, {10112, "kPa"}, {10113, "<UNKNOWN PARAMETER>"},
    {10117, "["}, {10118, "\\"}, {10119, "]"},
    {10120, "mW/(m*K)"}, {10121, "BTU"}, {10122, "BTU/h"}, {10123, "BTU/scf"}, {10124, "lb/scf"},
    {10125, "I/O Assignments"},
    {10126, "More than 30.000 ids for import values are used!"},
    {10127, "More than 30.000 ids for export values are used!"},
    {10128, "%LEL"}, {10129, "l"}, {10130, "l/h"}, {10131, "m/s"}, {10132, "kcal/m3"},
    {10133, "* Qm min"}, {10134, "* Qm max"},
};

using Index = std::unordered_map<int, const char*>;

// try_emplace leaves a number that is already present untouched, so the order of the calls decides
// which text wins.
void eintragen(Index& index, std::span<const TStringEintrag> tabelle) {
    for (const auto& e : tabelle) index.try_emplace(e.Nummer, e.Text);
}

struct Tabellen {
    TSprache sprache = TSprache::Deutsch;
    Index index;
    Tabellen() { eintragen(index, kDeutsch); }
};

// Built at the first call, so lookups made while other static objects are still being initialised
// already find the German texts.
Tabellen& tabellen() {
    static Tabellen t;
    return t;
}

} // namespace

void StringTabelleSetzen(TSprache sprache, std::span<const TStringEintrag> tabelle,
                         const TTextAenderungen& aenderungen) {
    Tabellen& t = tabellen();
    t.sprache = sprache;
    // Needed before refilling: entries are never overwritten, so texts of the previous language
    // would otherwise stay in force.
    t.index.clear();
    // The first entry of a number wins: the edition's, the family's, the framework's.
    eintragen(t.index, aenderungen.Von(sprache));
    eintragen(t.index, tabelle);
    // The framework's table goes in last and so only fills gaps. Every language other than German
    // gets the English one.
    if (sprache == TSprache::Deutsch) eintragen(t.index, kDeutsch);
    else eintragen(t.index, kEnglisch);
}

TSprache Sprache() { return tabellen().sprache; }

std::string LadeString(int Nummer) {
    const Index& index = tabellen().index;
    // Uses find because operator[] would insert a null pointer for an unknown number, and a
    // std::string must not be built from null.
    const auto it = index.find(Nummer);
    return it == index.end() ? std::string() : std::string(it->second);
}

} // namespace fw
