/*
 * Builds the remote data transmission module from one edition row and answers what its blocks ask
 * about each other. The constructor creates the data records first, then the parameter blocks,
 * then the export points; the module owns them all, and the list getters hand out plain pointers.
 * Blocks reach the module through DfueModul and read connection type and modem type from it as
 * text. In the other direction the general block calls BloeckeFreigeben to show or hide its
 * sibling blocks, then SichtbarkeitAktualisieren when the connection type may have changed. The
 * edition is held by reference and must outlive the module.
 */
#include "plugins/rdtmod/u_dfue_modul.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/u_pb_allgemein.h"
#include "plugins/rdtmod/u_pb_dfue.h"
#include "plugins/rdtmod/u_pb_modem.h"
#include "plugins/rdtmod/u_pb_sap.h"
#include "plugins/rdtmod/u_pb_watchdog.h"
#include "plugins/rdtmod/u_pd_allgemein.h"
#include "plugins/rdtmod/u_pd_teilnehmer.h"
#include "plugins/rdtmod/u_po_datensaetze.h"
#include "plugins/rdtmod/u_texte.h"

#include "framework/u_zeilen.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uprofil.h"

#include <stdexcept>

namespace rdtmod {

// dynamic_cast yields null both for a null pointer and for a module of another class, so one test
// covers both.
TDfueModul& DfueModul(fw::TModul* Modul) {
    auto* m = dynamic_cast<TDfueModul*>(Modul);
    if (!m) throw std::logic_error("no remote data transmission module");
    return *m;
}

TDfueModul::TDfueModul(const TRdtEdition& Edition_) : fw::TModul(5), edition_(Edition_) {
    const TRdtEdition& e = edition_;
    Objekte.push_back(std::make_unique<TPO_Allgemein>(e.Allgemein));
    Objekte.push_back(std::make_unique<TPO_Dfue>(e.Dfue));
    for (int n = 1; n <= e.Teilnehmer; ++n) Objekte.push_back(std::make_unique<TPO_SAP>(e.Sap, n));
    Objekte.push_back(std::make_unique<TPO_Modem>(e.Modem));
    if (e.Watchdog.Bedeutung) Objekte.push_back(std::make_unique<TPO_Watchdog>(e.Watchdog));

    Allgemein = std::make_unique<TPB_Allgemein>(e);
    Dfue = std::make_unique<TPB_Dfue>(e);
    for (int n = 1; n <= e.Teilnehmer; ++n) Teilnehmer.push_back(std::make_unique<TPB_SAP>(e, n));
    Modem = std::make_unique<TPB_Modem>(e);
    if (e.Watchdog.Bedeutung) Watchdog = std::make_unique<TPB_Watchdog>();

    Exporte = std::make_unique<fw::TEintraege>();
    Exporte->ExporteBauen(e, fw::TBauplan{.Block = {}, .Objekt = e.Allgemein.Name}, e.Exporte);
}

// Tears down in reverse order of construction, the records last. Each reset leaves a null pointer,
// which the queries below test before use.
TDfueModul::~TDfueModul() {
    Exporte.reset();
    Watchdog.reset();
    Modem.reset();
    Teilnehmer.clear();
    Dfue.reset();
    Allgemein.reset();
    Objekte.clear();
}

// The order is that of the blocks in the module; the watchdog is appended only if the edition has
// one, so the list holds no null pointer.
fw::TParamListe TDfueModul::GetParameterListe() {
    fw::TParamListe liste{Allgemein.get(), Dfue.get()};
    for (const auto& t : Teilnehmer) liste.push_back(t.get());
    liste.push_back(Modem.get());
    if (Watchdog) liste.push_back(Watchdog.get());
    return liste;
}

fw::TObjektListe TDfueModul::GetObjektListe() {
    fw::TObjektListe liste;
    for (const auto& o : Objekte) liste.push_back(o.get());
    return liste;
}

// Keiner gives an empty list. Immer prints without asking the general block, and the two other
// rules print nothing at all unless that block is printable.
fw::TDruckbloecke TDfueModul::DruckbloeckeBauen(int) {
    fw::TDruckbloecke bloecke;
    const TDruckRegel regel = edition_.Druck;
    if (regel == TDruckRegel::Keiner) return bloecke;
    std::unique_ptr<fw::TDruckblock> allgemein;
    if (regel == TDruckRegel::Immer) {
        allgemein = std::make_unique<fw::TDruckblock>("ALLGEMEIN", true);
    } else {
        allgemein = std::make_unique<TPD_Allgemein>();
        if (!allgemein->IstDruckbar()) return bloecke;
    }
    bloecke.push_back(std::move(allgemein));
    bloecke.push_back(std::make_unique<fw::TDruckblock>("DFUE", true));
    for (const auto& t : Teilnehmer) {
        // The flag is true for WennAktiv alone. Each participant then decides for itself, so some
        // may be left out while DFUE and MODEM are still printed.
        auto sap = std::make_unique<TPD_Teilnehmer>(t->Name, regel == TDruckRegel::WennAktiv);
        if (sap->IstDruckbar()) bloecke.push_back(std::move(sap));
    }
    bloecke.push_back(std::make_unique<fw::TDruckblock>("MODEM", true));
    return bloecke;
}

std::string TDfueModul::GetSektionsPrefix() { return "RDTMOD"; }

std::string TDfueModul::GetModulBezeichnung() { return Text(1); }

std::string TDfueModul::GetAnschlusstyp() {
    // The item is missing in some editions, and the fallback "0" is also the type that counts as
    // not active.
    if (!Allgemein || !Allgemein->Anschlusstyp) return "0";
    return Allgemein->Anschlusstyp->GetInhalt();
}

std::string TDfueModul::GetModemtyp() {
    if (!Modem || !Modem->Modemtyp) return "0";
    return Modem->Modemtyp->GetInhalt();
}

bool TDfueModul::IstGSM() { return Modem && Modem->IstGSM(); }

// Shows or hides DFUE, the participants and the modem; the general block and the watchdog are not
// touched. With a connection type, Aktiv and type "2" show DFUE but hide the modem.
void TDfueModul::BloeckeFreigeben(bool Aktiv) {
    const auto setzen = [this](fw::TBasisParam* block, bool sichtbar) {
        // StrukturGeaendert is raised only on a real change, so repeated calls with the same state
        // do not report a new structure.
        if (!block || block->GetSichtbar() == sichtbar) return;
        block->SetSichtbar(sichtbar);
        StrukturGeaendert = true;
    };
    setzen(Dfue.get(), Aktiv);
    for (const auto& t : Teilnehmer) setzen(t.get(), Aktiv);
    const bool mitTyp = Allgemein && Allgemein->Anschlusstyp;
    setzen(Modem.get(), Aktiv && (!mitTyp || GetAnschlusstyp() == "1"));
}

void TDfueModul::SichtbarkeitAktualisieren() {
    if (Dfue) Dfue->SichtbarkeitAktualisieren();
    for (const auto& t : Teilnehmer) t->SichtbarkeitAktualisieren();
}

std::unique_ptr<fw::TModul> DfueModulErzeugen(const TRdtEdition& Edition_) {
    fw::TFrameworkProfil profil;
    profil.PinTexte = {.Titel = 63, .Label1 = 64, .Label2 = 65, .Ungleich = 58, .NurZiffern = 60};
    profil.PinMaxLaenge = 16;
    profil.OkString = 61;
    profil.AbbrechenString = 62;
    // The profile is set before the module is constructed, so it is in place when the constructor
    // builds the PIN item.
    fw::ProfilSetzen(profil);
    return std::make_unique<TDfueModul>(Edition_);
}

} // namespace rdtmod
