/*
 * Builds the gas-quality link module from a layout: first the record objects, then the parameter
 * blocks, with one or two sources and optional export groups. The list methods append plain
 * pointers to both behind the base class's own entries, while the module keeps ownership. The DSfG
 * block holds the switches that the module answers from when asked whether blocks show or single
 * components are on.
 */
#include "plugins/qalink/u_qalink.h"

#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_pd_gbh.h"
#include "plugins/linkmod/uanzeigeparam.h"

#include "framework/uprofil.h"

namespace qalink {

// The layout is kept by reference and read again when the print is built, so it has to outlive the
// module.
TQaLinkModul::TQaLinkModul(const TGasquaLayout& Layout) : fw::TModul(18), layout_(Layout) {
    const TGasquaLayout& l = layout_;
    const int quellen = l.ZweiQuellen ? 2 : 1;
    DSfG = std::make_unique<TPO_DSfG>(l);
    for (int n = 1; n <= quellen; ++n) Quellen.push_back(std::make_unique<TPO_Gasqua>(l, n));
    if (l.ExportGruppen)
        for (int n = 1; n <= 3; ++n) ExportObjekte.push_back(std::make_unique<TPO_Gasqua_Exports>(n));
    DSfGBlock = std::make_unique<TPB_DSfG>(l);
    for (int n = 1; n <= quellen; ++n) QuellBloecke.push_back(std::make_unique<TPB_Gasqua>(l, n));
    if (l.ExportGruppen) {
        // The captions of groups 1 to 3 are the texts 110 to 112.
        for (int n = 1; n <= 3; ++n) ExportBloecke.push_back(std::make_unique<TPB_Gasqua_Exports>(n, Text(109 + n)));
        // Exists just for layouts with export groups, so other methods test it for null. It starts
        // hidden; SetAktiv(false) brings it up in place of the sources.
        AllesUnsichtbar = std::make_unique<linkmod::TAnzeigeParameter>(
            "ALLES_UNSICHTBAR", [this](std::string& t) { t = AllesUnsichtbarText(); }, nullptr);
        AllesUnsichtbar->SetSichtbar(false);
    }
}

// Releases the parameter blocks before the record objects, the reverse of their creation, while
// the module's other members still exist.
TQaLinkModul::~TQaLinkModul() {
    ExportBloecke.clear();
    QuellBloecke.clear();
    DSfGBlock.reset();
    ExportObjekte.clear();
    Quellen.clear();
    DSfG.reset();
    AllesUnsichtbar.reset();
}

fw::TParamListe TQaLinkModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    l.push_back(DSfGBlock.get());
    for (const auto& b : QuellBloecke) l.push_back(b.get());
    for (const auto& b : ExportBloecke) l.push_back(b.get());
    if (AllesUnsichtbar) l.push_back(AllesUnsichtbar.get());
    return l;
}

fw::TObjektListe TQaLinkModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    l.push_back(DSfG.get());
    for (const auto& o : Quellen) l.push_back(o.get());
    for (const auto& o : ExportObjekte) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TQaLinkModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (!layout_.Druck) return l;
    for (const auto& q : Quellen) {
        auto d = std::make_unique<TPD_GBH>(q->Name);
        // A print block that is not printable stays in d and is destroyed at the end of the pass.
        if (d->IstDruckbar()) l.push_back(std::move(d));
    }
    return l;
}

std::string TQaLinkModul::GetSektionsPrefix() { return "QA-LINK"; }

std::string TQaLinkModul::GetModulBezeichnung() { return Text(1); }

// The block asked about does not matter: one switch of the DSfG block decides for all.
bool TQaLinkModul::BlockZeigen(fw::TBasisParam&) { return DSfGBlock->Aktiv(); }

// Knows a single switch name; any other name counts as off.
bool TQaLinkModul::SchalterEin(std::string_view Schalter) {
    return Schalter == "Einzelkomponenten" && DSfGBlock->Einzelkomponenten();
}

void TQaLinkModul::StrukturGeaendertMelden() { StrukturGeaendert = true; }

void TQaLinkModul::SetAktiv(bool Aktiv) {
    if (AllesUnsichtbar) AllesUnsichtbar->SetSichtbar(!Aktiv);
    for (const auto& b : QuellBloecke) b->Anzeigen(Aktiv);
}

void TQaLinkModul::EinzelkomponentenAnbieten() {
    for (const auto& b : QuellBloecke) {
        // The exports are offered anew before the linkage is refreshed; empty places in
        // Verknuepfung are skipped.
        b->ExporteAnbieten();
        for (TPB_GasQuaImpEGO* v : b->Verknuepfung)
            if (v) v->Aktualisieren();
    }
}

std::string TQaLinkModul::AllesUnsichtbarText() { return Text(116); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQaLinkEdition& Edition, const fw::TDeliverable&) {
    // Set before the module is made, so that its constructors already run under this profile.
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 5});
    return std::make_unique<TQaLinkModul>(LayoutVon(Edition.Stand));
}

} // namespace qalink
