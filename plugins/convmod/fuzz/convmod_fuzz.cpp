// The first volume converter of edition 2.05 fed with outside input: a binary
// image (records cut short, of another size or type), a parameter file (junk
// keys, choices and methods outside their lists, counter orders out of range)
// or a text set on one of its entries. Any input reads without a crash, and
// whatever it leaves is written as an image that reads back to the same image.
#include "plugins/convmod/edition.h"
#include "convmod/strings.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fwfuzz::TZiel ziel(convmod::Familie(), "convmod1_205", convmod::DeliverableErzeugen,
                              {convmod::StringsDeutsch, convmod::StringsDeutschAnzahl});
    return ziel.Eingabe(data, size);
}
