// The gas-quality link deliverables through their exports: the source states,
// the linkage, the limits, the export groups, the print, the inactive module,
// the single-block layout, images and bad input.
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/pluginfixture.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fwtest::Zeilen;

class QaLink : public fwtest::TPluginTest {
protected:
    explicit QaLink(const char* name = "qalink200") : TPluginTest(name) {}
    bool Zu(const std::string& pfad) const { return p.sichtbar(P(pfad)); }
    std::string Q(int n) const { return "Gasbeschaffenheit " + std::to_string(n); }
    std::string V(int n) const { return Q(n) + "/GBH per Verknüpfung " + std::to_string(n); }
    std::string Gespeichert() const { return fwtest::DateiText(fwtest::ParameterdateiGespeichert(p)); }
};

TEST_F(QaLink, ModuleIdentityAndTopLevelList) {
    EXPECT_EQ(p.modulId(), 18);
    EXPECT_EQ(p.modulBezeichnung(), "GBH-Import");
    std::vector<std::string> oben;
    for (int n : p.modulPListe()) oben.push_back(p.bezeichnung(n));
    EXPECT_EQ(oben, (std::vector<std::string>{"DSfG-Referenzen", Q(1), Q(2), "GBH 1", "GBH 2", "GBH red.",
                                              "keine Parameter einstellbar"}));
    // The DSfG references and the export blocks are never shown.
    for (std::size_t i : {0u, 3u, 4u, 5u, 6u}) EXPECT_FALSE(p.sichtbar(p.modulPListe()[i])) << i;
    EXPECT_EQ(p.inhaltVonName("Gasqualitaet2.EADR1"), "<unbelegt>");
    EXPECT_EQ(p.inhaltVonName("GASQUA_ID2BAUJAHR"), "0");
}

// Address x linkage in use: the block's content and which children are shown.
TEST_F(QaLink, SourceStateTable) {
    struct Fall {
        const char* Adresse;
        bool Verknuepft;
        const char* Inhalt;
        bool Eadr, Crc, Verknuepfung, Rest;
    };
    const Fall faelle[] = {
        {"<unbelegt>", false, "abgeschaltet", true, false, true, false},
        {"<unbelegt>", true, "verwendet", false, false, true, true},
        {"A", false, "verwendet", true, true, false, true},
        {"A", true, "verwendet", true, true, true, true},
    };
    for (int quelle : {1, 2})
        for (const Fall& f : faelle) {
            ASSERT_TRUE(p.neuLaden());
            Oeffnen("");
            const std::string q = Q(quelle);
            p.setInhalt(P(V(quelle) + "/Ordnungsnummer"), f.Verknuepft ? "3.12.0" : "0.0.0");
            p.setInhalt(P(q + "/EADR"), f.Adresse);
            const std::string fall = q + " " + f.Adresse + (f.Verknuepft ? " linked" : "");
            EXPECT_EQ(p.inhalt(P(q)), f.Inhalt) << fall;
            EXPECT_EQ(Zu(q + "/EADR"), f.Eadr) << fall;
            EXPECT_EQ(Zu(q + "/CRC-Startwert"), f.Crc) << fall;
            EXPECT_EQ(Zu(V(quelle)), f.Verknuepfung) << fall;
            for (const char* rest : {"/Timeout", "/Geräte-Identifikation", "/Brennwert", "/Normdichte", "/CO2", "/H2",
                                     "/N2", "/Dichteverhältnis"})
                EXPECT_EQ(Zu(q + rest), f.Rest) << fall << rest;
            // The other source stays switched off.
            EXPECT_EQ(p.inhalt(P(Q(3 - quelle))), "abgeschaltet") << fall;
        }
    // Back to "<unbelegt>" switches the source off again; a read file gives the same states.
    p.setInhalt(P(V(2) + "/Ordnungsnummer"), "0.0.0");
    p.setInhalt(P(Q(2) + "/EADR"), "<unbelegt>");
    EXPECT_EQ(p.inhalt(P(Q(2))), "abgeschaltet");
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("[QA-LINK_Gasqualitaet2]\nEADR1_Inhalt=66\n");
    EXPECT_EQ(p.inhalt(P(Q(2))), "verwendet");
    EXPECT_EQ(p.inhalt(P(Q(2) + "/EADR")), "B");
    EXPECT_TRUE(Zu(Q(2) + "/CRC-Startwert"));
    EXPECT_FALSE(Zu(V(2)));
}

