// The three instances of convmod_205: each library loaded and unloaded as the
// host does it, and the module's refresh, parameter-file save and read and
// binary image, in process (one instance's module at a time).
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/bench/u_modulbench.h"
#include "framework/testing/benchplugin.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The module of an instance, with conversion on, two flow directions, linked
// transmitters and meter inputs, a used curve and the 20 x 20 zb table read
// from its file.
fw::TModul& modul(int instanz) {
    // Kept to the end of the process: the framework's lists it is entered in
    // are made after this holder and would go before it.
    static auto& m = *new std::unique_ptr<fw::TModul>;
    static int aktuell = 0;
    if (aktuell != instanz) {
        m.reset();
        m = convmod::ModulImProzess(convmod::TEdition::convmod_205, instanz);
        const std::string prefix = m->GetSektionsPrefix();
        auto ini = platform::IniFile::fromBytes("[" + prefix + "_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n"
                                                "zweiFahrtrichtungen_Inhalt=1\r\nBerechnungVe_Inhalt=1\r\n",
                                                "para.kvp");
        m->LeseIni(ini, 1);
        m->RefNrVergeben();
        // Linked transmitters and meter inputs, and a used curve.
        for (auto [name, text] : {std::pair{"DRUCKAUFNEHMER.IMP_GRUPPE", "5.1.1"},
                                  {"TEMPERATURAUFNEHMER.IMP_GRUPPE", "5.2.3"}, {"GASZAEHLER.IMP_GRUPPE1", "5.3.9"},
                                  {"GASZAEHLER.IMP_GRUPPE2", "5.4.9"}, {"GASZAEHLER.KORREKTURART", "2"},
                                  {"GASZAEHLER.ZAEHLERKORREKTUR1.PRUEFDRUCK1", "50"},
                                  {"GASZAEHLER.ZAEHLERKORREKTUR1.QO1", "100"},
                                  {"GASZAEHLER.ZAEHLERKORREKTUR1.FEHLER1", "0,5"}})
            if (fw::TBasisParam* p = m->SucheParameter(name)) p->SetInhalt(text);
        std::string pruefsumme, gasart;
        if (auto* u = static_cast<convmod::TLegalconvoffModul&>(*m).BlockUmwertung.get())
            u->KTabelle().DateiEinlesen(platform::joinPath(KIVO_BIN_DIR, "gastables/testgas_20x20.txt"), pruefsumme,
                                        gasart);
        m->Aktualisieren();
        aktuell = instanz;
    }
    return *m;
}

// The numbers of a P-list text, one per line.
std::vector<int> nummern(const std::string& text) {
    std::vector<int> l;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t e = text.find('\n', i);
        const std::string z = text.substr(i, e == std::string::npos ? std::string::npos : e - i);
        if (!z.empty() && z != "\r") l.push_back(std::atoi(z.c_str()));
        if (e == std::string::npos) break;
        i = e + 1;
    }
    return l;
}

// The entries below a P-list, each block's children fetched as the host does.
std::size_t baumEintraege(boundary::Exports& e, const std::vector<int>& liste) {
    std::size_t n = liste.size();
    for (int pnr : liste) {
        const int laenge = e.GetLaengePBlockPListe(pnr);
        if (laenge <= 0) continue;
        std::string kinder(static_cast<std::size_t>(laenge) + 1, '\0');
        e.GetPBlockPListe(pnr, kinder.data());
        n += baumEintraege(e, nummern(kinder.c_str()));
    }
    return n;
}

// Every deliverable: loaded as the host loads it, refreshed, and its whole
// P-list fetched down the tree; its entries are the measure of its size.
void BM_DeliverableLadenUndPListe(benchmark::State& state) {
    const fw::TDeliverable& d = convmod::Deliverables[static_cast<std::size_t>(state.range(0))];
    std::size_t eintraege = 0;
    for (auto _ : state) {
        fwbench::TBenchPlugin p(d.Name);
        p.e.ModuleLoaded();
        const int n = p.e.GetLaengeModulPListeLaufzeit();
        std::string liste(static_cast<std::size_t>(n) + 1, '\0');
        p.e.GetModulPListeLaufzeit(liste.data());
        eintraege = baumEintraege(p.e, nummern(liste.c_str()));
    }
    state.SetLabel(d.Name);
    state.counters["Eintraege"] = static_cast<double>(eintraege);
    state.SetComplexityN(static_cast<benchmark::IterationCount>(eintraege));
}
BENCHMARK(BM_DeliverableLadenUndPListe)
    ->DenseRange(0, static_cast<int>(std::size(convmod::Deliverables)) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    fwbench::ModulBenchmarks(
        [](int Instanz) { return platform::joinPath(KIVO_BIN_DIR, "convmod" + std::to_string(Instanz) + "_205.so"); },
        modul, {1, 2, 3});
    return fwbench::Ausfuehren(argc, argv);
}
