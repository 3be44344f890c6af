// The requester driven through its exports as the host drives them: pairs
// and their numbers, reading and saving, binary images, triggers, data
// elements, the representation switch and the IEC address answer.
#include "dsfg_test.h"

#include "framework/testing/golden.h"

#include <cstdio>
#include <sstream>

namespace {

using namespace dsfgtest;


TEST(DSfGPaare, NumbersGrowAndAreNeverHandedOutTwice) {
    TPlugin p("dsfg_200");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(neu(p, kAbfragen));
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_EQ(kinder(p, kAbfragen), (std::vector<std::string>{"Abfrage 1", "Abfrage 2", "Abfrage 3"}));
    // "No" keeps it, read-only asks nothing.
    EXPECT_FALSE(loeschen(p, kAbfragen + "/Abfrage 1", 7));
    EXPECT_FALSE(p.dialog(P(p, kAbfragen + "/Abfrage 1"), true));
    EXPECT_TRUE(loeschen(p, kAbfragen + "/Abfrage 1"));
    EXPECT_EQ(p.inhaltVonName("GRUPPE1.GESPERRT"), "<UNBEKANNTER PARAMETER>");
    ASSERT_TRUE(neu(p, kAbfragen, "Messung 1"));
    EXPECT_EQ(kinder(p, kAbfragen), (std::vector<std::string>{"Abfrage 2", "Abfrage 3", "Messung 1"}));
    EXPECT_EQ(sektionen(speichern(p)), (std::vector<std::string>{"DSfG_Allgemein", "DSfG_Gruppe 2", "DSfG_Gruppe 3",
                                                                 "DSfG_Gruppe 4"}));
    // The counters of the kinds are independent; element 2 of 3 deleted gives 4.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(neu(p, kElemente));
    ASSERT_TRUE(loeschen(p, kElemente + "/Datenelement 2"));
    ASSERT_TRUE(neu(p, kElemente));
    EXPECT_EQ(kinder(p, kElemente),
              (std::vector<std::string>{"Datenelement 1", "Datenelement 3", "Datenelement 4"}));
    ASSERT_TRUE(neu(p, kExtern));
    ASSERT_TRUE(neu(p, kEinstellExtern));
    EXPECT_EQ(kinder(p, kExtern), (std::vector<std::string>{"Standardabfrage 1"}));
    EXPECT_EQ(kinder(p, kEinstellExtern), (std::vector<std::string>{"Einstelltelegramm 1"}));
    EXPECT_EQ(p.inhalt(P(p, kEinstellExtern + "/Einstelltelegramm 1")), "Standardabfrage löschen...");
    // Object list in kind order: telegrams, elements, query jobs, settings jobs.
    EXPECT_EQ(sektionen(speichern(p)),
              (std::vector<std::string>{"DSfG_Allgemein", "DSfG_Gruppe 2", "DSfG_Gruppe 3", "DSfG_Gruppe 4",
                                        "DSfG_DP2DSfG 1", "DSfG_DP2DSfG 3", "DSfG_DP2DSfG 4", "DSfG_AuftragExtern 1",
                                        "DSfG_EinstellungExtern 1"}));
}

// The new dialogs do not look at the read-only flag.
TEST(DSfGPaare, NewDialogsIgnoreReadOnly) {
    TPlugin p("dsfg_200");
    for (const std::string* s : {&kAbfragen, &kElemente, &kExtern, &kEinstellExtern}) {
        fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QPushButton*>("cPbOk")->click(); });
        EXPECT_TRUE(p.dialog(P(p, *s), true)) << *s;
        EXPECT_EQ(kinder(p, *s).size(), 1u);
    }
}

TEST(DSfGPaare, CancellingTheNameDialogCreatesNothing) {
    TPlugin p("dsfg_200");
    fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QPushButton*>("cPbAbbrechen")->click(); });
    EXPECT_FALSE(p.dialog(P(p, kAbfragen)));
    EXPECT_TRUE(kinder(p, kAbfragen).empty());
}

