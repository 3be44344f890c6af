#pragma once
// The parameter object of a protocol: one device record whose items come
// from its kind's rows (head items, value sets, tail items).

#include "plugins/fxlink/u_protokollart.h"

#include "framework/uparamobjekt.h"

#include <memory>
#include <vector>

namespace fxlink {

struct TFxlinkEdition;

class TPO_Protokoll : public fw::TParamObjekt {
public:
    TPO_Protokoll(const TProtokollArt& Art, int Nummer, const TFxlinkEdition& Edition);
    ~TPO_Protokoll() override;

    const TProtokollArt& Art;

    fw::TParamKinder GetKinder() override;
    // Every item reads its keys from the kind's one defaults section (mode 5).
    bool LeseVorgaben(const platform::IniFile& IniFile) override;

private:
    std::vector<std::unique_ptr<fw::TParamItem>> items_;
};

} // namespace fxlink
