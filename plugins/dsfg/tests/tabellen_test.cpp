// The family's tables in process: both string tables carry the same numbers,
// the edition rows give dsfg_200 its features, and every block shows the
// parameters it makes.
#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_dsfgmodul.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uparabasis.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Collects the numbers of one table. A number that occurs twice makes insert report false, which
// fails the test and prints that number, so the set comparison of the two languages can't hide a
// duplicate.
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
    // One row per edition: seven feature flags in the order in which the loop checks them, then
    // the row counts of the Allgemein and Gruppe record tables.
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
        // A failure names the edition by its enum value, as the loop runs the same checks for each
        // row.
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
        // These two tables have the same length in the four editions, so they need no column in
        // kFaelle.
        EXPECT_EQ(e.DSfG2DP.size(), 5u);
        EXPECT_EQ(e.Einstellung.size(), 9u);
    }
}

// A block shows what it makes: every parameter under a block's name is one
// of its children, in every edition with two pairs of each kind.
TEST(DSfGTabellen, EveryParameterOfABlockIsShown) {
    for (const fw::TDeliverable& d : dsfg::Deliverables) {
        SCOPED_TRACE(d.Name);
        const bool englisch = d.Sprache == fw::TSprache::Englisch;
        auto modul = fw::FamilienModul(
            dsfg::Familie(), d,
            englisch ? std::span<const fw::TStringEintrag>(dsfg::StringsEnglisch, dsfg::StringsEnglischAnzahl)
                     : std::span<const fw::TStringEintrag>(dsfg::StringsDeutsch, dsfg::StringsDeutschAnzahl),
            dsfg::DeliverableErzeugen);
        auto* m = static_cast<dsfg::TDSfGModul*>(modul.get());
        platform::IniFile leer = platform::IniFile::fromBytes("");
        m->LeseIni(leer, 1);
        m->SetGeladen(true);
        // Two rounds give each kind built in this edition two pairs. For a kind the edition lacks,
        // Anlegen returns null and adds nothing, so the same list of kinds serves every
        // deliverable.
        for (int i = 0; i < 2; ++i)
            for (std::int32_t b : {dsfg::B_Gruppe, dsfg::B_DP2DSfG, dsfg::B_DSfG2DP, dsfg::B_Einstellung,
                                   dsfg::B_DP2Einstell, dsfg::B_GruppeExtern, dsfg::B_EinstellungExtern,
                                   dsfg::B_Einstell2DP})
                m->Anlegen(b, false);
        std::size_t bloecke = 0;
        // Held in a std::function so that the lambda can call itself for the children.
        std::function<void(fw::TBasisParam*)> pruefen = [&](fw::TBasisParam* b) {
            const fw::TParamListe kinder = b->GetKinder();
            // A block without a name or without children is not checked itself, but the walk still
            // goes down through it.
            if (!b->Name.empty() && !kinder.empty()) {
                ++bloecke;
                std::size_t gemacht = 0;
                // First direction: each live register entry under the block's name must be among
                // its children. The dot after the name keeps a block from claiming the entries of
                // another block whose name merely begins with the same characters.
                for (const fw::TRegisterEintrag& r : fw::BasisParamRegister())
                    if (r.Eintrag && r.Name.starts_with(b->Name + ".")) {
                        ++gemacht;
                        EXPECT_NE(std::find(kinder.begin(), kinder.end(), r.Eintrag), kinder.end()) << r.Name;
                    }
                // The data type of a value passed to the bus has no name.
                const auto namenlos = std::count_if(kinder.begin(), kinder.end(),
                                                    [](fw::TBasisParam* k) { return k->Name.empty(); });
                // Second direction: with the entries above known to be children, equal counts mean
                // that no named child is left over that the register doesn't list under this
                // block. Unnamed children can't be matched by name and are added by number.
                EXPECT_EQ(gemacht + static_cast<std::size_t>(namenlos), kinder.size()) << b->Name;
            }
            for (fw::TBasisParam* k : kinder) pruefen(k);
        };
        for (fw::TBasisParam* b : m->GetParameterListe()) pruefen(b);
        // Guards against a walk that finds nothing to check. Even without the external kinds there
        // are the general block, two B_Gruppe blocks and two B_DSfG2DP blocks, which makes five.
        EXPECT_GE(bloecke, 5u);
        // The module goes before Loesen and before the next deliverable builds blocks of the same
        // names, because the register is reached through a free function and not through the
        // module.
        modul.reset();
        dsfg::Familie().Loesen();
    }
}

} // namespace
