/*
 * Creates a temporary folder on the first call, fills it with links into the build, and only then
 * hands its path to the host's start data, so each fuzz target works against the same one-time
 * setup.
 */
#include "Fuzzumgebung.h"

#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hostfuzz {

const std::string& Programmordner() {
    static const std::string dir = [] {
        char vorlage[] = "/tmp/hostfuzz-XXXXXX";
        std::string d = ::mkdtemp(vorlage);
        d += "/";
        // The exit handler can capture nothing, since atexit takes a plain function pointer, so
        // the path needs static storage. Constructed before the handler is registered, it is
        // destroyed after the handler has run.
        static const std::string weg = d;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(weg, ec);
        });
        // Links, not copies: remove_all at exit deletes the links and leaves their targets alone.
        for (const char* name : {"kaldor.ini", "standardpara.ini", "KivoArchivDLL.so", "basis_410.so",
                                 "DE", "KIVO-B"})
            fs::create_symlink(fs::path(KIVO_BIN_DIR) / name, d + name);
        fs::create_directories(d + "cfg");
        ::setenv("XDG_CONFIG_HOME", (d + "cfg").c_str(), 1);
        host::SetMeldungsResponder([](const host::MeldungsAnfrage& a) { return a.Standard; });
        host::NachrichtenRegistrieren(false);
        host::HauptfensterAnmelden();
        // Kept loaded: every parameter set binds them again without a reload, and
        // the fuzzer's coverage counters of a library must stay mapped.
        for (const char* so : {"KivoArchivDLL.so", "basis_410.so"})
            ::dlopen((d + so).c_str(), RTLD_NOW | RTLD_LOCAL);
        host::StartdatenInitialisieren({d, {}});
        return d;
    }();
    return dir;
}

} // namespace hostfuzz
