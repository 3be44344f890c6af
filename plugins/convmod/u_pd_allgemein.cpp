#include "plugins/convmod/u_pd_allgemein.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pd_umwertung.h"

#include "framework/u_druckparameter.h"

#include <algorithm>

namespace convmod {
namespace {

TPB_Archiv* allgemein(fw::TBasisParam* Block) { return dynamic_cast<TPB_Archiv*>(Block); }

fw::TDruckParameter* druckParameter(const fw::TDruckEintraege& e, const std::string& Name) {
    for (const auto& x : e)
        if (auto* p = dynamic_cast<fw::TDruckParameter*>(x.get()); p && p->Parameter && p->Parameter->Name == Name)
            return p;
    return nullptr;
}

} // namespace

TPD_Allgemein::TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}

bool TPD_Allgemein::IstDruckbar() {
    TPB_Archiv* a = allgemein(Block);
    return a && a->IstAktiv();
}

fw::TDruckEintraege TPD_Allgemein::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    SchalterUndBloeckeEntfernen(e, [](const fw::TBasisParam& b) { return b.Name == "ARCHIV"; });
    TPB_Archiv* a = allgemein(Block);
    if (!a || !a->AnzeigeEinstellbar()) return e;
    std::string reihenfolge;
    for (int i = 0; i <= 5; ++i)
        if (fw::TDruckParameter* p = druckParameter(e, "ALLGEMEIN.REIHENFOLGE" + std::to_string(i)))
            reihenfolge += (reihenfolge.empty() ? "" : ", ") + p->GetInhalt();
    auto zeile = std::make_unique<fw::TDruckParameter>("");
    zeile->Bezeichnung = Text(343);
    zeile->Inhalt = reihenfolge;
    e.push_back(std::move(zeile));
    if (a->Eintraege().Eintrag("ALLGEMEIN"))
        if (fw::TBasisParam* g = a->Eintraege().Eintrag("ALLGEMEIN")->SucheNachName("ALLGEMEIN.ANZAHLGROSS")) {
            auto p = std::make_unique<fw::TDruckParameter>(g->Name);
            e.push_back(std::move(p));
        }
    return e;
}

} // namespace convmod
