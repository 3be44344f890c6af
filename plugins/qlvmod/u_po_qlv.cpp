#include "plugins/qlvmod/u_po_qlv.h"

#include "plugins/qlvmod/u_pb_tabelle.h"

namespace qlvmod {

TItemAuswahl::TItemAuswahl(std::span<const TQlvItem> Zeilen) {
    for (const TQlvItem& z : Zeilen)
        if (ZeileVorhanden(z.Nur, z.Ohne)) Auswahl.push_back(z.Def);
}

TPO_Qlv::TPO_Qlv(std::string_view Name_, fw::Word Bedeutung_, std::span<const TQlvItem> Zeilen)
    : TItemAuswahl(Zeilen), fw::TPO_Datensatz(Name_, Bedeutung_, Auswahl) {}

} // namespace qlvmod
