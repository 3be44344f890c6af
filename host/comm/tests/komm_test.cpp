// The communication client against the fake server: frames and shared memory,
// the version check, opening, the identification, commands, read and write
// orders, area lists, acknowledgements and the connection-state responses.

#include "KommTest.h"

#include "host/comm/KivoComm_Modern.h"
#include "host/core/HostTexte.h"
#include "host/comm/uLogger.h"
#include "platform/paths.h"
#include "platform/winmsg.h"

#include <QCoreApplication>

#include <QLocalServer>

#include <cerrno>
#include <cstring>

#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace host;
namespace KB = host::Kommandoblock;

namespace kommtest {
namespace {

// Stands in for the real client window and turns each overridden callback into a line of text. A
// test can then compare the whole list at once, so a missing, extra or reordered callback fails
// alike.
class ProbeKlient : public TG1Form {
public:
    std::vector<std::string> Ereignisse;
    // What AntwortNegativ returns. True means the sequencer has dealt with the refusal: no message
    // is shown and the session is not ended. False leaves both to the client.
    bool NegativErgebnis = false;
    std::vector<std::uint8_t> LetzteDaten;

    void VerbindungBeendet() override { Ereignisse.push_back("VerbindungBeendet"); }
    bool AntwortNegativ(const std::uint8_t* a) override {
        // The text tells whether an answer came along. A negative acknowledgement passes a
        // pointer, while the error response 22 and the responses 16 to 18 pass null.
        Ereignisse.push_back(a ? "AntwortNegativ(Antwort)" : "AntwortNegativ()");
        return NegativErgebnis;
    }
    void AntwortDaten(const std::uint8_t* d, std::int32_t l) override {
        Ereignisse.push_back(std::string("AntwortDaten(") + (d ? "Daten" : "-") + "," + std::to_string(l) + ")");
        // With a null pointer both ends of the range are null, so the copy becomes empty. Without
        // that case, an order without data would leave the bytes of the previous one standing.
        LetzteDaten.assign(d, d ? d + l : d);
    }
    void NaechsterSchritt() override { Ereignisse.push_back("NaechsterSchritt"); }
    void KommandoFertig(std::uint16_t s) override { Ereignisse.push_back("KommandoFertig(" + std::to_string(s) + ")"); }
    void Fortschritt() override { Ereignisse.push_back("Fortschritt"); }
};

// Joins a client and a fake server through two separate transports, as two processes would be.
// Both run in the test's own thread, so a test has to go through Warten before it looks at what
// the other side did.
class HostKomm : public KommTest {
protected:
    void SetUp() override {
        KommTest::SetUp();
        auto t = Transport();
        // Ownership moves to k_ in the next step, so the plain pointer has to be taken first. It
        // serves tests that need the client's own side of the transport.
        transport_ = t.get();
        k_.SetTransport(std::move(t));
        server_ = std::make_unique<FakeServer>(*serverTransport_, serverTransport_->ServerPfad());
    }
    void TearDown() override {
        // The server was built on *serverTransport_, which the base fixture holds, so it goes
        // before the base cleans up.
        server_.reset();
        KommTest::TearDown();
    }

    // Opens and waits for the identification to be taken.
    void Oeffnen() {
        // The fake server answers a read order with the bytes stored under its command number. The
        // client sends command 3 by itself once it is open, so the entry must be there before
        // Oeffnen.
        server_->Lesedaten[3] = Kennung();
        ASSERT_TRUE(k_.Oeffnen(2));
        // Both conditions are needed: state 4 alone does not show that an identification was
        // taken, since an empty one also ends in state 4.
        ASSERT_TRUE(Warten([&] { return k_.Zustand == 4 && !k_.Kennung.empty(); }));
        // The callbacks of the identification are dropped, so that a test's list starts with its
        // own orders.
        k_.Ereignisse.clear();
    }
    // An identification answer of 24 bytes whose seven significant bytes start at offset 16. The
    // client shows them in groups of three, two and two bytes, as "0A1B2C 3D4E 5F60".
    static std::vector<std::uint8_t> Kennung() {
        std::vector<std::uint8_t> d(24, 0);
        const std::uint8_t k[] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60};
        std::memcpy(&d[16], k, sizeof k);
        return d;
    }
    // Counts from the start of the server and is met by more than the asked number. The
    // identification already contributes one AnfLesen and one AnfDatenGenommen, so a test waiting
    // for its own read order asks for two.
    bool Angefragt(std::uint32_t code, int anzahl = 1) const {
        return server_->Zahl("KIVO_Request", code) >= anzahl;
    }
    // Searches from the newest message back, because the same code is usually sent several times
    // in a test. If there is none, an empty request is returned instead of a dangling reference.
    const Anfrage& Letzte(std::uint32_t code) const {
        for (auto it = server_->Empfangen.rbegin(); it != server_->Empfangen.rend(); ++it)
            if (it->Name == "KIVO_Request" && it->W == code) return *it;
        static const Anfrage keine;
        return keine;
    }
    // Asks the system for the name itself rather than a transport, so the result does not depend
    // on the code under test. The descriptor is closed at once and the block is not mapped.
    bool Gibt(const std::string& pfad) const {
        const int fd = ::shm_open(pfad.c_str(), O_RDONLY, 0);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    }

    ProbeKlient k_;
    // Not owned: k_ holds the transport, and this pointer is good only as long as k_ keeps it.
    ProbeTransport* transport_ = nullptr;
    std::unique_ptr<FakeServer> server_;
};

using E = std::vector<std::string>;

} // namespace

