// The four deliverables side by side: P-list, record sizes, exports with
// their criteria and choices, and the IEC answer, against snapshots and
// against values written down per edition.
#include "dsfg_test.h"

#include "framework/testing/golden.h"

namespace {

using namespace dsfgtest;

struct TFall {
    const char* name;
    std::size_t pliste;                   // general block and collections
    std::size_t leer;                     // the image of the general record
    std::vector<std::size_t> groessen;    // one record per collection, P-list order
    std::int32_t iec;                     // object address of DEL "a"
};

const TFall kFaelle[] = {
    {"dsfg_200", 9, 67, {216, 137, 208, 145, 111, 145, 147, 137}, 1048576},
    {"dsfg_103", 9, 67, {216, 137, 208, 145, 111, 145, 147, 137}, 0},
    {"dsfg_102_e", 9, 60, {216, 137, 208, 145, 111, 145, 147, 137}, 0},
    {"dsfg", 3, 60, {198, 137}, 0},
};

TEST(DSfGEditionen, PListRecordsExportsAndIECPerEdition) {
    for (const TFall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        TPlugin p(f.name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        const std::vector<int> liste = p.modulPListe();
        ASSERT_EQ(liste.size(), f.pliste);
        EXPECT_EQ(p.binaer().size(), f.leer);
        std::size_t vorher = f.leer;
        for (std::size_t i = 1; i < liste.size(); ++i) {
            ASSERT_TRUE(neu(p, liste[i], "n" + std::to_string(i)));
            EXPECT_EQ(p.binaer().size() - vorher, f.groessen[i - 1]) << i;
            vorher = p.binaer().size();
        }
        const std::string text =
            p.baum() + "\n" +
            fwtest::ExportSchnappschuss(p, {"Datentyp=7\nArt=3", "Datentyp=7\nArt=5", "Datentyp=7\nArt=9",
                                            "Datentyp=5", "Komm=2"});
        fwtest::GoldenVergleichen(KIVO_DSFG_GOLDEN, std::string("edition_") + f.name, text);
        // The image and the file round-trip in every edition.
        bildRundreise(p, p.binaer());
        const std::string datei = speichern(p);
        ASSERT_TRUE(p.neuLaden());
        lesen(p, datei);
        EXPECT_EQ(speichern(p), datei);
        // Only the newest edition answers the IEC module.
        ASSERT_TRUE(p.neuLaden());
        lesen(p, sektion("DSfG_DP2DSfG 1", 3, "DEL_Inhalt=a\r\nExpWert_DPId=100\r\n"));
        EXPECT_EQ(p.E().GetIECInfo(1, 100), f.iec);
        EXPECT_EQ(p.E().GetIECInfo(2, 100), 0);
    }
}

// The oldest edition reads only query telegrams and their data elements.
TEST(DSfGEditionen, TheOldestEditionSkipsTheOtherKinds) {
    TPlugin p("dsfg");
    lesen(p, sektion("DSfG_Allgemein", 4) + sektion("DSfG_Gruppe 1", 1) + sektion("DSfG_EINSTELL 1", 5) +
                 sektion("DSfG_DSfG2DP 1", 2) + sektion("DSfG_AuftragExtern 1", 7) + sektion("DSfG_DP2DSfG 1", 3));
    EXPECT_EQ(sektionen(speichern(p)),
              (std::vector<std::string>{"DSfG_Allgemein", "DSfG_Gruppe 1", "DSfG_DP2DSfG 1"}));
    const std::string ex = p.exporte();
    EXPECT_NE(ex.find("Datensendung"), std::string::npos) << ex;
    EXPECT_EQ(ex.find("DSfG Datensendung"), std::string::npos) << ex;
    EXPECT_EQ(ex.find("Zeitstempel"), std::string::npos) << ex;
}

// Without the unit step the export's criteria keep the old unit until the
// module resolves again (here: the next read).
TEST(DSfGEditionen, TheUnitStepIsEmptyInTheOlderEditions) {
    for (const auto& [name, sofort] : {std::pair{"dsfg_200", true}, std::pair{"dsfg_102_e", false}}) {
        TPlugin p(name);
        const int elemente = p.modulPListe().at(2);
        ASSERT_TRUE(neu(p, elemente, "d"));
        const int einheit = p.blockPListe(p.blockPListe(elemente).at(0)).at(4);
        p.setInhalt(einheit, "bar");
        EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Einheit=1")).size(), sofort ? 1u : 0u) << name;
        lesen(p, "[Anderes_Modul]\r\nBedeutung=1\r\n");  // no sections of the module: the records stay
        EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Einheit=1")).size(), 1u) << name;
    }
}

} // namespace
