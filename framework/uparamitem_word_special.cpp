#include "framework/uparamitem_word_special.h"

namespace fw {

bool TParamItemWordSpecial::WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) {
    if (!TParamItemWord::WerteLesen(Sektion, IniFile, Modus)) return false;
    // 0 is subject to Min like any other value.
    SetAttribut("Inhalt", "0");
    return AttributLesen(Sektion, "Inhalt", false);
}

} // namespace fw
