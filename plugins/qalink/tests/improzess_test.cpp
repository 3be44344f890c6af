// The gas-quality classes in the test's own process: the records of every
// stand against the layouts written out by hand, the features per stand, the
// question of source 2's use, and a snapshot of the records with their sizes.
#include "plugins/qalink/u_improzess.h"
#include "plugins/qalink/u_po_gasqua.h"
#include "plugins/qalink/u_qalink.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "framework/uparameter.h"
#include "framework/uparamitem.h"
#include "kit/FmModernDlg.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using S = qalink::TGasquaStand;

// Widths in the image: every item 6 bytes of head; string 32, word 2, byte 1,
// double word 4, Boolean 1, fixed point 5, import 20, export 12, reference 8;
// a record 10 bytes of head.
constexpr int kS = 38, kW = 8, kB = 7, kDW = 10, kBool = 7, kF = 11, kImp = 26, kExp = 18, kRef = 14, kKopf = 10;

// The expected source record of one stand. Bedeutung is 2 in the link editions and 7 in the
// monitoring ones; Bytes includes the record head. For supvmod: 10 + 3 * 8 + 2 * 7 + 7 * 18 + 20 *
// 11 + 4 * 18 = 466 bytes in 5 + 7 + 20 + 4 = 36 items.
struct TSatz {
    S Stand;
    int Bedeutung;
    int Items;
    int Bytes;
};

// Source records by the layouts: identification, address block, value exports,
// limits, group exports, component exports, linkage.
const TSatz kQuellen[] = {
    {S::qalink200, 2, 5 + 3 + 30 + 25, kKopf + 4 * kS + 2 * kW + kB + kW + 30 * kF + 21 * kImp + 2 * kDW + 2 * kBool},
    {S::qalink102, 2, 90, kKopf + 4 * kS + 2 * kW + kB + kW + 9 * kExp + 30 * kF + 6 * kExp + 12 * kExp + 21 * kImp + 2 * kDW + 2 * kBool},
    {S::qalink101_e, 2, 8 + 9 + 30 + 6 + 11, kKopf + 4 * kS + 2 * kW + kB + kW + 9 * kExp + 30 * kF + 6 * kExp + 9 * kImp + 2 * kDW},
    {S::qalink, 2, 5 + 9 + 30 + 6 + 22, kKopf + 3 * kW + 2 * kB + 9 * kExp + 30 * kF + 6 * kExp + 2 * (9 * kImp + 2 * kDW)},
    {S::supvmod_202, 7, 72, kKopf + 3 * kW + 2 * kB + 9 * kExp + 30 * kF + 6 * kExp + 2 * (9 * kImp + 2 * kDW)},
    {S::supvmod_201_e, 7, 5 + 9 + 30 + 6 + 16, kKopf + 3 * kW + 2 * kB + 9 * kExp + 30 * kF + 6 * kExp + 2 * 8 * kImp},
    {S::supvmod_200_e, 7, 66, kKopf + 3 * kW + 2 * kB + 9 * kExp + 30 * kF + 6 * kExp + 2 * 8 * kImp},
    {S::supvmod_101, 7, 5 + 7 + 20 + 4 + 12, kKopf + 3 * kW + 2 * kB + 7 * kExp + 20 * kF + 4 * kExp + 2 * 6 * kImp},
    {S::supvmod, 7, 5 + 7 + 20 + 4, kKopf + 3 * kW + 2 * kB + 7 * kExp + 20 * kF + 4 * kExp},
};

// Collects the item names in child order. Children without an item are skipped, so an index into
// the result counts items, not children.
std::vector<std::string> itemNamen(fw::TParamObjekt& o) {
    std::vector<std::string> n;
    for (const fw::TParamKind& k : o.GetKinder())
        if (k.Item()) n.push_back(k.Item()->Name);
    return n;
}

