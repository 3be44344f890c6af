// The deliverables of the 4.x line side by side: module id and name, the
// channel record with or without designation, the counter export's -9, the
// S5 floating point, and the texts of the English edition.
#include "fixture.h"

#include "framework/testing/golden.h"

#include <optional>

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

struct TFall {
    const char* Deliverable;
    const char* Name;
    std::size_t Kanalbytes;     // the channel record
    std::size_t Exporte;        // export data points of a channel with one import value
    std::size_t Skalierungen;   // choices of the export counter's shift
    std::size_t Messwerttypen;  // register types of a measured value, "<unbelegt>" included
    int S5Register;             // registers of an import value of type 8
    std::size_t Allgemeinbytes; // the general object, first in the image
    std::size_t Protokolle;     // protocol choices of a channel without values
    std::size_t Listen;         // lists of a channel: base widths, groups, imports, exports
    bool Anzeige;               // values begin with a display line
    std::size_t Zaehlertypen;   // register types of an export counter, "<unbelegt>" included
};

// Written from the edition tables: 401 and 400 lose the designation (25
// characters, 38 bytes) and the communication export (18 bytes); only 403 scales by -9; 400 has
// no S5 floating point. 302 loses the three TCP items (2 Word, 1 DWord: 26
// bytes) and Modbus TCP, and keeps the general object: a 10-byte head and three
// 18-byte export items, whose three host exports join the exports. 301_e
// further loses the two word orders (Bool, 7 bytes each) and the two register
// gaps (Byte, 7 bytes each), and the base widths; its values have no display
// line and its counters BCD registers only.
const TFall kFaelle[] = {
    {"linkmod_403", "Datenaustausch", 232, 2, 10, 6, 2, 0, 5, 5, true, 6},
    {"linkmod_402_e", "Data exchange", 232, 2, 9, 6, 2, 0, 5, 5, true, 6},
    {"linkmod_401", "Datenaustausch", 176, 1, 9, 6, 2, 0, 5, 5, true, 6},
    {"linkmod_400", "Datenaustausch", 176, 1, 9, 5, 0, 0, 5, 5, true, 6},
    {"linkmod_302", "Datenaustausch", 150, 4, 9, 5, 0, 64, 4, 5, true, 6},
    {"linkmod_301_e", "Data exchange", 122, 4, 9, 5, 0, 64, 4, 4, false, 4},
};

std::string satz(int Typ) {
    return "[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=1\r\n"
           "[HX-LNK_K1_ImportMesswert 1]\r\nBedeutung=8\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=10\r\n"
           "Registertyp_Inhalt=" + std::to_string(Typ) + "\r\n"
           "[HX-LNK_K1_ExportZaehler 2]\r\nBedeutung=5\r\n";
}

TEST_F(LinkTest, EveryDeliverableOfTheLineLoadsWithItsEditionsDifferences) {
    for (const TFall& f : kFaelle) {
        SCOPED_TRACE(f.Deliverable);
        laden({}, f.Deliverable);
        EXPECT_EQ(p().modulId(), 10);
        EXPECT_EQ(p().modulBezeichnung(), f.Name);
        lesen("[HX-LNK_K1]\r\nBedeutung=14\r\n");
        const int protokoll = p().blockPListe(p().blockPListe(p().modulPListe().at(0)).at(0)).at(0);
        std::size_t protokolle = 0;
        for (int k : p().blockPListe(protokoll))
            if (p().bezeichnung(k) == "Protokoll" || p().bezeichnung(k) == "Protocol") protokolle = Zeilen(p().moeglicheInhalte(k)).size();
        EXPECT_EQ(protokolle, f.Protokolle);
        TearDown();
        laden({}, f.Deliverable);
        lesen(satz(8));
        const std::vector<int> kanaele = p().blockPListe(p().modulPListe().at(0));
        ASSERT_EQ(kanaele.size(), 1u);
        const std::vector<int> listen = p().blockPListe(kanaele[0]);
        ASSERT_EQ(listen.size(), f.Listen);
        const int importe = listen[f.Listen - 2], exporte = listen[f.Listen - 1];
        // Record sizes: channel, import measured value 159, export counter 104.
        EXPECT_EQ(p().binaer().size(), f.Allgemeinbytes + f.Kanalbytes + 159 + 104);
        EXPECT_EQ(Zeilen(p().exporte()).size(), f.Exporte) << p().exporte();
        const std::vector<int> zaehler = p().blockPListe(p().blockPListe(exporte).at(0));
        EXPECT_EQ(Zeilen(p().moeglicheInhalte(zaehler.back())).size(), f.Skalierungen);
        const std::size_t typ = f.Anzeige ? 4 : 3;  // .REGISTERTYP behind the display line
        EXPECT_EQ(Zeilen(p().moeglicheInhalte(zaehler.at(typ))).size(), f.Zaehlertypen);
        const std::vector<int> messwert = p().blockPListe(p().blockPListe(importe).at(0));
        EXPECT_EQ(Zeilen(p().moeglicheInhalte(messwert.at(typ))).size(), f.Messwerttypen);
        if (f.Anzeige) {
            // "[ 1 : 10-11 ]" with two registers, "[ 1 : 10 ]" with none or one.
            const std::string anzeige = p().inhalt(messwert.at(0));
            EXPECT_EQ(anzeige.rfind(f.S5Register == 2 ? "[ 1 : 10-11 ]" : "[ 1 : 10 ]", 0), 0u) << anzeige;
        } else {
            // The rows themselves: name, DB (RK512 shows it), data word.
            EXPECT_TRUE(p().sichtbar(messwert.at(1)));
            EXPECT_EQ(p().inhalt(messwert.at(2)), "10");
            EXPECT_EQ(p().inhalt(p().blockPListe(importe).at(0)), "Delete value...");
        }
        fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, std::string(f.Deliverable) + "_satz",
                                  "== tree\n" + p().baum() + "== exports\n" +
                                      fwtest::ExportSchnappschuss(p(), {"Datentyp=4", "Datentyp=3", "Datentyp=1", "Datentyp=5"}));
        TearDown();
    }
}

