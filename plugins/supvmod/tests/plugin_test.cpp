// Every monitoring deliverable loaded as the host loads it: its tree, records
// and exports with the queries that offer them against its snapshot
// (golden/<name>.txt), beside the image size counted from the record sizes of
// each edition.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "supvmod/deliverables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Record sizes by edition (head 10, 6 per item, the value widths). The 1.x
// editions add the gas-quality record; the 1.1 ones have one rail of seven
// items (75), the revision totals (118) and their own switches (100), and
// neither groups, messages, archives nor the general record.
struct TGroessen {
    const char* Name;
    std::size_t Schalter, Archive, Archiv, Allgemein, Schlepp, Gruppen, Meldung, Schmierung, Summen, Gasqua = 0;
    bool Alt11 = false;
};
constexpr std::size_t kSchalter5 = 325, kSchalterAlt = 107, kSchalter11 = 100;
constexpr std::size_t kArchiv310 = 1169, kArchiv305 = 1113, kArchiv300 = 1106, kArchiv12 = 1080;
// The gas-quality source record: 2.02 with 72 items, 2.01/2.00 with 66, 1.1
// with 48, 1.0 with 36 (no linkage).
constexpr std::size_t kGasqua202 = 1156, kGasqua201 = 1064, kGasqua11 = 778, kGasqua10 = 466;
constexpr TGroessen kGroessen[] = {
    {"supvmod_311", kSchalter5, 8, kArchiv310, 214, 134, 32, 205, 394, 0},
    {"supvmod_310_e", kSchalter5, 8, kArchiv310, 214, 134, 32, 205, 394, 0},
    {"supvmod_309", kSchalter5, 8, kArchiv305, 196, 134, 32, 205, 394, 0},
    {"supvmod_308_e", kSchalter5, 4, kArchiv305, 189, 134, 32, 205, 394, 0},
    {"supvmod_306", kSchalter5, 4, kArchiv305, 189, 81, 32, 205, 387, 0},
    {"supvmod_305_e", kSchalter5, 4, kArchiv305, 189, 81, 32, 205, 387, 0},
    {"supvmod_304_e", kSchalter5, 4, kArchiv300, 189, 81, 32, 205, 0, 0},
    {"supvmod_303", kSchalter5, 4, kArchiv300, 189, 81, 32, 205, 0, 0},
    {"supvmod_302", kSchalter5, 4, kArchiv300, 196, 81, 32, 205, 0, 581},
    {"supvmod_301", kSchalter5, 4, kArchiv300, 196, 81, 32, 205, 0, 581},
    {"supvmod_300", kSchalterAlt, 4, kArchiv300, 196, 81, 32, 205, 0, 581},
    {"supvmod_206_e", kSchalterAlt, 4, kArchiv300, 189, 81, 32, 205, 0, 0},
    {"supvmod_205", kSchalterAlt, 4, kArchiv300, 182, 81, 32, 205, 0, 0},
    {"supvmod_204", kSchalterAlt, 4, kArchiv12, 175, 81, 8, 168, 0, 0},
    {"supvmod_203", kSchalterAlt, 4, kArchiv12, 175, 81, 8, 168, 0, 0},
    {"supvmod_202", kSchalterAlt, 4, kArchiv12, 175, 81, 8, 168, 0, 0, kGasqua202},
    {"supvmod_201_e", kSchalterAlt, 4, kArchiv12, 175, 81, 8, 168, 0, 0, kGasqua201},
    // Messages without the DSfG card and channel.
    {"supvmod_200_e", kSchalterAlt, 4, kArchiv12, 175, 81, 8, 154, 0, 0, kGasqua201},
    {"supvmod_101", kSchalter11, 0, 0, 0, 0, 0, 0, 0, 0, kGasqua11, true},
    {"supvmod", kSchalter11, 0, 0, 0, 0, 0, 0, 0, 0, kGasqua10, true},
};

std::size_t bildLaenge(const TGroessen& g) {
    if (g.Alt11) return 75 + 52 + 118 + g.Schalter + g.Gasqua;
    return 2 * 104 + 52 + g.Schalter + g.Archive * g.Archiv + g.Allgemein + 32 * g.Schlepp + g.Gruppen * 150 +
           64 * g.Meldung + 420 + 3 * g.Schmierung + 16 * g.Summen + g.Gasqua;
}

