#pragma once
// The base of a module with dynamic records: it holds their reading
// (TDynamischeRecords), whose prefix is the module's section prefix, hands a
// binary record no object claimed to it and, when asked to, finds the
// module's objects by a name index of its own.

#include "framework/u_dynamisch.h"
#include "framework/u_objektindex.h"
#include "framework/umodul.h"

#include <string>
#include <utility>

namespace fw {

class TDynamischesModul : public TModul {
public:
    // Records' Neu and Leeren may reach the derived module: they run only
    // once it is made. MitNamen: SucheObjekt answers from Namen alone, which
    // the module keeps.
    TDynamischesModul(Word ModulId, TDynamischeRecords Records, bool MitNamen = false)
        : TModul(ModulId), Dynamisch(std::move(Records)), mitNamen_(MitNamen) {}

    std::string GetSektionsPrefix() override { return Dynamisch.Prefix(); }

    // A record of a known meaning makes a new object that reads it; any other
    // gets the framework's answer.
    bool NeuesObjektAusBinaer(TStream& Stream) override {
        const bool geerbt = TModul::NeuesObjektAusBinaer(Stream);
        return Dynamisch.AusBinaer(Stream).value_or(geerbt);
    }

    TParamObjekt* SucheObjekt(const std::string& Name) override {
        return mitNamen_ ? Namen.Suche(Name) : TModul::SucheObjekt(Name);
    }

protected:
    TDynamischeRecords Dynamisch;
    TObjektIndex Namen;

private:
    bool mitNamen_;
};

} // namespace fw
