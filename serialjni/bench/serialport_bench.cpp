// Throughput of the receive loop and of blocking sends, and the latency from a trigger to
// its onEvent call, through a pseudo-terminal pair.
#include "pty_fixture.h"
#include "serialport.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using serialjni::SerialPort;
constexpr int kPort = 42;

// Both counters are raised on the receive loop's thread and then notified, so the benchmark thread
// can sleep in an atomic wait on them instead of polling.
class BenchSink : public serialjni::ReceiveSink {
public:
    bool dataReceived(const std::uint8_t*, std::size_t size) override
    {
        bytes.fetch_add(size);
        bytes.notify_all();
        return true;
    }
    // The result follows keepRunning: 1 while it is set, 0 once the rig shuts down, which is what
    // lets the loop thread be joined.
    std::optional<int> event(int) override
    {
        events.fetch_add(1);
        events.notify_all();
        return keepRunning.load() ? 1 : 0;
    }
    bool commEvent(int) override { return true; }

    std::atomic<std::uint64_t> bytes{0};
    std::atomic<std::uint64_t> events{0};
    std::atomic<bool> keepRunning{true};
};

// An open port on a pty pair with its receive loop running on a thread of its own.
struct LoopRig {
    serialjni::testing::PtyPort pty{kPort};
    std::shared_ptr<SerialPort> port = SerialPort::open(kPort, {115200, 8, 0, 1, 1, 0, 0}).port;
    BenchSink sink;
    // Declared last because members are built in order and the thread uses port and sink from its
    // first moment.
    std::thread loop{[this] { port->receive(sink); }};

    ~LoopRig()
    {
        // The flag must be cleared before the trigger, so that the event it raises already answers
        // 0. The join comes before the close so that the loop is no longer using the port by then.
        sink.keepRunning = false;
        port->trigger();
        loop.join();
        port->close();
    }
};

void BM_ReceiveThroughput(benchmark::State& state)
{
    LoopRig rig;
    const std::vector<char> block(static_cast<std::size_t>(state.range(0)), 'r');
    for (auto _ : state) {
        // Taken before the write, so bytes arriving while the block is still being written count
        // too. With 8192 bytes seen and a block of 4096 the target is 12288.
        const std::uint64_t target = rig.sink.bytes.load() + block.size();
        std::size_t done = 0;
        while (done < block.size()) {
            // A write may accept only part of the block, so the rest is offered again from done
            // onwards.
            const ssize_t n = ::write(rig.pty.master(), block.data() + done, block.size() - done);
            if (n <= 0) {
                state.SkipWithError("peer write failed");
                return;
            }
            done += static_cast<std::size_t>(n);
        }
        // wait(now) returns at once if the count has already moved on from now, so bytes arriving
        // between load and wait are not missed. The iteration ends with the whole block received,
        // leaving nothing over for the next.
        for (std::uint64_t now = rig.sink.bytes.load(); now < target; now = rig.sink.bytes.load())
            rig.sink.bytes.wait(now);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReceiveThroughput)->Arg(4096)->Arg(65536)->UseRealTime();

void BM_SendThroughput(benchmark::State& state)
{
    serialjni::testing::PtyPort pty(kPort);
    auto port = SerialPort::open(kPort, {115200, 8, 0, 1, 1, 0, 0}).port;
    std::atomic<bool> stop{false};
    // Keeps emptying the peer side during the sends; otherwise the terminal's buffer would fill up
    // and a blocking send would have to wait for room.
    std::thread drain([&] {
        while (!stop)
            pty.drain(1, 50);
    });
    const std::vector<std::uint8_t> block(static_cast<std::size_t>(state.range(0)), 's');
    int error = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(port->send(block, error));
    stop = true;
    drain.join();
    port->close();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SendThroughput)->Arg(4096)->Arg(65536)->UseRealTime();

void BM_TriggerLatency(benchmark::State& state)
{
    LoopRig rig;
    for (auto _ : state) {
        // Read before the trigger: taken afterwards, it could already include the new event, and
        // the loop below would wait for another one.
        const std::uint64_t seen = rig.sink.events.load();
        const auto start = std::chrono::steady_clock::now();
        rig.port->trigger();
        for (std::uint64_t now = rig.sink.events.load(); now == seen; now = rig.sink.events.load())
            rig.sink.events.wait(now);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_TriggerLatency)->UseManualTime();

// The same while the peer keeps the receive loop busy: a trigger must not wait for a pause.
void BM_TriggerLatencyUnderTraffic(benchmark::State& state)
{
    LoopRig rig;
    std::atomic<bool> stop{false};
    std::thread peer([&] {
        const std::vector<char> block(4096, 't');
        while (!stop)
            if (::write(rig.pty.master(), block.data(), block.size()) <= 0)
                break;
    });
    for (auto _ : state) {
        const std::uint64_t seen = rig.sink.events.load();
        const auto start = std::chrono::steady_clock::now();
        rig.port->trigger();
        for (std::uint64_t now = rig.sink.events.load(); now == seen; now = rig.sink.events.load())
            rig.sink.events.wait(now);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The peer is joined while the rig's receive loop still runs, so a write held up by a full
    // buffer gets room and the thread can see the flag.
    stop = true;
    peer.join();
}
BENCHMARK(BM_TriggerLatencyUnderTraffic)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
