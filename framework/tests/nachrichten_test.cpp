/*
 * Checks the messages a plug-in exchanges with its host: their registration, the search for the
 * host window, memory bookings, the owner question, unit changes and the packing of ids. A
 * FakeHost stands for the host; it records each message with its parameters and answer, and keeps
 * the booked totals per memory. Its beimEmpfang callback runs while a message is still being
 * handled, which lets the tests call back into the framework before the send returns. The last
 * test covers device data that is stored without any message.
 */
#include "framework/data.h"
#include "framework/testing/fakehost.h"
#include "framework/ueinheiten.h"
#include "testutil.h"

#include <set>

namespace {

using FrameworkNachrichten = FrameworkTest;
using fakehost::FakeHost;
using fakehost::Speicher;

TEST_F(FrameworkNachrichten, TheTenMessagesAreRegisteredByName) {
    std::set<fw::Word> ids;
    for (int i = 0; i < fw::NachrichtenAnzahl; ++i) {
        const auto n = static_cast<fw::TNachricht>(i);
        const fw::Word id = fw::Daten().Nachrichten[i];
        // Windows gives registered messages numbers from 0xC000 upwards, clear of the fixed ones.
        EXPECT_GE(id, 0xC000);
        // Registering a name a second time yields the same number, which is how separately built
        // modules agree on a message.
        EXPECT_EQ(id, KivoRegisterMessage(fw::NachrichtName(n)));
        ids.insert(id);
    }
    // The set drops duplicates, so ten entries prove that no two names share a number.
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_STREQ(fw::NachrichtName(fw::TNachricht::ChangeExportDPIdFesteImports),
                 "KIVO_CHANGE_EXPORTDPID_FESTE_IMPORTS");
}

TEST_F(FrameworkNachrichten, TheHostIsTheOwnerOfItsMainWindow) {
    // The search has to follow the host as it comes and goes; a window handle remembered from the
    // inner block would fail the check after it.
    EXPECT_EQ(fw::HostFensterSuchen(), 0u);
    {
        FakeHost host;
        EXPECT_EQ(fw::HostFensterSuchen(), host.anwendungsfenster());
    }
    EXPECT_EQ(fw::HostFensterSuchen(), 0u);
    // A main window without owner is no host either.
    const KivoWnd main = KivoCreateWindow("TFmKivoParaMain", 0, nullptr, nullptr);
    EXPECT_EQ(fw::HostFensterSuchen(), 0u);
    KivoDestroyWindow(main);
}

TEST_F(FrameworkNachrichten, WithoutAHostEveryBookingIsGrantedAndNothingIsSent) {
    // Without a host a booking counts as granted, but the owner question in the same situation is
    // answered with no.
    EXPECT_TRUE(fw::RessourceAnfordern(fw::HostFensterSuchen(), false, 100, 5, false));
    EXPECT_TRUE(fw::RessourceAnfordern(0, true, 100, 5, true));
    EXPECT_FALSE(fw::DllBesitzerFragen(0));
    fw::EinheitAenderungMelden(9999, 50);  // nowhere to go: nothing changes
    EXPECT_EQ(fw::Daten().HoechsteAngeboteneEinheit, 36);
}

TEST_F(FrameworkNachrichten, BookingSequences) {
    FakeHost host;
    host.setBudget(Speicher::Ram, 1000);
    host.setBudget(Speicher::Flash, 500);
    host.setBudget(Speicher::Flash2, 0);
    const KivoWnd h = fw::HostFensterSuchen();

    // The steps share one running total per memory, so their order matters. A step books groesse
    // times anzahl, and a refused one leaves the total alone: after 600 the refused 500 is not
    // added, the release of 300 leaves 300, and 700 more fills the budget of 1000 exactly, which
    // is still allowed.
    struct { bool flash, flash2; fw::Word groesse; std::int32_t anzahl; const char* name; bool ok; } schritte[] = {
        {false, false, 100, 6, "KIVO_GETRESSOURCE_RAM", true},        // 600 of 1000
        {false, false, 100, 5, "KIVO_GETRESSOURCE_RAM", false},       // 1100: refused
        {false, false, 100, -3, "KIVO_GETRESSOURCE_RAM", true},       // release: 300
        {false, false, 100, 7, "KIVO_GETRESSOURCE_RAM", true},        // 1000
        {true, false, 250, 2, "KIVO_GETRESSOURCE_FLASH", true},
        {true, true, 1, 1, "KIVO_GETRESSOURCE_FLASH_2", false},
        {false, true, 1, -10, "KIVO_GETRESSOURCE_RAM", true},         // Flash2 alone is RAM
    };
    for (const auto& s : schritte)
        EXPECT_EQ(fw::RessourceAnfordern(h, s.flash, s.groesse, s.anzahl, s.flash2), s.ok) << s.name << " " << s.anzahl;

    // Refused bookings are recorded as well, so there is one message per step.
    ASSERT_EQ(host.nachrichten().size(), std::size(schritte));
    for (std::size_t i = 0; i < std::size(schritte); ++i) {
        const auto& n = host.nachrichten()[i];
        EXPECT_EQ(n.name, schritte[i].name);
        EXPECT_EQ(n.wParam, schritte[i].groesse);
        EXPECT_EQ(n.lParam, schritte[i].anzahl);  // signed: a release is negative
        // The host answers 111 for a granted booking and 222 for a refused one.
        EXPECT_EQ(n.antwort, schritte[i].ok ? 111 : 222);
    }
    // The last step released 10 from the full 1000.
    EXPECT_EQ(host.gebucht(Speicher::Ram), 990);
    EXPECT_EQ(host.gebucht(Speicher::Flash), 500);
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 0);
}

