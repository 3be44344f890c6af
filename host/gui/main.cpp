// KIVOPARA, the parametrization program.
#include "host/gui/Fenster2.h"
#include "host/gui/Start.h"

int main(int argc, char** argv) {
    host::Fenster2Einsetzen();
    return host::KivoparaMain(argc, argv);
}
