#pragma once
// The small blocks: archive names with one archive-group export each, the
// external message imports and the never shown DSfG references.
#include "plugins/gcfrnt/u_bloecke.h"

namespace gcfrnt {

class TPB_Archiv : public TGcBlock {
public:
    TPB_Archiv();
};

class TPB_Meldungen : public TGcBlock {
public:
    TPB_Meldungen();
};

class TPB_DSfG : public TGcBlock {
public:
    TPB_DSfG();
    bool GetSichtbar() override;
};

} // namespace gcfrnt
