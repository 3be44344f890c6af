// The command sequencer: queue order, periodic steps, negative answers, the
// answer readers, and the connect and transfer steps against the fake server.

#include "KommTest.h"

#include "host/comm/KivoComm_Modern.h"
#include "host/comm/ug1formsk.h"
#include "host/core/Hilfsroutinen.h"

#include <cstring>

using namespace host;
namespace KB = host::Kommandoblock;

namespace kommtest {
namespace {

// Test double whose steps send nothing: each one notes its name in Lauf, so a test can compare the
// order in which the sequencer ran them.
class ProbeSK : public TFmG1_SK {
public:
    std::vector<std::string> Lauf;
    // The entry carries Art and Text of AktuellerBefehl, so "A7x" proves that both were copied
    // there before the step ran.
    void A() { Lauf.push_back("A" + std::to_string(AktuellerBefehl.Art) + AktuellerBefehl.Text); }
    void B() { Lauf.push_back("B"); }
    void C() { Lauf.push_back("C"); }
    // A step whose request is out: the sequence waits.
    void Warte() {
        Lauf.push_back("W");
        SequenzZustand = 2;
    }
    // The actions are bound to this object. IstAktuellerBefehl and the comparisons in the tests
    // therefore need these very members or an action built with the same object and method.
    TAktion a{this, &ProbeSK::A}, b{this, &ProbeSK::B}, c{this, &ProbeSK::C}, w{this, &ProbeSK::Warte};
};

using L = std::vector<std::string>;

// Status entries of 12 bytes: type at 4, state at 8.
std::vector<std::uint8_t> Status(std::initializer_list<std::pair<std::int32_t, std::int32_t>> eintraege) {
    std::vector<std::uint8_t> d;
    for (const auto& [typ, zustand] : eintraege) {
        std::uint8_t e[12] = {};
        // memcpy writes in the byte order of the machine while the reader assembles little-endian
        // values, so the test data presumes a little-endian host.
        std::memcpy(e + 4, &typ, 4);
        std::memcpy(e + 8, &zustand, 4);
        d.insert(d.end(), e, e + 12);
    }
    return d;
}

class HostSequenzer : public KommTest {};

} // namespace

TEST_F(HostSequenzer, QueueOrderWaitingAndInsertedSteps) {
    ProbeSK s;
    // Not waiting: the step runs at once, with its fields in AktuellerBefehl.
    int starts = 0;
    s.OnBefehlStart = [&] { ++starts; };
    s.BefehlAnhaengen(7, nullptr, "x", s.a);
    EXPECT_EQ(s.Lauf, L{"A7x"});
    // The step stays current after it has run. It takes an answer, an emptied queue or the next
    // step to replace it.
    EXPECT_TRUE(s.IstAktuellerBefehl(s.a));
    // Waiting: steps only queue; inserted ones run before every queued one.
    s.SequenzZustand = 2;
    s.BefehlAnhaengen(0, nullptr, {}, s.b);
    s.BefehlAnhaengen(0, nullptr, {}, s.c);
    // Goes into Laufend, which NaechsterBefehl uses up before it takes anything from
    // Warteschlange. That puts "A1i" ahead of B and C although it was added last.
    s.BefehlEinfuegen(1, nullptr, "i", s.a);
    EXPECT_EQ(s.Lauf, L{"A7x"});
    EXPECT_EQ(s.Warteschlange.size(), 2u);
    EXPECT_EQ(s.Laufend.size(), 1u);
    // NaechsterBefehl does not look at SequenzZustand, so calling it directly drains both queues
    // even in state 2.
    while (s.NaechsterBefehl()) {
    }
    EXPECT_EQ(s.Lauf, (L{"A7x", "A1i", "B", "C"}));
    // One start per executed step: A7x, A1i, B and C.
    EXPECT_EQ(starts, 4);
    // A step that waits keeps the next one queued.
    s.Lauf.clear();
    // State 1 lets the next append start its step at once. Warte then sets 2 itself, which is why
    // b stays in the queue.
    s.SequenzZustand = 1;
    s.BefehlAnhaengen(0, nullptr, {}, s.w);
    s.BefehlAnhaengen(0, nullptr, {}, s.b);
    EXPECT_EQ(s.Lauf, L{"W"});
    // An empty step sends nothing.
    s.SequenzZustand = 1;
    // Removes the b left over from above, which would otherwise be at the head of the queue and
    // run in place of the empty step.
    s.Warteschlange.clear();
    s.BefehlAnhaengen(0, nullptr, {}, TAktion());
    EXPECT_EQ(s.Lauf, L{"W"});
    // The action is told apart by its object too.
    ProbeSK t;
    EXPECT_FALSE(s.IstAktuellerBefehl(TAktion(&t, &ProbeSK::A)));
    // The empty step was taken from the queue like any other and is now the current one, so an
    // empty action matches it.
    EXPECT_TRUE(s.IstAktuellerBefehl(TAktion()));
}

TEST_F(HostSequenzer, ProgressRequeuesThePeriodicStepsWhenTheQueueIsEmpty) {
    ProbeSK s;
    // Noting a periodic step starts nothing, whatever the state. It has to be copied into
    // Warteschlange by Fortschritt first.
    s.BefehlVormerken(0, nullptr, {}, s.b);
    s.BefehlVormerken(0, nullptr, {}, s.c);
    EXPECT_TRUE(s.Lauf.empty());
    s.Fortschritt();  // idle (0): nothing
    EXPECT_TRUE(s.Lauf.empty());
    s.SequenzZustand = 1;
    // Call 1 finds nothing to run, copies B and C into the queue and runs B, and call 2 runs C.
    // Call 3 copies again and runs B, call 4 C, call 5 B. One C is then left in the queue.
    for (int i = 0; i < 5; ++i) s.Fortschritt();
    EXPECT_EQ(s.Lauf, (L{"B", "C", "B", "C", "B"}));
    // The periodic list is copied and not moved, so it still holds both steps after three refills.
    EXPECT_EQ(s.Vorgemerkt.size(), 2u);
    // With a request out, progress must not start another step, although a C is waiting in the
    // queue.
    s.SequenzZustand = 2;
    s.Fortschritt();
    EXPECT_EQ(s.Lauf.size(), 5u);
    // Has to clear both lists: the C left from the third refill and the two periodic steps.
    s.AllesLeeren();
    EXPECT_TRUE(s.Vorgemerkt.empty());
    EXPECT_TRUE(s.Warteschlange.empty());
}

TEST_F(HostSequenzer, NegativeAnswersEmptyTheQueuesUnlessTheHandlerSaysOtherwise) {
    const struct {
        const char* name;
        bool handler, abbrechen, wiederholen, ergebnis;
        std::size_t warteschlange, laufend;
    } faelle[] = {
        {"ohne Handler", false, true, false, false, 0, 0},
        {"abbrechen", true, true, false, true, 0, 0},
        {"weiter", true, false, false, false, 1, 0},
        {"wiederholen", true, false, true, true, 1, 1},
        {"abbrechen und wiederholen", true, true, true, false, 0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ProbeSK s;
        // This step runs at once and sets state 2. That keeps b queued and later keeps a repeated
        // step in Laufend instead of running it immediately.
        s.BefehlAnhaengen(3, nullptr, "t", s.w);
        s.BefehlAnhaengen(0, nullptr, {}, s.b);
        // Just the address matters here: AntwortNegativ hands the pointer to the handler without
        // reading the bytes.
        const std::uint8_t antwort[12] = {1};
        const std::uint8_t* gesehen = nullptr;
        if (f.handler)
            s.OnAntwortNegativ = [&](const std::uint8_t* a, bool& abbrechen, bool& wiederholen) {
                gesehen = a;
                // The handler is called with the defaults already set, abort and no repeat, so one
                // that changes nothing gets the same emptied queues as having no handler.
                EXPECT_TRUE(abbrechen);
                EXPECT_FALSE(wiederholen);
                abbrechen = f.abbrechen;
                wiederholen = f.wiederholen;
                return f.ergebnis;
            };
        EXPECT_EQ(s.AntwortNegativ(antwort), f.ergebnis);
        if (f.handler) {
            EXPECT_EQ(gesehen, antwort);
        }
        // The failed step is no longer current in any of the cases, even when it is to be
        // repeated.
        EXPECT_FALSE(s.AktuellerBefehl.Aktion);
        EXPECT_EQ(s.Warteschlange.size(), f.warteschlange);
        ASSERT_EQ(s.Laufend.size(), f.laufend);
        if (f.laufend) {
            // The repeated step must keep its action, Art and Text, which works because it is
            // copied before the current step is cleared.
            EXPECT_EQ(s.Laufend.front()->Aktion, s.w);
            EXPECT_EQ(s.Laufend.front()->Art, 3);
            EXPECT_EQ(s.Laufend.front()->Text, "t");
        }
    }
}

TEST_F(HostSequenzer, StatusEvaluationAndAnswerReaders) {
    const struct {
        std::vector<std::uint8_t> daten;
        bool eins, drei;
    } faelle[] = {
        {Status({}), true, true},
        {Status({{0, 5}, {7, 9}}), true, true},
        {Status({{1, 1}, {7, 3}, {2, 1}}), true, false},
        {Status({{1, 3}, {0, 1}, {2, 3}}), false, true},
        {Status({{1, 1}, {2, 3}}), false, false},
    };
    for (const auto& f : faelle) {
        bool eins = false, drei = false;
        // The count is in entries, not bytes: three entries make 36 bytes, and 36 / 12 gives 3.
        TFmG1_SK::StatusAuswerten(f.daten.data(), static_cast<std::int32_t>(f.daten.size() / 12), eins, drei);
        EXPECT_EQ(eins, f.eins);
        EXPECT_EQ(drei, f.drei);
    }
    // Byte 6 is the first status word, byte 7 the positive mark and byte 11 the second status
    // word. Values above 0x7f show that the bytes are read as unsigned.
    const std::uint8_t antwort[12] = {2, 0, 0, 0, 0, 0, 0x81, 1, 0, 0, 0, 0xfe};
    std::int32_t erster = 0, zweiter = 0;
    TFmG1_SK::GetStatusWorte(antwort, erster, zweiter);
    EXPECT_EQ(erster, 0x81);
    EXPECT_EQ(zweiter, 0xfe);
    EXPECT_TRUE(TFmG1_SK::IstPositiv(antwort));
    EXPECT_FALSE(TFmG1_SK::IstPositiv(nullptr));
}

TEST_F(HostSequenzer, AnswersOfTheTransferStepsQueueTheirFollowUps) {
    ProbeSK s;
    std::vector<std::int32_t> weitergegeben;
    s.OnAntwortDaten = [&](const std::uint8_t*, std::int32_t l) { weitergegeben.push_back(l); };
    // Puts the sequencer into the position of having sent the given step and awaiting its answer.
    // State 2 matters: follow-ups then stay in Laufend, where they can be checked, instead of
    // running at once.
    auto als = [&](TAktion a, std::uint16_t art) {
        s.AktuellerBefehl.Leeren();
        s.AktuellerBefehl.Aktion = a;
        s.AktuellerBefehl.Art = art;
        s.SequenzZustand = 2;
        s.Laufend.clear();
    };
    const TAktion k23(&s, &TFmG1_SK::Kommando23Senden), k24(&s, &TFmG1_SK::Kommando24Senden),
        k25(&s, &TFmG1_SK::Kommando25Lesen), k0(&s, &TFmG1_SK::Kommando0Folge);
    als(k24, 0);
    s.AntwortDaten(nullptr, 0);
    // After command 24 the special command comes first, then a poll with Art 1, which waits for
    // state 3.
    ASSERT_EQ(s.Laufend.size(), 2u);
    EXPECT_EQ(s.Laufend[0]->Aktion, k0);
    EXPECT_EQ(s.Laufend[0]->Art, 0);
    EXPECT_EQ(s.Laufend[1]->Aktion, k25);
    EXPECT_EQ(s.Laufend[1]->Art, 1);
    als(k23, 0);
    s.AntwortDaten(nullptr, 0);
    ASSERT_EQ(s.Laufend.size(), 1u);
    // Art 2 marks the poll after command 23, which waits for state 1.
    EXPECT_EQ(s.Laufend[0]->Art, 2);
    // Answers that lead to a follow-up are consumed by the sequencer and do not reach
    // OnAntwortDaten.
    EXPECT_TRUE(weitergegeben.empty());
    // Polling: again until every counted entry reached its state.
    const struct {
        std::uint16_t art;
        std::vector<std::uint8_t> daten;
        bool nochmal;
    } polls[] = {
        {1, Status({{1, 1}}), true}, {1, Status({{1, 3}, {0, 1}}), false},
        {2, Status({{1, 3}}), true}, {2, Status({{1, 1}, {7, 0}}), false},
        {0, Status({{1, 0}}), false},
    };
    for (const auto& p : polls) {
        als(k25, p.art);
        weitergegeben.clear();
        s.AntwortDaten(p.daten.data(), static_cast<std::int32_t>(p.daten.size()));
        EXPECT_EQ(s.Laufend.size(), p.nochmal ? 1u : 0u);
        if (p.nochmal) {
            EXPECT_EQ(s.Laufend[0]->Art, p.art);
        }
        // An answer is either polled again or passed on, never both.
        EXPECT_EQ(weitergegeben.size(), p.nochmal ? 0u : 1u);
        EXPECT_FALSE(s.AktuellerBefehl.Aktion);
    }
}

namespace {

// The sequencer with reading steps of its own, as a main window would add them.
class LeseSK : public TFmG1_SK {
public:
    std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> Gelesen;
    // Same pattern as the built-in read steps: prepare the command, mark the sequence as waiting,
    // then send.
    void Lesen41() {
        if (!SetCommand(41)) return;
        SequenzZustand = 2;
        SendeLeseauftrag(0);
    }
    LeseSK() {
        OnAntwortDaten = [this](const std::uint8_t* d, std::int32_t l) {
            const std::uint16_t k = Block() ? static_cast<std::uint16_t>(Block()[KB::Kommando]) : 0;
            // An answer without data arrives as a null pointer. The range is then empty, and so is
            // the stored vector.
            Gelesen.emplace_back(k, std::vector<std::uint8_t>(d, d ? d + l : d));
        };
    }
};

} // namespace

TEST_F(HostSequenzer, ConnectStepTakesThePortFromSettingsAndSwitch) {
    Schreiben(Pfad("cfg/trivalux.ini"), "[DSS]\r\nCOM=3\r\n");
    const struct {
        std::vector<std::string> zeile;
        std::uint32_t port;
    } faelle[] = {{{}, 3}, {{"datei.kvp", "-c5"}, 5}, {{"-c"}, 3}, {{"-c", "7"}, 3}, {{"-cx"}, 3}, {{"-C2"}, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.port);
        SetKommandozeile(f.zeile);
        FakeServer server(*serverTransport_, serverTransport_->ServerPfad());
        LeseSK s;
        s.SetTransport(Transport());
        FakeGespraech g;
        s.Verbindung = &g;
        s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Verbinden));
        // Verbinden ran inside the append and is now waiting for the server's answer.
        EXPECT_EQ(s.SequenzZustand, 2);
        ASSERT_TRUE(Warten([&] { return !server.Empfangen.empty(); }));
        EXPECT_EQ(server.Empfangen[0].Name, "KIVO_Open");
        EXPECT_EQ(server.Empfangen[0].W, f.port);
    }
    // Without a server the connect step reports a negative answer: the queue empties.
    SetKommandozeile({});
    LeseSK s;
    s.SetTransport(Transport());
    FakeGespraech g;
    g.Version = "V1.00";
    s.Verbindung = &g;
    bool negativ = false;
    // The comma expression first records whether the answer was null, then returns true. The abort
    // flag is untouched, so the queues are emptied.
    s.OnAntwortNegativ = [&](const std::uint8_t* a, bool&, bool&) { return negativ = a == nullptr, true; };
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Verbinden));
    // The failed connect did not set the waiting state. Without this line the next append would
    // run its step at once instead of leaving it to be counted.
    s.SequenzZustand = 2;
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Kommando40Lesen));
    EXPECT_TRUE(negativ);
    EXPECT_EQ(s.Warteschlange.size(), 1u);  // queued after the failed step
    // Remote: without "-h" or without the program, a negative answer as well.
    negativ = false;
    s.VerbindenRemote();
    EXPECT_TRUE(negativ);
    SetKommandozeile({"-h77"});
    negativ = false;
    s.VerbindenRemote();
    EXPECT_TRUE(negativ);
    // The number is stored before the remote opening is tried, so it remains after the failure.
    EXPECT_EQ(s.FensterParameter, 77);
}

