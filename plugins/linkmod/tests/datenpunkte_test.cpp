// Records of every kind in files and binary images, the snapshot of the
// reference edition, and bad input.
#include "fixture.h"

#include "framework/testing/golden.h"

#include <cstdio>

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

// A channel with one record of every data-point kind.
const char* kAlleArten =
    "[HX-LNK_K1]\r\nRefNr=1\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nBezeichnung_Inhalt=Leit\r\n"
    "[HX-LNK_K1_Basisbreite 1]\r\nBedeutung=15\r\nRangeDB_Inhalt=2\r\nRangeDW_Inhalt=500\r\n"
    "RangeWidth_Inhalt=4\r\nIdBasisbreite_Inhalt=2\r\n"
    "[HX-LNK_K1_ImportGruppe 2]\r\nBedeutung=1\r\nTriggerDW_Inhalt=300\r\nTriggerOn_Inhalt=1\r\n"
    "[HX-LNK_K1_ExportMeldung 3]\r\nBedeutung=2\r\nBitposition_Inhalt=31\r\n"
    "[HX-LNK_K1_ExportDWordInt 4]\r\nBedeutung=3\r\nRegisterDB_Inhalt=7\r\n"
    "[HX-LNK_K1_ExportMesswert 5]\r\nBedeutung=4\r\nSkalierung_Mantisse=15\r\nSkalierung_Exponent=-1\r\n"
    "[HX-LNK_K1_ExportZaehler 6]\r\nBedeutung=5\r\nExpShift_Inhalt=-4\r\n"
    "[HX-LNK_K1_ImportMeldung 7]\r\nBedeutung=6\r\nMaske_Inhalt=4294967295\r\n"
    "[HX-LNK_K1_ImportDWordInt 8]\r\nBedeutung=7\r\nRegistertyp_Inhalt=2\r\n"
    "[HX-LNK_K1_ImportMesswert 9]\r\nBedeutung=8\r\nRegisterDW_Inhalt=65535\r\n"
    "[HX-LNK_K1_ImportZaehler 10]\r\nBedeutung=9\r\nExpShift_Inhalt=3\r\n";

std::string hex(const std::vector<std::uint8_t>& b) {
    std::string text;
    char zahl[4];
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::snprintf(zahl, sizeof zahl, "%02x", b[i]);
        text += zahl;
        text += (i % 32 == 31 || i + 1 == b.size()) ? "\n" : " ";
    }
    return text;
}

// Record sizes in image order: channel, group, exports, imports.
std::vector<std::uint8_t> mitGroessen(const std::vector<int>& Groessen) {
    std::size_t n = 0;
    for (int g : Groessen) n += static_cast<std::size_t>(g);
    return std::vector<std::uint8_t>(n);
}

TEST_F(LinkTest, AnImageWithEveryKindRoundTrips) {
    laden();
    lesen(kAlleArten);
    const std::vector<std::uint8_t> bild = p().binaer();
    // Channel 232, base width 43, group 96, exports 104 97 141 104, imports 125 115 159 122:
    // the base widths come first whatever the file's order.
    EXPECT_EQ(bild.size(), mitGroessen({232, 43, 96, 104, 97, 141, 104, 125, 115, 159, 122}).size());
    // The counter's shift -4 is the last byte of its record, two's complement.
    EXPECT_EQ(bild[232 + 43 + 96 + 104 + 97 + 141 + 104 - 1], 252);
    // The width code 2 is the base width's last byte.
    EXPECT_EQ(bild[232 + 43 - 1], 2);
    fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, "alle_arten.bin", hex(bild));
    const std::string text = speichern();

    ASSERT_TRUE(p().neuLaden());
    EXPECT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(p().binaer(), bild);
    EXPECT_EQ(speichern(), text);
    // The same image again fills the records there.
    EXPECT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(p().binaer(), bild);
}

TEST_F(LinkTest, DeletingAChannelTakesItsDataPointsAlong) {
    laden();
    lesen(kAlleArten);
    const int kanal = p().blockPListe(p().modulPListe()[0])[0];
    fwtest::MeldungBestaetigen();
    EXPECT_TRUE(p().dialog(kanal));
    EXPECT_EQ(p().binaer().size(), 0u);
    EXPECT_EQ(p().objText(), "1\n");
    EXPECT_EQ(p().exporte(), "");
    EXPECT_EQ(speichern().find("HX-LNK"), std::string::npos);
}