TEST(DSfGLesen, SectionsAreRenumberedInFileOrderAndAReadReplaces) {
    TPlugin p("dsfg_200");
    const std::string datei =
        sektion("DSfG_Allgemein", 4) + sektion("DSfG_Gruppe 4", 1, "Bezeichnung_Inhalt=vier\r\n") +
        sektion("dsfg_Gruppe 1", 1) + sektion("DSfGGruppe 1", 1) + "[DSfG_ohne]\r\nJunk=1\r\n" +
        sektion("DSfG_Gruppe 2", 1, "Bezeichnung_Inhalt=zwei\r\nUnsinn=\r\n") + sektion("DSfG_DSfG2DP 1", 2) +
        sektion("DSfG_EINSTELL 1", 5) + sektion("DSfG_Einstell2DP 1", 9) + sektion("DSfG_X", 10) +
        sektion("DSfG_DP2DSfG 9", 3, "DEL_Inhalt=ca\r\n") + sektion("DSfG_AuftragExtern 3", 7) +
        sektion("DSfG_EinstellungExtern 5", 8);
    lesen(p, datei);
    EXPECT_EQ(kinder(p, kAbfragen), (std::vector<std::string>{"vier", "zwei"}));
    EXPECT_EQ(p.inhalt(P(p, kElemente + "/Datenelement 1/DEL")), "ca");
    EXPECT_EQ(sektionen(speichern(p)),
              (std::vector<std::string>{"DSfG_Allgemein", "DSfG_Gruppe 1", "DSfG_Gruppe 2", "DSfG_DP2DSfG 1",
                                        "DSfG_EINSTELL 1", "DSfG_Einstell2DP 1", "DSfG_AuftragExtern 1",
                                        "DSfG_EinstellungExtern 1", "DSfG_DSfG2DP 1"}));
    // Read again: the file's records replace those there.
    lesen(p, sektion("DSfG_Gruppe 1", 1));
    EXPECT_EQ(kinder(p, kAbfragen).size(), 1u);
    EXPECT_EQ(sektionen(speichern(p)), (std::vector<std::string>{"DSfG_Allgemein", "DSfG_Gruppe 1"}));
}

// Record sizes of the kinds, from their layouts.
TEST(DSfGBinaer, RecordSizesAndTheImageRoundTrips) {
    TPlugin p("dsfg_200");
    const std::size_t leer = p.binaer().size();
    EXPECT_EQ(leer, 67u);  // the general record alone
    struct {
        const std::string* sammlung;
        std::size_t groesse;
    } const kFaelle[] = {{&kAbfragen, 216}, {&kElemente, 137}, {&kExtern, 111}, {&kEinstellExtern, 147}};
    std::size_t vorher = leer;
    for (const auto& f : kFaelle) {
        ASSERT_TRUE(neu(p, *f.sammlung, "x"));
        EXPECT_EQ(p.binaer().size() - vorher, f.groesse) << *f.sammlung;
        vorher = p.binaer().size();
    }
    ASSERT_TRUE(neu(p, kAbfragen));
    p.setInhalt(P(p, kAbfragen + "/x/EADR"), "B");
    p.setInhalt(P(p, kAbfragen + "/x/Anfrage-DEL"), "ca");
    // A fresh module makes the pairs from the unclaimed records; reading
    // gives the general record its reference numbers.
    const std::vector<std::uint8_t> erstes = p.binaer();
    ASSERT_TRUE(p.neuLaden());
    EXPECT_EQ(p.binaer().size(), leer);
    ASSERT_TRUE(p.setBinaer(erstes));
    const std::vector<std::uint8_t> bild = p.binaer();
    EXPECT_EQ(bild.size(), erstes.size());

    std::ostringstream hex;
    for (std::size_t i = 0; i < bild.size(); ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x", bild[i]);
        hex << b << ((i + 1) % 32 == 0 ? "\n" : "");
    }
    fwtest::GoldenVergleichen(KIVO_DSFG_GOLDEN, "dsfg_200_bild", hex.str() + "\n");

    ASSERT_TRUE(p.neuLaden());
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(kinder(p, kAbfragen), (std::vector<std::string>{"x", "Abfrage 2"}));
    EXPECT_EQ(p.inhalt(P(p, kAbfragen + "/x/Anfrage-DEL")), "ca");
    // A file round-trips as well.
    const std::string datei = speichern(p);
    fwtest::GoldenVergleichen(KIVO_DSFG_GOLDEN, "dsfg_200_datei", datei);
    ASSERT_TRUE(p.neuLaden());
    lesen(p, datei);
    EXPECT_EQ(speichern(p), datei);
    EXPECT_EQ(p.binaer(), bild);
}

