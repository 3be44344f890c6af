// The edition without channels: the general object and block holding the one
// 3964R or RK512 link, its three host exports, its file section and image.
#include "fixture.h"

#include "framework/testing/golden.h"

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

// Written from the general object's table: a 10-byte head, four one-byte
// items (7 bytes each), a 32-bit baud rate (10), a 16-bit delay (8) and three
// export items (18 each).
constexpr std::size_t kAllgemeinBytes = 10 + 4 * 7 + 10 + 8 + 3 * 18;

class HxlnkTest : public LinkTest {
protected:
    // The image of the module read by a fresh one: the same image and that many list entries.
    void bildNeuLaden(std::size_t Eintraege) {
        const std::vector<std::uint8_t> bild = p().binaer();
        TearDown();
        laden({}, "hxlnk");
        EXPECT_TRUE(p().setBinaer(bild));
        EXPECT_EQ(p().binaer(), bild);
        EXPECT_EQ(p().modulPListe().size(), Eintraege);
    }
};

TEST_F(LinkTest, TheRk512EditionHoldsItsOneLinkInTheGeneralBlock) {
    laden({}, "hxlnk");
    EXPECT_EQ(p().modulId(), 10);
    EXPECT_EQ(p().modulBezeichnung(), "RK512");
    const std::vector<int> liste = p().modulPListe();
    ASSERT_EQ(liste.size(), 5u) << "general block, groups, imports, exports, conversions";
    EXPECT_EQ(p().inhalt(liste[4]), "neue Umsetzung...");
    EXPECT_EQ(p().bezeichnung(liste[0]), "Allgemein");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(p().blockPListe(liste[i]).empty()) << i;
    std::vector<std::string> captions;
    for (int k : p().blockPListe(liste[0])) captions.push_back(p().bezeichnung(k));
    EXPECT_EQ(captions, (std::vector<std::string>{"Master", "Byte-Lage", "Kanal", "RK512-Protokoll", "Baudrate",
                                                  "Telegramm-Verzögerung"}));
    std::vector<int> kinder = p().blockPListe(liste[0]);
    // Choices written from the block's table.
    const std::size_t choices[] = {2, 2, 4, 2, 5};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Zeilen(p().moeglicheInhalte(kinder[i])).size(), choices[i]) << captions[i];
    EXPECT_NE(p().moeglicheInhalte(kinder[2]).find("Kirrow Kanal 2"), std::string::npos);

    lesen("[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRefNr=3\r\nSerKanal_Inhalt=2\r\nRK512_Inhalt=1\r\n"
          "SerBaudrate_Inhalt=19200\r\nByteLage_Inhalt=1\r\n");
    kinder = p().blockPListe(p().modulPListe().at(0));
    EXPECT_EQ(p().inhalt(kinder[2]), "Kirrow Kanal 2");
    EXPECT_EQ(p().inhalt(kinder[1]), "MSB") << "the block binds Bytelage to ByteLage";
    EXPECT_EQ(p().inhalt(kinder[4]), "19200 Baud");
    EXPECT_EQ(p().binaer().size(), kAllgemeinBytes);
    EXPECT_EQ(p().binaer().at(4), 10) << "Bedeutung of the general record";
    EXPECT_EQ(Zeilen(p().exportWerte("Datentyp=5")).size(), 3u);
    const std::string angeboten = p().exporte();
    for (const char* n : {"Hostfehler", "Daten zum Host", "Daten vom Host"})
        EXPECT_NE(angeboten.find(n), std::string::npos) << angeboten;

    // RK512 is a flag: 2 is refused and the item keeps its value.
    p().setInhalt(kinder[3], "2");
    EXPECT_EQ(p().inhalt(kinder[3]), "Ja");

    const std::string text = speichern();
    EXPECT_EQ(linktest::Sektionen(text), (std::vector<std::string>{"HX-LNK_Allgemein"}));
    const std::vector<std::uint8_t> bild = p().binaer();
    fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, "hxlnk_satz",
                              "== tree\n" + p().baum() + "== exports\n" + fwtest::ExportSchnappschuss(p(), {"Datentyp=5"}));
    TearDown();
    laden({}, "hxlnk");
    EXPECT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(p().inhalt(p().blockPListe(p().modulPListe().at(0)).at(4)), "19200 Baud");
    EXPECT_EQ(p().binaer(), bild);
}

// Groups and values belong to the module: their sections and records follow
// the general object at the top level, groups, exports, then imports.
const char* kListen =
    "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRK512_Inhalt=1\r\n"
    "[HX-LNK_ImportMesswert 2]\r\nBedeutung=8\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=10\r\n"
    "Registertyp_Inhalt=2\r\n"
    "[HX-LNK_ImportGruppe 1]\r\nBedeutung=1\r\n"
    "[HX-LNK_ExportZaehler 3]\r\nBedeutung=5\r\n"
    "[HX-LNK_K1]\r\nBedeutung=14\r\n";

