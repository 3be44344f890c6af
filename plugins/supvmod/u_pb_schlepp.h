#pragma once
// Drag pointers: smallest and largest value of a linked value since the last
// reset, their general block and their print blocks.
#include "edition.h"

#include "framework/u_druckblock.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"

namespace supvmod {

class TPB_SchleppAllgemein : public fw::TParameterBlock {
public:
    TPB_SchleppAllgemein();
    fw::TParamListe GetKinder() override { return {&Ruecksetzen}; }
    fw::TJaNeinParameter Ruecksetzen;
};

class TPB_Schlepp : public fw::TParameterBlock {
public:
    TPB_Schlepp(int Nummer, bool MitTyp);
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    fw::TParameter RefString;
    fw::TImportParameter Quelle;
    fw::TParameter AnzNachStellen;
    fw::TAufzaehlParameter IsCounter, ResetTrigger;
    TExporte Exporte;

private:
    void typRegel();
    void exportRegel();
    int nummer_;
    bool mitTyp_;
};

class TPD_AlleSchleppzeiger : public fw::TDruckblock {
public:
    TPD_AlleSchleppzeiger() : fw::TDruckblock("", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Schleppzeiger : public fw::TDruckblock {
public:
    explicit TPD_Schleppzeiger(int Nummer) : fw::TDruckblock("SCHLEPPZEIGER" + std::to_string(Nummer), true) {}
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace supvmod
