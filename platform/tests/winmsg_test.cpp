/*
 * Checks message ids, window lookup and sending against the process-wide registry. A Host records
 * what its handler receives, so a test can compare both the answer of a send and the number of
 * nested calls behind it.
 */
#include "platform/winmsg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WinMsg, MessageIdsAreStablePerName) {
    const auto a = KivoRegisterMessage("KIVO_TEST_A");
    const auto b = KivoRegisterMessage("KIVO_TEST_B");
    EXPECT_GE(a, 0xC000);
    EXPECT_GE(b, 0xC000);
    EXPECT_NE(a, b);
    EXPECT_EQ(KivoRegisterMessage("KIVO_TEST_A"), a);
    EXPECT_EQ(KivoRegisterMessage(""), 0);
    EXPECT_EQ(KivoRegisterMessage(nullptr), 0);
}

struct Host {
    std::vector<std::uint32_t> seen;
    KivoWnd self = 0;
    int depth = 0;
};

std::intptr_t hostProc(void* ctx, KivoWnd wnd, std::uint32_t msg, std::uintptr_t wParam,
                       std::intptr_t lParam) {
    auto* h = static_cast<Host*>(ctx);
    h->seen.push_back(msg);
    // Re-entry: the handler sends to its own window while the first send runs.
    if (lParam > 0) {
        ++h->depth;
        // Each level adds 1 to the answer of the level below, and lParam 0 ends the recursion.
        return 1 + KivoSendMessage(wnd, msg, wParam, lParam - 1);
    }
    return static_cast<std::intptr_t>(wParam);
}

TEST(WinMsg, FindOwnerAndReentrantSend) {
    Host host;
    const KivoWnd app = KivoCreateWindow("TApplication", 0, nullptr, nullptr);
    // The window keeps the bare pointer to host, so host must live until the window is destroyed.
    const KivoWnd main = KivoCreateWindow("TFmKivoParaMain", app, &hostProc, &host);
    EXPECT_EQ(KivoFindWindow("TFmKivoParaMain"), main);
    EXPECT_EQ(KivoGetOwner(main), app);
    EXPECT_EQ(KivoFindWindow("TNoSuchClass"), 0u);

    EXPECT_EQ(KivoSendMessage(main, 0xC123, 111, 0), 111);
    EXPECT_EQ(KivoSendMessage(main, 0xC124, 222, 3), 3 + 222);
    // lParam runs 3, 2, 1, 0: three nested sends, and four messages that make five with the
    // earlier single one.
    EXPECT_EQ(host.depth, 3);
    EXPECT_EQ(host.seen.size(), 5u);

    KivoDestroyWindow(main);
    EXPECT_EQ(KivoFindWindow("TFmKivoParaMain"), 0u);
    EXPECT_EQ(KivoSendMessage(main, 0xC123, 111, 0), 0);  // no window: nothing answered
    EXPECT_FALSE(KivoIsWindow(main));
    KivoDestroyWindow(app);
}

} // namespace
