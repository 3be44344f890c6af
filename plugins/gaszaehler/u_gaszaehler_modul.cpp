/*
 * Owns the general record with its block and the three collections, and creates, reads, limits and
 * deletes the records in them. Every record comes into being through Anlegen, whether the user, a
 * settings file or a binary image asks for it, and takes its number from one counter shared by all
 * kinds. A read first drops the dynamic records, then creates one per section or image entry and
 * fills it over the template's defaults. While a read runs, the parsed defaults file is kept in
 * vorgaben_, which Anlegen uses when it is there.
 */
#include "plugins/gaszaehler/u_gaszaehler_modul.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_pb_allgemein.h"
#include "plugins/gaszaehler/u_pb_eintrag.h"
#include "plugins/gaszaehler/u_pb_sammlung.h"
#include "plugins/gaszaehler/u_po_allgemein.h"
#include "plugins/gaszaehler/u_texte.h"

#include "framework/umeldung.h"
#include "framework/uprofil.h"
#include "framework/uvariabeldatei.h"

#include <cstdio>
#include <stdexcept>

namespace gaszaehler {

namespace {

// The kind of a record code; -1 for none of the three.
int artVon(std::int32_t Bedeutung) {
    // The kinds count from 0 and the codes from 2, so code 4 gives 2. Callers must check for -1
    // before they use the result as a TArt.
    for (int a = 0; a < ArtAnzahl; ++a)
        if (kArten[a].Bedeutung == Bedeutung) return a;
    return -1;
}

} // namespace

// The callbacks capture this before the collections exist, so they may run only after
// construction. The creating one casts the result of artVon unchecked and relies on the test for
// known codes passed before it. Edition is kept as a reference and must outlive the module.
TGaszaehlerModul::TGaszaehlerModul(const TGaszaehlerEdition& Edition_)
    : fw::TDynamischesModul(26, fw::TDynamischeRecords(
                                    kPrefix, fw::TDynamischLesen::Ersetzen,
                                    [](std::int32_t b) { return artVon(b) >= 0; },
                                    [this](std::int32_t b) -> fw::TParamObjekt* {
                                        const TArt art = static_cast<TArt>(artVon(b));
                                        Anlegen(art, false);
                                        return &Sammlung(art).Saetze.LetztesObjekt();
                                    },
                                    [this] { dynamischeEntfernen(); }),
                            true),
      Edition(Edition_) {
    Allgemein = std::make_unique<TPO_Allgemein>();
    Namen.Setzen(*Allgemein);
    AllgemeinBlock = std::make_unique<TPB_Allgemein>(Edition);
    sammlungen_[0] = std::make_unique<TPB_AlleGaszaehler>(Edition);
    sammlungen_[1] = std::make_unique<TPB_AlleSummenzaehler>(Edition);
    sammlungen_[2] = std::make_unique<TPB_AlleGasbeschaffenheiten>(Edition);
}

TGaszaehlerModul::~TGaszaehlerModul() {
    // The records and their blocks go first, then the general block, and the general record last.
    for (auto& s : sammlungen_) s.reset();
    AllgemeinBlock.reset();
    Allgemein.reset();
}

fw::TParamListe TGaszaehlerModul::GetParameterListe() {
    fw::TParamListe liste{AllgemeinBlock.get()};
    for (const auto& s : sammlungen_) liste.push_back(s.get());
    return liste;
}

// The general record leads and the kinds follow in the order of TArt, not in the order of
// creation.
fw::TObjektListe TGaszaehlerModul::GetObjektListe() {
    fw::TObjektListe liste{Allgemein.get()};
    for (const auto& s : sammlungen_)
        for (TPO_Zaehlersatz* o : s->Saetze.Objekte()) liste.push_back(o);
    return liste;
}

fw::TDruckbloecke TGaszaehlerModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke liste = fw::TModul::DruckbloeckeBauen(Modus);
    if (Modus == 1)
        for (const auto& s : sammlungen_) s->DruckbloeckeAnhaengen(liste);
    return liste;
}

bool TGaszaehlerModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    // This comes before the base read, so the module's own records are read into a module without
    // old dynamic ones.
    Dynamisch.LesenBeginnen(IniDatei, Modus);
    if (!fw::TModul::LeseIni(IniDatei, Modus)) return false;
    vorgabenOeffnen();
    // The general record's section belongs to the base read, whatever meaning it claims.
    bool ok = true;
    for (const fw::TDynamischeSektion& s :
         fw::DynamischeSektionen(IniDatei, kPrefix, [](std::int32_t b) { return artVon(b) >= 0; })) {
        if (fw::NameGleich(s.Name, Allgemein->Name)) continue;
        const TArt art = static_cast<TArt>(artVon(s.Bedeutung));
        // The record is created with its defaults first; the section is then read over them, so
        // keys it lacks keep the default. Reference numbers are not assigned anew here.
        Anlegen(art, false);
        if (!fw::AusSektionLesen(Sammlung(art).Saetze.LetztesObjekt(), kPrefix, s, IniDatei, Modus)) {
            ok = false;
            break;
        }
    }
    // Dropped after a failure too, so that a record the user adds later reads the defaults file as
    // it is then. Records read before the failure stay, and their links are still resolved below.
    vorgaben_.reset();
    if (!ok) fw::MeldungZeigen(fw::LeseFehler().Meldung());
    // The limits hold for the dialog only: a file is read whole.
    for (int a = 0; a < ArtAnzahl; ++a) {
        const TArt art = static_cast<TArt>(a);
        const std::size_t anzahl = Sammlung(art).Saetze.Anzahl();
        if (anzahl > static_cast<std::size_t>(Grenze(art)))
            std::fprintf(stderr, "%s: %zu records of code %d read, more than the %d the dialog allows\n",
                         Edition.Name, anzahl, kArten[a].Bedeutung, Grenze(art));
    }
    Aufloesen();
    return ok;
}

