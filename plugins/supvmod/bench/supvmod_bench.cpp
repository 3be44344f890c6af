// supvmod_311: the library loaded as the host does it, and with a full set
// (64 used messages, 32 groups, eight archive groups with linked channels, 32
// linked drag pointers, three lubrication units) the module's refresh, save,
// read and binary image; the print, and how its time grows with the used
// messages and with the archive groups.
#include "plugins/supvmod/u_improzess.h"

#include "framework/bench/u_modulbench.h"
#include "platform/fileio.h"

namespace {

std::size_t drucken(supvmod::TUmwertungBetrieblichModul& m) {
    fw::TStringListe l;
    for (auto& b : m.GetDruckbloecke(0)) b->ZeilenSammeln("", l);
    return l.size();
}

void BM_Druck(benchmark::State& state) {
    auto m = supvmod::ModulImProzess(supvmod::TEdition::supvmod_311);
    supvmod::VollerSatz(*m, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(drucken(*m));
    state.SetComplexityN(state.range(0));
    fw::AktuellesModul = nullptr;
}
BENCHMARK(BM_Druck)->RangeMultiplier(2)->Range(1, 64)->Complexity()->Unit(benchmark::kMicrosecond);

void BM_DruckArchive(benchmark::State& state) {
    auto m = supvmod::ModulImProzess(supvmod::TEdition::supvmod_311);
    supvmod::VollerSatz(*m, 64);
    supvmod::ArchiveUndMehr(*m, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(drucken(*m));
    state.SetComplexityN(state.range(0));
    fw::AktuellesModul = nullptr;
}
BENCHMARK(BM_DruckArchive)->DenseRange(1, 8)->Complexity()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    static std::unique_ptr<supvmod::TUmwertungBetrieblichModul> voll;
    fwbench::ModulBenchmarks(platform::joinPath(KIVO_BIN_DIR, "supvmod_311.so"), []() -> fw::TModul& {
        if (!voll) {
            voll = supvmod::ModulImProzess(supvmod::TEdition::supvmod_311);
            supvmod::VollerSatz(*voll, 64);
            supvmod::ArchiveUndMehr(*voll, 8);
            voll->RefNrVergeben();
        }
        fw::AktuellesModul = voll.get();
        return *voll;
    });
    return fwbench::Ausfuehren(argc, argv);
}
