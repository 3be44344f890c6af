#pragma once
// The recording module: five archives of fixed layout (name, depth and column
// names of each) and the module's DSfG references. No print blocks.

#include "registrierung/deliverables.h"
#include "registrierung/strings.h"

#include "framework/u_editionen.h"
#include "framework/u_festerblock.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace registrierung {

// One column of an archive: parameter key, caption string, item.
struct TSpalte {
    const char* Schluessel;
    int Text;
    const char* Item;
};

// One archive: object, record code, block key and caption, and its items
// (depth, name, then the columns in the order of Spalten).
struct TArchivDef {
    const char* Objekt;
    int Bedeutung;
    const char* Block;
    int Text;
    fw::TItemTabelle Items;
    std::span<const TSpalte> Spalten;
};

std::span<const TArchivDef> Archive();

class TPB_Archivgruppe : public fw::TFesterBlock {
public:
    explicit TPB_Archivgruppe(const TArchivDef& Def);
};

class TPB_DSfG : public fw::TFesterBlock {
public:
    TPB_DSfG();
};

class TRegistrierungModul : public fw::TModul {
public:
    TRegistrierungModul();
    ~TRegistrierungModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke GetDruckbloecke(int) override { return {}; }
    std::string GetSektionsPrefix() override { return "L7-REC"; }
    std::string GetModulBezeichnung() override;

private:
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> objekte_;
    std::vector<std::unique_ptr<fw::TFesterBlock>> bloecke_;
};

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings);

} // namespace registrierung
