#pragma once
// A block whose entries are rows (the converter family's row builder): made
// in creation order, listed in child order.
#include "plugins/convmod/u_zeilen.h"

#include "framework/uparamblock.h"

#include <span>
#include <string>

namespace orifmod {

using convmod::TEintraege;
using convmod::TParamArt;
using convmod::TParamZeile;
using convmod::TWertText;
using convmod::TExportZeile;

class TPB_Zeilen : public fw::TParameterBlock {
public:
    TPB_Zeilen(const std::string& Name, const std::string& Bezeichnung, const char* Objekt,
               std::span<const TParamZeile> Zeilen, std::span<const char* const> Kinder,
               TEintraege::TUnterblock Unterblock = nullptr)
        : fw::TParameterBlock(Name, Bezeichnung, fw::BearbeitungKeine), kinder_(Kinder) {
        eintraege_.Bauen(Name, Objekt, Zeilen, Unterblock);
    }
    fw::TParamListe GetKinder() override { return eintraege_.Liste(kinder_); }
    const TEintraege& Eintraege() const { return eintraege_; }
    // The entry of that key, the block's name put before a key starting with ".".
    fw::TParameter* P(const char* Schluessel) const {
        return eintraege_.P(Schluessel[0] == '.' ? Name + Schluessel : std::string(Schluessel));
    }

    // Shows or hides the entry of that key; an edition without it is left alone.
    void Zeigen(const char* Schluessel, bool Wert) const {
        eintraege_.Sichtbar(Schluessel[0] == '.' ? Name + Schluessel : std::string(Schluessel), Wert);
    }

protected:
    TEintraege eintraege_;

private:
    std::span<const char* const> kinder_;
};

// The strategy choices of the transmitters and the gas quality.
inline constexpr TWertText StrategieWerte[] = {{0, 64}, {1, 157}, {2, 158}};

} // namespace orifmod
