// The protocol records and blocks built in process, against the sizes, item
// lists and names written down from the description of the module.
#include "plugins/fxlink/u_improzess.h"
#include "plugins/fxlink/u_pb_protrmg.h"
#include "plugins/fxlink/uparamitem_char2.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "framework/uimportpara.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using fxlink::ArtEGO;
using fxlink::ArtFe09;

// Each test gets a fresh module, so the numbers in its expected names start at 1. TearDown runs
// while m still lives, so the global pointer is cleared before the module is destroyed.
struct ModulFixture : ::testing::Test {
    void TearDown() override { fw::AktuellesModul = nullptr; }
    std::unique_ptr<fxlink::TFxLinkModul> m = fxlink::ModulImProzess();
};

// Names in host order; item number nr of the tables below is n[nr - 1].
std::vector<std::string> itemNamen(fw::TParamObjekt& o) {
    std::vector<std::string> n;
    for (const fw::TParamKind& k : o.GetKinder()) n.push_back(k.Item()->Name);
    return n;
}

// All five kinds are created in one module, and the number in each expected name comes from the
// counter they share. The table is tied to its order: swapping the first two rows would make FE09
// number 1 and EGO number 2.
TEST_F(ModulFixture, RecordSizesItemCountsAndBlockShapesPerKind) {
    // Kinder counts the rows of the block, Items those of the record. For the first four kinds
    // Kinder plus Exporte gives Items, such as 28 + 6 = 34 for EGO. RMG9000 does not follow this
    // sum: 8 rows and 1 export stand beside 8 items.
    struct TSoll {
        int Art;
        int Bedeutung, Items, Bytes, Kinder, Exporte;
        const char* Objekt;
        const char* Block;
        const char* Titel;
    };
    const TSoll soll[] = {
        {ArtEGO, 2, 34, 767, 28, 6, "EGOProtokoll 1", "EGO_PROTOKOLL1", "EGO-Protokoll 1"},
        {ArtFe09, 3, 285, 5127, 6, 279, "FE09Protokoll 2", "FE09_PROTOKOLL2", "FE09-GC-Protokoll 2"},
        {fxlink::ArtUniform, 4, 64, 1149, 6, 58, "UniformProtokoll 3", "UNIFORM_PROTOKOLL3", "Uniform-Protokoll 3"},
        {fxlink::ArtFe09ERZ, 7, 41, 735, 6, 35, "FE09_ERZ_Protokoll 4", "FE09ERZ_PROTOKOLL4", "FE09-ERZ-Protokoll 4"},
        {fxlink::ArtRMG, 5, 8, 131, 8, 1, "RMG9000Protokoll 5", "RMG_PROTOKOLL5", "RMG9000-Protokoll 5"},
    };
    for (const TSoll& s : soll) {
        SCOPED_TRACE(s.Objekt);
        fxlink::TPO_Protokoll* o = m->ProtokollAnlegen(s.Art, true);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Name, s.Objekt);
        EXPECT_EQ(o->Bedeutung, s.Bedeutung);
        EXPECT_EQ(static_cast<int>(o->GetKinder().size()), s.Items);
        EXPECT_EQ(o->GetBinaerLaenge(), s.Bytes);
        // The new block is the last of its collection. The casts below only take back the const of
        // this reference; the block itself is not const.
        const auto& b = *m->Sammlung(s.Art).Bloecke().back();
        EXPECT_EQ(b.Name, s.Block);
        EXPECT_EQ(const_cast<fxlink::TPB_Protokoll&>(b).GetBezeichnung(), s.Titel);
        EXPECT_EQ(static_cast<int>(const_cast<fxlink::TPB_Protokoll&>(b).GetKinder().size()), s.Kinder);
        EXPECT_EQ(static_cast<int>(b.Exporte().size()), s.Exporte);
        // Every export is bound to an item of its own object.
        m->Aufloesen();
        // ProtokollAnlegen leaves the exports unbound, so Objekt is compared only after Aufloesen
        // has run.
        for (const auto& e : b.Exporte()) EXPECT_EQ(e->Objekt, o) << e->ItemName;
    }
    EXPECT_EQ(m->Laufnummer(), 6);
}

