// What each edition carries, as the editions' notes give it, written apart
// from the edition rows: a deliverable given a feature it lacks, or dropped
// from one it has, fails with its name.
#include "plugins/supvmod/u_improzess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace supvmod;

// Newest first, as the deliverable list; then the rows without a library here.
const std::vector<std::string> kFolge = {
    "supvmod_311", "supvmod_310_e", "supvmod_309", "supvmod_308_e", "supvmod_306", "supvmod_305_e",
    "supvmod_304_e", "supvmod_303", "supvmod_302", "supvmod_301", "supvmod_300", "supvmod_206_e",
    "supvmod_205", "supvmod_204", "supvmod_203", "supvmod_202", "supvmod_201_e", "supvmod_200_e",
    "supvmod_101", "supvmod"};

using TNamen = std::set<std::string>;

// From that edition on (newer ones included).
TNamen ab(const std::string& Aelteste) {
    // The list runs from newest to oldest, so everything up to and including the found name is
    // that edition or newer: "supvmod_309" gives supvmod_311, supvmod_310_e and supvmod_309.
    const auto it = std::find(kFolge.begin(), kFolge.end(), Aelteste);
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function returning
    // void.
    EXPECT_NE(it, kFolge.end()) << Aelteste;
    // The + 1 takes in the named edition itself. An unknown name yields the whole list, because
    // stepping past end() would be undefined.
    return TNamen(kFolge.begin(), it == kFolge.end() ? it : it + 1);
}
// The editions between two names, both ends included: "supvmod_302" and "supvmod_300" give
// supvmod_302, supvmod_301 and supvmod_300. With the ends swapped the result is empty.
TNamen zwischen(const std::string& Neueste, const std::string& Aelteste) {
    TNamen r;
    // ab(Neueste) also contains Neueste, so that name has to be let back in after the newer ones
    // are taken out.
    for (const auto& n : ab(Aelteste))
        if (!ab(Neueste).count(n) || n == Neueste) r.insert(n);
    return r;
}

TEdition edition(const std::string& Name) {
    const auto e = fw::EditionNachName<TEdition>(std::span(EditionNamen), Name);
    EXPECT_TRUE(e.has_value()) << Name;
    // After the recorded failure an unknown name falls back to a valid edition, so the remaining
    // checks can still run without reading an empty optional.
    return e.value_or(TEdition::supvmod_311);
}

// The count and the lookups work together: an edition added to the plugin but not to kFolge
// changes the count, and a name spelled differently fails in edition().
TEST(SupvMerkmale, EveryEditionHasARow) {
    EXPECT_EQ(EditionAnzahl, kFolge.size());
    for (const auto& n : kFolge) edition(n);
}

TEST(SupvMerkmale, EveryEditionHasTheFeaturesOfItsNotes) {
    const struct {
        const char* Name;
        // A pointer to member lets one loop read a different flag for each table row.
        bool TSupvEdition::*Merkmal;
        TNamen Mit;
    } tabelle[] = {
        {"Freeze attention", &TSupvEdition::MitFreeze, ab("supvmod_306")},
        {"placeholder", &TSupvEdition::MitPlatzhalter, ab("supvmod_204")},
        {"placeholder by the converter query", &TSupvEdition::PlatzhalterNachAbfrage, zwischen("supvmod_300", "supvmod_204")},
        {"switched off without general block", &TSupvEdition::AbschaltbarOhneAllgemein, {"supvmod_206_e", "supvmod_300"}},
        {"simpler rail rules", &TSupvEdition::SchieneEinfacheRegeln, zwischen("supvmod_205", "supvmod_200_e")},
        {"alternative flow of messages", &TSupvEdition::MeldungMitDurchfluss, ab("supvmod_205")},
        {"DSfG representation of messages", &TSupvEdition::MeldungMitDSfG, ab("supvmod_201_e")},
        {"general block", &TSupvEdition::MitAllgemein, ab("supvmod_200_e")},
        {"extended-functions switch", &TSupvEdition::AllgemeinMitErweitert, ab("supvmod_205")},
        {"acknowledgement behaviour", &TSupvEdition::AllgemeinMitStdMeldung, ab("supvmod_206_e")},
        {"permanent contact 0", &TSupvEdition::AllgemeinMitDauerkontakt0, ab("supvmod_310_e")},
        {"revision switch protection", &TSupvEdition::SchalterMitSchutz, ab("supvmod_200_e")},
        {"archive without decimals", &TSupvEdition::ArchivMitOhneNK, ab("supvmod_310_e")},
        {"archive source address", &TSupvEdition::ArchivMitEadr, ab("supvmod_305_e")},
        {"message archive", &TSupvEdition::ArchivMitMeldungsarchiv, ab("supvmod_302")},
        {"record only on", &TSupvEdition::ArchivMitStartenBei, ab("supvmod_205")},
        {"numbered channel names", &TSupvEdition::ArchivKanalnamenMitNummer, zwischen("supvmod_205", "supvmod_200_e")},
        {"drag pointer kind and exports", &TSupvEdition::SchleppMitTyp, ab("supvmod_308_e")},
        {"general drag-pointer block", &TSupvEdition::SchleppAllgemein, ab("supvmod_309")},
        {".INACTIVE of lubrication", &TSupvEdition::SchmierungMitAbschaltung, ab("supvmod_308_e")},
        {"revision totals", &TSupvEdition::MitRevision, {"supvmod_101", "supvmod"}},
        {"sums on demand", &TSupvEdition::ZusatzAufAnforderung, {"supvmod_101", "supvmod"}},
        {"gas quality", &TSupvEdition::MitGasqualitaet, zwischen("supvmod_202", "supvmod")},
    };
    // Each edition is tested against each feature, in both directions. A flag set for an edition
    // outside Mit fails as "has", a flag missing inside it as "lacks".
    for (const auto& n : kFolge)
        for (const auto& z : tabelle)
            EXPECT_EQ(EditionVon(edition(n)).*z.Merkmal, z.Mit.count(n) == 1)
                << n << (z.Mit.count(n) ? " lacks " : " has ") << z.Name;
}

