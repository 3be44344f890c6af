#pragma once
// The general block "ALLGEMEIN" of the edition without channels: the one
// 3964R or RK512 link bound to the general object, and the three host exports.

#include "plugins/linkmod/u_pb_gebunden.h"

namespace linkmod {

// The host exports "Hostfehler", "Daten zum Host", "Daten vom Host" on the
// general object, each of data type 5.
void HostExporteAnlegen(fw::TEintraege& Ziel, const TLinkEdition& Edition);

class TPB_Allgemein : public TPB_Gebunden {
public:
    explicit TPB_Allgemein(const TLinkEdition& Edition);

    fw::TAufzaehlParameter* RK512 = nullptr;

    // The inherited refresh, then the RK512 flag of the current content.
    void Aktualisieren() override;
};

} // namespace linkmod
