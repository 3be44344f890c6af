/*
 * Plays the server's side of the conversation inside the test's own event loop, so it answers
 * while the test processes events, as Warten does. A connection becomes a channel whose messages
 * go to Bearbeiten, which records each with a copy of the command block and, if automatic answers
 * are on, writes its results into shared memory before it sends the reply code. An open request
 * creates the command block; other requests before that are recorded without an answer.
 */
#include "FakeServer.h"

#include "host/comm/KivoComm_Modern.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include <cstring>

namespace kommtest {
namespace {

void WortSetzen(std::uint8_t* p, std::uint16_t w) {
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
}
void LangSetzen(std::uint8_t* p, std::int32_t l) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(l) >> (8 * i));
}

} // namespace

std::uint16_t Wort(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint16_t>(b.at(pos) | (b.at(pos + 1) << 8));
}
std::int32_t Lang(const std::vector<std::uint8_t>& b, std::size_t pos) {
    // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // shift into the sign of an int. The bytes 67 12 00 00 give 4711. Too short a vector makes
    // at() throw.
    return static_cast<std::int32_t>(std::uint32_t(b.at(pos)) | (std::uint32_t(b.at(pos + 1)) << 8) |
                                     (std::uint32_t(b.at(pos + 2)) << 16) | (std::uint32_t(b.at(pos + 3)) << 24));
}
std::string Name(const std::vector<std::uint8_t>& b, std::size_t pos) {
    std::string s;
    for (std::size_t i = pos; i < b.size() && b[i]; ++i) s += static_cast<char>(b[i]);
    return s;
}

FakeServer::FakeServer(host::TLokalerTransport& transport, const std::string& pfad) : transport_(transport) {
    // A socket file left by a run that crashed would make listen fail on Unix.
    QLocalServer::removeServer(QString::fromStdString(pfad));
    server_.listen(QString::fromStdString(pfad));
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Neu(); });
}

FakeServer::~FakeServer() {
    // The blocks come from a transport held by reference, so the transport has to outlive this
    // object.
    daten_.reset();
    block_.reset();
    kanal_.reset();
    server_.close();
}

void FakeServer::Neu() {
    // One signal may stand for several waiting connections. A later one replaces the channel of
    // the one before, so one client is served at a time.
    while (QLocalSocket* s = server_.nextPendingConnection()) {
        kanal_ = host::TLokalerTransport::KanalAusSocket(s);
        kanal_->Empfang = [this](const std::string& n, std::uint32_t w, std::int64_t l) {
            // An exception must not travel through Qt's event handling; it becomes a test failure
            // instead, for example when at() runs past an empty image.
            try {
                Bearbeiten(n, w, l);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "fake server: " << e.what();
            }
        };
    }
}

std::uint8_t* FakeServer::Block() { return block_ ? block_->Daten() : nullptr; }

int FakeServer::Zahl(const std::string& name, std::uint32_t w) const {
    int n = 0;
    for (const auto& a : Empfangen) n += a.Name == name && a.W == w ? 1 : 0;
    return n;
}

void FakeServer::Antworten(std::uint8_t code, std::int64_t lParam) {
    if (kanal_) kanal_->Senden(antwortName_, code, lParam);
}

void FakeServer::Bearbeiten(const std::string& name, std::uint32_t w, std::int64_t l) {
    Anfrage a{name, w, l, {}};
    // Taken before any answer is written, so the image shows what the client sent. The code below
    // reads its arguments from this copy.
    if (std::uint8_t* b = Block()) a.Abbild.assign(b, b + host::Kommandoblock::Groesse);
    Empfangen.push_back(a);
    if (!Automatisch) return;
    namespace KB = host::Kommandoblock;
    if (name == "KIVO_Open" || name == "KIVO_Open_Remote") {
        block_ = transport_.BlockOeffnen("KIVOD" + std::to_string(Nummer), KB::Groesse, true);
        // Written before the reply, since the client may look at the block as soon as it knows the
        // number.
        LangSetzen(Block() + KB::ServerFenster, FensterHandle);
        Antworten(10, Nummer);
        return;
    }
    if ((name != "KIVO_Request" && name != "KIVO_Request_Remote") || !Block()) return;
    std::uint8_t* b = Block();
    const std::uint16_t kommando = Wort(a.Abbild, KB::Kommando);
    auto quittung = [&](std::uint16_t art, std::uint16_t wort0) {
        // Clears the whole answer area so that nothing of an earlier, longer answer remains.
        std::memset(b + KB::Antwort, 0, KB::AntwortBytes);
        WortSetzen(b + KB::Antwort, art);
        WortSetzen(b + KB::AntwortDaten, wort0);
    };
    const bool auftrag = w == host::TG1Form::AnfKommando || w == host::TG1Form::AnfLesen;
    // A refusal carries type 1, the error code and reply 21. Write orders are not refused, even
    // with an entry in Negativ.
    if (auftrag && Negativ.count(kommando)) {
        quittung(1, Negativ[kommando]);
        Antworten(21);
        return;
    }
    switch (w) {
    case host::TG1Form::AnfKommando:
        quittung(2, 0);
        Antworten(12);
        break;
    case host::TG1Form::AnfLesen: {
        // A command without data gets an empty vector: length 0, no data block, but still a
        // positive answer.
        const std::vector<std::uint8_t> d = LeseQuelle ? LeseQuelle(kommando) : Lesedaten[kommando];
        daten_.reset();
        if (!d.empty()) {
            daten_ = transport_.BlockOeffnen(Name(a.Abbild, KB::Blockname), d.size(), true);
            std::memcpy(daten_->Daten(), d.data(), d.size());
        }
        LangSetzen(b + KB::Datenlaenge, static_cast<std::int32_t>(d.size()));
        if (kommando == 3) WortSetzen(b + KB::Status, Status);
        quittung(2, 0);
        Antworten(12);
        break;
    }
    case host::TG1Form::AnfDatenGenommen:
        daten_.reset();
        Antworten(12);
        break;
    case host::TG1Form::AnfSchreiben: {
        const auto n = static_cast<std::size_t>(Lang(a.Abbild, KB::Datenlaenge));
        auto blk = transport_.BlockOeffnen(Name(a.Abbild, KB::Blockname), n, false);
        Geschrieben.assign(blk->Daten(), blk->Daten() + n);
        quittung(2, 0);
        Antworten(12);
        break;
    }
    default:
        break;
    }
}

bool FakeGespraech::LinkOeffnen(const std::string& dienst, const std::string& thema) {
    Programme.push_back(DienstProgramm);
    Dienst = dienst;
    Thema = thema;
    // The attempt is already counted here: with Fehlversuche 2 the first two links fail and the
    // third, 3 > 2, succeeds.
    return static_cast<int>(Programme.size()) > Fehlversuche;
}

std::string FakeGespraech::Anfordern(const std::string& eintrag) {
    Eintrag = eintrag;
    return Version;
}

bool Warten(const std::function<bool()>& bedingung, std::chrono::milliseconds zeit) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < zeit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    // Asked once more, so a condition met in the last round still counts; it must bear repeated
    // calls.
    return bedingung();
}

} // namespace kommtest
