// linkmod_403 as the host drives it: opening sets of 10, 100 and 1,000
// channels of 100 measured-value imports (time per value); loading the
// library, and with 10 and 50
// channels of two base widths, 20 groups and 100 values each reading a
// parameter file (with the refresh of every entry that follows it), saving,
// writing and reading the binary image, and the print of 25 and 50 channels; and one protocol change on a channel of 500 and 1000
// values, each value checked against the others; and the captions of all 100
// to 1000 values of the edition without channels, each caption checking its
// value against the others. The ratio of the two sizes shows the growth.
#include "framework/bench/u_wachstum.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file of the run's own folder (removed at the end).
std::string imOrdner(const std::string& Name) { return (fs::path(fwtest::TempOrdner()) / Name).string(); }

// A file of that many Modbus channels, each with two base widths, 20 triggered
// groups and 100 values of all kinds.
std::string datei(int Kanaele) {
    const std::string name = imOrdner("kanaele_" + std::to_string(Kanaele) + ".kvp");
    if (fs::exists(name)) return name;
    std::ofstream f(name, std::ios::binary);
    int n = 1;
    for (int k = 1; k <= Kanaele; ++k) {
        f << "[HX-LNK_K" << k << "]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\n";
        for (int b = 0; b < 2; ++b, ++n)
            f << "[HX-LNK_K" << k << "_Basisbreite " << n << "]\r\nBedeutung=15\r\nRangeDB_Inhalt=" << k
              << "\r\nRangeDW_Inhalt=" << 1000 + 100 * b << "\r\nRangeWidth_Inhalt=50\r\nIdBasisbreite_Inhalt="
              << b + 1 << "\r\n";
        for (int g = 0; g < 20; ++g, ++n)
            f << "[HX-LNK_K" << k << "_ImportGruppe " << n << "]\r\nBedeutung=1\r\nBezeichnung_Inhalt=G" << g
              << "\r\nTriggerOn_Inhalt=1\r\nTriggerDB_Inhalt=" << k << "\r\nTriggerDW_Inhalt=" << 2000 + g
              << "\r\nRegisterTyp_Inhalt=1\r\n";
        for (int w = 0; w < 100; ++w, ++n) {
            const int bedeutung = 2 + w % 8;
            f << "[HX-LNK_K" << k << "_Wert " << n << "]\r\nBedeutung=" << bedeutung << "\r\nRegisterDB_Inhalt=" << k
              << "\r\nRegisterDW_Inhalt=" << 2 * w << "\r\nRegistertyp_Inhalt=2\r\n";
        }
    }
    return name;
}

void gelesen(fwtest::TPlugin& p, int Kanaele) {
    p.lesen(datei(Kanaele));
    p.E().ModuleLoaded();
}

void BM_Lesen(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    const std::string d = datei(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        p.neuLaden();
        state.ResumeTiming();
        p.lesen(d);
    }
}
BENCHMARK(BM_Lesen)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// A file of that many Modbus master channels of 100 measured-value imports
// each, one slave per channel, Word registers side by side.
std::string messwertDatei(int Kanaele) {
    const std::string name = imOrdner("messwerte_" + std::to_string(Kanaele) + ".kvp");
    if (fs::exists(name)) return name;
    std::ofstream f(name, std::ios::binary);
    int n = 1;
    for (int k = 1; k <= Kanaele; ++k) {
        f << "[HX-LNK_K" << k << "]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\n";
        for (int w = 0; w < 100; ++w, ++n)
            f << "[HX-LNK_K" << k << "_ImportMesswert " << n << "]\r\nBedeutung=8\r\nRegisterDB_Inhalt=" << k
              << "\r\nRegisterDW_Inhalt=" << w << "\r\nRegistertyp_Inhalt=1\r\nExpWert_Einheit=" << 1 + w % 3
              << "\r\n";
    }
    return name;
}

