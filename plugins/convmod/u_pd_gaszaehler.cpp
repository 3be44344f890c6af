/*
 * Turns the gas meter's parameters into print entries. TPD_Gaszaehler takes the entries of the
 * base class, removes the curve block and appends up to four TPD_KennlinienKorrektur blocks at the
 * end of the list. The text of the correction type travels from the removed block into each new
 * one, which puts it in its caption.
 */
#include "plugins/convmod/u_pd_gaszaehler.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_kennlinien.h"

#include "framework/ueinheitparameter.h"
#include "framework/uparabasis.h"

#include <algorithm>

namespace convmod {
namespace {

// Contents that mean an unused value in the print.
bool leer(const std::string& Inhalt) { return Inhalt == "0" || Inhalt == "0,0" || Inhalt == "0.0"; }

} // namespace

TPD_Gaszaehler::TPD_Gaszaehler() : fw::TDruckblock("GASZAEHLER", true) {}

fw::TDruckEintraege TPD_Gaszaehler::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    std::string art;
    // The predicate also reads the correction type while it drops the curve block, so this pass
    // has to run before the loop below, which hands the text on.
    std::erase_if(e, [&](const std::unique_ptr<fw::TDruckEintrag>& x) {
        auto* b = dynamic_cast<fw::TDruckblock*>(x.get());
        auto* k = b ? dynamic_cast<TPB_GZKennlinien*>(b->Block) : nullptr;
        if (k) art = fw::InhaltAlsText(*k->Korrekturart());
        return k != nullptr;
    });
    for (int n = 1; n <= 4; ++n) {
        auto k = std::make_unique<TPD_KennlinienKorrektur>("GASZAEHLER.ZAEHLERKORREKTUR" + std::to_string(n), art);
        if (k->IstDruckbar()) e.push_back(std::move(k));
    }
    return e;
}

TPD_KennlinienKorrektur::TPD_KennlinienKorrektur(const std::string& BlockName, std::string KorrekturartText_)
    : fw::TDruckblock(BlockName, false), KorrekturartText(std::move(KorrekturartText_)) {}

// A curve counts as used when its test pressure is not a zero text. A missing Block, or one of
// another type, is not printed.
bool TPD_KennlinienKorrektur::IstDruckbar() {
    auto* k = dynamic_cast<TPB_Zaehlerkorrektur*>(Block);
    return k && k->GetSichtbar() && !leer(k->GetPruefdruck()->GetInhalt());
}

std::string TPD_KennlinienKorrektur::GetBezeichnung() {
    const std::string b = fw::TDruckblock::GetBezeichnung();
    auto* k = dynamic_cast<TPB_Zaehlerkorrektur*>(Block);
    if (!k) return b;
    return fw::TextFormatiert(31090, {k->Bezeichnung, fw::InhaltAlsText(*k->GetPruefdruck()), KorrekturartText});
}

fw::TDruckEintraege TPD_KennlinienKorrektur::GetEintraege() {
    fw::TDruckEintraege e;
    auto* k = dynamic_cast<TPB_Zaehlerkorrektur*>(Block);
    if (!k) return e;
    for (int i = 1; i <= 10; ++i) {
        // An unused point is skipped without ending the loop, so with only points 1 and 3 filled,
        // two lines are printed.
        if (leer(k->GetDurchfluss(i)->GetInhalt())) continue;
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        zeile->Bezeichnung = fw::TextFormatiert(31091, {fw::InhaltAlsText(*k->GetDurchfluss(i))});
        zeile->Inhalt = fw::TextFormatiert(31092, {fw::InhaltAlsText(*k->GetAbweichung(i))});
        e.push_back(std::move(zeile));
    }
    return e;
}

} // namespace convmod
