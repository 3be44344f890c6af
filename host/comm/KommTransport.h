#pragma once
// The ways the communication client reaches its peers (the communication
// server and the remote-communication program): a connection carrying the
// registered messages by name, blocks of shared memory, the start of the
// server program and the conversation that asks the server for its version.
//
// The Linux transport connects to local sockets in the user's private runtime
// folder and maps POSIX shared memory whose names carry the user's id; the
// host itself listens to nothing. Messages travel as frames: a length byte and
// the message name (1 to 64 bytes), wParam as 32-bit and lParam as 64-bit
// little-endian values.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QLocalSocket;

namespace host {

// A block of shared memory that cannot be created, opened or mapped.
class TSpeicherFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One connection to a peer, opened by the host.
class TKommKanal {
public:
    using Empfaenger = std::function<void(const std::string& nachricht, std::uint32_t wParam,
                                          std::int64_t lParam)>;
    virtual ~TKommKanal() = default;
    // Posts a message without waiting; false when the connection is gone.
    virtual bool Senden(const std::string& nachricht, std::uint32_t wParam, std::int64_t lParam) = 0;
    virtual bool Offen() const = 0;
    // Receives every message of the peer, on the main thread.
    Empfaenger Empfang;
};

// A mapped block of shared memory; unmapped when the object goes.
class TSpeicherblock {
public:
    virtual ~TSpeicherblock() = default;
    virtual std::uint8_t* Daten() = 0;
    virtual std::size_t Groesse() const = 0;
};

// The conversation the connect step uses to check the server's version.
class TServerGespraech {
public:
    virtual ~TServerGespraech() = default;
    // Started by LinkOeffnen when no link can be made at once.
    std::string DienstProgramm;
    virtual bool LinkOeffnen(const std::string& dienst, const std::string& thema) = 0;
    // The answer to an item; empty without a link or an answer.
    virtual std::string Anfordern(const std::string& eintrag) = 0;
    virtual void LinkSchliessen() = 0;
};

class TKommTransport {
public:
    virtual ~TKommTransport() = default;
    // The connection to the communication server; null when none is running.
    virtual std::unique_ptr<TKommKanal> ServerVerbinden() = 0;
    // The connection to the remote program identified by fenster; null when it does not exist.
    virtual std::unique_ptr<TKommKanal> RemoteVerbinden(std::int64_t fenster) = 0;
    // Maps the block of that name. anlegen: creates it with groesse bytes, or
    // takes the existing one; otherwise the peer's block, which must hold at
    // least groesse bytes. Throws TSpeicherFehler.
    virtual std::unique_ptr<TSpeicherblock> BlockOeffnen(const std::string& name, std::size_t groesse,
                                                         bool anlegen) = 0;
    // Starts a program without waiting; a failure is not reported.
    virtual void ProgrammStarten(const std::string& pfad) = 0;
};

// The Linux transport.
class TLokalerTransport : public TKommTransport {
public:
    // verzeichnis: the folder of the peers' sockets (default the user's runtime
    // folder); namensraum: the prefix of every shared-memory name (default
    // "/kivo-<uid>-").
    explicit TLokalerTransport(std::string verzeichnis = {}, std::string namensraum = {});

    std::unique_ptr<TKommKanal> ServerVerbinden() override;
    std::unique_ptr<TKommKanal> RemoteVerbinden(std::int64_t fenster) override;
    std::unique_ptr<TSpeicherblock> BlockOeffnen(const std::string& name, std::size_t groesse,
                                                 bool anlegen) override;
    void ProgrammStarten(const std::string& pfad) override;

    const std::string& Verzeichnis() const { return verzeichnis_; }
    const std::string& Namensraum() const { return namensraum_; }
    // The socket of the server, of a remote program, of a conversation.
    std::string ServerPfad() const;
    std::string RemotePfad(std::int64_t fenster) const;
    std::string GespraechPfad(const std::string& dienst, const std::string& thema) const;
    // The system name of a shared-memory block.
    std::string BlockPfad(const std::string& name) const;

    // A connection over a socket that is already connected (the peer side of tests uses it too).
    static std::unique_ptr<TKommKanal> KanalAusSocket(QLocalSocket* socket);

private:
    std::string verzeichnis_;
    std::string namensraum_;
};

// The conversation over a local socket: one line "REQUEST <item>" out, one line back.
class TLokalesGespraech : public TServerGespraech {
public:
    explicit TLokalesGespraech(TLokalerTransport& transport);
    ~TLokalesGespraech() override;
    bool LinkOeffnen(const std::string& dienst, const std::string& thema) override;
    std::string Anfordern(const std::string& eintrag) override;
    void LinkSchliessen() override;

private:
    TLokalerTransport& transport_;
    std::unique_ptr<QLocalSocket> socket_;
};

// Frames of the connection (exposed for the peer side of tests).
std::vector<std::uint8_t> RahmenBauen(const std::string& nachricht, std::uint32_t wParam,
                                      std::int64_t lParam);
// Takes the complete frames off the front of puffer; false when the stream is broken.
bool RahmenLesen(std::vector<std::uint8_t>& puffer, const TKommKanal::Empfaenger& ziel);

} // namespace host
