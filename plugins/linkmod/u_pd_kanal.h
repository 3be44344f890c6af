#pragma once
// The print of a channel: its protocol, base widths, groups with their member
// values, import values and export values, each shaped by its print block.

#include "framework/u_druckblock.h"

#include <string>

namespace linkmod {

class TPB_ImpGruppen;

class TPD_Kanal : public fw::TDruckblock {
public:
    using fw::TDruckblock::TDruckblock;
    fw::TDruckEintraege GetEintraege() override;
};

// One line per base-width range: the width, then "Register" and the range.
class TPD_Basisbreiten : public fw::TDruckblock {
public:
    using fw::TDruckblock::TDruckblock;
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

// A group with its trigger in the caption and one line per member value.
class TPD_Importgruppe : public fw::TDruckblock {
public:
    using fw::TDruckblock::TDruckblock;
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool IstGruppeVon(const TPB_ImpGruppen* GruppenListe) const;
};

// An import or export value without its defaults: no scaling 1, base 0,
// unchanged shift, and the clip bounds as one line when one is set. An import
// value shows its unit in the caption.
class TPD_Wert : public fw::TDruckblock {
public:
    explicit TPD_Wert(bool Import) : fw::TDruckblock("", true), import_(Import) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;

private:
    bool import_;
};

} // namespace linkmod