TEST_F(FrameworkNachrichten, TheRecordSizeTravelsAsAnUnsigned16BitValue) {
    FakeHost host;
    // As a signed 16-bit value 40000 would arrive as -25536 and look like a release. No budget is
    // set here, and the host grants the booking.
    EXPECT_TRUE(fw::RessourceAnfordern(fw::HostFensterSuchen(), false, 40000, 1, false));
    EXPECT_EQ(host.nachrichten().at(0).wParam, 40000u);
    EXPECT_EQ(host.gebucht(Speicher::Ram), 40000);
}

TEST_F(FrameworkNachrichten, OwnerQuestionSendsTheInstanceHandle) {
    FakeHost host;
    EXPECT_TRUE(fw::DllBesitzerFragen(fw::HostFensterSuchen()));
    // Any later owner question now gets the refusing answer, so the same call turns from true to
    // false.
    host.setBesitzerAntwort(222);
    EXPECT_FALSE(fw::DllBesitzerFragen(fw::HostFensterSuchen()));
    ASSERT_EQ(host.nachrichten().size(), 2u);
    EXPECT_EQ(host.nachrichten()[0].name, "KIVO_DLL_OWNER");
    EXPECT_EQ(host.nachrichten()[0].wParam, 0u);
    EXPECT_EQ(host.nachrichten()[0].lParam, fw::InstanzHandle());
    EXPECT_NE(fw::InstanzHandle(), 0);
}

