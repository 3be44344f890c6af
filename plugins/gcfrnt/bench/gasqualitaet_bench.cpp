// A gas-quality deliverable (KIVO_BENCH_NS names the family) on the sample
// device's standard: load, refresh, save, read and binary image.
#include KIVO_BENCH_IMPROZESS

#include "framework/bench/u_modulbench.h"

int main(int argc, char** argv) {
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, std::string(KIVO_BENCH_NS::ImProzessName) + ".so"),
                             []() -> fw::TModul& {
                                 static std::unique_ptr<fw::TModul> m = fwbench::MitDatei(
                                     KIVO_BENCH_NS::ModulImProzess(),
                                     std::string(KIVO_DATA_DIR) + "/DE/KIVO-G/1.00/Standard.KVP");
                                 return *m;
                             });
    return fwbench::Ausfuehren(argc, argv);
}
