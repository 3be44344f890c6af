#pragma once
// The GSM PIN: a text item whose value is the plain digits in memory and in
// the binary image; the parameter file holds it in a transformed digit form.

#include "framework/uparamitem_string.h"

namespace rdtmod {

class TParamItemPIN : public fw::TParamItemString {
public:
    explicit TParamItemPIN(std::string_view Name) : fw::TParamItemString(Name) { MaxLaenge = 16; }

    // Every digit d becomes 9 - d and the order is reversed; its own inverse.
    // Other characters keep their value, so nothing is lost.
    static std::string ZiffernWandeln(std::string_view Text);

protected:
    // Without its value key the PIN keeps its value.
    bool WerteLesen(const fw::TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
};

} // namespace rdtmod
