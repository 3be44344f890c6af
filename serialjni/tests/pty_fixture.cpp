/*
 * Gives tests a serial line without hardware: a pseudo-terminal whose slave is found through a COM
 * link, while the test plays the peer on the master. KIVO_COM_DIR is process-wide, so two live
 * objects would overwrite each other's setting.
 */
#include "pty_fixture.h"

#include <dirent.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace serialjni::testing {

PtyPort::PtyPort(int port)
{
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // On Linux, settings made through the master act on the slave's line, so raw mode here keeps
    // echo and newline translation from altering test bytes.
    termios raw{};
    ::tcgetattr(master_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master_, TCSANOW, &raw);
    std::string pattern = "/tmp/serialjni-com-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("mkdtemp failed");
    folder_ = name.data();
    link_ = folder_ + "/COM" + std::to_string(port);
    if (::symlink(::ttyname(slave_), link_.c_str()) != 0)
        throw std::runtime_error("symlink failed");
    ::setenv("KIVO_COM_DIR", folder_.c_str(), 1);
}

PtyPort::~PtyPort()
{
    ::unsetenv("KIVO_COM_DIR");
    ::unlink(link_.c_str());
    ::rmdir(folder_.c_str());
    closeMaster();
    ::close(slave_);
}

void PtyPort::closeMaster()
{
    if (master_ >= 0)
        ::close(master_);
    // The -1 lets the destructor call this again after a test has hung up early.
    master_ = -1;
}

// Each poll gets the full timeout anew, so slow but steady data can take longer in total. The
// result may exceed expected, since a read takes what is there.
std::string PtyPort::drain(std::size_t expected, int timeoutMs)
{
    std::string out;
    std::vector<char> buf(65536);
    while (out.size() < expected) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            break;
        const ssize_t n = ::read(master_, buf.data(), buf.size());
        if (n <= 0)
            break;
        out.append(buf.data(), static_cast<std::size_t>(n));
    }
    return out;
}

void PtyPort::sendFromPeer(const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(master_, data.data() + done, data.size() - done);
        if (n <= 0)
            throw std::runtime_error("write to pty master failed");
        done += static_cast<std::size_t>(n);
    }
}

// Counts ".", ".." and the directory's own descriptor too, so compare two results rather than take
// one as exact.
int openDescriptorCount()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

}  // namespace serialjni::testing
