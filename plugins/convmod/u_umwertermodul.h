#pragma once
// What the module classes of the converter families share: the module of one
// converter instance, its section prefix from the instance, and the showing
// and hiding of its blocks for the general block.
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/umodul.h"
#include "framework/uprofil.h"

#include <string>

namespace convmod {

class TUmwerterModul : public fw::TModul, public IUmwerterModul {
public:
    explicit TUmwerterModul(const TInstanz& Instanz) : fw::TModul(Instanz.ModulId), instanz_(Instanz) {}

    std::string GetSektionsPrefix() override { return std::string(instanz_.Prefix).substr(0, 5); }
    void BloeckeZeigen() override { bloeckeSichtbar(true); }
    void BloeckeVerbergen() override { bloeckeSichtbar(false); }

protected:
    // Shows or hides the blocks the general block switches.
    virtual void bloeckeSichtbar(bool Wert) = 0;

    const TInstanz& instanz_;
};

// The converter families' framework profile, set before their module is made.
inline void UmwerterProfilSetzen() {
    fw::TFrameworkProfil profil;
    profil.ParameterHilfeKontext = 24;
    fw::ProfilSetzen(profil);
}

} // namespace convmod