TEST_F(LinkTest, TheEnglishEditionAsksWithoutTheValuesName) {
    laden({}, "linkmod_402_e");
    lesen(satz(1));
    const int kanal = p().blockPListe(p().modulPListe().at(0)).at(0);
    const int wert = p().blockPListe(p().blockPListe(kanal).at(3)).at(0);
    std::string frage;
    fwtest::ModalBeantworten([](QWidget* w) { linktest::klicken(w, "cPbDelete"); });
    fwtest::MeldungBestaetigen(&frage);
    EXPECT_TRUE(p().dialog(wert));
    EXPECT_NE(frage.find("Do you really want to delete this value?"), std::string::npos) << frage;
    EXPECT_EQ(p().bezeichnung(kanal), "Channel 1 <INVALID>");
}

// The 3.x general object: first in the image, its three host exports of data
// type 5, its own section in the file, kept through a save; channels without
// Modbus TCP and with the serial interface's texts.
TEST_F(LinkTest, TheGeneralObjectOf302ComesFirstAndKeepsItsHostExports) {
    laden({}, "linkmod_302");
    lesen("[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRefNr=7\r\n[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\n");
    const std::vector<std::uint8_t> bild = p().binaer();
    ASSERT_GE(bild.size(), 8u);
    EXPECT_EQ(bild[4], 10) << "Bedeutung of the first record";
    EXPECT_EQ(fwtest::Zeilen(p().exportWerte("Datentyp=5")).size(), 3u);
    const std::string angeboten = p().exporte();
    for (const char* n : {"Hostfehler", "Daten zum Host", "Daten vom Host"})
        EXPECT_NE(angeboten.find(n), std::string::npos) << angeboten;
    const std::vector<std::string> s = linktest::Sektionen(speichern());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "HX-LNK_Allgemein");
    EXPECT_EQ(s[1], "HX-LNK_K1");
    EXPECT_EQ(p().blockPListe(p().modulPListe().at(0)).size(), 1u);
    const std::string baum = p().baum();
    EXPECT_EQ(baum.find("TCP"), std::string::npos) << baum;
    EXPECT_NE(baum.find("verwende seriellen Kanal"), std::string::npos) << baum;
}

