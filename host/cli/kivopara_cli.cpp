// Console entry of the host: runs the command-line modes -fix, -bin and
// -prepare without a display. Usage: kivopara_cli <file> [-n<name>] [-r] -fix|-bin|-prepare
#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A run makes its modules, reads and writes a set once and ends: its few tens of MB
// are taken from one heap that is never given back, laid on huge pages where the
// system offers them on request. That costs a few page faults instead of thousands,
// each of which weighs more than the work on the page.
void HeapVorbereiten() {
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 33) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t groesse = std::uintptr_t{64} << 20, seite = std::uintptr_t{2} << 20;
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // The store begins at a huge page's start, above the heap's top: the room up to it
    // is held by a block that is never touched, and the store is taken as one block of
    // the heap itself (no mapping of its own), marked and given back before any byte
    // of it is touched. Only its block header lies below it.
    const auto oben = reinterpret_cast<std::uintptr_t>(::sbrk(0)) - ::mallinfo2().keepcost;
    const std::uintptr_t von = (oben + 2 * 4096 + seite - 1) & ~(seite - 1);
    static void* volatile davor = nullptr;
    davor = std::malloc(von - oben - 32);
    if (!davor) return;
    ::mallopt(M_MMAP_MAX, 0);
    void* vorrat = std::malloc(groesse);
    ::mallopt(M_MMAP_MAX, 65536);
    if (!vorrat) return;
    if (reinterpret_cast<std::uintptr_t>(vorrat) == von) ::madvise(vorrat, groesse, MADV_HUGEPAGE);
    std::free(vorrat);
#endif
#endif
}

// A line per module while a set is opened, saved, converted or turned into or from a container.
void Fortschritt(const host::Fortschritt& f) {
    if (f.Modul.empty()) return;
    using S = host::Arbeitsschritt;
    const int text = f.Schritt == S::Oeffnen              ? host::TxtCliFortschrittOeffnen
                     : f.Schritt == S::Speichern          ? host::TxtCliFortschrittSpeichern
                     : f.Schritt == S::Konvertieren       ? host::TxtCliFortschrittKonvertieren
                     : f.Schritt == S::ContainerSchreiben ? host::TxtCliFortschrittContainerSchreiben
                                                          : host::TxtCliFortschrittContainerLesen;
    const std::string zeile =
        host::TextFormat(text, {f.Modul, std::to_string(f.Nummer + 1), std::to_string(f.Anzahl)});
    std::printf("%s\n", zeile.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    HeapVorbereiten();
    std::vector<std::string> parameter(argv + 1, argv + argc);
    host::HostSpracheAusEinstellungen();
    for (const std::string& p : parameter)
        if (p == "--help") {
            std::fputs(host::Verwendung().c_str(), stdout);
            return 0;
        }
    if (!host::NachrichtenRegistrieren()) {
        std::fprintf(stderr, "%s\n", host::Text(host::TxtCliAndereInstanz).c_str());
        return 3;
    }
    int code = 0;
    try {
        host::StartdatenInitialisieren({{}, parameter});
        host::HauptfensterAnmelden();
        if (::isatty(STDOUT_FILENO)) host::UI().FortschrittZeigen = Fortschritt;
        const auto e = host::KommandozeileBearbeiten(parameter);
        using A = host::Kommandozeilenergebnis::Schritt;
        if (e.Aktion == A::Beenden) {
            code = e.Erfolg ? 0 : 1;
        } else {
            std::fprintf(stderr, "%s\n",
                         host::Text(e.Aktion == A::OhneDatei ? host::TxtCliNichtGeladen
                                                             : host::TxtCliBrauchtFenster)
                             .c_str());
            code = e.Erfolg ? 2 : 1;
        }
    } catch (const std::exception& x) {
        std::fprintf(stderr, "kivopara_cli: %s\n", x.what());
        code = 1;
    }
    host::StartdatenFreigeben();
    host::NachrichtenFreigeben();
    return code;
}
