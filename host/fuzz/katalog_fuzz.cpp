// The catalogue queries on an arbitrary "kaldor.ini": devices, versions, module
// lists, module memory, print kinds, budgets, country variants and standards.
#include "Fuzzumgebung.h"

#include "host/core/Katalog.h"
#include "host/core/Startdaten.h"
#include "host/core/TRessourcen.h"
#include "platform/inifile.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = hostfuzz::Programmordner();
    static host::TRessourcen ressourcen;
    // Each input replaces the global catalogue, while ressourcen is static and carries its state
    // from one input to the next.
    host::Katalog = std::make_unique<platform::IniFile>(platform::IniFile::fromBytes(
        std::string_view(reinterpret_cast<const char*>(data), size), dir + "kaldor.ini"));
    std::vector<std::string> geraete;
    host::GeraeteLesen(geraete);
    // The cuts bound the work per input: at most 8 devices plus the fixed one, with 4 versions
    // each, make 36 rounds of the inner loop. The fixed device is added after the cut, so it is
    // queried whatever the input lists.
    if (geraete.size() > 8) geraete.resize(8);
    geraete.push_back("KIVO-B");
    for (const std::string& g : geraete) {
        (void)host::KonvertierungMoeglich(g);
        std::vector<std::string> versionen;
        try {
            host::VersionenLesen(g, "", versionen);
            if (!versionen.empty()) {
                std::vector<std::string> neuere;
                host::VersionenLesen(g, versionen.front(), neuere);
            }
        } catch (const std::exception&) {
        }
        // Versions collected before an exception are still used.
        if (versionen.size() > 4) versionen.resize(4);
        for (const std::string& v : versionen) {
            std::vector<std::string> module;
            host::ModulListeLesen(g, v, &module);
            // The part before the first "_" is passed, so "AB_1" gives "AB"; without one, find
            // returns npos and the whole name goes in.
            for (const std::string& m : module) (void)host::ModulSpeicherLesen(g, v, m.substr(0, m.find('_')));
            std::vector<std::pair<std::string, host::TDruckHelp>> druckarten;
            host::DruckartenLesen(g, v, druckarten);
            try {
                // Has its own try, so that a throw here does not skip the queries below.
                ressourcen.BudgetsLesen(g, v);
            } catch (const std::exception&) {
            }
            std::vector<std::string> laender, standards;
            host::LandSpecsLesen(g, v, laender);
            host::StandardsLesen(g, v, standards);
            (void)host::StandardVorwahl(standards, g, v);
            (void)host::InfoPruefwert(g + "_" + v + "_INFO");
        }
    }
    return 0;
}
