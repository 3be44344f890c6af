/*
 * Defines record 7 with a single reference item, which TPB_DSfG binds by name.
 */
#include "plugins/legalconv/u_po_dsfg.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

constexpr fw::TItemDef kItems[] = {Ref("InstanzRef")};

} // namespace

TPO_DSfG::TPO_DSfG() : fw::TPO_Datensatz("DSfG-Referenzen", 7, kItems) {}

} // namespace legalconv