TEST_F(FrameworkNachrichten, ABookingMayBeSentAgainFromInsideTheHost) {
    FakeHost host;
    host.setBudget(Speicher::Ram, 100);
    const KivoWnd h = fw::HostFensterSuchen();
    bool innen = false;
    bool innenGewaehrt = false;
    host.beimEmpfang = [&](const fakehost::Nachricht& n) {
        // The flag lets the callback act only once; without it the inner booking would trigger the
        // callback again, without end.
        if (innen || n.name != "KIVO_GETRESSOURCE_RAM") return;
        innen = true;  // the host calls back into the plug-in, which books again
        innenGewaehrt = fw::RessourceAnfordern(h, false, 10, 8, false);
        fw::ChangeEinheit(6, 16);
    };
    // The host decides the outer booking after the callback, so the inner 8 times 10 is already
    // booked when 3 times 10 is checked against 100.
    EXPECT_FALSE(fw::RessourceAnfordern(h, false, 10, 3, false));  // 80 + 30 > 100
    EXPECT_TRUE(innenGewaehrt);
    EXPECT_EQ(host.gebucht(Speicher::Ram), 80);
    ASSERT_EQ(host.nachrichten().size(), 2u);
    // Messages are listed in order of arrival, not of completion: the outer booking comes first
    // although it was answered last.
    EXPECT_EQ(host.nachrichten()[0].lParam, 3);
    EXPECT_EQ(host.nachrichten()[0].antwort, 222);
    EXPECT_EQ(host.nachrichten()[1].lParam, 8);
    EXPECT_EQ(host.nachrichten()[1].antwort, 111);
    EXPECT_EQ(fw::Daten().AktuelleBrennwertEinheit, 16);
}

TEST_F(FrameworkNachrichten, AUnitChangeComesBackThroughTheHost) {
    FakeHost host;
    host.beimEmpfang = [](const fakehost::Nachricht& n) {
        if (n.name == "KIVO_CHANGE_EINHEIT") fw::ChangeEinheit(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
    };
    // Reporting the change only sends the message; the stored value moves to 50 because the
    // callback hands the message back to ChangeEinheit. Without a host it stays at 36, as tested
    // above.
    fw::EinheitAenderungMelden(9999, 50);
    EXPECT_EQ(fw::Daten().HoechsteAngeboteneEinheit, 50);
    ASSERT_EQ(host.nachrichten().size(), 1u);
    EXPECT_EQ(host.nachrichten()[0].wParam, 9999u);
    EXPECT_EQ(host.nachrichten()[0].lParam, 50);
}

TEST_F(FrameworkNachrichten, IdChangeLParamHoldsOldAndNewIdUnsigned) {
    EXPECT_EQ(fw::IdAenderungLParam(30001, 7), 30001 * 65536 + 7);
    // 59999 * 65536 + 29999 is 3932124463, more than a signed 32-bit value can hold. The ids must
    // be combined in a wider type, or the result would turn negative and the old id would come
    // back wrong.
    const fakehost::Nachricht n{"", 0, 0, fw::IdAenderungLParam(59999, 29999), 0};
    EXPECT_GT(n.lParam, 0);
    EXPECT_EQ(FakeHost::alteId(n), 59999);
    EXPECT_EQ(FakeHost::neueId(n), 29999);
}

TEST_F(FrameworkNachrichten, AnnouncedDeviceData) {
    // The version is cut at the first character that is neither a digit nor a dot. "V4.1"
    // therefore becomes empty, while ".." passes because the form is not checked.
    struct { const char* version; const char* bereinigt; } faelle[] = {
        {"4.1.1 a", "4.1.1"}, {"V4.1", ""}, {"4.1", "4.1"}, {"", ""}, {"10.2-beta", "10.2"}, {"..", ".."},
    };
    for (const auto& f : faelle) EXPECT_EQ(fw::VersionBereinigen(f.version), f.bereinigt) << f.version;

    fw::GeraetUndVersionBekanntgeben("DEV", "4.1.1 a", true);
    EXPECT_EQ(fw::Daten().Geraet, "DEV");
    EXPECT_EQ(fw::Daten().Version, "4.1.1");
    EXPECT_TRUE(fw::Daten().EichschalterAlsKennwort);
    fw::LandSpecBekanntgeben("CH");
    EXPECT_EQ(fw::GetLandSpec(), "CH");
    fw::GeraetUndVersionBekanntgeben(std::string(300, 'G'), "1", false);
    // Stored names keep the short string limit of 255 characters, so the 300 are cut.
    EXPECT_EQ(fw::Daten().Geraet.size(), 255u);
}

} // namespace