TEST_F(HxlnkTest, TheRk512EditionKeepsGroupsAndValuesInTheModule) {
    laden({}, "hxlnk");
    lesen(kListen);
    const std::vector<int> liste = p().modulPListe();
    ASSERT_EQ(liste.size(), 5u) << p().baum();
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(p().blockPListe(liste[i]).size(), 1u) << i;
    // Record sizes: general object, group 96, import measured value 159, export counter 104; no channel.
    EXPECT_EQ(p().binaer().size(), kAllgemeinBytes + 96 + 159 + 104);
    const std::vector<std::string> s = linktest::Sektionen(speichern());
    // Renumbered by the running number in file order; the channel section is skipped.
    EXPECT_EQ(s, (std::vector<std::string>{"HX-LNK_Allgemein", "HX-LNK_ImportGruppe 2", "HX-LNK_ExportZaehler 3",
                                           "HX-LNK_ImportMesswert 1"}));

    // The RK512 flag shows or hides the DB rows of groups and values and names
    // their data words; lists and values lie on the register pages of their side.
    const auto zeile = [&](std::size_t Liste, std::size_t z) {
        return p().blockPListe(p().blockPListe(p().modulPListe().at(Liste)).at(0)).at(z);
    };
    struct Zeilen {
        std::size_t Liste, DB, DW;
    } zeilen[] = {{1, 3, 4}, {2, 1, 2}, {3, 1, 2}};
    // A flag the item refuses ("2" is above its limit) keeps the one stored.
    for (const auto& [text, rk512] : {std::pair{"0", false}, std::pair{"1", true}, std::pair{"2", true},
                                      std::pair{"abc", true}}) {
        p().setInhalt(p().blockPListe(p().modulPListe().at(0)).at(3), text);
        for (const Zeilen& z : zeilen) {
            EXPECT_EQ(p().sichtbar(zeile(z.Liste, z.DB)), rk512) << z.Liste << " " << text;
            const std::string dw = p().bezeichnung(zeile(z.Liste, z.DW));
            EXPECT_EQ(dw, rk512 ? (z.Liste == 1 ? "Trigger-DW" : "Register-DW") : "Laufende Nr.") << text;
        }
    }
    const auto seite = [&](int PNr) {
        platform::ShortString s{};
        p().E().GetRegisterseite(PNr, s);
        return platform::fromShortString(s);
    };
    const std::vector<int> l = p().modulPListe();
    const std::string seiten[] = {"Importwerte", "Importwerte", "Exportwerte"};
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(seite(l[i]), seiten[i - 1]) << i;
        EXPECT_EQ(seite(p().blockPListe(l[i]).at(0)), seiten[i - 1]) << i;
    }
    EXPECT_EQ(p().bezeichnung(l[2]), "Verwaltung");
    EXPECT_EQ(p().bezeichnung(l[3]), "Verwaltung");
    // The value's group link offers every group of the module.
    EXPECT_EQ(fwtest::Zeilen(p().moeglicheInhalte(zeile(2, 4))), (std::vector<std::string>{"Datentyp=7", "Art=2"}));

    bildNeuLaden(5);
    fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, "hxlnk_listen",
                              "== tree\n" + p().baum() + "== exports\n" +
                                  fwtest::ExportSchnappschuss(p(), {"Datentyp=7", "Datentyp=3", "Datentyp=5"}));
}

// A set saved by this edition opens in the channel edition as one channel with
// the general settings; its groups, values and conversions are reported as left behind.
TEST_F(LinkTest, ASetOfTheRk512EditionOpensIn403AsOneChannel) {
    laden({}, "hxlnk");
    lesen(std::string("[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRefNr=9\r\nSerKanal_RefNr=4\r\nMasterSlave_Inhalt=1\r\n"
                      "SerBaudrate_Inhalt=19200\r\n") +
          (std::string(kListen).substr(std::string(kListen).find("\r\n[") + 2)) +
          "[HX-LNK_DWordToMeldung 4]\r\nBedeutung=13\r\n");
    const std::string alt = speichern();
    ASSERT_EQ(linktest::Sektionen(alt).size(), 5u) << alt;
    TearDown();
    laden();
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    lesen(alt);
    // A group, two values and a conversion.
    EXPECT_EQ(meldung, "4 Abschnitte der Datei gehören zu keinem Kanal und wurden nicht übernommen.");
    EXPECT_EQ(p().blockPListe(p().modulPListe().at(0)).size(), 1u);
    EXPECT_EQ(wert("K1.SERBAUDRATE"), "19200 Baud");
    EXPECT_EQ(wert("K1.MASTER_SLAVE"), "Ja");
    const std::string text = speichern();
    EXPECT_EQ(linktest::Sektionen(text), std::vector<std::string>{"HX-LNK_K1"});
    const std::string datei = fwtest::TempDatei("wieder.kvp");
    fwtest::DateiSchreiben(datei, text);
    ASSERT_TRUE(p().neuLaden());
    p().lesen(datei);
    EXPECT_EQ(p().blockPListe(p().modulPListe().at(0)).size(), 1u);
    fwtest::AntwortenZuruecksetzen();
}

