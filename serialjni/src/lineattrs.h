#pragma once

// Line settings of a tty through the kernel's termios2 interface, which carries any baud rate.
// Kept apart from <termios.h>, whose struct of the same name differs.
namespace serialjni::tty {

struct Attributes {
    alignas(8) unsigned char raw[64];
};

// 0 or the errno of the failed call.
int read(int fd, Attributes& out);
int write(int fd, const Attributes& in);

// Raw 8-bit line built from zero: receiver on, modem lines ignored, no parity, no input or
// output processing. stopBits: 0 one, 1 one and a half (five data bits only), 2 two (not
// with five data bits). EINVAL for values the line cannot take.
int build(Attributes& out, int baud, int byteSize, int stopBits, bool ctsRtsFlow);

int setBaud(Attributes& attrs, int baud);
unsigned baud(const Attributes& attrs);

// The read-timing part (VMIN, VTIME): what the line keeps as its timeouts.
void copyReadTimeouts(Attributes& to, const Attributes& from);
// Reads return at once with what is there; the receive loop waits by poll.
void setImmediateReads(Attributes& attrs);

}  // namespace serialjni::tty
