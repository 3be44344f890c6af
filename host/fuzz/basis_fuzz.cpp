// Base-system deliverables of several editions (4.10, the older 3.11 and 4.00,
// the English 4.11) driven through their exports as the host drives them:
// arbitrary bytes as the binary image (SetBinaerdaten, SetBinaer) or as the
// parameter file (Lesen in modes 1, 4 and 5) of one of them. Whatever state
// that leaves, its image reads back to the same image, and it saves.
#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/exports.h"
#include "platform/fileio.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// The folder for the files the inputs are written to, removed at exit.
const std::string& ordner() {
    static const std::string dir = [] {
        char vorlage[] = "/tmp/basisfuzz-XXXXXX";
        std::string d = ::mkdtemp(vorlage);
        static const std::string weg = d;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(weg, ec);
        });
        return d;
    }();
    return dir;
}

struct Plugin {
    platform::DynLib lib;
#define BASIS_FN(name) boundary::fn::name name = lib.function<boundary::fn::name>(#name);
    BASIS_FN(GeraetUndVersionBekanntgeben)
    BASIS_FN(SetBinaerdaten)
    BASIS_FN(SetBinaer)
    BASIS_FN(GetLaengeBinaerdaten)
    BASIS_FN(GetBinaerdaten)
    BASIS_FN(Lesen)
    BASIS_FN(Speichern)
    BASIS_FN(StrukturGeaendert)
    BASIS_FN(GetLaengeModulPListe)
    BASIS_FN(GetModulPListe)
#undef BASIS_FN

    // The deliverable of a sample device and version, announced as the host does.
    Plugin(const char* Name, const char* Geraet, const char* Version)
        : lib(platform::joinPath(KIVO_BIN_DIR, std::string(Name) + ".so")) {
        if (!lib.isLoaded() || !SetBinaerdaten || !SetBinaer || !Lesen || !Speichern || !GetModulPListe) std::abort();
        std::uint8_t geraet[256], version[256];
        platform::toShortString(geraet, Geraet);
        platform::toShortString(version, Version);
        GeraetUndVersionBekanntgeben(geraet, version, 0);
    }
    std::vector<std::uint8_t> bild() const {
        const std::int32_t n = GetLaengeBinaerdaten();
        if (n < 0 || n > 0xFFFF) std::abort();
        std::vector<std::uint8_t> b(static_cast<std::size_t>(n));
        GetBinaerdaten(b.data(), static_cast<boundary::Word>(n));
        return b;
    }
    // As the host does after a read: a changed structure makes it fetch the
    // module's list again, which clears the mark.
    void strukturHolen() const {
        if (!StrukturGeaendert()) return;
        std::string liste(static_cast<std::size_t>(GetLaengeModulPListe()) + 1, '\0');
        GetModulPListe(liste.data());
    }
};

void eingeben(const Plugin& p, const std::uint8_t* data, std::size_t size) {
    const std::uint8_t wahl = data[0];
    const std::uint8_t* rest = data + 1;
    const std::size_t n = size - 1;
    switch (wahl % 4) {
    case 0:
        if (n <= 0xFFFF) p.SetBinaerdaten(rest, static_cast<boundary::Word>(n));
        break;
    case 1:
        p.SetBinaer(rest, static_cast<boundary::Integer>(n));
        break;
    default: {
        static const int modi[] = {1, 4, 5};
        const std::string datei = ordner() + "/para.kvp";
        platform::writeFileAtomic(datei, std::string(reinterpret_cast<const char*>(rest), n));
        p.Lesen(datei.c_str(), modi[(wahl >> 2) % 3]);
        break;
    }
    }
    p.strukturHolen();
    // The state reached, as an image, is accepted again and gives the same image.
    const std::vector<std::uint8_t> bild = p.bild();
    if (!p.SetBinaerdaten(bild.data(), static_cast<boundary::Word>(bild.size()))) std::abort();
    if (p.bild() != bild) std::abort();
    const std::string gespeichert = ordner() + "/gespeichert.kvp";
    ::unlink(gespeichert.c_str());
    p.Speichern(gespeichert.c_str(), 1);
    if (!platform::fileExists(gespeichert)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loaded once and kept: the fuzzer's coverage counters of a library must stay mapped.
    static const std::vector<std::unique_ptr<Plugin>>& plugins = *new std::vector<std::unique_ptr<Plugin>>([] {
        std::vector<std::unique_ptr<Plugin>> l;
        l.push_back(std::make_unique<Plugin>("basis_410", "KIVO-B", "4.10"));
        l.push_back(std::make_unique<Plugin>("basis_311", "KIVO-BX", "3.11"));
        l.push_back(std::make_unique<Plugin>("basis_400", "KIVO-BX", "4.00"));
        l.push_back(std::make_unique<Plugin>("basis_411_e", "KIVO-B", "4.11"));
        return l;
    }());
    if (size == 0) return 0;
    // The first byte chooses the kind of input, the mode of a file and, by its
    // bits 4 and 5, the edition.
    eingeben(*plugins[(data[0] >> 4) % plugins.size()], data, size);
    return 0;
}
