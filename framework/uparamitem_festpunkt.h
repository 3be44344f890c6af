#pragma once
// Decimal number as the device stores it: a mantissa of at most nine significant
// digits and an exponent that counts the digits before the decimal point, so the
// value is 0.d1d2...dk * 10^Exponent (Mantisse 125, Exponent 2 is 12.5).
// Binary field: Mantisse 4 bytes, Exponent 1 byte, both two's complement.

#include "framework/uparamitem.h"

#include <cstdint>
#include <string>

namespace fw {

class TParamItemFestpunkt : public TParamItem {
public:
    explicit TParamItemFestpunkt(std::string_view Name) : TParamItem(Name) {}

    std::int32_t Mantisse = 0;
    std::int8_t Exponent = 0;
    long double Min = -999999999.0L;
    long double Max = 999999999.0L;
    // The most decimals a text may carry; also the tolerance of the range check.
    std::int32_t MaxNachkommastellen = 9;

    // "Mantisse", "Exponent" (the raw fields) and "Inhalt" (the number with the
    // process decimal separator); any other name gives the empty text.
    void GetAttribut(std::string_view Attribut, std::string& Text) const override;
    // An empty text changes nothing. "Mantisse" and "Exponent" take integers
    // (anything else is a conversion failure); "Inhalt" takes a number within the
    // limits, rounded to MaxNachkommastellen decimals and nine significant digits.
    TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override;

    long double GetMin() const override { return Min; }
    long double GetMax() const override { return Max; }
    void SetMin(long double Wert) override;
    void SetMax(long double Wert) override;
    void SetGrenzen(std::optional<long double> Unten, std::optional<long double> Oben) override {
        if (Unten) Min = *Unten;
        if (Oben) Max = *Oben;
    }

    // A text with more than MaxNachkommastellen decimals, rounded to them.
    std::string NachkommastellenBegrenzen(std::string_view Text) const;
    // The value as a real.
    long double Zahlenwert() const;

protected:
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
    void WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int Modus) const override;
    std::int32_t WertLaenge() const override { return 5; }
    void WertSchreiben(TStream& Stream) const override;
    bool WertLesen(TStream& Stream) override;

private:
    std::string anzeigeText() const;
    TSetzErgebnis inhaltSetzen(std::string_view Text);
    std::string begrenzen(const std::string& Text, long double Wert) const;
};

} // namespace fw
