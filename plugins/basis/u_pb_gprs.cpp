#include "plugins/basis/u_pb_gprs.h"

#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/u_ipparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/upara_pin.h"

namespace basis {
namespace {

constexpr const char* kObjekt = "TCPIP";

template <class P>
std::unique_ptr<P> hilfe(std::unique_ptr<P> p, int kontext) {
    p->HilfeKontext = kontext;
    return p;
}

} // namespace

TPB_GPRS::TPB_GPRS() : fw::TParameterBlock("GPRS", Text(417), fw::BearbeitungKeine) {
    const std::string n = Name;
    Vorhanden = hilfe(std::make_unique<fw::TJaNeinParameter>(n + ".VORHANDEN", Text(434), kObjekt, "GprsVorhanden", "Inhalt"), 5);
    Vorhanden->SetSichtbar(false);
    ImpConfigSocket = hilfe(std::make_unique<fw::TImportParameter>(n + ".IMP_CONFIG_SOCKET", Text(418), kObjekt,
                                                                   "ImpConfigSocket", "Inhalt"), 5);
    ImpConfigSocket->MoeglicheInhalte = {"Datentyp=7", "Art=10"};
    ImpConfigSocket->OnInhaltGesetzt = [this](const std::string&) { KonfigSocketGeaendert(); };
    Pin = hilfe(std::make_unique<fw::TPinParameter>(n + ".PIN", Text(419), kObjekt, "Pin", "Inhalt"), 34);
    Apn = hilfe(std::make_unique<fw::TParameter>(n + ".APN", Text(420), fw::BearbeitungEdit, kObjekt, "Apn", "Inhalt"), 34);
    Benutzer = hilfe(std::make_unique<fw::TParameter>(n + ".BENUTZER", Text(421), fw::BearbeitungEdit, kObjekt,
                                                      "Benutzer", "Inhalt"), 34);
    Passwort = hilfe(std::make_unique<fw::TPinParameter>(n + ".PASSWORT", Text(422), kObjekt, "Passwort", "Inhalt"), 34);
    Passwort->NurZiffern = false;
    RouterIp = hilfe(std::make_unique<fw::TIPParameter>(n + ".ROUTER_IP", Text(423), kObjekt, "RouterIP", "Inhalt"), 5);
    PaketTimeout = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".PAKET_TIMEOUT", Text(424), 22, fw::BearbeitungEdit,
                                                                 kObjekt, "PaketTimeout", "Inhalt"), 34);
    StreamTimeout = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".STREAM_TIMEOUT", Text(425), 30,
                                                                  fw::BearbeitungEdit, kObjekt, "StreamTimeout", "Inhalt"), 34);
    Csd = hilfe(std::make_unique<fw::TJaNeinParameter>(n + ".CSD", Text(437), kObjekt, "CSD", "Inhalt"), 34);
    PingAddr = hilfe(std::make_unique<fw::TIPParameter>(n + ".PING_ADDR", Text(438), kObjekt, "PingAddr", "Inhalt"), 34);
    PingAddr2 = hilfe(std::make_unique<fw::TIPParameter>(n + ".PING_ADDR2", Text(443), kObjekt, "PingAddr2", "Inhalt"), 34);
    PingInterval = hilfe(std::make_unique<fw::TEinheitParameter>(n + ".PING_INTERVAL", Text(444), 30, fw::BearbeitungEdit,
                                                                 kObjekt, "PingInterval", "Inhalt"), 34);
    const std::pair<const char*, int> leds[] = {{"ExpMobilfunkLed", 426}, {"ExpOnlineLed", 427}, {"ExpDfueVerbundenLed", 433}};
    for (std::size_t i = 0; i < Leds.size(); ++i) {
        Leds[i] = std::make_unique<fw::TExportwert>(Text(leds[i].second), kObjekt, leds[i].first);
        Leds[i]->Kriterien.SetKriterium("Datentyp", "5");
        Leds[i]->Kriterien.WertSetzen("vorhanden", "0");
    }
}

TPB_GPRS::~TPB_GPRS() = default;

fw::TParamListe TPB_GPRS::GetKinder() {
    return {Vorhanden.get(), ImpConfigSocket.get(), Pin.get(),      Apn.get(),      Benutzer.get(),
            Passwort.get(),  RouterIp.get(),        PaketTimeout.get(), StreamTimeout.get(), Csd.get(),
            PingAddr.get(),  PingAddr2.get(),       PingInterval.get()};
}

bool TPB_GPRS::GetSichtbar() { return Vorhanden->GetInhalt() == "1"; }

void TPB_GPRS::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    KonfigSocketGeaendert();
}

void TPB_GPRS::KonfigSocketGeaendert() {
    const bool verbunden = ImpConfigSocket->IstVerknuepft();
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{
             Apn.get(), Benutzer.get(), PaketTimeout.get(), Passwort.get(), Pin.get(), RouterIp.get(),
             StreamTimeout.get(), Csd.get(), PingAddr.get(), PingAddr2.get(), PingInterval.get()})
        p->SetSichtbar(verbunden);
    for (const auto& e : Leds) e->Kriterien.WertSetzen("vorhanden", verbunden ? "1" : "0");
    SystemModul(Modul()).StrukturGeaendert = true;
}

} // namespace basis
