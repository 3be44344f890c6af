/*
 * Assembles the module for one edition: it creates the records and blocks, owns them and lists
 * them in the orders the edition gives. Creation and listing are separate, so the constructor
 * works in a fixed order while the two list methods follow Parameterliste and Binaerfolge.
 * ModulErzeugen is the way in; it finds the deliverable by name and passes DeliverableErzeugen on
 * as the function that makes the module.
 */
#include "plugins/qlvmod/u_qlv_ctr.h"

#include "plugins/qlvmod/edition_tabellen.h"
#include "plugins/qlvmod/u_pb_archiv.h"
#include "plugins/qlvmod/u_pb_autokal.h"
#include "plugins/qlvmod/u_pb_endwerte.h"
#include "plugins/qlvmod/u_pb_kalibriergas.h"
#include "plugins/qlvmod/u_pb_messwerk.h"
#include "plugins/qlvmod/u_pb_modell.h"
#include "plugins/qlvmod/u_po_qlv.h"

#include "framework/u_editionen.h"
#include "framework/uprofil.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qlvmod {
namespace {

bool vorhanden(const TQlvEdition& e, TBlock art) {
    const auto& liste = e.Parameterliste;
    return std::find(liste.begin(), liste.end(), art) != liste.end();
}

// The three gases share one class and differ in the record name they are given; the first takes
// its name from the edition.
std::unique_ptr<fw::TBasisParam> blockErzeugen(const TQlvEdition& e, TBlock art) {
    switch (art) {
    case TBlock::Masterkalibrierung: return std::make_unique<TPB_Masterkalibrierung>(e);
    case TBlock::Messwerk: return std::make_unique<TPB_Messwerk>(e);
    case TBlock::GasZuordnung: return std::make_unique<TPB_GasZuordnung>(e);
    case TBlock::Hochlauf: return std::make_unique<TPB_Hochlauf>(e);
    case TBlock::T9Kal: return std::make_unique<TPB_T9Kal>(e);
    case TBlock::GasAufschaltung: return std::make_unique<TPB_GasAufschaltung>(e);
    case TBlock::Endwerte: return std::make_unique<TPB_Endwerte>(e);
    case TBlock::Archiv: return std::make_unique<TPB_Archiv>(e);
    case TBlock::Kalibriergas: return std::make_unique<TPB_Kalibriergas>(e, e.ErstesKalibriergas);
    case TBlock::KalibriergasL18K: return std::make_unique<TPB_Kalibriergas>(e, "KalibriergasL18K");
    case TBlock::Pruefgas: return std::make_unique<TPB_Kalibriergas>(e, "Pruefgas");
    case TBlock::Prozesswerte: return std::make_unique<TPB_Prozesswerte>(e);
    case TBlock::DSfG: return std::make_unique<TPB_DSfG>(e);
    case TBlock::QLV_korr: return std::make_unique<TPB_QLV_korr>(e);
    case TBlock::Modell: return std::make_unique<TPB_Modell>(e);
    case TBlock::KorrekturEndwerte: return std::make_unique<TPB_KorrekturEndwerte>(e);
    case TBlock::KorrekturTrimmung: return std::make_unique<TPB_KorrekturTrimmung>(e);
    }
    // Reached for a value outside the enumeration; the caller then stores a null block, which
    // GetParameterListe leaves out.
    return nullptr;
}

} // namespace

TQLV_Ctr::TQLV_Ctr(const TQlvEdition& Edition_) : fw::TModul(13), edition_(Edition_) {
    // The position in Records becomes the index that Binaerfolge refers to, so reordering the
    // records changes what its numbers mean.
    for (const TQlvRecord& r : edition_.Records)
        objekte_.push_back(
            std::make_unique<TPO_Qlv>(edition_, r.Name, static_cast<fw::Word>(r.Bedeutung), r.Items));
    // Blocks are created in the order of the enumeration, not in that of Parameterliste. The loop
    // ends at KorrekturTrimmung, so a kind added behind it would not be created until this bound
    // moves.
    for (int i = 0; i <= static_cast<int>(TBlock::KorrekturTrimmung); ++i) {
        const auto art = static_cast<TBlock>(i);
        if (!vorhanden(edition_, art)) continue;
        bloecke_.push_back(blockErzeugen(edition_, art));
        // The kind is stored at the same index as its block; Block relies on the two lists staying
        // in step.
        arten_.push_back(art);
    }
}

TQLV_Ctr::~TQLV_Ctr() = default;

fw::TBasisParam* TQLV_Ctr::Block(TBlock Art) const {
    for (std::size_t i = 0; i < arten_.size(); ++i)
        if (arten_[i] == Art) return bloecke_[i].get();
    return nullptr;
}

fw::TParamListe TQLV_Ctr::GetParameterListe() {
    fw::TParamListe liste;
    // A kind listed twice yields the same block twice.
    for (TBlock art : edition_.Parameterliste)
        if (fw::TBasisParam* b = Block(art)) liste.push_back(b);
    return liste;
}

fw::TObjektListe TQLV_Ctr::GetObjektListe() {
    fw::TObjektListe liste;
    // Indices outside the records are skipped: with three records 0 to 2 count, while -1 and 3 are
    // dropped. A record that the sequence does not name still exists but is not listed.
    for (int i : edition_.Binaerfolge)
        if (i >= 0 && static_cast<std::size_t>(i) < objekte_.size()) liste.push_back(objekte_[static_cast<std::size_t>(i)].get());
    return liste;
}

std::string TQLV_Ctr::GetSektionsPrefix() { return "QLV_CTR"; }

std::string TQLV_Ctr::GetModulBezeichnung() { return Text(2); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQlvEdition& Edition_, const fw::TDeliverable&) {
    // The profile is set before the module is made, because the constructor already builds all
    // blocks.
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TQLV_Ctr>(Edition_);
}

std::unique_ptr<fw::TModul> ModulErzeugen(std::string_view Deliverable, std::span<const fw::TStringEintrag> Strings) {
    const fw::TDeliverable* d = Familie().Deliverable(Deliverable);
    // An unknown name is an exception rather than a null module, so a caller need not check for
    // that case.
    if (!d) throw std::invalid_argument("qlvmod: no deliverable " + std::string(Deliverable));
    // The block constructors load their captions at once, so the strings have to be in place
    // before DeliverableErzeugen runs.
    return fw::FamilienModul(Familie(), *d, Strings, DeliverableErzeugen);
}

} // namespace qlvmod
