// The calculation module as the host drives it: cycle, counter captions and
// exports, print blocks of linked counters, images.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/pluginfixture.h"
#include "framework/testing/records.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fwtest::Zeilen;

// Each test gets the loaded module as p and looks parameters up by their caption path with P.
class Calcmod : public fwtest::TPluginTest {
protected:
    Calcmod() : fwtest::TPluginTest("calcmod_200") {}
    std::string Druck() const {
        // The module prints into a temporary file in the ANSI code page. The text is converted to
        // UTF-8 so that umlauts match the literals in this source.
        const std::string datei = fwtest::TempDatei("druck.txt");
        p.druckdatei(datei, 1);
        return platform::ansiToUtf8(fwtest::DateiText(datei));
    }
};

TEST_F(Calcmod, ModuleAndCycle) {
    EXPECT_EQ(p.modulId(), 15);
    EXPECT_EQ(p.modulBezeichnung(), "Berechnungen");
    // One general block plus 64 counters.
    EXPECT_EQ(p.modulPListe().size(), 65u);
    const int zyklus = P("Allgemein/Zyklus");
    EXPECT_EQ(p.inhalt(zyklus), "1000 ms");
    // 999 lies below the minimum of 1000, so the cycle reads 1000 afterwards, while 2500 is taken
    // as entered.
    p.setInhalt(zyklus, "999");
    EXPECT_EQ(p.inhalt(zyklus), "1000 ms");
    p.setInhalt(zyklus, "2500");
    EXPECT_EQ(p.inhalt(zyklus), "2500 ms");
    // The last counter has the same six parameter lines as the others: name, two inputs, maximum
    // time, maximum flow and digits.
    EXPECT_EQ(p.blockPListe(P("nachgebildeter Zähler 64")).size(), 6u);
}

TEST_F(Calcmod, ANameCaptionsTheCounterItsExportAndItsPrint) {
    const int bez = P("nachgebildeter Zähler 2/Bezeichnung");
    const int vk = P("nachgebildeter Zähler 2/Eingang (Vorkommastellen)");
    EXPECT_EQ(Zeilen(p.exporte())[1], "1 nachgebildeter Zähler 2");
    p.setInhalt(bez, "Gas A");
    // Here index 0 is the general block, so the same counter 2 sits at index 2.
    EXPECT_EQ(p.bezeichnung(p.modulPListe()[2]), "nachgebildeter Zähler Gas A");
    EXPECT_EQ(Zeilen(p.exporte())[1], "1 nachgebildeter Zähler Gas A");
    // Longer than 24 characters: cut by the item.
    p.setInhalt(bez, std::string(25, 'x'));
    EXPECT_EQ(p.inhalt(bez), std::string(24, 'x'));
    // The short name is restored because the print is searched for it below.
    p.setInhalt(bez, "Gas A");

    // A counter without a linked integer part is left out of the print, so this link is needed
    // before the caption can appear there.
    p.setInhalt(vk, "3.7.9");
    const std::string druck = Druck();
    EXPECT_NE(druck.find("nachgebildeter Zähler Gas A"), std::string::npos) << druck;
    // The name line itself is not printed.
    EXPECT_EQ(druck.find("Bezeichnung"), std::string::npos) << druck;
}

TEST_F(Calcmod, OnlyCountersLinkedThroughTheIntegerPartPrint) {
    p.setInhalt(P("nachgebildeter Zähler 1/Eingang (Vorkommastellen)"), "3.7.9");
    // Counter 2 gets just its fractional input linked, which must not be enough to print it.
    p.setInhalt(P("nachgebildeter Zähler 2/optional Nachkommastellen"), "3.8.9");
    // Linked is an export module id other than 0, whatever the rest says.
    p.setInhalt(P("nachgebildeter Zähler 3/Eingang (Vorkommastellen)"), "0.5.9");
    const std::string druck = Druck();
    EXPECT_NE(druck.find("Allgemein"), std::string::npos) << druck;
    // The semicolon ends the caption. Without it, "Zähler 1" would also match counters 10 to 19.
    EXPECT_NE(druck.find("nachgebildeter Zähler 1;"), std::string::npos) << druck;
    EXPECT_EQ(druck.find("nachgebildeter Zähler 2;"), std::string::npos) << druck;
    EXPECT_EQ(druck.find("nachgebildeter Zähler 3;"), std::string::npos) << druck;
}

TEST_F(Calcmod, CounterExportsMatchTheCountersOwnInputs) {
    const std::string kriterien = p.moeglicheInhalte(P("nachgebildeter Zähler 5/Eingang (Vorkommastellen)"));
    EXPECT_EQ(Zeilen(kriterien), (std::vector<std::string>{"Datentyp=1", "Komm=2"}));
    EXPECT_EQ(kriterien, p.moeglicheInhalte(P("nachgebildeter Zähler 5/optional Nachkommastellen")));
    // The criteria of the inputs select the module's own 64 exports, so one emulated counter can
    // feed another.
    EXPECT_EQ(Zeilen(p.exportWerte("Datentyp=1\nKomm=2")).size(), 64u);
}

