#pragma once
// Switches: five named switches with their access protection and export, or
// the single older block with the fixed revision switches.
#include "edition.h"

#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

namespace supvmod {

class TPB_Schalter : public fw::TParameterBlock {
public:
    explicit TPB_Schalter(int Nummer);
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    fw::TParameter NameP;
    fw::TAufzaehlParameter Schutz;
    TExporte Exporte;

private:
    int nummer_;
};

// The older editions' one block: never shown, two revision switches and three
// switches as exports, and (from 1.2 on) the revision switch's protection.
class TPB_SchalterAlt : public fw::TParameterBlock {
public:
    explicit TPB_SchalterAlt(bool MitSchutz);
    bool GetSichtbar() override { return false; }
    fw::TParamListe GetKinder() override;

    fw::TAufzaehlParameter Schutz;
    TExporte Exporte;

private:
    bool mitSchutz_;
};

// 0 independent, 1 user lock, 2 calibration lock.
void SchutzWerteFuellen(fw::TAufzaehlParameter& Parameter);

} // namespace supvmod
