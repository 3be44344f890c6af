/*
 * Adds up to four device objects to a channel object and reads defaults for both. The constructor
 * creates a device per address, each with the slot and number of its channel. The channel owns the
 * devices, lists them behind its own items, and has them read their defaults after its own are
 * done.
 */
#include "plugins/basis/u_po_harteingang.h"

#include "plugins/basis/u_texte.h"

#include "framework/umodul.h"

namespace basis {

constexpr fw::Word kHartDeviceBedeutung = 16;

TPO_HartDevice::TPO_HartDevice(const TBasisEdition& Edition, std::string_view Name, int Karte, int Kanal)
    : fw::TParamObjekt(Name, kHartDeviceBedeutung), Items(Edition.HartDevice) {
    // These items come from the edition's table and may be absent there, hence the check on each
    // lookup.
    if (fw::TParamItem* i = Items.Suche("Busadresse")) i->SetAttribut("Inhalt", std::to_string(Karte));
    if (fw::TParamItem* i = Items.Suche("Kanal")) i->SetAttribut("Inhalt", std::to_string(Kanal));
}

fw::TParamKinder TPO_HartDevice::GetKinder() {
    fw::TParamKinder kinder = fw::TParamObjekt::GetKinder();
    Items.KinderAnhaengen(kinder);
    return kinder;
}

bool TPO_HartDevice::LeseVorgaben(const platform::IniFile& IniFile) {
    if (!Modul()) return true;
    // The name has no slot, channel or address in it, so all devices under one module start from
    // the same defaults.
    const std::string sektion = Modul()->GetSektionsPrefix() + "_HARTdevice";
    bool ok = true;
    // Every item is read even after a failure, since the call stands to the left of "&& ok".
    for (const auto& item : Items.Liste()) ok = item->LeseIniSektion(sektion, IniFile, fw::ModusVorgaben) && ok;
    return ok;
}

TPO_Harteingang::TPO_Harteingang(const TBasisEdition& Edition, std::string_view Name, fw::Word Bedeutung, int Karte,
                                 int Kanal, const std::string& RefFormat, TItemTabelle Tabelle)
    : TPO_EAKanal(Edition, Name, Bedeutung, Karte, Kanal, RefFormat, Tabelle) {
    // All four pointers then stay null, which the loops over geraete_ allow for.
    if (edition_.Kanalmerkmale.HartEingangOhneGeraete) return;
    // For slot 1, channel 2 the names run from "HARTdevice [1/2] Adr 0" to "HARTdevice [1/2] Adr
    // 3".
    for (int adr = 0; adr < 4; ++adr)
        geraete_[adr] = std::make_unique<TPO_HartDevice>(
            edition_, Formatieren("HARTdevice [%d/%d] Adr %d", {Karte, Kanal, adr}), Karte, Kanal);
}

fw::TParamKinder TPO_Harteingang::GetKinder() {
    fw::TParamKinder kinder = TPO_EAKanal::GetKinder();
    for (const auto& g : geraete_)
        if (g) kinder.emplace_back(g.get());
    return kinder;
}

bool TPO_Harteingang::LeseVorgaben(const platform::IniFile& IniFile) {
    const bool ok = TPO_EAKanal::LeseVorgaben(IniFile);
    // The returned value covers the channel's own items; the devices are read whatever it is and
    // do not change it.
    for (const auto& g : geraete_)
        if (g) g->VorgabenLesen();
    return ok;
}

} // namespace basis
