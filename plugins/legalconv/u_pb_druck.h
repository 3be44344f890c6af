#pragma once
// The pressure transducer (object "Druck").
#include "plugins/legalconv/u_pb_aufnehmer.h"

namespace legalconv {

class TPB_Druck : public TPB_Aufnehmer {
public:
    explicit TPB_Druck(const TLegalconvEdition& Edition);
};

} // namespace legalconv
