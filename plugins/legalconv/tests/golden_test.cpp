// Snapshots of both deliverables through their exports: the tree with
// captions, contents, visibility and edit kinds, the records as the object
// text and the image size, and every export with the queries that offer it.
// Beside them: the sample standard read, saved and read again, and the image
// written and read back, change nothing.
#include "fixture.h"

#include "framework/testing/golden.h"

namespace legalconvtest {
namespace {

const std::vector<std::string> kAbfragen = {
    "Datentyp=1",
    "Datentyp=3",
    "Datentyp=5",
    "Datentyp=1\r\nEinheit=9",
    "Datentyp=1\r\nGroesse=1007",
    "Datentyp=3\r\nEinheit=4",
    "Datentyp=3\r\nGroesse=1000,1001",
};

std::string schnappschuss(const fwtest::TPlugin& p) {
    return "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) + " bytes)\n" + p.objText() +
           "\n# exports\n" + fwtest::ExportSchnappschuss(p, kAbfragen);
}

class Schnappschuss : public ::testing::TestWithParam<const char*> {};

TEST_P(Schnappschuss, MatchesTheSnapshot) {
    fwtest::TPlugin p(GetParam());
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string leer = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(leer, "");
    p.lesen(leer);
    p.E().ModuleLoaded();
    EXPECT_EQ(p.modulId(), 2);
    EXPECT_EQ(p.modulBezeichnung(), "Umwertung");
    fwtest::GoldenVergleichen(KIVO_LEGALCONV_GOLDEN, GetParam(), schnappschuss(p));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Schnappschuss, ::testing::Values("legalconv_210", "legalconvoff"));

TEST_F(LegalconvTest, TheSampleStandardAndTheImageRoundTrip) {
    const std::string standard = fwtest::DateiText(std::string(KIVO_DATA_DIR) + "/DE/KIVO-L/2.10/Standard.KVP");
    Oeffnen(standard);
    EXPECT_EQ(p.inhaltVonName("UMWERTUNG.PNORM"), "1,01325 bar");
    EXPECT_EQ(p.inhaltVonName("TEMPERATURAUFNEHMER.ALARM_UNTEN"), "-10 °C");
    EXPECT_EQ(p.inhaltVonName("GASZAEHLER.AUFNEHMERTYP"), "Turbine");
    const std::string baum = p.baum();
    const std::vector<std::uint8_t> bild = p.binaer();

    // Saved, and the saved file read again: the same tree, and saved again
    // the same file.
    const std::string erste = fwtest::DateiText(Gespeichert());
    Oeffnen(erste);
    EXPECT_EQ(p.baum(), baum);
    EXPECT_EQ(fwtest::DateiText(Gespeichert()), erste);

    // The image read into a fresh library gives the same image and the same tree.
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    EXPECT_NE(p.binaer(), bild);
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(p.baum(), baum);
}

} // namespace
} // namespace legalconvtest
