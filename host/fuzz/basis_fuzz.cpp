// A real base-system deliverable driven through its exports as the host drives
// it: arbitrary bytes as its binary image (SetBinaerdaten, SetBinaer) or as its
// parameter file (Lesen in modes 1, 4 and 5). Whatever state that leaves, its
// image reads back to the same image, and it saves.
#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/exports.h"
#include "platform/fileio.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

struct Plugin {
    platform::DynLib lib{platform::joinPath(KIVO_BIN_DIR, "basis_410.so")};
    std::string dir;
#define BASIS_FN(name) boundary::fn::name name = lib.function<boundary::fn::name>(#name);
    BASIS_FN(GeraetUndVersionBekanntgeben)
    BASIS_FN(SetBinaerdaten)
    BASIS_FN(SetBinaer)
    BASIS_FN(GetLaengeBinaerdaten)
    BASIS_FN(GetBinaerdaten)
    BASIS_FN(Lesen)
    BASIS_FN(Speichern)
#undef BASIS_FN

    Plugin() {
        if (!lib.isLoaded() || !SetBinaerdaten || !SetBinaer || !Lesen || !Speichern) std::abort();
        char vorlage[] = "/tmp/basisfuzz-XXXXXX";
        dir = ::mkdtemp(vorlage);
        static const std::string weg = dir;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(weg, ec);
        });
        std::uint8_t geraet[256], version[256];
        platform::toShortString(geraet, "KIVO-B");
        platform::toShortString(version, "4.10");
        GeraetUndVersionBekanntgeben(geraet, version, 0);
    }
    std::vector<std::uint8_t> bild() const {
        const std::int32_t n = GetLaengeBinaerdaten();
        if (n < 0 || n > 0xFFFF) std::abort();
        std::vector<std::uint8_t> b(static_cast<std::size_t>(n));
        GetBinaerdaten(b.data(), static_cast<boundary::Word>(n));
        return b;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Plugin p;
    if (size == 0) return 0;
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
        const std::string datei = p.dir + "/para.kvp";
        platform::writeFileAtomic(datei, std::string(reinterpret_cast<const char*>(rest), n));
        p.Lesen(datei.c_str(), modi[(wahl >> 2) % 3]);
        break;
    }
    }
    // The state reached, as an image, is accepted again and gives the same image.
    const std::vector<std::uint8_t> bild = p.bild();
    if (!p.SetBinaerdaten(bild.data(), static_cast<boundary::Word>(bild.size()))) std::abort();
    if (p.bild() != bild) std::abort();
    const std::string gespeichert = p.dir + "/gespeichert.kvp";
    ::unlink(gespeichert.c_str());
    p.Speichern(gespeichert.c_str(), 1);
    if (!platform::fileExists(gespeichert)) std::abort();
    return 0;
}