TEST_F(ModulFixture, Fe09ItemNamesFollowTheirSets) {
    const std::vector<std::string> n = itemNamen(*m->ProtokollAnlegen(ArtFe09, true));
    ASSERT_EQ(n.size(), 285u);
    // Positions count from 1, and exports start at item 7. The first gas set starts at 10 and the
    // second at 37, a step of 27. Four such steps give 10 + 4 * 27 = 118, where the reference gas
    // begins, and another 27 lead to the calibration gas at 145.
    const std::pair<int, const char*> stellen[] = {
        {1, "Bezeichnung"}, {6, "SerBaudrate"}, {7, "ExpTelOrdnr"}, {10, "WerteMessGas1ExpTelOrdnr"},
        {13, "WerteMessGas1ExpGaswert_Hon"}, {20, "WerteMessGas1_MomentanwerteExp_N2"},
        {30, "WerteMessGas1_MomentanwerteExp_C6Plus"}, {36, "WerteMessGas1ExpAktFehler"},
        {37, "WerteMessGas2ExpTelOrdnr"}, {118, "WerteRefGas1ExpTelOrdnr"}, {145, "WerteKalGasExpTelOrdnr"},
        {147, "WerteKalGas_NRFExp_N2"}, {284, "WerteKalGasExpViskosKoeff_D"}, {285, "ExpKommGestoert"},
    };
    for (const auto& [nr, name] : stellen) EXPECT_EQ(n[nr - 1], name) << nr;
    // The longest name of the calibration set (items 145 to 284).
    const auto laengster =
        std::max_element(n.begin() + 144, n.begin() + 284, [](auto& a, auto& b) { return a.size() < b.size(); });
    // The range covers indexes 144 to 283, so the last item stays out. max_element returns the
    // first of equally long names, which is why the A coefficient is expected although a C name
    // for the same component would be just as long.
    EXPECT_EQ(*laengster, "WerteKalGas_PolynomKoeff_AExp_neoC5H12");
    EXPECT_EQ(laengster->size(), 38u);
}

TEST_F(ModulFixture, Fe09ExportNamesUnitsAndTypes) {
    // Three protocols are made so that the block at index 2 carries number 3.
    for (int i = 0; i < 3; ++i) m->ProtokollAnlegen(ArtFe09, true);
    m->Aufloesen();
    const auto& b = *m->Sammlung(ArtFe09).Bloecke()[2];
    auto suche = [&](const char* item) -> fw::TExportwert* {
        for (const auto& e : b.Exporte())
            if (e->ItemName == item) return e;
        return nullptr;
    };
    struct TSoll {
        const char* Item;
        const char* Name;
        int Einheit;
        int Typ;
    };
    // The names start with the title of the block. ExpKommGestoert is the exception: it has no
    // title in front and carries the protocol's number as the channel, here 3.
    const TSoll soll[] = {
        {"WerteKalGas_RZSExp_CH4", "FE09-GC-Protokoll 3: Kalibriergaswerte Retention Zeit Start CH4", 8, 3},
        {"ExpGCTime", "FE09-GC-Protokoll 3: Status GCTime", 0, 5},
        {"WerteMessGas2ExpGaswert_Hon", "FE09-GC-Protokoll 3: Messgaswerte Strom 2 Hon", 6, 3},
        {"WerteRefGas1ExpGaswert_Rhon", "FE09-GC-Protokoll 3: Referenzgaswerte Rhon", 5, 3},
        {"WerteKalGas_PolynomKoeff_CExp_C3H8", "FE09-GC-Protokoll 3: Kalibriergaswerte Polynom-Koeffizient C C3H8", 8, 3},
        {"ExpKommGestoert", "Kommunikation Kanal 3 gestört", 0, 4},
    };
    for (const TSoll& s : soll) {
        fw::TExportwert* e = suche(s.Item);
        ASSERT_NE(e, nullptr) << s.Item;
        EXPECT_EQ(e->GetBezeichnung(), s.Name);
        EXPECT_EQ(e->GetEinheit(), s.Einheit) << s.Item;
        EXPECT_EQ(e->Kriterien.GetWert("Datentyp"), std::to_string(s.Typ)) << s.Item;
    }
}

