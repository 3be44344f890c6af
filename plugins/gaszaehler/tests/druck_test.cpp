// The print file of mode 1: one print block per item block, captions with the
// name in double quotes, the sum meter's members as a calculation.
#include "gz_test.h"


namespace gztest {
namespace {

using GaszaehlerDruck = GaszaehlerTest;

TEST_F(GaszaehlerDruck, CaptionsMembersAndTheCalculation) {
    aktivieren();
    ASSERT_TRUE(neu("Einzelzähler", "Nord"));
    ASSERT_TRUE(neu("Summenzähler", "Summe"));
    ASSERT_TRUE(neu("Summenzähler", "Leer"));
    const std::string s = "Summenzähler/Summe/";
    // Both members link to 26.1.0, the meter "Nord" created first. The filled inputs 2 and 5 leave
    // gaps, and input 3 is explicitly unlinked with 0.0.0, so the print has to skip empty members.
    p.setInhalt(p.pnr(s + "Zähler 2"), "26.1.0");
    p.setInhalt(p.pnr(s + "Zähler 5"), "26.1.0");
    p.setInhalt(p.pnr(s + "Vorzeichen 5"), "-");
    p.setInhalt(p.pnr(s + "Zähler 3"), "0.0.0");
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 1);
    const std::string text = platform::ansiToUtf8(fwtest::DateiText(datei));
    const std::vector<std::string> z = Zeilen(text);

    ASSERT_FALSE(z.empty());
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    EXPECT_EQ(z.front().rfind("Zähler;Einzelzähler \"Nord\";Einheiten der Eingänge;", 0), 0u) << z.front();
    EXPECT_EQ(text.find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(text.find("Vorzeichen"), std::string::npos);
    std::vector<std::string> rechnung;
    for (const std::string& l : z)
        if (l.rfind("Zähler;Summenzähler \"Summe\";", 0) == 0 && l.find("###IMPORT") != std::string::npos)
            rechnung.push_back(l);
    // Input 2 keeps its default sign and prints as "+", input 5 prints as "-". The caption
    // "Berechnung:" stands on the first member's line only; the second leaves that column empty.
    EXPECT_EQ(rechnung, (std::vector<std::string>{"Zähler;Summenzähler \"Summe\";Berechnung:;+ ###IMPORT26.1.0ENDE###",
                                                  "Zähler;Summenzähler \"Summe\";;- ###IMPORT26.1.0ENDE###"}));
    // Without linked members the caption is left out too, yet the check after the loop requires
    // that the record itself is still printed.
    for (const std::string& l : z)
        if (l.rfind("Zähler;Summenzähler \"Leer\";", 0) == 0) EXPECT_EQ(l.find("Berechnung:"), std::string::npos) << l;
    EXPECT_NE(text.find("Summenzähler \"Leer\""), std::string::npos);
    fwtest::GoldenVergleichen(KIVO_GASZAEHLER_GOLDEN, "druck", text);

    // Other print modes have no print blocks.
    const std::string andere = fwtest::TempDatei("druck2.txt");
    p.druckdatei(andere, 2);
    EXPECT_EQ(fwtest::DateiText(andere), "");
}

} // namespace
} // namespace gztest