TEST_F(QaLink, LinkageShowsImportsMasksAndInversion) {
    const std::string v = V(1) + "/";
    p.setInhalt(P(v + "Ordnungsnummer"), "3.12.0");
    EXPECT_EQ(p.inhalt(P(V(1))), "verwendet");
    EXPECT_EQ(p.inhalt(P(Q(1))), "verwendet");
    for (const char* k : {"Brennwert", "Normdichte", "Dichteverhältnis", "CO2", "N2", "H2", "CH4", "C2H6", "C3H8",
                          "nC4H10", "iC4H10", "nC5H12", "iC5H12", "C6H14+", "O2", "C2H4", "C3H6", "neoC5H12",
                          "Status-Information Alarm", "Status-Information Revision"})
        EXPECT_TRUE(Zu(v + k)) << k;
    for (const char* k : {"Maske für Alarm", "Alarm invertiert", "Maske für Revision", "Revision invertiert"})
        EXPECT_FALSE(Zu(v + k)) << k;

    p.setInhalt(P(v + "Status-Information Alarm"), "3.13.0");
    EXPECT_TRUE(Zu(v + "Maske für Alarm"));
    EXPECT_TRUE(Zu(v + "Alarm invertiert"));
    EXPECT_FALSE(Zu(v + "Maske für Revision"));
    p.setInhalt(P(v + "Status-Information Revision"), "3.14.0");
    EXPECT_TRUE(Zu(v + "Revision invertiert"));
    p.setInhalt(P(v + "Status-Information Alarm"), "0.0.0");
    EXPECT_FALSE(Zu(v + "Maske für Alarm"));
    EXPECT_FALSE(Zu(v + "Alarm invertiert"));
    EXPECT_TRUE(Zu(v + "Maske für Revision"));

    // Unlinking the ordinal number hides everything else, masks of a linked status too.
    p.setInhalt(P(v + "Ordnungsnummer"), "0.0.0");
    EXPECT_TRUE(Zu(v + "Ordnungsnummer"));
    for (const char* k : {"Brennwert", "CH4", "Status-Information Revision", "Maske für Revision", "Revision invertiert"})
        EXPECT_FALSE(Zu(v + k)) << k;
    EXPECT_EQ(p.inhalt(P(Q(1))), "abgeschaltet");

    // The criteria of the imports; the relative density takes only values without unit.
    EXPECT_EQ(p.moeglicheInhalte(P(v + "Dichteverhältnis")), "Datentyp=3\r\nGroesse=0\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P(v + "CO2")), "Datentyp=3\r\nGroesse=1006\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P(v + "Brennwert")), "Datentyp=3\r\nGroesse=1004\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P(v + "Ordnungsnummer")), "Datentyp=5\r\n");
    // Among the module's own exports, the relative density's criteria find only the three relative densities.
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\nGroesse=0\r\n")).size(), 3u);
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\nGroesse=1006\r\n")).size(), 3u * 15);
}

