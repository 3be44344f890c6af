/*
 * Opens and drives one tty as a serial port: open() locks the device, saves its settings and
 * applies new ones, and close() puts the saved ones back. Sends go through writeLine, on the
 * caller's thread or on a writer thread started by the first overlapped send, with writeMutex_
 * keeping their bytes apart. receive() polls the device and three eventfds, which trigger(),
 * finished writes and close() signal. closed_ is set before anything is torn down, while the
 * descriptor stays open until the record is destroyed, so running calls never meet a reused
 * descriptor number.
 */
#include "serialport.h"

#include "comname.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>

namespace serialjni {
namespace {

constexpr std::size_t kReadBufferSize = 100;
constexpr std::size_t kMaxRead = 98;
constexpr int kSamplePeriodMs = 20;  // modem lines and error counters have no wake-up of their own
// A send may take 2000 ms plus 100 ms per byte, so 50 bytes get 7000 ms.
constexpr long long kWriteTimeoutConstantMs = 2000;
constexpr long long kWriteTimeoutPerByteMs = 100;

// Adds one to the eventfd's counter. Signals given before the reader wakes merge, so three quick
// triggers can lead to a single event call.
void signalEvent(int fd)
{
    const std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(fd, &one, sizeof one);
}

// One read takes the whole count and sets it to zero; being non-blocking, it returns at once even
// when nothing was signalled.
void resetEvent(int fd)
{
    std::uint64_t value = 0;
    [[maybe_unused]] auto n = ::read(fd, &value, sizeof value);
}

int newEvent()
{
    return ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

void setModemLine(int fd, int line, bool on)
{
    // Lines a port does not have (a pseudo terminal has none) are no reason to refuse it.
    ::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line);
}

// Line changes, line errors and the end of transmission, found by comparing the port's
// counters (or, where it keeps none, its modem lines) and its output queue with what was
// seen before.
class LineEventWatch {
public:
    LineEventWatch(int fd, const std::atomic<std::uint64_t>& writesDone)
        : fd_(fd), writesDone_(writesDone), writesSeen_(writesDone.load())
    {
        // Counters are preferred because a CTS pulse that comes and goes between two samples still
        // changes them, while comparing line levels would miss it.
        counters_ = ::ioctl(fd_, TIOCGICOUNT, &counts_) == 0;
        lines_ = !counters_ && ::ioctl(fd_, TIOCMGET, &modem_) == 0;
    }

    // From here on take() gives 0 and no sampling is asked for; used once the port has hung up.
    void stop() { stopped_ = true; }

    bool needsSampling() const
    {
        // A write not yet seen as drained also calls for sampling, since an emptying output queue
        // wakes no poll here.
        return !stopped_ && (counters_ || lines_ || writesDone_.load() != writesSeen_);
    }

