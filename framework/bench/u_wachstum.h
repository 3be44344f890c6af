#pragma once
// The growth of a benchmark over the sizes of a series, in one run: the
// thread's CPU time between Start and Stop per record (pro_Satz_us), and that
// divided by the same at the smallest size of the series measured last in this
// process (Verhaeltnis: 1 when the time per record stays flat). CPU time, not
// wall time: other programs on the machine move the ratio less.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>

namespace fwbench {

class TProSatz {
public:
    TProSatz(benchmark::State& State, std::string Reihe, double Saetze)
        : state_(State), reihe_(std::move(Reihe)), saetze_(Saetze) {}
    TProSatz(const TProSatz&) = delete;
    TProSatz& operator=(const TProSatz&) = delete;
    ~TProSatz() {
        if (state_.iterations() == 0 || saetze_ <= 0) return;
        const double proSatz = sekunden_ / static_cast<double>(state_.iterations()) / saetze_;
        auto& kleinste = Kleinste();
        const auto it = kleinste.find(reihe_);
        if (it == kleinste.end() || saetze_ <= it->second.first) kleinste[reihe_] = {saetze_, proSatz};
        state_.counters["Saetze"] = saetze_;
        state_.counters["pro_Satz_us"] = proSatz * 1e6;
        state_.counters["Verhaeltnis"] = proSatz / kleinste[reihe_].second;
    }
    void Start() { start_ = Jetzt(); }
    void Stop() { sekunden_ += Jetzt() - start_; }

private:
    static double Jetzt() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    // The series' smallest size so far and its time per record.
    static std::map<std::string, std::pair<double, double>>& Kleinste() {
        static std::map<std::string, std::pair<double, double>> k;
        return k;
    }

    benchmark::State& state_;
    std::string reihe_;
    double saetze_;
    double start_ = 0;
    double sekunden_ = 0;
};

} // namespace fwbench