// Two frames are put into one stream, which must come out as the same two messages however it is
// cut. The values cover a negative and a full 64-bit parameter, so a lost sign or upper half would
// show.
TEST(HostKommRahmen, FramesSurviveSplitsAndABrokenStreamIsRefused) {
    auto a = RahmenBauen("KIVO_Response", 0x1234, -5);
    auto b = RahmenBauen("KIVO_Request", 6, 0x1122334455667788LL);
    std::vector<std::uint8_t> strom(a);
    strom.insert(strom.end(), b.begin(), b.end());
    std::vector<std::tuple<std::string, std::uint32_t, std::int64_t>> gelesen;
    auto ziel = [&](const std::string& n, std::uint32_t w, std::int64_t l) { gelesen.emplace_back(n, w, l); };
    // Fed byte by byte: nothing is taken before a frame is complete.
    std::vector<std::uint8_t> puffer;
    for (std::uint8_t c : strom) {
        puffer.push_back(c);
        // An unfinished frame is not an error: RahmenLesen returns true and leaves the bytes in
        // the buffer for the next call.
        ASSERT_TRUE(RahmenLesen(puffer, ziel));
    }
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(gelesen[0], std::make_tuple(std::string("KIVO_Response"), 0x1234u, std::int64_t(-5)));
    EXPECT_EQ(gelesen[1], std::make_tuple(std::string("KIVO_Request"), 6u, std::int64_t(0x1122334455667788LL)));
    EXPECT_TRUE(puffer.empty());
    // A first byte of 0 or 65 condemns the stream at once, although only four bytes are there. The
    // buffer is emptied as well, so the refused bytes cannot be read again as the start of a
    // frame.
    for (std::uint8_t falsch : {std::uint8_t(0), std::uint8_t(65)}) {
        std::vector<std::uint8_t> p{falsch, 1, 2, 3};
        EXPECT_FALSE(RahmenLesen(p, ziel));
        EXPECT_TRUE(p.empty());
    }
}

// The last argument of BlockOeffnen decides the role: true creates the block and makes the caller
// responsible for removing its name, false only attaches to one that exists.
TEST_F(HostKomm, SharedMemoryIsPrivateSizedAndRemovedByItsCreator) {
    auto eigen = serverTransport_->BlockOeffnen("Probe", 64, true);
    const std::string pfad = serverTransport_->BlockPfad("Probe");
    // A find from position 0 that returns 0 means the name starts with the namespace of this test
    // run, which keeps its blocks apart from others.
    EXPECT_EQ(pfad.rfind(namensraum_, 0), 0u);
    struct stat st {};
    const int fd = ::shm_open(pfad.c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fstat(fd, &st), 0);
    ::close(fd);
    // Only the owner may read and write. The mask drops the file type bits, which fstat delivers
    // in the same field.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The peer's view sees the creator's bytes; a view larger than the block is refused.
    eigen->Daten()[5] = 0x5a;
    auto fremd = transport_->BlockOeffnen("Probe", 64, false);
    EXPECT_EQ(fremd->Daten()[5], 0x5a);
    EXPECT_THROW(transport_->BlockOeffnen("Probe", 65, false), TSpeicherFehler);
    // The order matters here: the peer's view goes first and must leave the name in place, then
    // the creator's view takes it away.
    fremd.reset();
    EXPECT_TRUE(Gibt(pfad));
    eigen.reset();
    EXPECT_FALSE(Gibt(pfad));
    // A block others may reach is not used, nor a name with a slash.
    auto offen = serverTransport_->BlockOeffnen("Offen", 64, true);
    // On Linux a shared memory name appears as a file under /dev/shm, so its rights can be widened
    // from outside. 0644 adds read access for others, which is enough for a refusal.
    ASSERT_EQ(::chmod(("/dev/shm" + serverTransport_->BlockPfad("Offen")).c_str(), 0644), 0);
    EXPECT_THROW(transport_->BlockOeffnen("Offen", 64, false), TSpeicherFehler);
    // Asking to create does not help either: the existing block with the wider rights is neither
    // taken over nor replaced.
    EXPECT_THROW(transport_->BlockOeffnen("Offen", 64, true), TSpeicherFehler);
    EXPECT_THROW(transport_->BlockOeffnen("a/b", 64, true), TSpeicherFehler);
    EXPECT_THROW(transport_->BlockOeffnen("Fehlt", 64, false), TSpeicherFehler);
}

// Building a client and giving it a transport does not connect it. The fake server is already
// listening, yet ServerFehlt is true until something is opened.
TEST_F(HostKomm, CreationRegistersTheFiveMessagesAndStartsIdle) {
    EXPECT_EQ(k_.MsgOpen, KivoRegisterMessage("KIVO_Open"));
    EXPECT_EQ(k_.MsgRequest, KivoRegisterMessage("KIVO_Request"));
    EXPECT_EQ(k_.MsgResponse, KivoRegisterMessage("KIVO_Response"));
    EXPECT_EQ(k_.MsgOpenRemote, KivoRegisterMessage("KIVO_Open_Remote"));
    EXPECT_EQ(k_.MsgRequestRemote, KivoRegisterMessage("KIVO_Request_Remote"));
    EXPECT_EQ(k_.Zustand, 0);
    // -1 stands for no area list taken yet, as distinct from a list with a count.
    EXPECT_EQ(k_.BereichAnzahl, -1);
    // The name of the client's data block is its window handle in decimal, so the server can find
    // the block from the handle it receives with each message.
    EXPECT_EQ(k_.BlockName, std::to_string(k_.AppHandle));
    EXPECT_EQ(G1Klient, &k_);
    EXPECT_FALSE(k_.Verbunden());
    EXPECT_TRUE(k_.ServerFehlt());
    EXPECT_EQ(k_.AntwortLaenge(), 0);
    EXPECT_EQ(k_.GetAntwort(), nullptr);
    // Nothing is connected, so no peer can reach the client; the server has heard nothing.
    EXPECT_EQ(k_.Kanal(), nullptr);
    EXPECT_TRUE(server_->Empfangen.empty());
    {
        // The newest client takes over the global pointer. Its destructor sets the pointer to null
        // and does not give it back to k_, although k_ still exists.
        ProbeKlient zweiter;
        EXPECT_EQ(G1Klient, &zweiter);
    }
    EXPECT_EQ(G1Klient, nullptr);
}

