#pragma once
// A stand-in for the communication server (and the remote program) as the
// client expects it: it listens on the server's socket, creates the command
// block "KIVOD<n>" on KIVO_Open, answers commands and read and write orders
// through the command block and data blocks, and records every request with a
// copy of the command block as it was when the request arrived.

#include "host/comm/KommTransport.h"

#include <QLocalServer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kommtest {

struct Anfrage {
    std::string Name;
    std::uint32_t W = 0;
    std::int64_t L = 0;
    std::vector<std::uint8_t> Abbild;  // the command block at arrival (empty without one)
};

class FakeServer {
public:
    // Listens on pfad; blocks go through transport (the same names as the client's).
    FakeServer(host::TLokalerTransport& transport, const std::string& pfad);
    ~FakeServer();

    std::vector<Anfrage> Empfangen;
    bool Automatisch = true;                  // answer as the server would
    std::int64_t Nummer = 7;                  // the n of "KIVOD<n>"
    std::int32_t FensterHandle = 4711;        // written to offset 4
    std::uint16_t Status = 0x1234;            // offset 8 after the identification
    std::map<std::uint16_t, std::vector<std::uint8_t>> Lesedaten;  // by command number
    // When set, the data of a read order instead of Lesedaten.
    std::function<std::vector<std::uint8_t>(std::uint16_t kommando)> LeseQuelle;
    std::map<std::uint16_t, std::uint16_t> Negativ;                // command -> error code
    std::vector<std::uint8_t> Geschrieben;    // data of the last write order

    bool Verbunden() const { return kanal_ && kanal_->Offen(); }
    void Antworten(std::uint8_t code, std::int64_t lParam = 0);
    std::uint8_t* Block();
    // Requests of a name with code w.
    int Zahl(const std::string& name, std::uint32_t w) const;

private:
    void Neu();
    void Bearbeiten(const std::string& name, std::uint32_t w, std::int64_t l);

    host::TLokalerTransport& transport_;
    QLocalServer server_;
    std::unique_ptr<host::TKommKanal> kanal_;
    std::unique_ptr<host::TSpeicherblock> block_;
    std::unique_ptr<host::TSpeicherblock> daten_;
    std::string antwortName_ = "KIVO_Response";
};

// A conversation answering the version question, failing its first links as told.
class FakeGespraech : public host::TServerGespraech {
public:
    std::string Version = "V2.00d";
    int Fehlversuche = 0;
    std::vector<std::string> Programme;  // DienstProgramm at every link attempt
    bool LinkOeffnen(const std::string& dienst, const std::string& thema) override;
    std::string Anfordern(const std::string& eintrag) override;
    void LinkSchliessen() override {}
    std::string Dienst, Thema, Eintrag;
};

// The Linux transport in a test folder, recording program starts.
class ProbeTransport : public host::TLokalerTransport {
public:
    using TLokalerTransport::TLokalerTransport;
    std::vector<std::string> Gestartet;
    void ProgrammStarten(const std::string& pfad) override { Gestartet.push_back(pfad); }
};

// Processes events until bedingung holds or the time is up; gives bedingung().
bool Warten(const std::function<bool()>& bedingung,
            std::chrono::milliseconds zeit = std::chrono::seconds(5));

std::uint16_t Wort(const std::vector<std::uint8_t>& b, std::size_t pos);
std::int32_t Lang(const std::vector<std::uint8_t>& b, std::size_t pos);
std::string Name(const std::vector<std::uint8_t>& b, std::size_t pos);

} // namespace kommtest
