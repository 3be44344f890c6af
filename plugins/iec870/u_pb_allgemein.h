#pragma once
// The general block: sockets, protocol, link-layer parameters, time-outs, the
// lengths of the address fields and the type identifications.

#include "plugins/iec870/u_texte.h"

#include "framework/u_zeilen.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace iec870 {

struct TIEC870Edition;

class TPB_Allgemein : public fw::TZeilenBlock {
public:
    explicit TPB_Allgemein(const TIEC870Edition& Edition);

    // The children, then both address lengths passed on.
    void Aktualisieren() override;

    std::string TKMesswert() { return tkMesswert_->GetInhalt(); }
    fw::TParameter* BefehlKurz = nullptr;
    fw::TParameter* BefehlLang = nullptr;

private:
    void objektAdressLaengeMelden();
    void stationsAdressLaengeMelden();

    fw::TAufzaehlParameter* objLen_ = nullptr;
    fw::TAufzaehlParameter* statLen_ = nullptr;
    fw::TAufzaehlParameter* tkMesswert_ = nullptr;
};

// Whether Kleiner < Groesser, both read as decimal numbers with "." or ",".
bool StriktKleiner(const std::string& Kleiner, const std::string& Groesser);

} // namespace iec870
