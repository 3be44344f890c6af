// The module through its exports: the new-object dialog, numbering, deleting,
// order, reading files and images, print.
#include "iec_test.h"
#include "framework/testing/parameterdatei.h"

#include <set>

namespace iectest {
namespace {

using IecModul = IecTest;

TEST_F(IecModul, ANewModuleHasTheGeneralRecordAlone) {
    EXPECT_EQ(p.modulId(), 27);
    EXPECT_EQ(p.modulBezeichnung(), "IEC-870");
    const std::vector<int> oben = p.modulPListe();
    ASSERT_EQ(oben.size(), 2u);
    EXPECT_EQ(p.bezeichnung(oben[0]), "Allgemein");
    EXPECT_EQ(p.bezeichnung(oben[1]), "Informationsobjekte");
    EXPECT_EQ(p.inhalt(oben[1]), "Neues Informationsobjekt...");
    EXPECT_TRUE(p.blockPListe(oben[1]).empty());
    EXPECT_EQ(p.blockPListe(oben[0]).size(), 23u);
    EXPECT_FALSE(sichtbar("Allgemein/DSfG-ABS für Signatur"));
    EXPECT_FALSE(sichtbar("Allgemein/DSfG-Referenz"));
    EXPECT_EQ(sektionen(gespeichert()), std::vector<std::string>{"IEC870_Allgemein"});
}

TEST_F(IecModul, NumbersAreNotReusedAndCancelOrNoChangeNothing) {
    EXPECT_FALSE(neu("X", Meldung, false));
    EXPECT_TRUE(p.blockPListe(p.pnr("Informationsobjekte")).empty());
    for (const char* n : {"A", "B", "C"}) ASSERT_TRUE(neu(n));
    EXPECT_EQ(text("Informationsobjekte/B"), "Informationsobjekt löschen...");
    EXPECT_FALSE(loeschen("Informationsobjekte/B", 7));
    EXPECT_FALSE(p.dialog(p.pnr("Informationsobjekte/B"), true));
    ASSERT_TRUE(loeschen("Informationsobjekte/B"));
    EXPECT_EQ(p.pnr("Informationsobjekte/B"), -1);
    ASSERT_TRUE(neu(""));
    EXPECT_NE(p.pnr("Informationsobjekte/Informationsobjekt 4"), -1);
    EXPECT_EQ(name("EXPORT3.BEZEICHNUNG"), "C");
    // Written under the numbers a read gives them: their places, the newest of
    // the equal keys first.
    const std::string datei = gespeichert();
    EXPECT_EQ(sektionen(datei), (std::vector<std::string>{"IEC870_Allgemein", "IEC870_Export 1", "IEC870_Export 2",
                                                           "IEC870_Export 3"}));
    EXPECT_NE(datei.find("[IEC870_Export 2]\r\nRefNr="), std::string::npos);
    lesen(datei);
    EXPECT_EQ(name("EXPORT2.BEZEICHNUNG"), "C");
    EXPECT_EQ(name("EXPORT3.BEZEICHNUNG"), "A");
}

// Deleted through its dialog, an information object answers nothing by name
// and leaves the object and export lists at once; a writable one's offer goes
// with it. Numbers go on after it.
TEST_F(IecModul, ADeletedObjectAnswersNothingAtOnce) {
    ASSERT_TRUE(neu("Bleibt"));
    const std::string objektListe = p.objekte(), exportListe = p.exporte();
    for (int nummer : {2, 3}) {
        SCOPED_TRACE(nummer);
        ASSERT_TRUE(neu("Weg"));
        const std::string schluessel = "EXPORT" + std::to_string(nummer) + ".BEZEICHNUNG";
        setzen("Informationsobjekte/Weg/Schreiben möglich", "Ja");
        ASSERT_EQ(name(schluessel), "Weg");
        ASSERT_EQ(exporte().count("Weg von IEC870"), 1u);

        fwtest::ModalBeantworten([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(6);
        });
        ASSERT_TRUE(p.dialog(p.pnr("Informationsobjekte/Weg")));
        EXPECT_EQ(name(schluessel), "<UNBEKANNTER PARAMETER>");
        EXPECT_EQ(p.bezeichnungVonName(schluessel), "<UNBEKANNTER PARAMETER>");
        EXPECT_EQ(p.objekte(), objektListe);
        EXPECT_EQ(p.exporte(), exportListe);
        EXPECT_EQ(exporte().count("Weg von IEC870"), 0u);
        p.modulPListe();
        EXPECT_EQ(p.blockPListe(p.pnr("Informationsobjekte")).size(), 1u);
        EXPECT_EQ(name(schluessel), "<UNBEKANNTER PARAMETER>");
    }
    EXPECT_EQ(name("EXPORT1.BEZEICHNUNG"), "Bleibt");
}

TEST_F(IecModul, ObjectsAreOrderedByStationTypeAndObjectAddress) {
    struct {
        const char* name;
        int typ;
        const char* station;
        const char* objekt;
    } objekte[] = {{"A", Messwert, "2", "10"}, {"B", Meldung, "1", "20"}, {"C", Messwert, "1", "30"},
                   {"D", Messwert, "1", "30"}};
    for (const auto& o : objekte) {
        ASSERT_TRUE(neu(o.name, o.typ));
        setzen(std::string("Informationsobjekte/") + o.name + "/Stationsadresse", o.station);
        setzen(std::string("Informationsobjekte/") + o.name + "/Objektadresse", o.objekt);
    }
    // Equal keys: the newer first. The window shows that order, and the file
    // numbers the objects by it.
    const std::vector<int> bloecke = p.blockPListe(p.pnr("Informationsobjekte"));
    std::vector<std::string> gezeigt;
    for (const int b : bloecke) gezeigt.push_back(p.bezeichnung(b));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"D", "C", "B", "A"}));
    const std::string datei = gespeichert();
    EXPECT_EQ(sektionen(datei), (std::vector<std::string>{"IEC870_Allgemein", "IEC870_Export 1", "IEC870_Export 2",
                                                          "IEC870_Export 3", "IEC870_Export 4"}));
    EXPECT_NE(datei.find("[IEC870_Export 1]\r\nRefNr="), std::string::npos);

    // The image in the same order: read back, the objects are numbered afresh.
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_TRUE(p.setBinaer(bild));
    p.E().ModuleLoaded();
    p.modulPListe();
    ASSERT_EQ(p.blockPListe(p.pnr("Informationsobjekte")).size(), 4u);
    EXPECT_EQ(name("EXPORT1.BEZEICHNUNG"), "D");
    EXPECT_EQ(name("EXPORT4.BEZEICHNUNG"), "A");
    EXPECT_EQ(text("Informationsobjekte/A/Objekttyp"), "Messwert");
    EXPECT_EQ(p.binaer().size(), bild.size());
}

