// fxlink_105: the library loaded as the host does it, and in process a set of
// 20 and of 40 Fe09 protocols (5,580 and 11,160 export data points): refresh,
// save (also 10 to 100 protocols), read, binary image and one more protocol. The ratio of the 40 to the
// 20 runs is the growth when the protocols double. The id correction with
// about 10,000 and 40,000 export ids.
// RMG9000: 20 protocols of 200 values each (the reference), then 40 of 200
// and 20 of 400, saved and read (the save also at five and ten times the
// protocols or the values); every protocol scans the file's section
// names for its values. The ratios to the reference are the growth when the
// protocols or the values double.
#include "plugins/fxlink/u_improzess.h"

#include "framework/bench/u_modulbench.h"
#include "framework/bench/u_wachstum.h"
#include "framework/data.h"
#include "framework/testing/fakehost.h"
#include "framework/uidverwaltung.h"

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

void BM_Laden(benchmark::State& state) {
    fwbench::BibliothekLaden(state, platform::joinPath(KIVO_BIN_DIR, "fxlink_105.so"));
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

void BM_Aktualisieren(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    for (auto _ : state) m->Aktualisieren();
}
BENCHMARK(BM_Aktualisieren)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The save from 10 to 100 protocols: Verhaeltnis, the time per protocol
// beside that of 10, at most 1.5.
void BM_Speichern(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    fwbench::TProSatz wachstum(state, "Speichern", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        wachstum.Start();
        benchmark::DoNotOptimize(fwbench::DateiText(*m));
        wachstum.Stop();
    }
}
BENCHMARK(BM_Speichern)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// Reading adds protocols: each run reads into a fresh module.
void lesen(benchmark::State& state, const std::string& text) {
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

void BM_Lesen(benchmark::State& state) { lesen(state, fwbench::DateiText(*satz(static_cast<int>(state.range(0))))); }
BENCHMARK(BM_Lesen)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The image written and read back (the read replaces the protocols).
void BM_Binaerbild(benchmark::State& state) { fwbench::Binaerbild(state, *satz(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_Binaerbild)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// One more protocol in the set, bound as the name dialog binds it; removed
// again outside the timing.
void BM_Anlegen(benchmark::State& state) {
    auto m = satz(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m->ProtokollAnlegen(fxlink::ArtFe09, true);
        m->Aufloesen();
        state.PauseTiming();
        m->ProtokollLoeschen(fxlink::ArtFe09, m->Sammlung(fxlink::ArtFe09).Bloecke().back());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Anlegen)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The correction of the ids when the host announces the modules, with about
// 10,000 and 40,000 export ids (36 and 144 Fe09 protocols): the ids from
// 30,000 up find no free one. The counters: time per id (should not grow)
// and messages per correction (one).
void BM_IdsKorrigieren(benchmark::State& state) {
    fw::IdVerwaltungZuruecksetzen();  // the modules made before gave ids too
    auto m = satz(static_cast<int>(state.range(0)));
    const fakehost::FakeHost host;
    long long meldungen = 0;
    fw::MeldungsAnzeigeSetzen([&meldungen](const std::string&, bool) {
        ++meldungen;
        return fw::MeldungOk;
    });
    const double ids = fw::Daten().HoechsteExportId;
    for (auto _ : state) m->DPIdsKorrigieren();
    fw::MeldungsAnzeigeSetzen([](const std::string&, bool) { return fw::MeldungOk; });
    state.counters["Ids"] = ids;
    state.counters["pro_Id"] =
        benchmark::Counter(ids, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["Meldungen"] = benchmark::Counter(static_cast<double>(meldungen), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdsKorrigieren)->Arg(36)->Arg(144)->Unit(benchmark::kMillisecond);

// Values of all columns and rows, created out of key order.
std::unique_ptr<fxlink::TFxLinkModul> rmgSatz(int Protokolle, int Werte) {
    auto m = fxlink::ModulImProzess();
    for (int i = 0; i < Protokolle; ++i) {
        m->ProtokollAnlegen(fxlink::ArtRMG, true);
        const fxlink::TPB_Protokoll* block = m->Sammlung(fxlink::ArtRMG).Bloecke().back();
        for (int w = 0; w < Werte; ++w) {
            fxlink::TPO_RMGWert* wert = m->RMGWertAnlegen(block, true);
            wert->SucheItem("Spalte")->SetAttribut("Inhalt", std::string(1, static_cast<char>('Z' - w % 26)));
            wert->SucheItem("Zeile")->SetAttribut("Inhalt", std::to_string(1 + w % 47));
        }
    }
    m->Aufloesen();
    return m;
}

void rmgArgumente(benchmark::internal::Benchmark* b) {
    b->Args({20, 200})->Args({40, 200})->Args({20, 400})->Unit(benchmark::kMillisecond);
}

// The save from 20 protocols of 200 values to ten times the protocols and ten
// times the values: Verhaeltnis, the time per value beside that of the
// smallest set, at most 1.5.
void BM_RMGSpeichern(benchmark::State& state) {
    const int protokolle = static_cast<int>(state.range(0)), werte = static_cast<int>(state.range(1));
    auto m = rmgSatz(protokolle, werte);
    fwbench::TProSatz wachstum(state, "RMGSpeichern", static_cast<double>(protokolle) * werte);
    for (auto _ : state) {
        wachstum.Start();
        benchmark::DoNotOptimize(fwbench::DateiText(*m));
        wachstum.Stop();
    }
}
BENCHMARK(BM_RMGSpeichern)
    ->Apply(rmgArgumente)
    ->Args({100, 200})
    ->Args({200, 200})
    ->Args({20, 1000})
    ->Args({20, 2000});

void BM_RMGLesen(benchmark::State& state) {
    lesen(state, fwbench::DateiText(*rmgSatz(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))));
}
BENCHMARK(BM_RMGLesen)->Apply(rmgArgumente);

void BM_RMGBinaerbild(benchmark::State& state) {
    fwbench::Binaerbild(state, *rmgSatz(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_RMGBinaerbild)->Apply(rmgArgumente);

} // namespace

BENCHMARK_MAIN();
