#pragma once
// The converter family's rules over the framework's rows: a block built from
// its rows with the family's sub-blocks, export names formatted with the
// instance digit, a pair of limits and the captions and units of a mass
// meter. Shared with the orifice converters, whose rows are other ones.
#include "framework/u_zeilen.h"
#include "framework/uparabasis.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

namespace fw {
class TParameter;
} // namespace fw

namespace convmod {

// A child block the family makes for a sub-block row (null: the edition has none).
template <class D>
using TUnterblock = std::function<std::unique_ptr<fw::TBasisParam>(const fw::TParamZeile<D>& Zeile)>;

// Creates the present rows of the edition under block Block, bound to object
// Objekt unless a row names its own.
template <class D>
void Bauen(fw::TEintraege& Eintraege, const D& Edition, const std::string& Block, const std::string& Objekt,
           std::type_identity_t<std::span<const fw::TParamZeile<D>>> Zeilen, TUnterblock<D> Unterblock = {}) {
    if (Unterblock)
        Eintraege.Unterblock = [Unterblock](const void* z) {
            return Unterblock(*static_cast<const fw::TParamZeile<D>*>(z));
        };
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Block, .Objekt = Objekt}, Zeilen);
}

// The display name of an export: its name string formatted with the instance
// digit (and with Richtung as a second, number argument when it is not 0).
std::string ExportName(int Name, int Richtung, const std::string& Ziffer);

// Export rows of descriptor D named by ExportName with that digit.
template <class D>
void ExportnamenSetzen(fw::TEintraege& Eintraege, const std::string& Ziffer) {
    Eintraege.Exportname = [Ziffer](const void* z, int) {
        const auto& x = *static_cast<const fw::TExportZeile<D>*>(z);
        return ExportName(x.Name, x.Richtung, Ziffer);
    };
}

// The family's row of an export created from rows of descriptor D.
template <class D>
const fw::TExportZeile<D>& ZeileVon(const fw::TEintragExport& Export) {
    return *static_cast<const fw::TExportZeile<D>*>(Export.Zeile);
}

// A lower and an upper limit that refuse, silently, a content putting the
// lower one above the upper one (a non-number is refused too).
void GrenzenPaar(fw::TParameter* Unten, fw::TParameter* Oben);

// A parameter whose caption and unit differ for a mass meter; a caption 0
// stays, a unit 0 is none.
struct TMasseZeile {
    const char* Name;
    int Volumen, Masse;
    int EinheitVolumen = 0, EinheitMasse = 0;
};
void MasseUmschalten(const fw::TEintraege& Eintraege, std::span<const TMasseZeile> Zeilen, bool Masse);

} // namespace convmod
