/*
 * Reads, builds and writes the line settings of a tty through the kernel's termios2 structure,
 * which holds the baud rate as a plain number beside the flag bits. Attributes carries that
 * structure as raw bytes, and t() gives the typed view of them. Building and changing settings
 * touches memory only; they reach the device through write(). Failures come back as errno values,
 * 0 meaning success.
 */
#include "lineattrs.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

// The asm headers supply the request codes but do not declare the function.
extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

namespace serialjni::tty {
namespace {

// t() casts raw to termios2, so a smaller buffer would be overrun.
static_assert(sizeof(termios2) <= sizeof(Attributes::raw));

termios2& t(Attributes& a) { return *reinterpret_cast<termios2*>(a.raw); }
const termios2& t(const Attributes& a) { return *reinterpret_cast<const termios2*>(a.raw); }

constexpr std::array<std::pair<unsigned, tcflag_t>, 30> kStandardRates{{
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
}};

}  // namespace

int read(int fd, Attributes& out)
{
    std::memset(out.raw, 0, sizeof out.raw);
    return ::ioctl(fd, TCGETS2, &t(out)) == 0 ? 0 : errno;
}

int write(int fd, const Attributes& in)
{
    return ::ioctl(fd, TCSETS2, &t(in)) == 0 ? 0 : errno;
}

int setBaud(Attributes& attrs, int baud)
{
    if (baud <= 0)
        return EINVAL;
    termios2& tio = t(attrs);
    // BOTHER stays for a rate missing from the table, such as 250000, and makes the kernel take
    // the number from the speed fields.
    tcflag_t code = BOTHER;
    for (auto [rate, c] : kStandardRates)
        if (rate == static_cast<unsigned>(baud))
            code = c;
    // Clearing the input rate bits as well makes the input follow the output rate.
    tio.c_cflag = (tio.c_cflag & ~(CBAUD | (CBAUD << IBSHIFT))) | code;
    tio.c_ispeed = tio.c_ospeed = static_cast<speed_t>(baud);
    return 0;
}

unsigned baud(const Attributes& attrs)
{
    return t(attrs).c_ospeed;
}

int build(Attributes& out, int baud, int byteSize, int stopBits, bool ctsRtsFlow)
{
    std::memset(out.raw, 0, sizeof out.raw);
    termios2& tio = t(out);
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    if (byteSize < 5 || byteSize > 8)
        return EINVAL;
    // 0 stands for one stop bit, 1 for one and a half and 2 for two; 1 with eight data bits is
    // therefore refused.
    const bool stopBitsFit = stopBits == 0 || (stopBits == 1 && byteSize == 5) || (stopBits == 2 && byteSize > 5);
    if (!stopBitsFit)
        return EINVAL;
    tio.c_cflag = CREAD | CLOCAL | kSizes[byteSize - 5];
    if (stopBits != 0)
        tio.c_cflag |= CSTOPB;  // with five data bits the line sends one and a half
    if (ctsRtsFlow)
        tio.c_cflag |= CRTSCTS;
    return setBaud(out, baud);
}

void copyReadTimeouts(Attributes& to, const Attributes& from)
{
    t(to).c_cc[VMIN] = t(from).c_cc[VMIN];
    t(to).c_cc[VTIME] = t(from).c_cc[VTIME];
}

void setImmediateReads(Attributes& attrs)
{
    // With both at zero a non-canonical read returns at once, even with no bytes.
    t(attrs).c_cc[VMIN] = 0;
    t(attrs).c_cc[VTIME] = 0;
}

}  // namespace serialjni::tty
