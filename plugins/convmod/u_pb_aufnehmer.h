#pragma once
// A transmitter block: the import of the measured value, its limits, the
// substitute value and the nameplate. Everything but the import shows only
// while a value is linked; the lower limits never exceed the upper ones.
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/uparamblock.h"

#include <span>

namespace convmod {

class TPB_Aufnehmer : public fw::TParameterBlock {
public:
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    const fw::TEintraege& Eintraege() const { return eintraege_; }
    bool IstVerbunden() const;

protected:
    TPB_Aufnehmer(const TConvmodEdition& Edition, const char* Block, int Bezeichnung, const char* Objekt,
                  std::span<const TParamZeile> Zeilen);
    // The import was set or refreshed.
    virtual void ImportGesetzt();
    // Tells the module whether the transmitter is linked.
    virtual void Melden(bool Verbunden) = 0;

    const TConvmodEdition& edition_;
    fw::TEintraege eintraege_;
};

} // namespace convmod