// Only the part "V2.00" decides: a different or missing letter after it is accepted, while "V2.01"
// is not. An empty answer counts as a wrong version too.
TEST_F(HostKomm, VersionCheckAcceptsV200AndRefusesOthers) {
    const struct {
        const char* antwort;
        bool gut;
    } faelle[] = {{"V2.00d", true}, {"V2.00x", true}, {"V2.00", true}, {"V2.01", false}, {"V1.99", false}, {"", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // Each case needs a new client, because an accepted version leaves the state at 2 and
        // would colour the next case.
        ProbeKlient k;
        k.SetTransport(Transport());
        FakeGespraech g;
        g.Version = f.antwort;
        meldungen_.clear();
        k.ServerStarten(&g);
        EXPECT_EQ(g.Dienst, "KivoSrv");
        EXPECT_EQ(g.Thema, "System");
        EXPECT_EQ(g.Eintrag, "ServerVersion");
        EXPECT_EQ(k.Verbunden(), f.gut);
        EXPECT_EQ(k.Zustand, f.gut ? 2 : 0);
        if (f.gut) {
            EXPECT_TRUE(meldungen_.empty());
        } else {
            ASSERT_EQ(meldungen_.size(), 1u);
            EXPECT_EQ(meldungen_[0].Nummer, 9001);
            // The refused answer is quoted as received, so for the empty one the first line simply
            // ends after the colon and the space.
            EXPECT_EQ(meldungen_[0].Text, std::string("Falsche Version des Kivo-Servers: ") + f.antwort +
                                              "\nDieses Programm benötigt V2.00d");
        }
    }
}

// The rows show how the third path is put together: a home directory with or without a final slash
// gives the same path, and an empty one leaves the bare program name.
TEST_F(HostKomm, ServerStartTriesTheProgramFolderTwiceThenTheHomeDirectory) {
    const struct {
        const char* home;
        const char* dritter;
    } faelle[] = {{"/opt/telvaro", "/opt/telvaro/System/KivoSrv"},
                  {"/opt/telvaro/", "/opt/telvaro/System/KivoSrv"},
                  {"", "KivoSrv"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.home);
        Schreiben(Pfad("cfg/trivalux.ini"), std::string("[Telvaro]\r\nHomeDir=") + f.home + "\r\n");
        ProbeKlient k;
        auto t = Transport();
        // Taken before the move, so that the programs started through the client's transport can
        // be read afterwards.
        ProbeTransport* tp = t.get();
        k.SetTransport(std::move(t));
        FakeGespraech g;
        // The first two attempts to link fail and the third succeeds, so the client has to go
        // through its whole list.
        g.Fehlversuche = 2;
        k.ServerStarten(&g);
        const std::string eigen = platform::programDir() + "KivoSrv";
        // Three names are tried for the link, but the transport itself starts a program only once,
        // the one from the program folder.
        EXPECT_EQ(tp->Gestartet, std::vector<std::string>{eigen});
        EXPECT_EQ(g.Programme, (std::vector<std::string>{eigen, eigen, f.dritter}));
        EXPECT_EQ(k.Zustand, 2);
    }
    // No conversation, or none that links: no server.
    ProbeKlient k;
    k.SetTransport(Transport());
    k.ServerStarten(nullptr);
    FakeGespraech nie;
    // One failure more than above: the client gives up after the third attempt instead of going
    // on, and stays unconnected.
    nie.Fehlversuche = 3;
    k.ServerStarten(&nie);
    EXPECT_EQ(nie.Programme.size(), 3u);
    EXPECT_FALSE(k.Verbunden());
}

// Follows the messages in the order in which the server got them: open, read order, data taken.
// The block image belongs to the moment of each request, so later orders do not change what is
// checked here.
TEST_F(HostKomm, OpeningIdentifiesTheDeviceThroughTheCommandBlock) {
    server_->Lesedaten[3] = Kennung();
    ASSERT_TRUE(k_.Oeffnen(2));
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4 && !k_.Kennung.empty(); }));
    const auto& e = server_->Empfangen;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[0].Name, "KIVO_Open");
    // The number given to Oeffnen travels in the first parameter and the client's handle in the
    // second, which is how the server knows whom to answer.
    EXPECT_EQ(e[0].W, 2u);
    EXPECT_EQ(e[0].L, k_.AppHandle);
    // The identification: command 3 as a read order into the client's data block.
    EXPECT_EQ(e[1].Name, "KIVO_Request");
    EXPECT_EQ(e[1].W, TG1Form::AnfLesen);
    EXPECT_EQ(e[1].L, k_.AppHandle);
    EXPECT_EQ(Wort(e[1].Abbild, KB::Kommando), 3);
    EXPECT_EQ(Wort(e[1].Abbild, KB::Anfrageart), 3);
    EXPECT_EQ(Wort(e[1].Abbild, KB::Auftragsart), 4);
    EXPECT_EQ(Wort(e[1].Abbild, KB::Auftragswert), 0);
    EXPECT_EQ(Name(e[1].Abbild, KB::Blockname), k_.BlockName);
    // The client confirms that it has taken the data.
    EXPECT_EQ(e[2].W, TG1Form::AnfDatenGenommen);
    EXPECT_EQ(k_.Kennung, "0A1B2C 3D4E 5F60");
    EXPECT_EQ(k_.InterneAnfrage, 0);
    // The first identification: empty answer data first, then the status word.
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortDaten(-,0)", "KommandoFertig(4660)"}));
    EXPECT_FALSE(k_.ServerFehlt());
    // The data block is let go as soon as its content has been taken, so the next order can use
    // the same name.
    EXPECT_EQ(k_.DatenHandle, nullptr);

    // Reconnected (15): identified again; the same identification only steps on.
    k_.Ereignisse.clear();
    server_->Antworten(15);
    // State 4 is still set from before when the response is on its way, so waiting for it alone
    // would succeed at once. The second confirmation proves that the identification ran again.
    ASSERT_TRUE(Warten([&] { return Angefragt(TG1Form::AnfDatenGenommen, 2) && k_.Zustand == 4; }));
    ASSERT_TRUE(Warten([&] { return !k_.Ereignisse.empty(); }));
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortDaten(-,0)", "KommandoFertig(4660)"}));
}