// Path families, units, types and the place of the communication-disturbed
// data point (last for Uniform, first for FE09-ERZ).
TEST_F(ModulFixture, UniformAndFe09ERZItemsExportsAndHostOrder) {
    // Uniform is created first and gets number 1, FE09-ERZ gets 2 from the same counter; the
    // titles and channel texts below depend on this order.
    const std::vector<std::string> u = itemNamen(*m->ProtokollAnlegen(fxlink::ArtUniform, true));
    const std::vector<std::string> z = itemNamen(*m->ProtokollAnlegen(fxlink::ArtFe09ERZ, true));
    const std::pair<int, const char*> uStellen[] = {
        {7, "ExpTelOrdnr"}, {12, "ExpValidSamples1"}, {16, "ExpValidSamples5"}, {26, "ExpAgcLevel_B5"},
        {37, "ExpSpeedOfSound"}, {44, "ExpCpp1"}, {53, "ExpVpp5"}, {58, "ExpTspare"}, {63, "ExpDiagBits5"},
        {64, "ExpKommGestoert"},
    };
    for (const auto& [nr, name] : uStellen) EXPECT_EQ(u[nr - 1], name) << nr;
    const std::pair<int, const char*> zStellen[] = {
        {6, "SerBaudrate"}, {7, "ExpKommGestoert"}, {8, "ExpTelOrdNr"}, {32, "ExpZlw_q_FR2"}, {41, "ExpAlarm"},
    };
    for (const auto& [nr, name] : zStellen) EXPECT_EQ(z[nr - 1], name) << nr;
    m->Aufloesen();
    const auto& ub = *m->Sammlung(fxlink::ArtUniform).Bloecke()[0];
    const auto& zb = *m->Sammlung(fxlink::ArtFe09ERZ).Bloecke()[0];
    struct TSoll {
        const fxlink::TPB_Protokoll* Block;
        int Index;
        const char* Item;
        const char* Name;
        int Einheit, Typ;
    };
    // Index is the position among the exports, from 0. Both kinds have six items without an export
    // in front, so the item number minus 7 gives the index: ExpSpeedOfSound is item 37 and export
    // 30, ExpZlw_q_FR2 item 32 and export 25.
    const TSoll soll[] = {
        {&ub, 0, "ExpTelOrdnr", "Uniform-Protokoll 1: TelOrdnr", 0, 5},
        {&ub, 6, "ExpValidSamples2", "Uniform-Protokoll 1: ValidSamples Pfad 2", 0, 3},
        {&ub, 30, "ExpSpeedOfSound", "Uniform-Protokoll 1: SpeedOfSound", 49, 3},
        {&ub, 32, "ExpPressure", "Uniform-Protokoll 1: Pressure", 40, 3},
        {&ub, 33, "ExpTemperature", "Uniform-Protokoll 1: Temperature", 31, 3},
        {&ub, 56, "ExpDiagBits5", "Uniform-Protokoll 1: Diagnosebits Pfad 5", 0, 5},
        {&ub, 57, "ExpKommGestoert", "Kommunikation Kanal 1 gestört", 0, 4},
        {&zb, 0, "ExpKommGestoert", "Kommunikation Kanal 2 gestört", 0, 4},
        {&zb, 1, "ExpTelOrdNr", "FE09-ERZ-Protokoll 2: Ordnr", 0, 5},
        {&zb, 2, "ExpDruck", "FE09-ERZ-Protokoll 2: Druck", 1, 3},
        {&zb, 25, "ExpZlw_q_FR2", "FE09-ERZ-Protokoll 2: Hauptzählwerk E Fahrweg 2", 7, 1},
        {&zb, 34, "ExpAlarm", "FE09-ERZ-Protokoll 2: Alarm / Warnung", 0, 5},
    };
    for (const TSoll& s : soll) {
        ASSERT_LT(s.Index, static_cast<int>(s.Block->Exporte().size()));
        auto& e = *s.Block->Exporte()[s.Index];
        EXPECT_EQ(e.ItemName, s.Item);
        EXPECT_EQ(e.GetBezeichnung(), s.Name);
        EXPECT_EQ(e.GetEinheit(), s.Einheit) << s.Item;
        EXPECT_EQ(e.Kriterien.GetWert("Datentyp"), std::to_string(s.Typ)) << s.Item;
    }
    std::vector<std::string> zeilen;
    for (fw::TBasisParam* k : const_cast<fxlink::TPB_Protokoll&>(zb).GetKinder()) zeilen.push_back(k->Name);
    EXPECT_EQ(zeilen.back(), "FE09ERZ_PROTOKOLL2.SERBAUDRATE");
}

