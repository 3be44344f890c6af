// The channel blocks built from rows, in process for every deliverable: every
// row an edition has is among its block's children, once.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/u_kanalart.h"
#include "plugins/basis/u_kanalarten.h"
#include "plugins/basis/u_pb_hartdev.h"
#include "plugins/basis/u_pb_harteingang.h"
#include "plugins/basis/usystemmodul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

namespace {

using namespace basis;

std::span<const fw::TStringEintrag> strings(fw::TSprache Sprache) {
    if (Sprache == fw::TSprache::Englisch) return {StringsEnglisch, StringsEnglischAnzahl};
    return {StringsDeutsch, StringsDeutschAnzahl};
}

// Each of Eintraege appears once among Kinder.
void gezeigt(const fw::TParamListe& Kinder, const fw::TParamListe& Eintraege, const std::string& Block) {
    EXPECT_EQ(std::set<fw::TBasisParam*>(Kinder.begin(), Kinder.end()).size(), Kinder.size()) << Block;
    for (fw::TBasisParam* e : Eintraege)
        EXPECT_EQ(std::count(Kinder.begin(), Kinder.end(), e), 1) << Block << ": " << e->Name << " not shown";
}

TEST(BasisZeilen, EveryPresentRowOfEveryChannelBlockIsShown) {
    for (const fw::TDeliverable& d : Deliverables) {
        SCOPED_TRACE(d.Name);
        const TBasisEdition& e = *Familie().NachDeliverable(d.Name);
        const auto modul = fw::FamilienModul(Familie(), d, strings(d.Sprache), DeliverableErzeugen);
        int bloecke = 0;
        for (int art = 2; art <= 14; ++art) {
            const std::unique_ptr<TPB_EAKanal> block = KanalartBlockErzeugen(e, nullptr, 0, 1, art);
            if (!block) continue;
            ++bloecke;
            const fw::TParamListe kinder = block->GetKinder();
            if (auto* k = dynamic_cast<TPB_Kanalart*>(block.get())) {
                fw::TParamListe zeilen;
                for (const TKanalZeile& z : k->Zeilen()) {
                    if (!fw::ZeileVorhanden(e.Kanalmerkmale, z.Nur, z.Ohne)) continue;
                    fw::TBasisParam* p = k->Elemente.Eintrag(z.Name);
                    ASSERT_NE(p, nullptr) << block->Name << ": " << z.Name;
                    if (std::find(zeilen.begin(), zeilen.end(), p) == zeilen.end()) zeilen.push_back(p);
                }
                EXPECT_EQ(zeilen, k->Elemente.Liste()) << block->Name;
                gezeigt(kinder, zeilen, block->Name);
            } else if (auto* h = dynamic_cast<TPB_HartEingang*>(block.get())) {
                gezeigt(kinder, h->Elemente.Liste(), block->Name);
                for (const auto& g : h->Geraete) {
                    if (!g) continue;
                    gezeigt(kinder, {g.get()}, block->Name);
                    gezeigt(g->GetKinder(), g->Elemente.Liste(), g->Name);
                }
            }
        }
        EXPECT_GT(bloecke, 0);
    }
}

} // namespace
