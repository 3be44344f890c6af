/*
 * Puts the module together for one edition: first the records, then the parameter blocks, with the
 * optional ones left null where the edition lacks them. The lists for the framework start with the
 * base class's entries and add only what exists. DeliverableErzeugen is the way in and sets the
 * framework profile before it builds the module.
 */
#include "plugins/gcfrnt/u_gcfrnt_modul.h"

#include "plugins/gcfrnt/u_pb_archiv.h"
#include "plugins/gcfrnt/u_pb_berechnungen.h"
#include "plugins/gcfrnt/u_pb_gcfrnt.h"
#include "plugins/gcfrnt/u_po_datensaetze.h"

#include "framework/u_druckblock.h"
#include "framework/uprofil.h"

namespace gcfrnt {

TGcFrntModul::TGcFrntModul(const TGcFrntEdition& e) : fw::TModul(24) {
    Allgemein = std::make_unique<TPO_Allgemein>(e);
    MesswerteA = std::make_unique<TPO_Messwerte>('A', e);
    MesswerteB = std::make_unique<TPO_Messwerte>('B', e);
    Archiv = std::make_unique<TPO_Archiv>(e);
    DSfG = std::make_unique<TPO_DSfG>();
    // The same edition flags decide on record and block, so an optional block is never made
    // without its record.
    if (e.Meldungen) Meldungen = std::make_unique<TPO_Meldungen>();
    if (e.MitBerechnungen()) {
        BerechnungenA = std::make_unique<TPO_Berechnungen>('A', e);
        BerechnungenB = std::make_unique<TPO_Berechnungen>('B', e);
    }
    // The order of creation gives the P-numbers and export numbers.
    BlockGcFrnt = std::make_unique<TPB_GcFrnt>(e);
    BlockArchiv = std::make_unique<TPB_Archiv>(e);
    BlockDSfG = std::make_unique<TPB_DSfG>(e);
    // The optional blocks are made last, so an edition without them keeps the numbers of the three
    // blocks above.
    if (e.Meldungen) BlockMeldungen = std::make_unique<TPB_Meldungen>(e);
    if (e.MitBerechnungen()) {
        BlockBerechnungenA = std::make_unique<TPB_Berechnungen>('A', e);
        BlockBerechnungenB = std::make_unique<TPB_Berechnungen>('B', e);
    }
}

// The blocks go in reverse order of creation while all records still exist; the records follow as
// members. The destructor has to stay in this file, since the header only forward-declares the
// types held.
TGcFrntModul::~TGcFrntModul() {
    BlockBerechnungenB.reset();
    BlockBerechnungenA.reset();
    BlockMeldungen.reset();
    BlockDSfG.reset();
    BlockArchiv.reset();
    BlockGcFrnt.reset();
}

fw::TParamListe TGcFrntModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{
             BlockGcFrnt.get(), BlockArchiv.get(), BlockDSfG.get(), BlockMeldungen.get(), BlockBerechnungenA.get(),
             BlockBerechnungenB.get()})
        if (b) l.push_back(b);
    return l;
}

fw::TObjektListe TGcFrntModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    // The golden test expects the sections of a saved file in this same order. Null entries are
    // dropped, so "gcfrnt" ends with DSfG.
    for (fw::TParamObjekt* o : std::initializer_list<fw::TParamObjekt*>{
             Allgemein.get(), MesswerteA.get(), MesswerteB.get(), Archiv.get(), DSfG.get(), Meldungen.get(),
             BerechnungenA.get(), BerechnungenB.get()})
        if (o) l.push_back(o);
    return l;
}

fw::TDruckbloecke TGcFrntModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (Modus != 1) return l;
    for (const char* name : {"GCFRNT", "ARCHIV", "MELDUNGEN"})
        if (std::string(name) != "MELDUNGEN" || BlockMeldungen) l.push_back(std::make_unique<fw::TDruckblock>(name, true));
    return l;
}

std::string TGcFrntModul::GetSektionsPrefix() { return "GC-FRNT"; }

std::string TGcFrntModul::GetModulBezeichnung() { return Text(2); }

void TGcFrntModul::BerechnungenSichtbarSetzen(bool StromB, bool Taupunkt) {
    if (BlockBerechnungenA) BlockBerechnungenA->SichtbarSetzen(Taupunkt);
    // With Taupunkt set but no stream B, block A shows and block B stays hidden. Editions without
    // calculations have neither block, yet the structure is marked as changed all the same.
    if (BlockBerechnungenB) BlockBerechnungenB->SichtbarSetzen(StromB && Taupunkt);
    StrukturGeaendert = true;
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TGcFrntEdition& Edition, const fw::TDeliverable&) {
    // Set first, so that the profile is in force while the constructor creates the parameters.
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 5});
    return std::make_unique<TGcFrntModul>(Edition);
}

} // namespace gcfrnt
