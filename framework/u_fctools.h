#pragma once
// Small helpers for paths and for decimal numbers in text form. Number texts use
// the process decimal separator (platform/decimal.h, ',' by default).

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Joins a folder and a name with exactly one '/'; an empty folder gives the name.
std::string PfadZusammensetzen(std::string_view Verzeichnis, std::string_view Name);

// True when Min <= Wert <= Max, allowing one unit of the Stellen-th decimal
// beyond either limit.
bool WertImBereich(std::int32_t Stellen, long double Wert, long double Min, long double Max);

// A text without the process decimal separator gets its first '.' (separator
// ',') or first ',' (separator '.') turned into the separator.
std::string DezimaltrennerAnpassen(std::string_view Text);

// Wert rounded to Stellen decimals, halves away from zero.
long double AufStellenRunden(std::uint16_t Stellen, long double Wert);

// True when both texts are numbers and the first is not greater than the second.
bool MinMaxPruefen(std::string_view MinText, std::string_view MaxText);

// Text without any blank (character 32).
std::string LeerzeichenEntfernen(std::string_view Text);

// A real in the general form of at most 15 significant digits with the process
// decimal separator: fixed-point from 0,0001 up to 15 digits before the point, else
// scientific ("1,5E20", "1E-6").
std::string GleitkommaText(long double Wert);

} // namespace fw
