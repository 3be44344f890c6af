#pragma once
// A number shown with the text of its physical unit; it follows module-wide
// unit changes, converting limits, decimals and (once loaded) its content.

#include "framework/uparameter.h"

#include <optional>

namespace fw {

class TEinheitParameter : public TParameter {
public:
    TEinheitParameter(std::string Name, std::string Bezeichnung, int Einheit,
                      std::uint8_t Bearbeitungsart, std::string ObjektName, std::string ItemName,
                      std::string Attribut);

    int Einheit = 0;
    bool FolgtEinheit = true;
    // The number is a difference of two values (a hysteresis): a unit change
    // scales it and adds no offset.
    bool Differenz = false;

    std::string InhaltZuText(const std::string& Inhalt) override;
    std::string TextZuInhalt(const std::string& Text) override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    // Converts limits, decimals and (once loaded) the content to NeueEinheit.
    // A unit change is never refused by a check of the module (the other limit
    // of a pair may still hold the old unit's number): a converted number
    // beyond the item's limits takes the limit. Back in a unit it came from,
    // the parameter holds again what it held there, as long as nothing else
    // changed it in between. Limits set while a file is read leave the number
    // read as it is.
    void SetEinheit(int NeueEinheit);

private:
    // The unit text shown after the content; none for codes 0 and 33.
    std::string einheitText() const;

    struct TGrenzen {
        long double Min = 0, Max = 0;
        std::int32_t Stellen = 9;  // decimals of a fixed-point item
        bool operator==(const TGrenzen&) const = default;
    };
    // What the parameter held in the unit of a chain of changes started from,
    // and what the last change left.
    template <class T>
    struct TUrsprung {
        int Einheit;
        T Dort, Hier;
    };
    // The value held in Nach before, when the changes since left Jetzt as it
    // is; otherwise none (and Jetzt in the unit now starts a new chain).
    template <class T>
    std::optional<T> zurueck(std::optional<TUrsprung<T>>& Ursprung, const T& Jetzt, int Nach) const;
    TGrenzen grenzen() const;
    void grenzenSetzen(const TGrenzen& G);
    // The converted content set without the module's check; a number beyond
    // the limits takes the limit. False when the item takes neither.
    bool umgerechnetSetzen(const std::string& Text);

    std::optional<TUrsprung<TGrenzen>> grenzenUrsprung_;
    std::optional<TUrsprung<std::string>> inhaltUrsprung_;
};

} // namespace fw
