// fxlink_105: the library loaded as the host does it, and in process a set of
// 20 and of 40 Fe09 protocols (5,580 and 11,160 export data points): refresh,
// save, read, binary image and one more protocol. The ratio of the 40 to the
// 20 runs is the growth when the protocols double.
#include "plugins/fxlink/u_improzess.h"

#include "platform/dynlib.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::unique_ptr<fxlink::TFxLinkModul> satz(int Protokolle) {
    auto m = fxlink::ModulImProzess();
    for (int i = 0; i < Protokolle; ++i) m->ProtokollAnlegen(fxlink::ArtFe09, true);
    m->Aufloesen();
    return m;
}

std::string dateiText(fw::TModul& m) {
    auto ini = platform::IniFile::emptyOn("para.kvp");
    m.SchreibeIni(ini, 1);
    return ini.toBytes();
}

void BM_Laden(benchmark::State& state) {
    const std::string pfad = platform::joinPath(KIVO_BIN_DIR, "fxlink_105.so");
    for (auto _ : state) {
        platform::DynLib lib(pfad);
        if (!lib.isLoaded()) state.SkipWithError(lib.error().c_str());
        benchmark::DoNotOptimize(lib.symbol("GetModulID"));
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

void BM_Aktualisieren(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    for (auto _ : state) m->Aktualisieren();
}
BENCHMARK(BM_Aktualisieren)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Speichern(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(dateiText(*m));
}
BENCHMARK(BM_Speichern)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// Reading adds protocols: each run reads into a fresh module.
void BM_Lesen(benchmark::State& state) {
    const std::string text = dateiText(*satz(static_cast<int>(state.range(0))));
    auto ini = platform::IniFile::fromBytes(text, "para.kvp");
    for (auto _ : state) {
        state.PauseTiming();
        auto m = fxlink::ModulImProzess();
        state.ResumeTiming();
        m->LeseIni(ini, 1);
        m->RefNrVergeben();
        m->Aktualisieren();
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Lesen)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Binaerbild(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> b(static_cast<std::size_t>(m->GetBinaerLaenge(false)));
    for (auto _ : state) {
        m->GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
        benchmark::DoNotOptimize(m->SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_Binaerbild)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// One more protocol in the set, bound as the name dialog binds it; removed
// again outside the timing.
void BM_Anlegen(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m->ProtokollAnlegen(fxlink::ArtFe09, true);
        m->Aufloesen();
        state.PauseTiming();
        m->ProtokollLoeschen(fxlink::ArtFe09, m->Sammlung(fxlink::ArtFe09).Bloecke().back().get());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Anlegen)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
