// Reads arbitrary bytes as a binary module container whose records name the
// base-system module, saves what was read as a parameter file, opens that file
// and writes it back as a container; the bytes are also opened as a parameter
// file (signed first when the first byte is odd, so that its text is read). A
// container that is read brings one record for every module of its device.
#include "Fuzzumgebung.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Katalog.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"
#include "platform/fileio.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The records' module names, read apart from the host's reader.
std::vector<std::string> Satznamen(const std::string& b) {
    std::vector<std::string> namen;
    for (std::size_t pos = 32; pos + 56 <= b.size();) {
        std::string name = b.substr(pos + 4, 32);
        name.resize(std::strlen(name.c_str()));
        namen.push_back(platform::ansiToUtf8(name));
        std::uint32_t n = 0;
        std::memcpy(&n, b.data() + pos + 52, 4);
        pos += 56 + n;
    }
    return namen;
}

// Every module the catalogue lists for the header's device is bound, each has one
// record at most and each with an id one, and no record is of another module.
void Vollstaendig(const host::TDatei& d, const std::string& bytes) {
    std::vector<std::string> liste;
    host::ModulListeLesen(d.Geraet, d.Version, &liste);
    if (d.Module.size() != liste.size()) std::abort();
    const std::vector<std::string> namen = Satznamen(bytes);
    for (const auto& m : d.Module) {
        std::size_t saetze = 0;
        for (const std::string& n : namen) saetze += host::GleichOhneCase(n, m->Name);
        if (saetze > 1 || (m->ModulId != 0 && saetze == 0)) std::abort();
    }
    for (const std::string& n : namen)
        if (!d.ModulMitName(n)) std::abort();
}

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
        if (host::Datei->BinaerLesen()) {
            Vollstaendig(*host::Datei, bytes);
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
