/*
 * Gives the record its single item, the reference InstanzRef, independent of any edition.
 */
#include "plugins/convmod/u_po_dsfg.h"

#include "plugins/convmod/u_items.h"

namespace convmod {
namespace {

constexpr items::TItemDef kItems[] = {items::I("InstanzRef", items::TItemArt::Ref)};

} // namespace

TPO_DSfG::TPO_DSfG() : fw::TPO_Datensatz("DSfG-Referenzen", 7, kItems) {}

} // namespace convmod
