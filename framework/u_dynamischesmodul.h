#pragma once
// The base of a module with dynamic records: it holds their reading
// (TDynamischeRecords) and hands a binary record no object claimed to it.

#include "framework/u_dynamisch.h"
#include "framework/umodul.h"

#include <utility>

namespace fw {

class TDynamischesModul : public TModul {
public:
    // Records' Neu and Leeren may reach the derived module: they run only
    // once it is made.
    TDynamischesModul(Word ModulId, TDynamischeRecords Records)
        : TModul(ModulId), Dynamisch(std::move(Records)) {}

    // A record of a known meaning makes a new object that reads it; any other
    // gets the framework's answer.
    bool NeuesObjektAusBinaer(TStream& Stream) override {
        const bool geerbt = TModul::NeuesObjektAusBinaer(Stream);
        return Dynamisch.AusBinaer(Stream).value_or(geerbt);
    }

protected:
    TDynamischeRecords Dynamisch;
};

} // namespace fw
