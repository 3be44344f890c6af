/*
 * Sets up the gas-quality records by passing a name, a record code and an item table to the base
 * class. The reference and source records take their items from the layout, while the export
 * groups share the one table kept here.
 */
#include "plugins/qalink/u_po_gasqua.h"

#include "plugins/qalink/u_gasqua_layout.h"

namespace qalink {
namespace {

using fw::tabelle::Exp;

constexpr fw::TItemDef kExporte[] = {
    Exp("Exp_Gruppe", 7, 0),   Exp("Exp_Hon", 3, 6),      Exp("Exp_Rhon", 3, 5),      Exp("Exp_CO2", 3, 8),
    Exp("Exp_H2", 3, 8),       Exp("Exp_N2", 3, 8),       Exp("Exp_DV", 3, 0),        Exp("Exp_Alarm", 4, 0),
    Exp("Exp_Revision", 4, 0), Exp("Exp_Status", 5, 0),   Exp("Exp_CH4", 3, 8),       Exp("Exp_C2H6", 3, 8),
    Exp("Exp_C3H8", 3, 8),     Exp("Exp_nC4H10", 3, 8),   Exp("Exp_isoC4H10", 3, 8),  Exp("Exp_nC5H12", 3, 8),
    Exp("Exp_isoC5H12", 3, 8), Exp("Exp_nC6H14", 3, 8),   Exp("Exp_O2", 3, 8),        Exp("Exp_Ethen", 3, 8),
    Exp("Exp_Propen", 3, 8),   Exp("Exp_neoC5H12", 3, 8),
};
// Adding or dropping a row stops the build here, because an export group is defined as 22 data
// points.
static_assert(std::size(kExporte) == 22);

} // namespace

TPO_DSfG::TPO_DSfG(const TGasquaLayout& Layout) : fw::TPO_Datensatz("DSfG-Referenzen", 1, Layout.DSfG) {}

// Quelle selects just the name: two sources of one layout have the same items and the same record
// code.
TPO_Gasqua::TPO_Gasqua(const TGasquaLayout& Layout, int Quelle)
    : fw::TPO_Datensatz(QuellName(Quelle), static_cast<fw::Word>(Layout.Bedeutung), Layout.Quelle) {}

TPO_Gasqua_Exports::TPO_Gasqua_Exports(int Gruppe)
    : fw::TPO_Datensatz(fw::Formatieren("Gasqualitaet Exports %d", {Gruppe}), 3, kExporte) {}

} // namespace qalink
