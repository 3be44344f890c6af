#pragma once
// One DSfG entity of the base system: address, name, CRC, identifier and the
// routing of attention telegrams.

#include "framework/u_zeilen.h"

#include <array>
#include <span>
#include <string>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TJaNeinParameter;
} // namespace fw

namespace basis {

class TPB_DSfG;
struct TBasisEdition;

// The DSfG address list: 0 unassigned, 65-90 A-Z, 91-93 strings 10117-10119,
// 94 "^", 95 the master.
void DSfGAdressenEintragen(fw::TAufzaehlParameter& Parameter);

// "Data with CRC" and the CRC start value, of an entity or of the whole DSfG
// block. The switch is bound to no item: it reads "1" while the start value is
// not 0. Switching it on writes the default start value and shows the value
// when Zeigen; off writes 0 and hides it. A start value of 0 (low 16 bits)
// hides the value, another shows it while the switch is shown; a text that is
// no number changes nothing.
void CrcSchalterLesen(fw::TParameter& Crc, std::string& Text);
void CrcSchalterGesetzt(const TBasisEdition& Edition, fw::TParameter& Crc, const std::string& Text, bool Zeigen);
void CrcWertGesetzt(fw::TParameter& Crc, fw::TParameter& Schalter, const std::string& Text);

class TPB_Instanz : public fw::TZeilenBlock {
public:
    TPB_Instanz(const TBasisEdition& Edition, int Nummer, TPB_DSfG* DSfG);
    ~TPB_Instanz() override;

    const int Nummer;
    TPB_DSfG* const DSfG;

    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    bool IstMaster();
    static char AttBuchstabe(int k);
    std::string Adresse();

    void EadrPruefen(const std::string& Text, bool& Abgelehnt);
    void EadrGesetzt();
    void CrcEinAusLesen(std::string& Text);
    void CrcEinAusGesetzt(const std::string& Text);
    void CrcGesetzt(const std::string& Text);

    fw::TParameter* RefString = nullptr;
    fw::TAufzaehlParameter* Eadr = nullptr;
    // Null in the editions with one CRC setting for the whole DSfG block.
    fw::TParameter *CrcEinAus = nullptr, *Crc = nullptr;
    fw::TAufzaehlParameter* InstKenner = nullptr;
    std::array<fw::TParameter*, 8> AttTelegramme{};

private:
    const TBasisEdition& edition_;
};

// An entity's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> InstanzZeilen();

} // namespace basis
