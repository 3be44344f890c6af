#pragma once
// The general record "Allgemein": sockets, protocol, link-layer parameters,
// time-outs, address lengths and type identifications.

#include "framework/u_itemtabelle.h"

#include <span>
#include <vector>

namespace iec870 {

struct TIEC870Edition;

// A row of a record that only some editions carry (Merkmal null: every edition).
struct TEditionsItem {
    fw::TItemDef Def;
    bool TIEC870Edition::*Merkmal = nullptr;
};
// The rows the edition carries.
std::vector<fw::TItemDef> ItemsDerEdition(const TIEC870Edition& Edition, std::span<const TEditionsItem> Zeilen);

class TPO_Allgemein : public fw::TPO_Datensatz {
public:
    explicit TPO_Allgemein(const TIEC870Edition& Edition);
};

} // namespace iec870
