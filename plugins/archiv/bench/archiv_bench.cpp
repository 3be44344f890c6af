// The archive, recording and calculation deliverables through their exports:
// load, refresh after loading, save, read and the binary image round trip.
// Argument: 0 archiv_202_e, 1 registrierung, 2 calcmod_200.
#include "framework/testing/benchplugin.h"
#include "platform/dynlib.h"
#include "platform/exports.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kNamen[] = {"archiv_202_e", "registrierung", "calcmod_200"};

std::string pfad(int i) { return std::string(KIVO_BIN_DIR) + "/" + kNamen[i] + ".so"; }

struct TOrdner {
    TOrdner() {
        std::string muster = (fs::temp_directory_path() / "archiv_bench_XXXXXX").string();
        if (!::mkdtemp(muster.data())) std::exit(1);
        ordner = muster;
    }
    ~TOrdner() {
        std::error_code ec;
        fs::remove_all(ordner, ec);
    }
    fs::path ordner;
};

TOrdner& ordner() {
    static TOrdner o;
    return o;
}

struct TBibliothek {
    explicit TBibliothek(int i) : lib(pfad(i)) {
        if (!lib.isLoaded() || !boundary::bindExports(lib, e)) {
            std::fprintf(stderr, "%s not loaded: %s\n", kNamen[i], lib.error().c_str());
            std::exit(1);
        }
        datei = (ordner().ordner / (std::string(kNamen[i]) + ".kvp")).string();
        fs::remove(datei);
        e.Speichern(datei.c_str(), 1);
    }
    platform::DynLib lib;
    boundary::Exports e;
    std::string datei;
};

void BM_Laden(benchmark::State& state) {
    const int i = static_cast<int>(state.range(0));
    for (auto _ : state) {
        platform::DynLib lib(pfad(i));
        benchmark::DoNotOptimize(lib.isLoaded());
    }
    state.SetLabel(kNamen[i]);
}

// Each refresh needs a read before it: timed alone, in a fixed number of rounds.
void BM_Aktualisieren(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    fwbench::NachVorbereitung(state, [&] { b.e.Lesen(b.datei.c_str(), 1); }, [&] { b.e.ModuleLoaded(); });
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Speichern(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    const std::string ziel = (ordner().ordner / "gespeichert.kvp").string();
    for (auto _ : state) {
        fs::remove(ziel);
        b.e.Speichern(ziel.c_str(), 1);
    }
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Lesen(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    for (auto _ : state) b.e.Lesen(b.datei.c_str(), 1);
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Binaerbild(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> bild;
    for (auto _ : state) {
        bild.resize(static_cast<std::size_t>(b.e.GetLaengeBinaer()));
        b.e.GetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size()));
        if (!b.e.SetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size())))
            state.SkipWithError("image not read back");
    }
    state.SetLabel(kNamen[state.range(0)]);
}

BENCHMARK(BM_Laden)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aktualisieren)->DenseRange(0, 2)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Speichern)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Binaerbild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