TEST(DSfGBinaer, UnknownOrShortRecordsCreateNothing) {
    TPlugin p("dsfg_200");
    std::vector<std::uint8_t> bild = p.binaer();
    const std::size_t leer = bild.size();
    // A record head with Bedeutung 4 or 10 behind the general record.
    for (std::int32_t b : {4, 10}) {
        std::vector<std::uint8_t> mit = bild;
        const std::uint8_t kopf[8] = {1, 0, 0, 0, static_cast<std::uint8_t>(b), 0, 0, 0};
        mit.insert(mit.end(), kopf, kopf + 8);
        mit.resize(mit.size() + 60, 0);
        fwtest::MeldungBestaetigen();  // the framework names the record it could not place
        p.setBinaer(mit);
        EXPECT_EQ(p.binaer().size(), leer) << b;
    }
    // A record shorter than its head, and a truncated telegram record.
    std::vector<std::uint8_t> kurz = bild;
    kurz.insert(kurz.end(), {1, 0, 0});
    fwtest::MeldungBestaetigen();
    p.setBinaer(kurz);
    EXPECT_EQ(p.binaer().size(), leer);
    ASSERT_TRUE(neu(p, kAbfragen));
    std::vector<std::uint8_t> halb = p.binaer();
    halb.resize(halb.size() - 100);
    ASSERT_TRUE(p.neuLaden());
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(halb));
}

// Trigger text from the two hidden items.
TEST(DSfGTrigger, MaskAndCycleGiveTheText) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kAbfragen));
    const std::string g = kAbfragen + "/Abfrage 1/";
    EXPECT_EQ(p.inhalt(P(p, g + "auslösen")), "alle 0 Sekunden");
    struct {
        const char* maske;
        const char* zyklus;
        const char* text;
    } const kFaelle[] = {
        {"0", "60", "alle 60 Sekunden"},
        {"5", "0", "bei Attentions Y,L"},
        {"265", "0", "bei Attentions Y,W,B"},
        {"511", "0", "bei Attentions Y,I,L,W,H,P,M,F,B"},
        {"512", "0", "bei Attentions"},
    };
    for (const auto& f : kFaelle) {
        p.setInhalt(P(p, g + "Attention-Maske"), f.maske);
        p.setInhalt(P(p, g + "Zyklus"), f.zyklus);
        EXPECT_EQ(p.inhalt(P(p, g + "auslösen")), f.text) << f.maske;
    }
}

TEST(DSfGTelegramm, NameMovesCaptionAndExportNames) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kAbfragen));
    p.setInhalt(P(p, kAbfragen + "/Abfrage 1/Bezeichnung"), "Messung 1");
    EXPECT_EQ(kinder(p, kAbfragen), (std::vector<std::string>{"Messung 1"}));
    const std::string ex = p.exporte();
    for (const char* name : {"Füllstand \"Messung 1\"", "Telegramm \"Messung 1\"", "Zeitstempel \"Messung 1\""})
        EXPECT_NE(ex.find(name), std::string::npos) << name << "\n" << ex;
    // The EADR choices: letters, the three umlaut codes, the master.
    const std::string eadr = kAbfragen + "/Messung 1/EADR";
    for (auto [text, code] : {std::pair{"_ (Master)", "95"}, std::pair{"Ä", "91"}, std::pair{"A", "65"}}) {
        p.setInhalt(P(p, eadr), text);
        EXPECT_EQ(p.inhaltVonName("GRUPPE1.EADR"), text);
        EXPECT_NE(speichern(p).find(std::string("EADR_Inhalt=") + code), std::string::npos) << text;
    }
}

