// legalconv_210: the library loaded and unloaded as the host does it, and the
// module's refresh, parameter-file save and read and binary image, in process.
#include "plugins/legalconv/u_improzess.h"

#include "framework/bench/u_modulbench.h"

int main(int argc, char** argv) {
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, "legalconv_210.so"), []() -> fw::TModul& {
        // The sample device's standard as the content.
        static std::unique_ptr<fw::TModul> m =
            fwbench::MitDatei(legalconv::ModulImProzess(legalconv::TEdition::legalconv_210),
                              std::string(KIVO_DATA_DIR) + "/DE/KIVO-L/2.10/Standard.KVP");
        return *m;
    });
    return fwbench::Ausfuehren(argc, argv);
}
