// The system blocks through the exports: DSfG, time synchronisation, switches
// and LEDs, TCP/IP and GPRS, the system manager's save rule, the pulse input
// and the board and channel prints.
#include "fixture.h"

namespace {

using namespace basistest;

// Short forms for reaching items by their path of English captions. Each call resolves the path to
// an item number anew, so a path stays usable when a test changes the module in between. setzen
// passes on no result, so a test learns whether a text was taken by reading the content or the
// visibility back.
class Bloecke : public BasisEnglisch {
protected:
    int n(const std::string& pfad) {
        const int nr = p.pnr(pfad);
        // An EXPECT does not stop the test: an unknown path is reported with its text, and the
        // caller goes on with the negative number.
        EXPECT_GE(nr, 0) << pfad;
        return nr;
    }
    bool sichtbar(const std::string& pfad) { return p.sichtbar(n(pfad)); }
    void setzen(const std::string& pfad, const std::string& text) { p.setInhalt(n(pfad), text); }
    std::string inhalt(const std::string& pfad) { return p.inhalt(n(pfad)); }
};

// Polling needs two things at once, a bus and an entity that is master. The master is set first,
// so the settings must stay hidden until the bus exists as well.
TEST_F(Bloecke, TheDSfGPollingSettingsFollowTheBusAndTheMaster) {
    setzen("DSfG/Entity 3/EADR", "_ (Master)");
    // Without a bus no polling, baud-rate or time-sync setting shows; Ts stays.
    EXPECT_FALSE(sichtbar("DSfG/General polling time"));
    EXPECT_FALSE(sichtbar("DSfG/Operating mode"));
    EXPECT_TRUE(sichtbar("DSfG/Ts (in bit times)"));
    setzen("Interface configuration/DSfG bus exists", "Yes");
    EXPECT_TRUE(sichtbar("DSfG/General polling time"));
    EXPECT_TRUE(sichtbar("DSfG/First general polling after"));
    EXPECT_TRUE(sichtbar("DSfG/Operating mode"));
    EXPECT_FALSE(sichtbar("DSfG/Synch telegrams every"));
    // The telegram interval hangs on a further switch: it stayed hidden with bus and master
    // present and appears only now.
    setzen("DSfG/Send timesync telegrams", "Yes");
    EXPECT_TRUE(sichtbar("DSfG/Synch telegrams every"));
    EXPECT_TRUE(sichtbar("DSfG/Prevent synch via DSfG at the full hour"));
    // The bus still exists here, so the hiding can come only from the loss of the master.
    setzen("DSfG/Entity 3/EADR", "<unassigned>");
    EXPECT_FALSE(sichtbar("DSfG/General polling time"));
}

TEST_F(Bloecke, AnEntityShowsItsSettingsWhileItHasAnAddress) {
    EXPECT_FALSE(sichtbar("DSfG/Entity 2/Data with CRC"));
    setzen("DSfG/Entity 2/EADR", "B");
    EXPECT_TRUE(sichtbar("DSfG/Entity 2/Data with CRC"));
    EXPECT_TRUE(sichtbar("DSfG/Entity 2/Entity id"));
    EXPECT_TRUE(sichtbar("DSfG/Entity 2/Routing F telegrams"));
    EXPECT_FALSE(sichtbar("DSfG/Entity 2/CRC start value"));
    // The start value has its own condition: the address alone left it hidden, and the CRC switch
    // brings it up with 8191.
    setzen("DSfG/Entity 2/Data with CRC", "Yes");
    EXPECT_EQ(inhalt("DSfG/Entity 2/CRC start value"), "8191");
    EXPECT_TRUE(sichtbar("DSfG/Entity 2/CRC start value"));
    // Zero stands for no CRC: writing it turns the switch back to No, which in turn hides the
    // start value. One write thus changes two items.
    setzen("DSfG/Entity 2/CRC start value", "0");
    EXPECT_FALSE(sichtbar("DSfG/Entity 2/CRC start value"));
    EXPECT_EQ(inhalt("DSfG/Entity 2/Data with CRC"), "No");
    // The entity's address is offered to other modules with its formatted caption.
    EXPECT_EQ(p.bezeichnung(n("DSfG/Entity 2/EADR"), true), "EADR entity 2");
}

// Entity 1 has an address and two routings, entity 4 an address and no routing, the others no
// address. The print folds the single routing switches into one line per assigned entity: "if type
// is I, H" for the first, "none" for the fourth, and nothing for entity 2. Signature lines are
// missing too, as the test never turns their display on.
TEST_F(Bloecke, TheDSfGPrintSummarisesTheRoutingOfAssignedEntities) {
    setzen("DSfG/Entity 1/EADR", "A");
    setzen("DSfG/Entity 1/Routing I telegrams", "Yes");
    setzen("DSfG/Entity 1/Routing H telegrams", "Yes");
    setzen("DSfG/Entity 4/EADR", "D");
    const std::string druck = tmpDatei("dsfg_druck.txt");
    p.druckdatei(druck, 1);
    const std::string text = dateiText(druck);
    EXPECT_NE(text.find("DSfG.Entity 1;Routing attention telegrams;if type is I, H"), std::string::npos) << text;
    EXPECT_NE(text.find("DSfG.Entity 4;Routing attention telegrams;none"), std::string::npos);
    EXPECT_EQ(text.find("Entity 2"), std::string::npos);
    EXPECT_EQ(text.find("Routing I telegrams"), std::string::npos);
    EXPECT_EQ(text.find("Signature"), std::string::npos);
}

TEST_F(Bloecke, SignatureEntitiesRefuseATakenAddressAndDropTheOldKey) {
    EXPECT_FALSE(sichtbar("DSfG/Digital signature"));
    setzen("DSfG/Show signature", "Yes");
    EXPECT_TRUE(sichtbar("DSfG/Digital signature"));
    const std::string e2 = "DSfG/Digital signature/Signature entity 2/";
    const std::string e5 = "DSfG/Digital signature/Signature entity 5/";
    setzen(e5 + "Add signature to telegrams from EADR", "B");
    // Entity 5 already holds B, so entity 2 stays unassigned although it has the lower number; who
    // came first decides.
    setzen(e2 + "Add signature to telegrams from EADR", "B");
    EXPECT_EQ(inhalt(e2 + "Add signature to telegrams from EADR"), "<unassigned>");
    setzen(e2 + "Add signature to telegrams from EADR", "C");
    EXPECT_TRUE(sichtbar(e2 + "Public Key X"));
    setzen(e2 + "Public Key X", "ABCDEF");
    // A key belongs to the address it was entered for, so moving from C to D must empty it.
    setzen(e2 + "Add signature to telegrams from EADR", "D");
    EXPECT_EQ(inhalt(e2 + "Public Key X"), "");
    setzen(e2 + "Add signature to telegrams from EADR", "<unassigned>");
    EXPECT_FALSE(sichtbar(e2 + "DSfG sender address"));
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(Bloecke, ATextActsAsWhatTheItemMakesOfIt) {
    const std::string s2 = "DSfG/Digital signature/Signature entity 2/Add signature to telegrams from EADR";
    const std::string x2 = "DSfG/Digital signature/Signature entity 2/Public Key X";
    const std::string s5 = "DSfG/Digital signature/Signature entity 5/Add signature to telegrams from EADR";
    const std::string sync = "Time synchronization/External synchronisation";
    struct Fall {
        std::vector<std::pair<std::string, std::string>> Vorher;
        std::string Pfad;
        const char* Text;
        const char* Gleich;  // null: the content held
    };
    const std::vector<std::pair<std::string, std::string>> schluessel = {
        {"DSfG/Show signature", "Yes"}, {s2, "C"}, {x2, "ABCDEF"}, {s5, "B"}};
    const Fall faelle[] = {
        {schluessel, s2, "abc", nullptr},
        {schluessel, s2, "300", nullptr},
        {schluessel, s2, "067", "C"},  // the same address keeps the key
        {schluessel, s2, "066", "B"},  // taken by entity 5
        {{{"DSfG/Entity 1/EADR", "A"}}, "DSfG/Entity 2/EADR", "065", "A"},
        {{{sync, "as UNIX time"}}, sync, "abc", nullptr},
        {{{sync, "as UNIX time"}}, sync, "300", nullptr},
    };
    const std::string leer = tmpDatei("leer.kvp");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Pfad + " = " + f.Text);
        std::string zustand[2];
        for (int i = 0; i < 2; ++i) {
            // Reloading before each run keeps the first run's changes out of the second; otherwise
            // the two states could agree or differ by accident.
            ASSERT_TRUE(p.neuLaden());
            p.lesen(leer);
            for (const auto& [pfad, text] : f.Vorher) setzen(pfad, text);
            // Without an equivalent text the second run writes back the content held after the
            // preparation, so a refused text must have the same effect as setting the old content
            // again.
            setzen(f.Pfad, i == 0 ? f.Text : f.Gleich ? f.Gleich : inhalt(f.Pfad));
            zustand[i] = fwtest::Zustand(p);
        }
        EXPECT_EQ(zustand[0], zustand[1]) << ersterUnterschied(zustand[0], zustand[1]);
    }
}

