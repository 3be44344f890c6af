/*
 * Runs SerialPort against a pseudo-terminal and checks how it ends: after a hang-up, on close with
 * work in flight, and when opening fails. In the first two, the receive loop runs in a thread of
 * its own and reports to a CountingSink, which the test watches from outside. Their waits have
 * time limits, so a stuck loop or close shows up as a failed assertion.
 */
#include "pty_fixture.h"
#include "serialport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace serialjni {
namespace {

using namespace std::chrono_literals;
using testing::PtyPort;

constexpr int kPort = 12;

// Called from the loop's thread and read from the test's, hence the mutex around the containers
// and atomics for the counters.
class CountingSink : public ReceiveSink {
public:
    bool dataReceived(const std::uint8_t* data, std::size_t size) override
    {
        std::lock_guard lock(mutex);
        received.append(reinterpret_cast<const char*>(data), size);
        return true;
    }
    std::optional<int> event(int) override
    {
        ++events;
        return answer.load();
    }
    bool commEvent(int mask) override
    {
        std::lock_guard lock(mutex);
        commEvents.push_back(mask);
        return true;
    }
    int count(int bit)
    {
        std::lock_guard lock(mutex);
        int n = 0;
        for (int m : commEvents)
            n += (m & bit) != 0;
        return n;
    }

    std::mutex mutex;
    std::string received;
    std::vector<int> commEvents;
    std::atomic<int> events{0};
    std::atomic<int> answer{0};
};

// The predicate runs without a lock, so one that reads received has to take the sink's mutex
// itself.
template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds limit = 2000ms)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// An EXPECT doesn't stop the test, so callers must check the returned pointer.
std::shared_ptr<SerialPort> openPort()
{
    auto opened = SerialPort::open(kPort, PortSettings{});
    EXPECT_EQ(opened.code, result::kOk) << "errno " << opened.error;
    return opened.port;
}

TEST(SerialJniPort, HangUpIsReportedOnceAndNotSpunOn)
{
    PtyPort pty(kPort);
    auto port = openPort();
    ASSERT_TRUE(port);
    CountingSink sink;
    auto loop = std::async(std::launch::async, [&] { return port->receive(sink); });
    // Seeing this byte arrive proves the loop is running before the line drops.
    pty.sendFromPeer("x");
    ASSERT_TRUE(eventually([&] { std::lock_guard l(sink.mutex); return sink.received == "x"; }));

    pty.closeMaster();
    ASSERT_TRUE(eventually([&] { return sink.count(kEvErr) > 0; }));
    const auto passes = port->loopPasses();
    std::this_thread::sleep_for(300ms);
    // One more pass is allowed, because the report can reach the sink before the loop has settled
    // to wait again.
    EXPECT_LE(port->loopPasses() - passes, 1u) << "the loop keeps waking on a dead port";
    EXPECT_EQ(sink.count(kEvErr), 1);

    port->trigger();
    ASSERT_EQ(loop.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(loop.get(), 0);
    EXPECT_EQ(sink.events.load(), 1);
    EXPECT_EQ(port->close(), result::kTimeoutsNotRestored);
}

TEST(SerialJniPort, CloseEndsARunningLoopAndPendingSend)
{
    PtyPort pty(kPort);
    auto port = openPort();
    ASSERT_TRUE(port);
    CountingSink sink;
    // A nonzero answer keeps the loop going after events, so here it is close() that ends it.
    sink.answer = 1;
    auto loop = std::async(std::launch::async, [&] { return port->receive(sink); });
    // Far more than the pty holds; with 100 ms per byte its timeout would be days.
    const std::vector<std::uint8_t> big(1 << 20, 0x55);
    ASSERT_EQ(port->overlappedSend(big), result::kOk);
    // Gives the background write time to fill the pty and block.
    std::this_thread::sleep_for(50ms);

    auto closed = std::async(std::launch::async, [&] { return port->close(); });
    ASSERT_EQ(closed.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(closed.get(), result::kOk);
    ASSERT_EQ(loop.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(loop.get(), 0);
    int error = 0;
    // The shared pointer keeps the object valid after close(), so late calls get an error code.
    EXPECT_EQ(port->send(big, error), result::kSendFailed);
    EXPECT_EQ(port->overlappedSend(big), result::kSendFailed);
    EXPECT_EQ(port->close(), result::kSettingsNotRestored);
}

TEST(SerialJniPort, FailedOpenLeavesNothingBehind)
{
    PtyPort pty(kPort);
    const int before = testing::openDescriptorCount();
    for (int i = 0; i < 20; ++i) {
        // The 9 is byteSize. Port 1012 below has neither a link nor a fixed name, so there is no
        // device to open.
        EXPECT_EQ(SerialPort::open(kPort, {9600, 9, 0, 1, 1, 0, 0}).code, result::kSettingsRefused);
        EXPECT_EQ(SerialPort::open(kPort + 1000, {}).code, result::kCannotOpen);
    }
    EXPECT_EQ(testing::openDescriptorCount(), before);
    auto port = openPort();  // the lock of the failed attempts is gone
    ASSERT_TRUE(port);
    auto again = SerialPort::open(kPort, {});
    EXPECT_EQ(again.code, result::kCannotOpen);
    EXPECT_EQ(port->close(), result::kOk);
    // The descriptors live as long as the object, so the last reference has to go before they are
    // counted.
    port.reset();
    EXPECT_EQ(testing::openDescriptorCount(), before);
}

}  // namespace
}  // namespace serialjni
