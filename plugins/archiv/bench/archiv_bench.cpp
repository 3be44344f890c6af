// The archive, recording and calculation deliverables through their exports:
// load, refresh after loading, save, read and the binary image round trip.
// Argument: 0 archiv_202_e, 1 registrierung, 2 calcmod_200.
#include "framework/testing/benchplugin.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kNamen[] = {"archiv_202_e", "registrierung", "calcmod_200"};

// The deliverable of the argument with the set it saves at the start.
struct TBibliothek {
    explicit TBibliothek(int i) : p(kNamen[i]), datei((p.ordner / "satz.kvp").string()) {
        p.e.Speichern(datei.c_str(), 1);
    }
    fwbench::TBenchPlugin p;
    std::string datei;
};

void BM_Laden(benchmark::State& state) {
    const int i = static_cast<int>(state.range(0));
    fwbench::BibliothekLaden(state, std::string(KIVO_BIN_DIR) + "/" + kNamen[i] + ".so");
    state.SetLabel(kNamen[i]);
}

// Each refresh needs a read before it: timed alone, in a fixed number of rounds.
void BM_Aktualisieren(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    fwbench::NachVorbereitung(state, [&] { b.p.e.Lesen(b.datei.c_str(), 1); }, [&] { b.p.e.ModuleLoaded(); });
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Speichern(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    fwbench::Speichern(state, b.p);
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Lesen(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    for (auto _ : state) b.p.e.Lesen(b.datei.c_str(), 1);
    state.SetLabel(kNamen[state.range(0)]);
}

void BM_Binaerbild(benchmark::State& state) {
    TBibliothek b(static_cast<int>(state.range(0)));
    fwbench::Binaerbild(state, b.p);
    state.SetLabel(kNamen[state.range(0)]);
}

BENCHMARK(BM_Laden)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aktualisieren)->DenseRange(0, 2)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Speichern)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesen)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Binaerbild)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
