// A module without parameters, objects or exports.
#include "framework/umodul.h"

namespace {

class TLeerModul : public fw::TModul {
public:
    TLeerModul() : fw::TModul(99) {}
    std::string GetSektionsPrefix() override { return "Leer"; }
    std::string GetModulBezeichnung() override { return "Leermodul"; }
};

} // namespace

std::unique_ptr<fw::TModul> fw::ModulErzeugen() { return std::make_unique<TLeerModul>(); }
