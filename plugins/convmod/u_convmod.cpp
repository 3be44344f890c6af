/*
 * Puts together one converter: the constructor fills seven records and then six blocks from the
 * edition, and later notices travel between blocks through the module. A block that sees a change
 * calls one of the ...Melden methods, which pass it on to the blocks concerned. These relays test
 * the block pointers first, since a notice may come while a block is not yet built or already
 * gone. Questions about the computed counters are answered from the general block's current
 * contents.
 */
#include "plugins/convmod/u_convmod.h"

#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pb_druck.h"
#include "plugins/convmod/u_pb_dsfg.h"
#include "plugins/convmod/u_pb_gaszaehler.h"
#include "plugins/convmod/u_pb_temp.h"
#include "plugins/convmod/u_pb_umwertung.h"
#include "plugins/convmod/u_pd_umwertung.h"
#include "plugins/convmod/u_pd_allgemein.h"
#include "plugins/convmod/u_pd_gaszaehler.h"
#include "plugins/convmod/u_po_archiv.h"
#include "plugins/convmod/u_po_druck.h"
#include "plugins/convmod/u_po_dsfg.h"
#include "plugins/convmod/u_po_gz.h"
#include "plugins/convmod/u_po_mu.h"
#include "plugins/convmod/u_po_sgerg88.h"
#include "plugins/convmod/u_po_temp.h"


namespace convmod {

// The edition is kept by reference, so it has to outlive the module.
TLegalconvoffModul::TLegalconvoffModul(const TConvmodEdition& Edition, const TInstanz& Instanz)
    : TTeile(Instanz), edition_(Edition) {
    const TConvmodEdition& e = edition_;
    Gaszaehler = std::make_unique<TPO_GZ>(e, e.ItemsGZ);
    Druck = std::make_unique<TPO_Druck>(e, e.ItemsDruck);
    // Takes an item name or null where the other records take the edition: null stands for an
    // edition without ErwTempBereich.
    Temperatur = std::make_unique<TPO_Temp>(e.ErwTempBereich ? "ErwTempBereich" : nullptr, e.ItemsTemp);
    SGerg88 = std::make_unique<TPO_SGerg88>(e, e.ItemsSGerg88);
    Mengenumwerter = std::make_unique<TPO_MU>(e, e.ItemsMU);
    Archiv = std::make_unique<TPO_Archiv>(e, e.ItemsArchiv);
    DSfG = std::make_unique<TPO_DSfG>();
    // The order of creation gives the P-numbers.
    BlockGaszaehler = std::make_unique<TPB_Gaszaehler>(e);
    BlockDruck = std::make_unique<TPB_Druck>(e);
    BlockTemp = std::make_unique<TPB_Temp>(e);
    BlockUmwertung = std::make_unique<TPB_Umwertung>(e);
    BlockAllgemein = std::make_unique<TPB_Archiv>(e, instanz_);
    BlockDSfG = std::make_unique<TPB_DSfG>(e);
}

// The general block goes first. Its pointer is null from then on, so relays and questions raised
// while the other blocks go pass it by.
TLegalconvoffModul::~TLegalconvoffModul() {
    BlockAllgemein.reset();
    BlockGaszaehler.reset();
    BlockDruck.reset();
    BlockTemp.reset();
    BlockUmwertung.reset();
    BlockDSfG.reset();
}

// The base class's print blocks stay in front; the five added here follow in the order they are
// pushed.
fw::TDruckbloecke TLegalconvoffModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (!edition_.Druckbloecke) return l;
    auto allgemein = std::make_unique<TPD_Allgemein>();
    // The general print block decides for all five: if it has nothing to print, none of them is
    // added.
    if (!allgemein->IstDruckbar()) return l;
    l.push_back(std::move(allgemein));
    l.push_back(std::make_unique<TPD_Gaszaehler>());
    l.push_back(std::make_unique<fw::TDruckblock>("TEMPERATURAUFNEHMER", true));
    l.push_back(std::make_unique<fw::TDruckblock>("DRUCKAUFNEHMER", true));
    l.push_back(std::make_unique<TPD_Umwertung>());
    return l;
}

