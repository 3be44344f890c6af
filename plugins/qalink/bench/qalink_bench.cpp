// qalink200: the library loaded as the host does it, and with both sources in
// use (one on the bus, one linked) the module's refresh, save, read and binary image.
#include "plugins/qalink/u_improzess.h"

#include "framework/bench/u_modulbench.h"
#include "framework/uparabasis.h"
#include "platform/fileio.h"

int main(int argc, char** argv) {
    // Freed before the framework's registries go at exit.
    std::unique_ptr<fw::TModul> voll;
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, "qalink200.so"), [&voll]() -> fw::TModul& {
        if (!voll) {
            voll = qalink::ModulImProzess(qalink::TEdition::qalink200);
            voll->SucheParameter("Gasqualitaet.EADR1")->SetInhalt("65");
            voll->SucheParameter("Gasqualitaet2.IMP_ORDNR")->SetInhalt("3.4.0");
            voll->RefNrVergeben();
        }
        fw::AktuellesModul = voll.get();
        return *voll;
    });
    const int ergebnis = fwbench::Ausfuehren(argc, argv);
    fw::AktuellesModul = nullptr;
    voll.reset();
    return ergebnis;
}