    int take()
    {
        if (stopped_)
            return 0;
        int mask = 0;
        if (counters_) {
            serial_icounter_struct now{};
            if (::ioctl(fd_, TIOCGICOUNT, &now) == 0) {
                // Tested for inequality rather than for growth, so a counter that wraps round
                // still counts as a change.
                if (now.cts != counts_.cts) mask |= kEvCts;
                if (now.dsr != counts_.dsr) mask |= kEvDsr;
                if (now.dcd != counts_.dcd) mask |= kEvRlsd;
                if (now.rng != counts_.rng) mask |= kEvRing;
                if (now.brk != counts_.brk) mask |= kEvBreak;
                if (now.frame != counts_.frame || now.overrun != counts_.overrun
                    || now.parity != counts_.parity || now.buf_overrun != counts_.buf_overrun)
                    mask |= kEvErr;
                counts_ = now;
            } else {
                // From now on only the end of transmission is watched, because lines_ is false
                // whenever counters were in use.
                counters_ = false;
            }
        } else if (lines_) {
            int now = 0;
            if (::ioctl(fd_, TIOCMGET, &now) == 0) {
                // The XOR leaves just the bits that differ from the last sample, whichever way
                // they changed.
                const int changed = now ^ modem_;
                if (changed & TIOCM_CTS) mask |= kEvCts;
                if (changed & TIOCM_DSR) mask |= kEvDsr;
                if (changed & TIOCM_CD) mask |= kEvRlsd;
                if (changed & TIOCM_RI) mask |= kEvRing;
                modem_ = now;
            } else {
                lines_ = false;
            }
        }
        const std::uint64_t writes = writesDone_.load();
        // The writes count as seen only once the queue is empty, and several can share one event.
        // With writesDone_ at 5, writesSeen_ at 3 and 40 bytes queued, nothing is reported; a
        // later sample with 0 queued sets writesSeen_ to 5 and reports kEvTxEmpty once.
        if (writes != writesSeen_) {
            int queued = 0;
            if (::ioctl(fd_, TIOCOUTQ, &queued) != 0) {
                // If the queue cannot be read, the writes are marked seen without an event;
                // otherwise sampling would never stop.
                writesSeen_ = writes;
            } else if (queued == 0) {
                writesSeen_ = writes;
                mask |= kEvTxEmpty;
            }
        }
        return mask & kWatchedEvents;
    }

private:
    int fd_;
    const std::atomic<std::uint64_t>& writesDone_;
    std::uint64_t writesSeen_;
    bool counters_ = false;
    bool lines_ = false;
    bool stopped_ = false;
    serial_icounter_struct counts_{};
    int modem_ = 0;
};

}  // namespace

SerialPort::Fd::~Fd()
{
    reset(-1);
}

// Takes ownership of fd and closes the one held before; -1 leaves the holder empty.
void SerialPort::Fd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

SerialPort::Opened SerialPort::open(int portNumber, const PortSettings& settings)
{
    using namespace result;
    // Whatever fails below, the half-made record and its descriptors go with `port`.
    std::shared_ptr<SerialPort> port(new SerialPort);
    // The events exist before the device is touched, so a lack of descriptors fails without any
    // effect on the port.
    port->triggerEvent_.reset(newEvent());
    port->kickEvent_.reset(newEvent());
    port->closeEvent_.reset(newEvent());
    if (!port->triggerEvent_ || !port->kickEvent_ || !port->closeEvent_)
        return {nullptr, kCannotOpen, errno};

    const auto path = devicePathForPort(portNumber);
    if (!path)
        return {nullptr, kCannotOpen, ENOENT};
    // O_NONBLOCK keeps the open from waiting for a carrier and lets writeLine enforce its own
    // deadline. O_NOCTTY keeps the tty from becoming the process's controlling terminal.
    const int fd = ::open(path->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {nullptr, kCannotOpen, errno};
    port->port_.reset(fd);
    if (!::isatty(fd))
        return {nullptr, kCannotOpen, ENOTTY};
    // Not shared: a second open of the same device, by this or another process, fails.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return {nullptr, kCannotOpen, errno == EWOULDBLOCK ? EBUSY : errno};
    ::ioctl(fd, TIOCEXCL);

    // Both copies are taken before the first write, as they are what close() later restores.
    if (int e = tty::read(fd, port->savedSettings_))
        return {nullptr, kSettingsUnreadable, e};
    if (int e = tty::read(fd, port->savedTimeouts_))
        return {nullptr, kTimeoutsUnreadable, e};
    port->modemLinesSaved_ = ::ioctl(fd, TIOCMGET, &port->savedModemLines_) == 0;

    // Only the low two bits count. The value 2 hands RTS to hardware flow control, so the line is
    // not set by hand below.
    const int rtsControl = settings.rtsControl & 3;
    tty::Attributes line{};
    int e = tty::build(line, settings.baud, settings.byteSize & 0xFF, settings.stopBits & 0xFF,
                       (settings.outxCtsFlow & 1) != 0 || rtsControl == 2);
    // The new settings are built from zero, so the timeouts found on the port are carried over
    // here and replaced in a second step.
    tty::copyReadTimeouts(line, port->savedTimeouts_);
    if (e == 0)
        e = tty::write(fd, line);
    if (e != 0)
        return {nullptr, kSettingsRefused, e};
    setModemLine(fd, TIOCM_DTR, (settings.dtrControl & 3) != 0);
    if (rtsControl != 2)
        setModemLine(fd, TIOCM_RTS, rtsControl != 0);

    // A failed open leaves the port as it was found.
    const auto undo = [&](int code, int error) {
        tty::write(fd, port->savedSettings_);
        return Opened{nullptr, code, error};
    };
    // Read back from the port rather than reusing line, so that the second write changes only the
    // read timing.
    tty::Attributes timeouts{};
    if (int e2 = tty::read(fd, timeouts))
        return undo(kTimeoutsUnreadable, e2);
    tty::setImmediateReads(timeouts);
    if (int e2 = tty::write(fd, timeouts))
        return undo(kTimeoutsRefused, e2);
    return {std::move(port), kOk, 0};
}

SerialPort::~SerialPort()
{
    // The writer thread works on this object through a plain pointer, and destroying a thread that
    // is still joinable would end the process, so it is joined first.
    stopWriter();
    if (port_)
        ::ioctl(port_.get(), TIOCNXCL);
}

void SerialPort::stopWriter()
{
    {
        // The flag is set under the mutex so that a waiter cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(sendMutex_);
        writerStop_ = true;
    }
    sendWork_.notify_all();
    sendDone_.notify_all();
    // Joined without holding sendMutex_, which the writer must take again before it can leave its
    // loop.
    if (writer_.joinable())
        writer_.join();
}

// Writes until all is out, the deadline passes, the port closes or a call fails. Returns the bytes
// accepted, possibly fewer than size, or -1 with error set. The caller holds writeMutex_.
long SerialPort::writeLine(const std::uint8_t* data, std::size_t size, int& error)
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now()
        + std::chrono::milliseconds(kWriteTimeoutConstantMs + kWriteTimeoutPerByteMs * static_cast<long long>(size));
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd(), data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            error = errno;
            return -1;
        }
        // Recomputed on each pass, so partial writes and interruptions do not extend the total
        // time.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0)
            break;  // timed out: what went out counts, as with the serial driver
        std::array<pollfd, 2> fds{{{fd(), POLLOUT, 0}, {closeEvent_.get(), POLLIN, 0}}};
        const int r = ::poll(fds.data(), fds.size(), static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (r < 0 && errno != EINTR) {
            error = errno;
            return -1;
        }
        // close() signals this event and nothing resets it, so a write that has to wait ends
        // promptly instead of running to its deadline.
        if (fds[1].revents != 0) {
            error = ECANCELED;
            return -1;
        }
    }
    if (size > 0) {
        // Counted before the signal, so the receive loop finds the new value when it wakes and
        // starts watching the output queue. A timed-out write counts too; an empty one does not.
        ++writesDone_;
        signalEvent(kickEvent_.get());
    }
    return static_cast<long>(done);
}

