#pragma once
// The monitoring editions of the 1.x line with the older gas quality: their
// creator, linked by those deliverables only.
#include "edition.h"

#include <memory>
#include <span>

namespace supvmod {

struct TGasquaFabrik;
// Sets the gas-quality texts of Edition in Sprache; the factory makes its
// record and block with the edition's layout.
const TGasquaFabrik& GasquaVorbereiten(TEdition Edition, fw::TSprache Sprache);

// The module of an edition with the older gas quality (its strings already set).
std::unique_ptr<fw::TModul> GasquaErzeugen(const TSupvEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace supvmod
