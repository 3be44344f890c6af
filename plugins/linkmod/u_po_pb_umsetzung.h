#pragma once
// The value conversions of the edition without channels: a record of one of
// three kinds (Bedeutung 11 to 13) taking one data point through its link and
// offering the converted value, and the block bound to it.

#include "plugins/linkmod/u_pb_gebunden.h"

#include "framework/u_itemtabelle.h"
#include "framework/uexportwert.h"

#include <cstdint>
#include <memory>

namespace linkmod {

// Kinds: 0 message to bit string, 1 bit string to bit string, 2 bit string to message.
constexpr std::int32_t BedeutungUmsetzung = 11;
constexpr int UmsetzungArten = 3;
bool IstUmsetzung(std::int32_t Bedeutung);

// A new record of kind Art and that running number; null for another kind.
std::unique_ptr<fw::TPO_Datensatz> UmsetzungSatzErzeugen(int Art, int Nummer);

class TPB_Umsetzung : public TPB_Gebunden {
public:
    TPB_Umsetzung(const TLinkEdition& Edition, int Art, int Nummer);
    ~TPB_Umsetzung() override;

    const int Art;
    fw::TParameter* Bezeichnung_ = nullptr;
    // "erzeugter Wert", named by the designation.
    fw::TExportwert* Erzeugt = nullptr;

    std::string GetInhalt() override;
    // The kind's caption with the designation when one is set.
    std::string GetBezeichnung() override;
    // Asks, then deletes the conversion through the module.
    bool Loeschen(bool NurLesen);
};

// The block of kind Art for the record of that number; null for another kind.
std::unique_ptr<TPB_Umsetzung> UmsetzungBlockErzeugen(const TLinkEdition& Edition, int Art, int Nummer);

} // namespace linkmod
