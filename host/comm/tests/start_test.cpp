// The host's start: the main window is the command sequencer, the device
// information window exists and stays hidden, and nothing is connected.

#include "GuiTestUmgebung.h"

#include "host/comm/fDevInfo.h"
#include "host/comm/ug1formsk.h"
#include "host/gui/Start.h"
#include "host/gui/fmain.h"
#include "platform/winmsg.h"

#include <type_traits>

using namespace host;

// The sequencer is a base class of the main window, so steps and client events work on the window
// object itself.
static_assert(std::is_base_of_v<TFmG1_SK, TFmKivoParaMain>);
static_assert(std::is_base_of_v<QMainWindow, TG1Form>);

namespace {

// Adds nothing to its base; the name groups the start tests.
class HostKommStart : public guitest::FensterTest {};

TEST_F(HostKommStart, TheDeviceWindowIsCreatedHiddenAndTheClientStaysIdle) {
    Schreiben(Programm() + "kaldor.ini", hosttest::Katalog());
    const std::string datei = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
    // Set inside the message loop. Without it the test would pass even if the loop was never
    // called.
    bool geprueft = false;
    Startablauf ablauf;
    ablauf.Optionen = {Programm(), {datei}};
    // The checks have to run in here, while the windows exist: after KivoparaLauf returns, both
    // globals are expected to be null.
    ablauf.Nachrichtenschleife = [&] {
        // Waits for the first activation to be over, so that the state is checked after the start
        // and not in the middle of it.
        EXPECT_TRUE(guitest::Warten([] { return FmKivoParaMain && !FmKivoParaMain->ErsteAktivierung; }));
        EXPECT_NE(fmDevInfo, nullptr);
        if (fmDevInfo) {
            EXPECT_FALSE(fmDevInfo->isVisible());
        }
        TFmKivoParaMain& w = *FmKivoParaMain;
        EXPECT_EQ(G1Klient, &w);
        EXPECT_EQ(w.Zustand, 0);
        EXPECT_EQ(w.Kanal(), nullptr);
        EXPECT_EQ(w.SequenzZustand, 0);
        EXPECT_TRUE(w.Warteschlange.empty() && w.Laufend.empty() && w.Vorgemerkt.empty());
        EXPECT_EQ(w.MsgResponse, KivoRegisterMessage("KIVO_Response"));
        geprueft = true;
        // Closes the window before the loop returns, as a user would end the program.
        w.close();
        return 0;
    };
    EXPECT_EQ(KivoparaLauf(ablauf), 0);
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(fmDevInfo, nullptr);
    EXPECT_EQ(G1Klient, nullptr);
}

} // namespace
