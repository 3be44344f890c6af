// The module window on one module with N parameters in one open block (the
// scalable test module): export calls and time of opening the window and of
// changing one value, for N = 1000 ... 10000; and choosing a link in the
// window of the gas-meter module with 250 and 1,250 records.
//   BM_VerknuepfungWaehlen/N: the choice list of a sum meter's member, which
//                        offers every meter (counter "Eintraege"); Verhaeltnis:
//                        the time per record beside that at 250 (goal at 1,250:
//                        at most 1.2, six times the time for five times the records).
//   BM_FensterOeffnen/N: pages, rows and the first drawing of the window.
//   BM_WertAendern/N:    one value of a row in the middle changed (SetInhalt, the
//                        structure question, the change notices and the drawing
//                        that follows).
// Counters: "Aufrufe" = export calls per iteration; the biggest single exports
// are listed by name.
#include "framework/bench/u_wachstum.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/fModul.h"
#include "utabcombobox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::array<long long, 86> gAufrufe{};

// A counting stand-in for each export of the module.
template <int Ord, typename F>
struct Zaehler;
template <int Ord, typename R, typename... A>
struct Zaehler<Ord, R (*)(A...)> {
    static inline R (*echt)(A...) = nullptr;
    static R Rufen(A... a) {
        ++gAufrufe[Ord];
        return echt(a...);
    }
};

void ZaehlerEinsetzen(host::TDLLModul& m) {
#define KIVO_BENCH_ZAEHLER(ord, name, req, ret, params)                     \
    if (m.E.name) {                                                           \
        Zaehler<ord, boundary::fn::name>::echt = m.E.name;                    \
        m.E.name = &Zaehler<ord, boundary::fn::name>::Rufen;                  \
    }
    KIVO_PLUGIN_EXPORTS(KIVO_BENCH_ZAEHLER)
#undef KIVO_BENCH_ZAEHLER
}

long long Summe() {
    long long s = 0;
    for (long long n : gAufrufe) s += n;
    return s;
}

// A program folder of the archive library and one module library Datei,
// catalogued as module Modul of device BENCH 1.0, and the host started on it
// with a new set of that device opened (Vorher runs before the library is
// loaded). The module's export calls are counted.
struct Anlage {
    std::string dir;
    host::TDLLModul* modul = nullptr;

    Anlage(const std::string& Datei, bool Kopie, const std::string& Modul, const std::function<void()>& Vorher) {
        char vorlage[] = "/tmp/modulfensterbench_XXXXXX";
        dir = ::mkdtemp(vorlage);
        fs::create_directories(dir + "/bin");
        fs::create_directories(dir + "/cfg");
        ::setenv("XDG_CONFIG_HOME", (dir + "/cfg").c_str(), 1);
        if (Vorher) Vorher();
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/KivoArchivDLL.so", dir + "/bin/KivoArchivDLL.so");
        // A module whose library is loaded for every set gets a copy of its own.
        if (Kopie) fs::copy_file(std::string(KIVO_BIN_DIR) + "/" + Datei, dir + "/bin/" + Datei);
        else fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + Datei, dir + "/bin/" + Datei);
        std::ofstream(dir + "/bin/kaldor.ini", std::ios::binary)
            << "[DE]\r\nBENCH_1.0_M1=" << Modul << "_1.0\r\n" << Modul << "_1.0=" << Datei << "\r\n";
        host::SetMeldungsResponder([](const host::MeldungsAnfrage& a) { return a.Standard; });
        host::NachrichtenRegistrieren(false);
        host::HauptfensterAnmelden();
        host::StartdatenInitialisieren({dir + "/bin/", {}});
        host::Datei->Geraet = "BENCH";
        host::Datei->Version = "1.0";
        if (!host::Datei->Oeffnen()) std::abort();
        modul = host::Datei->Module.front().get();
        ZaehlerEinsetzen(*modul);
    }
    // The scalable test module with that many parameters in one open block.
    explicit Anlage(int parameter)
        : Anlage("kivotest_gross_1.so", true, "GROSS1", [parameter] {
              ::setenv("KIVOTEST_PARAMETER", std::to_string(parameter).c_str(), 1);
              ::setenv("KIVOTEST_EXPORTE", "0", 1);
              ::setenv("KIVOTEST_IMPORTE", "0", 1);
          }) {
        modul->BaumZustandSetzen(0);  // the block of values open
    }
    ~Anlage() {
        host::UI() = host::Oberflaeche{};
        host::StartdatenFreigeben();
        host::NachrichtenFreigeben();
        fs::remove_all(dir);
    }
};

void Ausweisen(benchmark::State& state, long long aufrufe, long long runden) {
    state.counters["Aufrufe"] = static_cast<double>(aufrufe) / static_cast<double>(runden);
    struct Name { int ord; const char* name; };
    static constexpr Name namen[] = {{78, "GetBezeichnung"}, {77, "GetInhalt"}, {68, "GetSichtbar"},
                                     {62, "GetZugriffsflag"}, {72, "GetRegisterseite"}, {23, "GetExpanded"},
                                     {76, "GetBearbeitungsart"}, {73, "SetInhalt"}, {65, "StrukturGeaendert"}};
    for (const Name& n : namen)
        if (gAufrufe[n.ord] > 0) state.counters[n.name] = static_cast<double>(gAufrufe[n.ord]) / static_cast<double>(runden);
}