TEST_F(Calcmod, ImagesAndFilesRoundTrip) {
    const int stellen = P("nachgebildeter Zähler 7/Stellenzahl des nachgebildeten Zählers");
    p.setInhalt(P("nachgebildeter Zähler 7/Bezeichnung"), "Nord");
    p.setInhalt(stellen, "9");
    // The section name is the prefix CALC_ followed by the record's name. The check of the value
    // after it shows that the digits survived the round trip.
    EXPECT_NE(RundreiseBildUndDatei().find("[CALC_KontZaehler 7]"), std::string::npos);
    EXPECT_EQ(p.inhalt(stellen), "9");
}

TEST_F(Calcmod, TreeAndExportsMatchTheirSnapshot) {
    // The snapshot covers captions, order, exports and records together, so an intended change to
    // any of them needs a new golden file.
    fwtest::GoldenVergleichen(KIVO_CALCMOD_GOLDEN, "calcmod_200",
                              "== tree\n" + p.baum() + "== exports\n" +
                                  fwtest::ExportSchnappschuss(p, {"Datentyp=1\nKomm=2"}) + "== objects\n" +
                                  p.objText());
}


// The records as the device lays them out, and the counters' exports: each
// counter reading of data type 1 in m³ that its record's export item defines.
TEST_F(Calcmod, TheImageHoldsTheCycleAndTheSixtyFourCountersWithTheirExports) {
    using fwtest::TFeld;
    // The expected records are written out by hand rather than taken from the module's tables, so
    // an accidental change to those tables shows up here.
    std::vector<fwtest::TSollRecord> records = {{"Allgemein", 1, 1, 20, {{"Zyklus", TFeld::DWord}}}};
    for (int n = 1; n <= 64; ++n)
        records.push_back({"KontZaehler " + std::to_string(n), 2, 7, 146,
                           {{"Bezeichnung", TFeld::String}, fwtest::Imp("Vk", 1, 9), fwtest::Imp("Nk", 1, 9),
                            fwtest::Exp("ExpWert", 1, 9), {"MaxTime", TFeld::DWord}, {"Qmax", TFeld::Festpunkt},
                            {"Stellen", TFeld::Byte}}});
    std::vector<fwtest::TExportFeld> exporte;
    // This call also fills exporte, so it must run before the expected text is built from it.
    EXPECT_EQ(fwtest::ModulRecordsVergleichen(p, records, false, &exporte), "");
    std::string soll;
    // Each line joins module id 15, the export's data point id and 9; an id of 70 would give
    // "15.70.9".
    for (const fwtest::TExportFeld& e : exporte) soll += "15." + std::to_string(e.DPId) + ".9\r\n";
    // Rules out an empty comparison: with no exports found, the expected text would be empty as
    // well.
    EXPECT_EQ(exporte.size(), 64u);
    EXPECT_EQ(p.exportWerte("Datentyp=1\r\nKomm=2\r\nEinheit=9\r\nGroesse=1007"), soll);
    EXPECT_EQ(Zeilen(p.exporte()).size(), 64u);
}


// Every parameter writes the item its caption names; the name last, as it
// renames the counter's block.
TEST_F(Calcmod, EachParameterWritesItsItem) {
    const std::string z = "nachgebildeter Zähler 7/", s = "CALC_KontZaehler 7";
    // Each row gives the parameter, the text entered, then the section, key and value expected in
    // the file. A link such as "3.41.9" must store its middle part 41 as the data point id, and
    // "12,5" must give the mantissa 125.
    EXPECT_EQ(fwtest::BindungenVergleichen(
                  p, {{"Allgemein/Zyklus", "2500", "CALC_Allgemein", "Zyklus_Inhalt", "2500"},
                      {z + "Eingang (Vorkommastellen)", "3.41.9", s, "Vk_ExpDPId", "41"},
                      {z + "optional Nachkommastellen", "3.42.9", s, "Nk_ExpDPId", "42"},
                      {z + "max. Zeit ohne Kommunikation", "60", s, "MaxTime_Inhalt", "60"},
                      {z + "max. Durchfluss", "12,5", s, "Qmax_Mantisse", "125"},
                      {z + "Stellenzahl des nachgebildeten Zählers", "9", s, "Stellen_Inhalt", "9"},
                      {z + "Bezeichnung", "Nord", s, "Bezeichnung_Inhalt", "Nord"}}),
              "");
}
} // namespace