TEST_F(QaLink, LimitPairsStayOrdered) {
    const std::string g = Q(1) + "/Brennwert/";
    const int unten = P(g + "untere Alarmgrenze Hon"), oben = P(g + "obere Alarmgrenze Hon");
    const int hUnten = P(g + "untere Hinweisgrenze Hon"), hOben = P(g + "obere Hinweisgrenze Hon");
    const int hyst = P(g + "Hysterese Hon");
    struct Schritt {
        int Pnr;
        const char* Text;
        const char* Danach;  // the content afterwards
    };
    const Schritt schritte[] = {
        {unten, "5", "0"},       // above the upper limit 0: refused
        {oben, "10", "10"},      {unten, "5", "5"},
        {oben, "4", "10"},       // below the lower limit: refused
        {oben, "5", "5"},        // equal limits are accepted
        {unten, "abc", "5"},     // not a number
        {hOben, "0", "0"},       {hUnten, "-1", "-1"},  // negative while ordered
        {hUnten, "1", "-1"},     {hOben, "5,5", "5,5"},
        {hUnten, "5.5", "5,5"},  // "5,5" and "5.5" are the same number
        {hUnten, "5,6", "5,5"},  {hyst, "1000", "1000"},  // no check on the hysteresis
        {hyst, "-3", "-3"},
    };
    for (const Schritt& s : schritte) {
        p.setInhalt(s.Pnr, s.Text);
        const std::string inhalt = p.inhalt(s.Pnr);
        EXPECT_EQ(inhalt.substr(0, inhalt.find(' ')), s.Danach) << p.bezeichnung(s.Pnr) << " <- " << s.Text;
    }
    // No check across the pairs.
    p.setInhalt(hOben, "500");
    EXPECT_EQ(p.inhalt(hOben).substr(0, 3), "500");

    // Source 2's Rhon limits carry source 1's names and are bound to their own record.
    EXPECT_EQ(p.inhaltVonName("GASQUA_HON2.HONALARMOBEN"), "0 kWh/m³");
    p.setInhalt(P(Q(2) + "/Normdichte/obere Alarmgrenze Rhon"), "2");
    const std::string text = Gespeichert();
    const std::size_t q2 = text.find("[QA-LINK_Gasqualitaet2]");
    ASSERT_NE(q2, std::string::npos);
    EXPECT_NE(text.find("RhonAlarmOben_Mantisse=2", q2), std::string::npos) << text.substr(q2, 2000);
    EXPECT_EQ(p.inhaltVonName("GASQUA_RHON.RHONALARMOBEN"), "0 kg/m³");
}

TEST_F(QaLink, ExportGroupsAndPrint) {
    const auto exporte = Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), 66u);
    EXPECT_EQ(exporte[0], "0 Gasbeschaffenheit 1");
    EXPECT_EQ(exporte[1], "1 Brennwert GBH 1");
    EXPECT_EQ(exporte[7], "7 Revision GBH 1");
    EXPECT_EQ(exporte[8], "8 Alarm GBH 1");
    EXPECT_EQ(exporte[22], "22 Gasbeschaffenheit 2");
    EXPECT_EQ(exporte[44], "44 redundante Messung");
    EXPECT_EQ(exporte[54], "54 CH4 GBH red.");
    EXPECT_EQ(exporte[65], "65 neoC5H12 GBH red.");
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\nArt=11\r\n")).size(), 3u);
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\nGroesse=1004\r\n")).size(), 3u);
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=4\r\n")).size(), 6u);
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=5\r\n")).size(), 3u);

    auto druck = [&] {
        const std::string datei = fwtest::TempDatei("druck.txt");
        fwtest::DateiSchreiben(datei, "");
        p.druckdatei(datei, 1);
        return fwtest::DateiText(datei);
    };
    // Both sources switched off: no gas-quality print block.
    EXPECT_EQ(druck().find("Gasbeschaffenheit"), std::string::npos);
    p.setInhalt(P(Q(2) + "/EADR"), "C");
    const std::string zwei = druck();
    EXPECT_EQ(zwei.find(Q(1)), std::string::npos) << zwei;
    EXPECT_NE(zwei.find(Q(2)), std::string::npos);
    EXPECT_NE(zwei.find("obere Alarmgrenze Hon"), std::string::npos);
}

TEST_F(QaLink, TheInactiveModuleShowsOneRowAndKeepsItsOffers) {
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nInaktiv_Inhalt=1\n");
    const auto oben = p.modulPListe();
    EXPECT_TRUE(p.sichtbar(oben.back()));
    EXPECT_EQ(p.bezeichnung(oben.back()), "keine Parameter einstellbar");
    EXPECT_EQ(p.inhalt(oben.back()), "");
    EXPECT_FALSE(p.sichtbar(oben[1]));
    EXPECT_FALSE(p.sichtbar(oben[2]));
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\nArt=11\r\n")).size(), 3u);
    EXPECT_EQ(p.E().IstAbgeschaltet(), 0);
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nInaktiv_Inhalt=0\n");
    EXPECT_FALSE(p.sichtbar(oben.back()));
    EXPECT_TRUE(p.sichtbar(oben[1]));
    EXPECT_TRUE(p.sichtbar(oben[2]));
}