// The test plays the server by hand to hold the client in the middle of its identification. A
// second response 10 then names another block, and the client must keep the one it has.
TEST_F(HostKomm, ASecondOpenWhileIdentifyingIsIgnored) {
    server_->Lesedaten[3] = Kennung();
    server_->Automatisch = false;
    ASSERT_TRUE(k_.Oeffnen(1));
    ASSERT_TRUE(Warten([&] { return !server_->Empfangen.empty(); }));
    // The number sent with response 10 completes the name: 7 leads to KIVOD7. The block has to
    // exist and be filled before that response goes out.
    auto block = serverTransport_->BlockOeffnen("KIVOD7", KB::Groesse, true);
    std::int32_t handle = 4711;
    std::memcpy(block->Daten() + KB::ServerFenster, &handle, 4);
    server_->Antworten(10, 7);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 6; }));
    // 1 marks the running read order as the client's own identification, 2 as an area list, and 0
    // as an order from outside.
    EXPECT_EQ(k_.InterneAnfrage, 1);
    // A mark in the first block shows later that the client still looks at this one and not at a
    // new mapping.
    block->Daten()[100] = 0x77;
    server_->Antworten(10, 8);
    // The wait is meant to run out: for 200 ms the client gets the chance to react to the second
    // response, and its state must not move.
    ASSERT_FALSE(Warten([&] { return k_.Zustand != 6; }, std::chrono::milliseconds(200)));
    ASSERT_NE(k_.Block(), nullptr);
    EXPECT_EQ(k_.Block()[100], 0x77);
    EXPECT_FALSE(Gibt(serverTransport_->BlockPfad("KIVOD8")));
}

// Runs the three kinds of order one after the other. Each has its own state while the answer is
// due: 5 for a command, 6 for reading, 7 for writing. All return to 4.
TEST_F(HostKomm, CommandReadAndWriteOrders) {
    Oeffnen();
    // A command with parameters.
    ASSERT_TRUE(k_.SetCommand(7));
    // Parameters are set after SetCommand, which clears them. The index counts words, so word 1
    // lies at bytes 2 and 3 of the parameter field.
    k_.SetParamWord(1, 0xbeef);
    k_.SendeKommando();
    // Checked without a wait in between, as the answer would already bring the state back to 4.
    EXPECT_EQ(k_.Zustand, 5);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
    const Anfrage& kdo = Letzte(TG1Form::AnfKommando);
    EXPECT_EQ(Wort(kdo.Abbild, KB::Kommando), 7);
    EXPECT_EQ(Wort(kdo.Abbild, KB::Anfrageart), 1);
    EXPECT_EQ(Wort(kdo.Abbild, KB::Auftragsart), 2);
    EXPECT_EQ(Wort(kdo.Abbild, KB::Parameter + 2), 0xbeef);
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortDaten(-,0)", "NaechsterSchritt"}));

    // A read order with data, and one whose answer has none: both acknowledge with 6.
    for (const auto& [kommando, daten] : {std::pair<int, std::vector<std::uint8_t>>{40, {'a', 'b', 'c'}},
                                          std::pair<int, std::vector<std::uint8_t>>{41, {}}}) {
        SCOPED_TRACE(kommando);
        k_.Ereignisse.clear();
        server_->Lesedaten[static_cast<std::uint16_t>(kommando)] = daten;
        // Earlier orders have been confirmed with the same code, so only the increase by one says
        // something about this order.
        const int vorher = server_->Zahl("KIVO_Request", TG1Form::AnfDatenGenommen);
        ASSERT_TRUE(k_.SetCommand(static_cast<std::uint16_t>(kommando)));
        k_.SendeLeseauftrag(9);
        EXPECT_EQ(k_.Zustand, 6);
        ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
        EXPECT_EQ(server_->Zahl("KIVO_Request", TG1Form::AnfDatenGenommen), vorher + 1);
        EXPECT_EQ(Wort(Letzte(TG1Form::AnfLesen).Abbild, KB::Auftragswert), 9);
        // The second row has no data, so this also shows that the "abc" of the first row is gone.
        EXPECT_EQ(k_.LetzteDaten, daten);
        EXPECT_EQ(k_.Ereignisse,
                  (E{daten.empty() ? "AntwortDaten(-,0)" : "AntwortDaten(Daten,3)", "NaechsterSchritt"}));
        EXPECT_EQ(k_.DatenHandle, nullptr);
    }

    // A write order: the data block is the client's, removed after the answer.
    k_.Ereignisse.clear();
    // For writing, the client creates the data block itself. It must be filled before the order is
    // sent, because the server reads it when the order arrives.
    std::uint8_t* d = k_.DatenblockOeffnen(5);
    ASSERT_NE(d, nullptr);
    std::memcpy(d, "HALLO", 5);
    k_.SendeSchreibauftrag(3, 5);
    EXPECT_EQ(k_.Zustand, 7);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
    EXPECT_EQ(std::string(server_->Geschrieben.begin(), server_->Geschrieben.end()), "HALLO");
    const Anfrage& sch = Letzte(TG1Form::AnfSchreiben);
    EXPECT_EQ(Wort(sch.Abbild, KB::Anfrageart), 4);
    EXPECT_EQ(Wort(sch.Abbild, KB::Auftragsart), 3);
    EXPECT_EQ(Wort(sch.Abbild, KB::Auftragswert), 3);
    // The length 5 goes into the block twice, as the first long parameter and as the data length,
    // while the 3 becomes the order value.
    EXPECT_EQ(Lang(sch.Abbild, KB::Parameter), 5);
    EXPECT_EQ(Lang(sch.Abbild, KB::Datenlaenge), 5);
    EXPECT_EQ(Name(sch.Abbild, KB::Blockname), k_.BlockName);
    // The 16 bytes reported are the acknowledgement of the server, not the five bytes written.
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortDaten(Daten,16)", "NaechsterSchritt"}));
    EXPECT_EQ(k_.LetzteDaten[0], 2);  // the positive acknowledgement
    EXPECT_FALSE(Gibt(transport_->BlockPfad(k_.BlockName)));

    // Orders in the wrong state or during a disconnect are not sent.
    const auto anzahl = server_->Empfangen.size();
    k_.Zustand = 8;
    k_.SendeKommando();
    k_.SendeLeseauftrag(0);
    // Back to the ready state, so that from here on only the disconnect flag can be what holds the
    // order back.
    k_.Zustand = 4;
    k_.Trennend = true;
    k_.SendeKommando();
    EXPECT_FALSE(k_.SetCommand(1));
    EXPECT_FALSE(Warten([&] { return server_->Empfangen.size() > anzahl; }, std::chrono::milliseconds(100)));
}

