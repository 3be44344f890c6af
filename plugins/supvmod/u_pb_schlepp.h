#pragma once
// Drag pointers: smallest and largest value of a linked value since the last
// reset, their general block and their print blocks.
#include "edition.h"

#include "framework/u_druckblock.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"

namespace supvmod {

class TPB_SchleppAllgemein : public fw::TZeilenBlock {
public:
    explicit TPB_SchleppAllgemein(const TSupvEdition& Edition);
    fw::TJaNeinParameter& Ruecksetzen;  // a row of Eintraege

private:
    fw::TEintraege& bauen(const TSupvEdition& Edition);
};

class TPB_Schlepp : public TSupvZeilenBlock {
public:
    TPB_Schlepp(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    // Rows of Eintraege; kind and reset made but not listed in the builds
    // without them.
    fw::TParameter& RefString;
    fw::TImportParameter& Quelle;
    fw::TParameter& AnzNachStellen;
    fw::TAufzaehlParameter &IsCounter, &ResetTrigger;
    TExporte Exporte;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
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
