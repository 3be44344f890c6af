/*
 * Keeps two hash maps of plain pointers: names to objects, and each object asked about to the
 * items below it. Entries and lookups alike pass names through schluessel, so spellings that
 * differ only in case meet at one key. The index owns nothing it points to, and an object's entry
 * is found under its current name, so take an object out before it is renamed or destroyed.
 */
#include "framework/u_objektindex.h"

#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"
#include "platform/ansi.h"

namespace fw {

std::string TObjektIndex::schluessel(std::string_view Name) {
    return platform::ansiUpper(platform::utf8ToAnsi(Name));
}

void TObjektIndex::Eintragen(TParamObjekt& Objekt) { objekte_.emplace(schluessel(Objekt.Name), &Objekt); }

void TObjektIndex::MitKindernEintragen(TParamObjekt& Objekt) {
    Eintragen(Objekt);
    for (const TParamKind& kind : Objekt.GetKinder())
        if (TParamObjekt* o = kind.Objekt()) MitKindernEintragen(*o);
}

void TObjektIndex::Austragen(const TParamObjekt& Objekt) {
    const auto it = objekte_.find(schluessel(Objekt.Name));
    // The pointer comparison keeps a duplicate that Eintragen turned away from removing the first
    // object of its name.
    if (it != objekte_.end() && it->second == &Objekt) objekte_.erase(it);
}

void TObjektIndex::Setzen(TParamObjekt& Objekt) { objekte_[schluessel(Objekt.Name)] = &Objekt; }

void TObjektIndex::NameAustragen(std::string_view Name) { objekte_.erase(schluessel(Name)); }

TParamObjekt* TObjektIndex::Suche(std::string_view Name) const {
    const auto it = objekte_.find(schluessel(Name));
    return it == objekte_.end() ? nullptr : it->second;
}

void TObjektIndex::itemsEintragen(TParamObjekt& Objekt, TNamen& Namen) {
    for (const TParamKind& kind : Objekt.GetKinder()) {
        // A nested object is walked before its later siblings, and emplace keeps the first item of
        // a name.
        if (TParamObjekt* o = kind.Objekt()) itemsEintragen(*o, Namen);
        else if (TParamItem* i = kind.Item()) Namen.emplace(schluessel(i->Name), i);
    }
}

TParamItem* TObjektIndex::SucheItem(TParamObjekt& Objekt, std::string_view Name) {
    // Only an object not seen before is walked, so items it gains later are not found here.
    auto [eintrag, neu] = items_.try_emplace(&Objekt);
    if (neu) itemsEintragen(Objekt, eintrag->second);
    const auto it = eintrag->second.find(schluessel(Name));
    return it == eintrag->second.end() ? nullptr : it->second;
}

} // namespace fw