// 301_e asks before it makes a channel; its channel has twelve parameters in
// its own order, no base widths (a base-width section of a file is skipped, its
// record in an image refused) and the channels are not printed.
TEST_F(LinkTest, The301eEditionAsksForAChannelAndHasNoBaseWidths) {
    laden({}, "linkmod_301_e");
    std::string frage;
    fwtest::ModalBeantworten([&](QWidget* w) {
        for (auto* l : w->findChildren<QLabel*>()) frage += l->text().toStdString();
        qobject_cast<QDialog*>(w)->done(7);
    });
    const int kanaeleEintrag = p().modulPListe().at(0);
    EXPECT_FALSE(p().dialog(kanaeleEintrag));
    EXPECT_NE(frage.find("Create a new communications channel?"), std::string::npos) << frage;
    EXPECT_TRUE(p().blockPListe(p().modulPListe().at(0)).empty());
    fwtest::ModalBeantworten([](QWidget* w) { qobject_cast<QDialog*>(w)->done(6); });
    EXPECT_TRUE(p().dialog(kanaeleEintrag));
    const std::vector<int> kanaele = p().blockPListe(p().modulPListe().at(0));
    ASSERT_EQ(kanaele.size(), 1u);
    const std::vector<int> protokoll = p().blockPListe(p().blockPListe(kanaele[0]).at(0));
    std::vector<std::string> folge;
    for (int k : protokoll) folge.push_back(p().bezeichnung(k));
    const std::vector<std::string> erwartet = {"Master", "Byte position", "Protocol", "Baud rate", "Telegram delay",
                                               "Comm. ID", "Length indicator", "Transaction timeout", "Parity",
                                               "Stop bits", "Databits", "Use serial port"};
    EXPECT_EQ(folge.size(), 12u);
    EXPECT_EQ(folge, erwartet);

    TearDown();
    laden({}, "linkmod_301_e");
    lesen("[HX-LNK_K1]\r\nBedeutung=14\r\n[HX-LNK_K1_Basisbreite 1]\r\nBedeutung=15\r\nRangeDB_Inhalt=1\r\n"
          "[HX-LNK_K1_ImportGruppe 2]\r\nBedeutung=1\r\n");
    const std::vector<std::string> s = linktest::Sektionen(speichern());
    EXPECT_EQ(s, (std::vector<std::string>{"HX-LNK_Allgemein", "HX-LNK_K1", "HX-LNK_K1_ImportGruppe 1"}));
    std::vector<std::uint8_t> bild = p().binaer();
    TearDown();
    // The same image with a base-width record behind the channel.
    laden({}, "linkmod_403");
    lesen("[HX-LNK_K1]\r\nBedeutung=14\r\n[HX-LNK_K1_Basisbreite 1]\r\nBedeutung=15\r\n");
    const std::vector<std::uint8_t> mitBreite = p().binaer();
    TearDown();
    laden({}, "linkmod_301_e");
    EXPECT_TRUE(p().setBinaer(bild));
    ASSERT_GT(mitBreite.size(), 232u);
    std::vector<std::uint8_t> falsch;
    falsch.reserve(64 + 122 + mitBreite.size() - 232);
    falsch.insert(falsch.end(), bild.begin(), bild.begin() + 64 + 122);
    falsch.insert(falsch.end(), mitBreite.begin() + 232, mitBreite.end());
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p().setBinaer(falsch));
    fwtest::AntwortenZuruecksetzen();
}

// The image length is summed apart from the write; in a large set of every
// kind of record, in every edition, the write covers exactly that length.
TEST_F(LinkTest, TheImageOfALargeSetIsAsLongAsAnnounced) {
    std::string kanaele;
    for (int k = 1, n = 1; k <= 12; ++k) {
        const std::string kanal = "[HX-LNK_K" + std::to_string(k);
        kanaele += kanal + "]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\n";
        for (int b = 0; b < 2; ++b, ++n)
            kanaele += kanal + "_Basisbreite " + std::to_string(n) + "]\r\nBedeutung=15\r\nRangeDB_Inhalt=" +
                       std::to_string(k) + "\r\nRangeDW_Inhalt=" + std::to_string(1000 + 100 * b) + "\r\n";
        for (int g = 0; g < 4; ++g, ++n)
            kanaele += kanal + "_ImportGruppe " + std::to_string(n) + "]\r\nBedeutung=1\r\nBezeichnung_Inhalt=G" +
                       std::to_string(g) + "\r\nTriggerOn_Inhalt=1\r\n";
        for (int w = 0; w < 40; ++w, ++n)
            kanaele += kanal + "_Wert " + std::to_string(n) + "]\r\nBedeutung=" + std::to_string(2 + w % 8) +
                       "\r\nRegisterDB_Inhalt=" + std::to_string(k) + "\r\nRegisterDW_Inhalt=" +
                       std::to_string(2 * w) + "\r\nRegistertyp_Inhalt=2\r\n";
    }
    for (const TFall& f : kFaelle) {
        SCOPED_TRACE(f.Deliverable);
        laden({}, f.Deliverable);
        lesen(kanaele);
        const std::optional<std::vector<std::uint8_t>> bild = p().binaerGeprueft();
        ASSERT_TRUE(bild);
        EXPECT_GT(bild->size(), 12 * (f.Kanalbytes + 40 * 96));
        TearDown();
    }
    // The edition without channels: values, groups and conversions of every kind.
    std::string werte = "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRK512_Inhalt=1\r\n";
    for (int w = 0; w < 300; ++w)
        werte += "[HX-LNK_Wert " + std::to_string(w + 1) + "]\r\nBedeutung=" + std::to_string(2 + w % 8) +
                 "\r\nRegisterDB_Inhalt=" + std::to_string(1 + w / 100) + "\r\nRegisterDW_Inhalt=" +
                 std::to_string(2 * (w % 100)) + "\r\nRegistertyp_Inhalt=2\r\n";
    for (int g = 0; g < 5; ++g) werte += "[HX-LNK_ImportGruppe " + std::to_string(301 + g) + "]\r\nBedeutung=1\r\n";
    for (int u = 0; u < 30; ++u)
        werte += "[HX-LNK_Umsetzung " + std::to_string(306 + u) + "]\r\nBedeutung=" + std::to_string(11 + u % 3) +
                 "\r\n";
    laden({}, "hxlnk");
    lesen(werte);
    const std::optional<std::vector<std::uint8_t>> bild = p().binaerGeprueft();
    ASSERT_TRUE(bild);
    EXPECT_GT(bild->size(), 300u * 96);
}

} // namespace
