// The RMG9000 value list through the deliverable's exports: values made and
// deleted through their dialogs, written in key order to the file and the
// image and read back in that order, the data type's unit row, the print
// lines, and files and images the module refuses.
#include "fixture.h"

#include "framework/testing/golden.h"
#include "framework/ulisten.h"

#include <QLabel>

#include <algorithm>
#include <cstring>

namespace fxlinktest {
namespace {

const char* const kRMG = "RMG9000-Protokolle";

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::size_t zeilen(const std::string& text) { return fwtest::Zeilen(text).size(); }

// The FX-LINK sections of a file in file order.
std::vector<std::string> sektionen(const std::string& text) {
    std::vector<std::string> l;
    for (const std::string& z : fwtest::Zeilen(text))
        if (z.starts_with("[FX-LINK")) l.push_back(z.substr(1, z.size() - 2));
    return l;
}

std::int32_t int32(const std::vector<std::uint8_t>& b, std::size_t pos) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

class RMGTest : public FxlinkTest {
protected:
    // A protocol of that caption path ("RMG9000-Protokolle/<caption>").
    std::string Protokoll(const std::string& name = "") {
        EXPECT_TRUE(Neu(kRMG, name));
        return std::string(kRMG) + "/" + Protokolle(kRMG).back();
    }
    // A value made through the row "Werte" with that name, column and row;
    // its caption path.
    std::string Wert(const std::string& protokoll, const std::string& name, const std::string& spalte, int zeile) {
        EXPECT_TRUE(Neu(protokoll + "/Werte", name));
        const std::string w = protokoll + "/Werte/" + name;
        p.setInhalt(P(w + "/Spalte"), spalte);
        p.setInhalt(P(w + "/Zeile"), std::to_string(zeile));
        return w;
    }
    // The captions of a protocol's values in host order.
    std::vector<std::string> Werte(const std::string& protokoll) {
        std::vector<std::string> l;
        for (int n : p.blockPListe(P(protokoll + "/Werte"))) l.push_back(p.bezeichnung(n));
        return l;
    }
};

TEST_F(RMGTest, TheValueRowAndANewValuesRows) {
    const std::string prot = Protokoll();
    std::vector<std::string> zeilenTitel;
    for (int k : p.blockPListe(P(prot))) zeilenTitel.push_back(p.bezeichnung(k));
    EXPECT_EQ(zeilenTitel.back(), "Werte");
    const int werte = P(prot + "/Werte");
    EXPECT_EQ(p.inhalt(werte), "Neuer Wert...");
    EXPECT_EQ(p.E().GetHilfeKontext(werte), 7);

    // The dialog's captions; cancel makes nothing.
    std::string titel, label;
    fwtest::ModalBeantworten([&](QWidget* w) {
        titel = w->windowTitle().toStdString();
        label = w->findChild<QLabel*>("Label1")->text().toStdString();
        qobject_cast<QDialog*>(w)->done(2);
    });
    EXPECT_FALSE(p.dialog(werte));
    EXPECT_EQ(titel, "Neuer RMG9000-Wert");
    EXPECT_EQ(label, "Bezeichnung");
    EXPECT_TRUE(Werte(prot).empty());

    // Without a name the block and its export carry the numbered caption.
    const std::size_t exporte = zeilen(p.exporte());
    ASSERT_TRUE(Neu(prot + "/Werte"));
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_EQ(Werte(prot), (std::vector<std::string>{"RMG9000 Wert 2"}));
    EXPECT_EQ(zeilen(p.exporte()), exporte + 1);
    EXPECT_TRUE(enthaelt(p.exporte(), " RMG9000 Wert 2\n") || enthaelt(p.exporte(), " RMG9000 Wert 2\r\n"))
        << p.exporte();
    const std::string w = prot + "/Werte/RMG9000 Wert 2";
    EXPECT_EQ(p.inhalt(P(w)), "Wert löschen...");
    std::vector<std::string> titelListe;
    for (int k : p.blockPListe(P(w))) {
        titelListe.push_back(p.bezeichnung(k));
        EXPECT_EQ(p.E().GetHilfeKontext(k), 7);
    }
    EXPECT_EQ(titelListe, (std::vector<std::string>{"Bezeichnung", "Datentyp", "Einheit", "Spalte", "Zeile", "Priorisiert"}));
    // A new value: message, column A, row 0, unit row hidden.
    EXPECT_EQ(p.inhalt(P(w + "/Datentyp")), "Meldung");
    EXPECT_EQ(p.inhalt(P(w + "/Spalte")), "A");
    EXPECT_EQ(p.inhalt(P(w + "/Zeile")), "0");
    EXPECT_FALSE(p.sichtbar(P(w + "/Einheit")));
    EXPECT_EQ(p.moeglicheInhalte(P(w + "/Datentyp")), "Meldung\r\nMesswert\r\nZählerstand\r\nBitleiste\r\n");
    const std::vector<std::string> spalten = fwtest::Zeilen(p.moeglicheInhalte(P(w + "/Spalte")));
    ASSERT_EQ(spalten.size(), 29u);
    EXPECT_EQ(spalten.front(), "A");
    EXPECT_EQ(spalten[25], "Z");
    EXPECT_EQ(spalten[26], "ZA");
    EXPECT_EQ(spalten[28], "ZC");

    // A name replaces the caption in the block and the export.
    p.setInhalt(P(w + "/Bezeichnung"), "Druck");
    EXPECT_EQ(Werte(prot), (std::vector<std::string>{"Druck"}));
    EXPECT_TRUE(enthaelt(p.exporte(), " Druck"));
    EXPECT_FALSE(enthaelt(p.exporte(), "RMG9000 Wert 2"));
}

TEST_F(RMGTest, RowsOutsideOneToFortySevenAndJunkAreRefused) {
    const std::string w = Wert(Protokoll(), "Druck", "B", 7);
    const int zeile = P(w + "/Zeile");
    EXPECT_EQ(p.inhalt(zeile), "7");
    for (const char* falsch : {"0", "48", "x", "-1", "256", ""}) {
        p.setInhalt(zeile, falsch);
        EXPECT_EQ(p.inhalt(zeile), "7") << falsch;
    }
    p.setInhalt(zeile, "47");
    EXPECT_EQ(p.inhalt(zeile), "47");
    p.setInhalt(zeile, "1");
    EXPECT_EQ(p.inhalt(zeile), "1");
    // Columns after Z are stored as the characters after Z and shown as ZA..ZC.
    const int spalte = P(w + "/Spalte");
    p.setInhalt(spalte, "\\");
    EXPECT_EQ(p.inhalt(spalte), "ZB");
    p.setInhalt(spalte, "]");
    EXPECT_EQ(p.inhalt(spalte), "ZC");
}

// Three values created (C, 2), (A, 10), (A, 9) are written (A, 9), (A, 10),
// (C, 2) and read back in that order; the host keeps creation order until then.
TEST_F(RMGTest, ValuesAreWrittenInKeyOrderAndReadBackInIt) {
    const std::string prot = Protokoll("Messung");
    Wert(prot, "c2", "C", 2);
    Wert(prot, "a10", "A", 10);
    Wert(prot, "a9", "A", 9);
    EXPECT_EQ(Werte(prot), (std::vector<std::string>{"c2", "a10", "a9"}));
    const std::string datei = Gespeichert();
    EXPECT_EQ(sektionen(datei),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 4",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 3",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 2"}));
    EXPECT_TRUE(enthaelt(datei, "Bedeutung=6")) << datei;

    // The image: the protocol's 131 bytes, then three value records of 87 in
    // key order, the column code at 54 and the row at 61 of each.
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_EQ(bild.size(), 131u + 3 * 87u);
    struct TSoll {
        std::uint8_t Spalte, Zeile;
    };
    const TSoll soll[] = {{'A', 9}, {'A', 10}, {'C', 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t a = 131 + 87 * i;
        EXPECT_EQ(int32(bild, a + 4), 6) << i;
        EXPECT_EQ(bild[a + 54], soll[i].Spalte) << i;
        EXPECT_EQ(bild[a + 61], soll[i].Zeile) << i;
    }

    // Reopened: numbered anew in file order, listed in it.
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(datei);
    const std::string neu = std::string(kRMG) + "/Messung";
    EXPECT_EQ(Werte(neu), (std::vector<std::string>{"a9", "a10", "c2"}));
    EXPECT_EQ(p.inhalt(P(neu + "/Werte/a10/Zeile")), "10");
    EXPECT_EQ(p.inhalt(P(neu + "/Werte/c2/Spalte")), "C");
    EXPECT_EQ(p.inhaltVonName("RMG_WERT2.BEZEICHNUNG"), "a9");
    EXPECT_EQ(p.inhaltVonName("RMG_WERT4.BEZEICHNUNG"), "c2");
    const std::string zweite = Gespeichert();
    EXPECT_EQ(sektionen(zweite),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 2",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 3",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 4"}));
    EXPECT_EQ(p.binaer(), bild);
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(zweite);
    EXPECT_EQ(Gespeichert(), zweite);

    // The image read into a fresh library: the same values in key order.
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(Werte(neu), (std::vector<std::string>{"a9", "a10", "c2"}));
    EXPECT_EQ(p.binaer(), bild);
    // And read once more onto the set it made: replaced, not doubled.
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(Werte(neu), (std::vector<std::string>{"a9", "a10", "c2"}));
    EXPECT_EQ(p.binaer(), bild);
}

// The order follows every change of a key and every value made after a save.
TEST_F(RMGTest, AChangedKeyMovesTheValueInTheNextSave) {
    const std::string prot = Protokoll("Messung");
    const std::string c2 = Wert(prot, "c2", "C", 2);
    Wert(prot, "a10", "A", 10);
    const std::string wert = "FX-LINK_RMG9000Protokoll 1_RMG9000Wert ";
    EXPECT_EQ(sektionen(Gespeichert()),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", wert + "3", wert + "2"}));
    p.setInhalt(P(c2 + "/Spalte"), "A");
    p.setInhalt(P(c2 + "/Zeile"), "1");
    EXPECT_EQ(sektionen(Gespeichert()),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", wert + "2", wert + "3"}));
    Wert(prot, "a0", "A", 0);
    EXPECT_EQ(sektionen(Gespeichert()),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", wert + "4", wert + "2", wert + "3"}));
}

TEST_F(RMGTest, EqualKeysAreBothKeptTheLaterWrittenFirst) {
    const std::string prot = Protokoll();
    Wert(prot, "erster", "B", 7);
    Wert(prot, "zweiter", "B", 7);
    Wert(prot, "zb", "\\", 12);
    const std::string datei = Gespeichert();
    EXPECT_EQ(sektionen(datei),
              (std::vector<std::string>{"FX-LINK_RMG9000Protokoll 1", "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 3",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 2",
                                        "FX-LINK_RMG9000Protokoll 1_RMG9000Wert 4"}));
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(datei);
    EXPECT_EQ(Werte(std::string(kRMG) + "/RMG9000-Protokoll 1"),
              (std::vector<std::string>{"zweiter", "erster", "zb"}));
    EXPECT_EQ(p.inhalt(P(std::string(kRMG) + "/RMG9000-Protokoll 1/Werte/zb/Spalte")), "ZB");
    EXPECT_TRUE(enthaelt(datei, "Spalte_Inhalt=\\\r\n")) << datei;
}

// A new value keeps row 0 (below its limits) through a save and a reopen.
TEST_F(RMGTest, ANewValuesRowZeroSurvivesASave) {
    const std::string prot = Protokoll();
    ASSERT_TRUE(Neu(prot + "/Werte", "neu"));
    const std::string datei = Gespeichert();
    EXPECT_TRUE(enthaelt(datei, "Zeile_Inhalt=0")) << datei;
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(datei);
    EXPECT_EQ(p.inhalt(P(prot + "/Werte/neu/Zeile")), "0");
    EXPECT_EQ(Gespeichert(), datei);
}

// A type or unit the item refuses leaves the export's criteria as stored.
TEST_F(RMGTest, ARefusedTypeOrUnitKeepsTheExportsCriteria) {
    const std::string w = Wert(Protokoll(), "Druck", "B", 7);
    const int typ = P(w + "/Datentyp"), einheit = P(w + "/Einheit");
    p.setInhalt(typ, "3");
    p.setInhalt(einheit, "1");
    const std::pair<int, const char*> faelle[] = {{typ, "abc"}, {typ, "3x"}, {einheit, "abc"}, {einheit, "1.5"}};
    for (const auto& [nr, text] : faelle) {
        p.setInhalt(nr, text);
        EXPECT_EQ(p.inhalt(typ), "Messwert") << text;
        EXPECT_EQ(p.inhalt(einheit), "bar") << text;
        EXPECT_EQ(zeilen(p.exportWerte("Datentyp=3\r\nEinheit=1\r\n")), 1u) << text;
    }
}

TEST_F(RMGTest, TheDataTypeShowsAndHidesTheUnitRowWithTheUnitKept) {
    const std::string w = Wert(Protokoll(), "Druck", "B", 7);
    const int typ = P(w + "/Datentyp");
    const int einheit = P(w + "/Einheit");
    EXPECT_TRUE(enthaelt(p.moeglicheInhalte(einheit), "bar\r\n"));
    // The protocol's own export is a message: a measured value is the value's.
    auto messwerte = [&] { return zeilen(p.exportWerte("Datentyp=3\r\n")); };
    auto meldungen = [&] { return zeilen(p.exportWerte("Datentyp=4\r\n")); };
    EXPECT_EQ(messwerte(), 0u);
    EXPECT_EQ(meldungen(), 2u);

    p.setInhalt(typ, "3");
    EXPECT_EQ(p.inhalt(typ), "Messwert");
    EXPECT_TRUE(p.sichtbar(einheit));
    EXPECT_TRUE(p.strukturGeaendert());
    p.setInhalt(einheit, "1");
    const std::string gewaehlt = p.inhalt(einheit);
    EXPECT_EQ(gewaehlt, "bar");
    EXPECT_EQ(messwerte(), 1u);
    EXPECT_EQ(meldungen(), 1u);
    const std::string code = "1";
    EXPECT_EQ(zeilen(p.exportWerte("Datentyp=3\r\nEinheit=" + code + "\r\n")), 1u) << code;

    const std::string druckdatei = fwtest::TempDatei("druck.txt");
    p.druckdatei(druckdatei, 1);
    EXPECT_TRUE(enthaelt(fwtest::DateiText(druckdatei), ";Messwert Druck in " + gewaehlt + ";von Spalte B, Zeile 7"))
        << fwtest::DateiText(druckdatei);

    // A message hides the row; the print line loses its unit; the unit stays.
    p.setInhalt(typ, "4");
    EXPECT_FALSE(p.sichtbar(einheit));
    EXPECT_EQ(messwerte(), 0u);
    EXPECT_EQ(meldungen(), 2u);
    EXPECT_EQ(zeilen(p.exportWerte("Datentyp=4\r\nEinheit=" + code + "\r\n")), 1u);
    p.druckdatei(druckdatei, 1);
    EXPECT_TRUE(enthaelt(fwtest::DateiText(druckdatei), ";Meldung Druck;von Spalte B, Zeile 7"))
        << fwtest::DateiText(druckdatei);
    p.setInhalt(typ, "1");
    EXPECT_EQ(p.inhalt(typ), "Zählerstand");
    EXPECT_TRUE(p.sichtbar(einheit));
    EXPECT_EQ(p.inhalt(einheit), gewaehlt);
    p.setInhalt(typ, "5");
    EXPECT_FALSE(p.sichtbar(einheit));

    // After a load the row follows the stored type.
    p.setInhalt(typ, "3");
    const std::string datei = Gespeichert();
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(datei);
    const std::string neu = std::string(kRMG) + "/RMG9000-Protokoll 1/Werte/Druck";
    EXPECT_TRUE(p.sichtbar(P(neu + "/Einheit")));
    EXPECT_EQ(p.inhalt(P(neu + "/Einheit")), gewaehlt);
    EXPECT_EQ(messwerte(), 1u);
    EXPECT_EQ(zeilen(p.exportWerte("Datentyp=3\r\nEinheit=" + code + "\r\n")), 1u);
}

TEST_F(RMGTest, PrintLinesInCreationOrder) {
    const std::string prot = Protokoll("Nord");
    Wert(prot, "Temp", "C", 2);
    Wert(prot, "Alarm", "A", 1);
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 1);
    std::vector<std::string> l;
    for (const std::string& z : fwtest::Zeilen(fwtest::DateiText(datei)))
        if (z.starts_with("Fremdprotokolle;RMG9000-Protokoll Nord")) l.push_back(z);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "Fremdprotokolle;RMG9000-Protokoll Nord;verwende seriellen Kanal;###IMPORT0.0.0ENDE###");
    const std::vector<std::string> ende(l.end() - 2, l.end());
    EXPECT_EQ(ende, (std::vector<std::string>{"Fremdprotokolle;RMG9000-Protokoll Nord.Werte;Meldung Temp;von Spalte C, Zeile 2",
                                              "Fremdprotokolle;RMG9000-Protokoll Nord.Werte;Meldung Alarm;von Spalte A, Zeile 1"}));
    for (const std::string& z : l) EXPECT_FALSE(enthaelt(z, ";Bezeichnung;")) << z;
}

TEST_F(RMGTest, DeletingValuesAndAProtocolWithItsValues) {
    const std::string prot = Protokoll();
    const std::size_t leer = zeilen(p.exporte());
    const std::size_t laenge = p.binaer().size();
    Wert(prot, "a", "A", 1);
    const std::string b = Wert(prot, "b", "B", 2);
    Wert(prot, "c", "C", 3);
    EXPECT_EQ(zeilen(p.exporte()), leer + 3);
    EXPECT_EQ(p.binaer().size(), laenge + 3 * 87);

    // No, read-only, then yes for the second: the others keep numbers and exports.
    EXPECT_FALSE(Loeschen(b, 7));
    EXPECT_FALSE(p.dialog(P(b), true));
    EXPECT_EQ(Werte(prot).size(), 3u);
    EXPECT_TRUE(Loeschen(b));
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_EQ(Werte(prot), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(p.inhaltVonName("RMG_WERT4.BEZEICHNUNG"), "c");
    EXPECT_EQ(p.inhalt(P(prot + "/Werte/c/Spalte")), "C");
    EXPECT_EQ(zeilen(p.exporte()), leer + 2);
    EXPECT_FALSE(enthaelt(p.exporte(), " b\r\n") || enthaelt(p.exporte(), " b\n"));
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_EQ(bild.size(), laenge + 2 * 87);
    EXPECT_EQ(bild[131 + 87 + 54], 'C');
    // A new value takes the next number.
    Wert(prot, "d", "D", 4);
    EXPECT_EQ(p.inhaltVonName("RMG_WERT5.BEZEICHNUNG"), "d");

    // The protocol with its three values: values, exports and protocol go.
    const std::size_t vorher = zeilen(p.exporte());
    EXPECT_TRUE(Loeschen(prot));
    EXPECT_TRUE(Protokolle(kRMG).empty());
    EXPECT_EQ(zeilen(p.exporte()), vorher - 4);
    EXPECT_TRUE(p.binaer().empty());
    EXPECT_TRUE(sektionen(Gespeichert()).empty());
}

TEST_F(RMGTest, ValueSectionsWithoutTheirProtocolOrMeaningAreNotRead) {
    Oeffnen("[FX-LINK_RMG9000Protokoll 7]\nBedeutung=5\n"
            "[FX-LINK_RMG9000Protokoll 7_RMG9000Wert 9]\nBedeutung=6\nBezeichnung_Inhalt=Gut\nZeile_Inhalt=5\n"
            "[FX-LINK_RMG9000Protokoll 7_OhneBedeutung]\nBezeichnung_Inhalt=Ohne\n"
            "[FX-LINK_RMG9000Protokoll 7_Fremd]\nBedeutung=2\nBezeichnung_Inhalt=Fremd\n"
            "[FX-LINK_RMG9000Protokoll 70_RMG9000Wert 3]\nBedeutung=6\nBezeichnung_Inhalt=Anderer\n"
            "[FX-LINK_RMG9000Protokoll 8_RMG9000Wert 4]\nBedeutung=6\nBezeichnung_Inhalt=Waise\n"
            "[FX-LINK_RMG9000Protokoll 7_RMG9000Wert 2]\nBedeutung=6\nBezeichnung_Inhalt=Auch\nSpalte_Inhalt=[\n");
    const std::string prot = std::string(kRMG) + "/RMG9000-Protokoll 1";
    EXPECT_EQ(Werte(prot), (std::vector<std::string>{"Gut", "Auch"}));
    EXPECT_EQ(p.inhalt(P(prot + "/Werte/Gut/Zeile")), "5");
    EXPECT_EQ(p.inhalt(P(prot + "/Werte/Auch/Spalte")), "ZA");
    EXPECT_EQ(p.inhaltVonName("RMG_WERT3.BEZEICHNUNG"), "Auch");
}

TEST_F(RMGTest, ImagesWithValueRecordsTheModuleCannotPlace) {
    const std::string prot = Protokoll();
    Wert(prot, "a", "A", 1);
    Wert(prot, "b", "B", 2);
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_EQ(bild.size(), 131u + 2 * 87u);
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    // Cut inside the second value, and inside its head.
    for (std::size_t laenge : {bild.size() - 10, std::size_t{131 + 87 + 5}}) {
        fwtest::MeldungBestaetigen();
        EXPECT_FALSE(p.setBinaer({bild.begin(), bild.begin() + static_cast<std::ptrdiff_t>(laenge)})) << laenge;
    }
    // A record of an unknown meaning behind the protocol is not claimed.
    std::vector<std::uint8_t> fremd = bild;
    fremd[131 + 87 + 4] = 9;
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(fremd));
    // The whole image still reads.
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(Werte(std::string(kRMG) + "/RMG9000-Protokoll 1"), (std::vector<std::string>{"a", "b"}));
}

// fxlink_101: four value items (80 bytes), no priority row, no defaults;
// fxlink_105 reads its values' defaults.
TEST(RMGEditionen, TheValueRecordPerEdition) {
    struct TFall {
        const char* Name;
        std::size_t Protokoll, Wert;
        std::size_t Zeilen;
        const char* Werte;
        const char* Titel;
    };
    for (const TFall& f : {TFall{"fxlink_105", 131, 87, 6, "Werte", "RMG9000 Wert 2"},
                           TFall{"fxlink_104_e", 131, 87, 6, "Values", "RMG9000 value 2"},
                           TFall{"fxlink_103_e", 131, 87, 6, "Values", "RMG9000 value 2"},
                           TFall{"fxlink_102", 113, 87, 6, "Werte", "RMG9000 Wert 2"},
                           TFall{"fxlink_101", 113, 80, 5, "Werte", "RMG9000 Wert 2"}}) {
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << f.Name << ": " << p.fehler();
        fwtest::SetOeffnen(p, "[FX-LINK_RMG9000Protokoll 1]\nBedeutung=5\n"
                              "[FX-LINK_RMG9000Protokoll 1_RMG9000Wert 2]\nBedeutung=6\nZeile_Inhalt=3\n");
        EXPECT_EQ(p.binaer().size(), f.Protokoll + f.Wert) << f.Name;
        const int rmg = p.modulPListe()[3];
        const int block = p.blockPListe(p.blockPListe(rmg)[0]).back();
        const int wert = p.blockPListe(block)[0];
        EXPECT_EQ(p.blockPListe(wert).size(), f.Zeilen) << f.Name;
        EXPECT_EQ(p.bezeichnung(block), f.Werte) << f.Name;
        EXPECT_EQ(p.bezeichnung(wert), f.Titel) << f.Name;
        EXPECT_EQ(p.inhalt(p.blockPListe(wert)[4]), "3") << f.Name;
    }
}

} // namespace
} // namespace fxlinktest
