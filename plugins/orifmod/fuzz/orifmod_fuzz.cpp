// The first orifice converter of edition 2.0.4 fed with outside input: a
// binary image (records cut short, of another size or type, a zb table of
// another shape), a parameter file (junk keys, standards and methods outside
// their lists) or a text set on one of its entries. Any input reads without a
// crash, and whatever it leaves is written as an image that reads back to the
// same image.
#include "plugins/orifmod/edition.h"
#include "orifmod/strings.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fwfuzz::TZiel ziel(orifmod::Familie(), "orifmod1_204", orifmod::DeliverableErzeugen,
                              {orifmod::StringsDeutsch, orifmod::StringsDeutschAnzahl});
    return ziel.Eingabe(data, size);
}
