// rdtmod_403 as the host drives it: loading the library, saving and reading a
// parameter set, writing and reading the binary image (each read refreshes
// every block), in one run so that their ratios can be compared.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/ansi.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void bereit(fwtest::TPlugin& p) {
    p.lesen(fwtest::TempDatei("leer.kvp"));
    p.E().ModuleLoaded();
    std::uint8_t s[256];
    // Type 1 with a linked channel: every block is shown and refreshed.
    for (const auto& [pfad, nr] : p.pfade()) {
        if (pfad == "Allgemeine Parameter/Anschlusstyp") platform::toShortString(s, "1");
        else if (pfad == "Allgemeine Parameter/verwende Kanal") platform::toShortString(s, "3.7.0");
        else if (pfad.ends_with("/Zentralekennung")) platform::toShortString(s, "ZENTRALE");
        else continue;
        p.E().SetInhalt(nr, s);
    }
}

void BM_Laden(benchmark::State& state) {
    for (auto _ : state) {
        fwtest::TPlugin p("rdtmod_403");
        p.E().ModuleLoaded();
        benchmark::DoNotOptimize(p.geladen());
    }
}
BENCHMARK(BM_Laden);

void BM_Speichern(benchmark::State& state) {
    fwtest::TPlugin p("rdtmod_403");
    bereit(p);
    const std::string datei = fwtest::TempDatei("speichern.kvp");
    for (auto _ : state) {
        fs::remove(datei);
        p.speichern(datei);
    }
}
BENCHMARK(BM_Speichern);

void BM_Lesen(benchmark::State& state) {
    fwtest::TPlugin p("rdtmod_403");
    bereit(p);
    const std::string datei = fwtest::TempDatei("lesen.kvp");
    p.speichern(datei);
    for (auto _ : state) p.lesen(datei);
}
BENCHMARK(BM_Lesen);

void BM_BinaerbildSchreiben(benchmark::State& state) {
    fwtest::TPlugin p("rdtmod_403");
    bereit(p);
    for (auto _ : state) benchmark::DoNotOptimize(p.binaer());
}
BENCHMARK(BM_BinaerbildSchreiben);

void BM_BinaerbildLesen(benchmark::State& state) {
    fwtest::TPlugin p("rdtmod_403");
    bereit(p);
    const auto bild = p.binaer();
    for (auto _ : state) benchmark::DoNotOptimize(p.setBinaer(bild));
}
BENCHMARK(BM_BinaerbildLesen);

} // namespace

BENCHMARK_MAIN();
