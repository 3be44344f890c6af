#pragma once
// The texts of the communication client and the device information window,
// numbered as the host numbers them. Texts without a number of their own are
// kept from 9200 on; numbers this table does not hold come from the core's.

#include "host/core/HostTexte.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

enum KommText : int {
    TxtNegativeQuittung = 9200,   // "Negative Quittung!"
    TxtPositiveQuittung = 9201,   // "Positive Quittung!"
    TxtQuittung = 9202,           // "Quittung"
    TxtDaten = 9203,              // "Daten"
    TxtFehlerGeraeteKennung = 9204,
    TxtFehlerBereichsliste = 9205,
    TxtOk = 9206,                 // "&Ok"
    TxtBlockUnzugaenglich = 9207, // a shared-memory block that cannot be used
};

// The first of the board names (code 0); 9319 is the unknown board.
inline constexpr int TxtKartenBasis = 9300;

const std::string& KText(int nummer);
std::string KTextFormat(int nummer, std::initializer_list<platform::FormatArg> args);

} // namespace host
