#pragma once
// Memory budgets of the open parameter set and the archive-memory library that
// prices an archive's records in RAM and flash bytes.

#include "archivecalc/kivoarchiv.h"
#include "platform/dynlib.h"

#include <cstdint>
#include <string_view>

namespace host {

// Answers of a booking.
enum : int { BuchungOk = 111, BuchungAbgelehnt = 222 };

class TRessourcen {
public:
    TRessourcen();  // loads the library
    ~TRessourcen() = default;
    TRessourcen(const TRessourcen&) = delete;
    TRessourcen& operator=(const TRessourcen&) = delete;

    std::int32_t BudgetFlash = 0, BudgetRam = 0, BudgetFlash2 = 0;
    std::int32_t FreiFlash = 0, FreiRam = 0, FreiFlash2 = 0;
    platform::DynLib ArchivDLL;
    SpeicherArchivFn SpeicherArchiv = nullptr;

    void ArchivDLLLaden();
    // Throws KonvertierungsFehler for a budget that is no integer.
    void BudgetsLesen(std::string_view geraet, std::string_view version);
    // art: 1 RAM, 2 flash, 3 second flash; groesse the signed 16-bit record size,
    // anzahl the signed record count (negative releases).
    int Buchen(int art, std::int32_t groesse, std::int32_t anzahl);
    void Bedarf(int art, std::int32_t groesse, std::int32_t anzahl, std::int32_t& ram,
                std::int32_t& flash) const;
    bool HatBudget() const { return BudgetFlash > 0 || BudgetRam > 0 || BudgetFlash2 > 0; }
};

} // namespace host
