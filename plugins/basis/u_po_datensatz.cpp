/*
 * Turns the rows of an edition table into parameter items and lists them as children of a record.
 * The record's constructor expands the table, ItemErzeugen makes an item from each resulting row,
 * and the TItemListe keeps them in that order and owns them. GetKinder places plain pointers to
 * them behind the framework's own children.
 */
#include "plugins/basis/u_po_datensatz.h"

#include "framework/uparamitem.h"
#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_string.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"

namespace basis {

std::unique_ptr<fw::TParamItem> ItemErzeugen(const TItemZeile& Zeile) {
    const TItemDef& d = *Zeile.Def;
    const std::string& n = Zeile.Name;
    std::unique_ptr<fw::TParamItem> item;
    // A new TItemArt needs its case here: item starts as null and the steps after the switch use
    // it unchecked.
    switch (d.Art) {
    case TItemArt::Byte: item = std::make_unique<fw::TParamItemByte>(n); break;
    case TItemArt::Word: item = std::make_unique<fw::TParamItemWord>(n); break;
    case TItemArt::WordSpecial: item = std::make_unique<fw::TParamItemWordSpecial>(n); break;
    case TItemArt::DWord: item = std::make_unique<fw::TParamItemDWord>(n); break;
    case TItemArt::Int: item = std::make_unique<fw::TParamItemInt>(n); break;
    case TItemArt::Bool: item = std::make_unique<fw::TParamItemBool>(n); break;
    case TItemArt::String: item = std::make_unique<fw::TParamItemString>(n); break;
    case TItemArt::LongString: item = std::make_unique<fw::TParamItemLongString>(n); break;
    case TItemArt::Festpunkt: item = std::make_unique<fw::TParamItemFestpunkt>(n); break;
    case TItemArt::Export: item = std::make_unique<fw::TParamItemExport>(n, d.Einheit, d.DPTyp); break;
    case TItemArt::Import: item = std::make_unique<fw::TParamItemImport>(n, d.Einheit, d.DPTyp); break;
    }
    // Length 0 leaves the item's own limit in place; an item that is no text field fails the cast
    // and ignores the value.
    if (d.MaxLaenge)
        if (auto* text = dynamic_cast<fw::TParamItemTextFeld*>(item.get())) text->MaxLaenge = d.MaxLaenge;
    // The separate flags distinguish a limit of 0 from no limit at all.
    if (d.MitMin) item->SetMin(d.Min);
    if (d.MitMax) item->SetMax(d.Max);
    // A null Inhalt leaves the content the item was created with, whereas an empty string is set.
    if (d.Inhalt) item->SetAttribut("Inhalt", d.Inhalt);
    return item;
}

void TItemListe::Erzeugen(TItemTabelle Tabelle, int Nummer) {
    // Appends to what the list already holds, so a second call adds items and does not replace the
    // first ones.
    for (const TItemZeile& z : ItemsAusrollen(Tabelle, Nummer)) items_.push_back(ItemErzeugen(z));
}

void TItemListe::KinderAnhaengen(fw::TParamKinder& Kinder) const {
    // Ownership stays with items_; the pointers handed out must not be used after this list is
    // gone.
    for (const auto& i : items_) Kinder.emplace_back(i.get());
}

fw::TParamItem* TItemListe::Suche(std::string_view Name) const {
    // The first match in table order wins if two names are equal under NameGleich; without a match
    // the result is null.
    for (const auto& i : items_)
        if (fw::NameGleich(i->Name, Name)) return i.get();
    return nullptr;
}

TPO_Datensatz::TPO_Datensatz(std::string_view Name, fw::Word Bedeutung, TItemTabelle Tabelle)
    : fw::TParamObjekt(Name, Bedeutung), Items(Tabelle) {}

fw::TParamKinder TPO_Datensatz::GetKinder() {
    fw::TParamKinder kinder = fw::TParamObjekt::GetKinder();
    Items.KinderAnhaengen(kinder);
    return kinder;
}

} // namespace basis
