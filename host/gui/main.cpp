// KIVOPARA, the parametrization program.
#include "host/gui/Start.h"

int main(int argc, char** argv) { return host::KivoparaMain(argc, argv); }