// The parameter numbers follow the creation order, which for EGO differs
// from the host order of the rows.
TEST_F(ModulFixture, ParameterNumbersFollowTheCreationOrder) {
    struct TFall {
        int Art;
        std::vector<std::string> Erzeugt;  // the first rows, by parameter number
    };
    // Imp_SerKanal1 has no block name in front and keeps its 1 even for protocol 2. The FE09-ERZ
    // list names all six rows of its block, the EGO list only the first nine of 28.
    const TFall faelle[] = {
        {ArtEGO,
         {"EGO_PROTOKOLL1.BEZEICHNUNG", "EGO_PROTOKOLL1.SERBAUDRATE", "EGO_PROTOKOLL1.TELEGRAMM_VERZOEGERUNG",
          "EGO_PROTOKOLL1.SERPARITY", "EGO_PROTOKOLL1.SERSTOPBIT", "EGO_PROTOKOLL1.SERDATABITS", "Imp_SerKanal1",
          "EGO_PROTOKOLL1.IMP_VN", "EGO_PROTOKOLL1.IMP_VB"}},
        {fxlink::ArtFe09ERZ,
         {"FE09ERZ_PROTOKOLL2.BEZEICHNUNG", "Imp_SerKanal1", "FE09ERZ_PROTOKOLL2.SERPARITY",
          "FE09ERZ_PROTOKOLL2.SERSTOPBIT", "FE09ERZ_PROTOKOLL2.SERDATABITS", "FE09ERZ_PROTOKOLL2.SERBAUDRATE"}},
    };
    for (const TFall& f : faelle) {
        m->ProtokollAnlegen(f.Art, true);
        fw::TParamListe kinder = m->Sammlung(f.Art).Bloecke().back()->GetKinder();
        // Sorting this copy by PNummer brings back the order of creation and leaves the host order
        // in the block alone. Rows with equal numbers would keep their host order.
        std::stable_sort(kinder.begin(), kinder.end(),
                         [](const fw::TBasisParam* a, const fw::TBasisParam* b) { return a->PNummer < b->PNummer; });
        std::vector<std::string> erzeugt;
        // Stops at the shorter list, so with too few rows the comparison fails instead of reading
        // past the end.
        for (std::size_t i = 0; i < f.Erzeugt.size() && i < kinder.size(); ++i) erzeugt.push_back(kinder[i]->Name);
        EXPECT_EQ(erzeugt, f.Erzeugt);
    }
    // A value's rows are made in host order.
    m->ProtokollAnlegen(fxlink::ArtRMG, true);
    // WertBlockAnlegen is called on the block directly, so no record is made and the module's
    // counter does not move; the 9 is unrelated to it.
    fxlink::TPB_RMGWert& w =
        static_cast<fxlink::TPB_ProtRMG&>(*m->Sammlung(fxlink::ArtRMG).Bloecke().back()).Werte().WertBlockAnlegen(9);
    std::vector<std::int32_t> nummern;
    for (const fw::TBasisParam* k : w.GetKinder()) nummern.push_back(k->PNummer);
    ASSERT_EQ(nummern.size(), 6u);
    EXPECT_TRUE(std::is_sorted(nummern.begin(), nummern.end()));
}

