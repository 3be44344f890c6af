/*
 * Keeps the rows of a record whose Nur and Ohne conditions fit the edition, in table order, and
 * makes the framework's record from them.
 */
#include "plugins/qlvmod/u_po_qlv.h"

#include "framework/u_zeilen.h"

namespace qlvmod {

TItemAuswahl::TItemAuswahl(const TQlvEdition& Edition, std::span<const TQlvItem> Zeilen) {
    for (const TQlvItem& z : Zeilen)
        if (fw::ZeileVorhanden(Edition, z.Nur, z.Ohne)) Auswahl.push_back(z.Def);
}

TPO_Qlv::TPO_Qlv(const TQlvEdition& Edition, std::string_view Name_, fw::Word Bedeutung_,
                 std::span<const TQlvItem> Zeilen)
    : TItemAuswahl(Edition, Zeilen), fw::TPO_Datensatz(Name_, Bedeutung_, Auswahl) {}

} // namespace qlvmod