void BM_FensterOeffnen(benchmark::State& state) {
    Anlage a(static_cast<int>(state.range(0)));
    gAufrufe.fill(0);
    long long runden = 0;
    int zeilen = 0;
    for (auto _ : state) {
        host::TFmModul f;
        f.resize(650, 600);
        f.ModulSetzen(a.modul);
        f.show();
        QApplication::processEvents();
        f.repaint();
        zeilen = f.ZeilenAnzahl();
        ++runden;
    }
    Ausweisen(state, Summe(), runden);
    state.counters["Zeilen"] = zeilen;
}

void BM_WertAendern(benchmark::State& state) {
    Anlage a(static_cast<int>(state.range(0)));
    host::TFmModul f;
    f.resize(650, 600);
    f.ModulSetzen(a.modul);
    f.show();
    QApplication::processEvents();
    host::UI().FensterAktualisieren = [&f](int art, host::TDLLModul* m) { f.AnzeigeAktualisieren(art, m); };
    // A row in the middle of the list.
    f.ZelleWaehlen(1, f.ZeilenAnzahl() / 2);
    QApplication::processEvents();
    f.repaint();
    gAufrufe.fill(0);
    long long runden = 0;
    // The module's values are not editable in the grid: the change goes the
    // way of every edit after its SetInhalt.
    host::TDLLParameter* p = f.Zeilenparameter(f.AktuelleZeile());
    if (!p) std::abort();
    for (auto _ : state) {
        p->SetInhalt(runden % 2 ? "eins" : "zwei");
        f.ParameterGeaendert(p);
        f.repaint();
        ++runden;
    }
    Ausweisen(state, Summe(), runden);
}

// The gas-meter module with N records read (meters, sum meters and
// conversion factors 100 : 25 : 5), every block open.
struct GaszaehlerAnlage : Anlage {
    explicit GaszaehlerAnlage(int n) : Anlage("gaszaehler_105.so", false, "GZ", {}) {
        const std::string satz = dir + "/satz.kvp";
        {
            std::ofstream out(satz, std::ios::binary);
            out << "[GASZAEHLER_Allgemein]\r\nBedeutung=1\r\nAktiv_Inhalt=1\r\n";
            const int faktoren = std::max(1, n * 5 / 130), summen = n * 25 / 130, zaehler = n - faktoren - summen;
            for (int i = 1; i <= zaehler; ++i)
                out << "[GASZAEHLER_Gaszaehler " << i << "]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Z" << i
                    << "\r\nStellen_Inhalt=9\r\nMaxTime_Inhalt=300\r\n";
            for (int i = 1; i <= summen; ++i)
                out << "[GASZAEHLER_Summenzaehler " << i << "]\r\nBedeutung=3\r\nRefString_Inhalt=S" << i << "\r\n";
            for (int i = 1; i <= faktoren; ++i)
                out << "[GASZAEHLER_Gasbeschaffenheit " << i << "]\r\nBedeutung=4\r\nKTyp_Inhalt=1\r\n";
        }
        modul->Lesen(satz);
        modul->ModuleLoadedMelden();
        modul->ListenAufbauen();
        modul->BaumZustandSetzen(0);
    }
};

// Choosing the link of the first sum meter's first member in the module
// window: its list offers every meter, each shown by the caption the module
// gives its data point.
void BM_VerknuepfungWaehlen(benchmark::State& state) {
    GaszaehlerAnlage a(static_cast<int>(state.range(0)));
    host::TFmModul f;
    f.resize(650, 600);
    f.ModulSetzen(a.modul);
    f.show();
    QApplication::processEvents();
    int zeile = -1;
    for (int r = 0; r < f.ZeilenAnzahl() && zeile < 0; ++r)
        if (host::TDLLParameter* p = f.Zeilenparameter(r); p && p->Bearbeitungsart() == 4 && p->Bezeichnung() == "Zähler 1")
            zeile = r;
    if (zeile < 0) {
        state.SkipWithError("no member link of a sum meter");
        return;
    }
    gAufrufe.fill(0);
    long long runden = 0;
    {
        fwbench::TProSatz wachstum(state, "VerknuepfungWaehlen", static_cast<double>(state.range(0)));
        for (auto _ : state) {
            wachstum.Start();
            f.ZelleWaehlen(0, zeile);
            f.ZelleWaehlen(1, zeile);
            wachstum.Stop();
            ++runden;
        }
    }
    Ausweisen(state, Summe(), runden);
    state.counters["Eintraege"] = f.cLCombo->count();
}

} // namespace

BENCHMARK(BM_VerknuepfungWaehlen)->Arg(250)->Arg(1250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FensterOeffnen)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WertAendern)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
