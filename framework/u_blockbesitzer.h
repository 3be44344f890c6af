#pragma once
// What blocks that several module families carry ask of the module that owns
// them: whether it shows them, whether one of its switches is on, and that
// their structure changed. A module that owns such blocks implements it; the
// blocks reach it through BlockBesitzer(Block), never by a cast to a module class.

#include "framework/umodul.h"

#include <string_view>

namespace fw {

class IBlockBesitzer {
public:
    virtual ~IBlockBesitzer() = default;
    // Whether the owner shows Block now (false: hidden and its exports not offered).
    virtual bool BlockZeigen(TBasisParam& Block) = 0;
    // Whether the owner's switch of that name is on; false for a switch it does not have.
    virtual bool SchalterEin(std::string_view Schalter) = 0;
    // The blocks changed their visibility or export offers: the host rebuilds its lists.
    virtual void StrukturGeaendertMelden() = 0;
};

// The owner interface of the block's module; null when it has none.
inline IBlockBesitzer* BlockBesitzer(const TBasisParam& Block) {
    return ModulSchnittstelle<IBlockBesitzer>(Block.Modul());
}

// Shown when the owner has no say; off when it lacks the switch.
inline bool BesitzerZeigt(TBasisParam& Block) {
    IBlockBesitzer* b = BlockBesitzer(Block);
    return !b || b->BlockZeigen(Block);
}
inline bool BesitzerSchalterEin(const TBasisParam& Block, std::string_view Schalter) {
    IBlockBesitzer* b = BlockBesitzer(Block);
    return b && b->SchalterEin(Schalter);
}
// The owner's structure-changed mark; without an interface the module's own.
inline void BesitzerStrukturGeaendert(const TBasisParam& Block) {
    if (IBlockBesitzer* b = BlockBesitzer(Block)) b->StrukturGeaendertMelden();
    else if (TModul* m = Block.Modul()) m->StrukturGeaendert = true;
}

} // namespace fw
