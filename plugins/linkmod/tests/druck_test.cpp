// The channel print: protocol, base widths, groups in running-number order
// with their members, values in creation order without their defaults.
#include "fixture.h"

#include "framework/testing/golden.h"
#include "platform/ansi.h"

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

// A Modbus master channel with one base width, two groups (the second
// triggered) and values of every kind; the measured import value is in group 3.
const char* kKanal =
    "[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=2\r\nMasterSlave_Inhalt=1\r\nBezeichnung_Inhalt=Leit\r\n"
    "[HX-LNK_K1_Basisbreite 1]\r\nBedeutung=15\r\nRangeDB_Inhalt=1\r\nRangeDW_Inhalt=100\r\n"
    "RangeWidth_Inhalt=100\r\nIdBasisbreite_Inhalt=1\r\n"
    "[HX-LNK_K1_ImportGruppe 3]\r\nBedeutung=1\r\nBezeichnung_Inhalt=Zyklisch\r\n"
    "[HX-LNK_K1_ImportGruppe 2]\r\nBedeutung=1\r\nBezeichnung_Inhalt=Auf Abruf\r\nTriggerOn_Inhalt=1\r\n"
    "TriggerDB_Inhalt=1\r\nTriggerDW_Inhalt=10\r\nRegisterTyp_Inhalt=1\r\n"
    "[HX-LNK_K1_ImportMesswert 4]\r\nBedeutung=8\r\nBezeichnung_Inhalt=Druck\r\nRegisterDB_Inhalt=1\r\n"
    "RegisterDW_Inhalt=20\r\nRegistertyp_Inhalt=3\r\nExpWert_Einheit=1\r\n"
    "[HX-LNK_K1_ImportMeldung 5]\r\nBedeutung=6\r\nBezeichnung_Inhalt=Tuer\r\nRegisterDB_Inhalt=1\r\n"
    "RegisterDW_Inhalt=10\r\nRegistertyp_Inhalt=1\r\nMaske_Inhalt=3\r\n"
    "[HX-LNK_K1_ImportZaehler 6]\r\nBedeutung=9\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=30\r\n"
    "Registertyp_Inhalt=5\r\nExpShift_Inhalt=-2\r\n"
    "[HX-LNK_K1_ImportDWordInt 7]\r\nBedeutung=7\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=40\r\n"
    "Registertyp_Inhalt=2\r\n"
    "[HX-LNK_K1_ExportMesswert 8]\r\nBedeutung=4\r\nBezeichnung_Inhalt=Fluss\r\nRegisterDB_Inhalt=1\r\n"
    "RegisterDW_Inhalt=50\r\nRegistertyp_Inhalt=3\r\nSkalierung_Mantisse=2\r\n"
    "[HX-LNK_K1_ExportMeldung 9]\r\nBedeutung=2\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=60\r\n"
    "Registertyp_Inhalt=1\r\nBitposition_Inhalt=3\r\n"
    "[HX-LNK_K1_ExportZaehler 10]\r\nBedeutung=5\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=70\r\n"
    "Registertyp_Inhalt=2\r\n"
    "[HX-LNK_K1_ExportDWordInt 11]\r\nBedeutung=3\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=80\r\n"
    "Registertyp_Inhalt=2\r\n";

// Adds printing to a file and searching its lines to the plugin fixture, so each test sets up a
// channel, prints it and checks the text.
class DruckTest : public LinkTest {
protected:
    std::vector<std::string> drucken(int Modus = 1) {
        const std::string datei = fwtest::TempDatei("druck.txt");
        // Without this, output left by an earlier call could be taken for the new print, for
        // instance when one test prints twice.
        std::filesystem::remove(datei);
        p().druckdatei(datei, Modus);
        // The print is in the ANSI code page; it is converted so that umlauts match the UTF-8
        // literals in the expectations.
        return Zeilen(platform::ansiToUtf8(fwtest::DateiText(datei)));
    }
    // A match anywhere in a line is enough, so expectations may leave out the channel prefix, and
    // a negative check on the start of an entry rules out every line containing it.
    static bool hat(const std::vector<std::string>& Zeilen, const std::string& Text) {
        return std::any_of(Zeilen.begin(), Zeilen.end(), [&](const std::string& z) { return z.find(Text) != std::string::npos; });
    }
};