int SerialPort::send(std::span<const std::uint8_t> data, int& error)
{
    {
        // Let an overlapped send started earlier go out first.
        std::unique_lock lock(sendMutex_);
        sendDone_.wait(lock, [this] { return !sendPending_ || writerStop_; });
    }
    // Checked after the wait, because close() also wakes the waiters and the port may be gone by
    // then.
    if (closed_) {
        error = EBADF;
        return result::kSendFailed;
    }
    std::lock_guard line(writeMutex_);
    const long n = writeLine(data.data(), data.size(), error);
    return n < 0 ? result::kSendFailed : static_cast<int>(std::min<long>(n, INT_MAX));
}

// Queues one block for the writer thread and returns at once. kOk means accepted, not sent: the
// outcome of the background write is not reported.
int SerialPort::overlappedSend(std::span<const std::uint8_t> data)
{
    if (closed_)
        return result::kSendFailed;
    std::unique_lock lock(sendMutex_);
    // The buffer belongs to the write under way until it has completed.
    if (sendPending_ || writerStop_)
        return result::kSendFailed;
    try {
        // The buffer only grows, so the valid length is kept apart in sendLength_. After a send of
        // 100 bytes, one of 10 leaves its size at 100.
        if (data.size() > sendBuffer_.size())
            sendBuffer_.assign(data.size(), 0);
        // The thread is created by the first overlapped send, so a port that never uses one has
        // none.
        if (!writer_.joinable())
            writer_ = std::thread([this] { writerLoop(); });
    } catch (...) {
        return result::kSendFailed;
    }
    std::copy(data.begin(), data.end(), sendBuffer_.begin());
    sendLength_ = data.size();
    sendPending_ = true;
    lock.unlock();
    sendWork_.notify_one();
    return result::kOk;
}

