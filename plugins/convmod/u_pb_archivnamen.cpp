/*
 * Builds the editable archive names from one table, filtered by edition, and hands them out by
 * display rank, export item or flow direction. The constructor creates the parameters once; the
 * lookups only read that list and return plain pointers to parameters the block keeps owning. A
 * handler attached at creation puts the default text back when a name is set to empty.
 */
#include "plugins/convmod/u_pb_archivnamen.h"

#include "plugins/convmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/uparameter.h"

#include <algorithm>

namespace convmod {
namespace {

// One name per row and direction (Richtung 0: a single name); the default
// names of direction 1 and 2, the rank in the child list.
struct TNamenZeile {
    const char* Suffix;
    int Bezeichnung;
    const char* Item;
    const char* Export;
    int Vorgabe1, Vorgabe2;
    bool Richtung;
    // Place within one direction; for single names already the final place, hence their start at
    // 12, behind both directions.
    int Rang;
    bool TConvmodEdition::*Nur = nullptr;  // null: in every edition
};

// In creation order; a name "%d" takes the direction. The ranks of one
// direction follow each other, those of direction 2 after direction 1's.
constexpr int kRaengeJeRichtung = 6;
using E = TConvmodEdition;
constexpr TNamenZeile kNamen[] = {
    {"NAMEINTVOHNEVO", 20029, "NameIntvOhneVo%d", "Exp_IntervallOhneVo%d", 350, 351, true, 0},
    {"NAMEINTVMITVO", 31093, "NameIntvMitVo%d", "Exp_IntervallMitVo%d", 31095, 31096, true, 1, &E::MitVoArchive},
    {"NAMESTOER", 20031, "NameStoer%d", "Exp_Stoermengen%d", 352, 353, true, 4},
    {"NAMETAGOHNEVO", 20032, "NameTagOhneVo%d", "Exp_TagesmengenOhneVo%d", 354, 355, true, 2},
    {"NAMETAGMITVO", 31094, "NameTagMitVo%d", "Exp_TagesmengenMitVo%d", 31097, 31098, true, 3, &E::MitVoArchive},
    {"NAMEREVISION", 349, "NameRevisionsarchiv%d", "Exp_Revisionsarchiv%d", 358, 359, true, 5, &E::Revisionsarchive},
    {"NAMEPTB", 244, "NamePTB", "Exp_PTB", 356, 356, false, 2 * kRaengeJeRichtung},
    {"NAMELOGBUCH", 20034, "NameLogbuch", "Exp_Logbuch", 357, 357, false, 2 * kRaengeJeRichtung + 1},
};

// A format without "%d" comes back unchanged, so single names can pass through with direction 0.
std::string mitRichtung(const char* Format, int Richtung) {
    std::string s = Format;
    if (const auto i = s.find("%d"); i != std::string::npos) s.replace(i, 2, std::to_string(Richtung));
    return s;
}

} // namespace

TPB_Archivnamen::TPB_Archivnamen(const TConvmodEdition& Edition, const TInstanz& Instanz)
    : fw::TParameterBlock("ARCHIV", Text(243), fw::BearbeitungKeine) {
    const std::string ziffer = Ziffer(Instanz);
    for (int d : {1, 2, 0}) {
        for (const TNamenZeile& z : kNamen) {
            if (z.Richtung != (d != 0) || (z.Nur && !(Edition.*z.Nur))) continue;
            const std::string name = Name + "." + z.Suffix + ziffer + (d ? "_" + std::to_string(d) : "");
            const std::string caption = d ? fw::TextFormatiert(z.Bezeichnung, {ziffer, d})
                                          : fw::TextFormatiert(z.Bezeichnung, {ziffer});
            auto p = std::make_unique<fw::TParameter>(name, caption, fw::BearbeitungEdit, "Archiv",
                                                      mitRichtung(z.Item, d), "Inhalt");
            p->HilfeKontext = 33;
            const int vorgabe = d == 2 ? z.Vorgabe2 : z.Vorgabe1;
            // The handler is stored in the very parameter it points to; moving the unique_ptr into
            // the list leaves that address unchanged.
            fw::TParameter* roh = p.get();
            // Setting the default runs the handler once more, now with a name.
            p->OnInhaltGesetzt = [roh, vorgabe](const std::string& t) {
                if (t.empty()) roh->SetInhalt(Text(vorgabe));
            };
            // NAMESTOER of direction 2 gets (2 - 1) * 6 + 4 = 10, behind direction 1 (0 to 5) and
            // before NAMEPTB at 12.
            namen_.push_back({std::move(p), z.Export, d, d ? (d - 1) * kRaengeJeRichtung + z.Rang : z.Rang});
        }
    }
}

TPB_Archivnamen::~TPB_Archivnamen() = default;

// Sorts pointers, not the list itself, so namen_ keeps its creation order. Rows left out by the
// edition leave gaps in the ranks, which is harmless because only their order counts.
fw::TParamListe TPB_Archivnamen::GetKinder() {
    std::vector<const TName*> l;
    for (const TName& n : namen_) l.push_back(&n);
    std::stable_sort(l.begin(), l.end(), [](const TName* a, const TName* b) { return a->Rang < b->Rang; });
    fw::TParamListe kinder;
    for (const TName* n : l) kinder.push_back(n->Parameter.get());
    return kinder;
}

void TPB_Archivnamen::EichListeSammeln(fw::TStringListe& Liste, int PNummer) {
    for (fw::TBasisParam* p : GetKinder())
        if (p->PNummer == PNummer) Liste.push_back(p->GetBezeichnung() + "\t" + fw::InhaltAlsText(*p));
}

// "Exp_Stoermengen2" matches the entry whose pattern was filled with 2; the unfilled pattern with
// its "%d" finds nothing.
fw::TParameter* TPB_Archivnamen::NameVonExport(const std::string& Item) const {
    for (const TName& n : namen_)
        if (mitRichtung(n.Export, n.Richtung) == Item) return n.Parameter.get();
    return nullptr;
}

// Follows creation order, not display order: NAMESTOER comes before NAMETAGOHNEVO here but after
// it in GetKinder. Direction 0 yields the single names.
std::vector<fw::TParameter*> TPB_Archivnamen::NamenDerRichtung(int Richtung) const {
    std::vector<fw::TParameter*> l;
    for (const TName& n : namen_)
        if (n.Richtung == Richtung) l.push_back(n.Parameter.get());
    return l;
}

} // namespace convmod