// Creating three protocols, deleting the second and creating one more leaves 1, 3 and 4:
// ProtokollLoeschen does not touch the counter, so 2 is not given out again.
TEST_F(ModulFixture, NumbersOnlyGrowAndDeletingAnUnknownBlockDoesNothing) {
    for (int i = 0; i < 3; ++i) m->ProtokollAnlegen(ArtEGO, true);
    m->ProtokollLoeschen(ArtEGO, m->Sammlung(ArtEGO).Bloecke()[1]);
    m->ProtokollAnlegen(ArtEGO, true);
    std::vector<std::string> namen;
    for (const auto& o : m->Objekte(ArtEGO)) namen.push_back(o->Name);
    EXPECT_EQ(namen, (std::vector<std::string>{"EGOProtokoll 1", "EGOProtokoll 3", "EGOProtokoll 4"}));
    // A block of another kind is not deleted through this kind.
    m->ProtokollAnlegen(ArtFe09, true);
    // SatzLoeschen does not find this block in the EGO collection, so ProtokollLoeschen returns
    // before it changes anything.
    m->ProtokollLoeschen(ArtEGO, m->Sammlung(ArtFe09).Bloecke()[0]);
    EXPECT_EQ(m->Objekte(ArtEGO).size(), 3u);
    EXPECT_EQ(m->Objekte(ArtFe09).size(), 1u);
}