TEST(SupvMerkmale, EveryEditionHasTheCountsOfItsNotes) {
    for (const auto& n : kFolge) {
        SCOPED_TRACE(n);
        const TSupvEdition& e = EditionVon(edition(n));
        // The two oldest editions have neither messages, groups, archives nor drag pointers, so
        // they are tested before the limits by age below.
        const bool e11 = n == "supvmod_101" || n == "supvmod";
        EXPECT_EQ(e.Schienen, e11 ? 1 : 2);
        EXPECT_EQ(e.Meldungen, e11 ? 0 : 64);
        // The order of the conditions matters: zero for the two oldest, then 32 from supvmod_205
        // on, and 8 for those between, such as supvmod_204.
        EXPECT_EQ(e.Gruppen, e11 ? 0 : ab("supvmod_205").count(n) ? 32 : 8);
        // The list of message kinds keeps three entries even in the two oldest editions, which
        // have no messages.
        EXPECT_EQ(e.Meldungsarten.size(), ab("supvmod_205").count(n) ? 5u : 3u);
        EXPECT_EQ(e.Schalterbloecke, ab("supvmod_301").count(n) ? 5 : 1);
        EXPECT_EQ(e.Archivgruppen, e11 ? 0 : ab("supvmod_309").count(n) ? 8 : 4);
        EXPECT_EQ(e.Schleppzeiger, e11 ? 0 : 32);
        EXPECT_EQ(e.Schmierungen, ab("supvmod_305_e").count(n) ? 3 : 0);
        EXPECT_EQ(e.Summenzaehler, zwischen("supvmod_302", "supvmod_300").count(n) ? 16 : 0);
    }
}

// The module of each edition lists what its row says, in its orders.
TEST(SupvMerkmale, TheModulesListTheirBlocksAndRecords) {
    struct TFall {
        TEdition Edition;
        std::size_t Bloecke, Records;
    };
    // Blocks: rails, sums, DSfG, switches, general, placeholder, archives,
    // messages, groups, drag-pointer general, 32 drag pointers, lubrication,
    // summation counters. Records likewise, with the groups and messages one
    // each.
    const TFall faelle[] = {
        {TEdition::supvmod_311, 2 + 1 + 1 + 5 + 1 + 1 + 8 + 1 + 1 + 1 + 32 + 3, 2 + 1 + 1 + 8 + 1 + 32 + 32 + 64 + 1 + 3},
        {TEdition::supvmod_308_e, 2 + 1 + 1 + 5 + 1 + 1 + 4 + 1 + 1 + 32 + 3, 2 + 1 + 1 + 4 + 1 + 32 + 32 + 64 + 1 + 3},
        {TEdition::supvmod_302, 2 + 1 + 1 + 5 + 1 + 1 + 4 + 1 + 1 + 32 + 16, 2 + 1 + 1 + 4 + 1 + 32 + 32 + 64 + 1 + 16},
        {TEdition::supvmod_300, 2 + 1 + 1 + 1 + 1 + 1 + 4 + 1 + 1 + 32 + 16, 2 + 1 + 1 + 4 + 1 + 32 + 32 + 64 + 1 + 16},
        {TEdition::supvmod_203, 2 + 1 + 1 + 1 + 1 + 4 + 1 + 1 + 32, 2 + 1 + 1 + 4 + 1 + 32 + 8 + 64 + 1},
        {TEdition::supvmod_101, 1 + 1 + 1 + 1, 1 + 1 + 1 + 1},
    };
    // The sums are left written out so that each addend can be traced to a block; for supvmod_311
    // they come to 57 blocks and 145 records.
    for (const auto& f : faelle) {
        auto m = ModulImProzess(f.Edition);
        EXPECT_EQ(m->GetParameterListe().size(), f.Bloecke) << static_cast<int>(f.Edition);
        EXPECT_EQ(m->GetObjektListe().size(), f.Records) << static_cast<int>(f.Edition);
        // Resets the shared current-module pointer before m leaves scope, so that no module of
        // this edition carries over into the next pass.
        fw::AktuellesModul = nullptr;
    }
}

