/*
 * Converts an address between the decimal number its item stores and the octets shown to the user,
 * such as 258 and "2-1". OktettText and OktettInhalt do the work and depend only on their
 * arguments; the parameter class passes in its own octet count and order. Showing tolerates any
 * content, while entering refuses a text that does not fit and reports that as an empty string.
 */
#include "plugins/iec870/u_iecstrukt_parameter.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace iec870 {
namespace {

// The whole text must be one integer apart from outer spaces; trailing characters, an empty text
// or an overflow give nullopt.
std::optional<long long> ganzzahl(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

std::string OktettText(const std::string& Inhalt, int k, bool Gedreht) {
    const std::uint32_t v = static_cast<std::uint32_t>(ganzzahl(Inhalt).value_or(0));
    if (k < 1 || k > 4) k = 4;
    std::string s;
    for (int i = 0; i < k; ++i) {
        // Octet n counts from the least significant. For 258 with k = 2 and Gedreht, i = 0 picks
        // octet 1 (value 1) and i = 1 picks octet 0 (value 2): "1-2".
        const int n = Gedreht ? k - 1 - i : i;
        if (i) s += '-';
        s += std::to_string((v >> (8 * n)) & 0xFF);
    }
    return s;
}

std::string OktettInhalt(const std::string& Text, int k, bool Gedreht) {
    // Outside 1 to 4 the text is one octet value.
    const int teile = k >= 1 && k <= 4 ? k : 1;
    std::vector<long long> p;
    std::string_view rest = Text;
    for (int i = 0; i < teile; ++i) {
        std::string_view teil = rest;
        // The last piece takes everything that is left, so a surplus "-" stays inside it and
        // ganzzahl refuses it.
        if (i < teile - 1) {
            const std::size_t strich = rest.find('-');
            if (strich == std::string_view::npos) return {};
            teil = rest.substr(0, strich);
            rest.remove_prefix(strich + 1);
        }
        const std::optional<long long> v = ganzzahl(teil);
        if (!v || *v < 0 || *v > 255) return {};
        p.push_back(*v);
    }
    std::uint64_t wert = 0;
    for (int i = 0; i < teile; ++i) {
        // The reverse of OktettText: "1-2" with Gedreht puts 1 at bit 8 and 2 at bit 0, which
        // makes 258.
        const int n = Gedreht && k >= 1 && k <= 4 ? teile - 1 - i : i;
        wert |= static_cast<std::uint64_t>(p[static_cast<std::size_t>(i)]) << (8 * n);
    }
    return std::to_string(wert);
}

TIECStruktParameter::TIECStruktParameter(std::string Name, std::string Bezeichnung, std::string ObjektName,
                                         std::string ItemName, std::string Attribut, bool Gedreht_)
    : fw::TParameter(std::move(Name), std::move(Bezeichnung), fw::BearbeitungEdit, std::move(ObjektName),
                     std::move(ItemName), std::move(Attribut)),
      Gedreht(Gedreht_) {}

// Oktette is read at each conversion, so a new address length shows the next time the text is
// asked for.
std::string TIECStruktParameter::InhaltZuText(const std::string& Inhalt) { return OktettText(Inhalt, Oktette, Gedreht); }

std::string TIECStruktParameter::TextZuInhalt(const std::string& Text) { return OktettInhalt(Text, Oktette, Gedreht); }

} // namespace iec870
