// Opening, link check and saving of large parameter sets, on copies of the
// scalable test module (each copy a module of its own).
//   BM_Oeffnen/Verknuepfungen/Speichern: 16 modules, argument = parameters per
//     module (2600 give a file of about 2 MB).
//   BM_PrepareUndBin, BM_PrepareUndBinKlein: the command-line modes, argument = modules.
//   BM_Verknuepfungen2: one module with exports, and modules of at most 2,500
//     imports linked to them, N links in all (up to 10,000).
//   BM_ProzessPrepareUndBin, BM_ProzessStandards: the console entry as whole
//     processes, on the 2.2 MB set of 16 modules and on every standard
//     parametrization beside the program.
//   BM_VerknuepfungenDatenaustausch, BM_VerknuepfungenGaszaehler: the link check
//     of family modules beside the program, every link set again.
#include "host/core/Kommandozeile.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TEinstellungen.h"

#include "framework/bench/u_wachstum.h"
#include "platform/fileio.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Anlage {
    std::string dir;
    std::string datei;

    // A program folder with `module` copies of the module and a catalogue of
    // device BENCH; the environment sets the module's sizes before loading.
    Anlage(int module, int parameter, int exporte, int importe) {
        char vorlage[] = "/tmp/hostbench_XXXXXX";
        dir = ::mkdtemp(vorlage);
        fs::create_directories(dir + "/bin");
        fs::create_directories(dir + "/cfg");
        ::setenv("XDG_CONFIG_HOME", (dir + "/cfg").c_str(), 1);
        ::setenv("KIVOTEST_PARAMETER", std::to_string(parameter).c_str(), 1);
        ::setenv("KIVOTEST_EXPORTE", std::to_string(exporte).c_str(), 1);
        ::setenv("KIVOTEST_IMPORTE", std::to_string(importe).c_str(), 1);
        ::setenv("KIVOTEST_IMPORTZIEL", "101", 1);
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/KivoArchivDLL.so", dir + "/bin/KivoArchivDLL.so");
        std::string katalog = "[DE]\r\n";
        for (int n = 1; n <= module; ++n) {
            const std::string so = "kivotest_gross_" + std::to_string(n) + ".so";
            fs::copy_file(std::string(KIVO_BIN_DIR) + "/kivotest_gross_1.so", dir + "/bin/" + so);
            katalog += "BENCH_1.0_M" + std::to_string(n) + "=GROSS" + std::to_string(n) + "_1.0\r\n";
            katalog += "GROSS" + std::to_string(n) + "_1.0=" + so + "\r\n";
        }
        std::ofstream(dir + "/bin/kaldor.ini", std::ios::binary) << katalog;
        host::SetMeldungsResponder([](const host::MeldungsAnfrage& a) { return a.Standard; });
        host::NachrichtenRegistrieren(false);
        host::HauptfensterAnmelden();
        host::StartdatenInitialisieren({dir + "/bin/", {}});
        // A parameter set written once by the modules themselves.
        host::Datei->Geraet = "BENCH";
        host::Datei->Version = "1.0";
        if (!host::Datei->Oeffnen()) std::abort();
        datei = dir + "/satz.kvp";
        host::Datei->Dateiname = datei;
        if (!host::Datei->Speichern(host::ModusNormal)) std::abort();
        host::Datei = std::make_unique<host::TDatei>();
    }
    ~Anlage() {
        host::StartdatenFreigeben();
        host::NachrichtenFreigeben();
        fs::remove_all(dir);
    }
    void Oeffnen() {
        host::Datei = std::make_unique<host::TDatei>();
        host::Datei->Dateiname = datei;
        if (!host::Datei->Oeffnen()) std::abort();
    }
};

void BM_Oeffnen(benchmark::State& state) {
    Anlage a(16, static_cast<int>(state.range(0)), 0, 0);
    for (auto _ : state) a.Oeffnen();
    state.counters["Bytes"] = static_cast<double>(fs::file_size(a.datei));
}

void BM_Verknuepfungen(benchmark::State& state) {
    Anlage a(16, static_cast<int>(state.range(0)), 0, 0);
    a.Oeffnen();
    for (auto _ : state) benchmark::DoNotOptimize(host::Datei->AlleVerknuepfungenPruefen());
}

