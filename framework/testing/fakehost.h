#pragma once
// A stand-in for the host program on the window-message bus, for tests of the
// framework and of plug-ins: it registers the host's main window and its owner,
// answers bookings against memory budgets and the owner question, and records
// every message. A hook runs inside each send, so a test can call back into the
// plug-in the way the host relays unit and id changes.

#include "platform/winmsg.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fakehost {

enum class Speicher { Ram, Flash, Flash2 };

struct Nachricht {
    std::string name;  // the registered name; empty for a message of another name
    std::uint32_t msg = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::intptr_t antwort = 0;
};

class FakeHost {
public:
    // Registers "TFmKivoParaMain" and its owner, the window that receives the messages.
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    KivoWnd hauptfenster() const { return main_; }
    KivoWnd anwendungsfenster() const { return app_; }

    // Budget in bytes (record size times count); every budget starts unlimited.
    void setBudget(Speicher s, std::int64_t bytes);
    std::int64_t gebucht(Speicher s) const;
    // The answer to "KIVO_DLL_OWNER" (111 by default).
    void setBesitzerAntwort(std::intptr_t antwort) { besitzerAntwort_ = antwort; }
    // The answer to the two IEC questions (0 by default).
    void setIecAntwort(std::intptr_t antwort) { iecAntwort_ = antwort; }

    // Runs inside the send, before the host answers.
    std::function<void(const Nachricht&)> beimEmpfang;

    const std::vector<Nachricht>& nachrichten() const { return nachrichten_; }
    std::vector<Nachricht> nachrichten(const std::string& name) const;
    void vergessen() { nachrichten_.clear(); }

    // Decoded export-id change: old id in the high word, new id in the low word.
    static std::uint16_t alteId(const Nachricht& n) { return static_cast<std::uint16_t>(static_cast<std::uint32_t>(n.lParam) >> 16); }
    static std::uint16_t neueId(const Nachricht& n) { return static_cast<std::uint16_t>(n.lParam & 0xFFFF); }

private:
    static std::intptr_t proc(void* ctx, KivoWnd wnd, std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam);
    std::intptr_t empfangen(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t buchen(Speicher s, std::uintptr_t wParam, std::intptr_t lParam);

    KivoWnd app_ = 0;
    KivoWnd main_ = 0;
    std::int64_t budget_[3] = {-1, -1, -1};  // -1: unlimited
    std::int64_t gebucht_[3] = {0, 0, 0};
    std::intptr_t besitzerAntwort_ = 111;
    std::intptr_t iecAntwort_ = 0;
    std::vector<Nachricht> nachrichten_;
};

} // namespace fakehost
