// Console entry of the host: runs the command-line modes -fix, -bin and
// -prepare without a display. Usage: kivopara_cli <file> [-n<name>] [-r] -fix|-bin|-prepare
#include "host/core/Kommandozeile.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A line per module while a set is opened, saved or turned into or from a container.
void Fortschritt(const host::Fortschritt& f) {
    if (f.Modul.empty()) return;
    using S = host::Arbeitsschritt;
    const char* schritt = f.Schritt == S::Oeffnen               ? "reading"
                          : f.Schritt == S::Speichern           ? "saving"
                          : f.Schritt == S::Konvertieren        ? "converting"
                          : f.Schritt == S::ContainerSchreiben  ? "writing the container:"
                                                                : "reading the container:";
    std::printf("kivopara_cli: %s %s (%d/%d)\n", schritt, f.Modul.c_str(), f.Nummer + 1, f.Anzahl);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> parameter(argv + 1, argv + argc);
    if (!host::NachrichtenRegistrieren()) {
        std::fprintf(stderr, "kivopara_cli: another instance is running; nothing done.\n");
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
            std::fprintf(stderr, "kivopara_cli: %s\n",
                         e.Aktion == A::OhneDatei
                             ? "the file could not be loaded."
                             : "showing, printing or creating a parameter set needs the windows "
                               "of KIVOPARA; use -fix, -bin or -prepare here.");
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
