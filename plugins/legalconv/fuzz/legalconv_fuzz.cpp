// The legal-metrology converter's module fed with outside input: a binary image
// (records cut short, of another size or type), a parameter file (junk keys,
// limits out of range or no numbers) or a text set on one of its entries. Any
// input reads without a crash, and whatever it leaves is written as an image
// that reads back to the same image.
#include "plugins/legalconv/u_improzess.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<fw::TModul> m = legalconv::ModulImProzess(legalconv::TEdition::legalconv_210);
    static const std::vector<std::uint8_t> anfang = fwfuzz::Bild(*m);
    return fwfuzz::ModulEingabe(*m, anfang, data, size);
}