// After the group assignments the whole print is compared with a stored snapshot; the single
// checks that follow state the rules that snapshot must obey.
TEST_F(DruckTest, AChannelPrintsItsProtocolBaseWidthsGroupsAndValues) {
    laden();
    lesen(kKanal);
    p().E().ModuleLoaded();
    // The measured value joins the group without trigger (the first group made).
    // The door message joins the triggered group, whose trigger register it is.
    const std::vector<std::string> ids = Zeilen(p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K1"));
    // One id per group, in the order of the file: ids[0] is "Zyklisch" (record 3) and ids[1] is
    // "Auf Abruf" (record 2).
    ASSERT_EQ(ids.size(), 2u);
    setzen("Kanäle/Leit <UNGÜLTIG>/Import-Werte/Druck/Gruppen-Zuordnung", ids[0]);
    setzen("Kanäle/Leit <UNGÜLTIG>/Import-Werte/Tuer/Gruppen-Zuordnung", ids[1]);
    // The marker with its leading space belongs to the value's caption and so to the path. Setting
    // the upper bound alone makes the print show both, "0 bis 100", with the lower one at its
    // default.
    setzen("Kanäle/Leit <UNGÜLTIG>/Export-Werte/ <UNGÜLTIG> Fluss/obere Begrenzung", "100");
    const std::vector<std::string> z = drucken();
    fwtest::GoldenVergleichen(KIVO_LINKMOD_GOLDEN, "druck", [&] {
        std::string t;
        for (const std::string& l : z) t += l + "\n";
        return t;
    }());
    // Hand-written lines of the Part's rules.
    EXPECT_TRUE(hat(z, "Basisbreiten-Spezifikationen;32 Bit;Register 1 : 100-199 ")) << z.size();
    // This closing line tells the reader the width of registers outside every listed range; it
    // depends on at least one base width existing, as the next test shows.
    EXPECT_TRUE(hat(z, "Basisbreiten-Spezifikationen;alle anderen;16 Bit"));
    EXPECT_TRUE(hat(z, "Importgruppe \"Auf Abruf\" (Trigger: Wertänderung in DB 1, DW 10);Meldung \"Tuer\";"
                       "[ 1 : 10 ] Word"));
    // Register 20 lies outside the 32-bit range 100-199, so the Float needs two 16-bit registers,
    // 20 and 21.
    EXPECT_TRUE(hat(z, "Importgruppe \"Zyklisch\";Messwert \"Druck\";[ 1 : 20-21 ] Float"));
    EXPECT_TRUE(hat(z, "Importwert \"Druck\" [bar]"));
    EXPECT_TRUE(hat(z, "Exportwert \" <UNGÜLTIG> Fluss\";Wert begrenzen auf;0 bis 100"));
    // Defaults leave no lines: scaling 1, base 0, no clip bounds, no shift.
    for (const char* k : {"Importwert \"Druck\" [bar];Skalierungsfaktor", "Importwert \"Druck\" [bar];Wert begrenzen",
                          "Importwert \"Druck\" [bar];untere Begrenzung", "Skalierungs-Basis",
                          "Gruppen-Zuordnung", "Exportwert \" <UNGÜLTIG> Exportwert Zähler 10\";Wert skalieren"})
        EXPECT_FALSE(hat(z, k)) << k;
    // The counterpart to the defaults above: a mantissa of 2 differs from scaling 1 and therefore
    // gets its line.
    EXPECT_TRUE(hat(z, "Exportwert \" <UNGÜLTIG> Fluss\";Skalierungsfaktor;2"));
    // The groups print in running-number order, the values in creation order.
    const auto pos = [&](const std::string& t) {
        // Gives the index of the first line containing the text, so that two positions can be
        // compared.
        return std::find_if(z.begin(), z.end(), [&](const std::string& l) { return l.find(t) != std::string::npos; }) -
               z.begin();
    };
    // Running number here means the order in which the groups were made, not the record number:
    // "Zyklisch" is record 3 but stands first in the file.
    EXPECT_LT(pos("Importgruppe \"Zyklisch\""), pos("Importgruppe \"Auf Abruf\""));
    EXPECT_LT(pos("Importwert \"Druck\""), pos("Importwert \"Tuer\""));
    EXPECT_LT(pos("Importwert \"Tuer\""), pos("Exportwert \" <UNGÜLTIG> Fluss\""));
    // Every print mode gets the channel.
    EXPECT_EQ(drucken(0).size(), z.size());
}

// The channel starts as RK512 and is switched to a slave and then to Modbus through its settings,
// so the print must follow the current state rather than the loaded one.
TEST_F(DruckTest, AChannelWithoutBaseWidthsPrintsNoOtherWidthLine) {
    laden();
    lesen("[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=1\r\n"
          "[HX-LNK_K1_ImportGruppe 1]\r\nBedeutung=1\r\nTriggerOn_Inhalt=1\r\nTriggerDW_Inhalt=5\r\n"
          "RegisterTyp_Inhalt=1\r\n"
          "[HX-LNK_K1_ImportMeldung 2]\r\nBedeutung=6\r\nRegisterDW_Inhalt=5\r\nRegistertyp_Inhalt=1\r\n");
    // The group is picked by position in the exported list; at(0) is the single group of this
    // channel.
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Import-Werte/Importwert Meldung 2/Gruppen-Zuordnung",
           Zeilen(p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K1")).at(0));
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Master", "0");
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll", "2");
    const std::vector<std::string> z = drucken();
    EXPECT_FALSE(hat(z, "alle anderen"));
    // A slave channel names the trigger's register only.
    EXPECT_TRUE(hat(z, "Importgruppe \"Import-Gruppe 1\" (Trigger: Wertänderung in Register Nr. 5);Meldung "
                       "\"Importwert Meldung 2\";[ 5 ] Word"));
}

// A group without member values prints its caption line under the channel;
// a group with members prints them under its caption.
TEST_F(DruckTest, AGroupWithoutMembersPrintsItsCaptionLine) {
    // Three groups cover the cases: "Leer" has neither trigger nor members, "Abruf" has a trigger
    // but no members, and "Voll" receives the one value.
    laden();
    lesen("[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=1\r\n"
          "[HX-LNK_K1_ImportGruppe 1]\r\nBedeutung=1\r\nBezeichnung_Inhalt=Leer\r\n"
          "[HX-LNK_K1_ImportGruppe 2]\r\nBedeutung=1\r\nBezeichnung_Inhalt=Abruf\r\nTriggerOn_Inhalt=1\r\n"
          "TriggerDB_Inhalt=1\r\nTriggerDW_Inhalt=5\r\nRegisterTyp_Inhalt=1\r\n"
          "[HX-LNK_K1_ImportGruppe 3]\r\nBedeutung=1\r\nBezeichnung_Inhalt=Voll\r\n"
          "[HX-LNK_K1_ImportMeldung 4]\r\nBedeutung=6\r\nBezeichnung_Inhalt=Tuer\r\nRegisterDB_Inhalt=1\r\n"
          "RegisterDW_Inhalt=7\r\nRegistertyp_Inhalt=1\r\n");
    // Index 2 is the third group in the file, "Voll"; the other two stay empty.
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Import-Werte/Tuer/Gruppen-Zuordnung",
           Zeilen(p().exportWerte("Datentyp=7\nArt=2\nImportGruppe=K1")).at(2));
    const std::vector<std::string> z = drucken();
    const std::string kanal = "Datenaustausch;Kanal 1 <UNGÜLTIG>;";
    // Whole lines are compared here, because the separators matter. An empty group is an entry of
    // its own under the channel, after a semicolon and ending in one; a group with members is
    // joined to the channel's name by a dot and followed by the member.
    for (const std::string& zeile : {kanal + "Importgruppe \"Leer\";",
                                     kanal + "Importgruppe \"Abruf\" (Trigger: Wertänderung in DB 1, DW 5);",
                                     std::string("Datenaustausch;Kanal 1 <UNGÜLTIG>.Importgruppe \"Voll\";Meldung \"Tuer\";[ 1 : 7 ] Word")})
        EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;
    // A group with members must not get the caption line of an empty group in addition.
    EXPECT_FALSE(hat(z, kanal + "Importgruppe \"Voll\";"));
}

} // namespace
