#pragma once
// The DSfG block: bus speed, general polling and time synchronisation, the
// DSfG entities and the digital-signature folder with its entities.

#include "framework/u_zeilen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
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

class TPB_DSfGSignatur : public fw::TZeilenBlock {
public:
    TPB_DSfGSignatur(const TBasisEdition& Edition, int Nummer, TPB_DigitaleSignatur* Ordner);
    ~TPB_DSfGSignatur() override;
    void Aktualisieren() override;

    void EadrPruefen(const std::string& Text, bool& Abgelehnt);
    void EadrGesetzt();

    const int Nummer;
    TPB_DigitaleSignatur* const Ordner;
    fw::TAufzaehlParameter* SignaturEadr = nullptr;
};

class TPB_DigitaleSignatur : public fw::TZeilenBlock {
public:
    explicit TPB_DigitaleSignatur(const TBasisEdition& Edition);
    ~TPB_DigitaleSignatur() override;
    // Whether a signature entity other than Instanz holds Eadr.
    bool AdresseBelegt(const std::string& Eadr, int Instanz);

    std::array<TPB_DSfGSignatur*, 8> Signaturen{};
};

// The DSfG block's rows, in display order, and those of a signature entity.
std::span<const fw::TParamZeile<TBasisEdition>> DSfGZeilen();
std::span<const fw::TParamZeile<TBasisEdition>> DSfGSignaturZeilen();

class TPB_DSfG : public fw::TZeilenBlock {
public:
    explicit TPB_DSfG(const TBasisEdition& Edition);
    ~TPB_DSfG() override;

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

    // The entities and the entries below are rows of Eintraege; a pointer is
    // null where the edition has none.
    std::vector<TPB_Instanz*> Instanzen;
    // In the editions that have them here: the bus switch, and one CRC setting
    // for the whole block.
    fw::TJaNeinParameter* BusVorhandenParam = nullptr;
    fw::TJaNeinParameter* CrcEinAus = nullptr;
    fw::TParameter* Crc = nullptr;
    fw::TAufzaehlParameter* Baudrate = nullptr;
    fw::TEinheitParameter* GenPolling = nullptr;
    fw::TParameter* TsBitzeiten = nullptr;
    fw::TJaNeinParameter* ZeitSyncEmpfangen = nullptr;
    fw::TJaNeinParameter* ZeitSyncSenden = nullptr;
    fw::TEinheitParameter* ErstesGenPolling = nullptr;
    fw::TEinheitParameter* SynchTelegrammAbstand = nullptr;
    fw::TJaNeinParameter* SynchStundeVerhindern = nullptr;
    fw::TJaNeinParameter* SigAnzeigen = nullptr;
    TPB_DigitaleSignatur* DigitaleSignatur = nullptr;

private:
    const TBasisEdition& edition_;
};

} // namespace basis