// The length in the command block comes from the other process, so the client has to compare it
// with the real size of the data block before reading.
TEST_F(HostKomm, AReadAnswerLongerThanItsBlockIsRefusedWithoutTouchingIt) {
    Oeffnen();
    server_->Automatisch = false;
    ASSERT_TRUE(k_.SetCommand(40));
    k_.SendeLeseauftrag(0);
    ASSERT_TRUE(Warten([&] { return Angefragt(TG1Form::AnfLesen, 2); }));
    // The block has 16 bytes but the length below claims 1 << 20, that is 1048576. Reading that
    // far would leave the mapping.
    auto daten = serverTransport_->BlockOeffnen(k_.BlockName, 16, true);
    const std::int32_t gelogen = 1 << 20;
    std::memcpy(server_->Block() + KB::Datenlaenge, &gelogen, 4);
    server_->Antworten(12);
    ASSERT_TRUE(Warten([&] { return !meldungen_.empty(); }));
    EXPECT_NE(meldungen_[0].Text.find("zu klein"), std::string::npos);
    EXPECT_EQ(k_.DatenHandle, nullptr);
    // The refusal comes before the callback, so the sequencer never sees a pointer to data that is
    // not there.
    EXPECT_TRUE(k_.Ereignisse.empty());
}

// The same rule about access rights, now for the command block: response 10 names a block with
// mode 0666. The client shows a message, maps nothing and falls back to state 0.
TEST_F(HostKomm, APeerBlockOthersCanReachIsNotMapped) {
    server_->Automatisch = false;
    ASSERT_TRUE(k_.Oeffnen(1));
    ASSERT_TRUE(Warten([&] { return !server_->Empfangen.empty(); }));
    auto block = serverTransport_->BlockOeffnen("KIVOD9", KB::Groesse, true);
    ASSERT_EQ(::chmod(("/dev/shm" + serverTransport_->BlockPfad("KIVOD9")).c_str(), 0666), 0);
    server_->Antworten(10, 9);
    ASSERT_TRUE(Warten([&] { return !meldungen_.empty(); }));
    EXPECT_EQ(meldungen_[0].Text.rfind("Der Speicherblock KIVOD9 kann nicht benutzt werden", 0), 0u);
    EXPECT_EQ(k_.Block(), nullptr);
    EXPECT_EQ(k_.Zustand, 0);
}

