#pragma once
// Registered window messages between the host and its plug-ins: message ids
// registered by name, windows registered by class name with an owner and a
// handler, and synchronous sending. One copy per process (a shared library),
// common to the host and every plug-in.

#include <cstdint>

#define KIVO_WINMSG_API extern "C" __attribute__((visibility("default")))

// A window handle; 0 is no window.
typedef std::uintptr_t KivoWnd;

// Handler of a window. Runs on the sender's thread, inside the send; it may send
// again (re-entrant).
typedef std::intptr_t (*KivoWndProc)(void* context, KivoWnd wnd, std::uint32_t msg,
                                     std::uintptr_t wParam, std::intptr_t lParam);

// The id of a message name, the same for the same name in the whole process
// (0xC000 to 0xFFFF); 0 when the name is empty or the ids are used up.
KIVO_WINMSG_API std::uint16_t KivoRegisterMessage(const char* name);

// Registers a window of a class; owner may be 0.
KIVO_WINMSG_API KivoWnd KivoCreateWindow(const char* className, KivoWnd owner, KivoWndProc proc,
                                         void* context);
KIVO_WINMSG_API void KivoDestroyWindow(KivoWnd wnd);
KIVO_WINMSG_API int KivoIsWindow(KivoWnd wnd);

// The first live window of a class (registration order), or 0.
KIVO_WINMSG_API KivoWnd KivoFindWindow(const char* className);
// The owner of a window, or 0.
KIVO_WINMSG_API KivoWnd KivoGetOwner(KivoWnd wnd);

// Calls the window's handler and answers its result; 0 for no window.
KIVO_WINMSG_API std::intptr_t KivoSendMessage(KivoWnd wnd, std::uint32_t msg,
                                              std::uintptr_t wParam, std::intptr_t lParam);

// Notices that each plug-in would give alike (a damaged defaults file) are given
// once: 1 for the first claim of a text since the claims were last forgotten,
// else 0 (also for no text). The host forgets them when it opens a parameter set.
KIVO_WINMSG_API int KivoNoticeFirst(const char* text);
KIVO_WINMSG_API void KivoNoticesForget(void);
// The texts claimed since then, each followed by "\n", copied into buffer (at most
// size - 1 bytes and a zero); gives the length of all of them.
KIVO_WINMSG_API int KivoNoticesText(char* buffer, int size);
