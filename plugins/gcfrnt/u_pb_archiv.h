#pragma once
// The small blocks: archive names with one archive-group export each, the
// external message imports and the never shown DSfG references.
#include "plugins/gcfrnt/u_bloecke.h"

namespace gcfrnt {

class TPB_Archiv : public TGcBlock {
public:
    explicit TPB_Archiv(const TGcFrntEdition& Edition);
};

class TPB_Meldungen : public TGcBlock {
public:
    explicit TPB_Meldungen(const TGcFrntEdition& Edition);
};

class TPB_DSfG : public TGcBlock {
public:
    explicit TPB_DSfG(const TGcFrntEdition& Edition);
    bool GetSichtbar() override;
};

} // namespace gcfrnt