// An entry takes 8 bytes, two 32-bit numbers, and a remainder is dropped: 399 bytes give 49
// entries with 7 bytes left over. The order of the rows matters, because a refused length keeps
// the previous count: 7 leaves -1, 400 leaves 49 and 0 leaves 2.
TEST_F(HostKomm, AreaListsOfEightTo399BytesAreTaken) {
    Oeffnen();
    const struct {
        int laenge;
        int anzahl;
    } faelle[] = {{7, -1}, {8, 1}, {399, 49}, {400, 49}, {16, 2}, {0, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.laenge);
        std::vector<std::uint8_t> d(static_cast<std::size_t>(f.laenge));
        // Fills every fourth byte, so each 32-bit number is small and rises by one. For 16 bytes
        // the start is 16 % 7 = 2, which gives 2, 3, 4, 5.
        for (std::size_t i = 0; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(i % 4 == 0 ? i / 4 + f.laenge % 7 : 0);
        server_->Lesedaten[21] = d;
        ASSERT_TRUE(k_.BereicheAnfordern());
        EXPECT_EQ(k_.InterneAnfrage, 2);
        // The state alone would not do: the internal request is back at 0 only when the list has
        // been dealt with, whether it was taken or refused.
        ASSERT_TRUE(Warten([&] { return k_.Zustand == 4 && k_.InterneAnfrage == 0; }));
        EXPECT_EQ(Wort(Letzte(TG1Form::AnfLesen).Abbild, KB::Kommando), 21);
        EXPECT_EQ(k_.BereichAnzahl, f.anzahl);
    }
    // The last list taken (16 bytes): entries (2,3) and (4,5); the search names the second value first.
    EXPECT_EQ(k_.Bereiche[1][0], 4);
    EXPECT_EQ(k_.Bereiche[1][1], 5);
    // Reads the area field from the command block, since the search also writes its result there
    // for the next order.
    auto bereich = [&] { return Wort(std::vector<std::uint8_t>(k_.Block(), k_.Block() + KB::Groesse), KB::Bereich); };
    EXPECT_EQ(k_.BereichSuchen(5, 4), 1);
    EXPECT_EQ(bereich(), 1);
    // With the numbers the other way round no entry fits, and both the result and the field become
    // 0.
    EXPECT_EQ(k_.BereichSuchen(4, 5), 0);
    EXPECT_EQ(bereich(), 0);
    // Not ready: no list is asked for.
    k_.Zustand = 3;
    EXPECT_FALSE(k_.BereicheAnfordern());
}

// The first data word of the acknowledgement is the error code. Codes 1 to 6 have a text, while 9
// has none and is shown as a number.
TEST_F(HostKomm, NegativeAcknowledgementsShowTheErrorText) {
    Oeffnen();
    const struct {
        std::uint16_t code;
        const char* text;
    } faelle[] = {{1, "CRC-Fehler"}, {2, "Daten-Fehler"}, {3, "Kommando-Fehler"}, {4, "Ressourcen-Fehler"},
                  {5, "Zugriff verboten"}, {6, "Timeout"}, {9, "9"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        meldungen_.clear();
        k_.Ereignisse.clear();
        server_->Negativ[30] = f.code;
        ASSERT_TRUE(k_.SetCommand(30));
        k_.SendeKommando();
        ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
        // The callback comes first and decides by its result whether the message appears. The
        // sequence steps on either way.
        EXPECT_EQ(k_.Ereignisse, (E{"AntwortNegativ(Antwort)", "NaechsterSchritt"}));
        ASSERT_EQ(meldungen_.size(), 1u);
        char daten[40];
        std::snprintf(daten, sizeof daten, "Daten: %04X 0000 0000 0000", f.code);
        EXPECT_EQ(meldungen_[0].Text, std::string("Negative Quittung!\n") + f.text + "\n" + daten);
    }
    // Handled by the sequencer: nothing shown.
    meldungen_.clear();
    // The server still refuses command 30 with the last code of the table, so only the result of
    // the callback differs from the cases above.
    k_.NegativErgebnis = true;
    ASSERT_TRUE(k_.SetCommand(30));
    k_.SendeKommando();
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
    EXPECT_TRUE(meldungen_.empty());

    // The other kinds of acknowledgement as AntwortZeigen shows them.
    std::uint8_t* a = k_.Block() + KB::Antwort;
    // The first byte is the kind, 2 for positive. The four data words start at offset 4, low byte
    // first: 0x34, 0x12 is shown as 1234 and 0xcd, 0xab as ABCD.
    const std::uint8_t positiv[12] = {2, 0, 0, 0, 0x34, 0x12, 0xcd, 0xab, 0, 0, 1, 0};
    std::memcpy(a, positiv, 12);
    k_.AntwortZeigen();
    // A kind without a name of its own is shown as a hexadecimal number, followed by the same
    // data.
    a[0] = 0x1f;
    k_.AntwortZeigen();
    ASSERT_EQ(meldungen_.size(), 2u);
    EXPECT_EQ(meldungen_[0].Text, "Positive Quittung!\nDaten: 1234 ABCD 0000 0001");
    EXPECT_EQ(meldungen_[1].Text, "Quittung = 001F\nDaten: 1234 ABCD 0000 0001");
}

TEST_F(HostKomm, ErrorProgressAndUnusedResponses) {
    Oeffnen();
    // Set by hand to look like a running command, so that the error response has something to end.
    k_.Zustand = 5;
    server_->Antworten(22);
    ASSERT_TRUE(Warten([&] { return k_.Ereignisse.size() >= 2; }));
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortNegativ()", "NaechsterSchritt"}));
    EXPECT_EQ(k_.Zustand, 4);
    k_.Ereignisse.clear();
    // Response 14 goes first on purpose. Once the progress from 13 has arrived, 14 has been
    // handled as well, and a callback from it would be in the list.
    server_->Antworten(14);
    server_->Antworten(13);
    ASSERT_TRUE(Warten([&] { return !k_.Ereignisse.empty(); }));
    EXPECT_EQ(k_.Ereignisse, E{"Fortschritt"});
    // Only KIVO_Response is looked at.
    k_.Ereignisse.clear();
    // As a response, 22 would call AntwortNegativ, so the empty list shows that the message number
    // is checked before the code.
    k_.Fensterprozedur(k_.MsgRequest, 22, 0);
    EXPECT_TRUE(k_.Ereignisse.empty());
}

// One row for each way a connection can be lost. With 19 and 20 the session ends without asking.
// With 16 to 18 the callback decides, and only its false leads to the end request and state 9.
// Without an identification no callback is made, and another request is sent while the state stays
// 4.
TEST_F(HostKomm, ConnectionStateResponses) {
    const struct {
        const char* name;
        std::uint8_t code;
        bool kennung;
        bool negativ;
        E ereignisse;
        std::uint32_t anfrage;  // 0: none
        int zustand;
    } faelle[] = {
        {"ende 19", 19, true, false, {"VerbindungBeendet"}, TG1Form::AnfSitzungEnde, 9},
        {"ende 20", 20, true, false, {"VerbindungBeendet"}, TG1Form::AnfSitzungEnde, 9},
        {"behandelt", 17, true, true, {"AntwortNegativ()"}, 0, 4},
        {"unbehandelt", 16, true, false, {"AntwortNegativ()"}, TG1Form::AnfSitzungEnde, 9},
        {"18 ohne Sonderkommando", 18, true, true, {"AntwortNegativ()"}, 0, 4},
        {"ohne Kennung", 19, false, false, {}, TG1Form::AnfEndeOhneKennung, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ProbeKlient k;
        k.SetTransport(Transport());
        // The old server has to go before the new one listens on the same path. The new one also
        // starts with an empty list of messages.
        server_.reset();
        server_ = std::make_unique<FakeServer>(*serverTransport_, serverTransport_->ServerPfad());
        server_->Lesedaten[3] = Kennung();
        if (!f.kennung) server_->Lesedaten[3].clear();
        ASSERT_TRUE(k.Oeffnen(1));
        // Only the state can be waited for here, because in one row the identification stays
        // empty.
        ASSERT_TRUE(Warten([&] { return k.Zustand == 4; }));
        k.Ereignisse.clear();
        k.NegativErgebnis = f.negativ;
        // Set by hand to show that each of these responses clears a pending internal request.
        k.InterneAnfrage = 2;
        const auto vorher = server_->Empfangen.size();
        server_->Antworten(f.code);
        // Either sign will do, as one row has no callback and others send no request.
        ASSERT_TRUE(Warten([&] { return !k.Ereignisse.empty() || server_->Empfangen.size() > vorher; }));
        // Lets the rest of the pending events run, so that a callback too many would still get
        // into the list.
        QCoreApplication::processEvents();
        EXPECT_EQ(k.Ereignisse, f.ereignisse);
        EXPECT_EQ(k.InterneAnfrage, 0);
        EXPECT_EQ(k.Zustand, f.zustand);
        if (f.anfrage) {
            ASSERT_TRUE(Warten([&] { return server_->Empfangen.size() == vorher + 1; }));
            EXPECT_EQ(server_->Empfangen.back().W, f.anfrage);
        } else {
            EXPECT_EQ(server_->Empfangen.size(), vorher);
        }
    }
}

// SpezialZaehler holds how many commands of a sequence are still to be sent. The first goes out at
// once, so a sequence of three starts at 2 and the state is 11 until the last is answered.
TEST_F(HostKomm, SpecialCommandSequences) {
    Oeffnen();
    // A sequence of three: each progress response sends the next; the last ends it.
    k_.SpezialKommandoFolge(3);
    EXPECT_EQ(k_.Zustand, 11);
    EXPECT_EQ(k_.SpezialZaehler, 2);
    for (int i = 0; i < 2; ++i) {
        server_->Antworten(13);
        // The first command is already counted, so the first progress response leads to two and
        // the second to three.
        ASSERT_TRUE(Warten([&] { return Angefragt(TG1Form::AnfKommando, i + 2); }));
        EXPECT_EQ(k_.Zustand, 11);
    }
    EXPECT_EQ(k_.SpezialZaehler, 0);
    EXPECT_EQ(Wort(Letzte(TG1Form::AnfKommando).Abbild, KB::Kommando), 0);
    // In the ready state 13 would call Fortschritt. Within a sequence it only drives the next
    // command and is not reported.
    EXPECT_TRUE(k_.Ereignisse.empty());
    // The counter is at 0, so the same response now ends the sequence like an answered command.
    server_->Antworten(13);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
    EXPECT_EQ(k_.Ereignisse, (E{"AntwortDaten(-,0)", "NaechsterSchritt"}));
    EXPECT_EQ(server_->Zahl("KIVO_Request", TG1Form::AnfKommando), 3);

    // 18 during a sequence steps on.
    k_.Ereignisse.clear();
    k_.SpezialKommandoFolge(5);
    // 18 breaks the sequence off although commands are left. Only the next step is reported, with
    // neither answer data nor a refusal.
    server_->Antworten(18);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4; }));
    EXPECT_EQ(k_.Ereignisse, E{"NaechsterSchritt"});

    // A single special command with the end flag: its 18 ends the connection.
    server_->Automatisch = false;
    k_.Ereignisse.clear();
    k_.SpezialKommando(1, true);
    EXPECT_EQ(k_.Zustand, 5);
    // The server does not answer by itself here, so the ready state is set by hand. Without the
    // end flag, 18 in this state would be reported through AntwortNegativ.
    k_.Zustand = 4;
    server_->Antworten(18);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 9; }));
    EXPECT_EQ(k_.Ereignisse, E{"VerbindungBeendet"});
    EXPECT_TRUE(Warten([&] { return Angefragt(TG1Form::AnfSitzungEnde); }));
}

