#pragma once
// A modem command: a text item whose bytes go to and come from the device as
// they are (no 7-bit character mapping), so "$", "\" and "~" survive the image
// and "Ä" is sent as that byte.

#include "framework/uparamitem_string.h"

namespace rdtmod {

class TParamItemModemString : public fw::TParamItemString {
public:
    using fw::TParamItemString::TParamItemString;

    // "Inhalt": the text cut to MaxLaenge; only control characters are removed.
    fw::TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;
    std::string NachGeraet(std::string_view Text) const override { return std::string(Text); }
    std::string VonGeraet(std::string_view Text) const override { return std::string(Text); }

protected:
    bool WerteLesen(const fw::TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;

private:
    std::string bereinigen(std::string_view Ansi) const;
};

} // namespace rdtmod