void BM_Speichern(benchmark::State& state) {
    Anlage a(16, static_cast<int>(state.range(0)), 0, 0);
    a.Oeffnen();
    for (auto _ : state)
        if (!host::Datei->Speichern(host::ModusNormal)) state.SkipWithError("save failed");
    state.counters["Bytes"] = static_cast<double>(fs::file_size(a.datei));
}

// A module's import list is announced in a Word: at most 2,500 links per
// module keep it whole, so that every link is checked.
void BM_Verknuepfungen2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int importierende = (n + 2499) / 2500;
    Anlage a(1 + importierende, 1, n / importierende, n / importierende);
    a.Oeffnen();
    for (auto _ : state) benchmark::DoNotOptimize(host::Datei->AlleVerknuepfungenPruefen());
    state.counters["Verknuepfungen"] = (n / importierende) * importierende;
    state.SetItemsProcessed(state.iterations() * (n / importierende) * importierende);
}

// The command-line modes on one parameter set of about 2.2 MB made of 8, 16 or 32
// modules: -prepare (open, container written) and -bin (container read, set saved),
// each beside reading and writing the same bytes once (the baseline). The counters
// give each mode's time divided by the baseline's (goal: at most 3, about the same
// for every module count).
void Modi(benchmark::State& state, int parameter) {
    const int module = static_cast<int>(state.range(0));
    Anlage a(module, parameter / module, 0, 0);
    const std::string satz = platform::readFile(a.datei);
    using Uhr = std::chrono::steady_clock;
    double prepare = 0, bin = 0, basis = 0;
    for (auto _ : state) {
        auto t0 = Uhr::now();
        const std::string bytes = platform::readFile(a.datei);
        platform::writeFileAtomic(a.datei, bytes);
        auto t1 = Uhr::now();
        host::Datei = std::make_unique<host::TDatei>();
        if (!host::KommandozeileBearbeiten({a.datei, "-prepare"}).Erfolg) state.SkipWithError("-prepare failed");
        auto t2 = Uhr::now();
        host::Datei = std::make_unique<host::TDatei>();
        if (!host::KommandozeileBearbeiten({a.datei, "-bin"}).Erfolg) state.SkipWithError("-bin failed");
        auto t3 = Uhr::now();
        basis += std::chrono::duration<double>(t1 - t0).count();
        prepare += std::chrono::duration<double>(t2 - t1).count();
        bin += std::chrono::duration<double>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["Bytes"] = static_cast<double>(satz.size());
    state.counters["baseline_ms"] = basis / n * 1e3;
    state.counters["prepare_ms"] = prepare / n * 1e3;
    state.counters["bin_ms"] = bin / n * 1e3;
    state.counters["prepare_ratio"] = prepare / basis;
    state.counters["bin_ratio"] = bin / basis;
}

void BM_PrepareUndBin(benchmark::State& state) { Modi(state, 2800 * 16); }

// The same modes on a set of about 20 KB: what a mode costs here is what its modules
// cost whatever the size of the set (loading, binding and unloading each library),
// so the step from 8 to 32 modules here is the part of that step above that does
// not grow with the bytes.
void BM_PrepareUndBinKlein(benchmark::State& state) { Modi(state, 20 * 16); }

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von) { return std::chrono::duration<double>(Uhr::now() - von).count(); }

// The copy that a whole process is measured against: the set's bytes read,
// written beside it, flushed, renamed over it and the folder flushed.
double DauerhafteKopie(const std::string& datei) {
    const auto t = Uhr::now();
    platform::writeFileAtomic(datei, platform::readFile(datei));
    return Sekunden(t);
}

// What one whole process cost: its time (negative when it did not end with 0), the
// CPU time it and the kernel spent for it, and its page faults.
struct Prozesskosten {
    double Sekunden = -1, CpuSekunden = 0, Seitenfehler = 0;
};

// One run of the console entry on a file, output discarded, with the child's own
// account (wait4) beside the time.
Prozesskosten ProzessMitKosten(const std::string& programm, const std::string& datei, const char* modus) {
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(programm.c_str()), const_cast<char*>(datei.c_str()),
                            const_cast<char*>(modus), nullptr};
    Prozesskosten k;
    const auto t = Uhr::now();
    pid_t pid = 0;
    const int fehler = ::posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return k;
    int status = 0;
    struct rusage r {};
    if (::wait4(pid, &status, 0, &r) != pid) return k;
    const double dauer = Sekunden(t);
    auto s = [](const timeval& v) { return static_cast<double>(v.tv_sec) + static_cast<double>(v.tv_usec) * 1e-6; };
    k.CpuSekunden = s(r.ru_utime) + s(r.ru_stime);
    k.Seitenfehler = static_cast<double>(r.ru_minflt + r.ru_majflt);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) k.Sekunden = dauer;
    return k;
}

