#pragma once
// An item of one byte shown as a one-character text: the byte is the
// Windows-1252 code of the character.

#include "framework/uparamitem.h"

#include <cstdint>

namespace fxlink {

class TParamItemChar2 : public fw::TParamItem {
public:
    explicit TParamItemChar2(std::string_view Name) : fw::TParamItem(Name) {}

    std::uint8_t Wert = 0;

    // "Inhalt" (exactly): the character of the byte; other names leave Text.
    void GetAttribut(std::string_view Attribut, std::string& Text) const override;
    // "Inhalt": the first character of Text. An empty text or a character
    // without a Windows-1252 code leaves the byte as it is.
    fw::TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;

protected:
    std::int32_t WertLaenge() const override { return 1; }
    void WertSchreiben(fw::TStream& Stream) const override;
    bool WertLesen(fw::TStream& Stream) override;
};

} // namespace fxlink
