// The monitoring 1.1 edition with its gas quality fed with outside input: a
// binary image (a gas-quality record cut short or of another edition's size,
// an unclaimed record that brings the sums made on demand), a parameter file
// (unknown addresses, junk linkage) or a text set on one of its entries. Any
// input reads without a crash, and whatever it leaves is written as an image
// that reads back to the same image.
#include "plugins/supvmod/u_gasqualitaet.h"
#include "plugins/supvmod/u_improzess.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<supvmod::TUmwertungBetrieblichModul> m = supvmod::ModulImProzess(
        supvmod::TEdition::supvmod_101, &supvmod::GasquaVorbereiten(supvmod::TEdition::supvmod_101, fw::TSprache::Deutsch));
    static const std::vector<std::uint8_t> anfang = fwfuzz::Bild(*m);
    // Back to the starting structure: an input may have made the sums.
    m->ZusatzAnfordern(false);
    // The host takes the structure anew after each change and clears the mark.
    m->StrukturGeaendert = false;
    return fwfuzz::ModulEingabe(*m, anfang, data, size, false);
}
