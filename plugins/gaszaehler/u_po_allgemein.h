#pragma once
// The general record: the module's switch and its DSfG reference.

#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamobjekt.h"

namespace gaszaehler {

class TPO_Allgemein : public fw::TParamObjekt {
public:
    TPO_Allgemein();
    fw::TParamKinder GetKinder() override;

    fw::TParamItemBool Aktiv{"Aktiv"};
    fw::TParamItemRef InstanzRef{"InstanzRef"};
};

} // namespace gaszaehler
