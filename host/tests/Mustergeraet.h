#pragma once
// A sample device of data/ in the host core: its plug-ins linked into the
// test's program folder, the process running as if from there, so that the
// plug-ins find the device's defaults file beside it, and its standard copied
// as the test's parameter file. The test target defines KIVO_DATA_DIR.

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

// The catalogue of data/.
inline std::string MusterKatalog() { return platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"); }

class MustergeraetTest : public HostTest {
protected:
    void Bereitstellen(const std::string& Geraet, const std::string& Version,
                       std::initializer_list<const char*> Plugins) {
        namespace fs = std::filesystem;
        for (const char* so : Plugins)
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so + ".so", Programm() + so + ".so");
        ProgrammHierher();
        const fs::path vorgaben = fs::path(Programm()) / Geraet / Version;
        fs::create_directories(vorgaben);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/" + Geraet + "/" + Version + "/variabel.kvp",
                      vorgaben / "variabel.kvp", fs::copy_options::overwrite_existing);
        Datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/" + Geraet + "/" + Version + "/Standard.KVP", Datei_);
    }
    // Starts on the catalogue of data/ and opens the parameter file; the module of that name.
    host::TDLLModul& Oeffnen(const std::string& Modul) {
        Starten(MusterKatalog());
        host::Datei->Dateiname = Datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName(Modul);
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string Datei_;
};

} // namespace hosttest