// Every row a block makes is among its children, in row order, but those its
// edition makes without listing them: exactly the rows of the features the
// edition lacks ("#" for the numbers).
TEST(SupvMerkmale, TheBlocksListEveryRowButTheFeaturesTheirEditionLacks) {
    // Replaces each run of digits by one "#", so that rows differing only in their numbers share
    // one entry: "BED_MELDUNG12.DSFG_KARTE" becomes "BED_MELDUNG#.DSFG_KARTE".
    const auto muster = [](const std::string& Name) {
        std::string m;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can have outside ASCII.
        for (char c : Name)
            if (!std::isdigit(static_cast<unsigned char>(c))) m += c;
            else if (m.empty() || m.back() != '#') m += '#';
        return m;
    };
    for (const std::string& name : kFolge) {
        auto m = ModulImProzess(edition(name));
        const TSupvEdition& e = m->Edition();
        TNamen erwartet;
        // Expects the names as unlisted when Hat is false. Hat must also be true when the whole
        // block is absent, since rows that are never made cannot turn up as unlisted.
        const auto ohne = [&](bool Hat, std::initializer_list<const char*> Namen) {
            if (!Hat) erwartet.insert(Namen.begin(), Namen.end());
        };
        ohne(!e.MitAllgemein || e.AllgemeinMitErweitert, {"ALLGEMEIN.ERWEITERTE_FUNKT"});
        ohne(!e.MitAllgemein || e.AllgemeinMitStdMeldung, {"ALLGEMEIN.STD_MELDUNGSVERARBEITUNG"});
        // supvmod_303 has the general block but no summation counters, so this row is expected as
        // unlisted there; supvmod_302 has 16 and lists it.
        ohne(!e.MitAllgemein || e.Summenzaehler > 0, {"ALLGEMEIN.SUMMENZAEHLER"});
        ohne(e.Schalterbloecke > 1 || e.SchalterMitSchutz, {"SCHALTER.SCHUTZREVISION"});
        ohne(!e.ZusatzAufAnforderung, {"SCHIENE#.QNMIN"});
        ohne(e.Archivgruppen == 0 || e.ArchivMitEadr, {"Archiv#.EADR"});
        ohne(e.Archivgruppen == 0 || e.ArchivMitStartenBei, {"Archiv#.IMP_STARTEN_BEI"});
        // The second "#" stands for the number at the end of the row name, so a single pattern
        // covers all such rows of all archive groups.
        ohne(e.Archivgruppen == 0 || e.ArchivMitOhneNK, {"Archiv#.OHNE_NK#"});
        ohne(e.Meldungen == 0 || e.MeldungMitDSfG, {"BED_MELDUNG#.DSFG_KARTE", "BED_MELDUNG#.DSFG_KANAL"});
        ohne(e.Meldungen == 0 || e.MeldungMitDurchfluss, {"BED_MELDUNG#.DURCHFLUSS", "BED_MELDUNG#.GRENZWERT_OLP"});
        ohne(e.Schleppzeiger == 0 || e.SchleppMitTyp, {"SCHLEPPZEIGER#.IS_COUNTER", "SCHLEPPZEIGER#.RESET_TRIGGER"});
        ohne(e.Schmierungen == 0 || e.SchmierungMitAbschaltung, {"Schmierung#.INACTIVE"});

        TNamen ungelistet;
        int bloecke = 0;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(fw::TBasisParam*)> gehen = [&](fw::TBasisParam* b) {
            const fw::TParamListe kinder = b->GetKinder();
            // Only row blocks have Eintraege to compare; other parameters are merely passed
            // through to reach the blocks below them.
            if (auto* z = dynamic_cast<fw::TZeilenBlock*>(b)) {
                ++bloecke;
                auto k = kinder.begin();
                // Walks rows and children side by side, moving k only on a match. Rows A, B, C
                // with children A, C leave B as unlisted and k at the end. Children in the order
                // C, A would leave k on A, which the check after the loop reports.
                for (fw::TBasisParam* p : z->Eintraege.Liste()) {
                    if (k != kinder.end() && *k == p) ++k;
                    else ungelistet.insert(muster(p->Name));
                }
                EXPECT_EQ(k, kinder.end()) << name << ": " << b->Name << " lists what is not its row";
            }
            for (fw::TBasisParam* k : kinder) gehen(k);
        };
        for (fw::TBasisParam* b : m->GetParameterListe()) gehen(b);
        // Guards against an empty pass: if no row block were reached, the comparison of the sets
        // would say nothing about the rows.
        EXPECT_GT(bloecke, 0) << name;
        // Set equality catches both a row left out without reason and a row listed although its
        // edition lacks the feature.
        EXPECT_EQ(ungelistet, erwartet) << name;
        fw::AktuellesModul = nullptr;
    }
}

} // namespace
