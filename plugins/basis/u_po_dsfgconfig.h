#pragma once
// The DSfG configuration record and the holder of one signature entity's items.

#include "plugins/basis/edition.h"

#include <array>
#include <memory>

namespace basis {

// The four signature items of entity n; not a parameter object of its own (its
// items are listed flat in the DSfG configuration's record).
class TSignaturinstanz {
public:
    TSignaturinstanz(int Nummer, TItemTabelle Items) : Items(Items, Nummer) {}
    TItemListe Items;
};

class TPO_DSfGConfig : public TPO_Datensatz {
public:
    TPO_DSfGConfig(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items,
                   TItemTabelle Signaturinstanz);
    fw::TParamKinder GetKinder() override;

private:
    std::array<std::unique_ptr<TSignaturinstanz>, 8> signaturen_;
};

} // namespace basis
