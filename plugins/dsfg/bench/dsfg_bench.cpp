// dsfg_200 as the host drives it, with N data elements and N/10 telegrams:
// reading, the tree walk of a refresh, saving, the binary image both ways and
// every element's two IEC addresses, and the print list. Two sizes show the growth.
#include "framework/bench/u_wachstum.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// A parameter file of n elements, each in a telegram of its own tenth.
std::string satz(int n) {
    const std::string datei = fwtest::TempDatei("satz" + std::to_string(n) + ".kvp");
    std::ofstream f(datei, std::ios::binary);
    for (int t = 1; t <= n / 10; ++t)
        f << "[DSfG_Gruppe " << t << "]\r\nBedeutung=1\r\nEADR_Inhalt=" << 65 + t % 26
          << "\r\nZyklus_Inhalt=60\r\nAttentionMaske_Inhalt=0\r\nExpGruppe_DPId=" << t << "\r\n";
    for (int e = 1; e <= n; ++e)
        f << "[DSfG_DP2DSfG " << e << "]\r\nBedeutung=3\r\nDEL_Inhalt=caa\r\nExpWert_DPId=" << 1000 + e
          << "\r\nGehoertZu_ExpModulId=11\r\nGehoertZu_ExpDPId=" << 1 + (e - 1) / 10 << "\r\n";
    return datei;
}

struct TGeladen {
    explicit TGeladen(int n) : datei(satz(static_cast<int>(n))) { p.lesen(datei); }
    ~TGeladen() { std::filesystem::remove(datei); }
    fwtest::TPlugin p{"dsfg_200"};
    std::string datei;
};

void BM_Lesen(benchmark::State& state) {
    const std::string datei = satz(static_cast<int>(state.range(0)));
    fwtest::TPlugin p("dsfg_200");
    for (auto _ : state) {
        state.PauseTiming();
        p.neuLaden();  // a read adds: each round starts empty
        state.ResumeTiming();
        p.lesen(datei);
    }
    std::filesystem::remove(datei);
}

void BM_Auffrischen(benchmark::State& state) {
    TGeladen g(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(g.p.baum());
}

void BM_Speichern(benchmark::State& state) {
    TGeladen g(static_cast<int>(state.range(0)));
    const std::string ziel = fwtest::TempDatei("gespeichert.kvp");
    for (auto _ : state) {
        std::filesystem::remove(ziel);
        g.p.speichern(ziel);
    }
    std::filesystem::remove(ziel);
}

void BM_BinaerbildSchreiben(benchmark::State& state) {
    TGeladen g(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(g.p.binaer());
}

void BM_BinaerbildLesen(benchmark::State& state) {
    TGeladen g(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t> bild = g.p.binaer();
    for (auto _ : state) {
        state.PauseTiming();
        g.p.neuLaden();
        state.ResumeTiming();
        benchmark::DoNotOptimize(g.p.setBinaer(bild));
    }
}

void BM_IECAdressen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TGeladen g(n);
    for (auto _ : state)
        for (int e = 1; e <= n; ++e) {
            benchmark::DoNotOptimize(g.p.E().GetIECInfo(1, 1000 + e));
            benchmark::DoNotOptimize(g.p.E().GetIECInfo(2, 1000 + e));
        }
}

// The print list: each telegram with its elements sorted by DEL (goal:
// Verhaeltnis at 1,000 at most 1.5).
void BM_Drucken(benchmark::State& state) {
    TGeladen g(static_cast<int>(state.range(0)));
    const std::string ziel = fwtest::TempDatei("druck.txt");
    fwbench::TProSatz wachstum(state, "Drucken", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        std::filesystem::remove(ziel);
        wachstum.Start();
        g.p.druckdatei(ziel, 1);
        wachstum.Stop();
    }
    std::filesystem::remove(ziel);
}

#define GROESSEN Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Lesen)->GROESSEN;
BENCHMARK(BM_Auffrischen)->GROESSEN;
BENCHMARK(BM_Speichern)->GROESSEN;
BENCHMARK(BM_BinaerbildSchreiben)->GROESSEN;
BENCHMARK(BM_BinaerbildLesen)->GROESSEN;
BENCHMARK(BM_IECAdressen)->GROESSEN;
BENCHMARK(BM_Drucken)->GROESSEN;

} // namespace

BENCHMARK_MAIN();
