// Ini parse of 2 to 200 MB of parameter-file text (MB/s), look-ups and writes,
// serialization; CRC-32 beside zlib's crc32.
#include "platform/crc32.h"
#include "platform/inifile.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Adds whole sections of 40 entries until targetBytes is reached, so the text ends with a complete
// section and may run slightly over the target.
std::string makeIni(std::size_t targetBytes) {
    std::string s;
    s.reserve(targetBytes + 1024);
    for (int sec = 0; s.size() < targetBytes; ++sec) {
        s += "[Basissystem_Kanal " + std::to_string(sec) + "]\r\n";
        // The three escaped bytes are umlauts in Latin-1, so the values are not plain ASCII; the
        // space after them ends the last hex escape.
        for (int k = 0; k < 40; ++k)
            s += "Item" + std::to_string(k) + "_Inhalt=Wert \xE4\xF6\xFC " + std::to_string(sec * k) +
                 "\r\n";
        s += "\r\n";
    }
    return s;
}

// Built on the first call and shared by the look-up and serialize benchmarks: 5 MiB, which makes
// more than 4000 sections.
const std::string& bigIni() {
    static const std::string s = makeIni(5u << 20);
    return s;
}

// Parse only; bytes_per_second is the reader's speed (the goal is above 200 MB/s
// at every size, so the cost is linear in the text).
void BM_IniParse(benchmark::State& state) {
    // Built outside the timed loop. The argument counts MiB, while MBps below divides by 1e6:
    // argument 2 is 2097152 bytes, or about 2.1 MB a round.
    const std::string text = makeIni(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        auto ini = platform::IniFile::fromBytes(text);
        benchmark::DoNotOptimize(ini.readString("Basissystem_Kanal 100", "Item3_Inhalt"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // The rate flag multiplies the size of one round by the iterations and divides by the elapsed
    // time, which is wall time because of UseRealTime.
    state.counters["MBps"] = benchmark::Counter(static_cast<double>(text.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IniParse)->Arg(2)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IniLookupAndWrite(benchmark::State& state) {
    auto ini = platform::IniFile::fromBytes(bigIni());
    int n = 0;
    for (auto _ : state) {
        // Sections 0 to 2999 all occur in the text, and each has an Item7, so the writes go to
        // existing entries rather than making the file grow round by round.
        ini.writeString("Basissystem_Kanal " + std::to_string(n % 3000), "Item7_Inhalt", "neu");
        benchmark::DoNotOptimize(ini.readInteger("Basissystem_Kanal 7", "Item1_Inhalt", 0));
        ++n;
    }
}
BENCHMARK(BM_IniLookupAndWrite);

void BM_IniSerialize(benchmark::State& state) {
    const auto ini = platform::IniFile::fromBytes(bigIni());
    for (auto _ : state) {
        auto bytes = ini.toBytes();
        benchmark::DoNotOptimize(bytes.data());
    }
    // Counts the length of the source text, not of the bytes returned.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bigIni().size()));
}
BENCHMARK(BM_IniSerialize)->Unit(benchmark::kMillisecond);

std::vector<unsigned char> crcBuffer() {
    std::vector<unsigned char> b(8u << 20);
    // 131 is odd, so each run of 256 bytes holds every byte value once: 7, 138, 13 and so on.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 131 + 7);
    return b;
}

// Both CRCs over the same buffer in one run; the counter "speed_vs_zlib" is our
// speed divided by zlib's (the goal is at least 0.9).
void BM_Crc32VsZlib(benchmark::State& state) {
    const auto buf = crcBuffer();
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        // Both calls run back to back in each round and share the middle time stamp, so changes in
        // machine load tend to hit both sums alike.
        auto t0 = std::chrono::steady_clock::now();
        auto a = platform::crc32Update(platform::Crc32Start, buf.data(), buf.size());
        auto t1 = std::chrono::steady_clock::now();
        auto b = ::crc32(0, buf.data(), static_cast<uInt>(buf.size()));
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        // crc32Update returns the running state without the final inversion, whereas zlib returns
        // the finished CRC; the XOR makes them comparable.
        if ((a ^ 0xFFFFFFFFu) != b) state.SkipWithError("CRC differs from zlib");
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ours_MBps"] = benchmark::Counter(
        static_cast<double>(buf.size()) * static_cast<double>(state.iterations()) / ours / 1e6);
    state.counters["zlib_MBps"] = benchmark::Counter(
        static_cast<double>(buf.size()) * static_cast<double>(state.iterations()) / theirs / 1e6);
    // Same bytes on both sides, so the speed ratio is the inverse time ratio: 2.0 s for ours and
    // 1.8 s for zlib give 0.9.
    state.counters["speed_vs_zlib"] = theirs / ours;
}
BENCHMARK(BM_Crc32VsZlib)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