// Per edition and kind: items, record bytes and data points, as the editions'
// notes give them (0: the edition has no such kind); beside it a snapshot of
// every data point with its criteria.
TEST(Editionen, KindsItemCountsRecordSizesAndExportsPerEdition) {
    using E = fxlink::TEdition;
    // Items is also the mark for an absent kind: at 0 the test expects null from ProtokollAnlegen
    // and does not look at Bytes and Exporte.
    struct TSoll {
        int Items, Bytes, Exporte;
    };
    struct TZeile {
        E Edition;
        TSoll Arten[5];  // EGO, Fe09, Uniform, FE09-ERZ, RMG9000 (without values)
        TSoll Wert;      // one RMG9000 value: items, record bytes, block rows
    };
    // The rows can be checked against each other, as a protocol item more or less changes the
    // record by 18 bytes. EGO goes from 34 to 33 items and from 767 to 749 bytes; FE09 loses 81
    // items, three gas sets of 27, and 81 * 18 = 1458 bytes, which leaves 3669. The fifth item of
    // a value makes up 7 bytes, 87 against 80.
    const TZeile soll[] = {
        {E::fxlink_105, {{34, 767, 6}, {285, 5127, 279}, {64, 1149, 58}, {41, 735, 35}, {8, 131, 1}}, {5, 87, 6}},
        {E::fxlink_104_e, {{34, 767, 6}, {204, 3669, 198}, {64, 1149, 58}, {33, 591, 27}, {8, 131, 1}}, {5, 87, 6}},
        {E::fxlink_103_e, {{34, 767, 6}, {204, 3669, 198}, {64, 1149, 58}, {0, 0, 0}, {8, 131, 1}}, {5, 87, 6}},
        {E::fxlink_102, {{33, 749, 5}, {203, 3651, 197}, {63, 1131, 57}, {0, 0, 0}, {7, 113, 0}}, {5, 87, 6}},
        {E::fxlink_101, {{33, 749, 5}, {203, 3651, 197}, {63, 1131, 57}, {0, 0, 0}, {7, 113, 0}}, {4, 80, 5}},
        {E::fxlink, {{33, 749, 5}, {203, 3651, 197}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}},
    };
    const int arten[] = {ArtEGO, ArtFe09, fxlink::ArtUniform, fxlink::ArtFe09ERZ, fxlink::ArtRMG};
    // An edition added without a row here fails at once instead of staying untested.
    ASSERT_EQ(std::size(soll), fxlink::EditionAnzahl);
    std::string schnappschuss;
    for (const TZeile& z : soll) {
        const std::string name = fxlink::EditionNamen[static_cast<int>(z.Edition)];
        SCOPED_TRACE(name);
        auto m = fxlink::ModulImProzess(z.Edition);
        schnappschuss += "[" + name + "] collections " + std::to_string(m->GetParameterListe().size()) + "\n";
        for (int i = 0; i < 5; ++i) {
            // A kind the edition lacks uses up no number, since ProtokollAnlegen returns null
            // before it raises the counter. For fxlink_103_e the RMG9000 protocol is therefore
            // number 4, not 5, and the snapshot holds that name.
            fxlink::TPO_Protokoll* o = m->ProtokollAnlegen(arten[i], true);
            const TSoll& s = z.Arten[i];
            if (!s.Items) {
                EXPECT_EQ(o, nullptr) << arten[i];
                // Sammlung dereferences the collection pointer, which is null for a kind the
                // edition lacks, so the rest of the round has to be skipped.
                continue;
            }
            ASSERT_NE(o, nullptr) << arten[i];
            m->Aufloesen();
            const auto& b = *m->Sammlung(arten[i]).Bloecke().back();
            EXPECT_EQ(static_cast<int>(o->GetKinder().size()), s.Items) << o->Name;
            EXPECT_EQ(o->GetBinaerLaenge(), s.Bytes) << o->Name;
            EXPECT_EQ(static_cast<int>(b.Exporte().size()), s.Exporte) << o->Name;
            schnappschuss += o->Name + ": " + std::to_string(s.Items) + " items, " + std::to_string(o->GetBinaerLaenge()) +
                             " bytes\n";
            for (const auto& e : b.Exporte())
                schnappschuss += "  " + e->ItemName + " " + e->GetBezeichnung() + " Datentyp=" +
                                 e->Kriterien.GetWert("Datentyp") + " Einheit=" + std::to_string(e->GetEinheit()) + "\n";
            if (arten[i] != fxlink::ArtRMG) continue;
            // A value: its record follows the protocol's.
            fxlink::TPO_RMGWert* w = m->RMGWertAnlegen(&b, true);
            ASSERT_NE(w, nullptr);
            m->Aufloesen();
            EXPECT_EQ(static_cast<int>(w->GetKinder().size()), z.Wert.Items);
            EXPECT_EQ(w->GetBinaerLaenge(), z.Wert.Bytes);
            // The length of a protocol covers its values: 131 bytes become 131 + 87 = 218 for
            // fxlink_105.
            EXPECT_EQ(o->GetBinaerLaenge(), s.Bytes + z.Wert.Bytes);
            const auto& wb = *static_cast<const fxlink::TPB_ProtRMG&>(b).Werte().Bloecke().back();
            EXPECT_EQ(static_cast<int>(const_cast<fxlink::TPB_RMGWert&>(wb).GetKinder().size()), z.Wert.Exporte);
            schnappschuss += w->Name + ": " + std::to_string(z.Wert.Items) + " items, " +
                             std::to_string(w->GetBinaerLaenge()) + " bytes\n  " + wb.Export().ItemName + " " +
                             wb.Export().GetBezeichnung() + " Datentyp=" + wb.Export().Kriterien.GetWert("Datentyp") +
                             " Einheit=" + wb.Export().Kriterien.GetWert("Einheit") + "\n";
        }
        // Only the kinds of the edition are read from an image.
        EXPECT_EQ(fxlink::ArtVonBedeutung(7, fxlink::EditionVon(z.Edition)) != nullptr, z.Arten[3].Items != 0);
        // 4 and 7 are the Bedeutung codes of Uniform and FE09-ERZ, at indexes 2 and 3 of Arten.
        // The lookup must give null for a kind the edition lacks, so that its record is not read
        // as a protocol.
        EXPECT_EQ(fxlink::ArtVonBedeutung(4, fxlink::EditionVon(z.Edition)) != nullptr, z.Arten[2].Items != 0);
        // There is no fixture here, so the global pointer is cleared by hand before m is destroyed
        // at the end of the round.
        fw::AktuellesModul = nullptr;
    }
    fwtest::GoldenVergleichen(KIVO_FXLINK_GOLDEN, "editionen", schnappschuss);
}