// One run of the console entry on a file, output discarded; its time, or a
// negative value when it did not end with 0.
double Prozess(const std::string& programm, const std::string& datei, const char* modus) {
    return ProzessMitKosten(programm, datei, modus).Sekunden;
}

// A runtime folder of the process's own, so that the console entry's instance
// lock meets no other run on the machine.
std::string Laufordner(const std::string& dir) {
    const std::string lauf = dir + "/run";
    fs::create_directories(lauf);
    fs::permissions(lauf, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", lauf.c_str(), 1);
    return lauf;
}

// -prepare and -bin of the 2.2 MB set of 16 modules, each as a whole process
// (the console entry copied into the program folder of the set's modules),
// beside a durable copy of the set's bytes (goals: -prepare at most 2.5, -bin at
// most 2, taken when the copy costs under 12 ms). The copy's flushes vary with the
// disk's load, so each mode's own figures stand beside it: its milliseconds, CPU
// milliseconds and page faults; the *_fast counters are the same ratios over the
// iterations whose copy took under 12 ms (fast_runs of them).
void BM_ProzessPrepareUndBin(benchmark::State& state) {
    const int module = static_cast<int>(state.range(0));
    Anlage a(module, 2800 * 16 / module, 0, 0);
    Laufordner(a.dir);
    const std::string programm = a.dir + "/bin/kivopara_cli";
    fs::copy_file(KIVO_CLI, programm);
    double prepare = 0, bin = 0, basis = 0, prepareCpu = 0, binCpu = 0, prepareFehler = 0, binFehler = 0;
    double schnellBasis = 0, schnellPrepare = 0, schnellBin = 0, schnell = 0, kuerzeste = 1e9;
    for (auto _ : state) {
        const double kopie = DauerhafteKopie(a.datei);
        const Prozesskosten p = ProzessMitKosten(programm, a.datei, "-prepare");
        const Prozesskosten b = ProzessMitKosten(programm, a.datei, "-bin");
        if (p.Sekunden < 0 || b.Sekunden < 0) state.SkipWithError("console entry failed");
        basis += kopie;
        prepare += p.Sekunden;
        bin += b.Sekunden;
        prepareCpu += p.CpuSekunden;
        binCpu += b.CpuSekunden;
        prepareFehler += p.Seitenfehler;
        binFehler += b.Seitenfehler;
        kuerzeste = std::min(kuerzeste, kopie);
        if (kopie < 0.012) {
            ++schnell;
            schnellBasis += kopie;
            schnellPrepare += p.Sekunden;
            schnellBin += b.Sekunden;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["Bytes"] = static_cast<double>(fs::file_size(a.datei));
    state.counters["baseline_ms"] = basis / n * 1e3;
    state.counters["baseline_min_ms"] = kuerzeste * 1e3;
    state.counters["prepare_ms"] = prepare / n * 1e3;
    state.counters["bin_ms"] = bin / n * 1e3;
    state.counters["prepare_cpu_ms"] = prepareCpu / n * 1e3;
    state.counters["bin_cpu_ms"] = binCpu / n * 1e3;
    state.counters["prepare_faults"] = prepareFehler / n;
    state.counters["bin_faults"] = binFehler / n;
    state.counters["prepare_ratio"] = prepare / basis;
    state.counters["bin_ratio"] = bin / basis;
    state.counters["fast_runs"] = schnell;
    state.counters["prepare_ratio_fast"] = schnell > 0 ? schnellPrepare / schnellBasis : 0;
    state.counters["bin_ratio_fast"] = schnell > 0 ? schnellBin / schnellBasis : 0;
    ::unsetenv("XDG_RUNTIME_DIR");
}

// -prepare and -bin of every standard parametrization beside the program (its
// German and English folders), each as a whole process on a copy of the set,
// beside a durable copy of the same bytes. median_ratio: the median over every
// set and mode of the mode's time divided by its copy's (goal: at most 5).
void BM_ProzessStandards(benchmark::State& state) {
    char vorlage[] = "/tmp/hostbench_XXXXXX";
    const std::string dir = ::mkdtemp(vorlage);
    Laufordner(dir);
    for (const char* n : {"KIVOTEST_PARAMETER", "KIVOTEST_EXPORTE", "KIVOTEST_IMPORTE", "KIVOTEST_IMPORTZIEL"})
        ::unsetenv(n);
    // A settings folder per language: the catalogue offers a set's device in
    // the language of its folder.
    struct Satz {
        std::string datei, einstellungen;
        double basis = 0, prepare = 0, bin = 0;
    };
    std::vector<Satz> saetze;
    for (const std::string sprache : {"DE", "EN"}) {
        const std::string einstellungen = dir + "/cfg" + sprache;
        fs::create_directories(einstellungen);
        ::setenv("XDG_CONFIG_HOME", einstellungen.c_str(), 1);
        std::ofstream(host::EinstellungenDatei(), std::ios::binary)
            << "[" << host::EinstellungenSektion << "]\r\nSprache=" << sprache << "\r\n";
        for (const auto& e : fs::recursive_directory_iterator(std::string(KIVO_BIN_DIR) + "/" + sprache))
            if (e.is_regular_file() && e.path().filename() == "Standard.KVP") {
                const std::string kopie = dir + "/" + sprache + "_" + std::to_string(saetze.size()) + ".KVP";
                fs::copy_file(e.path(), kopie);
                saetze.push_back({kopie, einstellungen});
            }
    }
    std::sort(saetze.begin(), saetze.end(), [](const Satz& x, const Satz& y) { return x.datei < y.datei; });
    const std::string programm = KIVO_CLI;
    for (auto _ : state)
        for (Satz& s : saetze) {
            ::setenv("XDG_CONFIG_HOME", s.einstellungen.c_str(), 1);
            s.basis += DauerhafteKopie(s.datei);
            const double p = Prozess(programm, s.datei, "-prepare");
            const double b = Prozess(programm, s.datei, "-bin");
            if (p < 0 || b < 0) state.SkipWithError(("console entry failed on " + s.datei).c_str());
            s.prepare += p;
            s.bin += b;
        }
    std::vector<double> quoten;
    double basis = 0, modi = 0;
    for (const Satz& s : saetze) {
        quoten.push_back(s.prepare / s.basis);
        quoten.push_back(s.bin / s.basis);
        basis += s.basis;
        modi += s.prepare + s.bin;
    }
    std::sort(quoten.begin(), quoten.end());
    const std::size_t m = quoten.size();
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(saetze.size());
    state.counters["Saetze"] = static_cast<double>(saetze.size());
    state.counters["baseline_ms"] = basis / n * 1e3;
    state.counters["mode_ms"] = modi / n / 2 * 1e3;
    state.counters["median_ratio"] = m == 0 ? 0 : (quoten[(m - 1) / 2] + quoten[m / 2]) / 2;
    state.counters["max_ratio"] = m == 0 ? 0 : quoten.back();
    ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(dir);
}

// --- Links of family modules ---------------------------------------------------

// The host core started on the program folder of the build, its settings in a
// folder of their own (German: the devices below are in the German section).
struct Programm {
    std::string dir;
    Programm() {
        char vorlage[] = "/tmp/hostbench_XXXXXX";
        dir = ::mkdtemp(vorlage);
        fs::create_directories(dir + "/cfg");
        ::setenv("XDG_CONFIG_HOME", (dir + "/cfg").c_str(), 1);
        host::SetMeldungsResponder([](const host::MeldungsAnfrage& a) { return a.Standard; });
        host::NachrichtenRegistrieren(false);
        host::HauptfensterAnmelden();
        host::StartdatenInitialisieren({std::string(KIVO_BIN_DIR) + "/", {}});
    }
    ~Programm() {
        host::Datei = std::make_unique<host::TDatei>();
        host::StartdatenFreigeben();
        host::NachrichtenFreigeben();
        fs::remove_all(dir);
    }
    // The shipped standard of that device version without its check sum.
    static std::string Standard(const std::string& geraet, const std::string& version) {
        std::string text =
            platform::readFile(std::string(KIVO_BIN_DIR) + "/DE/" + geraet + "/" + version + "/Standard.KVP");
        if (text.size() >= 6 && text[text.size() - 6] == '\x06') text.resize(text.size() - 6);
        return text;
    }
    // The set opened as the user's set, its links not yet checked.
    static void Oeffnen(const std::string& datei) {
        host::Datei = std::make_unique<host::TDatei>();
        host::Datei->Dateiname = datei;
        if (!host::Datei->Oeffnen()) std::abort();
    }
    // Writes the text as a set with its check sum.
    std::string Satz(const std::string& name, const std::string& text) const {
        const std::string datei = dir + "/" + name;
        std::ofstream(datei, std::ios::binary) << text;
        host::Datei->PruefsummeAnhaengen(datei);
        return datei;
    }
};

// The data-point id of the first export of the module for the criteria that
// has a unit (the list names each "<module>.<data point>.<unit>").
std::int32_t ExportMitEinheit(const host::TDLLModul& modul, const std::vector<std::string>& kriterien) {
    std::vector<std::string> liste;
    modul.ExportWerteLesen(kriterien, liste);
    for (std::string id : liste) {
        std::erase(id, '(');
        std::erase(id, ')');
        const auto p1 = id.find('.'), p2 = id.rfind('.');
        if (p1 == std::string::npos || p2 == p1) continue;
        if (std::stoi(id.substr(p2 + 1)) != 0) return std::stoi(id.substr(p1 + 1, p2 - p1 - 1));
    }
    std::abort();
}

// Opens the set once per round (untimed) and times the link check that
// follows it; growth counters per link (goal: Verhaeltnis at most 1.5).
void LinksMessen(benchmark::State& state, const std::string& familie, const std::string& datei, int links) {
    fwbench::TProSatz wachstum(state, familie, links);
    for (auto _ : state) {
        state.PauseTiming();
        Programm::Oeffnen(datei);
        state.ResumeTiming();
        wachstum.Start();
        benchmark::DoNotOptimize(host::Datei->AlleVerknuepfungenPruefen());
        wachstum.Stop();
    }
}

// One data-exchange channel of that many measured-value imports, each group
// linked to the base system's group export with a unit the export does not
// have: the check sets every link again.
void BM_VerknuepfungenDatenaustausch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Programm p;
    const std::string standard = Programm::Standard("KIVO-X", "1.00");
    Programm::Oeffnen(p.Satz("standard.kvp", standard));
    const host::TDLLModul& basis = *host::Datei->Module.at(0);
    const std::int32_t gruppe = ExportMitEinheit(basis, {"Datentyp=7", "Einheit=9"});
    std::string text = standard + "[HX-LNK_K2]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\n";
    for (int w = 0; w < n; ++w)
        text += "[HX-LNK_K2_ImportMesswert " + std::to_string(100 + w) + "]\r\nBedeutung=8\r\nRegisterDB_Inhalt=2" +
                "\r\nRegisterDW_Inhalt=" + std::to_string(2 * w) + "\r\nRegistertyp_Inhalt=1\r\nImpGruppe_ExpModulId=" +
                std::to_string(basis.ModulId) + "\r\nImpGruppe_ExpDPId=" + std::to_string(gruppe) +
                "\r\nImpGruppe_Einheit=0\r\n";
    LinksMessen(state, "Datenaustausch", p.Satz("werte.kvp", text), n);
}

// That many gas meters, each with its volume linked to a counter the base
// system does not have: the check repairs every link (deletes it, one message).
void BM_VerknuepfungenGaszaehler(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Programm p;
    const std::string standard = Programm::Standard("KIVO-GZ", "1.05");
    // The standard's records are left out.
    const std::string text = standard.substr(0, standard.find("[GASZAEHLER_Gaszaehler"));
    Programm::Oeffnen(p.Satz("standard.kvp", text));
    const host::TDLLModul& basis = *host::Datei->Module.at(0);
    if (!basis.DPBezeichnung(1, 29000).empty()) std::abort();
    std::string satz = text;
    for (int z = 1; z <= n; ++z)
        satz += "[GASZAEHLER_Gaszaehler " + std::to_string(z) + "]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Strang " +
                std::to_string(z) + "\r\nVk_ExpModulId=" + std::to_string(basis.ModulId) +
                "\r\nVk_ExpDPId=29000\r\nVk_Einheit=9\r\n";
    LinksMessen(state, "Gaszaehler", p.Satz("zaehler.kvp", satz), n);
}

} // namespace

BENCHMARK(BM_VerknuepfungenDatenaustausch)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerknuepfungenGaszaehler)->Arg(130)->Arg(1300)->Arg(13000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareUndBin)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrepareUndBinKlein)->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProzessPrepareUndBin)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProzessStandards)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Oeffnen)->Arg(1300)->Arg(2600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verknuepfungen)->Arg(1300)->Arg(2600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Speichern)->Arg(1300)->Arg(2600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verknuepfungen2)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