TEST_F(Bloecke, OnlyAUnitTheItemTakesIsAnnounced) {
    fakehost::FakeHost host;
    std::vector<std::string> gemeldet;
    // Only unit announcements are collected, as "wParam>lParam"; other messages the module sends
    // are ignored.
    host.beimEmpfang = [&](const fakehost::Nachricht& m) {
        if (m.name == "KIVO_CHANGE_EINHEIT") gemeldet.push_back(std::to_string(m.wParam) + ">" + std::to_string(m.lParam));
    };
    const std::string e = "General parameters/unit for energy";
    // None of these may be taken: the content stays kWh after each, and nothing may have been
    // announced by the end of the loop.
    for (const char* text : {"70000", "-1", "0007"}) {
        setzen(e, text);
        EXPECT_EQ(inhalt(e), "kWh") << text;
    }
    EXPECT_TRUE(gemeldet.empty());
    setzen(e, "MJ");
    // Comparing the whole list also proves that the change from kWh to MJ is announced exactly
    // once.
    EXPECT_EQ(gemeldet, std::vector<std::string>{"7>15"});
}

// The modes exclude each other: separate values show the date and time fields, UNIX time shows its
// single field, and none hides both groups. The NTP address and the baud rate hang on links this
// test never sets, so they are hidden here.
TEST_F(Bloecke, TheTimeSourcesShowWhatTheirModeNeeds) {
    const std::string z = "Time synchronization/";
    setzen(z + "External synchronisation", "as separate values");
    EXPECT_TRUE(sichtbar(z + "Year"));
    EXPECT_TRUE(sichtbar(z + "Second"));
    EXPECT_TRUE(sichtbar(z + "Timezone"));
    EXPECT_FALSE(sichtbar(z + "UNIX time"));
    setzen(z + "External synchronisation", "as UNIX time");
    EXPECT_TRUE(sichtbar(z + "UNIX time"));
    EXPECT_FALSE(sichtbar(z + "Year"));
    setzen(z + "External synchronisation", "none");
    EXPECT_FALSE(sichtbar(z + "Timezone"));
    EXPECT_FALSE(sichtbar(z + "UNIX time"));
    EXPECT_FALSE(sichtbar(z + "IP address of NTP server"));
    EXPECT_FALSE(sichtbar(z + "Baud rate"));
    // Kabul is stored with 17100 seconds.
    setzen(z + "Time zone", "(GMT +04:30) Kabul");
    const std::string datei = tmpDatei("zeit.kvp");
    p.speichern(datei);
    EXPECT_EQ(platform::IniFile(datei).readString("Basissystem_Timecron", "UTCZeitzone_Inhalt"), "17100");
}

