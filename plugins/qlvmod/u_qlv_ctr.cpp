#include "plugins/qlvmod/u_qlv_ctr.h"

#include "plugins/qlvmod/edition_tabellen.h"
#include "plugins/qlvmod/u_pb_archiv.h"
#include "plugins/qlvmod/u_pb_autokal.h"
#include "plugins/qlvmod/u_pb_endwerte.h"
#include "plugins/qlvmod/u_pb_kalibriergas.h"
#include "plugins/qlvmod/u_pb_messwerk.h"
#include "plugins/qlvmod/u_pb_modell.h"
#include "plugins/qlvmod/u_po_qlv.h"

#include "framework/uprofil.h"

#include <algorithm>

namespace qlvmod {
namespace {

const TQlvEdition* gEdition = nullptr;

bool vorhanden(TBlock art) {
    const auto& liste = Edition().Parameterliste;
    return std::find(liste.begin(), liste.end(), art) != liste.end();
}

std::unique_ptr<fw::TBasisParam> blockErzeugen(TBlock art) {
    switch (art) {
    case TBlock::Masterkalibrierung: return std::make_unique<TPB_Masterkalibrierung>();
    case TBlock::Messwerk: return std::make_unique<TPB_Messwerk>();
    case TBlock::GasZuordnung: return std::make_unique<TPB_GasZuordnung>();
    case TBlock::Hochlauf: return std::make_unique<TPB_Hochlauf>();
    case TBlock::T9Kal: return std::make_unique<TPB_T9Kal>();
    case TBlock::GasAufschaltung: return std::make_unique<TPB_GasAufschaltung>();
    case TBlock::Endwerte: return std::make_unique<TPB_Endwerte>();
    case TBlock::Archiv: return std::make_unique<TPB_Archiv>();
    case TBlock::Kalibriergas: return std::make_unique<TPB_Kalibriergas>(Edition().ErstesKalibriergas);
    case TBlock::KalibriergasL18K: return std::make_unique<TPB_Kalibriergas>("KalibriergasL18K");
    case TBlock::Pruefgas: return std::make_unique<TPB_Kalibriergas>("Pruefgas");
    case TBlock::Prozesswerte: return std::make_unique<TPB_Prozesswerte>();
    case TBlock::DSfG: return std::make_unique<TPB_DSfG>();
    case TBlock::QLV_korr: return std::make_unique<TPB_QLV_korr>();
    case TBlock::Modell: return std::make_unique<TPB_Modell>();
    case TBlock::KorrekturEndwerte: return std::make_unique<TPB_KorrekturEndwerte>();
    case TBlock::KorrekturTrimmung: return std::make_unique<TPB_KorrekturTrimmung>();
    }
    return nullptr;
}

} // namespace

const TQlvEdition& Edition() { return *gEdition; }
void EditionSetzen(const TQlvEdition& Edition_) { gEdition = &Edition_; }

TQLV_Ctr::TQLV_Ctr() : fw::TModul(13) {
    for (const TQlvRecord& r : Edition().Records)
        objekte_.push_back(std::make_unique<TPO_Qlv>(r.Name, static_cast<fw::Word>(r.Bedeutung), r.Items));
    for (int i = 0; i <= static_cast<int>(TBlock::KorrekturTrimmung); ++i) {
        const auto art = static_cast<TBlock>(i);
        if (!vorhanden(art)) continue;
        bloecke_.push_back(blockErzeugen(art));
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
    for (TBlock art : Edition().Parameterliste)
        if (fw::TBasisParam* b = Block(art)) liste.push_back(b);
    return liste;
}

fw::TObjektListe TQLV_Ctr::GetObjektListe() {
    fw::TObjektListe liste;
    for (int i : Edition().Binaerfolge)
        if (i >= 0 && static_cast<std::size_t>(i) < objekte_.size()) liste.push_back(objekte_[static_cast<std::size_t>(i)].get());
    return liste;
}

std::string TQLV_Ctr::GetSektionsPrefix() { return "QLV_CTR"; }

std::string TQLV_Ctr::GetModulBezeichnung() { return Text(2); }

std::unique_ptr<fw::TModul> ModulErzeugen(const TQlvEdition& Edition_, std::span<const fw::TStringEintrag> Strings) {
    EditionSetzen(Edition_);
    fw::StringTabelleSetzen(fw::TSprache::Deutsch, Strings, Edition_.StringAenderungen);
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TQLV_Ctr>();
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    return ModulErzeugen(EditionVon(static_cast<TEdition>(Deliverable.Edition)), Strings);
}

} // namespace qlvmod
