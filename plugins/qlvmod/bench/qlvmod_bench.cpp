// qlvmod_301 as the host drives it: loading the library, reading the sample
// standard, saving, the binary image both ways; and the refresh of all
// entries of a module made in process.
#include "plugins/qlvmod/edition_tabellen.h"
#include "qlvmod/strings.h"
#include "plugins/qlvmod/u_qlv_ctr.h"

#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::string kStandard = std::string(KIVO_DATA_DIR) + "/DE/KIVO-Q/4.10/Standard.KVP";

void BM_Laden(benchmark::State& state) {
    // The plug-in is made and destroyed within the round, so the time covers both, not just the
    // loading.
    for (auto _ : state) {
        fwtest::TPlugin p("qlvmod_301");
        benchmark::DoNotOptimize(p.geladen());
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

void BM_Lesen(benchmark::State& state) {
    fwtest::TPlugin p("qlvmod_301");
    // The same module reads the file again and again, so later rounds meet values that are already
    // set.
    for (auto _ : state) p.lesen(kStandard);
}
BENCHMARK(BM_Lesen)->Unit(benchmark::kMicrosecond);

void BM_Speichern(benchmark::State& state) {
    fwtest::TPlugin p("qlvmod_301");
    p.lesen(kStandard);
    const std::string datei = fwtest::TempDatei("gespeichert.kvp");
    for (auto _ : state) {
        // Without this, rounds after the first would find the file already there. The removal
        // counts towards the measured time.
        std::filesystem::remove(datei);
        p.speichern(datei);
    }
    std::filesystem::remove(datei);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMicrosecond);

void BM_BinaerbildSchreiben(benchmark::State& state) {
    fwtest::TPlugin p("qlvmod_301");
    p.lesen(kStandard);
    for (auto _ : state) benchmark::DoNotOptimize(p.binaer());
}
BENCHMARK(BM_BinaerbildSchreiben)->Unit(benchmark::kMicrosecond);

void BM_BinaerbildLesen(benchmark::State& state) {
    fwtest::TPlugin p("qlvmod_301");
    p.lesen(kStandard);
    // The image is made once before the loop, so only taking it in is timed, and the module gets
    // back an image of its own state.
    const std::vector<std::uint8_t> bild = p.binaer();
    for (auto _ : state) benchmark::DoNotOptimize(p.setBinaer(bild));
}
BENCHMARK(BM_BinaerbildLesen)->Unit(benchmark::kMicrosecond);

void BM_Aktualisieren(benchmark::State& state) {
    auto m = qlvmod::ModulErzeugen("qlvmod_301", {qlvmod::StringsDeutsch, qlvmod::StringsDeutschAnzahl});
    // Done once before the loop, so the rounds time the refresh alone.
    m->Aufloesen();
    for (auto _ : state) m->Aktualisieren();
}
BENCHMARK(BM_Aktualisieren)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