TEST_F(IecModul, AReadReplacesTheObjectsAndNumbersThemAfresh) {
    const std::string datei =
        "[IEC870_Allgemein]\r\nBedeutung=1\r\nTKMesswert_Inhalt=9\r\n"
        "[IEC870_Export 5]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Fuenf\r\nObjekttyp_Inhalt=3\r\n"
        "[iec870_Export 1]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Klein\r\n"
        "[IEC870_Export 7]\r\nBedeutung=3\r\nBezeichnung_Inhalt=Andere\r\n"
        "[IEC870_Export 9]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Neun\r\nObjekttyp_Inhalt=1\r\n";
    for (int mal = 0; mal < 2; ++mal) {
        lesen(datei);
        ASSERT_EQ(p.blockPListe(p.pnr("Informationsobjekte")).size(), 2u) << mal;
        EXPECT_EQ(name("EXPORT1.BEZEICHNUNG"), "Fuenf");
        EXPECT_EQ(name("EXPORT2.BEZEICHNUNG"), "Neun");
    }
    // The stored type wins on the refresh after the read.
    EXPECT_EQ(text("Informationsobjekte/Neun/Objekttyp"), "Zähler");
    EXPECT_TRUE(sichtbar("Informationsobjekte/Neun/Qmax für externe Quelle"));
    EXPECT_TRUE(sichtbar("Informationsobjekte/Fuenf/untere Begrenzung"));
    // Written in stored order, the counter (type 1) first, numbered by place.
    const std::string s = gespeichert();
    EXPECT_EQ(sektionen(s), (std::vector<std::string>{"IEC870_Allgemein", "IEC870_Export 1", "IEC870_Export 2"}));
    EXPECT_LT(s.find("Bezeichnung_Inhalt=Neun"), s.find("[IEC870_Export 2]"));
}

