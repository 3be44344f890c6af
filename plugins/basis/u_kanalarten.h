#pragma once
// The blocks of the channel kinds 2 to 14 by kind index.

#include <memory>

namespace basis {

class TPB_EAKanal;
class TPB_EAKarte;
struct TBasisEdition;

// The block of a kind 2..14 the edition knows; null for any other kind.
std::unique_ptr<TPB_EAKanal> KanalartBlockErzeugen(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanal,
                                                   int Kartenplatz, int Kanaltyp);

} // namespace basis
