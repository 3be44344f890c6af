/*
 * Creates the block for a channel kind through a table of function pointers indexed by the kind.
 * The template neu gives every block class the same creating function signature, so one table can
 * hold them all. A new kind needs its entry at exactly its own index, because nothing else ties
 * the number to the class.
 */
#include "plugins/basis/u_kanalarten.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_analogausgang.h"
#include "plugins/basis/u_pb_analogeingang.h"
#include "plugins/basis/u_pb_ezw.h"
#include "plugins/basis/u_pb_hartausgang.h"
#include "plugins/basis/u_pb_harteingang.h"
#include "plugins/basis/u_pb_impulsausgang.h"
#include "plugins/basis/u_pb_meldeausgang.h"
#include "plugins/basis/u_pb_meldeeingang.h"
#include "plugins/basis/u_pb_plivex.h"
#include "plugins/basis/u_pb_protokoll.h"
#include "plugins/basis/u_pb_pulsbreitenausgang.h"
#include "plugins/basis/u_pb_sick.h"
#include "plugins/basis/u_pb_widerstandseingang.h"

namespace basis {
namespace {

template <class T>
std::unique_ptr<TPB_EAKanal> neu(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanal, int Platz) {
    return std::make_unique<T>(Edition, Karte, Kanal, Platz);
}

using TErzeuger = std::unique_ptr<TPB_EAKanal> (*)(const TBasisEdition&, TPB_EAKarte*, int, int);

// Index = kind.
constexpr TErzeuger kErzeuger[] = {
    nullptr,
    nullptr,  // the pulse input has its own place
    neu<TPB_Impulsausgang>,
    neu<TPB_Meldeeingang>,
    neu<TPB_Meldeausgang>,
    neu<TPB_Analogeingang>,
    neu<TPB_Analogausgang>,
    neu<TPB_Widerstandseingang>,
    neu<TPB_Pulsbreitenausgang>,
    neu<TPB_EZW>,
    neu<TPB_HartEingang>,
    neu<TPB_HartAusgang>,
    neu<TPB_Protokoll>,
    neu<TPB_Plivex>,
    neu<TPB_Sick>,
};

} // namespace

std::unique_ptr<TPB_EAKanal> KanalartBlockErzeugen(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanal,
                                                   int Platz, int Art) {
    // The range is checked before the table is read. Kinds 0 and 1 are null entries and end here
    // too, while 5 reaches TPB_Analogeingang, whose definition carries the same number.
    if (Art < 0 || Art >= static_cast<int>(std::size(kErzeuger)) || !kErzeuger[Art]) return nullptr;
    if (!KanalartNachTyp(Edition, Art)) return nullptr;
    return kErzeuger[Art](Edition, Karte, Kanal, Platz);
}

} // namespace basis
