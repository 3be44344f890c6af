// The monitoring deliverable loaded as the host loads it.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SupvPlugin, LoadsWithItsKeyCaptionAndGroupExports) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    EXPECT_EQ(p.modulId(), 9);
    EXPECT_EQ(p.modulBezeichnung(), "Überwachung");
    const auto exporte = fwtest::Zeilen(p.exporte());
    // Two per meter comparison, 22 sums, 5 general, 3 per group.
    ASSERT_EQ(exporte.size(), 4u + 22 + 5 + 96);
    EXPECT_EQ(exporte[0], "0 Max. Abw. Zählervergleich 1");
    EXPECT_EQ(exporte[3], "3 Abw. Zählervergleich 2");
    EXPECT_EQ(exporte[4 + 15], "19 Summe Qb");
    EXPECT_EQ(exporte[4 + 16], "20 Summe Qn");
    EXPECT_EQ(exporte[26], "26 Dauerkontakt (immer 1)");
    EXPECT_EQ(exporte[31], "31 Sammelmeldung Gruppe Nr.1");
    EXPECT_EQ(exporte.back(), "126 gehaltene Meldung Gruppe Nr.32");
}

// The tree, the records and every export with the queries that offer it; the
// group exports stay offered while the extended functions are on.
TEST(SupvPlugin, MatchesTheSnapshot) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("an.kvp");
    fwtest::DateiSchreiben(datei, "[S-UPV_Allgemein]\r\nErweiterteFunkt_Inhalt=1\r\n");
    p.lesen(datei);
    p.E().ModuleLoaded();
    const std::vector<std::string> abfragen = {"Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=7\r\nArt=1"};
    const std::string text = "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) + " bytes)\n" +
                             p.objText() + "\n# exports\n" + fwtest::ExportSchnappschuss(p, abfragen);
    fwtest::GoldenVergleichen(KIVO_SUPVMOD_GOLDEN, "supvmod_311", text);
    // Image size from the records: 2 x 104 + 52 + 214 + 32 x 150 + 64 x 205 + 420.
    EXPECT_EQ(p.binaer().size(), 2u * 104 + 52 + 214 + 32 * 150 + 64 * 205 + 420);
}

TEST(SupvPlugin, SwitchedOffExtendedFunctionsTakeTheGroupExportsOffTheOffer) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("aus.kvp");
    fwtest::DateiSchreiben(datei, "[S-UPV_Allgemein]\r\nErweiterteFunkt_Inhalt=0\r\n"
                                  "[S-UPV_DSfG-Referenzen]\r\nMUnichtAnfragen_Inhalt=1\r\n");
    p.lesen(datei);
    p.E().ModuleLoaded();
    // Only the five general exports are left on offer.
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=4")).size(), 4u);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=1")).size(), 0u);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=7")).size(), 1u);
}

// A truncated image and a message record of another size are refused with a
// message, never a crash; the full image reads back.
TEST(SupvPlugin, BadImagesAreRefused) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    const auto bild = p.binaer();
    ASSERT_FALSE(bild.empty());
    std::string text;
    fwtest::MeldungBestaetigen(&text);
    EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.begin() + bild.size() / 2)));
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

} // namespace
