// orifmod1_204 through its exports, with the measurement on, two flow
// directions and a full 20 x 20 zb table: loading the library, reading the
// parameter file, the refresh after loading, saving and the binary image
// round trip.
#include "framework/testing/benchplugin.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The library is loaded on the first call and kept in a static, so the benchmarks using it share
// one module and inherit what the previous one left. That is why they read the parameter file
// again before their timed loop.
fwbench::TBenchPlugin& umgebung() {
    static fwbench::TBenchPlugin u("orifmod1_204");
    return u;
}

// The file is written once per folder; a file already there is returned as it is, so changed
// content takes effect only in a fresh folder. The 9000 + i + j mantissas with exponent 0 give zb
// values such as 0,9002 for 1, 1.
std::string datei() {
    const std::filesystem::path pfad = umgebung().ordner / "satz.kvp";
    if (std::filesystem::exists(pfad)) return pfad.string();
    std::ofstream out(pfad, std::ios::binary);
    out << "[O-RF1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n[O-RF1_Blende]\r\nzweiFahrtrichtungen_Inhalt=1\r\n"
        << "[O-RF1_Mengenumwerter]\r\nKTyp_Inhalt=9\r\nAnzahlTStuetzstellen_Inhalt=20\r\nAnzahlPStuetzstellen_Inhalt=20\r\n";
    for (int i = 1; i <= 20; ++i) {
        out << "TStuetzstellen_" << i << "_Mantisse=" << i * 2 << "\r\nTStuetzstellen_" << i << "_Exponent=2\r\n";
        out << "PStuetzstellen_" << i << "_Mantisse=" << i * 3 << "\r\nPStuetzstellen_" << i << "_Exponent=2\r\n";
        for (int j = 1; j <= 20; ++j)
            out << "kZahlTabelle_" << i << "_" << j << "_Mantisse=" << 9000 + i + j << "\r\nkZahlTabelle_" << i << "_"
                << j << "_Exponent=0\r\n";
    }
    return pfad.string();
}

void lesen() { umgebung().e.Lesen(datei().c_str(), 1); }

void BM_Laden(benchmark::State& state) {
    fwbench::BibliothekLaden(state, std::string(KIVO_BIN_DIR) + "/orifmod1_204.so");
}

void BM_Lesen(benchmark::State& state) {
    // Creates the file before timing starts, so the loop pays for the existence check and the read
    // but not for writing it.
    datei();
    for (auto _ : state) lesen();
}

void BM_Aktualisieren(benchmark::State& state) {
    lesen();
    for (auto _ : state) umgebung().e.ModuleLoaded();
}

void BM_Speichern(benchmark::State& state) {
    lesen();
    fwbench::Speichern(state, umgebung());
}

void BM_Binaerbild(benchmark::State& state) {
    lesen();
    fwbench::Binaerbild(state, umgebung());
}

// Every deliverable loaded, bound and refreshed once per iteration.
void BM_AlleLadenUndAktualisieren(benchmark::State& state) {
    static const char* const alle[] = {"orifmod1_204", "orifmod2_204", "orifmod1_203", "orifmod2_203", "orifmod1_202",
                                       "orifmod1_201", "orifmod2_201", "orifmod1_105", "orifmod2_105", "orifmod1_104",
                                       "orifmod2_104", "orifmod1_103", "orifmod2_103", "orifmod1_102", "orifmod2_102",
                                       "orifmod1_101", "orifmod1_e"};
    for (auto _ : state)
        for (const char* name : alle) {
            // Declared inside the loop, so the library object ends with each pass and the next
            // name starts from its own load.
            platform::DynLib lib(std::string(KIVO_BIN_DIR) + "/" + name + ".so");
            boundary::Exports e;
            if (!lib.isLoaded() || !boundary::bindExports(lib, e)) {
                // Names the library that failed to load or bind. The return is needed because the
                // state loop must not go on after an error.
                state.SkipWithError(name);
                return;
            }
            e.ModuleLoaded();
        }
    // Counts one item per library, 17 per iteration, so the reported rate is in libraries, not in
    // passes over the list.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(alle)));
}

BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleLadenUndAktualisieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lesen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aktualisieren)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binaerbild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
