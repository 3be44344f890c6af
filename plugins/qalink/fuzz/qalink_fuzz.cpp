// The gas-quality link module fed with outside input: a binary image (records
// cut short, more source or export records than objects, a source record of
// another edition's size), a parameter file (junk keys and limits, unknown
// addresses) or a text set on one of its entries. Any input reads without a
// crash, and whatever it leaves is written as an image that reads back to the
// same image.
#include "plugins/qalink/u_improzess.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<fw::TModul> m = qalink::ModulImProzess(qalink::TEdition::qalink200);
    static const std::vector<std::uint8_t> anfang = fwfuzz::Bild(*m);
    m->StrukturGeaendert = false;
    return fwfuzz::ModulEingabe(*m, anfang, data, size);
}
