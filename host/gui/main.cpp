// KIVOPARA, the parametrization program.
#include "host/gui/Fenstereinsatz.h"
#include "host/gui/Start.h"

int main(int argc, char** argv) {
    host::FensterEinsetzen();
    return host::KivoparaMain(argc, argv);
}
