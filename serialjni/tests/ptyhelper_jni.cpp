// Test helper: pseudo-terminal pairs for the Java test program.
#include <jni.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

namespace {

// Gives 0 for a rate outside the table, which the baud native passes on as it is.
unsigned speedOf(speed_t code)
{
    static constexpr std::array<std::pair<speed_t, unsigned>, 10> kRates{{
        {B1200, 1200}, {B2400, 2400}, {B4800, 4800}, {B9600, 9600}, {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400}, {B460800, 460800},
    }};
    for (auto [c, rate] : kRates)
        if (c == code)
            return rate;
    return 0;
}

}  // namespace

extern "C" {

// Returns {master, slave}, or null when no pair could be made. Both descriptors belong to the
// caller, who ends each with the close native.
JNIEXPORT jintArray JNICALL Java_serialjnitest_PtyPair_openPair(JNIEnv* env, jclass)
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return nullptr;
    // Raw mode is set through the master but governs the slave's line on Linux: without it, bytes
    // written by the peer could be echoed back or have CR turned into newline.
    termios raw{};
    ::tcgetattr(master, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(master, TCSANOW, &raw);
    const jint fds[2] = {master, slave};
    jintArray result = env->NewIntArray(2);
    env->SetIntArrayRegion(result, 0, 2, fds);
    return result;
}

JNIEXPORT jstring JNICALL Java_serialjnitest_PtyPair_slaveName(JNIEnv* env, jclass, jint fd)
{
    // ttyname_r fills a buffer of this call, so parallel Java threads don't share one.
    std::array<char, 128> name{};
    if (::ttyname_r(fd, name.data(), name.size()) != 0)
        return nullptr;
    return env->NewStringUTF(name.data());
}

// Makes a single write, so the count may be smaller than the array; -1 means failure.
JNIEXPORT jint JNICALL Java_serialjnitest_PtyPair_write(JNIEnv* env, jclass, jint fd, jbyteArray data)
{
    std::vector<jbyte> bytes(static_cast<size_t>(env->GetArrayLength(data)));
    env->GetByteArrayRegion(data, 0, static_cast<jsize>(bytes.size()), bytes.data());
    return static_cast<jint>(::write(fd, bytes.data(), bytes.size()));
}

JNIEXPORT jbyteArray JNICALL Java_serialjnitest_PtyPair_read(JNIEnv* env, jclass, jint fd, jint max, jint timeoutMs)
{
    std::vector<jbyte> bytes(static_cast<size_t>(max));
    pollfd p{fd, POLLIN, 0};
    ssize_t n = 0;
    if (::poll(&p, 1, timeoutMs) > 0)
        n = ::read(fd, bytes.data(), bytes.size());
    // A failed read counts as no data, as a timeout does. A negative length would make
    // NewByteArray throw.
    if (n < 0)
        n = 0;
    jbyteArray result = env->NewByteArray(static_cast<jsize>(n));
    env->SetByteArrayRegion(result, 0, static_cast<jsize>(n), bytes.data());
    return result;
}

// -1 tells a refused query from an empty queue, which is 0.
JNIEXPORT jint JNICALL Java_serialjnitest_PtyPair_inputQueued(JNIEnv*, jclass, jint fd)
{
    int queued = 0;
    return ::ioctl(fd, TIOCINQ, &queued) == 0 ? queued : -1;
}

JNIEXPORT jint JNICALL Java_serialjnitest_PtyPair_baud(JNIEnv*, jclass, jint fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return -1;
    return static_cast<jint>(speedOf(::cfgetospeed(&t)));
}

JNIEXPORT void JNICALL Java_serialjnitest_PtyPair_close(JNIEnv*, jclass, jint fd)
{
    ::close(fd);
}

}  // extern "C"
