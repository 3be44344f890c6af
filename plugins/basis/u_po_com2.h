#pragma once
// The base system's record of the serial interface COM2.

#include "plugins/basis/edition.h"

namespace basis {

class TPO_COM2 : public TPO_Datensatz {
public:
    TPO_COM2(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items)
        : TPO_Datensatz(Name, Bedeutung, Items) {}
};

} // namespace basis
