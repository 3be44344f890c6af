#pragma once
// Data elements: a DEL of a query answer passed on as an export data point,
// and the IEC address answer computed from the elements.

#include "plugins/dsfg/u_pb_sammlung.h"

#include <cstdint>
#include <functional>
#include <string>

namespace dsfg {

// The IEC object address of a DEL; 0 when it has none (empty, a first letter
// other than a b c d e f h i q w, or a later character that is no lower-case
// letter).
std::int32_t DELZuIECAdresse(const std::string& DEL);

extern const TElementArt kAbfrageDatenelement;
extern const TElementArt kEinstellDatenelement;

class TPB_DSfG2DP : public TPB_Nummeriert {
public:
    TPB_DSfG2DP(int Nummer, const TDSfGEdition& Edition, const TElementArt& Art = kAbfrageDatenelement);

    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    void EinheitGesetzt(const std::string& Inhalt);
    void DatentypGesetzt(const std::string& Inhalt);

private:
    const TDSfGEdition& edition_;
};

// The IEC answer of an element: Art 1 its object address, Art 2 the station
// address of its telegram (Station gives a telegram's station address by the
// id of its group export); 0 for any other Art.
std::int32_t IECAntwort(const TPB_Nummeriert& Element, std::int32_t Art,
                        const std::function<int(std::int32_t)>& Station);

} // namespace dsfg
