#pragma once
// An index of a module's objects by name (without regard to case, as the
// framework compares names), for modules with many dynamic objects: binding
// every parameter by name then no longer walks the whole object list.

#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {

class TParamObjekt;

class TObjektIndex {
public:
    void Eintragen(TParamObjekt& Objekt);
    void Austragen(const TParamObjekt& Objekt);
    // The object of that name; null when none is entered.
    TParamObjekt* Suche(std::string_view Name) const;

private:
    static std::string schluessel(std::string_view Name);
    std::unordered_map<std::string, TParamObjekt*> objekte_;
};

} // namespace fw