TEST(QaLinkRecords, SourceRecordsOfEveryStandMatchTheLayouts) {
    // The constructor takes the layout directly, which lets one process check the stands side by
    // side. Source 1's record has the plain name without a number in each of them.
    for (const TSatz& s : kQuellen) {
        qalink::TPO_Gasqua q(qalink::LayoutVon(s.Stand), 1);
        const int stand = static_cast<int>(s.Stand);
        EXPECT_EQ(q.Name, "Gasqualitaet") << stand;
        EXPECT_EQ(q.Bedeutung, s.Bedeutung) << stand;
        EXPECT_EQ(itemNamen(q).size(), static_cast<std::size_t>(s.Items)) << stand;
        EXPECT_EQ(q.GetBinaerLaenge(), s.Bytes) << stand;
    }
    // Names and places the Parts give.
    auto n = itemNamen(*std::make_unique<qalink::TPO_Gasqua>(qalink::LayoutVon(S::qalink200), 2));
    // Five identification items, three of the address block and 30 limits come first, so the
    // linkage starts at 5 + 3 + 30 = 38. This is source 2's record, yet its imports end in _1: the
    // suffix counts linkages within a record, not sources.
    EXPECT_EQ(n[3], "Baujahr");
    EXPECT_EQ(n[38], "Imp_Hon_1");
    EXPECT_EQ(n[45], "Imp_OrdNr_1");
    EXPECT_EQ(n[49], "AlarmInvertiert");
    EXPECT_EQ(n[62], "Imp_neoC5H12_1");
    n = itemNamen(*std::make_unique<qalink::TPO_Gasqua>(qalink::LayoutVon(S::qalink102), 1));
    // Zulassung moves Baujahr from 3 to 4. Exports lie inside this record: 8 items, then 9 value
    // exports, 30 limits, 6 group exports and 12 component exports put the linkage at 65.
    EXPECT_EQ(n[3], "Zulassung");
    EXPECT_EQ(n[4], "Baujahr");
    EXPECT_EQ(n[8], "Exp_Hon");
    EXPECT_EQ(n[47], "Exp_Hon_Gruppe");
    EXPECT_EQ(n[53], "Exp_CH4");
    EXPECT_EQ(n[65], "Imp_Hon_1");
    n = itemNamen(*std::make_unique<qalink::TPO_Gasqua>(qalink::LayoutVon(S::qalink), 1));
    // Here one record holds both addresses and both linkages. The first linkage starts at 5 + 9 +
    // 30 + 6 = 50 and has 11 items, so the second starts at 61 and ends with item 71.
    EXPECT_EQ(n[2], "EADR2");
    EXPECT_EQ(n[50], "Imp_Hon_1");
    EXPECT_EQ(n[61], "Imp_Hon_2");
    EXPECT_EQ(n[71], "MaskeRevision_2");
}

// The classes keep the layout they were given when classes of another layout
// are made in the same process.
TEST(QaLinkRecords, BlocksKeepTheLayoutTheyWereGiven) {
    auto m = qalink::ModulImProzess(qalink::TEdition::qalink200);
    auto* quelle = m->SucheParameter("Gasqualitaet");
    ASSERT_NE(quelle, nullptr);
    const std::string inhalt = quelle->GetInhalt();
    // The supvmod layout has no linkage and its block shows no content, while the source block of
    // qalink200 shows a state. If the new block changed a shared layout, reading the source again
    // would give a different text. The last check rules out that two empty texts were compared.
    qalink::TPB_Gasqua einzeln(qalink::LayoutVon(S::supvmod));
    EXPECT_EQ(einzeln.Name, "GASQUA");
    EXPECT_EQ(einzeln.GetInhalt(), "");
    EXPECT_EQ(quelle->GetInhalt(), inhalt);
    EXPECT_NE(inhalt, "");
}

// What each stand carries, from the editions' notes.
TEST(QaLinkRecords, FeaturesPerStand) {
    using L = qalink::TGasquaLayout;
    // One expected feature: the layout's flag, as a pointer to member, and the stands that must
    // have it.
    struct Z {
        bool L::*Merkmal;
        std::vector<S> Mit;
    };
    const std::vector<S> alle = {S::qalink200,   S::qalink102,    S::qalink101_e,  S::qalink, S::supvmod_202,
                                 S::supvmod_201_e, S::supvmod_200_e, S::supvmod_101, S::supvmod};
    const Z zeilen[] = {
        {&L::ZweiQuellen, {S::qalink200, S::qalink102, S::qalink101_e}},
        {&L::ExportGruppen, {S::qalink200}},
        {&L::Identifikation, {S::qalink200, S::qalink102, S::qalink101_e}},
        {&L::Invertierung, {S::qalink200, S::qalink102}},
        {&L::Einzelkomponenten, {S::qalink200, S::qalink102}},
        {&L::KomponentenSchalter, {S::qalink102}},
        {&L::Revision, {S::qalink200, S::qalink102, S::qalink101_e, S::qalink, S::supvmod_202}},
        {&L::N2DV, {S::qalink200, S::qalink102, S::qalink101_e, S::qalink, S::supvmod_202, S::supvmod_201_e, S::supvmod_200_e}},
        {&L::Verknuepfung, {S::qalink200, S::qalink102, S::qalink101_e, S::qalink, S::supvmod_202, S::supvmod_201_e,
                            S::supvmod_200_e, S::supvmod_101}},
        {&L::Unabhaengig, {S::qalink102, S::qalink101_e}},
        {&L::Druck, {S::qalink200, S::qalink102}},
    };
    // Checks both directions: a stand listed in Mit must have the flag, and one left out must not.
    // Druck, for example, must be true for qalink200 and qalink102 and false for the other seven.
    // A new stand has to be added to alle as well, or it goes unchecked.
    for (const Z& z : zeilen)
        for (S s : alle)
            EXPECT_EQ(qalink::LayoutVon(s).*z.Merkmal, std::find(z.Mit.begin(), z.Mit.end(), s) != z.Mit.end())
                << static_cast<int>(s);
}

