#include "plugins/basis/u_pb_tcpip.h"

#include "plugins/basis/u_texte.h"

#include "framework/u_ipparameter.h"
#include "framework/uexportwert.h"

namespace basis {

TPB_TCPIP::TPB_TCPIP() : fw::TParameterBlock("TCPIP", Text(289), fw::BearbeitungKeine) {
    auto ip = [this](const char* suffix, int text, const char* item) {
        auto p = std::make_unique<fw::TIPParameter>(Name + suffix, Text(text), "TCPIP", item, "Inhalt");
        p->SetSichtbar(false);
        p->HilfeKontext = 29;
        return p;
    };
    IpAdresse = ip(".IP_ADRESSE", 292, "IPAdresse");
    SubnetzMaske = ip(".SUBNETZ_MASKE", 293, "IPSubnetzMaske");
    GatewayAdresse = ip(".GATEWAY_ADRESSE", 294, "GatewayAdresse");
    for (int n = 0; n < 4; ++n) {
        const std::string nr = std::to_string(n);
        RefString[n] = std::make_unique<fw::TParameter>(Name + ".REFSTRING" + nr, TextFormatiert(300, {n + 1}),
                                                        fw::BearbeitungEdit, "TCPIP", "SocketRefString" + nr, "Inhalt");
        RefString[n]->HilfeKontext = 29;
        RefString[n]->OnInhaltGesetzt = [this](const std::string& t) { SocketNamenErgaenzen(t); };
    }
    for (int n = 0; n < 4; ++n) {
        auto& e = ExpSocketRef[n];
        e = std::make_unique<fw::TExportwert>(TextFormatiert(290, {n + 1}), "TCPIP", "ExpSocketRef" + std::to_string(n));
        e->Kriterien.SetKriterium("Datentyp", "7");
        e->Kriterien.SetKriterium("Art", "10");
        e->Kriterien.WertSetzen("vorhanden", "0");
        e->SetBezeichnungsParameter(RefString[n].get(), "%s");
    }
}

TPB_TCPIP::~TPB_TCPIP() = default;

fw::TParamListe TPB_TCPIP::GetKinder() {
    fw::TParamListe kinder{IpAdresse.get(), SubnetzMaske.get(), GatewayAdresse.get()};
    for (const auto& r : RefString) kinder.push_back(r.get());
    return kinder;
}

void TPB_TCPIP::Anzeigen(bool Vorhanden) {
    SetSichtbar(Vorhanden);
    for (fw::TBasisParam* p : GetKinder()) p->SetSichtbar(Vorhanden);
    for (const auto& e : ExpSocketRef) e->Kriterien.WertSetzen("vorhanden", Vorhanden ? "1" : "0");
}

void TPB_TCPIP::SocketNamenErgaenzen(const std::string& Text_) {
    if (!Text_.empty()) return;
    for (int n = 0; n < 4; ++n)
        if (RefString[n]->GetInhalt().empty()) RefString[n]->SetInhalt(TextFormatiert(290, {n + 1}));
}

} // namespace basis
