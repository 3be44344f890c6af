// The DSfG requester of edition 2.00 fed with outside input: a binary image
// (records cut short, of unknown kinds, more of a kind than the file had), a
// parameter file (sections of every kind, junk keys and meanings, triggers
// and addresses out of range) or a text set on one of its entries. A read
// adds its queries, data elements and settings to the ones there; before each
// input they are deleted again. Any input reads without a crash, and whatever
// it leaves is written as an image that reads back to the same image; its
// print is collected too.
#include "plugins/dsfg/u_dsfgmodul.h"

#include "framework/fuzz/u_modulfuzz.h"
#include "framework/testing/improzess.h"

namespace {

void leeren(dsfg::TDSfGModul& m) {
    for (std::int32_t b : {dsfg::B_Gruppe, dsfg::B_DP2DSfG, dsfg::B_DSfG2DP, dsfg::B_Einstellung, dsfg::B_DP2Einstell,
                           dsfg::B_GruppeExtern, dsfg::B_EinstellungExtern, dsfg::B_Einstell2DP})
        if (dsfg::TPB_Sammlung* s = m.Sammlung(b))
            while (!s->Bloecke().empty()) m.Loeschen(b, s->Bloecke().back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fwfuzz::TZiel ziel(dsfg::Familie(), "dsfg_200", dsfg::DeliverableErzeugen,
                              {dsfg::StringsDeutsch, dsfg::StringsDeutschAnzahl});
    leeren(static_cast<dsfg::TDSfGModul&>(*ziel.Modul));
    return ziel.Eingabe(data, size, false);
}
