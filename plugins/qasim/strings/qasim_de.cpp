// The German string table of the gas-quality simulation.
#include "qasim/strings.h"

namespace qasim {

// Holds the German texts by number; the English table uses the same numbers, so a text added here
// needs its partner there. Text 35 captions an instance by its number and text 48 by its name, so
// their placeholders %d and %s must stay as they are.
const fw::TStringEintrag StringsDeutsch[] = {
    {1, "QA-Simulation"},
    {35, "GBH-Instanz %d"},
    {36, "zu verwendende DSfG-Instanz"},
    {37, "Brennwert"},
    {38, "Normdichte"},
    {39, "Dichte-Verhältnis"},
    {40, "CO2"},
    {41, "H2"},
    {42, "N2"},
    {43, "Status"},
    {44, "Ordnr."},
    {45, "Alarm"},
    {46, "Revision"},
    {47, "Bezeichnung"},
    {48, "GBH-Instanz %s"},
    {49, "Übernahme-Trigger"},
    {50, "Übernahme-Wert"},
    {51, "Heizwert"},
    {52, "Wobbe-Index"},
    {53, "Methanzahl"},
    {54, "CH4"},
    {55, "C2H6"},
    {56, "C3H8"},
    {57, "iC4H10"},
    {58, "nC4H10"},
    {59, "neoC5H12"},
    {60, "iC5H12"},
    {61, "nC5H12"},
    {62, "C6H14+"},
    {63, "O2"},
    {64, "C2H4"},
    {65, "C3H6"},
};
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

} // namespace qasim
