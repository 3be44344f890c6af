// iec870_102 through its exports with n information objects: reading a file
// (and the refresh after it), the refresh after loading, saving, and the
// binary image round trip. The object list is sorted on every request, so
// the time per object should grow no faster than log n.
#include "framework/testing/benchplugin.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using TPlugin = fwbench::TBenchPlugin;

TPlugin& plugin() {
    static TPlugin p("iec870_102");
    return p;
}

// n objects of the four types, station and object addresses spread so that
// the file order is not the sorted order.
std::string datei(int n) {
    const fs::path pfad = plugin().ordner / ("iec_" + std::to_string(n) + ".kvp");
    if (fs::exists(pfad)) return pfad.string();
    std::ofstream out(pfad, std::ios::binary);
    out << "[IEC870_Allgemein]\r\nBedeutung=1\r\nObjLen_Inhalt=3\r\nStatLen_Inhalt=2\r\nTKMesswert_Inhalt=9\r\n";
    const int typen[] = {1, 3, 4, 5};
    for (int i = 1; i <= n; ++i)
        out << "[IEC870_Export " << i << "]\r\nBedeutung=2\r\nBezeichnung_Inhalt=O" << i
            << "\r\nObjekttyp_Inhalt=" << typen[i % 4] << "\r\nObjektAdresse_Inhalt=" << (i * 7919) % 16777215
            << "\r\nStationsAdresse_Inhalt=" << (n - i) % 7 << "\r\nExpWert_DPId=" << i << "\r\n";
    return pfad.string();
}

void lesen(int n) { plugin().e.Lesen(datei(n).c_str(), 1); }

void BM_Lesen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    datei(n);
    for (auto _ : state) lesen(n);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Aktualisieren(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        lesen(n);
        state.ResumeTiming();
        plugin().e.ModuleLoaded();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Speichern(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    lesen(n);
    plugin().e.ModuleLoaded();
    const std::string ziel = (plugin().ordner / "gespeichert.kvp").string();
    for (auto _ : state) {
        fs::remove(ziel);
        plugin().e.Speichern(ziel.c_str(), 1);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Binaerbild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    lesen(n);
    TPlugin& p = plugin();
    std::vector<std::uint8_t> bild;
    for (auto _ : state) {
        bild.resize(static_cast<std::size_t>(p.e.GetLaengeBinaer()));
        p.e.GetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size()));
        if (!p.e.SetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size())))
            state.SkipWithError("image not read back");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_Lesen)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aktualisieren)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binaerbild)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
