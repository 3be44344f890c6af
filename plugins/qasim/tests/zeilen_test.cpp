// The instance blocks in process for every deliverable: every row an edition
// has is among its block's children, once.
#include "plugins/qasim/u_qasimmodul.h"
#include "qasim/strings.h"

#include "framework/uparameter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qasim;

// Any language other than English gets the German table.
std::span<const fw::TStringEintrag> strings(fw::TSprache Sprache) {
    if (Sprache == fw::TSprache::Englisch) return {StringsEnglisch, StringsEnglischAnzahl};
    return {StringsDeutsch, StringsDeutschAnzahl};
}

// Goes through the module's own row table, so a row added there without a place in the display
// fails here for each edition that has it.
TEST(QasimZeilen, EveryPresentRowOfEveryBlockIsShown) {
    for (const fw::TDeliverable& d : Deliverables) {
        SCOPED_TRACE(d.Name);
        const auto modul = fw::FamilienModul(Familie(), d, strings(d.Sprache), DeliverableErzeugen);
        const TQaSimEdition& e = EditionVon(static_cast<TEdition>(d.Edition));
        // A module of another class makes this cast throw, which fails the test.
        auto& m = dynamic_cast<TQaSimModul&>(*modul);
        ASSERT_EQ(m.Bloecke.size(), static_cast<std::size_t>(e.Instanzen));
        for (const auto& b : m.Bloecke) {
            const fw::TParamListe kinder = b->GetKinder();
            std::size_t vorhanden = 0;
            for (const fw::TParamZeile<TQaSimEdition>& z : AllgemeinZeilen()) {
                // Rows the edition leaves out are neither looked up nor counted.
                if (!fw::ZeileVorhanden(e, z.Nur, z.Ohne)) continue;
                ++vorhanden;
                fw::TParameter* p = b->Parameter(z.Name);
                ASSERT_NE(p, nullptr) << b->Name << ": " << z.Name;
                // Counts the very same object among the children, so a parameter listed twice
                // fails as well as one not listed.
                EXPECT_EQ(std::count(kinder.begin(), kinder.end(), p), 1) << b->Name << ": " << z.Name << " not shown";
            }
            // Each present row was found once, so an equal total means that the block has no
            // further children.
            EXPECT_EQ(kinder.size(), vorhanden) << b->Name;
        }
    }
}

} // namespace
