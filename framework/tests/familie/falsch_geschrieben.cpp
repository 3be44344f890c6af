// Must not compile: a feature row naming an edition the deliverable list lacks.
#include "probe/deliverables.h"

struct TDesc {
    bool Merkmal = false;
};

constexpr fw::TMerkmalZeile<TDesc, probe::TEdition> kFalsch[] = {
    {&TDesc::Merkmal, fw::TListe::Nur, {probe::TEdition::probe_100, probe::TEdition::probe_101}},
};
