#pragma once
// A text in a 64-byte device field (at most 63 characters).

#include "framework/uparamitem_string.h"

namespace fw {

class TParamItemLongString : public TParamItemTextFeld {
public:
    explicit TParamItemLongString(std::string_view Name) : TParamItemTextFeld(Name, 64, 63) {}
};

} // namespace fw