// Everything switched on that a file can switch on.
std::string alles(const std::string& Datei) {
    fwtest::DateiSchreiben(Datei, "[S-UPV_Allgemein]\r\nErweiterteFunkt_Inhalt=1\r\nSummenzaehler_Inhalt=1\r\n"
                                  "[S-UPV_DSfG-Referenzen]\r\nMitZaehlerschmierung_Inhalt=1\r\n");
    return Datei;
}

TEST(SupvPlugin, TheDeliverablesAreTheEditionsNewestFirst) {
    std::vector<std::string> namen;
    for (const fw::TDeliverable& d : supvmod::Deliverables) namen.emplace_back(d.Name);
    std::vector<std::string> soll;
    for (const auto& g : kGroessen) soll.emplace_back(g.Name);
    EXPECT_EQ(namen, soll);
}

TEST(SupvPlugin, EveryDeliverableMatchesItsSnapshotAndRecordSizes) {
    const std::vector<std::string> abfragen = {"Datentyp=1", "Datentyp=3", "Datentyp=4", "Datentyp=7\r\nArt=1"};
    // The gas quality also offers its status (type 5) and its value groups.
    std::vector<std::string> mitGasqua = abfragen;
    mitGasqua.insert(mitGasqua.end(), {"Datentyp=5", "Datentyp=7\r\nArt=11", "Datentyp=7\r\nArt=4"});
    for (const auto& g : kGroessen) {
        SCOPED_TRACE(g.Name);
        fwtest::TPlugin p(g.Name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        p.lesen(alles(fwtest::TempDatei("an.kvp")));
        p.E().ModuleLoaded();
        EXPECT_EQ(p.modulId(), 9);
        const bool englisch = std::string(g.Name).ends_with("_e");
        EXPECT_EQ(p.modulBezeichnung(), englisch ? "Monitoring" : "Überwachung");
        EXPECT_EQ(p.binaer().size(), bildLaenge(g));
        const std::string text = "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) +
                                 " bytes)\n" + p.objText() + "\n# exports\n" +
                                 fwtest::ExportSchnappschuss(p, g.Gasqua ? mitGasqua : abfragen);
        fwtest::GoldenVergleichen(KIVO_SUPVMOD_GOLDEN, g.Name, text);
        // The image reads back to the same bytes.
        const auto bild = p.binaer();
        EXPECT_TRUE(p.setBinaer(bild));
        EXPECT_EQ(p.binaer(), bild);
    }
}

TEST(SupvPlugin, LoadsWithItsKeyCaptionAndExports) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    const auto exporte = fwtest::Zeilen(p.exporte());
    // Two per meter comparison, 22 sums, one per switch, 5 general, one per
    // archive, two per drag pointer, 3 per group, 6 per lubrication unit.
    ASSERT_EQ(exporte.size(), 4u + 22 + 5 + 5 + 8 + 64 + 96 + 18);
    EXPECT_EQ(exporte[0], "0 Max. Abw. Zählervergleich 1");
    EXPECT_EQ(exporte[4 + 15], "19 Summe Qb");
    EXPECT_EQ(exporte[4 + 16], "20 Summe Qn");
    EXPECT_EQ(exporte[26], "26 Schalter 1");
    EXPECT_EQ(exporte[31], "31 Dauerkontakt (immer 1)");
    // An archive is listed under its name, which the refresh fills in.
    EXPECT_EQ(exporte[36], "36 Prozesswertarchiv 1");
    EXPECT_EQ(exporte[44], "44 Sammelmeldung Gruppe Nr.1");
    EXPECT_EQ(exporte[140], "140 Schleppzeiger 1: kleinster Wert");
    EXPECT_EQ(exporte.back(), "221 Turbinenschmierung 3 Störung");
}

