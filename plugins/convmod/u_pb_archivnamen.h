#pragma once
// The archive names of the converter ("ARCHIV" below the general block): one
// free name per archive offered to other modules. A name cleared by the user
// is put back to its fixed default; each name is the display name of its
// archive export and the one line of that archive's sub list.
#include "plugins/convmod/edition.h"

#include "framework/uparamblock.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {
class TParameter;
}

namespace convmod {

class TPB_Archivnamen : public fw::TParameterBlock {
public:
    TPB_Archivnamen(const TConvmodEdition& Edition, const TInstanz& Instanz);
    ~TPB_Archivnamen() override;

    fw::TParamListe GetKinder() override;
    // The line "caption<TAB>content" of the child with that P-number.
    void EichListeSammeln(fw::TStringListe& Liste, int PNummer) override;

    // The name parameter of an archive export item (null: none in this edition).
    fw::TParameter* NameVonExport(const std::string& Item) const;
    // The per-direction names of direction 1 or 2.
    std::vector<fw::TParameter*> NamenDerRichtung(int Richtung) const;

private:
    struct TName {
        std::unique_ptr<fw::TParameter> Parameter;
        const char* Export;
        int Richtung;  // 0: a single name
        int Rang;      // place in the child list
    };
    std::vector<TName> namen_;
};

} // namespace convmod