TEST_F(LinkTest, BadImagesAreRefusedWithoutACrash) {
    laden();
    lesen(kAlleArten);
    const std::vector<std::uint8_t> bild = p().binaer();
    const auto kopf = [](std::int32_t RefNr, std::int32_t Bedeutung) {
        std::vector<std::uint8_t> b(10);
        for (int i = 0; i < 4; ++i) {
            b[i] = static_cast<std::uint8_t>(RefNr >> (8 * i));
            b[4 + i] = static_cast<std::uint8_t>(Bedeutung >> (8 * i));
        }
        return b;
    };
    struct Fall {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } faelle[] = {
        {"a group record before any channel", {bild.begin() + 232, bild.begin() + 232 + 96}},
        {"a truncated channel", {bild.begin(), bild.begin() + 200}},
        {"a truncated data point", {bild.begin(), bild.begin() + 232 + 50}},
        {"an unknown meaning", kopf(1, 12)},
        {"a base width, not claimed here", kopf(1, 15)},
        {"fewer than eight bytes", {1, 2, 3}},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(p().neuLaden());
        std::string meldung;
        fwtest::MeldungBestaetigen(&meldung);
        EXPECT_FALSE(p().setBinaer(f.bytes)) << f.name;
        EXPECT_EQ(fwtest::AntwortenZuruecksetzen(), 0) << f.name;
        EXPECT_NE(meldung, "") << f.name;
    }
    // A channel record of another edition's size (without the designation
    // and the export: 19 items) runs into the next record and is refused.
    std::vector<std::uint8_t> kurz(bild.begin(), bild.begin() + 232 - 38 - 18);
    ASSERT_TRUE(p().neuLaden());
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p().setBinaer(kurz));
}

TEST_F(LinkTest, JunkInFilesGivesDefaultsAndNoChannel) {
    laden();
    lesen("[HX-LNK_K1_ImportGruppe 1]\r\nBedeutung=1\r\n"
          "[HX-LNK_Fremd]\r\nBedeutung=x\r\n"
          "[hx-lnk_K2]\r\nBedeutung=14\r\n"
          "[HX-LNK_K3]\r\nBedeutung=14\r\nUnsinn=1\r\nRK512_Inhalt=9\r\nSerBaudrate_Inhalt=abc\r\n");
    // Only the channel section counts; the group lies under a channel name
    // the file does not have.
    const std::string text = speichern();
    std::vector<std::string> s;
    for (const std::string& z : Zeilen(text))
        if (!z.empty() && z[0] == '[') s.push_back(z);
    EXPECT_EQ(s, std::vector<std::string>{"[HX-LNK_K1]"});
    EXPECT_NE(text.find("RK512_Inhalt=0"), std::string::npos);
}

TEST_F(LinkTest, TheReferenceEditionMatchesItsSnapshot) {
    laden(linktest::kVorgaben);
    ASSERT_TRUE(neuerKanal());
    ASSERT_TRUE(neuerKanal());
    // Channel 1 (RK512) gains an import and an export value of every kind.
    const int typen[] = {1, 2, 3, 5};
    for (int art = 0; art < 4; ++art)
        for (const char* liste : {"Import-Werte", "Export-Werte"}) {
            const std::string db = liste[0] == 'I' ? "1" : "2";
            linktest::WertEintragen(art, liste + std::string(" ") + std::to_string(art), db,
                                    std::to_string(2 * art), typen[art]);
            ASSERT_TRUE(p().dialog(pnr(std::string("Kanäle/Kanal 1 <UNGÜLTIG>/") + liste)));
        }
    // A base width and a triggered group.
    linktest::BasisbreiteEintragen("5", "200", "209", true);
    ASSERT_TRUE(p().dialog(pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Basisbreiten")));
    linktest::GruppeEintragen("Takt", true, "3", "100", 0, true);
    ASSERT_TRUE(p().dialog(pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Importgruppen")));
    // Record sizes: channel 232; base width 43; group 96; imports 125 115 159 122; exports 104 97 141 104.
    EXPECT_EQ(p().binaer().size(), 2u * 232 + 43 + 96 + 125 + 115 + 159 + 122 + 104 + 97 + 141 + 104);
    // Export data points: the two channels' fault messages, the four import values and the group.
    EXPECT_EQ(Zeilen(p().exporte()).size(), 7u) << p().exporte();
    fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, "linkmod_403",
                              "== tree\n" + p().baum() + "== exports\n" +
                                  fwtest::ExportSchnappschuss(p(), {"Datentyp=4", "Datentyp=5", "Datentyp=3",
                                                                    "Datentyp=1", "Datentyp=1\nKomm=1",
                                                                    "Datentyp=1\nKomm=2", "Datentyp=7",
                                                                    "Datentyp=7\nArt=2\nImportGruppe=K1",
                                                                    "Datentyp=7\nArt=2\nImportGruppe=K2"}));
}

} // namespace
