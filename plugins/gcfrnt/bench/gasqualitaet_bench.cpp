// A gas-quality deliverable (KIVO_BENCH_NS names the family) on the sample
// device's standard: load, refresh, save, read and binary image.
#include KIVO_BENCH_IMPROZESS

#include "framework/bench/u_modulbench.h"
#include "platform/fileio.h"

int main(int argc, char** argv) {
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, std::string(KIVO_BENCH_NS::ImProzessName) + ".so"),
                             []() -> fw::TModul& {
                                 static std::unique_ptr<fw::TModul> m = [] {
                                     auto neu = KIVO_BENCH_NS::ModulImProzess();
                                     auto standard = platform::IniFile::fromBytes(
                                         platform::readFile(std::string(KIVO_DATA_DIR) +
                                                            "/DE/KIVO-G/1.00/Standard.KVP"),
                                         "Standard.KVP");
                                     neu->LeseIni(standard, 1);
                                     neu->RefNrVergeben();
                                     neu->Aktualisieren();
                                     return neu;
                                 }();
                                 return *m;
                             });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
