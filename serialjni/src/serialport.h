#pragma once

#include "lineattrs.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace serialjni {

// Result codes of the connection natives.
namespace result {
inline constexpr int kOk = 0;
inline constexpr int kCannotOpen = -1;
inline constexpr int kSettingsRefused = -2;
inline constexpr int kTimeoutsUnreadable = -3;
inline constexpr int kTimeoutsRefused = -4;
inline constexpr int kSendFailed = -5;
inline constexpr int kSettingsUnreadable = -6;
inline constexpr int kTxQueueUnknown = -6;
inline constexpr int kLineStatusUnknown = -7;
inline constexpr int kEscapeFailed = -8;
inline constexpr int kBaudUnreadable = -10;
inline constexpr int kBaudRefused = -11;
inline constexpr int kSettingsNotRestored = -102;
inline constexpr int kTimeoutsNotRestored = -104;
}  // namespace result

// Serial event bits as delivered to onCommEvent.
inline constexpr int kEvTxEmpty = 0x004;
inline constexpr int kEvCts = 0x008;
inline constexpr int kEvDsr = 0x010;
inline constexpr int kEvRlsd = 0x020;
inline constexpr int kEvBreak = 0x040;
inline constexpr int kEvErr = 0x080;
inline constexpr int kEvRing = 0x100;
inline constexpr int kWatchedEvents = 0x1FC;

// Modem status bits of lineStatus().
inline constexpr int kMsCtsOn = 0x10;
inline constexpr int kMsDsrOn = 0x20;
inline constexpr int kMsRingOn = 0x40;
inline constexpr int kMsRlsdOn = 0x80;

// Function codes of escape().
inline constexpr int kSetXoff = 1;
inline constexpr int kSetXon = 2;
inline constexpr int kSetRts = 3;
inline constexpr int kClrRts = 4;
inline constexpr int kSetDtr = 5;
inline constexpr int kClrDtr = 6;
inline constexpr int kResetDev = 7;
inline constexpr int kSetBreak = 8;
inline constexpr int kClrBreak = 9;

// Wake-up kinds of ReceiveSink::event().
inline constexpr int kWakeTrigger = 1;

struct PortSettings {
    int baud = 9600;
    int byteSize = 8;
    int stopBits = 0;    // 0 one, 1 one and a half, 2 two
    int dtrControl = 1;  // 0 off, 1 on, 2 handshake (kept on), low two bits count
    int rtsControl = 1;  // 0 off, 1 on, 2 handshake (CTS/RTS flow), 3 toggle (kept on)
    int outxCtsFlow = 0;
    int outxDsrFlow = 0;  // the line has no DSR output flow; accepted, no effect
};

// Where the receive loop delivers. Each call answers false (or nothing) when the loop must
// end at once because the receiving side failed.
class ReceiveSink {
public:
    virtual ~ReceiveSink() = default;
    virtual bool dataReceived(const std::uint8_t* data, std::size_t size) = 0;
    // The answer decides whether the loop goes on: 0 ends it.
    virtual std::optional<int> event(int kind) = 0;
    virtual bool commEvent(int mask) = 0;
};

// One open port: its descriptor, its saved settings, the events of the receive loop and the
// overlapped send. Shared between the Java threads that use it; the descriptor lives until
// the last user has let go, so closing never pulls it from under a running call.
class SerialPort {
public:
    struct Opened {
        std::shared_ptr<SerialPort> port;
        int code = result::kOk;
        int error = 0;  // errno of the failed step
    };

    static Opened open(int portNumber, const PortSettings& settings);
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Bytes written (fewer when the write timeout ran out), or kSendFailed with error set.
    int send(std::span<const std::uint8_t> data, int& error);
    // Starts a write in the background; kSendFailed while the previous one is still going.
    int overlappedSend(std::span<const std::uint8_t> data);
    int bytesInTxBuffer() const;
    int lineStatus() const;
    int escape(int function);
    // Runs in the calling thread until the sink ends it or the port is closed.
    int receive(ReceiveSink& sink);
    int trigger();
    int changeBaudrate(int baud);
    // Restores the settings found at open; the port no longer answers afterwards.
    int close();

    std::uint64_t loopPasses() const { return loopPasses_.load(); }

private:
    class Fd {
    public:
        Fd() = default;
        explicit Fd(int fd) : fd_(fd) {}
        ~Fd();
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;
        void reset(int fd);
        int get() const { return fd_; }
        explicit operator bool() const { return fd_ >= 0; }

    private:
        int fd_ = -1;
    };

    SerialPort() = default;
    long writeLine(const std::uint8_t* data, std::size_t size, int& error);
    void writerLoop();
    void stopWriter();
    int fd() const { return port_.get(); }

    Fd port_;
    Fd triggerEvent_;  // set by trigger(), reset by the receive loop
    Fd kickEvent_;     // a write finished: the loop looks at the output queue
    Fd closeEvent_;    // set once by close(): wakes the loop and waiting writes

    tty::Attributes savedSettings_{};
    tty::Attributes savedTimeouts_{};
    int savedModemLines_ = 0;
    bool modemLinesSaved_ = false;

    std::atomic<bool> closed_{false};
    std::atomic<bool> hungUp_{false};
    std::atomic<std::uint64_t> writesDone_{0};
    std::atomic<std::uint64_t> loopPasses_{0};

    std::mutex writeMutex_;  // one write on the line at a time

    std::mutex sendMutex_;  // guards the overlapped send below
    std::condition_variable sendWork_;
    std::condition_variable sendDone_;
    bool sendPending_ = false;
    bool writerStop_ = false;
    std::vector<std::uint8_t> sendBuffer_ = std::vector<std::uint8_t>(32);
    std::size_t sendLength_ = 0;
    std::thread writer_;
};

}  // namespace serialjni
