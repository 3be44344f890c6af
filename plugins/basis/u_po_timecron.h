#pragma once
// The base system's record of the time settings.

#include "plugins/basis/edition.h"

namespace basis {

class TPO_Timecron : public TPO_Datensatz {
public:
    TPO_Timecron(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items)
        : TPO_Datensatz(Name, Bedeutung, Items) {}
};

} // namespace basis
