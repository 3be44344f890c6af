/*
 * Converts between decimal text and the stored pair of mantissa and exponent. A set text passes
 * through realLesen and the range check, is cut to the allowed decimals by begrenzen, and is then
 * split digit by digit into the pair. The way back joins digits and exponent, as text in
 * anzeigeText or as a real in Zahlenwert. New limits go through the same text path when they have
 * to move the value.
 */
#include "framework/uparamitem_festpunkt.h"

#include "framework/u_fctools.h"
#include "framework/ubinaer.h"
#include "platform/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fw {
namespace {

std::string_view ohneBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A number text with the process separator (or '.'); no thousands separators.
bool realLesen(std::string_view text, long double& wert) {
    std::string s(ohneBlanks(text));
    const char sep = platform::decimalSeparator();
    for (char& c : s)
        if (c == sep) c = '.';
    const char* b = s.data();
    const char* e = b + s.size();
    // std::from_chars accepts no leading plus, so it is skipped here; the next line refuses a
    // second sign, as in "+-5".
    if (b != e && *b == '+') ++b;
    if (b == e || *b == '+' || (*b == '-' && s[0] == '+')) return false;
    long double v = 0;
    const auto r = std::from_chars(b, e, v);
    // Refuses trailing characters, and "inf" and "nan", which from_chars would accept.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

std::string ziffernVon(std::int32_t m) {
    // Widened to 64 bits because negating the smallest 32-bit value would overflow.
    return std::to_string(m < 0 ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m));
}

// Also stops exponent forms: "1e5" passes realLesen, but its "e" is no digit.
bool nurZiffern(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void endNullenEntfernen(std::string& d) {
    while (d.size() > 1 && d.back() == '0') d.pop_back();
}

} // namespace

// Places the separator by comparing the exponent with the digit count. Mantisse 125 gives 12500
// with Exponent 5, 12.5 with 2 and 0.0125 with -1.
std::string TParamItemFestpunkt::anzeigeText() const {
    if (Mantisse == 0) return "0";
    const std::string d = ziffernVon(Mantisse);
    const int k = static_cast<int>(d.size());
    const int e = Exponent;
    const char sep = platform::decimalSeparator();
    std::string text = Mantisse < 0 ? "-" : "";
    if (e >= k) {
        text += d;
        text.append(static_cast<std::size_t>(e - k), '0');
    } else if (e > 0) {
        text += d.substr(0, static_cast<std::size_t>(e));
        text += sep;
        text += d.substr(static_cast<std::size_t>(e));
    } else {
        text += '0';
        text += sep;
        text.append(static_cast<std::size_t>(-e), '0');
        text += d;
    }
    return text;
}

long double TParamItemFestpunkt::Zahlenwert() const {
    if (Mantisse == 0) return 0;
    // Parsing "0.125e2" as a whole avoids the rounding errors of repeated multiplication by ten.
    const std::string s = (Mantisse < 0 ? "-0." : "0.") + ziffernVon(Mantisse) + "e" + std::to_string(Exponent);
    long double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

void TParamItemFestpunkt::GetAttribut(std::string_view Attribut, std::string& Text) const {
    Text.clear();
    if (Attribut == "Mantisse") Text = std::to_string(Mantisse);
    else if (Attribut == "Exponent") Text = std::to_string(Exponent);
    else if (Attribut == "Inhalt") Text = anzeigeText();
}

TSetzErgebnis TParamItemFestpunkt::SetAttribut(std::string_view Attribut, std::string_view Text) {
    if (Text.empty()) return TSetzErgebnis::Abgelehnt;
    if (Attribut == "Inhalt") return inhaltSetzen(Text);
    if (Attribut != "Mantisse" && Attribut != "Exponent") return TSetzErgebnis::Abgelehnt;
    std::int32_t v;
    if (!TextZuInteger(Text, v)) return TSetzErgebnis::Umwandlungsfehler;
    // The raw fields are set without a check against Min and Max. Exponent keeps only the low
    // byte, so 200 becomes -56.
    if (Attribut == "Mantisse") Mantisse = v;
    else Exponent = static_cast<std::int8_t>(static_cast<std::uint8_t>(v & 0xFF));
    ItemWertGeaendert();
    return TSetzErgebnis::Gesetzt;
}

std::string TParamItemFestpunkt::begrenzen(const std::string& Text, long double Wert) const {
    const auto p = Text.find(platform::decimalSeparator());
    if (p == std::string::npos ||
        static_cast<std::int64_t>(Text.size() - p - 1) <= static_cast<std::int64_t>(MaxNachkommastellen))
        return Text;
    const auto stellen = static_cast<std::uint16_t>(std::clamp(MaxNachkommastellen, 0, 9));
    // Below 0,0001 this comes out in exponent form, which the digit analysis refuses.
    return GleitkommaText(AufStellenRunden(stellen, Wert));
}

std::string TParamItemFestpunkt::NachkommastellenBegrenzen(std::string_view Text) const {
    const std::string t(Text);
    long double x;
    // A text that is no number is cut, not rounded: with two decimals allowed and a comma as
    // separator, "1,239x" becomes "1,23".
    if (realLesen(t, x)) return begrenzen(t, x);
    const auto p = t.find(platform::decimalSeparator());
    if (p == std::string::npos) return t;
    return t.substr(0, p + 1 + static_cast<std::size_t>(std::clamp(MaxNachkommastellen, 0, 9)));
}

TSetzErgebnis TParamItemFestpunkt::inhaltSetzen(std::string_view Text) {
    std::string t = DezimaltrennerAnpassen(ohneBlanks(Text));
    long double x;
    if (!realLesen(t, x) || !WertImBereich(MaxNachkommastellen, x, Min, Max)) return TSetzErgebnis::Abgelehnt;
    t = begrenzen(t, x);

    bool negativ = false;
    if (!t.empty() && t.front() == '-') {
        negativ = true;
        t.erase(0, 1);
    }
    if (!t.empty() && t.front() == '+') t.erase(0, 1);

    std::string d;
    int e;
    const auto p = t.find(platform::decimalSeparator());
    if (p != std::string::npos) {
        // The separator's position is the number of digits before it, and each leading zero
        // dropped lowers it by one. "0,0125" starts with e = 1, loses two zeros and ends as 125
        // with exponent -1.
        e = static_cast<int>(p);
        d = t.substr(0, p) + t.substr(p + 1);
        // Zero is reduced to one digit first, so the loop below does not count its zeros into e.
        if (d.find_first_not_of('0') == std::string::npos) d = "0";
        while (d.size() > 1 && d.front() == '0') {
            d.erase(0, 1);
            --e;
        }
    } else {
        d = t;
        while (d.size() > 1 && d.front() == '0') d.erase(0, 1);
        e = static_cast<int>(d.size());
    }
    // Trailing zeros can go without changing e, which counts from the front: 1200 becomes 12 with
    // exponent 4.
    endNullenEntfernen(d);
    // "-0": with its sign the zero leaves no digit.
    if (!nurZiffern(d) || (negativ && d == "0")) return TSetzErgebnis::Abgelehnt;

    if (d.size() > 9) {
        // The tenth digit alone decides the rounding. "99,99999996" has nine nines and then a 6,
        // so the carry gives 1 and e rises from 2 to 3, which is 100.
        const bool aufrunden = d[9] >= '5';
        d.resize(9);
        if (aufrunden) {
            std::int32_t n = 0;
            std::from_chars(d.data(), d.data() + d.size(), n);
            if (++n == 1000000000) {
                // The carry adds a digit before the point.
                d = "1";
                ++e;
            } else {
                d = std::to_string(n);
            }
        }
        // Rounding can leave new trailing zeros: 1299999996 becomes 130000000 and then 13.
        endNullenEntfernen(d);
    }
    // At most nine digits are left, so the number fits in 32 bits.
    std::int32_t m = 0;
    std::from_chars(d.data(), d.data() + d.size(), m);
    if (negativ) m = -m;
    // Gives zero a single stored form, whatever its text looked like.
    if (m == 0) e = 0;
    Mantisse = m;
    Exponent = static_cast<std::int8_t>(static_cast<std::uint8_t>(e & 0xFF));
    ItemWertGeaendert();
    return TSetzErgebnis::Gesetzt;
}

void TParamItemFestpunkt::SetMin(long double Wert) {
    // Stored first, so that the range check in SetAttribut already uses the new limit. Only a
    // value below it is replaced.
    Min = Wert;
    if (Wert > Zahlenwert()) SetAttribut("Inhalt", GleitkommaText(Wert));
}

void TParamItemFestpunkt::SetMax(long double Wert) {
    // Same order as in SetMin; only a value above the new limit is replaced.
    Max = Wert;
    if (Wert < Zahlenwert()) SetAttribut("Inhalt", GleitkommaText(Wert));
}

bool TParamItemFestpunkt::WerteLesen(const TSection& Sektion, const platform::IniFile*, int) {
    return AttributLesen(Sektion, "Mantisse") && AttributLesen(Sektion, "Exponent");
}

void TParamItemFestpunkt::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int) const {
    SchreibeAttribut(SectionName, "Mantisse", IniFile);
    SchreibeAttribut(SectionName, "Exponent", IniFile);
}

void TParamItemFestpunkt::WertSchreiben(TStream& Stream) const {
    // WertLesen must take the fields in this same order; together they fill the 5 bytes of
    // WertLaenge.
    BinaerSchreiben(Stream, Mantisse);
    BinaerSchreiben(Stream, Exponent);
}

bool TParamItemFestpunkt::WertLesen(TStream& Stream) {
    // If the mantissa cannot be read, the exponent keeps its old value. Neither is compared with
    // the limits here.
    return BinaerLesen(Stream, Mantisse) && BinaerLesen(Stream, Exponent);
}

} // namespace fw
