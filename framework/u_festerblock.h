#pragma once
// A block over a fixed list of children that it owns, in display order.

#include "framework/uparamblock.h"

#include <memory>
#include <utility>
#include <vector>

namespace fw {

class TFesterBlock : public TParameterBlock {
public:
    TFesterBlock(std::string Name, std::string Bezeichnung, std::uint8_t Bearbeitungsart = BearbeitungKeine)
        : TParameterBlock(std::move(Name), std::move(Bezeichnung), Bearbeitungsart) {}

    TParamListe GetKinder() override {
        TParamListe l;
        l.reserve(kinder_.size());
        for (auto& k : kinder_) l.push_back(k.get());
        return l;
    }

protected:
    // Appends a child made of the arguments; the block owns it.
    template <class T, class... Args>
    T& Neu(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& r = *p;
        kinder_.push_back(std::move(p));
        return r;
    }

private:
    std::vector<std::unique_ptr<TBasisParam>> kinder_;
};

} // namespace fw
