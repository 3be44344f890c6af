#pragma once
// The calculation module: a general cycle and 64 emulated counters, each formed
// from another module's counter reading and offered again as an export.

#include "calcmod/deliverables.h"
#include "calcmod/strings.h"

#include "framework/u_druckblock.h"
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/uimportpara.h"
#include "framework/u_zeilen.h"
#include "framework/umodul.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace calcmod {

inline constexpr int ZaehlerAnzahl = 64;

// The family has one edition and nothing that differs between editions.
struct TCalcEdition {};
KIVO_EDITIONEN(TCalcEdition)

class TPB_Allgemein : public fw::TZeilenBlock {
public:
    TPB_Allgemein();
};

class TPB_KontZaehler : public fw::TZeilenBlock {
public:
    explicit TPB_KontZaehler(int Nummer);
    std::string GetBezeichnung() override;
    // Linked through the integer-part input.
    bool IstVerknuepft() const;

    fw::TParameter* Bezeichnung_ = nullptr;
    fw::TImportParameter* ImpVk = nullptr;
    fw::TImportParameter* ImpNk = nullptr;
};

// Print block of a counter: printed only while linked, without the name line.
class TPD_Zaehler : public fw::TDruckblock {
public:
    using fw::TDruckblock::TDruckblock;
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

class TCalcModul : public fw::TModul {
public:
    TCalcModul();
    ~TCalcModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override { return "CALC"; }
    std::string GetModulBezeichnung() override;

private:
    std::unique_ptr<fw::TPO_Datensatz> allgemein_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> zaehler_;
    std::unique_ptr<TPB_Allgemein> blockAllgemein_;
    std::vector<std::unique_ptr<TPB_KontZaehler>> bloecke_;
};

// The module of a deliverable (KIVO_FAMILIE), its edition current and its
// string table set.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TCalcEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace calcmod
