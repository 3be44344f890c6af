// legalconv_210: the library loaded and unloaded as the host does it, and the
// module's refresh, parameter-file save and read and binary image, in process.
#include "plugins/legalconv/u_improzess.h"

#include "framework/bench/u_modulbench.h"
#include "platform/fileio.h"

int main(int argc, char** argv) {
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, "legalconv_210.so"), []() -> fw::TModul& {
        static std::unique_ptr<fw::TModul> m = [] {
            auto neu = legalconv::ModulImProzess(legalconv::TEdition::legalconv_210);
            // The sample device's standard as the content.
            auto standard = platform::IniFile::fromBytes(
                platform::readFile(std::string(KIVO_DATA_DIR) + "/DE/KIVO-L/2.10/Standard.KVP"), "Standard.KVP");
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