// A link counts as made while the export's module id is not 0, whatever the
// rest of the link text says.
TEST_F(Bloecke, ALinkIsUnlinkedExactlyWhileItsModuleIdIsZero) {
    const std::string z = "Time synchronization/", g = "GPRS/UMTS configuration/";
    struct Fall {
        const char* Link;
        bool Verknuepft;
    };
    // The contents carry over from case to case, so linked and unlinked texts alternate and every
    // step has to flip the visibility. "0.7.0" and "0.0.4" have non-zero parts after the module id
    // and still count as unlinked.
    for (const Fall& f : {Fall{"3.0.0", true}, Fall{"0.7.0", false}, Fall{"12.5.9", true}, Fall{"0.0.4", false}}) {
        setzen(z + "TCP/IP socket for NTP", f.Link);
        EXPECT_EQ(sichtbar(z + "IP address of NTP server"), f.Verknuepft) << f.Link;
        setzen(z + "Ser. channel for GPS", f.Link);
        EXPECT_EQ(sichtbar(z + "Baud rate"), f.Verknuepft) << f.Link;
        setzen(g + "Socket", f.Link);
        // GPRS is never made available in this test, yet APN shows: its own visibility follows the
        // socket link and not that of the block above it.
        EXPECT_EQ(sichtbar(g + "APN"), f.Verknuepft) << f.Link;
    }
}

