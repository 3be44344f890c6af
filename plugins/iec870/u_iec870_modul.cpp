/*
 * Holds the plug-in's general record and block together with a changing set of information
 * objects, and hands them to the framework for reading, writing, printing and display. A read
 * starts by emptying the set and then asks for new objects through the callbacks given in the
 * constructor. The user's additions and deletions go through ExportAnlegen and ExportLoeschen,
 * which keep the name list, the numbering and StrukturGeaendert in step with the collection.
 * Listing and writing follow the sorted order of AlleExports, not the order of creation.
 */
#include "plugins/iec870/u_iec870_modul.h"

#include "plugins/iec870/edition.h"
#include "plugins/iec870/u_pb_allgemein.h"
#include "plugins/iec870/u_pb_export.h"
#include "plugins/iec870/u_po_allgemein.h"
#include "plugins/iec870/u_po_export.h"
#include "plugins/iec870/u_texte.h"

#include "framework/umeldung.h"
#include "framework/uprofil.h"


#include <stdexcept>

namespace iec870 {
namespace {

bool istExport(std::int32_t Bedeutung) { return Bedeutung == kBedeutungExport; }

} // namespace

// The callbacks handed to the base use AlleExports and Namen. AlleExports is made only in the
// body, so they must not run before construction has finished.
TIEC870Modul::TIEC870Modul(const TIEC870Edition& Edition)
    : fw::TDynamischesModul(27, fw::TDynamischeRecords(
                                    kPrefix, fw::TDynamischLesen::Ersetzen, istExport,
                                    [this](std::int32_t) -> fw::TParamObjekt* {
                                        // An object made by a read starts as type 4;
                                        // TPB_Export::datentypAbgleichen later takes the type from
                                        // the record's own item.
                                        ExportAnlegen(false, 4);
                                        return &AlleExports->Saetze.LetztesObjekt();
                                    },
                                    [this] { exporteEntfernen(); }),
                            true) {
    Allgemein = std::make_unique<TPO_Allgemein>(Edition);
    Namen.Setzen(*Allgemein);
    AllgemeinBlock = std::make_unique<TPB_Allgemein>(Edition);
    AlleExports = std::make_unique<TPB_AlleExports>(Edition);
}

// reset() nulls each pointer before it deletes, so a call that comes back during teardown meets
// the null checks in TKMesswert and the setters below.
TIEC870Modul::~TIEC870Modul() {
    AlleExports.reset();
    AllgemeinBlock.reset();
    Allgemein.reset();
}

fw::TParamListe TIEC870Modul::GetParameterListe() {
    fw::TParamListe liste = fw::TModul::GetParameterListe();
    liste.push_back(AllgemeinBlock.get());
    liste.push_back(AlleExports.get());
    return liste;
}

fw::TObjektListe TIEC870Modul::GetObjektListe() {
    fw::TObjektListe liste = fw::TModul::GetObjektListe();
    liste.push_back(Allgemein.get());
    for (const std::size_t i : AlleExports->Reihenfolge()) liste.push_back(&AlleExports->Saetze.Objekt(i));
    return liste;
}

fw::TDruckbloecke TIEC870Modul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke liste;
    if (Modus == 1) AlleExports->DruckbloeckeAnhaengen(liste);
    return liste;
}

// A failed base read ends here without a message. A failed read of the information objects is
// reported, yet what was read is still resolved before false is returned.
bool TIEC870Modul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    Dynamisch.LesenBeginnen(IniDatei, Modus);
    if (!fw::TModul::LeseIni(IniDatei, Modus)) return false;
    const bool ok = Dynamisch.IniLesen(IniDatei, Modus);
    if (!ok) fw::MeldungZeigen(fw::LeseFehler().Meldung());
    Aufloesen();
    return ok;
}