TEST_F(QaLink, ImagesRoundTripAndFillTheSourcesInOrder) {
    p.setInhalt(P(Q(2) + "/EADR"), "_ (Master)");
    p.setInhalt(P(Q(2) + "/Timeout"), "7");
    const auto bild = p.binaer();
    ASSERT_EQ(bild.size(), 31u + 2 * 1103 + 3 * 406);
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    EXPECT_EQ(p.inhalt(P(Q(2))), "abgeschaltet");
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(p.inhalt(P(Q(2) + "/EADR")), "_ (Master)");
    EXPECT_EQ(p.inhalt(P(Q(1))), "abgeschaltet");
    EXPECT_EQ(p.inhaltVonName("Gasqualitaet2.TIMEOUT"), "7 Min.");
}

TEST_F(QaLink, BadInputGivesAMessageNeverACrash) {
    const auto bild = p.binaer();
    std::string text;
    // A truncated image.
    fwtest::MeldungBestaetigen(&text);
    EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.begin() + 500)));
    EXPECT_FALSE(text.empty());
    // One source record more than there are objects.
    std::vector<std::uint8_t> mehr = bild;
    mehr.insert(mehr.end(), bild.begin() + 31, bild.begin() + 31 + 1103);
    text.clear();
    fwtest::MeldungBestaetigen(&text);
    EXPECT_FALSE(p.setBinaer(mehr));
    EXPECT_FALSE(text.empty());
    // One export record more.
    std::vector<std::uint8_t> export4 = bild;
    export4.insert(export4.end(), bild.end() - 406, bild.end());
    text.clear();
    fwtest::MeldungBestaetigen(&text);
    EXPECT_FALSE(p.setBinaer(export4));
    EXPECT_FALSE(text.empty());
    // The image of another edition, whose source records have another size.
    {
        fwtest::TPlugin alt("qalink102");
        ASSERT_TRUE(alt.geladen()) << alt.fehler();
        fwtest::ParameterdateiOeffnen(alt, "");
        text.clear();
        fwtest::MeldungBestaetigen(&text);
        EXPECT_FALSE(p.setBinaer(alt.binaer()));
        EXPECT_FALSE(text.empty());
    }
    // Junk keys and limits, an unknown stored address.
    text.clear();
    fwtest::MeldungBestaetigen(&text);
    Oeffnen("[QA-LINK_Gasqualitaet]\nEADR1_Inhalt=200\nHonAlarmOben_Inhalt=xyz\nTimeout_Inhalt=abc\nJunk=1\n");
    fwtest::AntwortenZuruecksetzen();
    EXPECT_EQ(p.inhalt(P(Q(1) + "/EADR")), "200");
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

// 1.0.1: exports inside the source blocks, groups of Art 4, the switch of the single components.
class QaLink102 : public QaLink {
protected:
    QaLink102() : QaLink("qalink102") {}
};

TEST_F(QaLink102, ExportsLiveInTheSourceBlocks) {
    EXPECT_EQ(p.binaer().size(), 45u + 2 * 1589);
    const auto exporte = Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), 2u * 27);
    EXPECT_EQ(exporte[0], "0 Brennwert GBH 1");
    EXPECT_EQ(exporte[6], "6 Alarm GBH 1");
    EXPECT_EQ(exporte[9], "9 CH4 GBH 1");
    EXPECT_EQ(exporte[21], "21 Brennwert GBH 1");
    EXPECT_EQ(exporte[27], "27 Brennwert GBH 2");
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\nArt=4\r\n")).size(), 12u);
    // Single components are offered only while the switch is on.
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\nGroesse=1006\r\n")).size(), 2u * 3);
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nEinzelkomponenten_Inhalt=1\n[QA-LINK_Gasqualitaet]\nImp_OrdNr_1_ExpModulId=3\n"
            "Imp_OrdNr_1_ExpDPId=4\n");
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\nGroesse=1006\r\n")).size(), 2u * 15);
    EXPECT_TRUE(Zu(V(1) + "/CH4"));
    // The inactive module takes every value of the offer.
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nEinzelkomponenten_Inhalt=1\nInaktiv_Inhalt=1\n");
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\n")).size(), 0u);
    EXPECT_FALSE(p.sichtbar(P(Q(1))));
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nEinzelkomponenten_Inhalt=0\n[QA-LINK_Gasqualitaet]\nImp_OrdNr_1_ExpModulId=3\n"
            "Imp_OrdNr_1_ExpDPId=4\n");
    EXPECT_FALSE(Zu(V(1) + "/CH4"));
    EXPECT_TRUE(Zu(V(1) + "/Brennwert"));
}

