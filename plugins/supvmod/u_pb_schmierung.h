/*
 * Declares a parameter block whose public members are references to its rows, together with the
 * print blocks for it. Two flags fixed per unit, its number and whether it has a switch-off, steer
 * the private rules that decide which rows and exports are offered.
 */
#pragma once
// Turbine lubrication: the block of one lubrication unit and the print blocks.
#include "edition.h"

#include "framework/u_druckblock.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"

namespace supvmod {

class TPB_Schmierung : public TSupvZeilenBlock {
public:
    TPB_Schmierung(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    // The module's lubrication switch.
    void Einblenden(bool Wert);

    // Rows of Eintraege; the switch-off made but not listed in the builds
    // without it.
    fw::TJaNeinParameter& Inactive;
    fw::TParameter& RefString;
    fw::TImportParameter &ImpQb, &ImpV, &ImpOelfuellstand, &ImpUeberdruck, &ImpOelvolumen;
    fw::TAufzaehlParameter &KalZyklus, &KalWochentag;
    fw::TEinheitParameter &KalUhrzeit, &Volumen, &QbMin;
    fw::TParameter& Hubanzahl;
    fw::TEinheitParameter &HubAktiv, &HubInaktiv;
    fw::TParameter& HubAbweichungMax;
    fw::TJaNeinParameter &DeltaMaxHalten, &FuellstandHalten, &UeberdruckHalten, &StoerungHalten;
    // Made in the constructor; later changes concern their presence and not their number.
    TExporte Exporte;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    // True when the build has the switch-off and Inactive contains "1".
    bool aus();
    void sichtbarkeitsRegel();
    // Includes sichtbarkeitsRegel, so a caller need not run both.
    void abschaltRegel();
    int nummer_;
    bool mitAbschaltung_;
};

class TPD_AlleSchmierungen : public fw::TDruckblock {
public:
    TPD_AlleSchmierungen() : fw::TDruckblock("", false) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

class TPD_Schmierung : public fw::TDruckblock {
public:
    // Uses the same name as the parameter block of that number, for example Schmierung2; the two
    // spellings must stay equal.
    explicit TPD_Schmierung(int Nummer) : fw::TDruckblock("Schmierung" + std::to_string(Nummer), true) {}
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace supvmod
