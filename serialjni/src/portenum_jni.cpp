// JNI native of com.varnok.protocols.comportdriver.ComPortEnumeration.
#include "com_varnok_protocols_comportdriver_ComPortEnumeration.h"

#include "portlist.h"
#include "utf8text.h"

namespace {

constexpr jint kDone = 0;
constexpr jint kTargetIncomplete = -1;
constexpr jint kNoDeviceList = -200;

// Calls target.method(text); false when Java failed (its exception stays pending).
bool announce(JNIEnv* env, jobject target, jmethodID method, const std::string& text)
{
    // NewStringUTF takes modified UTF-8, hence the conversion; it gives null with a Java exception
    // pending when it fails.
    jstring string = env->NewStringUTF(serialjni::modifiedUtf8(text).c_str());
    if (!string)
        return false;
    env->CallVoidMethod(target, method, string);
    // Dropped for each text, since local references would otherwise pile up until the whole
    // enumeration returns to Java.
    env->DeleteLocalRef(string);
    return !env->ExceptionCheck();
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL Java_com_varnok_protocols_comportdriver_ComPortEnumeration_nativeEnumerate(
    JNIEnv* env, jobject, jint, jobject target)
{
    if (!target)
        return kTargetIncomplete;
    jclass cls = env->GetObjectClass(target);
    const jmethodID addPort = env->GetMethodID(cls, "addPort", "(Ljava/lang/String;)V");
    // Skipped after a failed first look-up, because GetMethodID may not be called with an
    // exception pending.
    const jmethodID addPortName = addPort ? env->GetMethodID(cls, "addPortName", "(Ljava/lang/String;)V") : nullptr;
    env->DeleteLocalRef(cls);
    if (!addPort || !addPortName) {
        env->ExceptionClear();  // answered by the result code
        return kTargetIncomplete;
    }
    // A C++ exception must not cross into the Java VM, so it becomes a result code.
    try {
        const auto ports = serialjni::listPorts();
        if (!ports)
            return kNoDeviceList;
        for (const auto& port : *ports) {
            if (!announce(env, target, addPort, port.name))
                return kDone;
            // The description follows its own port's addPort call, and a port without one gets no
            // addPortName call.
            if (port.description && !announce(env, target, addPortName, *port.description))
                return kDone;
        }
        return kDone;
    } catch (...) {
        return kNoDeviceList;
    }
}
