#pragma once
// A participant block: one DSfG centre with its identifier, telephone numbers
// or TCP endpoint, its participant mask and the nine attention masks.

#include "framework/uparamblock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fw {
class TParameter;
}

namespace rdtmod {

struct TRdtEdition;
class TMaskeParameter;

class TPB_SAP : public fw::TParameterBlock {
public:
    TPB_SAP(const TRdtEdition& Edition, int Nummer);
    ~TPB_SAP() override;

    fw::TParamListe GetKinder() override;

    bool MaskeBearbeiten(bool NurLesen);
    bool AttentionsBearbeiten(bool NurLesen);
    // Clears the bit in every attention mask that has it.
    void AttentionBitEntfernen(std::uint32_t Bit);
    void ZentralePruefen(const std::string& Text, bool& Abgelehnt);
    void AttentionText(std::string& Text);
    void SichtbarkeitAktualisieren();

    int Nummer;
    fw::TParameter* Zentrale = nullptr;
    fw::TParameter* Zentrale2 = nullptr;
    fw::TParameter* Telefonnr = nullptr;
    fw::TParameter* Telefonnr2 = nullptr;
    TMaskeParameter* Maske = nullptr;
    fw::TParameter* AttEinstellung = nullptr;
    std::array<fw::TParameter*, 9> Attentions{};
    fw::TParameter* TcpDestPort = nullptr;
    fw::TParameter* TcpDestAddress = nullptr;

private:
    const TRdtEdition& edition_;
    std::vector<std::unique_ptr<fw::TParameter>> kinder_;
};

} // namespace rdtmod