// Conversions read from a file follow the four blocks, offer their export to
// criteria of its data type, keep their numbers when another is deleted, and
// take their masks in hexadecimal.
TEST_F(HxlnkTest, ConversionsAreListedOfferedAndDeletedByNumber) {
    laden({}, "hxlnk");
    lesen("[HX-LNK_Allgemein]\r\nBedeutung=10\r\n"
          "[HX-LNK_MeldungToDword 1]\r\nBedeutung=11\r\n"
          "[HX-LNK_DWordToDword 2]\r\nBedeutung=12\r\nBezeichnung_Inhalt=Lage\r\n"
          "[HX-LNK_DWordToMeldung 3]\r\nBedeutung=13\r\n");
    std::vector<int> liste = p().modulPListe();
    ASSERT_EQ(liste.size(), 8u) << p().baum();
    EXPECT_EQ(p().bezeichnung(liste[5]), "Meldung -> Bitleiste 1");
    EXPECT_EQ(p().bezeichnung(liste[6]), "Bitleiste -> Bitleiste \"Lage\"");
    // Written from the kinds: a 10-byte head, the name (25 characters, 38
    // bytes), link (26) and export (18), then a DWord mask (10) and in kind 1
    // the rotation byte (7).
    constexpr std::size_t kUmsetzung = 10 + 38 + 26 + 18 + 10;
    EXPECT_EQ(p().binaer().size(), kAllgemeinBytes + kUmsetzung + (kUmsetzung + 7) + kUmsetzung);
    // Kind 0 and 1 make bit strings (type 5), kind 2 a message (type 4).
    const std::string bitleisten = p().exportWerte("Datentyp=5");
    EXPECT_EQ(Zeilen(bitleisten).size(), 3u + 2u) << bitleisten;
    EXPECT_EQ(Zeilen(p().exportWerte("Datentyp=4")).size(), 1u);
    EXPECT_NE(p().exporte().find("Lage"), std::string::npos) << p().exporte();

    // A mask entered as ff is stored as 255.
    const std::vector<int> eins = p().blockPListe(liste[5]);
    ASSERT_EQ(eins.size(), 3u);
    p().setInhalt(eins[2], "ff");
    EXPECT_EQ(p().inhalt(eins[2]), "000000ff (hex)");
    EXPECT_NE(speichern().find("OderMaske_Inhalt=255"), std::string::npos);

    // Deleting the second of three keeps the others' numbers; its entries
    // answer nothing by name at once.
    ASSERT_EQ(p().inhaltVonName("DWordToDword2.BEZEICHNUNG"), "Lage");
    fwtest::MeldungBestaetigen();
    EXPECT_TRUE(p().dialog(liste[6]));
    EXPECT_EQ(p().inhaltVonName("DWordToDword2.BEZEICHNUNG"), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(p().bezeichnungVonName("DWordToDword2"), "<UNBEKANNTER PARAMETER>");
    liste = p().modulPListe();
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(linktest::Sektionen(speichern()),
              (std::vector<std::string>{"HX-LNK_Allgemein", "HX-LNK_MeldungToDword 1", "HX-LNK_DWordToMeldung 3"}));
    EXPECT_EQ(p().bezeichnung(liste[6]), "Bitleiste -> Meldung 3");
    EXPECT_EQ(Zeilen(p().exportWerte("Datentyp=5")).size(), 3u + 1u);

    bildNeuLaden(7);
    fwtest::AntwortenZuruecksetzen();

    // The dialog of the entry: the kind by the pressed button, the name into the new block.
    fwtest::ModalBeantworten([](QWidget* w) {
        linktest::klicken(w, "optTyp1");
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Neu");
        linktest::klicken(w, "cPbOk");
    });
    EXPECT_TRUE(p().dialog(p().modulPListe().at(4)));
    liste = p().modulPListe();
    ASSERT_EQ(liste.size(), 8u);
    EXPECT_EQ(p().bezeichnung(liste[7]), "Bitleiste -> Bitleiste \"Neu\"");
    // The image read anew numbered its two conversions 1 and 2.
    EXPECT_EQ(linktest::Sektionen(speichern()).back(), "HX-LNK_DWordToDword 3");
}

} // namespace
