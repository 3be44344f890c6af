#pragma once
// The common benchmarks of a module deliverable: the library loaded and
// unloaded as the host does it, and the module's refresh, parameter-file save
// and read and binary image, in process. Modul() gives the module with its
// content read; it is made on first use.
#include "framework/testing/benchplugin.h"
#include "framework/umodul.h"
#include "platform/dynlib.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fwbench {

inline std::string DateiText(fw::TModul& m) {
    auto ini = platform::IniFile::emptyOn("para.kvp");
    m.SchreibeIni(ini, 1);
    return ini.toBytes();
}

// The module with the parameter file at Pfad read (a sample device's
// standard), its record numbers given and every entry refreshed.
inline std::unique_ptr<fw::TModul> MitDatei(std::unique_ptr<fw::TModul> m, const std::string& Pfad) {
    auto datei = platform::IniFile::fromBytes(platform::readFile(Pfad), platform::fileNameOf(Pfad));
    m->LeseIni(datei, 1);
    m->RefNrVergeben();
    m->Aktualisieren();
    return m;
}

// The parameter file's text written in each round.
inline void Speichern(benchmark::State& state, fw::TModul& m) {
    for (auto _ : state) benchmark::DoNotOptimize(DateiText(m));
}

// The binary image written and read back in each round.
inline void Binaerbild(benchmark::State& state, fw::TModul& m) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
    for (auto _ : state) {
        m.GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
        benchmark::DoNotOptimize(m.SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}

// The same for several instances: each benchmark runs with every argument of
// Argumente, on the library Bibliothek(a) and the module Modul(a).
inline void ModulBenchmarks(std::function<std::string(int)> Bibliothek, std::function<fw::TModul&(int)> Modul,
                            const std::vector<int>& Argumente) {
    const bool mitArgument = !Argumente.empty();
    const auto argument = [mitArgument](const benchmark::State& state) {
        return mitArgument ? static_cast<int>(state.range(0)) : 0;
    };
    auto us = [&Argumente](benchmark::internal::Benchmark* b) {
        for (int a : Argumente) b->Arg(a);
        b->Unit(benchmark::kMicrosecond);
    };
    us(benchmark::RegisterBenchmark("BM_Laden", [Bibliothek, argument](benchmark::State& state) {
        BibliothekLaden(state, Bibliothek(argument(state)));
    }));
    us(benchmark::RegisterBenchmark("BM_Aktualisieren", [Modul, argument](benchmark::State& state) {
        fw::TModul& m = Modul(argument(state));
        for (auto _ : state) m.Aktualisieren();
    }));
    us(benchmark::RegisterBenchmark("BM_Speichern", [Modul, argument](benchmark::State& state) {
        Speichern(state, Modul(argument(state)));
    }));
    us(benchmark::RegisterBenchmark("BM_Lesen", [Modul, argument](benchmark::State& state) {
        fw::TModul& m = Modul(argument(state));
        auto ini = platform::IniFile::fromBytes(DateiText(m), "para.kvp");
        for (auto _ : state) {
            m.LeseIni(ini, 1);
            m.RefNrVergeben();
            m.Aktualisieren();
        }
    }));
    us(benchmark::RegisterBenchmark("BM_Binaerbild", [Modul, argument](benchmark::State& state) {
        Binaerbild(state, Modul(argument(state)));
    }));
}

inline void ModulBenchmarks(const std::string& Bibliothek, std::function<fw::TModul&()> Modul) {
    ModulBenchmarks([Bibliothek](int) { return Bibliothek; }, [Modul](int) -> fw::TModul& { return Modul(); }, {});
}

} // namespace fwbench
