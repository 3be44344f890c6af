#include "plugins/calcmod/u_calcmodul.h"

#include "framework/u_druckparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

namespace calcmod {
namespace {

using namespace fw::tabelle;
using E = TEdition;

constexpr fw::TItemDef kAllgemein[] = {Minimum(I("Zyklus", A::DWord), 1000)};
constexpr fw::TItemDef kZaehler[] = {
    MitLaenge(I("Bezeichnung", A::String), 24),
    Imp("Vk", 1, 9),
    Imp("Nk", 1, 9),
    Exp("ExpWert", 1, 9),
    I("MaxTime", A::DWord),
    I("Qmax", A::Festpunkt),
    I("Stellen", A::Byte),
};

struct TZeile {
    E Edition;
};
constexpr TZeile kZeilen[] = {{E::calcmod_200}};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

TCalcEdition bauen(E) { return {}; }

// Counter readings of other modules and of this one.
void ZaehlerKriterien(fw::TBasisParam& Import) { Import.MoeglicheInhalte = {"Datentyp=1", "Komm=2"}; }

std::string ObjektName(int n) { return "KontZaehler " + std::to_string(n); }

} // namespace

TFamilie& Familie() {
    static TFamilie f("calcmod", EditionNamen, Deliverables, bauen);
    return f;
}

TPB_Allgemein::TPB_Allgemein() : fw::TFesterBlock("ALLGEMEIN", fw::LadeString(2)) {
    auto& p = Neu<fw::TEinheitParameter>(Name + ".ZYKLUS", fw::LadeString(3), 22, fw::BearbeitungEdit, "Allgemein",
                                         "Zyklus", "Inhalt");
    p.HilfeKontext = 2;
}

TPB_KontZaehler::TPB_KontZaehler(int n)
    : fw::TFesterBlock("KONTZHL" + std::to_string(n), fw::TextFormatiert(10, {std::to_string(n)})) {
    const std::string o = ObjektName(n);
    Bezeichnung_ = &Neu<fw::TParameter>(Name + ".BEZEICHNUNG", fw::LadeString(11), fw::BearbeitungEdit, o,
                                        "Bezeichnung", "Inhalt");
    ImpVk = &Neu<fw::TImportParameter>(Name + ".IMP_VK", fw::LadeString(12), o, "Vk", "Inhalt");
    ZaehlerKriterien(*ImpVk);
    ImpNk = &Neu<fw::TImportParameter>(Name + ".IMP_NK", fw::LadeString(13), o, "Nk", "Inhalt");
    ZaehlerKriterien(*ImpNk);
    Neu<fw::TEinheitParameter>(Name + ".MAXTIME", fw::LadeString(15), 30, fw::BearbeitungEdit, o, "MaxTime",
                               "Inhalt");
    Neu<fw::TEinheitParameter>(Name + ".QMAX", fw::LadeString(16), 4, fw::BearbeitungEdit, o, "Qmax", "Inhalt");
    auto& stellen = Neu<fw::TAufzaehlParameter>(Name + ".STELLEN", fw::LadeString(17), o, "Stellen", "Inhalt");
    stellen.WertHinzufuegen("0=" + fw::LadeString(18));
    for (int s = 4; s <= 12; ++s) stellen.WertHinzufuegen(std::to_string(s) + "=" + std::to_string(s));
    for (fw::TBasisParam* k : GetKinder()) k->HilfeKontext = 3;
}

std::string TPB_KontZaehler::GetBezeichnung() {
    const std::string name = Bezeichnung_->GetInhalt();
    return name.empty() ? fw::TFesterBlock::GetBezeichnung() : fw::TextFormatiert(14, {name});
}

bool TPB_KontZaehler::IstVerknuepft() const { return ImpVk->IstVerknuepft(); }

fw::TDruckEintraege TPD_Zaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    fw::EintraegeOhne(e, "BEZEICHNUNG");
    return e;
}

bool TPD_Zaehler::IstDruckbar() {
    auto* b = dynamic_cast<TPB_KontZaehler*>(Block);
    return b && b->IstVerknuepft();
}

TCalcModul::TCalcModul() : fw::TModul(15) {
    allgemein_ = std::make_unique<fw::TPO_Datensatz>("Allgemein", 1, kAllgemein);
    blockAllgemein_ = std::make_unique<TPB_Allgemein>();
    for (int n = 1; n <= ZaehlerAnzahl; ++n) {
        zaehler_.push_back(std::make_unique<fw::TPO_Datensatz>(ObjektName(n), 2, kZaehler));
        bloecke_.push_back(std::make_unique<TPB_KontZaehler>(n));
        auto exp = std::make_unique<fw::TExportwert>(fw::TextFormatiert(19, {std::to_string(n)}), ObjektName(n),
                                                     "ExpWert");
        exp->SetBezeichnungsParameter(bloecke_.back()->Bezeichnung_, fw::LadeString(14));
        exp->Kriterien.SetKriterium("Datentyp", "1");
        exp->Kriterien.SetKriterium("Komm", "2");
        exporte_.push_back(std::move(exp));
    }
}

TCalcModul::~TCalcModul() = default;

fw::TParamListe TCalcModul::GetParameterListe() {
    fw::TParamListe l{blockAllgemein_.get()};
    for (auto& b : bloecke_) l.push_back(b.get());
    return l;
}

fw::TObjektListe TCalcModul::GetObjektListe() {
    fw::TObjektListe l{allgemein_.get()};
    for (auto& o : zaehler_) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TCalcModul::GetDruckbloecke(int Modus) {
    const fw::TModulRahmen rahmen(this);
    fw::TDruckbloecke l = fw::TModul::GetDruckbloecke(Modus);
    l.push_back(std::make_unique<fw::TDruckblock>("ALLGEMEIN", true));
    for (int n = 1; n <= ZaehlerAnzahl; ++n) {
        auto d = std::make_unique<TPD_Zaehler>("KONTZHL" + std::to_string(n), true);
        if (d->IstDruckbar()) l.push_back(std::move(d));
    }
    return l;
}

std::string TCalcModul::GetModulBezeichnung() { return fw::LadeString(1); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TCalcEdition&, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TCalcModul>();
}

} // namespace calcmod
