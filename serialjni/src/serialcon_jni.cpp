// JNI natives of com.varnok.protocols.comportdriver.JniSerialConnection.
#include "com_varnok_protocols_comportdriver_JniSerialConnection.h"

#include "serialport.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

using serialjni::SerialPort;
namespace result = serialjni::result;

namespace {

// Field and method IDs of the Java class, looked up once and shared by all its objects.
struct JavaIds {
    jfieldID driverHandle = nullptr;
    jfieldID lastError = nullptr;
    jmethodID onDataReceived = nullptr;
    jmethodID onEvent = nullptr;
    jmethodID onCommEvent = nullptr;
};

// The IDs are written once inside call_once and then published through g_idsReady. Its release
// store pairs with the acquire loads elsewhere, so a thread that sees true also sees the filled
// g_ids.
std::once_flag g_idsOnce;
JavaIds g_ids;
std::atomic<bool> g_idsReady{false};

// The records by the address handed to Java, so that a stale or closed handle is answered
// instead of followed.
std::mutex g_portsMutex;
// While an entry exists its record stays alive, so no other record can get the same address and
// thus the same key.
std::unordered_map<jlong, std::shared_ptr<SerialPort>> g_ports;

// Returns a counted reference rather than a bare pointer: a call in progress keeps the record and
// its descriptor alive even when nativeClose removes the entry meanwhile. The result is null
// before the IDs are set up and for a handle that is not in the map, so each caller has to test
// it.
std::shared_ptr<SerialPort> portOf(JNIEnv* env, jobject self)
{
    if (!g_idsReady.load(std::memory_order_acquire))
        return nullptr;
    const jlong handle = env->GetLongField(self, g_ids.driverHandle);
    std::lock_guard lock(g_portsMutex);
    const auto it = g_ports.find(handle);
    return it == g_ports.end() ? nullptr : it->second;
}

// Does nothing until the IDs are ready, as there is no field to write to before that.
void setLastError(JNIEnv* env, jobject self, int error)
{
    if (g_idsReady.load(std::memory_order_acquire))
        env->SetLongField(self, g_ids.lastError, static_cast<jlong>(error));
}

// Runs fn on the byte array's elements, released without copying back.
template <typename Fn>
bool withBytes(JNIEnv* env, jbyteArray array, Fn&& fn)
{
    // False means that fn was not run, because the array was null or its elements could not be
    // obtained. Callers therefore preset their result to a failure code and let fn overwrite it.
    if (!array)
        return false;
    const jsize size = env->GetArrayLength(array);
    jbyte* bytes = env->GetByteArrayElements(array, nullptr);
    if (!bytes)
        return false;
    // The elements must be released on the exception path too; the exception then goes on to the
    // native method's own handler.
    try {
        fn(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes), static_cast<std::size_t>(size)));
    } catch (...) {
        env->ReleaseByteArrayElements(array, bytes, JNI_ABORT);
        throw;
    }
    env->ReleaseByteArrayElements(array, bytes, JNI_ABORT);
    return true;
}

// The receive loop's callbacks into the Java object. A Java exception ends the loop and is
// left pending for the caller of nativeStartReceiving.
class JavaSink final : public serialjni::ReceiveSink {
public:
    // A JNIEnv belongs to one thread and self is a local reference of the running native call, so
    // a sink must not outlive that call or move to another thread.
    JavaSink(JNIEnv* env, jobject self) : env_(env), self_(self) {}

    bool dataReceived(const std::uint8_t* data, std::size_t size) override
    {
        // Each chunk gets a fresh array, so Java code may keep the one it receives. On failure the
        // exception is pending and false ends the loop.
        jbyteArray array = env_->NewByteArray(static_cast<jsize>(size));
        if (!array)
            return false;
        env_->SetByteArrayRegion(array, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(data));
        env_->CallVoidMethod(self_, g_ids.onDataReceived, array);
        // The receive loop can run for the whole life of a connection inside one native call, so
        // the reference is dropped per chunk instead of waiting for the return to Java.
        env_->DeleteLocalRef(array);
        return !env_->ExceptionCheck();
    }

    std::optional<int> event(int kind) override
    {
        const jint answer = env_->CallIntMethod(self_, g_ids.onEvent, static_cast<jint>(kind));
        // After an exception the returned number means nothing, so it is checked before the answer
        // is used.
        if (env_->ExceptionCheck())
            return std::nullopt;
        return answer;
    }

