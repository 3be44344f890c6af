#pragma once
// Print blocks of a participant: the participant (left out without a centre
// identifier) and its attention masks printed as letters.

#include "framework/u_druckblock.h"

namespace rdtmod {

class TPD_Teilnehmer : public fw::TDruckblock {
public:
    // Pruefen: a participant without a centre identifier is not printable.
    TPD_Teilnehmer(const std::string& BlockName, bool Pruefen)
        : fw::TDruckblock(BlockName, true), pruefen_(Pruefen) {}
    bool IstDruckbar() override;
    fw::TDruckEintraege GetEintraege() override;

private:
    bool pruefen_;
};

class TPD_Attentions : public fw::TDruckblock {
public:
    explicit TPD_Attentions(std::string BlockKey) : fw::TDruckblock("", false), blockKey_(std::move(BlockKey)) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

    // Bits 0-30 as letters with Ä, Ö, Ü for bits 26-28 in every language.
    static std::string Buchstaben(std::uint32_t Maske);

private:
    std::string blockKey_;
};

} // namespace rdtmod
