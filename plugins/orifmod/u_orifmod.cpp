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
#include "framework/uprofil.h"

namespace orifmod {

TWirkdruckUmwerterModul::TWirkdruckUmwerterModul() : fw::TModul(Instanz().ModulId) {
    Objekte = {std::make_unique<convmod::TPO_Druck>(ItemsDruck()),
               std::make_unique<convmod::TPO_Temp>(
                   Edition().TempBereich == TTempBereich::Keiner ? nullptr : "ErweiterteTemp"),
               std::make_unique<convmod::TPO_SGerg88>(ItemsSGerg88()),
               std::make_unique<convmod::TPO_MU>(ItemsMU()),
               std::make_unique<convmod::TPO_Archiv>(ItemsArchiv()),
               std::make_unique<convmod::TPO_DSfG>(),
               std::make_unique<TPO_Blende>()};
    // The order of creation gives the P-numbers.
    BlockDruck = std::make_unique<TPB_Druck>();
    BlockTemp = std::make_unique<TPB_Temp>();
    BlockUmwertung = std::make_unique<TPB_Umwertung>();
    BlockAllgemein = std::make_unique<TPB_Archiv>();
    BlockDSfG = std::make_unique<convmod::TPB_DSfG>();
    BlockBlende = std::make_unique<TPB_blende>();
    // Older editions keep the transmitters inside BLENDE, made by it.
    if (Edition().DiffDruckOben)
        for (int n = 1; n <= 3; ++n)
            BlockDiffDruck[static_cast<std::size_t>(n - 1)] = std::make_unique<TPB_DiffDruck>(n);
}

TWirkdruckUmwerterModul::~TWirkdruckUmwerterModul() {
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
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{
             BlockAllgemein.get(), BlockBlende.get(), BlockDiffDruck[0].get(), BlockDiffDruck[1].get(),
             BlockDiffDruck[2].get(), BlockTemp.get(), BlockDruck.get(), BlockUmwertung.get(), BlockDSfG.get()})
        if (b) l.push_back(b);
    return l;
}

fw::TObjektListe TWirkdruckUmwerterModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    for (const auto& o : Objekte) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TWirkdruckUmwerterModul::GetDruckbloecke(int Modus) {
    fw::TDruckbloecke l = fw::TModul::GetDruckbloecke(Modus);
    if (!Edition().Druckbloecke) return l;
    auto allgemein = std::make_unique<TPD_Allgemein>();
    // A switched-off module prints nothing of its own.
    if (!allgemein->IstDruckbar()) return l;
    l.push_back(std::move(allgemein));
    l.push_back(std::make_unique<fw::TDruckblock>("BLENDE", true));
    l.push_back(std::make_unique<fw::TDruckblock>("TEMPERATURAUFNEHMER", true));
    l.push_back(std::make_unique<fw::TDruckblock>("DRUCKAUFNEHMER", true));
    l.push_back(std::make_unique<convmod::TPD_Umwertung>(262));
    return l;
}

std::string TWirkdruckUmwerterModul::GetSektionsPrefix() { return std::string(Instanz().Prefix).substr(0, 5); }

std::string TWirkdruckUmwerterModul::GetModulBezeichnung() { return fw::TextFormatiert(20001, {Ziffer()}); }

bool TWirkdruckUmwerterModul::IstAbgeschaltet() {
    if (!BlockAllgemein || !Edition().Abschaltregel) return fw::TModul::IstAbgeschaltet();
    return !BlockAllgemein->IstAktiv();
}

void TWirkdruckUmwerterModul::bloeckeSichtbar(bool Wert) {
    for (fw::TBasisParam* b : std::initializer_list<fw::TBasisParam*>{
             BlockDruck.get(), BlockTemp.get(), BlockUmwertung.get(), BlockDSfG.get(), BlockBlende.get(),
             BlockDiffDruck[0].get(), BlockDiffDruck[1].get(), BlockDiffDruck[2].get()})
        if (b) b->SetSichtbar(Wert);
}

void TWirkdruckUmwerterModul::BloeckeZeigen() { bloeckeSichtbar(true); }
void TWirkdruckUmwerterModul::BloeckeVerbergen() { bloeckeSichtbar(false); }

void TWirkdruckUmwerterModul::ZweiFahrtrichtungenMelden(const std::string& Inhalt) {
    if (BlockBlende) BlockBlende->FahrtrichtungsimportZeigen(Inhalt != "0");
    if (BlockAllgemein) BlockAllgemein->FahrtrichtungSetzen(2, Inhalt != "0");
}

std::unique_ptr<fw::TModul> ModulErzeugen(const TOrifmodEdition& Edition_, const TInstanz& Instanz_,
                                          fw::TSprache Sprache, std::span<const fw::TStringEintrag> Strings) {
    EditionMerken(Edition_, Instanz_);
    fw::StringTabelleSetzen(Sprache, Strings, Edition_.StringAenderungen);
    fw::TFrameworkProfil profil;
    profil.ParameterHilfeKontext = 24;
    fw::ProfilSetzen(profil);
    return std::make_unique<TWirkdruckUmwerterModul>();
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TOrifmodEdition& e = EditionVon(static_cast<TEdition>(Deliverable.Edition));
    const TInstanz* instanz = &e.Instanzen.front();
    for (const TInstanz& i : e.Instanzen)
        if (i.Ziffer == Deliverable.Instanz) instanz = &i;
    return ModulErzeugen(e, *instanz, Deliverable.Sprache, Strings);
}

} // namespace orifmod
