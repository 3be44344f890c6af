#pragma once
// The archive module: 25 archive groups and the DSfG references.

#include "archiv/deliverables.h"
#include "archiv/strings.h"
#include "plugins/archiv/u_pb_archivgruppe.h"

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace archiv {

inline constexpr int GruppenAnzahl = 25;

struct TArchivEdition {
    // The DSfG references hold the MRG mode (MRGModus, .MRG_MODUS).
    bool MRGModus = true;
};

// The family's editions and the current one of this library, set before its
// module is made (the module gets the descriptor).
KIVO_EDITIONEN(TArchivEdition)

class TPB_DSfG : public fw::TZeilenBlock {
public:
    explicit TPB_DSfG(const TArchivEdition& Edition);
    bool GetSichtbar() override { return false; }
};

class TRegistrierungModul : public fw::TModul {
public:
    explicit TRegistrierungModul(const TArchivEdition& Edition);
    ~TRegistrierungModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override { return "Archiv"; }
    std::string GetModulBezeichnung() override;

private:
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> objekte_;
    std::unique_ptr<TPB_DSfG> dsfg_;
    std::vector<std::unique_ptr<TPB_Archivgruppe>> gruppen_;
};

// The module of a deliverable (KIVO_FAMILIE), its edition current and its
// string table set.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TArchivEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace archiv
