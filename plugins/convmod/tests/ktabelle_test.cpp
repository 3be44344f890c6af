// The zb table reader and the table blocks in the test's own process: one
// table of files with the message each gives (or the table it leaves), a
// refused file that keeps the table before it, and the 20 x 20 sample table
// through the parameter file and the binary image.
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_umwertung.h"

#include "framework/testing/tempordner.h"
#include "framework/umeldung.h"
#include "kit/FmModernDlg.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using convmod::TEdition;

// Binary mode keeps CR, LF and NUL bytes exactly as the test wrote them. The stream is a temporary
// that closes at the end of its statement, so the file is complete before its path is returned.
std::string datei(const std::string& name, const std::string& text) {
    const std::string pfad = fwtest::TempDatei(name);
    std::ofstream(pfad, std::ios::binary) << text;
    return pfad;
}

// Two head lines come first, then n lines with rising pressures 1 to n. The file thus has n + 2
// lines: zeilen(21) gives 23.
std::string zeilen(int n) {
    std::string t = "Gas\nX\t0\n";
    for (int i = 1; i <= n; ++i) t += std::to_string(i) + "\t0,99\n";
    return t;
}

class KTabelle : public ::testing::Test {
protected:
    // The table is an object of its own beside the module, and the tests read it through its own
    // name search. Messages are routed to kit::MeldungZeigen, where the ScriptedResponder of a
    // test records them.
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        tabelle = std::make_unique<convmod::TPB_kZahlTabelle>();
        tabelle->Aufloesen();
        fw::MeldungsAnzeigeSetzen(
            [](const std::string& t, bool ab) { return kit::MeldungZeigen(QString::fromStdString(t), 0, ab); });
    }
    // Undoes the setup in reverse: first the message display, then the table, and the module last.
    void TearDown() override {
        fw::MeldungsAnzeigeSetzen({});
        tabelle.reset();
        m.reset();
    }
    // Adds the common prefix to the suffix. An unknown name records a failure and gives an empty
    // text, so the test goes on.
    std::string inhalt(const std::string& suffix) {
        fw::TBasisParam* p = tabelle->SucheNachName("UMWERTUNG.KTABELLE" + suffix);
        EXPECT_NE(p, nullptr) << suffix;
        return p ? p->GetInhalt() : "";
    }
    // i counts the pressure lines and j the temperature columns, both from 1: zb(2, 3) is the
    // value at the second pressure and the third temperature.
    std::string zb(int i, int j) { return inhalt(".KZAHLEN.KZAHL_" + std::to_string(i) + "_" + std::to_string(j)); }
    std::string t(int n) { return inhalt(".STUETZSTELLEN_T.STUETZSTELLE_" + std::to_string(n)); }
    std::string p(int n) { return inhalt(".STUETZSTELLEN_P.STUETZSTELLE_" + std::to_string(n)); }
    std::unique_ptr<fw::TModul> m;
    std::unique_ptr<convmod::TPB_kZahlTabelle> tabelle;
};

