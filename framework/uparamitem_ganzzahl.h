#pragma once
// The common part of the integer kinds (Byte, Word, DWord, Int): a value of the
// kind's own width between two limits, shown and set as a decimal text.

#include "framework/ubinaer.h"
#include "framework/uparamitem.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace fw {

// Umbrechen: a new limit outside the kind's range is taken modulo 2^32 (DWord,
// Int); otherwise such a limit changes nothing (Byte, Word).
template <typename T, bool Umbrechen>
class TParamItemGanzzahl : public TParamItem {
public:
    using Typ = T;

    explicit TParamItemGanzzahl(std::string_view Name) : TParamItem(Name) {}

    T Wert = 0;
    T Min = std::numeric_limits<T>::min();
    T Max = std::numeric_limits<T>::max();

    // "Inhalt": the value in decimal; other names leave Text as it is.
    void GetAttribut(std::string_view Attribut, std::string& Text) const override {
        if (Attribut == "Inhalt") Text = std::to_string(Wert);
    }

    // "Inhalt": a number within Min and Max is taken; anything else is refused.
    TSetzErgebnis SetAttribut(std::string_view Attribut, std::string_view Text) override {
        T v;
        if (Attribut != "Inhalt" || !annehmbar(Text, v)) return TSetzErgebnis::Abgelehnt;
        Wert = v;
        ItemWertGeaendert();
        return TSetzErgebnis::Gesetzt;
    }

    std::optional<std::string> AttributNachSetzen(std::string_view Attribut, std::string_view Text) const override {
        if (Attribut != "Inhalt") return std::nullopt;
        T v;
        return std::to_string(annehmbar(Text, v) ? v : Wert);
    }

    long double GetMin() const override { return Min; }
    long double GetMax() const override { return Max; }

    void SetMin(long double Grenze) override {
        T n;
        if (!grenzeUmwandeln(Grenze, n)) return;
        Min = n;
        if (Grenze > static_cast<long double>(Wert)) SetAttribut("Inhalt", std::to_string(n));
    }

    void SetMax(long double Grenze) override {
        T n;
        if (!grenzeUmwandeln(Grenze, n)) return;
        Max = n;
        if (Grenze < static_cast<long double>(Wert)) SetAttribut("Inhalt", std::to_string(n));
    }

    void SetGrenzen(std::optional<long double> Unten, std::optional<long double> Oben) override {
        T n;
        if (Unten && grenzeUmwandeln(*Unten, n)) Min = n;
        if (Oben && grenzeUmwandeln(*Oben, n)) Max = n;
    }

protected:
    std::int32_t WertLaenge() const override { return sizeof(T); }
    void WertSchreiben(TStream& Stream) const override { BinaerSchreiben(Stream, Wert); }
    bool WertLesen(TStream& Stream) override { return BinaerLesen(Stream, Wert); }

private:
    bool annehmbar(std::string_view Text, T& Neu) const {
        std::int64_t v;
        if (!TextZuInt64(Text, v) || v < static_cast<std::int64_t>(Min) || v > static_cast<std::int64_t>(Max))
            return false;
        Neu = static_cast<T>(v);
        return true;
    }

    static bool grenzeUmwandeln(long double Grenze, T& n) {
        const long double f = std::floor(Grenze);
        if constexpr (Umbrechen) {
            // Beyond the 64-bit range (and NaN) there is no whole part to take.
            if (!(f >= -9.2e18L && f <= 9.2e18L)) return false;
            n = static_cast<T>(static_cast<std::uint32_t>(static_cast<std::int64_t>(f)));
        } else {
            if (!(f >= std::numeric_limits<T>::min() && f <= std::numeric_limits<T>::max())) return false;
            n = static_cast<T>(f);
        }
        return true;
    }
};

} // namespace fw
