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

// Which deliverables have each feature.
TEST(DSfGTabellen, FeaturesPerEdition) {
    const dsfg::TDSfGEdition& e = dsfg::EditionVon(dsfg::TEdition::dsfg_200);
    EXPECT_TRUE(e.IECAntwort);
    EXPECT_TRUE(e.Repraesentationsschalter);
    EXPECT_TRUE(e.ExterneAuftraege);
    EXPECT_EQ(e.Gruppe.size(), 11u);
    EXPECT_EQ(e.DSfG2DP.size(), 5u);
    EXPECT_EQ(e.Allgemein.size(), 4u);
}

} // namespace
