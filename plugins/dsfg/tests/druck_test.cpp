// The print list: telegrams sorted by entity address with their data
// elements, and the representation, against a golden file and a few lines
// written down by hand.
#include "dsfg_test.h"

#include "framework/testing/golden.h"

namespace {

using namespace dsfgtest;

// Writes a reference as a pair of module and data point numbers: link("GehoertZu", 11, 20) gives
// GehoertZu_ExpModulId=11 and GehoertZu_ExpDPId=20, which points at the section with
// ExpGruppe_DPId=20.
std::string link(const char* item, int modul, int dp) {
    return std::string(item) + "_ExpModulId=" + std::to_string(modul) + "\r\n" + item +
           "_ExpDPId=" + std::to_string(dp) + "\r\n";
}

// The print goes through a temporary file, so the text compared is what was really written.
std::string drucken(const TPlugin& p) {
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 1);
    return fwtest::DateiText(datei);
}

// The records stand in the file in another order than the print must have. Address 66 (B) comes
// before 65 (A), and cbz before caa although both belong to telegram 20. Some records have no
// name, no elements or no import link, so that the default captions and the empty import marker
// are printed as well.
const std::string kSatz =
    sektion("DSfG_Gruppe 1", 1, "Bezeichnung_Inhalt=Abruf\r\nEADR_Inhalt=66\r\nGesperrt_Inhalt=1\r\nExpGruppe_DPId=20\r\n") +
    sektion("DSfG_Gruppe 2", 1, "EADR_Inhalt=65\r\nExpGruppe_DPId=21\r\nZyklus_Inhalt=60\r\n") +
    sektion("DSfG_Gruppe 3", 1, "EADR_Inhalt=66\r\n") +
    sektion("DSfG_EINSTELL 1", 5, "Bezeichnung_Inhalt=Ventil\r\nEADR_Inhalt=65\r\nExpGruppe_DPId=30\r\nPW1_Inhalt=geheim\r\n") +
    sektion("DSfG_EINSTELL 2", 5, "EADR_Inhalt=90\r\nGesperrt_Inhalt=1\r\nExpGruppe_DPId=31\r\n") +
    sektion("DSfG_DP2DSfG 1", 3,
            "Bezeichnung_Inhalt=Druck\r\nDEL_Inhalt=cbz\r\nFormat_Inhalt=3\r\nExpWert_Einheit=1\r\n" +
                link("GehoertZu", 11, 20)) +
    sektion("DSfG_DP2DSfG 2", 3, "DEL_Inhalt=caa\r\nFormat_Inhalt=2\r\n" + link("GehoertZu", 11, 20)) +
    sektion("DSfG_DP2DSfG 3", 3, "DEL_Inhalt=cab\r\n" + link("GehoertZu", 11, 21)) +
    sektion("DSfG_DP2EINSTELL 1", 6, "Bezeichnung_Inhalt=Soll\r\nDEL_Inhalt=abc\r\n" + link("GehoertZu", 11, 30) +
                                         link("ImpWert", 12, 5)) +
    sektion("DSfG_AuftragExtern 1", 7, "Bezeichnung_Inhalt=Std\r\nAnfrageDEL_Inhalt=ba\r\nExpGruppe_DPId=40\r\n") +
    sektion("DSfG_AuftragExtern 2", 7, "ExpGruppe_DPId=41\r\n") +
    sektion("DSfG_DSfG2DP 1", 2, "Bezeichnung_Inhalt=W\r\nDEL_Inhalt=bab\r\n" + link("GehoertZu", 11, 40) +
                                     link("ImpWert", 12, 6)) +
    sektion("DSfG_DSfG2DP 2", 2, "DEL_Inhalt=bac\r\n" + link("GehoertZu", 11, 41)) +
    sektion("DSfG_EinstellungExtern 1", 8, "AnfrageDEL_Inhalt=bb\r\nExpGruppe_DPId=50\r\n") +
    sektion("DSfG_Einstell2DP 1", 9, "Bezeichnung_Inhalt=Sollwert\r\nDEL_Inhalt=ec\r\nFormat_Inhalt=3\r\n"
                                     "ExpWert_Einheit=1\r\n" + link("GehoertZu", 11, 50));

