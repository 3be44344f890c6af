#pragma once
// The orifice block "BLENDE" and the blocks of the three differential-pressure
// transmitters "DiffDruck<n>" (object "Blende").
#include "plugins/orifmod/u_pb_zeilen.h"

namespace orifmod {

class TPB_blende : public TPB_Zeilen {
public:
    explicit TPB_blende(const TOrifmodEdition& Edition);
    void Aktualisieren() override;
    // The one flow-direction import of older editions follows the second direction.
    void FahrtrichtungsimportZeigen(bool Wert);
};

class TPB_DiffDruck : public TPB_Zeilen {
public:
    TPB_DiffDruck(const TOrifmodEdition& Edition, int Nummer);
    void Aktualisieren() override;

private:
    // The nameplate and the two points show only while a transmitter is linked.
    void importGesetzt();
};

} // namespace orifmod
