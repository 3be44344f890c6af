// The calculation module fed with outside input: a binary image (counter
// records cut short or more of them than there are), a parameter file (junk
// keys, links to unknown exports, cycles out of range) or a text set on one of
// its entries. Any input reads without a crash, and whatever it leaves is
// written as an image that reads back to the same image.
#include "plugins/calcmod/u_calcmodul.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fwfuzz::TZiel ziel(calcmod::Familie(), "calcmod_200", calcmod::DeliverableErzeugen,
                              {calcmod::StringsDeutsch, calcmod::StringsDeutschAnzahl});
    return ziel.Eingabe(data, size);
}
