#include "plugins/linkmod/u_pb_allgemein.h"

#include "plugins/linkmod/u_hxlnkmodul.h"

#include "framework/ueinheitparameter.h"
#include "framework/upara_JaNein.h"

namespace linkmod {
namespace {

constexpr int kHilfe = 3;
constexpr int kEinheitMs = 22;
constexpr const char* kSatz = "Allgemein";

} // namespace

std::vector<std::unique_ptr<fw::TExportwert>> HostExporteAnlegen() {
    std::vector<std::unique_ptr<fw::TExportwert>> l;
    int text = 162;
    for (const char* item : {"ExpHostfehler", "ExpDatenZumHost", "ExpDatenVomHost"}) {
        auto e = std::make_unique<fw::TExportwert>(fw::LadeString(text++), kSatz, item);
        e->Kriterien.SetKriterium("Datentyp", "5");
        l.push_back(std::move(e));
    }
    return l;
}

TPB_Allgemein::TPB_Allgemein() : TPB_Gebunden("ALLGEMEIN", fw::LadeString(35), kSatz, kHilfe) {
    Bearbeitungsart = fw::BearbeitungKeine;
    const auto liste = [](fw::TAufzaehlParameter* p, std::initializer_list<std::pair<const char*, int>> werte) {
        for (const auto& [wert, t] : werte) p->WertHinzufuegen(std::string(wert) + "=" + fw::LadeString(t));
    };
    neu(std::make_unique<fw::TJaNeinParameter>(Name + ".MASTER_SLAVE", fw::LadeString(36), kSatz, "MasterSlave", "Inhalt"));
    liste(wahl(".BYTELAGE", 37, "Bytelage"), {{"0", 39}, {"1", 38}});
    liste(wahl(".SERKANAL", 40, "SerKanal"), {{"0", 50}, {"1", 42}, {"2", 43}, {"3", 41}});
    RK512 = static_cast<fw::TAufzaehlParameter*>(
        neu(std::make_unique<fw::TJaNeinParameter>(Name + ".RK512", fw::LadeString(44), kSatz, "RK512", "Inhalt")));
    RK512->OnInhaltGesetzt = [this](const std::string& t) { HxLnkModul(Modul()).RK512Anwenden(t == "1" ? 1 : 0); };
    liste(wahl(".SERBAUDRATE", 45, "SerBaudrate"), {{"0", 50}, {"2400", 46}, {"9600", 47}, {"19200", 48}, {"38400", 49}});
    neu(std::make_unique<fw::TEinheitParameter>(Name + ".TELEGRAMM_VERZOEGERUNG", fw::LadeString(77), kEinheitMs,
                                                fw::BearbeitungEdit, kSatz, "Telegrammverzoegerung", "Inhalt"));
    HostExporte = HostExporteAnlegen();
}

void TPB_Allgemein::Aktualisieren() {
    TPB_Gebunden::Aktualisieren();
    HxLnkModul(Modul()).RK512Anwenden(HxLnkModul(Modul()).IstRK512());
}

} // namespace linkmod