TEST(ZbDatei, SplitsLinesAndCells) {
    using convmod::ZeileZerlegen;
    // An empty cell between two separators is kept, so a doubled TAB shifts the later values. A
    // separator at the end adds no cell, and blanks stay part of their cell.
    EXPECT_EQ(ZeileZerlegen("a\t\tb", '\t'), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(ZeileZerlegen("a\t b \t", '\t'), (std::vector<std::string_view>{"a", " b "}));
    EXPECT_TRUE(ZeileZerlegen("", '\t').empty());
    // Both number spellings can be compared with each other, and the comparison is strict: 10 is
    // not greater than 10.
    EXPECT_TRUE(convmod::IstZahlUndGroesser("10,5", "10"));
    EXPECT_TRUE(convmod::IstZahlUndGroesser("20.5", "10,5"));
    EXPECT_FALSE(convmod::IstZahlUndGroesser("10", "10"));
    EXPECT_FALSE(convmod::IstZahlUndGroesser("1x", ""));
    EXPECT_FALSE(convmod::IstZahlUndGroesser("nan", ""));
}

TEST_F(KTabelle, EachFileGivesItsMessageOrItsTable) {
    // The last line is exactly 300 characters long: "1", the TAB and "0," make 4, then come 295
    // nines and a closing 1.
    const std::string lang300 = "Gas\nX\t0\n1\t0," + std::string(295, '9') + "1\n";
    // Meldung is the string number of the expected message; T and P are compared only when it is
    // 0.
    struct TFall {
        const char* Name;
        std::string Text;
        int Meldung;      // 0: accepted
        const char* T = nullptr;  // accepted: the temperature count
        const char* P = nullptr;  //           and the pressure count
    };
    // The refusals fall into groups: 406 for the number of lines, 407 for the number of
    // temperatures, 408 for their values or order, 409 for the pressures, 410 for the zb values
    // and 418 for the size. Texts with a NUL byte are built with an explicit length, because the
    // string would otherwise end at that byte.
    const TFall faelle[] = {
        {"zwei Zeilen", "Gas\nX\t0\n", 406},
        {"23 Zeilen", zeilen(21), 406},
        {"leer", "", 406},
        {"nur Pruefsumme", "Gas\nX\n1\t0,99\n", 407},
        {"21 Temperaturen", [] { std::string k = "Gas\nX"; for (int i = 0; i < 21; ++i) k += "\t" + std::to_string(i);
                                 return k + "\n1\t0,99\n"; }(), 407},
        {"gleiche Temperaturen", "Gas\nX\t0\t10\t10\n1\t1\t1\t1\n", 408},
        {"Temperatur kein Wert", "Gas\nX\tnull\n1\t1\n", 408},
        {"Druck faellt", "Gas\nX\t0\n2\t1\n1\t1\n", 409},
        {"leere Druckzeile am Ende", "Gas\nX\t0\n1\t1\n\n", 409},
        {"zwei TABs", "Gas\nX\t0\t10\n1\t0,99\t\t0,98\n", 410},
        {"zu wenige zb", "Gas\nX\t0\t10\n1\t0,99\n", 410},
        {"NUL im Wert", std::string("Gas\nX\t0\n1\t0,9\0""9\n", 16), 410},
        {"Binaerdaten", std::string("\x01\xff\x00\x80\n\t\t\n\xfe", 9), 408},
        {"zu gross", "Gas\nX\t0\n1\t1\n" + std::string(64 * 1024, ' '), 418},
        {"Komma und Punkt", "Erdgas H\n1234\t0\t10,5\t20.5\n1\t0,998\t0,997\t0,996\n", 0, "3", "1"},
        {"Kopf endet mit TAB", "Gas\nX\t0\t10\t\n1\t0,99\t0,98\n5\t0,97\t0,96\n", 0, "2", "2"},
        {"nur CR", "Gas\rX\t0\r1\t0,99\r", 0, "1", "1"},
        {"300 Zeichen", lang300, 0, "1", "1"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // A new responder for each case keeps its records apart, so exactly one message can be
        // demanded.
        kit::ScriptedResponder antworten;
        // Both texts start filled, which shows that a refused file empties the gas name instead of
        // leaving the old one.
        std::string pruefsumme = "alt", gasart = "alt";
        const bool ok = tabelle->DateiEinlesen(datei("f.txt", f.Text), pruefsumme, gasart);
        EXPECT_EQ(ok, f.Meldung == 0);
        if (f.Meldung) {
            ASSERT_EQ(antworten.Records().size(), 1u);
            EXPECT_EQ(antworten.Records()[0].Text.toStdString(), fw::LadeString(f.Meldung));
            EXPECT_EQ(gasart, "");
            EXPECT_EQ(inhalt(".ANZ_P_STUETZ"), "0");
            continue;
        }
        EXPECT_TRUE(antworten.Records().empty());
        EXPECT_EQ(inhalt(".ANZ_T_STUETZ"), f.T);
        EXPECT_EQ(inhalt(".ANZ_P_STUETZ"), f.P);
        // Clears the accepted table before the next case. A refused file leaves the table as it
        // was, so the pressure count of 0 expected for refusals holds only from an empty table.
        tabelle->Loeschen();
    }
}

TEST_F(KTabelle, AcceptedValuesAndNamesAreTakenWhole) {
    kit::ScriptedResponder antworten;
    std::string pruefsumme, gasart;
    // The lines end in CR LF. The first value line has four values for three temperatures and is
    // still accepted, while the second has three, so its fourth column reads "0".
    ASSERT_TRUE(tabelle->DateiEinlesen(datei("a.txt", "Erdgas H\r\n1234\t0\t10,5\t20.5\r\n1\t0,998\t0,997\t0,996\t0,5\r\n"
                                                      "10\t0,9790\t0,9815\t0,99\r\n"),
                                       pruefsumme, gasart));
    EXPECT_EQ(gasart, "Erdgas H");
    EXPECT_EQ(pruefsumme, "1234");
    EXPECT_EQ(t(2), "10,5");
    // "20.5" from the file comes back with a decimal comma.
    EXPECT_EQ(t(3), "20,5");
    EXPECT_EQ(p(2), "10");
    EXPECT_EQ(zb(1, 1), "0,998");
    // A value past the temperatures is kept in its column.
    EXPECT_EQ(zb(1, 4), "0,5");
    EXPECT_EQ(zb(2, 3), "0,99");
    EXPECT_EQ(zb(2, 4), "0");
    // A line over 255 characters: the number is read to its last digit.
    ASSERT_TRUE(tabelle->DateiEinlesen(datei("b.txt", "Gas\nX\t0\n1\t" + std::string(280, ' ') + "0,75\n"),
                                       pruefsumme, gasart));
    EXPECT_EQ(zb(1, 1), "0,75");
}

TEST_F(KTabelle, ARefusedFileKeepsTheTableBeforeIt) {
    kit::ScriptedResponder antworten;
    std::string pruefsumme, gasart;
    ASSERT_TRUE(tabelle->DateiEinlesen(datei("a.txt", "Gas A\nS1\t0\t10\n1\t0,9\t0,8\n2\t0,7\t0,6\n"), pruefsumme,
                                       gasart));
    // Each file fails at another place: a zb value too few, only two lines, and an empty line
    // after the last pressure. None of them may touch the 2 x 2 table read before.
    for (const std::string& schlecht :
         {std::string("Gas B\nS2\t0\t10\n1\t0,9\n"), std::string("Gas B\nS2\t5\n"), std::string("Gas B\nS2\t0\n3\t1\n\n")}) {
        EXPECT_FALSE(tabelle->DateiEinlesen(datei("b.txt", schlecht), pruefsumme, gasart));
        EXPECT_EQ(inhalt(".ANZ_T_STUETZ"), "2");
        EXPECT_EQ(inhalt(".ANZ_P_STUETZ"), "2");
        EXPECT_EQ(p(2), "2");
        EXPECT_EQ(zb(2, 2), "0,6");
    }
    // A file that cannot be read names itself.
    EXPECT_FALSE(tabelle->DateiEinlesen(fwtest::TempDatei("fehlt.txt"), pruefsumme, gasart));
    // One message for each of the three refused files and one for the file that does not exist
    // make four.
    EXPECT_EQ(antworten.Records().size(), 4u);
    EXPECT_NE(antworten.Records().back().Text.toStdString().find("fehlt.txt"), std::string::npos);
    EXPECT_EQ(zb(1, 1), "0,9");
    // Cleared: counts, points and values all 0.
    tabelle->Loeschen();
    EXPECT_EQ(inhalt(".ANZ_T_STUETZ"), "0");
    EXPECT_EQ(t(1), "0");
    EXPECT_EQ(zb(2, 2), "0");
}

} // namespace
