// The family's tables in process: both string tables carry the same numbers,
// and the edition rows give dsfg_200 its features.
#include "plugins/dsfg/edition.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int> nummern(const fw::TStringEintrag* t, std::size_t n) {
    std::set<int> s;
    for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(s.insert(t[i].Nummer).second) << t[i].Nummer;
    return s;
}

TEST(DSfGTabellen, BothLanguagesHaveTheSameNumbers) {
    EXPECT_EQ(nummern(dsfg::StringsDeutsch, dsfg::StringsDeutschAnzahl),
              nummern(dsfg::StringsEnglisch, dsfg::StringsEnglischAnzahl));
}

// Which deliverables have each feature, and their record tables.
TEST(DSfGTabellen, FeaturesPerEdition) {
    using E = dsfg::TEdition;
    struct {
        E edition;
        bool iec, schalter, arten, zeitstempel, mehrfach, einheit, druck;
        std::size_t allgemein, gruppe;
    } const kFaelle[] = {
        {E::dsfg_200, true, true, true, true, true, true, true, 4, 11},
        {E::dsfg_103, false, true, true, true, true, true, true, 4, 11},
        {E::dsfg_102_e, false, false, true, true, false, false, false, 3, 11},
        {E::dsfg, false, false, false, false, false, false, false, 3, 10},
    };
    for (const auto& f : kFaelle) {
        const dsfg::TDSfGEdition& e = dsfg::EditionVon(f.edition);
        SCOPED_TRACE(static_cast<int>(f.edition));
        EXPECT_EQ(e.IECAntwort, f.iec);
        EXPECT_EQ(e.Repraesentationsschalter, f.schalter);
        EXPECT_EQ(e.ExterneAuftraege, f.arten);
        EXPECT_EQ(e.Zeitstempel, f.zeitstempel);
        EXPECT_EQ(e.AttentionMehrfach, f.mehrfach);
        EXPECT_EQ(e.EinheitSchritt, f.einheit);
        EXPECT_EQ(e.Druck, f.druck);
        EXPECT_EQ(e.Allgemein.size(), f.allgemein);
        EXPECT_EQ(e.Gruppe.size(), f.gruppe);
        EXPECT_EQ(e.DSfG2DP.size(), 5u);
        EXPECT_EQ(e.Einstellung.size(), 9u);
    }
}

} // namespace
