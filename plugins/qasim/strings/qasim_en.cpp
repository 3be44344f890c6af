// The English string table of the gas-quality simulation.
#include "qasim/strings.h"

namespace qasim {

// Holds the English texts under the same numbers as the German table, with the same placeholders
// in 35 and 48. The edition qasim101_e puts its own texts over 35, 40, 41 and 42, so a change to
// those four here does not reach it.
const fw::TStringEintrag StringsEnglisch[] = {
    {1, "QA simulation"},
    {35, "Gas quality instance %d"},
    {36, "DSfG entity to be used"},
    {37, "Gross calorific value"},
    {38, "Standard density"},
    {39, "Density ratio"},
    {40, "CO2"},
    {41, "H2"},
    {42, "N2"},
    {43, "Status"},
    {44, "Ordinal no."},
    {45, "Alarm"},
    {46, "Revision"},
    {47, "Name"},
    {48, "Gas quality instance %s"},
    {49, "Take-over trigger"},
    {50, "Take-over value"},
    {51, "Net calorific value"},
    {52, "Wobbe index"},
    {53, "Methane number"},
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
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

} // namespace qasim
