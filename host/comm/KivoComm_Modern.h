#pragma once
// TG1Form, the host's client of the communication server: requests go out as
// registered messages, commands, parameters and answers pass through a shared
// command block, bulk data through short-lived data blocks. Only responses
// that arrive on a connection this client opened are handled.

#include "host/comm/KommTransport.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace host {

class TServerGespraech;

// SetCommand without a command block.
class ECommExcept : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Layout of the command block (little-endian).
namespace Kommandoblock {
inline constexpr std::size_t Groesse = 4172;
inline constexpr std::size_t ServerFenster = 4, Status = 8, Auftragsart = 10, Auftragswert = 12,
                             Kommando = 16, Anfrageart = 20, Bereich = 22, Parameter = 24,
                             Antwort = 52, AntwortDaten = 56, Datenlaenge = 68, Blockname = 72,
                             AntwortLaenge = 4168;
inline constexpr std::size_t ParameterBytes = 20, AntwortBytes = 12, BlocknameMax = 256;
} // namespace Kommandoblock

class TG1Form : public QMainWindow {
    Q_OBJECT
public:
    // Request codes.
    enum : std::uint32_t {
        AnfTrennen = 1, AnfKommando = 2, AnfLesen = 3, AnfSchreiben = 4, AnfDatenGenommen = 6,
        AnfSitzungEnde = 8, AnfEndeOhneKennung = 9
    };
    static constexpr int BereicheMax = 49;
    static constexpr const char* ServerVersion = "V2.00d";

    explicit TG1Form(QWidget* parent = nullptr);
    ~TG1Form() override;

    std::uint8_t Zustand = 0;
    std::int64_t AppHandle = 0;
    std::unique_ptr<TSpeicherblock> DatenHandle;  // the current data block, none between answers
    std::uint8_t* Daten() const { return DatenHandle ? DatenHandle->Daten() : nullptr; }
    std::string BlockName;
    std::uint8_t InterneAnfrage = 0;  // 1 device identification, 2 area list
    std::array<std::array<std::int32_t, 2>, BereicheMax> Bereiche{};
    std::int32_t BereichAnzahl = -1;
    bool EndeMerker = false;
    std::string NeueKennung, Kennung;
    std::int64_t FensterRemote = 0;
    bool Trennend = false;
    std::uint16_t SpezialZaehler = 0;
    bool SpezialEnde = false;

    // The registered messages.
    std::uint32_t MsgOpen = 0, MsgRequest = 0, MsgResponse = 0, MsgOpenRemote = 0, MsgRequestRemote = 0;

    // The transport; the Linux one unless a test puts its own.
    TKommTransport& Transport() { return *transport_; }
    void SetTransport(std::unique_ptr<TKommTransport> transport);
    // The open connection, null when none.
    TKommKanal* Kanal() const { return kanal_.get(); }
    // The command block's bytes, null without one.
    std::uint8_t* Block() const;

    // Operations of the client (first four are the sequencer's).
    virtual void VerbindungBeendet() = 0;
    virtual bool AntwortNegativ(const std::uint8_t* antwort) = 0;
    virtual void AntwortDaten(const std::uint8_t* daten, std::int32_t laenge) = 0;
    virtual void NaechsterSchritt() = 0;
    virtual void KommandoFertig(std::uint16_t status);
    virtual void Fortschritt();
    virtual void Meldung(std::uintptr_t wParam, std::intptr_t lParam);
    virtual void Trennen();
    virtual bool ServerFehlt();
    virtual std::uint16_t AntwortLaenge();

    // Starts the server and checks its version over the conversation (none: no server).
    void ServerStarten(TServerGespraech* gespraech);
    bool VersionPruefen(TServerGespraech& gespraech);
    bool Verbunden() const { return Zustand > 1; }
    bool Oeffnen(std::int32_t port);
    bool OeffnenRemote(std::int64_t fenster);
    bool SetCommand(std::uint16_t kommando);
    void SetParamByte(int index, std::uint8_t wert);
    void SetParamWord(int index, std::uint16_t wert);
    void SetParamLong(int index, std::int32_t wert);
    std::uint16_t BereichSuchen(std::int32_t wert1, std::int32_t wert2);
    std::uint8_t* DatenblockOeffnen(std::int32_t groesse);
    void SendeKommando();
    void SendeLeseauftrag(std::uint16_t wert);
    void SendeSchreibauftrag(std::uint16_t wert, std::int32_t laenge);
    bool GeraeteKennungAnfordern();
    bool BereicheAnfordern();
    void SpezialKommando(std::uint16_t anzahl, bool ende);
    void SpezialKommandoFolge(std::uint16_t anzahl);
    const std::uint8_t* GetAntwort() const;
    void AntwortZeigen();
    void SitzungBeenden();
    void AbmeldenOhneKennung();

    // The window procedure: a message of the connection this client opened.
    void Fensterprozedur(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

    // The text of an error code of a negative acknowledgement.
    static std::string FehlerText(std::uint16_t code);

private:
    void Anfrage(std::uint32_t code);
    void Antwort(std::uint8_t code, std::intptr_t lParam);
    void KanalSetzen(std::unique_ptr<TKommKanal> kanal);
    void DatenFreigeben() { DatenHandle.reset(); }
    void BlockFreigeben();
    void BlockOeffnen(std::int64_t nummer);
    void BereicheUebernehmen(const std::uint8_t* daten, std::int32_t laenge);

    std::unique_ptr<TKommTransport> transport_;
    std::unique_ptr<TKommKanal> kanal_;
    std::unique_ptr<TSpeicherblock> block_;
};

// The client the window procedure works on; null when none exists.
extern TG1Form* G1Klient;

} // namespace host