// Runs on qalink102, whose layout has the Unabhaengig feature that the question about source 2
// belongs to.
class QaLink102 : public ::testing::Test {
protected:
    void SetUp() override {
        m = qalink::ModulImProzess(qalink::TEdition::qalink102);
        // The first refresh runs before the module is marked as loaded. Only changes after that
        // count as the user's and may raise the question.
        m->Aktualisieren();
        m->SetGeladen(true);
    }
    fw::TParameter& P(const std::string& name) {
        auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    std::unique_ptr<fw::TModul> m;
};

TEST_F(QaLink102, SwitchingSourceTwoOnAsksHowToUseIt) {
    fw::TParameter& nutzung = P("Gasqualitaet2.UNABHAENGIG");
    EXPECT_FALSE(nutzung.GetSichtbar());
    {
        // The responder holds one scripted answer and records the questions put to it. Its scope
        // ends with the block, so the next responder starts with its own answer and an empty
        // record.
        kit::ScriptedResponder antworten({kit::mrNo});
        P("Gasqualitaet2.EADR1").SetInhalt("65");
        ASSERT_EQ(antworten.Records().size(), 1u);
        EXPECT_EQ(antworten.Records()[0].Text.toStdString(),
                  "Soll Gasbeschaffenheit 2 als Ersatzmessung\n(redundante Messung) behandelt werden?\n"
                  "Antworten Sie NEIN, wenn Sie die Werte unabhängig verwenden wollen.");
        // No means independent use and stores 1; Yes, further down, leaves 0 for the redundant
        // measurement.
        EXPECT_EQ(nutzung.GetInhalt(), "1");
        EXPECT_TRUE(nutzung.GetSichtbar());
        // Another address of a source in use asks nothing.
        P("Gasqualitaet2.EADR1").SetInhalt("66");
        EXPECT_EQ(antworten.Records().size(), 1u);
    }
    // Address 0 takes the source out of use. The earlier choice must not outlive that: it falls
    // back to 0 and is hidden.
    P("Gasqualitaet2.EADR1").SetInhalt("0");
    EXPECT_EQ(nutzung.GetInhalt(), "0");
    EXPECT_FALSE(nutzung.GetSichtbar());
    {
        kit::ScriptedResponder antworten({kit::mrYes});
        // A linked ordinal number puts source 2 in use just as an address does, so it asks too.
        // The choice is visible although its value is 0, because visibility follows the use of the
        // source and not the answer.
        P("Gasqualitaet2.IMP_ORDNR").SetInhalt("4.5.0");
        EXPECT_EQ(antworten.Records().size(), 1u);
        EXPECT_EQ(nutzung.GetInhalt(), "0");
        EXPECT_TRUE(nutzung.GetSichtbar());
    }
    // Source 1 has no such choice and asks nothing.
    kit::ScriptedResponder keine;
    P("Gasqualitaet.EADR1").SetInhalt("65");
    EXPECT_TRUE(keine.Records().empty());
    EXPECT_EQ(m->SucheParameter("Gasqualitaet.UNABHAENGIG"), nullptr);
}

// The same address raises the question in the test above; here the module is not marked as loaded,
// so the value is taken silently.
TEST_F(QaLink102, ARefreshBeforeLoadingAsksNothing) {
    kit::ScriptedResponder keine;
    // Takes back the loaded mark set by the fixture, before the empty file is read.
    m->SetGeladen(false);
    platform::IniFile leer = platform::IniFile::fromBytes("");
    m->LeseIni(leer, 1);
    P("Gasqualitaet2.EADR1").SetInhalt("65");
    EXPECT_TRUE(keine.Records().empty());
    EXPECT_EQ(P("Gasqualitaet2.UNABHAENGIG").GetInhalt(), "0");
}

// Records in binary order with their sizes, and every export with its criteria.
TEST(QaLinkSnapshot, RecordsAndExportsOfTheLinkEditions) {
    std::string text;
    // The index serves both as the edition's value and as the place in EditionNamen, so the two
    // must keep the same order. Each module lives for one round only, and the export text, which
    // is asked for without naming a module, is taken within that round.
    for (std::size_t i = 0; i < qalink::EditionAnzahl; ++i) {
        auto m = qalink::ModulImProzess(static_cast<qalink::TEdition>(i));
        text += "## " + std::string(qalink::EditionNamen[i]) + "\n" + fwtest::RecordsText(*m) + "# exports\n" +
                fwtest::ExportwerteText();
    }
    // The monitoring stands are not editions of this family, so no module can be made for them
    // here. Their records are built straight from the layouts and listed without exports.
    for (S s : {S::supvmod_202, S::supvmod_201_e, S::supvmod_200_e, S::supvmod_101, S::supvmod}) {
        qalink::TPO_Gasqua q(qalink::LayoutVon(s));
        text += "## monitoring stand " + std::to_string(static_cast<int>(s)) + "\n" + q.Name + " (" +
                std::to_string(q.Bedeutung) + "): " + std::to_string(q.GetBinaerLaenge()) + " bytes\n";
        for (const std::string& n : itemNamen(q)) text += "  " + n + "\n";
    }
    // All sections form one text compared with a single snapshot, so a changed item name, order or
    // size in any stand shows up as a difference.
    fwtest::GoldenVergleichen(KIVO_QALINK_GOLDEN, "records", text);
}

} // namespace
