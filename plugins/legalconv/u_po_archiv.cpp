/*
 * Defines the items of record 6 and passes them with its name and number to the generic record
 * class.
 */
#include "plugins/legalconv/u_po_archiv.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

// Exp_Vo carries unit 9 and data type 1, the same pair the meter's volume sources ask for. The
// interval needs a DWord because 4194304 does not fit into 16 bits.
constexpr fw::TItemDef kItems[] = {
    DWord("AufzeichnungsIntervall"),
    Export("Exp_Vo", 9, 1),
    Export("Exp_Qo", 4, 3),
    Export("Exp_Vb", 9, 1),
    Export("Exp_Vbs", 9, 1),
    Export("Exp_Vbg", 9, 1),
    Export("Exp_Qb", 4, 3),
    Export("Exp_Vn", 9, 1),
    Export("Exp_Vns", 9, 1),
    Export("Exp_Vng", 9, 1),
    Export("Exp_Qn", 4, 3),
    Export("Exp_Umwdruck", 1, 3),
    Export("Exp_Umwtemp", 3, 3),
    Export("Exp_Bitleiste", 17, 5),
    Export("Exp_k", 0, 3),
    Export("Exp_Zn", 0, 3),
    Ref("Messortkennung"),
    Ref("Gastagbeginn"),
};

} // namespace

TPO_Archiv::TPO_Archiv() : fw::TPO_Datensatz("Archiv", 6, kItems) {}

} // namespace legalconv