bool TGaszaehlerModul::SetBinaerdaten(const void* Puffer, std::int64_t Laenge) {
    Dynamisch.LesenBeginnen();
    fw::VariabelDateiBestimmen();
    vorgabenOeffnen();
    const bool ok = fw::TModul::SetBinaerdaten(Puffer, Laenge);
    vorgaben_.reset();
    return ok;
}

void TGaszaehlerModul::vorgabenOeffnen() {
    vorgaben_.reset();
    // Without a defaults file vorgaben_ stays empty, and Anlegen lets each record fetch its
    // defaults itself.
    if (fw::VariabelDatei().empty()) return;
    try {
        vorgaben_.emplace(fw::VariabelDatei());
    } catch (...) {
        vorgaben_.reset();  // unreadable now: each record tries on its own
    }
}

std::string TGaszaehlerModul::GetModulBezeichnung() { return Text(1); }

bool TGaszaehlerModul::IstAbgeschaltet() { return !Sammlung(TArt::Gaszaehler).GetSichtbar(); }

int TGaszaehlerModul::Grenze(TArt Art) const {
    const TGaszaehlerEdition& e = Edition;
    switch (Art) {
    case TArt::Gaszaehler: return e.GaszaehlerGrenze;
    case TArt::Summenzaehler: return e.SummenzaehlerGrenze;
    case TArt::Gasbeschaffenheit: return e.GasbeschaffenheitGrenze;
    }
    return 0;
}

TPB_Eintrag& TGaszaehlerModul::Anlegen(TArt Art, bool MitVorgaben) {
    TPB_Sammlung& sammlung = Sammlung(Art);
    // The counter only goes up while records are added and deleted, so a number freed by Loeschen
    // is not given out again before the next read.
    const int n = Laufnummer;
    TPB_Eintrag& block = sammlung.SatzAnlegen(n);
    TPO_Zaehlersatz* objekt = &sammlung.Saetze.LetztesObjekt();
    Namen.Setzen(*objekt);
    StrukturGeaendert = true;
    Laufnummer = n + 1;
    if (vorgaben_) {
        if (!objekt->LeseVorgaben(*vorgaben_)) fw::MeldungZeigen(fw::LeseFehler().Meldung());
    } else {
        objekt->VorgabenLesen();
    }
    // Despite its name the flag does not govern the defaults, which are read in both cases. It
    // only decides whether the record gets new reference numbers.
    if (MitVorgaben) objekt->RefNrVergeben();
    return block;
}

void TGaszaehlerModul::Loeschen(TArt Art, TPB_Eintrag* Block) {
    auto& saetze = Sammlung(Art).Saetze;
    const int i = saetze.IndexVon(Block);
    if (i < 0) return;
    // The name is read from the record, so it has to be released before the record leaves the
    // list.
    Namen.NameAustragen(saetze.Objekt(static_cast<std::size_t>(i)).Name);
    saetze.Loeschen(static_cast<std::size_t>(i));
    Aufloesen();
    StrukturGeaendert = true;
}

bool TGaszaehlerModul::GrenzeErreicht(TArt Art) {
    const int grenze = Grenze(Art);
    // With a limit of 5, four records still allow another; at five the message appears and the
    // caller must not create one.
    if (Sammlung(Art).Saetze.Anzahl() < static_cast<std::size_t>(grenze)) return false;
    fw::MeldungZeigen(TextFormatiert(ArtDef(Art).GrenzMeldung, {grenze}));
    return true;
}

void TGaszaehlerModul::SammlungenSichtbarSetzen(bool Wert) {
    for (const auto& s : sammlungen_) s->SetSichtbar(Wert);
}

void TGaszaehlerModul::dynamischeEntfernen() {
    for (const auto& s : sammlungen_) s->Saetze.Leeren();
    // Clearing the names also removes that of the general record, which stays, so it is entered
    // again.
    Namen.Leeren();
    Namen.Setzen(*Allgemein);
    Laufnummer = 1;
    StrukturGeaendert = true;
}

TGaszaehlerModul& GaszaehlerModul(fw::TModul* Modul) {
    // The cast gives null for a null module as well, so both cases end in the exception.
    auto* m = dynamic_cast<TGaszaehlerModul*>(Modul);
    if (!m) throw std::logic_error("no gas meter module");
    return *m;
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TGaszaehlerEdition& Edition, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TGaszaehlerModul>(Edition);
}

} // namespace gaszaehler