// Opening such a set as the host does: reading it and "modules loaded". The
// counter is the time per value, which should not grow with the channels. One
// opening ahead of the timing gives every size memory that was used before,
// as the later rounds of a small size have it.
void BM_MesswerteOeffnen(benchmark::State& state) {
    const int kanaele = static_cast<int>(state.range(0));
    fwtest::TPlugin p("linkmod_403");
    const std::string d = messwertDatei(kanaele);
    p.lesen(d);
    p.E().ModuleLoaded();
    for (auto _ : state) {
        state.PauseTiming();
        p.neuLaden();
        state.ResumeTiming();
        p.lesen(d);
        p.E().ModuleLoaded();
    }
    state.counters["pro_Wert"] =
        benchmark::Counter(kanaele * 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MesswerteOeffnen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_Laden(benchmark::State& state) {
    for (auto _ : state) {
        fwtest::TPlugin p("linkmod_403");
        p.E().ModuleLoaded();
        benchmark::DoNotOptimize(p.geladen());
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond);

void BM_Speichern(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    gelesen(p, static_cast<int>(state.range(0)));
    const std::string ziel = imOrdner("speichern.kvp");
    for (auto _ : state) {
        fs::remove(ziel);
        p.speichern(ziel);
    }
}
BENCHMARK(BM_Speichern)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// Growth per channel from 10 to 100 channels: at most 1.5.
void BM_BinaerbildSchreiben(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    gelesen(p, static_cast<int>(state.range(0)));
    fwbench::TProSatz wachstum(state, "Binaerbild", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        wachstum.Start();
        benchmark::DoNotOptimize(p.binaer());
        wachstum.Stop();
    }
}
BENCHMARK(BM_BinaerbildSchreiben)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_BinaerbildLesen(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    gelesen(p, static_cast<int>(state.range(0)));
    const auto bild = p.binaer();
    for (auto _ : state) {
        state.PauseTiming();
        p.neuLaden();
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.setBinaer(bild));
    }
}
BENCHMARK(BM_BinaerbildLesen)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Drucken(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    gelesen(p, static_cast<int>(state.range(0)));
    const std::string ziel = imOrdner("druck.txt");
    for (auto _ : state) {
        fs::remove(ziel);
        p.druckdatei(ziel, 1);
    }
}
BENCHMARK(BM_Drucken)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

// A file of the section Kopf and that many values of all kinds named
// Prefix and their number, side by side in blocks of ProDB per DB.
std::string werteDatei(const std::string& Name, const std::string& Kopf, const std::string& Prefix, int Werte,
                       int ProDB) {
    const std::string name = imOrdner(Name + "_" + std::to_string(Werte) + ".kvp");
    if (fs::exists(name)) return name;
    std::ofstream f(name, std::ios::binary);
    f << Kopf;
    for (int w = 0; w < Werte; ++w)
        f << "[" << Prefix << w + 1 << "]\r\nBedeutung=" << 2 + w % 8 << "\r\nRegisterDB_Inhalt=" << 1 + w / ProDB
          << "\r\nRegisterDW_Inhalt=" << 2 * (w % ProDB) << "\r\nRegistertyp_Inhalt=2\r\n";
    return name;
}

// One Modbus master channel with that many values, all on one DB.
std::string kanalMitWerten(int Werte) {
    return werteDatei("werte", "[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\n",
                      "HX-LNK_K1_Wert ", Werte, Werte);
}

void BM_ProtokollWechsel(benchmark::State& state) {
    fwtest::TPlugin p("linkmod_403");
    p.lesen(kanalMitWerten(static_cast<int>(state.range(0))));
    p.E().ModuleLoaded();
    const int protokoll = p.pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll");
    if (protokoll < 0) {
        state.SkipWithError("no protocol parameter");
        return;
    }
    bool ascii = false;
    for (auto _ : state) {
        ascii = !ascii;
        p.setInhalt(protokoll, ascii ? "3" : "2");
    }
}
BENCHMARK(BM_ProtokollWechsel)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The edition without channels: the RK512 link and that many values at the
// module level, 100 per DB (a register number is at most 255).
std::string hxlnkMitWerten(int Werte) {
    return werteDatei("hxlnk", "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRK512_Inhalt=1\r\n", "HX-LNK_Wert ", Werte, 100);
}

// Growth per caption from 100 to 1000 values: at most 1.5 (Verhaeltnis).
void BM_HxlnkBezeichnungen(benchmark::State& state) {
    fwtest::TPlugin p("hxlnk");
    p.lesen(hxlnkMitWerten(static_cast<int>(state.range(0))));
    p.E().ModuleLoaded();
    // The import and export lists follow the general block and the groups.
    const std::vector<int> liste = p.modulPListe();
    std::vector<int> werte;
    for (std::size_t i = 2; i < 4 && i < liste.size(); ++i)
        for (int w : p.blockPListe(liste[i])) werte.push_back(w);
    if (werte.size() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the values were not read");
        return;
    }
    fwbench::TProSatz wachstum(state, "Bezeichnungen", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        wachstum.Start();
        for (int w : werte) benchmark::DoNotOptimize(p.bezeichnung(w));
        wachstum.Stop();
    }
}
BENCHMARK(BM_HxlnkBezeichnungen)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
