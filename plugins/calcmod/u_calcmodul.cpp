/*
 * Describes the calculation module by tables and builds it from them: a general part with the
 * cycle and a fixed number of emulated counters. Each counter consists of a record, which holds
 * the data, and a parameter block, whose lines reach the record's items by object and item name.
 * The block keeps pointers to its name and its two inputs; the name captions block and export, and
 * the link of the integer part decides whether the counter is printed. The module owns records and
 * blocks and hands out plain pointers in its lists.
 */
#include "plugins/calcmod/u_calcmodul.h"

#include "framework/u_druckparameter.h"
#include "framework/uexportwert.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

namespace calcmod {
namespace {

using namespace fw::tabelle;
using E = TEdition;

constexpr fw::TItemDef kAllgemein[] = {Minimum(I("Zyklus", A::DWord), 1000)};
// The parameter and export lines below refer to these items by name, so renaming one means
// changing both places.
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
// Stops the build when an edition is missing from kZeilen or appears twice.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

TCalcEdition bauen(E) { return {}; }

std::string ObjektName(int n) { return "KontZaehler " + std::to_string(n); }

using enum fw::TZeilenArt;
using TParameterZeile = fw::TParamZeile<TCalcEdition>;
using TExportZeile = fw::TExportZeile<TCalcEdition>;

constexpr TParameterZeile kAllgemeinZeilen[] = {
    {.Name = ".ZYKLUS", .Art = Einheit, .Bezeichnung = 3, .Item = "Zyklus", .Einheit = 22},
};

// Counter readings of other modules and of this one.
const char* const kZaehlerKriterien[] = {"Datentyp=1", "Komm=2"};
// The value 0 carries text 18, "<ungültig>". The values 4 to 12 have no text number of their own,
// and 1 to 3 are not offered.
constexpr fw::TWertZeile kStellen[] = {{0, 18}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}};

constexpr TParameterZeile kZaehlerZeilen[] = {
    {.Name = ".BEZEICHNUNG", .Art = Param, .Bezeichnung = 11, .Item = "Bezeichnung"},
    {.Name = ".IMP_VK", .Art = Import, .Bezeichnung = 12, .Item = "Vk", .Kriterien = kZaehlerKriterien},
    {.Name = ".IMP_NK", .Art = Import, .Bezeichnung = 13, .Item = "Nk", .Kriterien = kZaehlerKriterien},
    {.Name = ".MAXTIME", .Art = Einheit, .Bezeichnung = 15, .Item = "MaxTime", .Einheit = 30},
    {.Name = ".QMAX", .Art = Einheit, .Bezeichnung = 16, .Item = "Qmax", .Einheit = 4},
    {.Name = ".STELLEN", .Art = Aufzaehl, .Bezeichnung = 17, .Item = "Stellen", .Werte = kStellen},
};

// The emulated reading, captioned by the counter's name.
constexpr TExportZeile kZaehlerExporte[] = {{.Item = "ExpWert", .Datentyp = 1, .Kriterien = "Komm=2"}};

const TCalcEdition kEdition{};

} // namespace

KIVO_EDITIONEN_AUS(bauen)

TPB_Allgemein::TPB_Allgemein() : fw::TZeilenBlock("ALLGEMEIN", fw::LadeString(2)) {
    Eintraege.Bauen(kEdition, fw::TBauplan{.Block = Name, .Objekt = "Allgemein", .Hilfe = 2},
                    std::span(kAllgemeinZeilen));
}

TPB_KontZaehler::TPB_KontZaehler(int n)
    : fw::TZeilenBlock("KONTZHL" + std::to_string(n), fw::TextFormatiert(10, {std::to_string(n)})) {
    const fw::TBauplan plan{.Block = Name, .Objekt = ObjektName(n), .Hilfe = 3};
    Eintraege.Bauen(kEdition, plan, std::span(kZaehlerZeilen));
    // The three pointers lead into Eintraege and hold as long as its entries do. The casts give
    // null if a line is not an import, and IstVerknuepft does not test for that, so both lines
    // must keep the kind Import.
    Bezeichnung_ = Eintraege.P(".BEZEICHNUNG");
    ImpVk = dynamic_cast<fw::TImportParameter*>(Eintraege.P(".IMP_VK"));
    ImpNk = dynamic_cast<fw::TImportParameter*>(Eintraege.P(".IMP_NK"));
    // Both rules are set before ExporteBauen so that the exports are built with them. n is
    // captured by value because the rule outlives the constructor; the second rule captures this,
    // so the block must stay at its address.
    Eintraege.Exportname = [n](const void*, int) { return fw::TextFormatiert(19, {std::to_string(n)}); };
    Eintraege.Exportregel = [this](const void*, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Bezeichnung_, fw::LadeString(14));
    };
    Eintraege.ExporteBauen(kEdition, plan, std::span(kZaehlerExporte));
}

// An empty name falls back to the numbered caption given to the base class. "Gas A" on counter 2
// gives "nachgebildeter Zähler Gas A".
std::string TPB_KontZaehler::GetBezeichnung() {
    const std::string name = Bezeichnung_->GetInhalt();
    return name.empty() ? fw::TZeilenBlock::GetBezeichnung() : fw::TextFormatiert(14, {name});
}

bool TPB_KontZaehler::IstVerknuepft() const { return ImpVk->IstVerknuepft(); }

fw::TDruckEintraege TPD_Zaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // The name already stands in the block's caption, so its own line is dropped from the print.
    fw::EintraegeOhne(e, "BEZEICHNUNG");
    return e;
}

bool TPD_Zaehler::IstDruckbar() {
    auto* b = dynamic_cast<TPB_KontZaehler*>(Block);
    // The cast also covers a missing block or one of another kind: such a print block is not
    // printable.
    return b && b->IstVerknuepft();
}

TCalcModul::TCalcModul() : fw::TModul(15) {
    allgemein_ = std::make_unique<fw::TPO_Datensatz>("Allgemein", 1, kAllgemein);
    blockAllgemein_ = std::make_unique<TPB_Allgemein>();
    // Record and block of counter n are created in step and share index n - 1. In both lists the
    // general entry comes first, so counter n stands at position n.
    for (int n = 1; n <= ZaehlerAnzahl; ++n) {
        zaehler_.push_back(std::make_unique<fw::TPO_Datensatz>(ObjektName(n), 2, kZaehler));
        bloecke_.push_back(std::make_unique<TPB_KontZaehler>(n));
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

fw::TDruckbloecke TCalcModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    l.push_back(std::make_unique<fw::TDruckblock>("ALLGEMEIN", true));
    for (int n = 1; n <= ZaehlerAnzahl; ++n) {
        // Built on trial, since IstDruckbar needs the print block to reach its counter. One that
        // is not printable is dropped at the end of the pass.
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
