#pragma once
// The general block: the entity reference, the representation switch and the
// module's two exports; never shown.

#include "framework/u_zeilen.h"

#include <functional>

namespace dsfg {

struct TDSfGEdition;

class TPB_Allgemein : public fw::TZeilenBlock {
public:
    // Zeigen shows (true) or hides the representation blocks.
    TPB_Allgemein(const TDSfGEdition& Edition, std::function<void(bool)> Zeigen);
    ~TPB_Allgemein() override;

    bool GetSichtbar() override { return false; }
    void Aktualisieren() override;

    void KeineExternenGesetzt(const std::string& Inhalt);

private:
    std::function<void(bool)> zeigen_;
    fw::TParameter* keineExternen_ = nullptr;
};

} // namespace dsfg
