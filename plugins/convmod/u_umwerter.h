#pragma once
// The notices and queries a converter block sends its module. A block finds
// them with fw::ModulSchnittstelle<IUmwerterModul>(Modul()); the module forwards each
// to the block that owns the state. Defaults do nothing, so a module class
// offers only what its blocks need (the orifice converters run some of these
// blocks under their own module class).
#include <string>

namespace convmod {

class IUmwerterModul {
public:
    virtual ~IUmwerterModul() = default;

    virtual void BloeckeZeigen() {}
    virtual void BloeckeVerbergen() {}
    virtual void DruckEinheitMelden(int Einheit) {}
    virtual void ZweiFahrtrichtungenMelden(const std::string& Inhalt) {}
    virtual bool IstVmBerechnungAktiv() { return false; }
    virtual bool IstVeBerechnungAktiv() { return false; }
    virtual void QbMaxMelden(const std::string& Inhalt) {}
    virtual std::string GetQbMax() { return {}; }
    virtual void CoriolisMelden(bool Coriolis) {}
    virtual void DruckaufnehmerMelden(bool Verbunden) {}
    virtual void TemperaturaufnehmerMelden(bool Verbunden) {}
};

} // namespace convmod
