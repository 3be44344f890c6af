#pragma once
// The analyser controller module: its records and its top-level blocks.

#include "plugins/qlvmod/edition.h"

#include "framework/umodul.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace qlvmod {

class TQLV_Ctr : public fw::TModul {
public:
    explicit TQLV_Ctr(const TQlvEdition& Edition);
    ~TQLV_Ctr() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    // The block of a kind; null when the edition has none.
    fw::TBasisParam* Block(TBlock Art) const;

private:
    const TQlvEdition& edition_;
    // Declared before the blocks: destroyed after them.
    std::vector<std::unique_ptr<fw::TParamObjekt>> objekte_;
    std::vector<std::unique_ptr<fw::TBasisParam>> bloecke_;
    std::vector<TBlock> arten_;
};

// The module of a deliverable made in process as its library makes it: its
// edition made current and the string table set with its text changes.
// Throws std::invalid_argument for a name the family does not list.
std::unique_ptr<fw::TModul> ModulErzeugen(std::string_view Deliverable, std::span<const fw::TStringEintrag> Strings);

} // namespace qlvmod