// Which deliverables carry the communication-disturbed item and export, as
// the editions' notes give it (the older German editions do not).
TEST(Merkmale, EveryDeliverableHasTheFeaturesOfItsEdition) {
    const std::set<std::string> mitKommGestoert = {"fxlink_105", "fxlink_104_e", "fxlink_103_e"};
    for (const fw::TDeliverable& d : fxlink::Deliverables) {
        const auto& e = fxlink::EditionVon(static_cast<fxlink::TEdition>(d.Edition));
        EXPECT_EQ(e.MitKommGestoert, mitKommGestoert.count(d.Name) == 1) << d.Name;
        EXPECT_EQ(e.MitFe09ERZ, d.Name == std::string("fxlink_105") || d.Name == std::string("fxlink_104_e")) << d.Name;
        EXPECT_EQ(e.MitUniform, d.Name != std::string("fxlink")) << d.Name;
        EXPECT_EQ(e.MitDruckbloecken, d.Name != std::string("fxlink")) << d.Name;
        EXPECT_EQ(e.Fe09VierStroeme, d.Name == std::string("fxlink_105")) << d.Name;
        EXPECT_EQ(e.MitFahrweg2, d.Name == std::string("fxlink_105")) << d.Name;
        // Expected to be on for fxlink too, although that edition builds no RMG9000 values. Only
        // fxlink_101 differs, whose values have four items instead of five.
        EXPECT_EQ(e.MitPriorisiert, d.Name != std::string("fxlink_101")) << d.Name;
        EXPECT_EQ(e.MitWertVorgaben, d.Name != std::string("fxlink_101")) << d.Name;
    }
}

// The ordering key of a value: column code, then the row with two digits.
TEST_F(ModulFixture, TheValueOrderingKey) {
    m->ProtokollAnlegen(fxlink::ArtRMG, true);
    struct TFall {
        const char* Spalte;
        const char* Zeile;
        const char* Schluessel;
    };
    // "B" has code 66 and row 7 is padded to 07, which gives 6607; "[" is 91, so row 12 gives
    // 9112. With a null Zeile the attribute is left as created, and the key of "A" ends in 00.
    const TFall faelle[] = {
        {"B", "7", "6607"}, {"[", "12", "9112"}, {"\\", "1", "9201"}, {"]", "47", "9347"}, {"A", nullptr, "6500"},
    };
    for (const TFall& f : faelle) {
        fxlink::TPO_RMGWert* w = m->RMGWertAnlegen(nullptr, false);
        ASSERT_NE(w, nullptr);
        w->SucheItem("Spalte")->SetAttribut("Inhalt", f.Spalte);
        if (f.Zeile) w->SucheItem("Zeile")->SetAttribut("Inhalt", f.Zeile);
        EXPECT_EQ(w->SortierSchluessel(), f.Schluessel) << f.Spalte;
    }
    // Without an RMG9000 protocol no value is made.
    auto ohne = fxlink::ModulImProzess(fxlink::TEdition::fxlink);
    // The edition fxlink has no RMG9000 collection, so rmgIndex gives -1 and RMGWertAnlegen
    // returns before it makes anything.
    EXPECT_EQ(ohne->RMGWertAnlegen(nullptr, false), nullptr);
}

TEST(Char2, TheByteIsTheWindows1252CodeOfTheFirstCharacter) {
    struct TFall {
        const char* Text;
        int Wert;  // afterwards; starts at 65 ("A")
    };
    // Only the first character counts: "xyz" gives 120, the code of x. The text comes in as UTF-8,
    // so the two bytes of "ä" become the one byte 0xE4. The literal before "b" is split because b
    // is a hex digit and would otherwise be read as part of the escape \xAC.
    const TFall faelle[] = {
        {"B", 66}, {"xyz", 120}, {"?", 63}, {"", 65}, {"ä", 0xE4}, {"€", 0x80}, {"\xE2\x82\xAC" "b", 0x80},
        {"Ω", 65},  // no Windows-1252 code
    };
    for (const TFall& f : faelle) {
        fxlink::TParamItemChar2 c("Zeichen");
        // Starting from 65 shows whether the byte was written at all: the empty text and "Ω" must
        // leave it as it is.
        c.Wert = 65;
        c.SetAttribut("Inhalt", f.Text);
        EXPECT_EQ(c.Wert, f.Wert) << f.Text;
    }
    fxlink::TParamItemChar2 c("Zeichen");
    c.SetAttribut("Inhalt", "ä");
    EXPECT_EQ(c.AttributText("Inhalt"), "ä");
    // The preset text shows that GetAttribut leaves the caller's string alone when it does not
    // know the name.
    std::string t = "bleibt";
    c.GetAttribut("inhalt", t);  // names are compared exactly
    EXPECT_EQ(t, "bleibt");
    EXPECT_EQ(c.GetBinaerLaenge(false), 7);
}

} // namespace
