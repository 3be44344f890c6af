#include "framework/u_ipparameter.h"

#include "framework/uparamitem.h"


namespace fw {

TIPParameter::TIPParameter(std::string Name_, std::string Bezeichnung_, std::string ObjektName_,
                           std::string ItemName_, std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), BearbeitungEdit, std::move(ObjektName_),
                 std::move(ItemName_), std::move(Attribut_)) {}

std::string TIPParameter::InhaltZuText(const std::string& Inhalt) {
    std::int64_t zahl = 0;
    if (!TextZuInt64(Inhalt, zahl)) zahl = 0;
    // Through the unsigned cast a negative stored number keeps its low 32 bits: -1 shows as
    // 255.255.255.255.
    const auto u = static_cast<std::uint64_t>(zahl);
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (i) text += '.';
        text += std::to_string((u >> (8 * i)) & 0xFF);
    }
    return text;
}

std::string TIPParameter::TextZuInhalt(const std::string& Text) {
    std::string teile[4];
    std::size_t anfang = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t punkt = Text.find('.', anfang);
        // Fewer than three dots give an empty content, as does a part that is no number from 0 to
        // 255.
        if (punkt == std::string::npos) return {};
        teile[i] = Text.substr(anfang, punkt - anfang);
        anfang = punkt + 1;
    }
    teile[3] = Text.substr(anfang);
    std::uint32_t wert = 0;
    for (int i = 0; i < 4; ++i) {
        std::int32_t zahl = 0;
        if (!TextZuInteger(Trimmen(teile[i]), zahl) || zahl < 0 || zahl > 255)
            return {};
        wert |= static_cast<std::uint32_t>(zahl) << (8 * i);
    }
    return std::to_string(wert);
}

} // namespace fw