TEST_F(HostSequenzer, AConnectAndTransferSequenceRunsInOrder) {
    FakeServer server(*serverTransport_, serverTransport_->ServerPfad());
    std::vector<std::uint8_t> kennung(24, 0);
    // This byte shows up as the leading 12 of the Kennung awaited below.
    kennung[16] = 0x12;
    server.Lesedaten[3] = kennung;
    server.Lesedaten[40] = {'K', 'I', 'V', 'O'};
    server.Lesedaten[21] = std::vector<std::uint8_t>(16, 1);
    server.Lesedaten[41] = {4, 1};
    int polls = 0;
    // Command 25 gets a different answer on successive polls. Others get the fixed data set above.
    server.LeseQuelle = [&](std::uint16_t k) {
        if (k != 25) return server.Lesedaten[k];
        ++polls;
        // After 23: not yet ready, then ready (1); after 24: every entry at 3.
        return polls == 1 ? Status({{2, 0}}) : polls == 2 ? Status({{2, 1}}) : Status({{2, 3}, {7, 0}});
    };
    LeseSK s;
    s.SetTransport(Transport());
    FakeGespraech g;
    s.Verbindung = &g;
    // Lists the command numbers in order of arrival, taken from the block image kept with each
    // request. Other messages, such as the opening, are left out.
    auto kommandos = [&] {
        std::vector<int> k;
        for (const auto& a : server.Empfangen)
            if (a.Name == "KIVO_Request" && (a.W == TG1Form::AnfKommando || a.W == TG1Form::AnfLesen))
                k.push_back(Wort(a.Abbild, KB::Kommando));
        return k;
    };
    // The connect step starts immediately and sets state 2, so the three steps after it just queue
    // up.
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Verbinden));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Kommando40Lesen));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::BereicheLesen));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &LeseSK::Lesen41));
    // The identification ends in "command finished": the rest waits for the clock.
    ASSERT_TRUE(Warten([&] { return s.SequenzZustand == 1 && s.Kennung == "120000 0000 0000"; }));
    EXPECT_EQ(kommandos(), std::vector<int>{3});
    // One push is enough: commands 40, 21 and 41 then follow one another, which brings the list
    // from one command to four.
    server.Antworten(13);
    ASSERT_TRUE(Warten([&] { return s.Warteschlange.empty() && s.SequenzZustand == 1 && s.Zustand == 4 &&
                                    kommandos().size() == 4; }));
    EXPECT_EQ(s.BereichAnzahl, 2);
    // Passed on: the empty answer of the first identification, then every read.
    ASSERT_EQ(s.Gelesen.size(), 4u);
    EXPECT_TRUE(s.Gelesen[0].second.empty());
    EXPECT_EQ(s.Gelesen[1].second, (std::vector<std::uint8_t>{'K', 'I', 'V', 'O'}));
    EXPECT_EQ(s.Gelesen[2].second.size(), 16u);
    EXPECT_EQ(s.Gelesen[3].second, (std::vector<std::uint8_t>{4, 1}));

    // The transfer: 23, an empty step that waits for the clock, 24.
    s.Gelesen.clear();
    // State is 1 here, so 23 goes out at once. Its polls are inserted into Laufend and therefore
    // run before the empty step and 24.
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Kommando23Senden));
    s.BefehlAnhaengen(0, nullptr, {}, TAktion());
    s.BefehlAnhaengen(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Kommando24Senden));
    ASSERT_TRUE(Warten([&] { return kommandos().size() == 7; }));
    // The empty step sends no request, so no answer comes back to move the sequence on, and 24
    // must not appear by itself.
    EXPECT_FALSE(Warten([&] { return kommandos().size() > 7; }, std::chrono::milliseconds(200)));
    server.Antworten(13);
    ASSERT_TRUE(Warten([&] { return kommandos().size() == 10 && s.Zustand == 4 && s.Laufend.empty() &&
                                    !s.AktuellerBefehl.Aktion; }));
    // The special command queued after 24 appears as 0. The first two polls belong to 23 and the
    // last one to 24.
    EXPECT_EQ(kommandos(), (std::vector<int>{3, 40, 21, 41, 23, 25, 25, 24, 0, 25}));
    const Anfrage* poll = nullptr;
    // No break: the pointer ends on the last poll.
    for (const auto& a : server.Empfangen)
        if (a.W == TG1Form::AnfLesen && Wort(a.Abbild, KB::Kommando) == 25) poll = &a;
    ASSERT_NE(poll, nullptr);
    EXPECT_EQ(Wort(poll->Abbild, KB::Auftragswert), 6000);
    // Passed on: the poll that found every entry ready, the answer of the special command, the last poll.
    ASSERT_EQ(s.Gelesen.size(), 3u);
    // One entry of 12 bytes. The first poll found state 0, was repeated and so is missing here.
    // The last poll has two entries, 24 bytes.
    EXPECT_EQ(s.Gelesen[0].second.size(), 12u);
    EXPECT_TRUE(s.Gelesen[1].second.empty());
    EXPECT_EQ(s.Gelesen[2].second.size(), 24u);
    // The end of the connection empties everything.
    s.BefehlVormerken(0, nullptr, {}, TAktion(&s, &TFmG1_SK::Kommando1Senden));
    server.Antworten(19);
    ASSERT_TRUE(Warten([&] { return s.Zustand == 9; }));
    EXPECT_EQ(s.SequenzZustand, 0);
    EXPECT_TRUE(s.Vorgemerkt.empty());
}

} // namespace kommtest