TEST_F(Bloecke, LedsShowNameAndDisplayWhileDefined) {
    const std::string led = "Switches and LEDs/LED 3/";
    EXPECT_FALSE(sichtbar(led + "LED 3 Name"));
    setzen(led + "LED 3 defined", "Yes");
    EXPECT_TRUE(sichtbar(led + "LED 3 Name"));
    EXPECT_TRUE(sichtbar(led + "LED 3 display"));
    setzen(led + "LED 3 Name", "Alarm");
    // Undefining the LED only hides its items; the name entered before is still there to read.
    setzen(led + "LED 3 defined", "No");
    EXPECT_FALSE(sichtbar(led + "LED 3 display"));
    EXPECT_EQ(inhalt(led + "LED 3 Name"), "Alarm");
    setzen("Switches and LEDs/Switch 2/Switch 2 defined", "Yes");
    EXPECT_TRUE(sichtbar("Switches and LEDs/Switch 2/Switch 2 Name"));
    // The parent block counts as extended although no child is.
    EXPECT_TRUE(p.f<boundary::fn::GetZugriffsflag>("GetZugriffsflag")(n("Switches and LEDs"), 4));
    EXPECT_FALSE(sichtbar("Switches and LEDs/Remote operator panel"));
}

TEST_F(Bloecke, TcpIpOffersItsSocketsByTheirNames) {
    // The sockets are offered to other modules through this export, which must be empty without
    // the interface, both here at the start and after it is switched off again at the end.
    EXPECT_EQ(p.exportWerte("Datentyp=7\r\nArt=10\r\n"), "");
    setzen("Interface configuration/TCP/IP interface exists", "Yes");
    EXPECT_TRUE(sichtbar("TCP/IP"));
    EXPECT_TRUE(sichtbar("TCP/IP/IP address"));
    setzen("TCP/IP/Name for socket 3", "Leitstelle");
    // Clearing a name does not leave it empty but brings back the default with the socket's
    // number.
    setzen("TCP/IP/Name for socket 3", "");
    EXPECT_EQ(inhalt("TCP/IP/Name for socket 3"), "TCP/IP Socket 3");
    EXPECT_EQ(inhalt("TCP/IP/Name for socket 1"), "TCP/IP Socket 1");
    setzen("TCP/IP/IP address", "192.168.1.10");
    const std::string datei = tmpDatei("tcp.kvp");
    p.speichern(datei);
    // The address is stored as one number with the first part in the lowest byte: 192 + 168 * 256
    // + 1 * 65536 + 10 * 16777216 = 167880896.
    EXPECT_EQ(platform::IniFile(datei).readString("Basissystem_TCPIP", "IPAdresse_Inhalt"), "167880896");
    setzen("Interface configuration/TCP/IP interface exists", "No");
    EXPECT_FALSE(sichtbar("TCP/IP"));
    EXPECT_EQ(p.exportWerte("Datentyp=7\r\nArt=10\r\n"), "");
}

