#pragma once
// One criterion of an export data point: a name and a value.

#include <string>

namespace fw {

struct TKriterium {
    TKriterium(std::string Name_, std::string Wert_) : Name(std::move(Name_)), Wert(std::move(Wert_)) {}
    std::string Name;
    std::string Wert;
};

} // namespace fw