TEST(DSfGDruck, TelegramsElementsAndRepresentation) {
    TPlugin p("dsfg_200");
    lesen(p, kSatz);
    const std::string text = drucken(p);
    // The golden file covers the whole text; the checks after it pin the order and a few lines on
    // their own, so they still hold meaning when the golden file is renewed.
    fwtest::GoldenVergleichen(KIVO_DSFG_GOLDEN, "dsfg_200_druck", text);
    const std::vector<std::string> z = fwtest::Zeilen(text);
    // Gives the index of the first line that contains teil, or -1 when there is none. Comparing
    // two indexes therefore compares positions in the print.
    auto zeile = [&](const std::string& teil) {
        const auto it = std::find_if(z.begin(), z.end(), [&](const std::string& s) { return s.find(teil) != s.npos; });
        return it == z.end() ? -1 : static_cast<int>(it - z.begin());
    };
    // EADR A before B; at A the query telegram before the settings telegram.
    const int a = zeile("Abfrage-Telegramm \"Abfrage 2\" an EADR A;");
    const int ventil = zeile("Einstell-Telegramm \"Ventil\" an EADR A;");
    const int abruf = zeile("Abfrage-Telegramm \"Abruf\" an EADR B [gesperrt];");
    // Once a is known to be found, the two comparisons after it also prove that ventil and abruf
    // were found, as -1 would not be greater than a.
    EXPECT_GE(a, 0);
    EXPECT_LT(a, ventil);
    EXPECT_LT(ventil, abruf);
    // caa before cbz; an element without a name; the setting DEL's import marker.
    EXPECT_LT(zeile(";Zugehörige Datenelemente; (caa);ganze Zahl ("), zeile(";Druck (cbz);rationale Zahl (bar)"));
    // The marker carries the import link: ImpWert with module 12 and data point 5 becomes 12.5.0.
    EXPECT_GE(zeile(";Soll (abc);###IMPORT12.5.0ENDE###"), 0);
    EXPECT_GE(zeile("Abfragbare Standardabfragen.Std (ba);W (bab);###IMPORT12.6.0ENDE###"), 0);
    // This element has no ImpWert lines, so its marker shows the unlinked form 0.0.0. Neither the
    // query nor the element has a name, and both print with their number.
    EXPECT_GE(zeile("Abfragbare Standardabfragen.Standardabfrage 2;Standardabfrage-DEL 2 (bac);###IMPORT0.0.0ENDE###"), 0);
    // Format 3 and unit 1 of the section print as "rationale Zahl (bar)".
    EXPECT_GE(zeile("Einstellbare Standardabfragen.Einstelltelegramm 1 (bb);Sollwert (ec);rationale Zahl (bar)"), 0);
    // The access code never appears in the clear.
    EXPECT_EQ(text.find("geheim"), std::string::npos);
}

// A standard query without elements prints its caption line under its list;
// one with elements prints them under its caption.
TEST(DSfGDruck, AStandardQueryWithoutElementsPrintsItsCaptionLine) {
    TPlugin p("dsfg_200");
    // The one element points at data point 41, so query 40 and the settings query stay without
    // elements. They must appear as lines of their own under their list.
    lesen(p, sektion("DSfG_AuftragExtern 1", 7, "Bezeichnung_Inhalt=Leer\r\nAnfrageDEL_Inhalt=ca\r\nExpGruppe_DPId=40\r\n") +
                 sektion("DSfG_AuftragExtern 2", 7, "ExpGruppe_DPId=41\r\n") +
                 sektion("DSfG_DSfG2DP 1", 2, "DEL_Inhalt=bac\r\n" + link("GehoertZu", 11, 41)) +
                 sektion("DSfG_EinstellungExtern 1", 8, "AnfrageDEL_Inhalt=bb\r\nExpGruppe_DPId=50\r\n"));
    const std::vector<std::string> z = fwtest::Zeilen(drucken(p));
    for (const char* zeile : {"DSfG;Abfragbare Standardabfragen;Leer (ca);",
                              "DSfG;Abfragbare Standardabfragen.Standardabfrage 2;Standardabfrage-DEL 1 (bac);###IMPORT0.0.0ENDE###",
                              "DSfG;Einstellbare Standardabfragen;Einstelltelegramm 1 (bb);"})
        EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;
    // Three lines in all show that query 2, which has an element, gets no separate caption line.
    EXPECT_EQ(z.size(), 3u);
}

TEST(DSfGDruck, OlderEditionsPrintNothing) {
    for (const char* name : {"dsfg_102_e", "dsfg"}) {
        TPlugin p(name);
        // A telegram is created first, so the empty print comes from the edition and not from a
        // module without records.
        ASSERT_TRUE(neu(p, p.modulPListe().at(1)));
        EXPECT_TRUE(fwtest::Zeilen(drucken(p)).empty()) << name;
    }
    // The counterpart: the same steps in this edition do print something.
    TPlugin p("dsfg_103");
    ASSERT_TRUE(neu(p, p.modulPListe().at(1)));
    EXPECT_FALSE(fwtest::Zeilen(drucken(p)).empty());
}

} // namespace
