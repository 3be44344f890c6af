/*
 * Assembles the archive module from two parallel sets: records that give the binary layout and
 * parameter blocks that edit them. They meet by object and item names alone, so a name changed on
 * one side must change on the other. The edition decides whether MRGModus exists, and record and
 * block both follow that one flag. The module owns everything and hands out plain pointers, which
 * hold as long as it lives.
 */
#include "plugins/archiv/u_registrierung_modul.h"

#include "framework/uprofil.h"
#include "framework/ustrings.h"

namespace archiv {
namespace {

using namespace fw::tabelle;
using E = TEdition;

// The group's import holds the entry length of the assigned export in its unit field.
constexpr fw::TItemDef ImportMitEintragslaenge(fw::TItemDef d) {
    d.Eintragslaenge = true;
    return d;
}

// The order and types of the items are the layout of a group's record. A depth below 32 is outside
// the range of the item.
constexpr fw::TItemDef kGruppe[] = {
    ImportMitEintragslaenge(Imp("ImpGruppe", 7, 0)),
    Minimum(I("Tiefe", A::DWord), 32),
    I("LaengeEintrag", A::Word),
};
constexpr fw::TItemDef kDSfG[] = {I("InstanzRef", A::Ref), I("MRGModus", A::Bool)};
constexpr fw::TItemDef kDSfGOhneMrg[] = {I("InstanzRef", A::Ref)};
constexpr const char* kDSfGObjekt = "DSfG-Referenzen";

struct TZeile {
    E Edition;
};
constexpr TZeile kZeilen[] = {{E::archiv_201}, {E::archiv_202}};
// Checked at compile time, so a new edition needs its row in kZeilen.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

// Names the exception: archiv_201 goes without MRGModus, archiv_202 has it.
constexpr fw::TMerkmalZeile<TArchivEdition, E> kMerkmale[] = {
    {&TArchivEdition::MRGModus, fw::TListe::Ohne, {E::archiv_201}},
};

TArchivEdition bauen(E e) { return fw::AusNeuester(TArchivEdition{}, e, std::span(kZeilen), std::span(kMerkmale)); }

using enum fw::TZeilenArt;

// Both never shown.
constexpr fw::TParamZeile<TArchivEdition> kDSfGZeilen[] = {
    {.Name = ".INSTANZ_REF", .Art = Ref, .Bezeichnung = 28, .Item = "InstanzRef", .Sichtbar = false},
    {.Name = ".MRG_MODUS", .Art = JaNein, .Bezeichnung = 38, .Item = "MRGModus", .Sichtbar = false,
     .Nur = &TArchivEdition::MRGModus},
};

} // namespace

KIVO_EDITIONEN_AUS(bauen)


TPB_DSfG::TPB_DSfG(const TArchivEdition& e) : fw::TZeilenBlock("DSFG_REFERENZEN", fw::LadeString(27)) {
    Eintraege.Bauen(e, fw::TBauplan{.Block = Name, .Objekt = kDSfGObjekt}, std::span(kDSfGZeilen));
}

TRegistrierungModul::TRegistrierungModul(const TArchivEdition& e) : fw::TModul(8) {
    for (int i = 1; i <= GruppenAnzahl; ++i) {
        // Record and block of a group get the same name from the same i; the block finds its items
        // through it.
        objekte_.push_back(std::make_unique<fw::TPO_Datensatz>("Archivgruppe" + std::to_string(i), 2, kGruppe));
        gruppen_.push_back(std::make_unique<TPB_Archivgruppe>(e, i));
    }
    // Comes after the 25 groups because the list order is the order of the records in the image.
    objekte_.push_back(
        std::make_unique<fw::TPO_Datensatz>(kDSfGObjekt, 3, e.MRGModus ? fw::TItemTabelle(kDSfG) : kDSfGOhneMrg));
    dsfg_ = std::make_unique<TPB_DSfG>(e);
}

TRegistrierungModul::~TRegistrierungModul() = default;

fw::TParamListe TRegistrierungModul::GetParameterListe() {
    // The DSfG block leads the parameter list although its record is the last one.
    fw::TParamListe l{dsfg_.get()};
    for (auto& g : gruppen_) l.push_back(g.get());
    return l;
}

fw::TObjektListe TRegistrierungModul::GetObjektListe() {
    fw::TObjektListe l;
    for (auto& o : objekte_) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TRegistrierungModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    for (int i = 1; i <= GruppenAnzahl; ++i) {
        auto d = std::make_unique<TPD_Archivgruppe>("Archivgruppe" + std::to_string(i), true);
        auto* g = dynamic_cast<TPB_Archivgruppe*>(d->Block);
        // A print block that finds no group, or an unassigned one, is dropped here; the others
        // follow the base module's blocks in group order.
        if (g && g->IstZugeordnet()) l.push_back(std::move(d));
    }
    return l;
}

std::string TRegistrierungModul::GetModulBezeichnung() { return fw::LadeString(1); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TArchivEdition& Edition, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TRegistrierungModul>(Edition);
}

} // namespace archiv