// Responses 11 and 28 have the same effect: the window closes, the command block is unmapped and
// the connection counts as missing.
TEST_F(HostKomm, ClosedConnectionClosesTheWindowAndUnmapsTheBlocks) {
    for (std::uint8_t code : {std::uint8_t(11), std::uint8_t(28)}) {
        SCOPED_TRACE(int(code));
        ProbeKlient k;
        k.SetTransport(Transport());
        server_.reset();
        server_ = std::make_unique<FakeServer>(*serverTransport_, serverTransport_->ServerPfad());
        server_->Lesedaten[3] = Kennung();
        // The window must be visible first, or the wait for it to disappear would succeed without
        // any response.
        k.show();
        ASSERT_TRUE(k.Oeffnen(1));
        ASSERT_TRUE(Warten([&] { return k.Zustand == 4; }));
        server_->Antworten(code);
        ASSERT_TRUE(Warten([&] { return !k.isVisible(); }));
        EXPECT_EQ(k.Block(), nullptr);
        EXPECT_TRUE(k.ServerFehlt());
    }
}

TEST_F(HostKomm, SetCommandStatesAndParameterIndices) {
    // Refused outside 3, 4 and 9, with a debug line in the program log.
    Schreiben(Pfad("cfg/trivalux.ini"), "[TL-KIVO]\r\nDebug=1\r\n");
    Logger = new TLogger("TL-KIVO", false, "xxx", "xxx");
    EXPECT_FALSE(k_.SetCommand(1));
    ASSERT_FALSE(Logger->Zeilen.empty());
    EXPECT_NE(Logger->Zeilen.back().find("SetCommand=false, gStatus = 0"), std::string::npos);
    delete Logger;
    // The global pointer is cleared after the delete, so the code that runs next does not log
    // through a logger that is gone.
    Logger = nullptr;
    // Ready but without a command block.
    k_.Zustand = 4;
    // Caught by hand because the text is to be compared as well. ADD_FAILURE is reached only if
    // nothing was thrown.
    try {
        k_.SetCommand(1);
        ADD_FAILURE();
    } catch (const ECommExcept& e) {
        EXPECT_STREQ(e.what(), "keine Verbindung zum Server!");
    }
    k_.Zustand = 0;

    Oeffnen();
    for (int z : {3, 4, 9}) {
        k_.Zustand = static_cast<std::uint8_t>(z);
        EXPECT_TRUE(k_.SetCommand(5));
    }
    k_.Zustand = 4;
    std::uint8_t* p = k_.Block() + KB::Parameter;
    // Foreign bytes over the whole field of 20, so that the zeros afterwards can only come from
    // SetCommand.
    std::memset(p, 0xee, 20);
    ASSERT_TRUE(k_.SetCommand(5));
    EXPECT_EQ(std::vector<std::uint8_t>(p, p + 20), std::vector<std::uint8_t>(20, 0));
    // The field has the bytes 0 to 19. Index 20 is ignored, while a negative index is treated as
    // 0, so -3 writes to the first byte.
    k_.SetParamByte(20, 0x11);
    k_.SetParamByte(-3, 0x22);
    k_.SetParamByte(19, 0x33);
    EXPECT_EQ(p[0], 0x22);
    EXPECT_EQ(p[19], 0x33);
    EXPECT_EQ(p[20], 0);  // the next field is untouched
    ASSERT_TRUE(k_.SetCommand(5));
    // The limits follow the width: word 10 and long 5 would both start at byte 20 and are ignored.
    // Word 9 fills bytes 18 and 19, long 2 fills bytes 8 to 11, each with the low byte first.
    k_.SetParamWord(10, 0x1111);
    k_.SetParamWord(9, 0x4455);
    k_.SetParamLong(5, 0x11111111);
    k_.SetParamLong(2, 0x01020304);
    k_.SetParamLong(-1, 0x0a0b0c0d);
    EXPECT_EQ(p[18], 0x55);
    EXPECT_EQ(p[19], 0x44);
    EXPECT_EQ(p[8], 0x04);
    EXPECT_EQ(p[11], 0x01);
    EXPECT_EQ(p[0], 0x0d);
    EXPECT_EQ(p[20], 0);
}

