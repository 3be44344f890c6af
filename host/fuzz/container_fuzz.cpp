// Reads arbitrary bytes as a binary module container (no module binds: the
// catalogue is empty), then as a parameter file header.
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir = [] {
        char vorlage[] = "/tmp/hostfuzz-XXXXXX";
        std::string d = ::mkdtemp(vorlage);
        ::setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        host::SetMeldungsResponder([](const host::MeldungsAnfrage& a) { return a.Standard; });
        host::StartdatenInitialisieren({d + "/", {}});
        return d;
    }();
    const std::string datei = dir + "/eingabe.bin";
    std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                 static_cast<std::streamsize>(size));
    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Dateiname = datei;
    try {
        host::Datei->BinaerLesen();
    } catch (const std::exception&) {
    }
    try {
        host::Datei->PruefsummeOk();
        host::Datei->KopfAusDateiLesen();
    } catch (const std::exception&) {
    }
    return 0;
}
