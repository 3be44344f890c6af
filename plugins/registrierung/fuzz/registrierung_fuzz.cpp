// The recording module fed with outside input: a binary image (archive
// records cut short, of another size or type), a parameter file (junk keys,
// depths and column names out of range) or a text set on one of its entries.
// Any input reads without a crash, and whatever it leaves is written as an
// image that reads back to the same image.
#include "plugins/registrierung/u_registrierung_modul.h"

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fwfuzz::TZiel ziel(registrierung::Familie(), "registrierung", registrierung::DeliverableErzeugen,
                              {registrierung::StringsDeutsch, registrierung::StringsDeutschAnzahl});
    return ziel.Eingabe(data, size);
}
