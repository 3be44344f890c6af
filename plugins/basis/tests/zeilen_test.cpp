// The blocks built from rows, in process for every deliverable: every row an
// edition has is among its block's children, once.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/u_kanalart.h"
#include "plugins/basis/u_kanalarten.h"
#include "plugins/basis/u_pb_com2.h"
#include "plugins/basis/u_pb_dsfg.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_pb_gprs.h"
#include "plugins/basis/u_pb_hartdev.h"
#include "plugins/basis/u_pb_harteingang.h"
#include "plugins/basis/u_pb_impulseingang.h"
#include "plugins/basis/u_pb_instanz.h"
#include "plugins/basis/u_pb_led.h"
#include "plugins/basis/u_pb_ledsundschalter.h"
#include "plugins/basis/u_pb_schalter.h"
#include "plugins/basis/u_pb_schnittstellen.h"
#include "plugins/basis/u_pb_sonstiges.h"
#include "plugins/basis/u_pb_tcpip.h"
#include "plugins/basis/u_pb_zeitsynch.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/uexportwert.h"
#include "framework/uparameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

namespace {

using namespace basis;

// Any language other than English gets the German table. The span only refers to the static table
// and copies nothing.
std::span<const fw::TStringEintrag> strings(fw::TSprache Sprache) {
    if (Sprache == fw::TSprache::Englisch) return {StringsEnglisch, StringsEnglischAnzahl};
    return {StringsDeutsch, StringsDeutschAnzahl};
}

// Each of Eintraege appears once among Kinder.
void gezeigt(const fw::TParamListe& Kinder, const fw::TParamListe& Eintraege, const std::string& Block) {
    // A set drops repeated pointers, so a size below the list's means some child is shown twice,
    // even one that is not in Eintraege.
    EXPECT_EQ(std::set<fw::TBasisParam*>(Kinder.begin(), Kinder.end()).size(), Kinder.size()) << Block;
    // Entries are compared by address, not by name. Children beyond Eintraege are accepted, so
    // this also suits blocks that show more than their rows.
    for (fw::TBasisParam* e : Eintraege)
        EXPECT_EQ(std::count(Kinder.begin(), Kinder.end(), e), 1) << Block << ": " << e->Name << " not shown";
}

// The entries of the rows the edition has, each once, in row order.
template <class D>
fw::TParamListe vorhanden(const D& Edition, std::span<const fw::TParamZeile<D>> Zeilen, const fw::TEintraege& Eintraege,
                          const std::string& Block) {
    fw::TParamListe l;
    for (const fw::TParamZeile<D>& z : Zeilen) {
        // Rows the edition lacks are passed over before the lookup, so their entry is not demanded
        // here; one that exists all the same fails the list comparison at the end.
        if (!fw::ZeileVorhanden(Edition, z.Nur, z.Ohne)) continue;
        fw::TBasisParam* p = Eintraege.Eintrag(z.Name);
        // A sub-block row is the family's: the edition may have none.
        if (!p && z.Art == fw::TZeilenArt::Unterblock) continue;
        // EXPECT records the failure and carries on, so the next line still has to test p for
        // null.
        EXPECT_NE(p, nullptr) << Block << ": " << z.Name;
        // Two present rows with the same name lead to the same entry; it is kept once, at the
        // place of the first.
        if (p && std::find(l.begin(), l.end(), p) == l.end()) l.push_back(p);
    }
    // This checks the other direction too: an entry no present row accounts for, or one out of row
    // order, makes the lists differ.
    EXPECT_EQ(l, Eintraege.Liste()) << Block;
    return l;
}

TEST(BasisZeilen, EveryPresentRowOfEveryRowBlockIsShown) {
    for (const fw::TDeliverable& d : Deliverables) {
        SCOPED_TRACE(d.Name);
        const TBasisEdition& e = *Familie().NachDeliverable(d.Name);
        const auto modul = fw::FamilienModul(Familie(), d, strings(d.Sprache), DeliverableErzeugen);
        int bloecke = 0;
        for (int art = 1; art <= 14; ++art) {
            // Kind 1 is made through KanalblockErzeugen, the others through KanalartBlockErzeugen;
            // either may give null, and such a kind is skipped.
            const std::unique_ptr<TPB_EAKanal> block =
                art == 1 ? KanalblockErzeugen(e, nullptr, 0, 1, art) : KanalartBlockErzeugen(e, nullptr, 0, 1, art);
            if (!block) continue;
            ++bloecke;
            const fw::TParamListe kinder = block->GetKinder();
            if (auto* k = dynamic_cast<TPB_Kanalart*>(block.get())) {
                // These rows are filtered by the edition's channel features, not by the edition
                // itself as for the module's blocks below.
                gezeigt(kinder, vorhanden(e.Kanalmerkmale, k->Zeilen(), k->Elemente, block->Name), block->Name);
            } else if (auto* h = dynamic_cast<TPB_HartEingang*>(block.get())) {
                // No rows are consulted here: the block's own element list is the expectation, so
                // this proves that the elements are shown, not which ones exist.
                gezeigt(kinder, h->Elemente.Liste(), block->Name);
                for (const auto& g : h->Geraete) {
                    // Editions whose HART input has no device blocks leave these pointers null.
                    if (!g) continue;
                    // The device block is a child of the input, while its elements are children of
                    // the device, hence two checks.
                    gezeigt(kinder, {g.get()}, block->Name);
                    gezeigt(g->GetKinder(), g->Elemente.Liste(), g->Name);
                }
            }
        }
        // Without this, an edition that gave no block for any kind would pass the loop unchecked.
        EXPECT_GT(bloecke, 0);
        // The reference form of the cast throws on a module of another class, so no null check
        // follows.
        TSystemModul& m = dynamic_cast<TSystemModul&>(*modul);
        gezeigt(m.Schnittstellen->GetKinder(),
                vorhanden(e, SchnittstellenZeilen(), m.Schnittstellen->Eintraege, m.Schnittstellen->Name),
                m.Schnittstellen->Name);
        gezeigt(m.DSfG->GetKinder(), vorhanden(e, DSfGZeilen(), m.DSfG->Eintraege, m.DSfG->Name), m.DSfG->Name);
        gezeigt(m.Com2Block->GetKinder(), vorhanden(e, Com2Zeilen(), m.Com2Block->Eintraege, m.Com2Block->Name),
                m.Com2Block->Name);
        // The blocks whose children are exactly their rows.
        const auto nurZeilen = [&](fw::TZeilenBlock& b, std::span<const fw::TParamZeile<TBasisEdition>> z) {
            // Stricter than gezeigt: the children must equal the rows' entries in the same order,
            // with nothing added.
            EXPECT_EQ(b.GetKinder(), vorhanden(e, z, b.Eintraege, b.Name)) << b.Name;
        };
        nurZeilen(*m.Gprs, GprsZeilen());
        nurZeilen(*m.TcpIpBlock, TcpIpZeilen());
        nurZeilen(*m.ZeitSynch, ZeitSynchZeilen());
        nurZeilen(*m.Sonstiges, SonstigesZeilen());
        nurZeilen(*m.LedsUndSchalter, LedsUndSchalterZeilen());
        for (fw::TBasisParam* k : m.LedsUndSchalter->GetKinder()) {
            // The row set is chosen by the last character of the block's name, so a name ending in
            // 3 takes LedZeilen(3). The name must end in a digit, or std::stoi throws.
            if (auto* l = dynamic_cast<TPB_Led*>(k)) nurZeilen(*l, LedZeilen(std::stoi(l->Name.substr(l->Name.size() - 1))));
            if (auto* s = dynamic_cast<TPB_Schalter*>(k))
                nurZeilen(*s, SchalterZeilen(std::stoi(s->Name.substr(s->Name.size() - 1))));
        }
        for (TPB_Instanz* i : m.DSfG->Instanzen) nurZeilen(*i, InstanzZeilen());
        if (m.DSfG->DigitaleSignatur)
            for (fw::TBasisParam* s : m.DSfG->DigitaleSignatur->GetKinder())
                nurZeilen(dynamic_cast<TPB_DSfGSignatur&>(*s), DSfGSignaturZeilen());
        for (const auto& k : m.Karten) {
            ASSERT_NE(k, nullptr);
            // Called for its own checks, which tie the entries to the rows; the result is not
            // needed because the next line uses the entry list just compared.
            vorhanden(e, EAKarteZeilen(), k->Eintraege, k->Name);
            gezeigt(k->GetKinder(), k->Eintraege.Liste(), k->Name);
        }
        // The loop over Instanzen would pass on an empty list, so the count is checked against the
        // edition separately; the next line does the same for the signature block.
        EXPECT_EQ(m.DSfG->Instanzen.size(), static_cast<std::size_t>(e.DSfGInstanzen));
        EXPECT_EQ(m.DSfG->DigitaleSignatur != nullptr, e.DSfGSignatur);
    }
}

// An export made from rows follows the name parameter its row gives.
TEST(BasisZeilen, TheCom2ExportIsNamedByTheCom2Name) {
    const fw::TDeliverable& d = Deliverables[std::size(Deliverables) - 1];
    const auto modul = fw::FamilienModul(Familie(), d, strings(d.Sprache), DeliverableErzeugen);
    modul->Aufloesen();
    TPB_COM2& com2 = *dynamic_cast<TSystemModul&>(*modul).Com2Block;
    // The caption before any change is kept as the reference, so the test depends on no particular
    // wording.
    const std::string ohne = com2.ExpRefCOM2->GetBezeichnung();
    com2.Name_->SetInhalt("Modem");
    EXPECT_EQ(com2.ExpRefCOM2->GetBezeichnung(), "Modem");
    // Emptying the name must bring the first caption back, not leave "Modem" or an empty one.
    com2.Name_->SetInhalt("");
    EXPECT_EQ(com2.ExpRefCOM2->GetBezeichnung(), ohne);
}

// The socket exports, made after the last socket name, follow their own names.
TEST(BasisZeilen, EachTcpIpSocketExportIsNamedByItsSocketName) {
    const fw::TDeliverable& d = Deliverables[std::size(Deliverables) - 1];
    const auto modul = fw::FamilienModul(Familie(), d, strings(d.Sprache), DeliverableErzeugen);
    modul->Aufloesen();
    TPB_TCPIP& tcpip = *dynamic_cast<TSystemModul&>(*modul).TcpIpBlock;
    // All four names are set, each different, before any export is read. Were every export tied to
    // the last name, the first would read "Socket 13" instead of "Socket 10".
    for (int n = 0; n < 4; ++n) tcpip.RefString[n]->SetInhalt("Socket " + std::to_string(10 + n));
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(tcpip.ExpSocketRef[n]->BezeichnungsParameter, tcpip.RefString[n]);
        EXPECT_EQ(tcpip.ExpSocketRef[n]->GetBezeichnung(), "Socket " + std::to_string(10 + n));
    }
}

} // namespace
