#pragma once
// Small helpers of the family's blocks: parameters made and owned in creation
// order, export data points with their criteria, value lists from strings.
#include "plugins/gcfrnt/edition.h"

#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class TAufzaehlParameter;
}

namespace gcfrnt {

// A block whose children are listed in their own order while it owns its
// parameters in creation order.
class TGcBlock : public fw::TParameterBlock {
public:
    TGcBlock(std::string Name, std::string Bezeichnung, int Hilfe);
    ~TGcBlock() override;
    fw::TParamListe GetKinder() override;

    template <class T, class... Args>
    T* Neu(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T* r = p.get();
        eigene_.push_back(std::move(p));
        return r;
    }
    fw::TExportwert* Export(std::string Name, std::string Objekt, std::string Item, int Datentyp,
                            int Einheit = -1);

    // An owned parameter by its key; null when there is none.
    fw::TParameter* Eigener(const std::string& Schluessel) const;

    // Children in display order.
    fw::TParamListe Kinder;
    std::vector<std::unique_ptr<fw::TExportwert>> Exporte;

private:
    std::vector<std::unique_ptr<fw::TBasisParam>> eigene_;
};

void CodeWerte(fw::TAufzaehlParameter& Parameter, std::span<const TCodeText> Werte);
// "1=1" ... "n=n".
void ZahlWerte(fw::TAufzaehlParameter& Parameter, int Von, int Bis);
void Vorhanden(fw::TExportwert& Export, bool Wert);
// The structure-changed mark of the block's module.
void StrukturGeaendert(const fw::TBasisParam& Block);

} // namespace gcfrnt
