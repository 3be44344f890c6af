#pragma once
// The recording module: five archives of fixed layout (name, depth and column
// names of each) and the module's DSfG references. No print blocks.

#include "registrierung/deliverables.h"
#include "registrierung/strings.h"

#include "framework/u_editionen.h"
#include "framework/u_festerblock.h"
#include "framework/u_zeilen.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace registrierung {

// The family has one edition and nothing that differs between editions.
struct TRegistrierungEdition {};
KIVO_EDITIONEN(TRegistrierungEdition)

// One archive: object, record code, block key and caption, its items (depth,
// name, then the columns) and its parameters (name, depth, then the columns).
struct TArchivDef {
    const char* Objekt;
    int Bedeutung;
    const char* Block;
    int Text;
    fw::TItemTabelle Items;
    std::span<const fw::TParamZeile<TRegistrierungEdition>> Zeilen;
};

std::span<const TArchivDef> Archive();

class TPB_Archivgruppe : public fw::TParameterBlock {
public:
    TPB_Archivgruppe(const TArchivDef& Def, const TRegistrierungEdition& Edition);
    fw::TParamListe GetKinder() override { return Eintraege.Liste(); }

    fw::TEintraege Eintraege;
};

class TPB_DSfG : public fw::TFesterBlock {
public:
    TPB_DSfG();
};

class TRegistrierungModul : public fw::TModul {
public:
    explicit TRegistrierungModul(const TRegistrierungEdition& Edition);
    ~TRegistrierungModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int) override { return {}; }
    std::string GetSektionsPrefix() override { return "L7-REC"; }
    std::string GetModulBezeichnung() override;

private:
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> objekte_;
    std::vector<std::unique_ptr<fw::TParameterBlock>> bloecke_;
};

// The module of a deliverable (KIVO_FAMILIE), its edition current and its
// string table set.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TRegistrierungEdition& Edition,
                                                const fw::TDeliverable& Deliverable);

} // namespace registrierung
