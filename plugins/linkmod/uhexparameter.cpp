/*
 * Shows a number as eight hexadecimal digits and turns typed digits back into decimal content,
 * with the base class converting around both steps.
 */
#include "plugins/linkmod/uhexparameter.h"

#include "framework/ulisten.h"
#include "framework/uparamitem.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace linkmod {
namespace {

constexpr int kEinheitHex = 17;

} // namespace

THexParameter::THexParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName)
    : fw::TEinheitParameter(std::move(Name), std::move(Bezeichnung), kEinheitHex, fw::BearbeitungEdit,
                            std::move(ObjektName), std::move(ItemName), "Inhalt") {}

// Negative 32-bit numbers are shown by their bit pattern: -1 becomes ffffffff, 255 becomes
// 000000ff. Content that is no number or lies outside 32 bits goes to the base class unchanged.
std::string THexParameter::InhaltZuText(const std::string& Inhalt) {
    std::int64_t wert = 0;
    if (!fw::TextZuInt64(Inhalt, wert) || wert < INT32_MIN || wert > UINT32_MAX)
        return fw::TEinheitParameter::InhaltZuText(Inhalt);
    char text[16];
    std::snprintf(text, sizeof text, "%.8x", static_cast<unsigned>(static_cast<std::uint32_t>(wert)));
    return fw::TEinheitParameter::InhaltZuText(text);
}

std::string THexParameter::TextZuInhalt(const std::string& Text) {
    const std::string t = fw::Trimmen(fw::TEinheitParameter::TextZuInhalt(Text));
    std::size_t erste = t.find_first_not_of('0');
    if (t.empty()) return t;
    // Only zeros were typed; empty text gives npos too and has therefore returned already.
    if (erste == std::string::npos) return "0";
    for (char c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return t;
    // More than 32 bits: a number the item refuses.
    if (t.size() - erste > 8) return "4294967296";
    // At most eight hexadecimal digits remain, so stoull can neither throw nor overflow; "00ff"
    // gives "255".
    return std::to_string(std::stoull(t.substr(erste), nullptr, 16));
}

} // namespace linkmod
