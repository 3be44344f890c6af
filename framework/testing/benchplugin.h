#pragma once
// A deliverable loaded for a Google Benchmark program: bound to every export
// (the program ends with a message when it cannot be loaded) and given a
// temporary folder of its own, removed at the end.
#include "platform/dynlib.h"
#include "platform/exports.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fwbench {

struct TBenchPlugin {
    explicit TBenchPlugin(const std::string& Name) : lib(std::string(KIVO_BIN_DIR) + "/" + Name + ".so") {
        if (!lib.isLoaded() || !boundary::bindExports(lib, e)) {
            std::fprintf(stderr, "%s not loaded: %s\n", Name.c_str(), lib.error().c_str());
            std::exit(1);
        }
        std::string muster = (std::filesystem::temp_directory_path() / (Name + "_bench_XXXXXX")).string();
        if (!::mkdtemp(muster.data())) std::exit(1);
        ordner = muster;
    }
    ~TBenchPlugin() {
        std::error_code ec;
        std::filesystem::remove_all(ordner, ec);
    }
    TBenchPlugin(const TBenchPlugin&) = delete;
    TBenchPlugin& operator=(const TBenchPlugin&) = delete;

    platform::DynLib lib;
    boundary::Exports e;
    std::filesystem::path ordner;
};

// Times Messen alone, after Vorbereiten in each round: for a step that needs
// a fresh state every time (the refresh after loading needs a read before it).
// Registered with UseManualTime and a fixed number of rounds, so that the
// setups, which may cost far more than the step, stay bounded.
inline void NachVorbereitung(benchmark::State& state, const std::function<void()>& Vorbereiten,
                             const std::function<void()>& Messen) {
    using Uhr = std::chrono::steady_clock;
    for (auto _ : state) {
        Vorbereiten();
        const Uhr::time_point beginn = Uhr::now();
        Messen();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - beginn).count());
    }
}

// Loads and unloads the library as the host does it, in each round.
inline void BibliothekLaden(benchmark::State& state, const std::string& Pfad) {
    for (auto _ : state) {
        platform::DynLib lib(Pfad);
        if (!lib.isLoaded()) state.SkipWithError(lib.error().c_str());
        benchmark::DoNotOptimize(lib.symbol("GetModulID"));
    }
}

// Saves the module's set into a new file of the plug-in's folder in each round.
inline void Speichern(benchmark::State& state, TBenchPlugin& Plugin) {
    const std::string ziel = (Plugin.ordner / "gespeichert.kvp").string();
    for (auto _ : state) {
        std::filesystem::remove(ziel);
        Plugin.e.Speichern(ziel.c_str(), 1);
    }
}

// Writes the binary image and reads it back in each round.
inline void Binaerbild(benchmark::State& state, TBenchPlugin& Plugin) {
    std::vector<std::uint8_t> bild;
    for (auto _ : state) {
        bild.resize(static_cast<std::size_t>(Plugin.e.GetLaengeBinaer()));
        Plugin.e.GetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size()));
        if (!Plugin.e.SetBinaer(bild.data(), static_cast<boundary::Integer>(bild.size())))
            state.SkipWithError("image not read back");
    }
}

// The four benchmarks of a deliverable through its exports, each for every
// record count: reading the file Datei(n) makes (with the refresh after it),
// the refresh after loading (in about 10,000 records read, at least 3 rounds),
// saving, and the binary image round trip.
inline void ExportBenchmarks(std::function<TBenchPlugin&()> Plugin, std::function<std::string(int)> Datei,
                             const std::vector<int>& Anzahlen) {
    auto lesen = [Plugin, Datei](int n) { Plugin().e.Lesen(Datei(n).c_str(), 1); };
    auto fuer = [&Anzahlen](benchmark::internal::Benchmark* b) {
        for (int n : Anzahlen) b->Arg(n);
        b->Unit(benchmark::kMillisecond);
    };
    fuer(benchmark::RegisterBenchmark("BM_Lesen", [Datei, lesen](benchmark::State& state) {
        const int n = static_cast<int>(state.range(0));
        Datei(n);
        for (auto _ : state) lesen(n);
        state.SetItemsProcessed(state.iterations() * n);
    }));
    for (int anzahl : Anzahlen)
        benchmark::RegisterBenchmark("BM_Aktualisieren", [Plugin, lesen](benchmark::State& state) {
            const int n = static_cast<int>(state.range(0));
            NachVorbereitung(state, [&] { lesen(n); }, [&] { Plugin().e.ModuleLoaded(); });
            state.SetItemsProcessed(state.iterations() * n);
        })
            ->Arg(anzahl)
            ->UseManualTime()
            ->Iterations(std::max(3, 10000 / std::max(anzahl, 1)))
            ->Unit(benchmark::kMillisecond);
    fuer(benchmark::RegisterBenchmark("BM_Speichern", [Plugin, lesen](benchmark::State& state) {
        const int n = static_cast<int>(state.range(0));
        lesen(n);
        Plugin().e.ModuleLoaded();
        Speichern(state, Plugin());
        state.SetItemsProcessed(state.iterations() * n);
    }));
    fuer(benchmark::RegisterBenchmark("BM_Binaerbild", [Plugin, lesen](benchmark::State& state) {
        const int n = static_cast<int>(state.range(0));
        lesen(n);
        Binaerbild(state, Plugin());
        state.SetItemsProcessed(state.iterations() * n);
    }));
}

// The rest of a benchmark program's main once its benchmarks are registered.
inline int Ausfuehren(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// main of such a program on the deliverable of that name (loaded on first
// use) and synthetic parameter files: the file of n records, written by
// Schreiben once per count, is <Praefix><n>.kvp in the plug-in's folder.
inline int ExportBenchmarksAusfuehren(int argc, char** argv, const std::string& Deliverable,
                                      const std::string& Praefix, std::function<void(std::ostream&, int)> Schreiben,
                                      const std::vector<int>& Anzahlen) {
    const auto plugin = [Deliverable]() -> TBenchPlugin& {
        static TBenchPlugin p(Deliverable);
        return p;
    };
    const auto datei = [plugin, Praefix, Schreiben](int n) {
        const std::filesystem::path pfad = plugin().ordner / (Praefix + std::to_string(n) + ".kvp");
        if (!std::filesystem::exists(pfad)) {
            std::ofstream out(pfad, std::ios::binary);
            Schreiben(out, n);
        }
        return pfad.string();
    };
    ExportBenchmarks(plugin, datei, Anzahlen);
    return Ausfuehren(argc, argv);
}

} // namespace fwbench
