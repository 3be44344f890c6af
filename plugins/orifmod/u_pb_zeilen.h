#pragma once
// A block whose entries are rows (the converter family's row rules): made
// for the block's edition by creation rank, shown in row order.
#include "plugins/convmod/u_regeln.h"
#include "plugins/orifmod/edition.h"

#include "framework/uparamblock.h"

#include <span>
#include <string>
#include <vector>

namespace orifmod {

// A caption of the converter's rows: the converter's string of that number
// in the current language (with its newest edition's changes), or the
// framework's; empty when neither has it.
std::string UmwerterText(int Nummer);

class TPB_Zeilen : public fw::TParameterBlock {
public:
    TPB_Zeilen(const TOrifmodEdition& Edition, const std::string& Name, const std::string& Bezeichnung,
               const char* Objekt, std::span<const TParamZeile> Zeilen,
               convmod::TUnterblock<TOrifmodEdition> Unterblock = {}, const std::string& Ziffer = {})
        : fw::TParameterBlock(Name, Bezeichnung, fw::BearbeitungKeine), edition_(Edition) {
        // Exports are named with the instance digit.
        if (!Ziffer.empty()) convmod::ExportnamenSetzen<TOrifmodEdition>(eintraege_, Ziffer);
        convmod::Bauen<TOrifmodEdition>(eintraege_, edition_, Name, Objekt, Zeilen, std::move(Unterblock));
    }
    fw::TParamListe GetKinder() override { return eintraege_.Liste(); }
    const fw::TEintraege& Eintraege() const { return eintraege_; }
    // The entry of that key, the block's name put before a key starting with ".".
    fw::TParameter* P(const char* Schluessel) const { return eintraege_.P(Schluessel); }

    // Shows or hides the entry of that key; an edition without it is left alone.
    void Zeigen(const char* Schluessel, bool Wert) const { eintraege_.Sichtbar(Schluessel, Wert); }

protected:
    // A block whose class builds its rows itself.
    TPB_Zeilen(const TOrifmodEdition& Edition, const std::string& Name, const std::string& Bezeichnung)
        : fw::TParameterBlock(Name, Bezeichnung, fw::BearbeitungKeine), edition_(Edition) {}
    // Creates the converter's rows (with the orifice changes) present in
    // Umwerter, bound to object Objekt, captioned by the converter's strings
    // unless changed; Hilfe: the help context of rows that give none.
    void UmwerterBauen(const convmod::TConvmodEdition& Umwerter, const char* Objekt,
                       const std::vector<convmod::TParamZeile>& Zeilen, int Hilfe = 0);

    const TOrifmodEdition& edition_;
    fw::TEintraege eintraege_;
};

// The strategy choices of the transmitters and the gas quality.
inline constexpr fw::TWertZeile StrategieWerte[] = {{0, 64}, {1, 157}, {2, 158}};

} // namespace orifmod