std::string TLegalconvoffModul::GetModulBezeichnung() {
    return fw::TextFormatiert(20001, {Ziffer(instanz_)}).substr(0, 255);
}

// Falls back to the base class while there is no general block to ask; otherwise the module is off
// unless the activation switch holds "1".
bool TLegalconvoffModul::IstAbgeschaltet() {
    if (!edition_.Druckbloecke || !BlockAllgemein) return fw::TModul::IstAbgeschaltet();
    return !BlockAllgemein->IstAktiv();
}

// The general block is left out because it holds the activation switch; hidden along with the
// others, it could not bring them back.
void TLegalconvoffModul::bloeckeSichtbar(bool Wert) {
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{BlockGaszaehler.get(), BlockDruck.get(), BlockTemp.get(), BlockUmwertung.get(),
                                                                BlockDSfG.get()})
        if (b) b->SetSichtbar(Wert);
}

void TLegalconvoffModul::DruckEinheitMelden(int Einheit) {
    if (BlockAllgemein) BlockAllgemein->DruckEinheitSetzen(Einheit);
    if (BlockUmwertung) BlockUmwertung->SetDruckEinheit(Einheit);
    // The test pressures of curves in pairs follow the unit.
    if (BlockGaszaehler && edition_.Kennlinienpaare) BlockGaszaehler->SetDruckEinheit(Einheit);
}

// Any text but "0" counts as two directions. The general block hears it as a change of direction
// 2.
void TLegalconvoffModul::ZweiFahrtrichtungenMelden(const std::string& Inhalt) {
    if (BlockGaszaehler) BlockGaszaehler->SetZweiFahrtrichtungen(Inhalt != "0");
    if (BlockAllgemein) BlockAllgemein->FahrtrichtungSetzen(2, Inhalt != "0");
    if (BlockUmwertung) BlockUmwertung->SetZweiFahrtrichtungen(Inhalt != "0");
}

void TLegalconvoffModul::CoriolisMelden(bool Coriolis) {
    if (BlockGaszaehler) BlockGaszaehler->SetMassezaehler(Coriolis);
    if (BlockUmwertung) BlockUmwertung->SetMassezaehler(Coriolis);
}

void TLegalconvoffModul::DruckaufnehmerMelden(bool Verbunden) {
    if (BlockUmwertung) BlockUmwertung->SetDruckaufnehmer(Verbunden);
}

void TLegalconvoffModul::TemperaturaufnehmerMelden(bool Verbunden) {
    if (BlockUmwertung) BlockUmwertung->SetTemperaturaufnehmer(Verbunden);
}

void TLegalconvoffModul::QbMaxMelden(const std::string& Inhalt) {
    if (BlockGaszaehler) BlockGaszaehler->GleichlaufWerteVorschlagen(Inhalt);
}

std::string TLegalconvoffModul::GetQbMax() { return BlockGaszaehler ? BlockGaszaehler->GetQbMax() : std::string(); }

// Read from the counter choice at each call; without the general block the answer is false.
bool TLegalconvoffModul::IstVmBerechnungAktiv() { return BlockAllgemein && BlockAllgemein->MasseBerechnet(); }
bool TLegalconvoffModul::IstVeBerechnungAktiv() { return BlockAllgemein && BlockAllgemein->EnergieBerechnet(); }

// The profile is set first so that it is in place while the constructor builds records and blocks.
std::unique_ptr<fw::TModul> ModulErzeugen(const TConvmodEdition& Edition_, const TInstanz& Instanz_) {
    UmwerterProfilSetzen();
    return std::make_unique<TLegalconvoffModul>(Edition_, Instanz_);
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TConvmodEdition& Edition_, const fw::TDeliverable& Deliverable) {
    return ModulErzeugen(Edition_, InstanzVon(Edition_.Instanzen, Deliverable.Instanz));
}

} // namespace convmod