    bool commEvent(int mask) override
    {
        env_->CallVoidMethod(self_, g_ids.onCommEvent, static_cast<jint>(mask));
        return !env_->ExceptionCheck();
    }

private:
    JNIEnv* env_;
    jobject self_;
};

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_navtiveInitIDs(JNIEnv* env, jclass cls)
{
    // A failed look-up returns at once with its NoSuchFieldError/NoSuchMethodError pending.
    JavaIds ids;
    if (!(ids.driverHandle = env->GetFieldID(cls, "driverHandle", "J")))
        return -1;
    if (!(ids.lastError = env->GetFieldID(cls, "lastError", "J")))
        return -1;
    if (!(ids.onDataReceived = env->GetMethodID(cls, "onDataReceived", "([B)V")))
        return -1;
    if (!(ids.onEvent = env->GetMethodID(cls, "onEvent", "(I)I")))
        return -1;
    if (!(ids.onCommEvent = env->GetMethodID(cls, "onCommEvent", "(I)V")))
        return -1;
    // Later calls repeat the look-ups but do not replace the stored IDs, which other threads may
    // be reading without a lock.
    std::call_once(g_idsOnce, [&] {
        g_ids = ids;
        g_idsReady.store(true, std::memory_order_release);
    });
    return 0;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeOpen(
    JNIEnv* env, jobject self, jint port, jint baud, jint byteSize, jint stopBits, jint dtrControl, jint rtsControl,
    jint outxCtsFlow, jint outxDsrFlow)
{
    // Without the IDs there would be no field in which to store the handle.
    if (!g_idsReady.load(std::memory_order_acquire))
        return result::kCannotOpen;
    try {
        auto opened = SerialPort::open(port, {baud, byteSize, stopBits, dtrControl, rtsControl, outxCtsFlow, outxDsrFlow});
        if (!opened.port) {
            setLastError(env, self, opened.error);
            return opened.code;
        }
        // Taken before the move below, which empties opened.port.
        const jlong handle = static_cast<jlong>(reinterpret_cast<std::uintptr_t>(opened.port.get()));
        {
            // The record enters the map before Java gets the handle, so a handle read from the
            // field can be found at once.
            std::lock_guard lock(g_portsMutex);
            g_ports[handle] = std::move(opened.port);
        }
        env->SetLongField(self, g_ids.driverHandle, handle);
        return result::kOk;
    } catch (...) {
        // An exception here is reported as lack of memory.
        setLastError(env, self, ENOMEM);
        return result::kCannotOpen;
    }
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeSend(JNIEnv* env, jobject self,
                                                                                              jbyteArray data)
{
    try {
        const auto port = portOf(env, self);
        if (!port) {
            setLastError(env, self, EBADF);
            return result::kSendFailed;
        }
        // Stays at the failure code when the array is null or unreadable, so lastError then
        // becomes EINVAL. A partial write is not a failure: its byte count is returned and
        // lastError is left alone.
        int written = result::kSendFailed;
        int error = 0;
        if (!withBytes(env, data, [&](auto bytes) { written = port->send(bytes, error); }))
            error = EINVAL;
        if (written < 0)
            setLastError(env, self, error);
        return written;
    } catch (...) {
        return result::kSendFailed;
    }
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeOverlappedSend(JNIEnv* env,
                                                                                                        jobject self,
                                                                                                        jbyteArray data)
{
    try {
        const auto port = portOf(env, self);
        int code = result::kSendFailed;
        // The array can be released as soon as overlappedSend returns, since that call copies the
        // bytes into the record's own buffer. Unlike nativeSend, a failure here does not touch
        // lastError.
        if (port)
            withBytes(env, data, [&](auto bytes) { code = port->overlappedSend(bytes); });
        return code;
    } catch (...) {
        return result::kSendFailed;
    }
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeGetBytesInTxBuffer(JNIEnv* env,
                                                                                                            jobject self)
{
    // An unknown handle answers with the same code as a failed query, so Java cannot tell the two
    // apart.
    const auto port = portOf(env, self);
    return port ? port->bytesInTxBuffer() : result::kTxQueueUnknown;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeGetLineStatus(JNIEnv* env,
                                                                                                       jobject self)
{
    const auto port = portOf(env, self);
    return port ? port->lineStatus() : result::kLineStatusUnknown;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeEscapeComm(JNIEnv* env,
                                                                                                    jobject self,
                                                                                                    jint function)
{
    const auto port = portOf(env, self);
    return port ? port->escape(function) : result::kEscapeFailed;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeStartReceiving(JNIEnv* env,
                                                                                                        jobject self)
{
    try {
        // Holding this reference for the whole loop keeps the descriptor open under poll when
        // another thread calls nativeClose.
        const auto port = portOf(env, self);
        if (!port)
            return result::kOk;
        JavaSink sink(env, self);
        // Runs on the calling Java thread and blocks until the port is closed, onEvent answers 0
        // or a callback throws.
        return port->receive(sink);
    } catch (...) {
        return result::kOk;
    }
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeTrigger(JNIEnv* env,
                                                                                                 jobject self)
{
    // Meant for a thread other than the one blocked in nativeStartReceiving; the wake-up reaches
    // Java there as a call of onEvent.
    const auto port = portOf(env, self);
    return port ? port->trigger() : result::kOk;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeChangeBaudrate(JNIEnv* env,
                                                                                                        jobject self,
                                                                                                        jint baud)
{
    const auto port = portOf(env, self);
    return port ? port->changeBaudrate(baud) : result::kBaudUnreadable;
}

JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_JniSerialConnection_nativeClose(JNIEnv* env,
                                                                                               jobject self)
{
    if (!g_idsReady.load(std::memory_order_acquire))
        return result::kSettingsNotRestored;
    const jlong handle = env->GetLongField(self, g_ids.driverHandle);
    // The entry is moved out under the lock and closed after it is released. close() can wait for
    // the writer thread, and holding the lock that long would stall calls on every other port.
    std::shared_ptr<SerialPort> port;
    {
        std::lock_guard lock(g_portsMutex);
        // Of two threads closing the same handle only one finds the entry; the other gets
        // kSettingsNotRestored.
        if (const auto it = g_ports.find(handle); it != g_ports.end()) {
            port = std::move(it->second);
            g_ports.erase(it);
        }
    }
    // Later calls then read handle 0, which is not in the map, and get their failure codes.
    env->SetLongField(self, g_ids.driverHandle, 0);
    return port ? port->close() : result::kSettingsNotRestored;
}

}  // extern "C"
