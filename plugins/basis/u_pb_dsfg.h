#pragma once
// The DSfG block: bus speed, general polling and time synchronisation, the
// DSfG entities and the digital-signature folder with its entities.

#include "framework/uparamblock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TJaNeinParameter;
class TEinheitParameter;
class TExportwert;
} // namespace fw

namespace basis {

class TPB_Instanz;
class TPB_DigitaleSignatur;
struct TBasisEdition;

class TPB_DSfGSignatur : public fw::TParameterBlock {
public:
    TPB_DSfGSignatur(int Nummer, TPB_DigitaleSignatur* Ordner);
    ~TPB_DSfGSignatur() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    void EadrPruefen(const std::string& Text, bool& Abgelehnt);
    void EadrGesetzt();

    const int Nummer;
    TPB_DigitaleSignatur* const Ordner;
    std::unique_ptr<fw::TAufzaehlParameter> SignaturEadr;
    std::unique_ptr<fw::TParameter> SignaturAbs;
    std::unique_ptr<fw::TParameter> PublicX;
    std::unique_ptr<fw::TParameter> PublicY;
};

class TPB_DigitaleSignatur : public fw::TParameterBlock {
public:
    TPB_DigitaleSignatur();
    ~TPB_DigitaleSignatur() override;
    fw::TParamListe GetKinder() override;
    // Whether a signature entity other than Instanz holds Eadr.
    bool AdresseBelegt(const std::string& Eadr, int Instanz);

    std::array<std::unique_ptr<TPB_DSfGSignatur>, 8> Signaturen;
};

class TPB_DSfG : public fw::TParameterBlock {
public:
    explicit TPB_DSfG(const TBasisEdition& Edition);
    ~TPB_DSfG() override;

    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    // Writes at most Laenge bytes: the address of each entity in turn (46 for
    // an unassigned one), then the terminating 0, which counts in Laenge.
    void AdressenSchreiben(std::uint8_t* Puffer, std::int32_t Laenge);
    void BusAnzeigen(bool Vorhanden);
    // The block's own bus switch, in the editions that have it there.
    bool BusVorhanden();
    void MasterParameterZeigen();
    void ZeitSyncParameterZeigen();
    void SignaturZeigen();
    bool AdresseBelegt(const std::string& Eadr, int Instanz);
    bool InstanzBelegt(int Instanz);

    std::vector<std::unique_ptr<TPB_Instanz>> Instanzen;
    // In the editions that have them here: the bus switch, and one CRC setting
    // for the whole block.
    std::unique_ptr<fw::TJaNeinParameter> BusVorhandenParam;
    std::unique_ptr<fw::TJaNeinParameter> CrcEinAus;
    std::unique_ptr<fw::TParameter> Crc;
    std::unique_ptr<fw::TAufzaehlParameter> Baudrate;
    std::unique_ptr<fw::TEinheitParameter> GenPolling;
    std::unique_ptr<fw::TParameter> TsBitzeiten;
    std::unique_ptr<fw::TJaNeinParameter> ZeitSyncEmpfangen;
    std::unique_ptr<fw::TJaNeinParameter> ZeitSyncSenden;
    std::unique_ptr<fw::TEinheitParameter> ErstesGenPolling;
    std::unique_ptr<fw::TEinheitParameter> SynchTelegrammAbstand;
    std::unique_ptr<fw::TJaNeinParameter> SynchStundeVerhindern;
    std::unique_ptr<fw::TExportwert> ExpPollingfehler;
    std::unique_ptr<fw::TExportwert> ExpLeitstation;
    std::unique_ptr<fw::TJaNeinParameter> SigAnzeigen;
    std::unique_ptr<TPB_DigitaleSignatur> DigitaleSignatur;

private:
    const TBasisEdition& edition_;
};

} // namespace basis
