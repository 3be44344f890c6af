/*
 * Carries line-based conversations over a local socket, with an event-driven server and a blocking
 * client. On the server a new socket enters gespraeche_ as not open; Lesen takes complete lines
 * from it and Antwort works out each reply, while INITIATE, TERMINATE and a hang-up change the
 * open flag and offen_ together. The client needs SetLink, then OpenLink, before it can request or
 * execute, and its calls go through Fragen, which sends one line and waits for one line. Both
 * sides mask texts so that a line break inside them cannot end the protocol line.
 */
#include "host/gui/udde.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace host {
namespace {

// Longest request line a server accepts; a peer that sends more is hung up on.
constexpr qint64 MaxZeile = 64 * 1024;

void Schreiben(QLocalSocket* s, const std::string& zeile) {
    s->write(QByteArray::fromStdString(zeile + "\n"));
    s->flush();
}

// Splits "WORD rest" at the first blank.
std::pair<std::string, std::string> Teilen(const std::string& zeile) {
    const auto p = zeile.find(' ');
    if (p == std::string::npos) return {zeile, {}};
    return {zeile.substr(0, p), zeile.substr(p + 1)};
}

// Compared as Unicode text, so letters such as umlauts match in either case too.
bool GleichOhneGross(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

std::string DDEMaskieren(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (const char c : text) {
        // The backslash is masked as well; otherwise a text holding a backslash and an "n" would
        // come back as a line break.
        if (c == '\\') t += "\\\\";
        else if (c == '\n') t += "\\n";
        else if (c == '\r') t += "\\r";
        else t += c;
    }
    return t;
}

std::string DDEDemaskieren(const std::string& text) {
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end stands for itself. Before any letter but n and r it is
        // dropped, which also turns a doubled one into a single one.
        if (text[i] != '\\' || i + 1 == text.size()) {
            t += text[i];
            continue;
        }
        const char c = text[++i];
        t += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return t;
}

// ------------------------------------------------------------------ server

TDDEServerConv::TDDEServerConv(std::string service, std::string topic, QObject* parent)
    : QObject(parent), Service(std::move(service)), Topic(std::move(topic)) {}

TDDEServerConv::~TDDEServerConv() {
    // Cleared first, so that Beenden does not call into an owner that may be half destroyed.
    OnOpen = nullptr;
    OnClose = nullptr;
    OnExecuteMacro = nullptr;
    Beenden();
}

bool TDDEServerConv::Starten(const std::string& pfad) {
    Beenden();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString p = QString::fromStdString(pfad);
    // A socket file left behind by a program that crashed would make listen() fail.
    QLocalServer::removeServer(p);
    if (!server_->listen(p)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    pfad_ = pfad;
    connect(server_, &QLocalServer::newConnection, this, [this] { Verbunden(); });
    return true;
}

void TDDEServerConv::Beenden() {
    // The map is emptied before OnClose runs, so a handler that calls back into this object finds
    // no half-closed entries.
    auto gespraeche = std::move(gespraeche_);
    gespraeche_.clear();
    for (auto& [s, offen] : gespraeche) {
        // abort() emits disconnected, which would otherwise lead to Getrennt for a socket already
        // dealt with here.
        s->disconnect(this);
        if (offen) {
            --offen_;
            if (OnClose) OnClose();
        }
        s->abort();
        // Deleted later because a handler can call Beenden while a signal of this very socket is
        // still being delivered.
        s->deleteLater();
    }
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    pfad_.clear();
}

bool TDDEServerConv::Aktiv() const { return server_ && server_->isListening(); }

std::string TDDEServerConv::Item(const std::string& item) const {
    const auto it = items_.find(item);
    return it == items_.end() ? std::string() : it->second;
}

void TDDEServerConv::Verbunden() {
    // server_ is tested in each round, since a handler run from Lesen may have called Beenden.
    while (QLocalSocket* s = server_ ? server_->nextPendingConnection() : nullptr) {
        gespraeche_[s] = false;
        connect(s, &QLocalSocket::readyRead, this, [this, s] { Lesen(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] { Getrennt(s); });
        // Data that came in before the connect above may bring no further readyRead.
        if (s->bytesAvailable() > 0) Lesen(s);
    }
}

void TDDEServerConv::Lesen(QLocalSocket* s) {
    QPointer<QLocalSocket> halter(s);
    // The handler behind a reply can end the conversation or the whole server, so socket and entry
    // are checked again before each use.
    while (halter && gespraeche_.count(s) && s->canReadLine()) {
        std::string zeile = s->readLine().toStdString();
        while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
        const std::string antwort = Antwort(s, zeile);
        if (halter && gespraeche_.count(s) && !antwort.empty()) Schreiben(s, antwort);
    }
    if (halter && gespraeche_.count(s) && !s->canReadLine() && s->bytesAvailable() > MaxZeile) s->abort();
}

std::string TDDEServerConv::Antwort(QLocalSocket* s, const std::string& zeile) {
    auto [befehl, rest] = Teilen(zeile);
    // Refers into gespraeche_, which a handler may empty. Each branch therefore sets it before
    // calling the handler and does not touch it afterwards.
    bool& offen = gespraeche_[s];
    if (befehl == "INITIATE") {
        const auto [service, topic] = Teilen(rest);
        if (offen || !GleichOhneGross(service, Service) || !GleichOhneGross(topic, Topic)) return "NACK";
        offen = true;
        ++offen_;
        if (OnOpen) OnOpen();
        return "ACK";
    }
    if (!offen) return "NACK";
    if (befehl == "EXECUTE") {
        std::vector<std::string> zeilen;
        const std::string text = DDEDemaskieren(rest);
        std::size_t a = 0;
        // "A\r\nB" gives "A" and "B", since CR LF counts as one break. "A\n" gives "A" and an
        // empty line, and an empty text gives one empty line.
        while (a <= text.size()) {
            std::size_t e = text.find_first_of("\r\n", a);
            if (e == std::string::npos) e = text.size();
            zeilen.push_back(text.substr(a, e - a));
            if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
            a = e + 1;
        }
        if (OnExecuteMacro) OnExecuteMacro(zeilen);
        return "ACK";
    }
    if (befehl == "REQUEST") {
        const auto it = items_.find(rest);
        if (it == items_.end()) return "NACK";
        return "DATA " + DDEMaskieren(it->second);
    }
    if (befehl == "TERMINATE") {
        // The socket stays in the map as not open, so a later hang-up does not count it twice and
        // the client may send INITIATE again.
        offen = false;
        --offen_;
        if (OnClose) OnClose();
        return "ACK";
    }
    return "NACK";
}

void TDDEServerConv::Getrennt(QLocalSocket* s) {
    const auto it = gespraeche_.find(s);
    if (it == gespraeche_.end()) return;
    const bool offen = it->second;
    gespraeche_.erase(it);
    s->deleteLater();
    if (offen) {
        --offen_;
        if (OnClose) OnClose();
    }
}

// ------------------------------------------------------------------ client

TDDEClientConv::TDDEClientConv() = default;
TDDEClientConv::~TDDEClientConv() { CloseLink(); }

void TDDEClientConv::SetLink(std::string service, std::string topic, std::string pfad) {
    CloseLink();
    service_ = std::move(service);
    topic_ = std::move(topic);
    pfad_ = std::move(pfad);
}

bool TDDEClientConv::OpenLink(int wartenMs) {
    CloseLink();
    if (pfad_.empty()) return false;
    socket_ = std::make_unique<QLocalSocket>();
    socket_->connectToServer(QString::fromStdString(pfad_));
    if (!socket_->waitForConnected(wartenMs)) {
        socket_.reset();
        return false;
    }
    // Connecting and the reply each get the full time, so the call can take twice wartenMs.
    const auto a = Fragen("INITIATE " + service_ + " " + topic_, wartenMs);
    offen_ = a && *a == "ACK";
    if (!offen_) socket_.reset();
    return offen_;
}

std::optional<std::string> TDDEClientConv::RequestData(const std::string& item, int wartenMs) {
    if (!offen_) return std::nullopt;
    const auto a = Fragen("REQUEST " + item, wartenMs);
    // "NACK" gives no value, while "DATA " with nothing behind it gives an empty text; 5 is the
    // length of that prefix.
    if (!a || a->rfind("DATA ", 0) != 0) return std::nullopt;
    return DDEDemaskieren(a->substr(5));
}

bool TDDEClientConv::ExecuteMacro(const std::string& zeile, int wartenMs) {
    if (!offen_) return false;
    const auto a = Fragen("EXECUTE " + DDEMaskieren(zeile), wartenMs);
    return a && *a == "ACK";
}

void TDDEClientConv::CloseLink() {
    // A courtesy to the peer: the reply is not looked at, and a peer that stays silent holds up
    // the closing for a second at most.
    if (socket_ && offen_ && socket_->state() == QLocalSocket::ConnectedState) Fragen("TERMINATE", 1000);
    offen_ = false;
    if (socket_) socket_->abort();
    socket_.reset();
}

std::optional<std::string> TDDEClientConv::Fragen(const std::string& zeile, int wartenMs) {
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState) return std::nullopt;
    socket_->write(QByteArray::fromStdString(zeile + "\n"));
    // One deadline covers both writing and reading. The waits do not run the event loop, so a
    // server in the same thread could not answer.
    QDeadlineTimer frist(wartenMs);
    while (socket_->bytesToWrite() > 0)
        if (!socket_->waitForBytesWritten(static_cast<int>(frist.remainingTime()))) return std::nullopt;
    while (!socket_->canReadLine()) {
        if (socket_->bytesAvailable() > MaxZeile || frist.hasExpired()) return std::nullopt;
        if (!socket_->waitForReadyRead(static_cast<int>(frist.remainingTime()))) return std::nullopt;
    }
    std::string a = socket_->readLine().toStdString();
    while (!a.empty() && (a.back() == '\n' || a.back() == '\r')) a.pop_back();
    return a;
}

} // namespace host
