// The German string table of the calculation module.
#include "calcmod/strings.h"

namespace calcmod {

// The code asks for texts by number, so numbers must stay fixed while gaps such as 3 to 10 do no
// harm.
const fw::TStringEintrag StringsDeutsch[] = {
    {1, "Berechnungen"},
    {2, "Allgemein"},
    {3, "Zyklus"},
    {10, "nachgebildeter Zähler %d"},
    {11, "Bezeichnung"},
    {12, "Eingang (Vorkommastellen)"},
    {13, "optional Nachkommastellen"},
    {14, "nachgebildeter Zähler %s"},
    {15, "max. Zeit ohne Kommunikation"},
    {16, "max. Durchfluss"},
    {17, "Stellenzahl des nachgebildeten Zählers"},
    {18, "<ungültig>"},
    {19, "nachgebildeter Zähler %d"},
};
// Computed here because the header declares the array without a bound.
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

} // namespace calcmod
