#pragma once
// Item of one byte shown as "1" (any non-zero byte) or "0"; no limits. The byte
// read from a binary image is kept as it is and written back unchanged.

#include "framework/uparamitem.h"

namespace fw {

class TParamItemBool : public TParamItem {
public:
    using TParamItem::TParamItem;

    std::uint8_t Wert = 0;

    void GetAttribut(std::string_view Attribut, std::string& Text) const override;
    // "Inhalt": exactly "1" gives 1, any other text 0.
    TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;
    std::optional<std::string> AttributNachSetzen(std::string_view Attribut, std::string_view Text) const override {
        if (Attribut != "Inhalt") return std::nullopt;
        return std::string(Text == "1" ? "1" : "0");
    }

protected:
    std::int32_t WertLaenge() const override { return 1; }
    void WertSchreiben(TStream& Stream) const override;
    bool WertLesen(TStream& Stream) override;
};

} // namespace fw
