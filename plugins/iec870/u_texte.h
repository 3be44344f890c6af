#pragma once
// Texts of the IEC 60870-5-104 plug-in and the parameter list a block owns.

#include "framework/uparabasis.h"
#include "framework/ustrings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace iec870 {

inline std::string Text(int Nummer) { return fw::LadeString(Nummer); }
using fw::TextFormatiert;

// The parameters of a block in display order, owned.
class TParameterListe {
public:
    // A parameter of class P named Block + Schluessel, bound to attribute
    // Attribut of item Item of object Objekt; the arguments between caption
    // and object are P's own.
    template <class P, class... Args>
    P* Neu(const std::string& Name, const std::string& Bezeichnung, Args&&... args) {
        auto p = std::make_unique<P>(Name, Bezeichnung, std::forward<Args>(args)...);
        P* roh = p.get();
        Kinder.push_back(roh);
        eigene_.push_back(std::move(p));
        return roh;
    }
    fw::TParamListe Kinder;

private:
    std::vector<std::unique_ptr<fw::TBasisParam>> eigene_;
};

} // namespace iec870
