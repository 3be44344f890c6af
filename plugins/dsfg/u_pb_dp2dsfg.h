#pragma once
// Values of this device passed to the bus: a standard-query DEL (answered to
// other entities' standard queries) and a settings-telegram DEL (written into
// another entity). Both import the value and choose its type.

#include "plugins/dsfg/u_pb_sammlung.h"

#include "framework/uparaaufzaehl.h"

#include <cstdint>

namespace dsfg {

extern const TElementArt kStandardabfrageDEL;
extern const TElementArt kEinstellDEL;

class TPB_DP2DSfG : public TPB_Nummeriert {
public:
    TPB_DP2DSfG(int Nummer, const TDSfGEdition& Edition, const TElementArt& Art = kStandardabfrageDEL);
    ~TPB_DP2DSfG() override;

    void Aktualisieren() override;

    // The type (0 Messwert, 1 Zählwert, 2 Meldung, 3 Bitleiste) from the
    // DPTyp of the value's import.
    std::string TypLesen() const;
    // Sets the import's criteria and DPTyp for that type; a changed type
    // drops the link.
    void TypSetzen(const std::string& Typ);

    fw::TAufzaehlParameter& Typ() const { return *typ_; }

private:
    fw::TAufzaehlParameter* typ_ = nullptr;
};

} // namespace dsfg
