#pragma once
// The calculation block of one stream: the settings of the dew-point,
// condensate and viscosity calculations, and their results as exports.
#include "plugins/gcfrnt/u_bloecke.h"

namespace gcfrnt {

class TPB_Berechnungen : public TGcBlock {
public:
    TPB_Berechnungen(char Strom, const TGcFrntEdition& Edition);
    ~TPB_Berechnungen() override;
    // Shows or hides the block and offers or withdraws its exports.
    void SichtbarSetzen(bool Wert);
};

} // namespace gcfrnt
