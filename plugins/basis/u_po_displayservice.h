#pragma once
// The base system's record of the switches and LEDs of the front panel.

#include "plugins/basis/edition.h"

namespace basis {

class TPO_DisplayService : public TPO_Datensatz {
public:
    TPO_DisplayService(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items)
        : TPO_Datensatz(Name, Bedeutung, Items) {}
};

} // namespace basis
