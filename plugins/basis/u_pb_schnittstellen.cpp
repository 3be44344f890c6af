#include "plugins/basis/u_pb_schnittstellen.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/umeldung.h"
#include "framework/upara_JaNein.h"

namespace basis {
namespace {

bool ja(fw::TJaNeinParameter* p) { return p && p->GetInhalt() == "1"; }

} // namespace

TPB_Schnittstellen::TPB_Schnittstellen(const TBasisEdition& Edition)
    : fw::TParameterBlock("SCHNITTSTELLEN", Text(301), fw::BearbeitungKeine) {
    AnzSchnittstellen = std::make_unique<fw::TParameter>(Name + ".ANZ_SCHNITTSTELLEN", Text(435), fw::BearbeitungEdit,
                                                         "SysManager", "AnzahlSchnittstellen", "Inhalt");
    AnzSchnittstellen->SetSichtbar(false);
    AnzSchnittstellen->HilfeKontext = 5;

    // In the editions whose DSfG block holds the bus switch, the bus counts
    // among the interfaces without a switch here.
    if (!Edition.DSfGBusImDSfGBlock)
        DSfGBus = std::make_unique<fw::TJaNeinParameter>("DSFG.BUS_VORHANDEN", Text(179), "DSfGConfig",
                                                         "DSfGBusVorhanden", "Inhalt");
    Com2 = std::make_unique<fw::TJaNeinParameter>(Name + ".COM2_VORHANDEN", Text(295), "COM2", "Com2Vorhanden", "Inhalt");
    TcpIp = std::make_unique<fw::TJaNeinParameter>(Name + ".VORHANDEN", Text(291), "TCPIP", "Vorhanden", "Inhalt");
    for (fw::TJaNeinParameter* p : {DSfGBus.get(), Com2.get(), TcpIp.get()}) {
        if (!p) continue;
        p->HilfeKontext = 30;
        p->OnSetInhalt = [this, p](const std::string& t, bool& abgelehnt) { pruefen(p, t, abgelehnt); };
    }
    if (DSfGBus)
        DSfGBus->OnInhaltGesetzt = [this](const std::string& t) {
            SystemModul(Modul()).DSfGBusAnzeigen(t == "1");
            SystemModul(Modul()).StrukturGeaendert = true;
        };
    Com2->OnInhaltGesetzt = [this](const std::string& t) {
        SystemModul(Modul()).Com2Anzeigen(t == "1");
        SystemModul(Modul()).StrukturGeaendert = true;
    };
    TcpIp->OnInhaltGesetzt = [this](const std::string& t) {
        SystemModul(Modul()).TcpIpAnzeigen(t == "1");
        SystemModul(Modul()).StrukturGeaendert = true;
    };
}

TPB_Schnittstellen::~TPB_Schnittstellen() = default;

fw::TParamListe TPB_Schnittstellen::GetKinder() {
    if (!DSfGBus) return {AnzSchnittstellen.get(), Com2.get(), TcpIp.get()};
    return {AnzSchnittstellen.get(), DSfGBus.get(), Com2.get(), TcpIp.get()};
}

void TPB_Schnittstellen::pruefen(fw::TJaNeinParameter* Eigener, const std::string& Text_, bool& Abgelehnt) {
    if (Text_ != "1") return;
    int max = Zahl(AnzSchnittstellen->GetInhalt());
    if (max == 0) max = 2;
    int anzahl = 1;
    for (fw::TJaNeinParameter* p : {DSfGBus.get(), Com2.get(), TcpIp.get()})
        if (p && p != Eigener && ja(p)) ++anzahl;
    if (!DSfGBus && SystemModul(Modul()).DSfGBusVorhanden()) ++anzahl;
    if (anzahl > max) {
        fw::MeldungZeigen(TextFormatiert(436, {max}));
        Abgelehnt = true;
    }
}

void TPB_Schnittstellen::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    for (fw::TJaNeinParameter* p : {Com2.get(), TcpIp.get(), DSfGBus.get()})
        if (p) p->OnInhaltGesetzt(p->GetInhalt());
}

bool TPB_Schnittstellen::Com2Vorhanden() { return ja(Com2.get()); }
bool TPB_Schnittstellen::DSfGBusVorhanden() { return ja(DSfGBus.get()); }
bool TPB_Schnittstellen::TcpIpVorhanden() { return ja(TcpIp.get()); }

} // namespace basis