void SerialPort::writerLoop()
{
    std::unique_lock lock(sendMutex_);
    for (;;) {
        sendWork_.wait(lock, [this] { return sendPending_ || writerStop_; });
        if (writerStop_)
            break;
        const std::size_t size = sendLength_;
        // The mutex is free during the write, so other calls can be refused at once instead of
        // blocking. The buffer stays untouched meanwhile because sendPending_ is still true.
        lock.unlock();
        {
            std::lock_guard line(writeMutex_);
            int error = 0;
            writeLine(sendBuffer_.data(), size, error);
        }
        lock.lock();
        sendPending_ = false;
        // Wakes every send() that is waiting for this block to go out first.
        sendDone_.notify_all();
    }
    sendPending_ = false;
    sendDone_.notify_all();
}

int SerialPort::bytesInTxBuffer() const
{
    int queued = 0;
    if (closed_ || ::ioctl(fd(), TIOCOUTQ, &queued) != 0)
        return result::kTxQueueUnknown;
    return queued;
}

int SerialPort::lineStatus() const
{
    int lines = 0;
    if (closed_ || ::ioctl(fd(), TIOCMGET, &lines) != 0)
        return result::kLineStatusUnknown;
    return ((lines & TIOCM_CTS) ? kMsCtsOn : 0) | ((lines & TIOCM_DSR) ? kMsDsrOn : 0)
         | ((lines & TIOCM_RI) ? kMsRingOn : 0) | ((lines & TIOCM_CD) ? kMsRlsdOn : 0);
}

int SerialPort::escape(int function)
{
    if (closed_)
        return result::kEscapeFailed;
    // Stays -1 for a function that is not handled, which gives kEscapeFailed.
    int rc = -1;
    int line = 0;
    switch (function) {
    case kSetXoff: rc = ::tcflow(fd(), TCOOFF); break;
    case kSetXon: rc = ::tcflow(fd(), TCOON); break;
    case kSetRts: line = TIOCM_RTS; rc = ::ioctl(fd(), TIOCMBIS, &line); break;
    case kClrRts: line = TIOCM_RTS; rc = ::ioctl(fd(), TIOCMBIC, &line); break;
    case kSetDtr: line = TIOCM_DTR; rc = ::ioctl(fd(), TIOCMBIS, &line); break;
    case kClrDtr: line = TIOCM_DTR; rc = ::ioctl(fd(), TIOCMBIC, &line); break;
    case kSetBreak: rc = ::ioctl(fd(), TIOCSBRK); break;
    case kClrBreak: rc = ::ioctl(fd(), TIOCCBRK); break;
    default: break;  // kResetDev: a tty cannot be reset
    }
    return rc == 0 ? result::kOk : result::kEscapeFailed;
}

int SerialPort::trigger()
{
    // The signal stays in the eventfd until it is read, so a trigger given while no loop is
    // running is met by the next receive().
    if (!closed_)
        signalEvent(triggerEvent_.get());
    return result::kOk;
}

int SerialPort::changeBaudrate(int baud)
{
    if (closed_)
        return result::kBaudUnreadable;
    // Starts from the port's current settings, so the other line settings are kept.
    tty::Attributes line{};
    if (tty::read(fd(), line) != 0)
        return result::kBaudUnreadable;
    if (tty::setBaud(line, baud) != 0 || tty::write(fd(), line) != 0)
        return result::kBaudRefused;
    return result::kOk;
}

int SerialPort::close()
{
    // The exchange lets exactly one caller do the closing; later calls get kSettingsNotRestored.
    if (closed_.exchange(true))
        return result::kSettingsNotRestored;
    // Must come before stopWriter(), whose join would otherwise wait for a blocked write to reach
    // its deadline.
    signalEvent(closeEvent_.get());
    stopWriter();
    const int settingsError = tty::write(fd(), savedSettings_);
    // Read back after the restore, so the saved timeouts are put into whatever settings the port
    // now holds, even if the first write failed.
    tty::Attributes line{};
    int timeoutsError = tty::read(fd(), line);
    if (timeoutsError == 0) {
        tty::copyReadTimeouts(line, savedTimeouts_);
        timeoutsError = tty::write(fd(), line);
    }
    if (modemLinesSaved_) {
        // Only the two output lines are put back; the others are inputs driven by the far end.
        int lines = savedModemLines_ & (TIOCM_DTR | TIOCM_RTS);
        ::ioctl(fd(), TIOCMSET, &lines);
    }
    // The descriptor itself is closed with the record, once no running call uses it.
    if (timeoutsError != 0)
        return result::kTimeoutsNotRestored;
    return settingsError != 0 ? result::kSettingsNotRestored : result::kOk;
}

