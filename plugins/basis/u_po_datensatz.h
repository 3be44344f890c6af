#pragma once
// A record whose items come from a table of the edition descriptor: the items
// are created, owned and listed in the table's order.

#include "plugins/basis/edition.h"

#include "framework/uparamobjekt.h"

#include <memory>
#include <string_view>
#include <vector>

namespace basis {

// The items of one table, created in its order; "%d" of a row that is no run
// takes Nummer.
class TItemListe {
public:
    TItemListe() = default;
    TItemListe(TItemTabelle Tabelle, int Nummer = 0) { Erzeugen(Tabelle, Nummer); }
    void Erzeugen(TItemTabelle Tabelle, int Nummer = 0);
    void KinderAnhaengen(fw::TParamKinder& Kinder) const;
    fw::TParamItem* Suche(std::string_view Name) const;
    const std::vector<std::unique_ptr<fw::TParamItem>>& Liste() const { return items_; }

private:
    std::vector<std::unique_ptr<fw::TParamItem>> items_;
};

// A new item for one row: its kind, limits, field length and first content.
std::unique_ptr<fw::TParamItem> ItemErzeugen(const TItemZeile& Zeile);

class TPO_Datensatz : public fw::TParamObjekt {
public:
    TPO_Datensatz(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items);
    fw::TParamKinder GetKinder() override;

protected:
    TItemListe Items;
};

} // namespace basis
