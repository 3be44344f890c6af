// The monitoring module fed with outside input: a binary image (records cut
// short, a message record of another edition's size, unknown kinds), a
// parameter file (junk "Bedeutung" keys, masks out of range, mode-4 kinds) or
// a text set on one of its entries. Any input reads without a crash, and
// whatever it leaves is written as an image that reads back to the same image.
#include "plugins/supvmod/u_improzess.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<fw::TModul> m = supvmod::ModulImProzess(supvmod::TEdition::supvmod_311);
    static const std::vector<std::uint8_t> anfang = fwfuzz::Bild(*m);
    // The host takes the structure anew after each change and clears the mark.
    m->StrukturGeaendert = false;
    return fwfuzz::ModulEingabe(*m, anfang, data, size);
}