TEST(DSfGRepraesentation, TheSwitchHidesAndShowsItsBlocks) {
    TPlugin p("dsfg_200");
    const int a = P(p, kExtern), b = P(p, kEinstellExtern);
    const int abfragen = P(p, kAbfragen);
    lesen(p, sektion("DSfG_Allgemein", 4, "KeineExternenAuftraege_Inhalt=1\r\n"));
    EXPECT_FALSE(p.sichtbar(a));
    EXPECT_FALSE(p.sichtbar(b));
    EXPECT_TRUE(p.sichtbar(abfragen));
    lesen(p, sektion("DSfG_Allgemein", 4, "KeineExternenAuftraege_Inhalt=0\r\n"));
    EXPECT_TRUE(p.sichtbar(a));
    EXPECT_TRUE(p.sichtbar(b));
    // Set through its (hidden) parameter.
    const int schalter = P(p, "Allgemein/Keine DSfG-Repräsentation");
    p.setInhalt(schalter, "Ja");
    EXPECT_FALSE(p.sichtbar(a));
    EXPECT_FALSE(p.sichtbar(b));
    p.setInhalt(schalter, "Nein");
    EXPECT_TRUE(p.sichtbar(a));
}

TEST(DSfGDatenelemente, TheUnitAndDataTypeMoveTheExportsCriteria) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kElemente, "Druck"));
    const std::string e = kElemente + "/Druck/";
    // The general block's two exports carry unit 0 and data type 5.
    auto anzahl = [&](const std::string& k) { return fwtest::Zeilen(p.exportWerte(k)).size(); };
    EXPECT_EQ(anzahl("Einheit=0"), 3u);
    EXPECT_EQ(anzahl("Einheit=1"), 0u);
    p.setInhalt(P(p, e + "Einheit"), "bar");
    EXPECT_EQ(anzahl("Einheit=0"), 2u);
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Einheit=1")), (std::vector<std::string>{"11.1.1"}));
    EXPECT_EQ(anzahl("Datentyp=0"), 1u);
    p.setInhalt(P(p, e + "Datentyp"), "Messwert");
    EXPECT_EQ(anzahl("Datentyp=0"), 0u);
    EXPECT_EQ(anzahl("Datentyp=3"), 1u);
    // "<ungültig>" cannot be chosen; the element's export carries its name.
    p.setInhalt(P(p, e + "Format"), "<ungültig>");
    EXPECT_EQ(p.inhalt(P(p, e + "Format")), "<ungültig>");
    EXPECT_NE(p.exporte().find("\"Druck\" von DSfG"), std::string::npos) << p.exporte();
    // The telegram selection offers query telegrams and query jobs, not settings jobs.
    EXPECT_NE(p.moeglicheInhalte(P(p, e + "Telegramm")).find("Art=3"), std::string::npos);
}

