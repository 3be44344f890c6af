/*
 * Builds one orifice converter from records and parameter blocks, and answers the framework's
 * questions about parameters, objects, printing and the switched-off state from them. The factory
 * functions at the end set the converter family's profile and then construct the module, which
 * keeps only a reference to its edition, so the edition must outlive it. Later changes start in
 * the general block: its on/off switch decides whether the other blocks are visible, and its
 * direction switch travels through the module to the orifice block and back to the general block.
 */
#include "plugins/orifmod/u_orifmod.h"

#include "plugins/convmod/u_pb_dsfg.h"
#include "plugins/convmod/u_pd_umwertung.h"
#include "plugins/convmod/u_po_archiv.h"
#include "plugins/convmod/u_po_druck.h"
#include "plugins/convmod/u_po_dsfg.h"
#include "plugins/convmod/u_po_mu.h"
#include "plugins/convmod/u_po_sgerg88.h"
#include "plugins/convmod/u_po_temp.h"
#include "plugins/orifmod/u_pb_archiv.h"
#include "plugins/orifmod/u_pb_aufnehmer.h"
#include "plugins/orifmod/u_pb_blende.h"
#include "plugins/orifmod/u_pb_umwertung.h"
#include "plugins/orifmod/u_pd_druck.h"
#include "plugins/orifmod/u_po_records.h"

#include "framework/u_fctools.h"

namespace orifmod {

TWirkdruckUmwerterModul::TWirkdruckUmwerterModul(const TOrifmodEdition& Edition, const TInstanz& Instanz)
    : convmod::TUmwerterModul(Instanz), edition_(Edition) {
    const TOrifmodEdition& e = edition_;
    // The converter family's records and blocks are made with its newest edition.
    const convmod::TConvmodEdition& u = UmwerterEdition();
    Objekte = {std::make_unique<convmod::TPO_Druck>(u, ItemsDruck()),
               std::make_unique<convmod::TPO_Temp>(e.ErweiterterBereich ? "ErweiterteTemp" : nullptr),
               std::make_unique<convmod::TPO_SGerg88>(u, ItemsSGerg88(e)),
               std::make_unique<convmod::TPO_MU>(u, ItemsMU(e)),
               std::make_unique<convmod::TPO_Archiv>(u, ItemsArchiv(e)),
               std::make_unique<convmod::TPO_DSfG>(),
               std::make_unique<TPO_Blende>(e)};
    // The order of creation gives the P-numbers.
    BlockDruck = std::make_unique<TPB_Druck>(e);
    BlockTemp = std::make_unique<TPB_Temp>(e);
    BlockUmwertung = std::make_unique<TPB_Umwertung>(e);
    BlockAllgemein = std::make_unique<TPB_Archiv>(e, instanz_);
    BlockDSfG = std::make_unique<convmod::TPB_DSfG>(u);
    BlockBlende = std::make_unique<TPB_blende>(e);
    // Older editions keep the transmitters inside BLENDE, made by it.
    if (e.DiffDruckOben)
        for (int n = 1; n <= 3; ++n)
            BlockDiffDruck[static_cast<std::size_t>(n - 1)] = std::make_unique<TPB_DiffDruck>(e, n);
}

TWirkdruckUmwerterModul::~TWirkdruckUmwerterModul() {
    // The general block goes first because its callbacks reach the other blocks through the
    // module. Each reset leaves a null pointer, which IstAbgeschaltet, bloeckeSichtbar and
    // ZweiFahrtrichtungenMelden test for. The records in Objekte are declared before the blocks
    // and so are destroyed after them.
    BlockAllgemein.reset();
    BlockBlende.reset();
    BlockDruck.reset();
    BlockTemp.reset();
    BlockUmwertung.reset();
    BlockDSfG.reset();
    for (auto& b : BlockDiffDruck) b.reset();
}

fw::TParamListe TWirkdruckUmwerterModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    fw::Anhaengen(l, BlockAllgemein, BlockBlende, BlockDiffDruck[0], BlockDiffDruck[1], BlockDiffDruck[2], BlockTemp,
                  BlockDruck, BlockUmwertung, BlockDSfG);
    return l;
}

fw::TObjektListe TWirkdruckUmwerterModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    for (const auto& o : Objekte) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TWirkdruckUmwerterModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (!edition_.Druckbloecke) return l;
    auto allgemein = std::make_unique<TPD_Allgemein>();
    // A switched-off module prints nothing of its own.
    if (!allgemein->IstDruckbar()) return l;
    // The move leaves allgemein null, so IstDruckbar has to be asked before it.
    l.push_back(std::move(allgemein));
    l.push_back(std::make_unique<fw::TDruckblock>("BLENDE", true));
    l.push_back(std::make_unique<fw::TDruckblock>("TEMPERATURAUFNEHMER", true));
    l.push_back(std::make_unique<fw::TDruckblock>("DRUCKAUFNEHMER", true));
    l.push_back(std::make_unique<convmod::TPD_Umwertung>(262));
    return l;
}

std::string TWirkdruckUmwerterModul::GetModulBezeichnung() { return fw::TextFormatiert(20001, {Ziffer(instanz_)}); }

// The base class decides while there is no general block, and in editions without Abschaltregel.
bool TWirkdruckUmwerterModul::IstAbgeschaltet() {
    if (!BlockAllgemein || !edition_.Abschaltregel) return fw::TModul::IstAbgeschaltet();
    return !BlockAllgemein->IstAktiv();
}

// The general block is not in the list: it holds the switch that leads here, and hiding it would
// leave no way to turn the module on again.
void TWirkdruckUmwerterModul::bloeckeSichtbar(bool Wert) {
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{
             BlockDruck.get(), BlockTemp.get(), BlockUmwertung.get(), BlockDSfG.get(), BlockBlende.get(),
             BlockDiffDruck[0].get(), BlockDiffDruck[1].get(), BlockDiffDruck[2].get()})
        if (b) b->SetSichtbar(Wert);
}

// The general block calls this when its direction switch gets a new content. BlockBlende is
// created after that block, so either pointer may still be null.
void TWirkdruckUmwerterModul::ZweiFahrtrichtungenMelden(const std::string& Inhalt) {
    if (BlockBlende) BlockBlende->FahrtrichtungsimportZeigen(Inhalt != "0");
    if (BlockAllgemein) BlockAllgemein->FahrtrichtungSetzen(2, Inhalt != "0");
}

std::unique_ptr<fw::TModul> ModulErzeugen(const TOrifmodEdition& Edition_, const TInstanz& Instanz_) {
    // Must come before the construction, which already builds records and blocks of the converter
    // family.
    convmod::UmwerterProfilSetzen();
    return std::make_unique<TWirkdruckUmwerterModul>(Edition_, Instanz_);
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TOrifmodEdition& Edition_, const fw::TDeliverable& Deliverable) {
    return ModulErzeugen(Edition_, convmod::InstanzVon(Edition_.Instanzen, Deliverable.Instanz));
}

} // namespace orifmod
