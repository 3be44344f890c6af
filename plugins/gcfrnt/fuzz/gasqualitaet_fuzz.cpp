// A gas-quality module (KIVO_FUZZ_NS names the family) fed with outside input:
// images of another size or edition, parameter files with junk keys and
// protocols, modes or streams outside their lists, texts on any entry.
#include KIVO_FUZZ_IMPROZESS

#include "framework/fuzz/u_modulfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<fw::TModul> m = KIVO_FUZZ_NS::ModulImProzess();
    static const std::vector<std::uint8_t> anfang = fwfuzz::Bild(*m);
    return fwfuzz::ModulEingabe(*m, anfang, data, size);
}
