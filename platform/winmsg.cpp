/*
 * Keeps message ids, windows and notices in one registry per process and passes messages directly
 * to a window's handler. Each exported function that reaches the registry locks its mutex by
 * itself. That mutex is not recursive, so none of them may be called while it is held.
 */
#include "winmsg.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace {

struct Window {
    std::string className;
    KivoWnd owner = 0;
    KivoWndProc proc = nullptr;
    void* context = nullptr;
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::uint16_t> messages;
    // Wider than an id so that it can reach 0x10000, which marks the ids as used up; 16 bits would
    // wrap to 0.
    std::uint32_t nextMessage = 0xC000;
    std::map<KivoWnd, Window> windows;  // ordered by handle = registration order
    KivoWnd nextWindow = 0x10;
    std::set<std::string> notices;
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: plug-ins may send during exit
    return *r;
}

} // namespace

std::uint16_t KivoRegisterMessage(const char* name) {
    if (!name || !*name) return 0;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.messages.find(name);
    if (it != r.messages.end()) return it->second;
    // Names registered earlier were answered above and keep their ids even when no new one is
    // left.
    if (r.nextMessage > 0xFFFF) return 0;
    const auto id = static_cast<std::uint16_t>(r.nextMessage++);
    r.messages.emplace(name, id);
    return id;
}

KivoWnd KivoCreateWindow(const char* className, KivoWnd owner, KivoWndProc proc, void* context) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const KivoWnd h = r.nextWindow;
    // Handles run 0x10, 0x20, 0x30 and are not given out again after a destroy, so an old handle
    // does not reach a newer window.
    r.nextWindow += 0x10;
    r.windows.emplace(h, Window{className ? className : "", owner, proc, context});
    return h;
}

void KivoDestroyWindow(KivoWnd wnd) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.windows.erase(wnd);
}

int KivoIsWindow(KivoWnd wnd) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.windows.count(wnd) ? 1 : 0;
}

KivoWnd KivoFindWindow(const char* className) {
    if (!className) return 0;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& [h, w] : r.windows)
        if (w.className == className) return h;
    return 0;
}

KivoWnd KivoGetOwner(KivoWnd wnd) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.windows.find(wnd);
    return it == r.windows.end() ? 0 : it->second.owner;
}

std::intptr_t KivoSendMessage(KivoWnd wnd, std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    KivoWndProc proc = nullptr;
    void* context = nullptr;
    {
        // Handler and context are copied out under the lock, since the entry may be erased once it
        // is released. A send already past this block still calls the handler after a destroy, so
        // the context must outlive it.
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        const auto it = r.windows.find(wnd);
        if (it == r.windows.end()) return 0;
        proc = it->second.proc;
        context = it->second.context;
    }
    // The lock is not held while the handler runs, so it may send again.
    return proc ? proc(context, wnd, msg, wParam, lParam) : 0;
}

int KivoNoticeFirst(const char* text) {
    if (!text) return 0;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Testing and claiming are one step under the lock: of two threads with the same text, just
    // one gets 1.
    return r.notices.insert(text).second ? 1 : 0;
}

void KivoNoticesForget(void) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.notices.clear();
}

int KivoNoticesText(char* buffer, int size) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::string all;
    // The set is sorted, so the texts come in byte order, not in the order of their claims.
    for (const std::string& t : r.notices) all += t + "\n";
    if (buffer && size > 0) {
        // For the notice "ab" the full text is 3 bytes: size 3 stores "ab" and the zero, and the
        // result is still 3. A result of size or more thus means the text was cut.
        const std::size_t n = std::min(all.size(), static_cast<std::size_t>(size - 1));
        all.copy(buffer, n);
        buffer[n] = '\0';
    }
    return static_cast<int>(all.size());
}