// 1.0.0: one block, two addresses, two linkages.
class QaLink100 : public QaLink {
protected:
    QaLink100() : QaLink("qalink") {}
    int Kind(std::size_t i) const { return p.blockPListe(p.modulPListe()[1])[i]; }
};

TEST_F(QaLink100, AnAddressHidesItsLinkageAndShowsItsCrc) {
    EXPECT_EQ(p.binaer().size(), 31u + 1156);
    EXPECT_EQ(p.bezeichnung(p.modulPListe()[1]), "Gasqualität");
    EXPECT_EQ(p.inhalt(p.modulPListe()[1]), "");
    // Timeout, EADR 1, linkage 1, CRC 1, EADR 2, linkage 2, CRC 2, six limit blocks.
    ASSERT_EQ(p.blockPListe(p.modulPListe()[1]).size(), 13u);
    const int eadr1 = Kind(1), link1 = Kind(2), crc1 = Kind(3), eadr2 = Kind(4), link2 = Kind(5), crc2 = Kind(6);
    EXPECT_EQ(p.bezeichnung(crc2), "CRC-Startwert 2");
    EXPECT_TRUE(p.sichtbar(link1));
    EXPECT_FALSE(p.sichtbar(crc1));
    p.setInhalt(eadr1, "A");
    EXPECT_FALSE(p.sichtbar(link1));
    EXPECT_TRUE(p.sichtbar(crc1));
    EXPECT_TRUE(p.sichtbar(link2));
    EXPECT_FALSE(p.sichtbar(crc2));
    p.setInhalt(eadr2, "Z");
    EXPECT_FALSE(p.sichtbar(link2));
    EXPECT_TRUE(p.sichtbar(crc2));
    p.setInhalt(eadr1, "<unbelegt>");
    EXPECT_TRUE(p.sichtbar(link1));
    EXPECT_FALSE(p.sichtbar(crc1));
    // The linkage reads "verwendet" while linked, without hiding anything.
    const int ordnr = p.blockPListe(link2)[7];
    EXPECT_EQ(p.bezeichnung(ordnr), "Ordnungsnummer");
    p.setInhalt(ordnr, "3.9.0");
    EXPECT_EQ(p.inhalt(link2), "verwendet");
    EXPECT_EQ(p.inhalt(link1), "abgeschaltet");
    EXPECT_NE(p.inhaltVonName("GASQUA2.IMP_ORDNR"), p.inhaltVonName("GASQUA1.IMP_ORDNR"));

    const auto exporte = Zeilen(p.exporte());
    ASSERT_EQ(exporte.size(), 15u);
    EXPECT_EQ(exporte[6], "6 Alarm GBH");
    EXPECT_EQ(exporte[8], "8 GBH-Status");
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\nArt=4\r\n")).size(), 6u);
    // Hidden by the inactive switch, the block offers nothing.
    Oeffnen("[QA-LINK_DSfG-Referenzen]\nInaktiv_Inhalt=1\n");
    EXPECT_FALSE(p.sichtbar(p.modulPListe()[1]));
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=3\r\n")).size(), 0u);
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\n")).size(), 0u);
    const std::string datei = fwtest::TempDatei("druck.txt");
    fwtest::DateiSchreiben(datei, "");
    p.druckdatei(datei, 1);
    EXPECT_EQ(fwtest::DateiText(datei).find("Gasqualität"), std::string::npos);
}