TEST(SupvPlugin, SwitchedOffExtendedFunctionsTakeTheirExportsOffTheOffer) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("aus.kvp");
    fwtest::DateiSchreiben(datei, "[S-UPV_Allgemein]\r\nErweiterteFunkt_Inhalt=0\r\n"
                                  "[S-UPV_DSfG-Referenzen]\r\nMUnichtAnfragen_Inhalt=1\r\n");
    p.lesen(datei);
    p.E().ModuleLoaded();
    // Left on offer: four general exports and the five switches (type 4);
    // the log book (type 7); no archive, no drag pointer, no lubrication.
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=4")).size(), 4u + 5);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=1")).size(), 0u);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=3")).size(), 0u);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=7")).size(), 1u);
}

// A truncated image and an image of another edition are refused with a
// message, never a crash; the full image reads back.
TEST(SupvPlugin, BadImagesAreRefused) {
    fwtest::TPlugin p("supvmod_311");
    fwtest::TPlugin alt("supvmod_306");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ASSERT_TRUE(alt.geladen()) << alt.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    alt.lesen(datei);
    const auto bild = p.binaer();
    ASSERT_FALSE(bild.empty());
    for (const auto& schlecht : {std::vector<std::uint8_t>(bild.begin(), bild.begin() + bild.size() / 2), alt.binaer()}) {
        std::string text;
        fwtest::MeldungBestaetigen(&text);
        EXPECT_FALSE(p.setBinaer(schlecht));
        EXPECT_FALSE(text.empty());
    }
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

// The 1.1 edition: the revision totals are never shown, yet offered with
// their units.
TEST(SupvPlugin, TheRevisionTotalsAreOfferedButNeverShown) {
    fwtest::TPlugin p("supvmod_101");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    p.E().ModuleLoaded();
    EXPECT_NE(p.baum().find("Revision | Revision =  (hidden) [0]\n"), std::string::npos) << p.baum();
    // Six counter values, each a link id with the unit m³, kg or kWh.
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=1")),
              (std::vector<std::string>{"9.2.9", "9.3.37", "9.4.7", "9.5.9", "9.6.37", "9.7.7"}));
    const std::string alle = p.exporte();
    for (const char* n : {"Vn 1 gesamt [Revision]", "m 1 gesamt [Revision]", "E 1 gesamt [Revision]",
                          "Vn 2 gesamt [Revision]", "m 2 gesamt [Revision]", "E 2 gesamt [Revision]"})
        EXPECT_NE(alle.find(n), std::string::npos) << n << "\n" << alle;
    // One rail of seven items 75, DSfG references 52, revision 118, five
    // switch exports 100, the gas quality 778.
    EXPECT_EQ(p.binaer().size(), 75u + 52 + 118 + 100 + kGasqua11);
}

// The 1.1 edition with both converter addresses set makes its sums: in the
// image after the gas quality, in the tree between the revision and the DSfG
// references, the gas-quality block after the switches.
TEST(SupvPlugin, The11SumsJoinAfterTheGasQuality) {
    fwtest::TPlugin p("supvmod_101");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    fwtest::ParameterdateiOeffnen(p, "");
    const auto captions = [&p] {
        std::vector<std::string> l;
        for (int n : p.modulPListe()) l.push_back(p.bezeichnung(n));
        return l;
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{"Schiene 2", "Revision", "DSfG-Referenzen", "Schalter", "Gasqualität"}));
    p.setInhalt(p.pnr("Schiene 2/EADR erster Umwerter"), "A");
    p.setInhalt(p.pnr("Schiene 2/EADR zweiter Umwerter"), "B");
    EXPECT_TRUE(p.strukturGeaendert());
    const auto l = captions();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[1], "Revision");
    EXPECT_EQ(l[3], "DSfG-Referenzen");
    EXPECT_EQ(l.back(), "Gasqualität");
    const std::string records = p.objText();
    const auto gas = records.find("[Gasqualitaet]"), summen = records.find("[Datenpunkte zweite Schiene]");
    ASSERT_NE(summen, std::string::npos) << records;
    EXPECT_LT(records.find("[Schalter]"), gas);
    EXPECT_LT(gas, summen);
    // The image grows by the sums' record (19 exports) and reads back.
    const auto bild = p.binaer();
    EXPECT_EQ(bild.size(), 75u + 52 + 118 + 100 + kGasqua11 + 10 + 19 * 18);
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

} // namespace