// What is saved, to a file or an image, reads back as the same objects in the
// same order, the window's order: objects that the addresses put out of their
// creation order, two of one name with equal keys among them.
TEST_F(IecModul, WhatIsSavedReadsBackAsTheSameObjectsInTheSameOrder) {
    struct {
        const char* name;
        int typ;
        const char* station;
        const char* objekt;
        const char* zyklus;
        bool wandert;  // its addresses move it from the first place, where a new object with key 0 goes
    } objekte[] = {{"Zwei", Zaehler, "255", "255", "jede Sekunde", false},
                   {"Gleich", Messwert, "1", "1", "alle 20 Minuten", false},
                   {"Gleich", Messwert, "1", "1", "alle 2 Sekunden", false},
                   {"Eins", Meldung, "1", "7", "jede Minute", true}};
    const int sammlung = p.pnr("Informationsobjekte");
    std::set<int> alt;
    for (const auto& o : objekte) {
        ASSERT_TRUE(neu(o.name, o.typ));
        int b = -1;
        for (const int k : p.blockPListe(sammlung))
            if (alt.insert(k).second) b = k;
        ASSERT_NE(b, -1);
        for (const int k : p.blockPListe(b)) {
            const std::string was = p.bezeichnung(k);
            if (was == "Stationsadresse") p.setInhalt(k, o.station);
            if (was == "Objektadresse") p.setInhalt(k, o.objekt);
            if (was == "zyklisch senden") p.setInhalt(k, o.zyklus);
        }
        // A new place in the stored order is a new structure for the window.
        EXPECT_EQ(p.strukturGeaendert(), o.wandert) << o.name;
        p.modulPListe();
    }
    // Each block as the window shows it: caption and every entry, in order.
    const auto ansicht = [&] {
        std::vector<std::vector<std::string>> v;
        for (const int b : p.blockPListe(p.pnr("Informationsobjekte"))) {
            v.push_back({p.bezeichnung(b)});
            for (const int k : p.blockPListe(b)) v.back().push_back(p.bezeichnung(k) + "=" + p.inhalt(k));
        }
        return v;
    };
    const auto gezeigt = ansicht();
    ASSERT_EQ(gezeigt.size(), 4u);
    std::vector<std::string> namen, zyklen;
    for (const auto& b : gezeigt) {
        namen.push_back(b[0]);
        for (const std::string& e : b)
            if (e.starts_with("zyklisch senden=")) zyklen.push_back(e.substr(16));
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"Gleich", "Gleich", "Eins", "Zwei"}));
    EXPECT_EQ(zyklen, (std::vector<std::string>{"alle 2 Sekunden", "alle 20 Minuten", "jede Minute", "jede Sekunde"}));

    const std::string datei = gespeichert();
    const std::vector<std::uint8_t> bild = p.binaer();
    lesen(datei);
    EXPECT_EQ(ansicht(), gezeigt);
    EXPECT_EQ(gespeichert(), datei);
    EXPECT_EQ(p.binaer(), bild);

    ASSERT_TRUE(p.setBinaer(bild));
    p.E().ModuleLoaded();
    p.modulPListe();
    EXPECT_EQ(ansicht(), gezeigt);
    EXPECT_EQ(gespeichert(), datei);
}

TEST_F(IecModul, BadImagesAreRefusedWithoutACrash) {
    ASSERT_TRUE(neu("A", Messwert));
    const std::vector<std::uint8_t> bild = p.binaer();
    // A truncated image, an unclaimed record of another meaning: refused,
    // a framework message at most.
    std::vector<std::uint8_t> fremd = bild;
    fremd.insert(fremd.end(), {0, 0, 0, 0, 9, 0, 0, 0, 0, 0});
    for (const std::vector<std::uint8_t>& b :
         {std::vector<std::uint8_t>(bild.begin(), bild.end() - 1), std::vector<std::uint8_t>(bild.begin(), bild.end() - 9),
          std::vector<std::uint8_t>(bild.begin(), bild.begin() + 5), fremd}) {
        fwtest::MeldungBestaetigen();
        EXPECT_FALSE(p.setBinaer(b)) << b.size();
        fwtest::AntwortenZuruecksetzen();
    }
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

TEST_F(IecModul, PrintModeOneHasOneBlockPerObjectWithoutTheName) {
    ASSERT_TRUE(neu("Nord", Zaehler));
    ASSERT_TRUE(neu("", Meldung));
    const std::string eins = fwtest::TempDatei("druck1.txt"), zwei = fwtest::TempDatei("druck2.txt");
    p.druckdatei(eins, 1);
    p.druckdatei(zwei, 2);
    const std::string text1 = fwtest::DateiText(eins);
    EXPECT_NE(text1.find("Informationsobjekte \"Nord\""), std::string::npos) << text1;
    EXPECT_NE(text1.find("Informationsobjekte \"Informationsobjekt 2\""), std::string::npos) << text1;
    EXPECT_EQ(text1.find("Bezeichnung"), std::string::npos) << text1;
    EXPECT_NE(text1.find("Objektadresse"), std::string::npos) << text1;
    EXPECT_EQ(fwtest::DateiText(zwei).find("Informationsobjekt"), std::string::npos);
}

// A read replaces the records only when the file holds sections of the module:
// a set without them, read onto a standard, keeps the standard's records.
TEST_F(IecModul, AReadReplacesTheRecordsOnlyWhenTheFileHoldsTheModule) {
    EXPECT_EQ(fwtest::DynamischeLeseregelPruefen(p, "[IEC870_Allgemein]\r\nBedeutung=1\r\n"
        "[IEC870_Export 5]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Fuenf\r\nObjekttyp_Inhalt=3\r\n"),
              "");
}

} // namespace
} // namespace iectest
