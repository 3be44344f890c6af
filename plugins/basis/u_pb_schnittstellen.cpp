/*
 * Offers the switches for the DSfG bus, COM2 and TCP/IP and keeps their number within the device's
 * limit. A switch is checked before it is set and may be rejected. Once set, it tells the system
 * module to show or hide the matching part and flags a structure change. A refresh repeats this
 * second step for the current contents.
 */
#include "plugins/basis/u_pb_schnittstellen.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/umeldung.h"
#include "framework/upara_JaNein.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;

// In the editions whose DSfG block holds the bus switch, the bus counts among
// the interfaces without a switch here.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".ANZ_SCHNITTSTELLEN", .Art = Param, .Bezeichnung = 435, .Item = "AnzahlSchnittstellen",
     .Objekt = "SysManager", .Hilfe = 5, .Sichtbar = false},
    {.Name = "DSFG.BUS_VORHANDEN", .Art = JaNein, .Bezeichnung = 179, .Item = "DSfGBusVorhanden",
     .Objekt = "DSfGConfig", .Hilfe = 30, .Ohne = &E::DSfGBusImDSfGBlock},
    {.Name = ".COM2_VORHANDEN", .Art = JaNein, .Bezeichnung = 295, .Item = "Com2Vorhanden", .Objekt = "COM2",
     .Hilfe = 30},
    {.Name = ".VORHANDEN", .Art = JaNein, .Bezeichnung = 291, .Item = "Vorhanden", .Objekt = "TCPIP", .Hilfe = 30},
};

// A null switch counts as absent, which covers editions where the bus row is not built.
bool ja(fw::TJaNeinParameter* p) { return p && p->GetInhalt() == "1"; }

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> SchnittstellenZeilen() { return kZeilen; }

TPB_Schnittstellen::TPB_Schnittstellen(const TBasisEdition& Edition)
    : fw::TZeilenBlock("SCHNITTSTELLEN", Text(301), fw::BearbeitungKeine) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Text = Text}, std::span(kZeilen));
    AnzSchnittstellen = Eintraege.P(".ANZ_SCHNITTSTELLEN");
    DSfGBus = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P("DSFG.BUS_VORHANDEN"));
    Com2 = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".COM2_VORHANDEN"));
    TcpIp = dynamic_cast<fw::TJaNeinParameter*>(Eintraege.P(".VORHANDEN"));
    // p is captured by value, so a switch passes itself to pruefen as Eigener. The list may
    // contain a null DSfGBus.
    for (fw::TJaNeinParameter* p : {DSfGBus, Com2, TcpIp})
        if (p) p->OnSetInhalt = [this, p](const std::string& t, bool& abgelehnt) { pruefen(p, t, abgelehnt); };
    if (DSfGBus)
        DSfGBus->OnInhaltGesetzt = [this](const std::string& t) {
            // The module is looked up when the handler runs, not while the block is being
            // constructed.
            SystemModul(Modul()).DSfGBusAnzeigen(t == "1");
            SystemModul(Modul()).StrukturGeaendert = true;
        };
    // COM2 and TCP/IP have rows in all editions, so no null test is needed, unlike for the bus.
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

// Only switching on can exceed the limit, so other texts pass at once. With a limit of 2 and the
// bus and COM2 on, setting TCP/IP to "1" counts 1 + 1 + 1 = 3, which shows the message and rejects
// the change.
void TPB_Schnittstellen::pruefen(fw::TJaNeinParameter* Eigener, const std::string& Text_, bool& Abgelehnt) {
    if (Text_ != "1") return;
    int max = Zahl(AnzSchnittstellen->GetInhalt());
    // A count of 0 is treated as a limit of two interfaces.
    if (max == 0) max = 2;
    // Starts at 1 for the switch being turned on. The loop skips it, so it is not counted twice if
    // it is already on.
    int anzahl = 1;
    for (fw::TJaNeinParameter* p : {DSfGBus, Com2, TcpIp})
        if (p && p != Eigener && ja(p)) ++anzahl;
    // Where the bus switch lives in the DSfG block, its state comes from the system module and
    // still uses up one interface.
    if (!DSfGBus && SystemModul(Modul()).DSfGBusVorhanden()) ++anzahl;
    if (anzahl > max) {
        fw::MeldungZeigen(TextFormatiert(436, {max}));
        Abgelehnt = true;
    }
}

void TPB_Schnittstellen::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Runs the handlers directly, without the limit check, so that the module's display matches
    // the refreshed contents. The constructor has given a handler to each switch that exists. This
    // also sets StrukturGeaendert on a refresh.
    for (fw::TJaNeinParameter* p : {Com2, TcpIp, DSfGBus})
        if (p) p->OnInhaltGesetzt(p->GetInhalt());
}

bool TPB_Schnittstellen::Com2Vorhanden() { return ja(Com2); }
// False where this block has no bus switch, even if the bus is present; pruefen asks the system
// module in that case.
bool TPB_Schnittstellen::DSfGBusVorhanden() { return ja(DSfGBus); }
bool TPB_Schnittstellen::TcpIpVorhanden() { return ja(TcpIp); }

} // namespace basis