// Runs on the caller's thread until the port closes or the sink asks to stop. A hang-up does not
// end it: triggers and close are still waited for.
int SerialPort::receive(ReceiveSink& sink)
{
    if (closed_)
        return result::kOk;
    std::array<std::uint8_t, kReadBufferSize> buffer{};
    LineEventWatch watch(fd(), writesDone_);
    // hungUp_ outlasts a single call, so a loop started after a hang-up does not poll the dead
    // device again.
    bool portUsable = !hungUp_;
    if (!portUsable)
        watch.stop();
    bool readPending = false;
    std::size_t count = 1;

    for (;;) {
        ++loopPasses_;
        if (!readPending && portUsable) {
            // The size of the next read is fixed before waiting. With 250 bytes queued, successive
            // reads ask for 98, 98 and 54. With none queued it is 1, so the first byte of a new
            // burst arrives alone and the rest follows on later passes.
            count = 1;
            int queued = 0;
            if (::ioctl(fd(), TIOCINQ, &queued) == 0 && queued > 1)
                count = std::min<std::size_t>(static_cast<std::size_t>(queued), kMaxRead);
            readPending = true;
        }
        // Runs before each wait, so changes found by sampling are reported even when no descriptor
        // became ready.
        if (const int mask = watch.take(); mask != 0 && !sink.commEvent(mask))
            break;

        std::array<pollfd, 4> fds{{{closeEvent_.get(), POLLIN, 0},
                                   {triggerEvent_.get(), POLLIN, 0},
                                   {kickEvent_.get(), POLLIN, 0},
                                   {fd(), POLLIN, 0}}};
        // The device comes last in the array, so a count of 3 leaves out just that one. A hung-up
        // tty would make every poll return at once.
        const nfds_t watched = readPending ? 4 : 3;
        // With nothing to sample, the wait has no time limit and relies on the descriptors alone.
        const int timeout = watch.needsSampling() ? kSamplePeriodMs : -1;
        if (::poll(fds.data(), watched, timeout) < 0) {
            if (errno != EINTR)
                ::poll(nullptr, 0, kSamplePeriodMs);  // a failed wait is retried, never spun on
            continue;
        }
        if (fds[0].revents != 0)
            break;  // closed under the loop: nothing left to wait for
        // Data is handled before the trigger, so bytes that are ready in the same pass reach the
        // sink ahead of its event call.
        if (readPending && fds[3].revents != 0) {
            readPending = false;
            const ssize_t n = ::read(fd(), buffer.data(), count);
            // EAGAIN and EINTR only mean there is nothing to take yet. A read of 0 bytes counts as
            // a hang-up only together with POLLHUP or POLLERR.
            const bool failed = (n < 0 && errno != EAGAIN && errno != EINTR)
                             || (n == 0 && (fds[3].revents & (POLLHUP | POLLERR)) != 0);
            if (n > 0) {
                if (!sink.dataReceived(buffer.data(), static_cast<std::size_t>(n)))
                    break;
            } else if (failed) {
                // Hung up or broken: said once, and the port is not waited on again.
                portUsable = false;
                hungUp_ = true;
                watch.stop();
                if (!sink.commEvent(kEvErr))
                    break;
            }
        }
        if (fds[1].revents != 0) {
            resetEvent(triggerEvent_.get());
            const auto answer = sink.event(kWakeTrigger);
            // No answer means that the callback failed, and 0 asks the loop to stop; other values
            // keep it running.
            if (!answer || *answer == 0)
                break;
        }
        // A kick only ends the wait; the next pass finds the finished write through writesDone_.
        if (fds[2].revents != 0)
            resetEvent(kickEvent_.get());
    }
    return result::kOk;
}

}  // namespace serialjni