// The number written is the place in the sorted list, not the number the object was made with: if
// Export 3 sorts before Export 1, it is written as Export 1.
void TIEC870Modul::SchreibeIni(platform::IniFile& IniDatei, int Modus) {
    int nummer = 0;
    for (fw::TParamObjekt* o : GetObjektListe()) {
        if (auto* e = dynamic_cast<TPO_Export*>(o))
            fw::UnterNamenSchreiben(*e, "Export " + std::to_string(++nummer), kPrefix, IniDatei, Modus);
        else if (o)
            o->SchreibeIni(kPrefix, IniDatei, Modus);
    }
}

bool TIEC870Modul::SetBinaerdaten(const void* Puffer, std::int64_t Laenge) {
    Dynamisch.LesenBeginnen();
    return fw::TModul::SetBinaerdaten(Puffer, Laenge);
}

std::string TIEC870Modul::GetModulBezeichnung() { return Text(2); }

TPB_Export& TIEC870Modul::ExportAnlegen(bool Interaktiv, int Objekttyp) {
    const int n = NaechsteNummer;
    TPB_Export& block = AlleExports->SatzAnlegen(n, Objekttyp);
    TPO_Export* objekt = &AlleExports->Saetze.LetztesObjekt();
    // Ranks settle the order among equal sort keys, higher first. After two objects are read (-1,
    // -2) and two are added by the user (1, 2), the order is 2, 1, -1, -2: newest addition on top,
    // read objects in file order.
    objekt->Rang = Interaktiv ? ++neuester_ : --gelesen_;
    Namen.Setzen(*objekt);
    StrukturGeaendert = true;
    NaechsteNummer = n + 1;
    objekt->VorgabenLesen();
    if (Interaktiv) objekt->RefNrVergeben();
    return block;
}

// A block that is not in the collection is ignored. The name must be taken out before Loeschen, as
// it is read from the object itself. NaechsteNummer stays as it is, so a deleted number is not
// given out again until the set is emptied.
void TIEC870Modul::ExportLoeschen(TPB_Export* Block) {
    auto& saetze = AlleExports->Saetze;
    const int i = saetze.IndexVon(Block);
    if (i < 0) return;
    Namen.NameAustragen(saetze.Objekt(static_cast<std::size_t>(i)).Name);
    saetze.Loeschen(static_cast<std::size_t>(i));
    Aufloesen();
    StrukturGeaendert = true;
}

void TIEC870Modul::exporteEntfernen() {
    AlleExports->Saetze.Leeren();
    Namen.Leeren();
    // Leeren also dropped the general record's name, so it is entered again before any object gets
    // a name.
    Namen.Setzen(*Allgemein);
    NaechsteNummer = 1;
    neuester_ = gelesen_ = 0;
    StrukturGeaendert = true;
}

std::string TIEC870Modul::TKMesswert() { return AllgemeinBlock ? AllgemeinBlock->TKMesswert() : std::string(); }

void TIEC870Modul::SichtbarkeitAktualisieren() {
    if (AlleExports) AlleExports->SichtbarkeitAktualisieren();
}

void TIEC870Modul::ObjektAdressLaengeSetzen(int Anzahl) {
    if (AlleExports) AlleExports->ObjektAdressLaengeSetzen(Anzahl);
}

void TIEC870Modul::StationsAdressLaengeSetzen(int Anzahl) {
    if (AlleExports) AlleExports->StationsAdressLaengeSetzen(Anzahl);
}

TIEC870Modul& IEC870Modul(fw::TModul* Modul) {
    auto* m = dynamic_cast<TIEC870Modul*>(Modul);
    if (!m) throw std::logic_error("no IEC 870 module");
    return *m;
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TIEC870Edition& Edition, const fw::TDeliverable&) {
    fw::TFrameworkProfil profil{};
    profil.ParameterHilfeKontext = 5;
    fw::ProfilSetzen(profil);
    return std::make_unique<TIEC870Modul>(Edition);
}

} // namespace iec870