// A failed remote opening leaves state 1, in which Oeffnen refuses although the server is
// listening, and nothing is sent to it. OeffnenRemote itself can be tried again from there.
TEST_F(HostKomm, OpeningFailsInState1AndRemoteNeedsItsProgram) {
    EXPECT_FALSE(k_.OeffnenRemote(77));
    EXPECT_EQ(k_.Zustand, 1);
    EXPECT_FALSE(k_.Oeffnen(1));
    EXPECT_EQ(Nummern(), (std::vector<int>{9038, 9013}));
    EXPECT_EQ(Texte(), (std::vector<std::string>{"TL-Remote+ nicht gefunden!", "Kivo-Server nicht gefunden!"}));
    EXPECT_TRUE(server_->Empfangen.empty());

    // The remote program: its own open and request messages.
    FakeServer remote(*serverTransport_, serverTransport_->RemotePfad(77));
    remote.Lesedaten[3] = Kennung();
    ASSERT_TRUE(k_.OeffnenRemote(77));
    EXPECT_EQ(k_.Zustand, 2);
    EXPECT_EQ(k_.FensterRemote, 77);
    ASSERT_TRUE(Warten([&] { return k_.Zustand == 4 && !k_.Kennung.empty(); }));
    ASSERT_GE(remote.Empfangen.size(), 3u);
    EXPECT_EQ(remote.Empfangen[0].Name, "KIVO_Open_Remote");
    EXPECT_EQ(remote.Empfangen[0].W, 0u);
    // The codes are the same as for the server, only the message name differs. The server itself
    // hears nothing.
    EXPECT_EQ(remote.Empfangen[1].Name, "KIVO_Request_Remote");
    EXPECT_EQ(remote.Empfangen[1].W, TG1Form::AnfLesen);
    EXPECT_TRUE(server_->Empfangen.empty());
    // A disconnect goes the same way, but not while an internal request runs.
    k_.InterneAnfrage = 1;
    k_.Trennen();
    EXPECT_FALSE(k_.Trennend);
    k_.InterneAnfrage = 0;
    k_.Trennen();
    EXPECT_TRUE(k_.Trennend);
    ASSERT_TRUE(Warten([&] { return remote.Zahl("KIVO_Request_Remote", TG1Form::AnfTrennen) == 1; }));
}

} // namespace kommtest

namespace kommtest {

// The version question over the conversation socket, answered by a peer in a
// thread of its own (the client waits for the answer).
TEST_F(HostKomm, TheLocalConversationAsksTheServerForItsVersion) {
    // The path is made from service and topic. The socket listens on it before the client starts,
    // so the first attempt to link finds a partner and no program is needed.
    const std::string pfad = serverTransport_->GespraechPfad("KivoSrv", "System");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    // One byte less than the field is copied, and the structure was zeroed, so the path is
    // terminated in any case.
    std::strncpy(adr.sun_path, pfad.c_str(), sizeof adr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adr), sizeof adr), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    std::string frage;
    // ServerStarten blocks until the answer is there, so a partner in the same thread could never
    // give it. The question is read up to its line end, as it may arrive in pieces.
    std::thread peer([&] {
        const int c = ::accept(fd, nullptr, nullptr);
        if (c < 0) return;
        char b[256];
        ssize_t n = 0;
        while (frage.find('\n') == std::string::npos && (n = ::read(c, b, sizeof b)) > 0) frage.append(b, static_cast<std::size_t>(n));
        const char antwort[] = "V2.00d\r\n";
        (void)!::write(c, antwort, sizeof antwort - 1);
        ::close(c);
    });
    TLokalesGespraech g(*transport_);
    k_.ServerStarten(&g);
    // The thread writes to frage without a lock, so the text may be read only after the join.
    peer.join();
    ::close(fd);
    EXPECT_EQ(frage, "REQUEST ServerVersion\n");
    EXPECT_EQ(k_.Zustand, 2);
    EXPECT_TRUE(meldungen_.empty());
    // No peer and no program to start: no link.
    TLokalesGespraech ohne(*transport_);
    // No one listens for this topic, so the link fails. A request without a link gives an empty
    // text instead of waiting.
    EXPECT_FALSE(ohne.LinkOeffnen("KivoSrv", "Fehlt"));
    EXPECT_EQ(ohne.Anfordern("ServerVersion"), "");
}

} // namespace kommtest
