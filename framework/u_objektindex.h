#pragma once
// An index of a module's objects by name (without regard to case, as the
// framework compares names), for modules with many dynamic objects: binding
// every parameter by name then no longer walks the whole object list.

#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {

class TParamItem;
class TParamObjekt;

class TObjektIndex {
public:
    // An object that has a name already entered is not entered: the first of
    // several of one name is found, as a search in order finds it.
    void Eintragen(TParamObjekt& Objekt);
    // The object and its nested objects, depth first in child order.
    void MitKindernEintragen(TParamObjekt& Objekt);
    void Austragen(const TParamObjekt& Objekt);
    // For an index of unique names: the object replaces the one of its name,
    // and a name leaves whatever object it names.
    void Setzen(TParamObjekt& Objekt);
    void NameAustragen(std::string_view Name);
    void Leeren() { objekte_.clear(); }
    // The object of that name; null when none is entered.
    TParamObjekt* Suche(std::string_view Name) const;
    // The item of that name in Objekt, the one its SucheItem finds (nested
    // objects depth first in child order, the first of several of one name);
    // the object's items are entered at its first question.
    TParamItem* SucheItem(TParamObjekt& Objekt, std::string_view Name);

private:
    using TNamen = std::unordered_map<std::string, TParamItem*>;
    static std::string schluessel(std::string_view Name);
    static void itemsEintragen(TParamObjekt& Objekt, TNamen& Namen);
    std::unordered_map<std::string, TParamObjekt*> objekte_;
    std::unordered_map<const TParamObjekt*, TNamen> items_;
};

} // namespace fw
