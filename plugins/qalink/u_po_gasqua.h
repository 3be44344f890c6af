#pragma once
// The records of the gas quality: the DSfG references of the link module, one
// source record per source and one export record per export group.
#include "framework/u_itemtabelle.h"

namespace qalink {

struct TGasquaLayout;

// "DSfG-Referenzen", code 1: the entity reference and the module-wide switches.
class TPO_DSfG : public fw::TPO_Datensatz {
public:
    explicit TPO_DSfG(const TGasquaLayout& Layout);
};

// The record of source n ("Gasqualitaet", "Gasqualitaet2"), with the layout's
// items and record code.
class TPO_Gasqua : public fw::TPO_Datensatz {
public:
    explicit TPO_Gasqua(const TGasquaLayout& Layout, int Quelle = 1);
};

// "Gasqualitaet Exports n", code 3: the 22 export items of group n.
class TPO_Gasqua_Exports : public fw::TPO_Datensatz {
public:
    explicit TPO_Gasqua_Exports(int Gruppe);
};

} // namespace qalink
