/*
 * Plays the host on the message bus, recording and answering what is sent to its application
 * window. A message passes from proc to empfangen, which logs it, runs the test's hook and then
 * picks the reply by registered name. Resource messages go on to buchen, which keeps a running
 * total per memory kind; names without a branch get 0.
 */
#include "framework/testing/fakehost.h"

#include "platform/boundary.h"

namespace fakehost {
namespace {

const char* const kNamen[] = {
    "KIVO_GETRESSOURCE_RAM",      "KIVO_GETRESSOURCE_FLASH",
    "KIVO_GETRESSOURCE_FLASH_2",  "KIVO_CHANGE_EINHEIT",
    "KIVO_CHANGE_EXPORTDPID",     "KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS",
    "KIVO_DLL_OWNER",             "KIVO_DLL_HELP",
    "KIVO_GETIECINFO_OBJEKTADR",  "KIVO_GETIECINFO_STATIONADR",
    boundary::SpeicherFehlerNachricht,
};

std::string nameVon(std::uint32_t msg) {
    // Registering a name again yields the number it already has, so comparing numbers recovers the
    // name.
    for (const char* n : kNamen)
        if (KivoRegisterMessage(n) == msg) return n;
    return {};
}

} // namespace

FakeHost::FakeHost() {
    app_ = KivoCreateWindow("TApplication", 0, &FakeHost::proc, this);
    main_ = KivoCreateWindow("TFmKivoParaMain", app_, nullptr, nullptr);
}

FakeHost::~FakeHost() {
    KivoDestroyWindow(main_);
    KivoDestroyWindow(app_);
}

void FakeHost::setBudget(Speicher s, std::int64_t bytes) { budget_[static_cast<int>(s)] = bytes; }
std::int64_t FakeHost::gebucht(Speicher s) const { return gebucht_[static_cast<int>(s)]; }

std::vector<Nachricht> FakeHost::nachrichten(const std::string& name) const {
    std::vector<Nachricht> out;
    for (const auto& n : nachrichten_)
        if (n.name == name) out.push_back(n);
    return out;
}

std::intptr_t FakeHost::proc(void* ctx, KivoWnd, std::uint32_t msg, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    return static_cast<FakeHost*>(ctx)->empfangen(msg, wParam, lParam);
}

std::intptr_t FakeHost::empfangen(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    // Recorded on arrival; messages sent from inside the hook follow it.
    const std::size_t index = nachrichten_.size();
    nachrichten_.push_back({nameVon(msg), msg, wParam, lParam, 0});
    // The hook gets a copy because a nested send appends to nachrichten_ and may reallocate it;
    // the entry is reached by index afterwards for the same reason.
    if (beimEmpfang) beimEmpfang(Nachricht(nachrichten_[index]));

    const std::string name = nachrichten_[index].name;
    std::intptr_t antwort = 0;
    if (name == "KIVO_GETRESSOURCE_RAM") antwort = buchen(Speicher::Ram, wParam, lParam);
    else if (name == "KIVO_GETRESSOURCE_FLASH") antwort = buchen(Speicher::Flash, wParam, lParam);
    else if (name == "KIVO_GETRESSOURCE_FLASH_2") antwort = buchen(Speicher::Flash2, wParam, lParam);
    else if (name == "KIVO_DLL_OWNER") antwort = besitzerAntwort_;
    else if (name == "KIVO_GETIECINFO_OBJEKTADR" || name == "KIVO_GETIECINFO_STATIONADR") antwort = iecAntwort_;
    nachrichten_[index].antwort = antwort;
    return antwort;
}

std::intptr_t FakeHost::buchen(Speicher s, std::uintptr_t wParam, std::intptr_t lParam) {
    const int k = static_cast<int>(s);
    // The signed lParam makes a negative product a release. With a budget of 100 and 80 booked, 10
    // times 3 would reach 110 and returns 222, total unchanged; 10 times 2 reaches exactly 100 and
    // returns 111.
    const std::int64_t bytes = static_cast<std::int64_t>(wParam & 0xFFFF) * lParam;
    // A release always fits; a booking only within the budget.
    if (bytes > 0 && budget_[k] >= 0 && gebucht_[k] + bytes > budget_[k]) return 222;
    gebucht_[k] += bytes;
    return 111;
}

} // namespace fakehost
