#pragma once
// DDE conversations between programs, carried over a local socket.
//
// A server conversation listens on a socket path for one service and topic; a
// client opens a conversation by path. The conversation is a line protocol in
// UTF-8, one request and one reply per line, each line ended by LF; in texts
// "\" is written "\\", LF "\n" and CR "\r":
//
//   client                         server
//   INITIATE <service> <topic>     ACK | NACK      opens the conversation
//   EXECUTE <command line>         ACK             runs a macro line
//   REQUEST <item>                 DATA <text> | NACK
//   TERMINATE                      ACK             closes it (so does hanging up)
//
// Service, topic and item names contain no blank.

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace host {

std::string DDEMaskieren(const std::string& text);
std::string DDEDemaskieren(const std::string& text);

class TDDEServerConv : public QObject {
    Q_OBJECT
public:
    TDDEServerConv(std::string service, std::string topic, QObject* parent = nullptr);
    ~TDDEServerConv() override;

    const std::string Service, Topic;

    // Listens on the socket path (its folder must exist); false when it cannot.
    bool Starten(const std::string& pfad);
    void Beenden();
    bool Aktiv() const;
    std::string Pfad() const { return pfad_; }
    int OffeneGespraeche() const { return offen_; }

    // The items of the conversation and their texts.
    void SetItem(const std::string& item, const std::string& text) { items_[item] = text; }
    std::string Item(const std::string& item) const;

    std::function<void()> OnOpen, OnClose;
    // The lines of one macro.
    std::function<void(const std::vector<std::string>& zeilen)> OnExecuteMacro;

private:
    void Verbunden();
    void Lesen(QLocalSocket* s);
    void Getrennt(QLocalSocket* s);
    std::string Antwort(QLocalSocket* s, const std::string& zeile);

    QLocalServer* server_ = nullptr;
    std::string pfad_;
    std::map<std::string, std::string> items_;
    std::map<QLocalSocket*, bool> gespraeche_;  // socket -> conversation open
    int offen_ = 0;
};

// The client side; every call waits for its reply at most the given time.
class TDDEClientConv {
public:
    TDDEClientConv();
    ~TDDEClientConv();

    // Names the peer: its service, its topic and the socket it answers on.
    void SetLink(std::string service, std::string topic, std::string pfad);
    bool OpenLink(int wartenMs = 5000);
    std::optional<std::string> RequestData(const std::string& item, int wartenMs = 10000);
    bool ExecuteMacro(const std::string& zeile, int wartenMs = 10000);
    void CloseLink();
    bool Offen() const { return offen_; }

private:
    std::optional<std::string> Fragen(const std::string& zeile, int wartenMs);
    std::unique_ptr<QLocalSocket> socket_;
    std::string service_, topic_, pfad_;
    bool offen_ = false;
};

} // namespace host
