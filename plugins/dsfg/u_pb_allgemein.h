#pragma once
// The general block: the entity reference, the representation switch and the
// module's two exports; never shown.

#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <functional>
#include <memory>
#include <vector>

namespace dsfg {

class TPB_Allgemein : public fw::TParameterBlock {
public:
    // Zeigen shows (true) or hides the representation blocks.
    TPB_Allgemein(bool MitSchalter, std::function<void(bool)> Zeigen);
    ~TPB_Allgemein() override;

    fw::TParamListe GetKinder() override;
    bool GetSichtbar() override { return false; }
    void Aktualisieren() override;
    void KeineExternenGesetzt(const std::string& Inhalt);

private:
    std::function<void(bool)> zeigen_;
    std::unique_ptr<fw::TParameter> referenz_;
    std::unique_ptr<fw::TParameter> keineExternen_;
    std::vector<std::unique_ptr<fw::TExportwert>> exporte_;
};

} // namespace dsfg
