// Reads arbitrary bytes as a binary module container whose records name the
// base-system module, saves what was read as a parameter file, opens that file
// and writes it back as a container; the bytes are also opened as a parameter
// file (signed first when the first byte is odd, so that its text is read).
#include "Fuzzumgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::unique_ptr<host::TDatei> NeueDatei(const std::string& pfad) {
    auto d = std::make_unique<host::TDatei>();
    d->Dateiname = pfad;
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = hostfuzz::Programmordner();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string container = dir + "eingabe.bin";
    const std::string kvp = dir + "eingabe.kvp";
    try {
        platform::writeFileAtomic(container, bytes);
        host::Datei = NeueDatei(container);
        if (host::Datei->BinaerLesen() && !host::Datei->Module.empty()) {
            if (!host::Datei->SpeichernAls(kvp, host::ModusNachBinaer)) std::abort();
            host::Datei = NeueDatei(kvp);
            host::Datei->Geraet = "KIVO-B";
            host::Datei->Version = "4.10";
            if (host::Datei->Oeffnen()) {
                host::Datei->Dateiname = container;
                host::Datei->BinaerSchreiben();
            }
        }
    } catch (const std::exception&) {
    }
    try {
        platform::writeFileAtomic(kvp, size > 0 && (data[0] & 1) ? host::MitPruefsumme(bytes) : bytes);
        host::Datei = NeueDatei(kvp);
        if (host::Datei->Oeffnen() && !host::Datei->Module.empty())
            host::Datei->Speichern(host::ModusNormal);
    } catch (const std::exception&) {
    }
    host::Datei.reset();
    return 0;
}
