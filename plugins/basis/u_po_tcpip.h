#pragma once
// The base system's record of the TCP/IP and mobile-radio settings.

#include "plugins/basis/edition.h"

namespace basis {

class TPO_TCPIP : public TPO_Datensatz {
public:
    TPO_TCPIP(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items)
        : TPO_Datensatz(Name, Bedeutung, Items) {}
};

} // namespace basis
