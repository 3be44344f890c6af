#pragma once
// A Word item whose value counts as 0 when the file has no valid "<Name>_Inhalt"
// (a plain Word item keeps its value then).

#include "framework/uparamitem_word.h"

namespace fw {

class TParamItemWordSpecial : public TParamItemWord {
public:
    explicit TParamItemWordSpecial(std::string_view Name) : TParamItemWord(Name) {}

protected:
    bool WerteLesen(const TSection& Sektion, const platform::IniFile* IniFile, int Modus) override;
};

} // namespace fw