TEST_F(Bloecke, GprsShowsItsSettingsOnlyWithALinkedSocket) {
    EXPECT_FALSE(sichtbar("GPRS/UMTS configuration"));
    setzen("GPRS/UMTS configuration/GPRS/UMTS available", "Yes");
    EXPECT_TRUE(sichtbar("GPRS/UMTS configuration"));
    EXPECT_TRUE(sichtbar("GPRS/UMTS configuration/Socket"));
    // Making GPRS available shows the block and the socket choice only; the remaining settings
    // wait for a linked socket, which this test never sets.
    EXPECT_FALSE(sichtbar("GPRS/UMTS configuration/APN"));
    EXPECT_FALSE(sichtbar("GPRS/UMTS configuration/PIN"));
    EXPECT_EQ(p.exportWerte("Datentyp=5\r\n").find("1.23."), std::string::npos);
    // The PIN shows masked.
    setzen("GPRS/UMTS configuration/PIN", "1234");
    EXPECT_EQ(inhalt("GPRS/UMTS configuration/PIN"), "****");
}

TEST_F(Bloecke, SavingEmptiesSerialNumberAndYearExceptAfterABinaryContainer) {
    setzen("General parameters/Serial No.", "A-1234");
    setzen("General parameters/Year of manufacture", "2009");
    const std::string datei = tmpDatei("serie.kvp");
    // The save that keeps the values has to come first, because the other one empties the items in
    // the module as well as in the file.
    p.speichern(datei, 3);
    EXPECT_EQ(platform::IniFile(datei).readString("Basissystem_SysManager", "Fabriknr_Inhalt"), "A-1234");
    p.speichern(datei, 1);
    // Opened after the second save to the same path, so it reads what that save wrote over the
    // serial number.
    const platform::IniFile ini(datei);
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Fabriknr_Inhalt"), "");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "Baujahr_Inhalt"), "");
    EXPECT_EQ(inhalt("General parameters/Serial No."), "");
}

TEST_F(Bloecke, ThePulseInputFollowsItsCounterUnitAndKeepsAName) {
    karteWaehlen(2, "Ostrel");
    // Boards count from 1 but the channel index from 0: index 0 is "Channel 1" in the paths, while
    // EAKANAL_2_0 keeps the index.
    kanalWaehlen(2, 0, "Pulse input");
    const std::string k = "Board location 2/Channel 1/";
    EXPECT_EQ(p.inhaltVonName("EAKANAL_2_0.EINHEIT"), "m³");
    setzen(k + "Unit of value", "l");
    EXPECT_EQ(inhalt(k + "cp"), "0 pulses/l");
    const std::string flow = p.exportWerte("Datentyp=3\r\n");
    EXPECT_NE(flow.find(".48"), std::string::npos) << flow;
    // An empty name falls back to a default made of the board and the channel number, here 2 and
    // 1. Once a name is set, the captions offered to other modules carry it, as in "cp Meter 7".
    setzen(k + "Name", "");
    EXPECT_EQ(inhalt(k + "Name"), "Pulse input 2, 1");
    setzen(k + "Name", "Meter 7");
    EXPECT_EQ(p.bezeichnung(n(k + "cp"), true), "cp Meter 7");
    // The module's energy unit joins the counter units; the host relays the
    // announced unit changes to every module, this one included.
    fakehost::FakeHost host;
    const auto change = p.f<boundary::fn::ChangeEinheit>("ChangeEinheit");
    host.beimEmpfang = [change](const fakehost::Nachricht& m) {
        if (m.name == "KIVO_CHANGE_EINHEIT") change(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
    };
    setzen("General parameters/unit scheme", "International (MJ)");
    // The length is asked for after the unit change, since the list has grown by then, and it does
    // not count the terminator, hence the extra byte.
    std::string liste(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeMoeglicheInhalte>("GetLaengeMoeglicheInhalte")(
                          n(k + "Unit of value"))) + 1, '\0');
    p.f<boundary::fn::GetMoeglicheInhalte>("GetMoeglicheInhalte")(n(k + "Unit of value"), liste.data());
    // c_str() cuts the text at the terminator, as the buffer is longer than the list; the
    // conversion is needed because of the ³ in the first unit.
    EXPECT_EQ(platform::ansiToUtf8(liste.c_str()), "m³\r\nMJ\r\nkg\r\nl\r\n");
    // Board 55 shows cable-break monitoring.
    EXPECT_TRUE(sichtbar(k + "cable break monitoring"));
}

