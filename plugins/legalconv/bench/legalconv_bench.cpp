// legalconv_210: the library loaded and unloaded as the host does it, and the
// module's refresh, parameter-file save and read and binary image, in process.
#include "plugins/legalconv/u_improzess.h"

#include "platform/dynlib.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

fw::TModul& modul() {
    static std::unique_ptr<fw::TModul> m = [] {
        auto neu = legalconv::ModulImProzess(legalconv::TEdition::legalconv_210);
        // The sample device's standard as the content.
        auto standard = platform::IniFile::fromBytes(
            platform::readFile(std::string(KIVO_DATA_DIR) + "/DE/KIVO-L/2.10/Standard.KVP"), "Standard.KVP");
        neu->LeseIni(standard, 1);
        neu->RefNrVergeben();
        neu->Aktualisieren();
        return neu;
    }();
    return *m;
}

std::string dateiText(fw::TModul& m) {
    auto ini = platform::IniFile::emptyOn("para.kvp");
    m.SchreibeIni(ini, 1);
    return ini.toBytes();
}

void BM_Laden(benchmark::State& state) {
    const std::string pfad = platform::joinPath(KIVO_BIN_DIR, "legalconv_210.so");
    for (auto _ : state) {
        platform::DynLib lib(pfad);
        if (!lib.isLoaded()) state.SkipWithError(lib.error().c_str());
        benchmark::DoNotOptimize(lib.symbol("GetModulID"));
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

void BM_Aktualisieren(benchmark::State& state) {
    fw::TModul& m = modul();
    for (auto _ : state) m.Aktualisieren();
}
BENCHMARK(BM_Aktualisieren)->Unit(benchmark::kMicrosecond);

void BM_Speichern(benchmark::State& state) {
    fw::TModul& m = modul();
    for (auto _ : state) benchmark::DoNotOptimize(dateiText(m));
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMicrosecond);

void BM_Lesen(benchmark::State& state) {
    fw::TModul& m = modul();
    auto ini = platform::IniFile::fromBytes(dateiText(m), "para.kvp");
    for (auto _ : state) {
        m.LeseIni(ini, 1);
        m.RefNrVergeben();
        m.Aktualisieren();
    }
}
BENCHMARK(BM_Lesen)->Unit(benchmark::kMicrosecond);

void BM_Binaerbild(benchmark::State& state) {
    fw::TModul& m = modul();
    std::vector<std::uint8_t> b(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
    for (auto _ : state) {
        m.GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
        benchmark::DoNotOptimize(m.SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_Binaerbild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
