/*
 * Makes the items of a protocol record from its kind's rows and reads their defaults from one
 * common section.
 */
#include "plugins/fxlink/u_po_protokoll.h"

#include "plugins/fxlink/edition.h"

#include "framework/uparamitem_export.h"
#include "framework/ustrings.h"

#include <string_view>

namespace fxlink {
namespace {

void tabelleErzeugen(fw::TItemTabelle Tabelle, const TFxlinkEdition& Edition,
                     std::vector<std::unique_ptr<fw::TParamItem>>& items) {
    for (const fw::TItemZeile& z : fw::ItemsAusrollen(Tabelle)) {
        // Items the edition does not have are left out entirely, so a lookup by name has to expect
        // a miss.
        if (!ItemVorhanden(Edition, z.Name)) continue;
        items.push_back(fw::ItemErzeugen(z));
    }
}

} // namespace

TPO_Protokoll::TPO_Protokoll(const TProtokollArt& Art_, int Nummer, const TFxlinkEdition& Edition)
    : fw::TParamObjekt(fw::Formatieren(Art_.ObjektName, {Nummer}), static_cast<fw::Word>(Art_.Bedeutung)), Art(Art_) {
    // Head, value sets, tail: GetKinder hands the items out in this order.
    tabelleErzeugen(Art.Kopf, Edition, items_);
    for (const TSatzPunkt& p : SaetzeAusrollen(Art, Edition.Fe09VierStroeme ? 4 : 1))
        items_.push_back(std::make_unique<fw::TParamItemExport>(p.Item, p.Einheit, p.DPTyp));
    tabelleErzeugen(Art.Schluss, Edition, items_);
}

TPO_Protokoll::~TPO_Protokoll() = default;

fw::TParamKinder TPO_Protokoll::GetKinder() {
    fw::TParamKinder kinder;
    kinder.reserve(items_.size());
    for (const auto& i : items_) kinder.emplace_back(i.get());
    return kinder;
}

bool TPO_Protokoll::LeseVorgaben(const platform::IniFile& IniFile) {
    bool ok = fw::TParamObjekt::LeseVorgaben(IniFile);
    const std::string sektion = std::string(kPrefix) + "_" + Art.VorgabeName;
    // The read stands before "&& ok" so that the remaining items are still read after one has
    // failed; the result is false if a single one failed.
    for (const auto& i : items_) ok = i->LeseIniSektion(sektion, IniFile, 5) && ok;
    return ok;
}

} // namespace fxlink