// Board 3 has a named channel in use and board 5 has none, so board 5 may appear in the board
// assignment but not in the channel assignment. The channel's name becomes part of the caption
// that starts each of its lines.
TEST_F(Bloecke, BoardAndChannelPrintsNameTheUsedChannels) {
    karteWaehlen(3, "Ostrel");
    kanalWaehlen(3, 0, "Pulse input");
    setzen("Board location 3/Channel 1/Name", "Meter 1");
    karteWaehlen(5, "Bressin");
    const std::string druck = tmpDatei("io.txt");
    p.druckdatei(druck, 2);
    const std::string text = dateiText(druck);
    EXPECT_NE(text.find(";Board assignment;Board location 5;Bressin"), std::string::npos) << text;
    EXPECT_NE(text.find("Ostrel at board 3;Channel 1;Pulse input \"Meter 1\""), std::string::npos) << text;
    // A board without used channels is not in the channel assignment.
    EXPECT_EQ(text.find("Bressin at board 5"), std::string::npos);
    EXPECT_NE(text.find("Pulse input \"Meter 1\" (board 3, channel 1);Operating mode;LF"), std::string::npos) << text;
    // The name and the unit choice are not printed as lines of their own.
    EXPECT_EQ(text.find("(board 3, channel 1);Name;"), std::string::npos);
    EXPECT_EQ(text.find("(board 3, channel 1);Unit of value;"), std::string::npos);
}

TEST_F(Bloecke, EveryChannelBlockSaysWhereItIsConnected) {
    karteWaehlen(4, "Kirrow");
    // Length first, then a buffer with one more byte for the terminator. The test chooses no
    // channel kind on this board, yet the list must say where channel 2 is connected.
    const int laenge = p.f<boundary::fn::GetLaengeEichPListe>("GetLaengeEichPListe")();
    std::string liste(static_cast<std::size_t>(laenge) + 1, '\0');
    p.f<boundary::fn::GetEichPListe>("GetEichPListe")(liste.data());
    EXPECT_NE(liste.find("connected to\tKirrow card 4 channel 2"), std::string::npos) << liste;
}

// A first file fixes board 2 and its second channel as a pulse input; a second file, read in mode
// 4, then offers other channel objects for the same board. The fixed channel must keep its kind.
// The section names count channels from 0, so "Kanal 1" is "Channel 2" and "Kanal 2" is "Channel
// 3" in the paths.
TEST_F(Bloecke, AFixedChannelSurvivesAConvertedRead) {
    karteWaehlen(2, "Ostrel");
    kanalWaehlen(2, 1, "Pulse input");
    // Board type and channel object are fixed.
    const std::string datei = tmpDatei("fest.kvp");
    dateiSchreiben(datei, "[Basissystem_SysManager]\r\nKartenIdentNr2_Inhalt=55\r\n"
                          "[Basissystem_Meldeeingang Karte 2 Kanal 1]\r\nBedeutung=6\r\nBusadresse_Inhalt=2\r\n"
                          "Kanal_Inhalt=1\r\n"
                          "[Basissystem_Meldeeingang Karte 2 Kanal 2]\r\nBedeutung=6\r\nZugriffsflags=1\r\n"
                          "Busadresse_Inhalt=2\r\nKanal_Inhalt=2\r\n");
    const std::string vorher = tmpDatei("fest_vorher.kvp");
    // The module's own save serves as the base, so the file is complete and only the two access
    // flags have to be added.
    p.speichern(vorher);
    platform::IniFile ini(vorher);
    ini.writeInteger("Basissystem_Impulseingang Karte 2 Kanal 1", "Zugriffsflags", 1);
    ini.writeInteger("Basissystem_SysManager", "KartenIdentNr2_Zugriffsflags", 1);
    ini.updateFile();
    ASSERT_TRUE(p.neuLaden());
    p.lesen(vorher);
    // The order matters: the flags from the first file must be in force before this read tries to
    // replace the channel.
    p.lesen(datei, 4);
    EXPECT_EQ(inhalt("Board location 2/Channel 2"), "Pulse input");
    // A section whose own flags say fixed is not taken in mode 4.
    EXPECT_EQ(inhalt("Board location 2/Channel 3"), "<empty>");
}

} // namespace
