#include "plugins/basis/u_pb_harteingang.h"

#include "plugins/basis/u_pb_hartdev.h"

namespace basis {

TPB_HartEingang::TPB_HartEingang(TPB_EAKarte* Karte_, int Kanal, int Platz) : TPB_EAKanal(Karte_, Kanal, Platz, 10) {
    for (int i = 0; i < 4; ++i) Geraete[i] = std::make_unique<TPB_HartDevice>(Karte, Kartenplatz, Kanalnummer, i);
}

TPB_HartEingang::~TPB_HartEingang() = default;

fw::TParamListe TPB_HartEingang::GetKinder() {
    fw::TParamListe kinder = TPB_EAKanal::GetKinder();
    for (const auto& g : Geraete) kinder.push_back(g.get());
    return kinder;
}

} // namespace basis
