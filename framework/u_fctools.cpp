/*
 * Joins paths, checks and rounds decimal values, and turns real numbers into text. MinMaxPruefen
 * sends both of its texts through DezimaltrennerAnpassen before parsing them; the other functions
 * do not call one another. The separator is asked from the platform at each call, and nothing is
 * kept between calls.
 */
#include "framework/u_fctools.h"

#include "platform/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fw {

std::string PfadZusammensetzen(std::string_view Verzeichnis, std::string_view Name) {
    std::string pfad(Verzeichnis);
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    pfad.append(Name);
    return pfad;
}

bool WertImBereich(std::int32_t Stellen, long double Wert, long double Min, long double Max) {
    if (Min <= Wert && Wert <= Max) return true;
    // The tolerance is 10 to the power of minus Stellen: with Stellen 1 it is 0.1, so 10.05 passes
    // a Max of 10 and 10.2 does not. A NaN fails each comparison and gives false.
    const long double toleranz = std::pow(10.0L, -static_cast<long double>(Stellen));
    return Min - toleranz <= Wert && Wert <= Max + toleranz;
}

std::string DezimaltrennerAnpassen(std::string_view Text) {
    std::string ergebnis(Text);
    const char sep = platform::decimalSeparator();
    // With ',' as separator, 1.234,5 stays as it is, while 1.5 becomes 1,5.
    if (ergebnis.find(sep) != std::string::npos) return ergebnis;
    const char fremd = sep == '.' ? ',' : sep == ',' ? '.' : 0;
    if (fremd) {
        const auto pos = ergebnis.find(fremd);
        if (pos != std::string::npos) ergebnis[pos] = sep;
    }
    return ergebnis;
}

long double AufStellenRunden(std::uint16_t Stellen, long double Wert) {
    // Computed in long double throughout: no integer overflow for any Stellen.
    const long double f = std::pow(10.0L, static_cast<long double>(Stellen));
    // Rounding the magnitude and restoring the sign afterwards treats both signs alike: with
    // Stellen 0, 2.5 gives 3 and -2.5 gives -3.
    const long double betrag = std::trunc(std::fabs(Wert) * f + 0.5L) / f;
    return Wert < 0 ? -betrag : betrag;
}

bool MinMaxPruefen(std::string_view MinText, std::string_view MaxText) {
    double lo = 0, hi = 0;
    if (!platform::parseReal(DezimaltrennerAnpassen(MinText), lo)) return false;
    if (!platform::parseReal(DezimaltrennerAnpassen(MaxText), hi)) return false;
    return lo <= hi;
}

std::string LeerzeichenEntfernen(std::string_view Text) {
    std::string ergebnis;
    ergebnis.reserve(Text.size());
    for (char c : Text)
        if (c != ' ') ergebnis += c;
    return ergebnis;
}

std::string GleitkommaText(long double Wert) {
    if (std::isnan(Wert)) return "NAN";
    if (std::isinf(Wert)) return Wert < 0 ? "-INF" : "INF";
    // Negative zero lands here too and so loses its sign.
    if (Wert == 0) return "0";
    // Fifteen significant digits: d.dddddddddddddde[+-]x
    char buf[64];
    // Rounding happens here, before the exponent is read, so a carry is already in it:
    // 9.999999999999999 prints as 1.00000000000000e+01 and ends as 10.
    std::snprintf(buf, sizeof buf, "%.14Le", Wert);
    std::string s(buf);
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantisse = s.substr(0, e);
    const bool negativ = mantisse[0] == '-';
    if (negativ) mantisse.erase(0, 1);
    // Position 1 holds the decimal point of the C locale; skipping it by position works whichever
    // character that is.
    std::string ziffern = mantisse.substr(0, 1) + mantisse.substr(2);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();

    const char sep = platform::decimalSeparator();
    std::string out = negativ ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += sep;
            // 0.00015 has exponent -4 and digits 15, so three zeros follow the separator: 0,00015.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += ziffern;
        } else {
            const auto vorne = static_cast<std::size_t>(exponent) + 1;
            // 1200 has digits 12 and four places before the separator, so two zeros are added;
            // 12.5 has digits 125 and two places, so it is split into 12 and 5.
            if (ziffern.size() <= vorne) {
                out += ziffern;
                out.append(vorne - ziffern.size(), '0');
            } else {
                out += ziffern.substr(0, vorne);
                out += sep;
                out += ziffern.substr(vorne);
            }
        }
    } else {
        out += ziffern.substr(0, 1);
        if (ziffern.size() > 1) {
            out += sep;
            out += ziffern.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

} // namespace fw