// A unit, data type or switch the item refuses leaves what setting the content
// held leaves.
TEST(DSfGDatenelemente, ATextActsAsWhatTheItemMakesOfIt) {
    const std::string e = kElemente + "/Druck/";
    struct {
        std::string Pfad, Vorher;
        const char *Text, *Gleich;  // Gleich null: the content held
    } const kFaelle[] = {
        {e + "Einheit", "bar", "abc", nullptr},
        {e + "Datentyp", "Messwert", "abc", nullptr},
        {e + "Datentyp", "Messwert", "3x", nullptr},
        {"Allgemein/Keine DSfG-Repräsentation", "Ja", "ja", "Nein"},
    };
    for (const auto& f : kFaelle) {
        SCOPED_TRACE(f.Pfad + " = " + f.Text);
        std::string zustand[2];
        for (int i = 0; i < 2; ++i) {
            TPlugin p("dsfg_200");
            ASSERT_TRUE(neu(p, kElemente, "Druck"));
            p.setInhalt(P(p, f.Pfad), f.Vorher);
            p.setInhalt(P(p, f.Pfad), i == 0 ? f.Text : f.Gleich ? f.Gleich : p.inhalt(P(p, f.Pfad)));
            zustand[i] = fwtest::Zustand(p) + fwtest::AngeboteneExporte(p, {"Einheit=0", "Einheit=1", "Datentyp=0",
                                                                            "Datentyp=3"});
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

// The IEC answer: two telegrams and elements linked or not.
TEST(DSfGIEC, ObjectAndStationAddresses) {
    TPlugin p("dsfg_200");
    auto element = [](int n, const char* del, int dpid, int modul, int telegramm) {
        return sektion("DSfG_DP2DSfG " + std::to_string(n), 3,
                       std::string("DEL_Inhalt=") + del + "\r\nExpWert_DPId=" + std::to_string(dpid) +
                           "\r\nGehoertZu_ExpModulId=" + std::to_string(modul) +
                           "\r\nGehoertZu_ExpDPId=" + std::to_string(telegramm) + "\r\n");
    };
    lesen(p, sektion("DSfG_Gruppe 1", 1, "EADR_Inhalt=66\r\nExpGruppe_DPId=20\r\n") +
                 sektion("DSfG_Gruppe 2", 1, "EADR_Inhalt=95\r\nExpGruppe_DPId=21\r\n") +
                 sektion("DSfG_Gruppe 3", 1, "EADR_Inhalt=0\r\nExpGruppe_DPId=22\r\n") +
                 sektion("DSfG_AuftragExtern 1", 7, "ExpGruppe_DPId=23\r\n") + element(1, "a", 100, 11, 20) +
                 element(2, "ca", 101, 11, 21) + element(3, "caaaa", 102, 0, 0) + element(4, "hab", 103, 11, 22) +
                 element(5, "wzzzz", 104, 11, 99) + element(6, "", 105, 11, 23) + element(7, "g", 106, 11, 20) +
                 element(8, "aB", 107, 11, 20) + element(9, "a1", 108, 11, 20) + element(10, "ca", 100, 11, 21));
    struct {
        int art, id, antwort;
    } const kFaelle[] = {
        {1, 100, 1048576}, {2, 100, 2},     // the first element with that id answers
        {1, 101, 3178496}, {2, 101, 31},    // master "_"
        {1, 102, 3179553}, {2, 102, 0},     // not linked
        {1, 103, 7374848}, {2, 103, 0},     // unassigned EADR
        {1, 104, 11365210}, {2, 104, 0},    // no telegram exports 99
        {1, 105, 0}, {2, 105, 0},           // empty DEL; linked to a query job
        {1, 106, 0}, {1, 107, 0}, {1, 108, 0},  // no address: g, capital, digit
        {1, 999, 0}, {2, 999, 0},           // nobody exports it
        {1, 100 + 65536, 0},                // above 16 bits
        {0, 100, 0}, {3, 100, 0}, {-1, 100, 0},
    };
    for (const auto& f : kFaelle) EXPECT_EQ(p.E().GetIECInfo(f.art, f.id), f.antwort) << f.art << " " << f.id;
    // The answers follow deletions: the next element of id 100 answers, and
    // without its telegram it has no station.
    ASSERT_TRUE(loeschen(p, kElemente + "/Datenelement 1"));
    EXPECT_EQ(p.E().GetIECInfo(1, 100), 3178496);
    EXPECT_EQ(p.E().GetIECInfo(2, 100), 31);
    ASSERT_TRUE(loeschen(p, kAbfragen + "/Abfrage 2"));
    EXPECT_EQ(p.E().GetIECInfo(2, 100), 0);
    EXPECT_EQ(p.E().GetIECInfo(2, 101), 0);
}

TEST(DSfGSchnappschuss, PListAndExportsWithTheirCriteria) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kAbfragen, "T"));
    ASSERT_TRUE(neu(p, kElemente, "E"));
    ASSERT_TRUE(neu(p, kExtern, "S"));
    ASSERT_TRUE(neu(p, kEinstellExtern, "V"));
    ASSERT_TRUE(neu(p, "Einstell-Telegramme", "W"));
    ASSERT_TRUE(neu(p, p.modulPListe().at(4), "X"));
    ASSERT_TRUE(neu(p, "einstellbare Datenelemente", "Y"));
    ASSERT_TRUE(neu(p, "Standardabfrage Datenelemente", "Z"));
    const std::string text = p.baum() + "\n" +
                             fwtest::ExportSchnappschuss(p, {"Datentyp=7\nArt=3", "Datentyp=7\nArt=5",
                                                             "Datentyp=7\nArt=9", "Datentyp=5", "Komm=2"});
    fwtest::GoldenVergleichen(KIVO_DSFG_GOLDEN, "dsfg_200", text);
    // The P-list: the general block (never shown) and the eight collections.
    EXPECT_EQ(p.modulPListe().size(), 9u);
    EXPECT_EQ(p.modulBezeichnung(), "DSfG");
    EXPECT_EQ(p.modulId(), 11);
}

} // namespace
