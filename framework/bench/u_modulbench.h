#pragma once
// The common benchmarks of a module deliverable: the library loaded and
// unloaded as the host does it, and the module's refresh, parameter-file save
// and read and binary image, in process. Modul() gives the module with its
// content read; it is made on first use.
#include "framework/umodul.h"
#include "platform/dynlib.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace fwbench {

inline std::string DateiText(fw::TModul& m) {
    auto ini = platform::IniFile::emptyOn("para.kvp");
    m.SchreibeIni(ini, 1);
    return ini.toBytes();
}

inline void ModulBenchmarks(const std::string& Bibliothek, std::function<fw::TModul&()> Modul) {
    auto us = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMicrosecond); };
    us(benchmark::RegisterBenchmark("BM_Laden", [Bibliothek](benchmark::State& state) {
        for (auto _ : state) {
            platform::DynLib lib(Bibliothek);
            if (!lib.isLoaded()) state.SkipWithError(lib.error().c_str());
            benchmark::DoNotOptimize(lib.symbol("GetModulID"));
        }
    }));
    us(benchmark::RegisterBenchmark("BM_Aktualisieren", [Modul](benchmark::State& state) {
        fw::TModul& m = Modul();
        for (auto _ : state) m.Aktualisieren();
    }));
    us(benchmark::RegisterBenchmark("BM_Speichern", [Modul](benchmark::State& state) {
        fw::TModul& m = Modul();
        for (auto _ : state) benchmark::DoNotOptimize(DateiText(m));
    }));
    us(benchmark::RegisterBenchmark("BM_Lesen", [Modul](benchmark::State& state) {
        fw::TModul& m = Modul();
        auto ini = platform::IniFile::fromBytes(DateiText(m), "para.kvp");
        for (auto _ : state) {
            m.LeseIni(ini, 1);
            m.RefNrVergeben();
            m.Aktualisieren();
        }
    }));
    us(benchmark::RegisterBenchmark("BM_Binaerbild", [Modul](benchmark::State& state) {
        fw::TModul& m = Modul();
        std::vector<std::uint8_t> b(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
        for (auto _ : state) {
            m.GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
            benchmark::DoNotOptimize(m.SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size())));
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
    }));
}

} // namespace fwbench