// The monitoring editions of the 1.x line: record code 7 after the switches,
// the block after the switch block and always shown, the gas-quality texts
// beside the monitoring table (whose numbers mean other texts).
TEST(QaLinkUeberwachung, TheMonitoringEditionsCarryTheGasQualityRecord) {
    struct Fall {
        const char* Name;
        std::size_t Vorher, Bytes, Exporte, Kinder;
        const char* Verknuepfung;  // caption of the first linkage block; empty: none
    };
    // Before the record: 1.2 two rails of 104, DSfG references 52, switches
    // 107, an archive group (code 14) after it; 1.1 one rail of 75, DSfG 52,
    // revision 118, switches 100, the record last.
    constexpr std::size_t k12 = 2 * 104 + 52 + 107, k11 = 75 + 52 + 118 + 100;
    const Fall faelle[] = {
        {"supvmod_202", k12, 1156, 15, 13, "GBH per Verknüpfung"},
        {"supvmod_201_e", k12, 1064, 15, 13, "GQ by linkage"},
        {"supvmod_200_e", k12, 1064, 15, 13, "GQ by linkage"},
        {"supvmod_101", k11, 778, 11, 11, "GBH per Verknüpfung"},
        {"supvmod", k11, 466, 11, 9, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        fwtest::ParameterdateiOeffnen(p, "");
        const bool englisch = std::string(f.Name).ends_with("_e");
        const std::string gas = englisch ? "Gas quality" : "Gasqualität";
        // The record after the switches in the image; its code is 7.
        const std::string records = p.objText();
        const auto schalter = records.find("[Schalter]"), gasqua = records.find("[Gasqualitaet]");
        ASSERT_NE(gasqua, std::string::npos);
        EXPECT_LT(schalter, gasqua);
        EXPECT_EQ(records.find("[", records.find("\n", schalter)), gasqua);
        // The block right after the switch block in the tree.
        const int block = p.pnr(gas);
        ASSERT_GE(block, 0);
        const auto liste = p.modulPListe();
        const auto pos = std::find(liste.begin(), liste.end(), block);
        ASSERT_NE(pos, liste.end());
        ASSERT_NE(pos, liste.begin());
        EXPECT_EQ(p.bezeichnung(*(pos - 1)), englisch ? "Switch" : "Schalter");
        EXPECT_TRUE(p.sichtbar(block));
        const auto kinder = p.blockPListe(block);
        ASSERT_EQ(kinder.size(), f.Kinder);
        EXPECT_EQ(p.bezeichnung(kinder[0]), "Timeout");
        if (*f.Verknuepfung) {
            EXPECT_EQ(p.bezeichnung(kinder[2]), f.Verknuepfung);
            EXPECT_EQ(p.inhalt(kinder[2]), englisch ? "switched off" : "abgeschaltet");
            p.setInhalt(kinder[1], "B");
            EXPECT_FALSE(p.sichtbar(kinder[2]));
            EXPECT_TRUE(p.sichtbar(kinder[3]));
        }
        // Every gas-quality export stays offered: the value groups of Art 4.
        EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=7\r\nArt=4\r\n")).size(), f.Exporte == 15 ? 6u : 4u);
        const auto exporte = p.exporte();
        for (const char* n : englisch ? std::vector<const char*>{"Alarm GQ", "GQ status"}
                                      : std::vector<const char*>{"Alarm GBH", "GBH-Status"})
            EXPECT_NE(exporte.find(n), std::string::npos) << n;
        // The record in the image: code 7 at its place, its size up to the next.
        const auto bild = p.binaer();
        ASSERT_GE(bild.size(), f.Vorher + f.Bytes);
        EXPECT_EQ(bild[f.Vorher + 4], 7);
        if (f.Vorher == k11) EXPECT_EQ(bild.size(), f.Vorher + f.Bytes);
        else EXPECT_EQ(bild.at(f.Vorher + f.Bytes + 4), 14);
        EXPECT_TRUE(p.setBinaer(bild));
        EXPECT_EQ(p.binaer(), bild);
    }
}

} // namespace
