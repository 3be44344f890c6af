// The gas-quality simulation through its exports: the take-over value shown
// while the trigger is linked, the caption from the name, the print of the
// instances, the sections, and the two older editions.
#include "framework/testing/parameterdatei.h"
#include "framework/testing/pluginfixture.h"
#include "framework/testing/records.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fwtest::Imp;
using fwtest::TFeld;
using fwtest::TSollItem;
using fwtest::TSollRecord;

// The tests of this fixture run on qasim201, the edition with the full item table, unless a test
// class passes another name.
class QasimTest : public fwtest::TPluginTest {
protected:
    explicit QasimTest(const char* name = "qasim201") : TPluginTest(name) {}
};

// Follows the take-over value of instance 2 through linking, unlinking and reading back, and
// checks that the other instances do not react.
TEST_F(QasimTest, TheTriggerLinkShowsTheTakeOverValue) {
    const int wert = P("GBH-Instanz 2/Übernahme-Wert");
    const int trigger = P("GBH-Instanz 2/Übernahme-Trigger");
    EXPECT_FALSE(p.sichtbar(wert));
    // A link is written as text: module 3, data point 12. Any such link on the trigger is enough
    // to show the value.
    p.setInhalt(trigger, "3.12.0");
    EXPECT_TRUE(p.sichtbar(wert));
    EXPECT_FALSE(p.sichtbar(P("GBH-Instanz 1/Übernahme-Wert")));
    p.setInhalt(wert, "17");
    // All zeros take the link away. The value is hidden again but keeps its content, so hiding
    // must not clear the 17.
    p.setInhalt(trigger, "0.0.0");
    EXPECT_FALSE(p.sichtbar(wert));
    EXPECT_EQ(p.inhalt(wert), "17");
    EXPECT_EQ(p.moeglicheInhalte(trigger), "Datentyp=5\r\n");
    // The item ImpHon has quantity 0 in the record table, yet the parameter asks for 1004: the
    // quantity offered for linking does not come from the item.
    EXPECT_EQ(p.moeglicheInhalte(P("GBH-Instanz 2/Brennwert")), "Datentyp=3\r\nGroesse=1004\r\n");

    // Read back linked, the refresh shows it again.
    Oeffnen("[QA-SIM_Allgemein 3]\nImpCommit_ExpModulId=3\nImpCommit_ExpDPId=9\n");
    // Here the link comes from the parameter file and not from an edit, so visibility has to be
    // worked out after loading too.
    EXPECT_TRUE(p.sichtbar(P("GBH-Instanz 3/Übernahme-Wert")));
    EXPECT_FALSE(p.sichtbar(P("GBH-Instanz 2/Übernahme-Wert")));
}

// Covers two rules together: a name replaces the number in the caption, and an instance prints
// once it has a link. Instance 1 is named but not linked at first, instance 3 is linked but not
// named.
TEST_F(QasimTest, TheNameGivesTheCaptionAndOnlyLinkedInstancesPrint) {
    const int name = P("GBH-Instanz 1/Bezeichnung");
    p.setInhalt(name, "Messstrecke Nord");
    // The block is now found under its new caption, so later lookups in this test have to use the
    // name as well.
    EXPECT_GE(P("GBH-Instanz Messstrecke Nord/Brennwert"), 0);
    // This one link is what brings instance 3 into the print; instance 2 stays without one and is
    // left out.
    p.setInhalt(P("GBH-Instanz 3/Ordnr."), "2.4.0");

    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, 1);
    const std::string druck = fwtest::DateiText(datei);
    EXPECT_EQ(druck.find("GBH-Instanz 1"), std::string::npos) << druck;
    EXPECT_EQ(druck.find("GBH-Instanz 2"), std::string::npos);
    EXPECT_NE(druck.find("GBH-Instanz 3"), std::string::npos);
    // The name parameter itself is not printed, neither here nor below where a named instance is
    // in the print.
    EXPECT_EQ(druck.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(druck.find("Brennwert"), std::string::npos);

    // With a link the named instance prints too, under its name. The second print uses mode 7
    // instead of 1, so the rules are checked in both.
    p.setInhalt(P("GBH-Instanz Messstrecke Nord/Ordnr."), "2.5.0");
    const std::string zwei = fwtest::TempDatei("druck2.txt");
    p.druckdatei(zwei, 7);
    const std::string druck2 = fwtest::DateiText(zwei);
    EXPECT_NE(druck2.find("GBH-Instanz Messstrecke Nord"), std::string::npos);
    EXPECT_EQ(druck2.find("Bezeichnung"), std::string::npos);

    // An empty name brings back the numbered caption.
    p.setInhalt(P("GBH-Instanz Messstrecke Nord/Bezeichnung"), "");
    EXPECT_GE(P("GBH-Instanz 1/Brennwert"), 0);
}

// The first instance's section carries no number, the others add 2 to 4. A section called
// "Allgemein 1" would not match the parameter files this module reads and writes.
TEST_F(QasimTest, EachInstanceHasItsSection) {
    const std::string text = fwtest::DateiText(fwtest::ParameterdateiGespeichert(p));
    const std::size_t a = text.find("[QA-SIM_Allgemein]"), b = text.find("[QA-SIM_Allgemein 2]"),
                      c = text.find("[QA-SIM_Allgemein 3]"), d = text.find("[QA-SIM_Allgemein 4]");
    // npos is the largest value of its type. Once the fourth section is known to exist, the
    // comparisons below also fail if one of the first three is absent, so no separate checks are
    // needed.
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
    EXPECT_EQ(text.find("[QA-SIM_Allgemein 1]"), std::string::npos);
    EXPECT_EQ(p.modulId(), 12);
    EXPECT_EQ(p.modulBezeichnung(), "QA-Simulation");
}

// The parameter counts equal the item counts of the editions, 29, 27 and 11, as each item has one
// parameter. The block count is the number of instances.
TEST(QasimEditionen, OlderEditionsHaveFewerValues) {
    struct TFall {
        const char* Name;
        const char* Block;
        std::size_t Bloecke, Parameter;
        const char* Caption;
    };
    for (const TFall& f : {TFall{"qasim201", "GBH-Instanz 1", 4, 29, "QA-Simulation"},
                           TFall{"qasim102", "GBH-Instanz 1", 4, 27, "QA-Simulation"},
                           TFall{"qasim101_e", "General", 1, 11, "QA simulation"}}) {
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        EXPECT_EQ(p.modulPListe().size(), f.Bloecke) << f.Name;
        EXPECT_EQ(p.blockPListe(p.pnr(f.Block)).size(), f.Parameter) << f.Name;
        EXPECT_EQ(p.modulBezeichnung(), f.Caption);
    }
    // The basic edition differs in more than its counts: its value imports name no quantity, and
    // it prints nothing.
    fwtest::TPlugin p("qasim101_e");
    for (const char* s : {"General/Gross calorific value", "General/CO2 content", "General/N2 content"})
        EXPECT_EQ(p.moeglicheInhalte(p.pnr(s)), "Datentyp=3\r\n") << s;
    EXPECT_EQ(p.moeglicheInhalte(p.pnr("General/Ordinal no.")), "Datentyp=5\r\n");
    const std::string datei = fwtest::TempDatei("druck.txt");
    // The same kind of link makes an instance print in the newer edition, so the missing text
    // below is not due to an unlinked instance.
    p.setInhalt(p.pnr("General/Ordinal no."), "2.4.0");
    p.druckdatei(datei, 1);
    EXPECT_EQ(fwtest::DateiText(datei).find("Ordinal"), std::string::npos);
    // A parameter whose item the edition lacks does not exist at all; the lookup gives -1.
    EXPECT_EQ(fwtest::TPlugin("qasim102").pnr("GBH-Instanz 1/C2H4"), -1);
}

// The instance record as the device lays it out: the name, the entity
// reference, the values, the take-over trigger and value, then the component
// fractions, of which the older edition has two fewer.
std::vector<TSollItem> InstanzItems(std::size_t Komponenten) {
    // Seventeen items come before the component fractions, so 12 fractions make 29 items and 10
    // make 27. Written out by hand, the list checks the module's table instead of repeating it.
    std::vector<TSollItem> v = {{"Name", TFeld::String}, {"InstanzRef", TFeld::Ref}};
    for (const char* n : {"ImpHon", "ImpRhon", "ImpDv", "ImpCO2", "ImpH2", "ImpN2"}) v.push_back(Imp(n, 3, 0));
    v.push_back(Imp("ImpStatus", 5, 0));
    v.push_back(Imp("ImpOrdNr", 5, 0));
    v.push_back(Imp("ImpAlarm", 4, 0));
    v.push_back(Imp("ImpRevision", 4, 0));
    v.push_back(Imp("ImpCommit", 5, 0));
    v.push_back({"CommitValue", TFeld::DWord});
    v.push_back(Imp("ImpHun", 3, 6));
    v.push_back(Imp("ImpWobbeIndex", 3, 6));
    v.push_back(Imp("ImpMethanzahl", 3, 0));
    // In record order, which is not the display order. The two olefins stand last, so a count of
    // 10 drops just them; the count must not exceed the 12 names here.
    const char* komponenten[] = {"ImpCH4",      "ImpC2H6",   "ImpC3H8",   "ImpiC4H10", "ImpnC4H10", "ImpneoC5H12",
                                 "ImpiC5H12",   "ImpnC5H12", "ImpC6Plus", "ImpO2",     "ImpC2H4",   "ImpC3H6"};
    for (std::size_t i = 0; i < Komponenten; ++i) v.push_back(Imp(komponenten[i], 3, 8));
    return v;
}

// Items and Bytes are given apart from the item list so that the total size of the record is
// checked as well. The four records differ in name alone and share code 1.
std::vector<TSollRecord> VierInstanzen(std::size_t Items, int Bytes, std::size_t Komponenten) {
    std::vector<TSollRecord> r;
    for (const char* name : {"Allgemein", "Allgemein 2", "Allgemein 3", "Allgemein 4"})
        r.push_back({name, 1, Items, Bytes, InstanzItems(Komponenten)});
    return r;
}

// Compares names, types and sizes of the records with the expected ones. The sizes fit together:
// 748 and 696 bytes differ by 52, that is 26 for each of the two olefin imports.
TEST(QasimRecords, EachEditionsImageHoldsItsInstanceRecordsWithTheirImports) {
    const std::vector<TSollItem> grundwerte = {
        {"InstanzRef", TFeld::Ref}, Imp("ImpHon", 3, 0),      Imp("ImpRhon", 3, 0),  Imp("ImpDv", 3, 0),
        Imp("ImpCO2", 3, 0),        Imp("ImpH2", 3, 0),       Imp("ImpN2", 3, 0),    Imp("ImpStatus", 5, 0),
        Imp("ImpOrdNr", 5, 0),      Imp("ImpAlarm", 4, 0),    Imp("ImpRevision", 4, 0)};
    const std::pair<const char*, std::vector<TSollRecord>> faelle[] = {
        {"qasim201", VierInstanzen(29, 748, 12)},
        {"qasim102", VierInstanzen(27, 696, 10)},
        {"qasim101_e", {{"Allgemein", 1, 11, 284, grundwerte}}},
    };
    for (const auto& [name, records] : faelle) {
        fwtest::TPlugin p(name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        fwtest::ParameterdateiOeffnen(p, "");
        EXPECT_EQ(fwtest::ModulRecordsVergleichen(p, records), "") << name;
        // The simulation takes values in and offers none, so its export list is empty in every
        // edition.
        EXPECT_EQ(p.exporte(), "") << name;
    }
}

// Each instance's parameters in display order, with the criteria of the imports.
TEST(QasimRecords, TheImportsAskForTheirDataTypeAndQuantity) {
    // The data type repeats the first number of the item's import, such as 3 for ImpHon, 4 for
    // ImpAlarm and 5 for ImpStatus; values of the newer editions add a quantity.
    const std::string wert = "Datentyp=3\r\n", heiz = wert + "Groesse=1004\r\n", konz = wert + "Groesse=1006\r\n";
    // The row order is part of the test, as children are compared by position. An empty string
    // marks a parameter whose criteria are not checked, such as the name or the reference.
    const std::vector<std::pair<const char*, std::string>> instanz = {
        {"Bezeichnung", ""},
        {"zu verwendende DSfG-Instanz", ""},
        {"Ordnr.", "Datentyp=5\r\n"},
        {"Übernahme-Trigger", "Datentyp=5\r\n"},
        {"Übernahme-Wert", ""},
        {"Brennwert", heiz},
        {"Heizwert", heiz},
        {"Normdichte", wert + "Groesse=1003\r\n"},
        {"Dichte-Verhältnis", wert + "Groesse=0\r\n"},
        {"CH4", konz},
        {"N2", konz},
        {"CO2", konz},
        {"C2H6", konz},
        {"C3H8", konz},
        {"nC4H10", konz},
        {"iC4H10", konz},
        {"neoC5H12", konz},
        {"nC5H12", konz},
        {"iC5H12", konz},
        {"C6H14+", konz},
        {"H2", konz},
        {"O2", konz},
        {"C2H4", konz},
        {"C3H6", konz},
        {"Wobbe-Index", heiz},
        {"Methanzahl", wert + "Groesse=0\r\n"},
        {"Status", "Datentyp=5\r\n"},
        {"Alarm", "Datentyp=4\r\n"},
        {"Revision", "Datentyp=4\r\n"},
    };
    // The older edition shows the same parameters in the same order; just the two olefins drop out
    // and the rows behind them move up.
    std::vector<std::pair<const char*, std::string>> ohneC2H4C3H6;
    for (const auto& z : instanz)
        if (std::string(z.first) != "C2H4" && std::string(z.first) != "C3H6") ohneC2H4C3H6.push_back(z);
    // The basic edition has its own order: the ordinal number comes last here but third in the
    // newer editions. None of its values asks for a quantity.
    const std::vector<std::pair<const char*, std::string>> grundwerte = {
        {"DSfG entity to be used", ""},    {"Gross calorific value", wert}, {"Standard density", wert},
        {"Density ratio", wert},           {"CO2 content", wert},           {"H2 content", wert},
        {"N2 content", wert},              {"Status", "Datentyp=5\r\n"},   {"Alarm", "Datentyp=4\r\n"},
        {"Revision", "Datentyp=4\r\n"},   {"Ordinal no.", "Datentyp=5\r\n"}};
    struct TFall {
        const char* Name;
        std::vector<const char*> Bloecke;
        const std::vector<std::pair<const char*, std::string>>* Parameter;
    };
    const std::vector<const char*> vier = {"GBH-Instanz 1", "GBH-Instanz 2", "GBH-Instanz 3", "GBH-Instanz 4"};
    for (const TFall& f : {TFall{"qasim201", vier, &instanz}, TFall{"qasim102", vier, &ohneC2H4C3H6},
                           TFall{"qasim101_e", {"General"}, &grundwerte}}) {
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        fwtest::ParameterdateiOeffnen(p, "");
        const std::vector<int> bloecke = p.modulPListe();
        // Stops on a wrong count, since the loop below uses the same index for the blocks found
        // and the captions expected. The children are guarded in the same way.
        ASSERT_EQ(bloecke.size(), f.Bloecke.size()) << f.Name;
        for (std::size_t b = 0; b < bloecke.size(); ++b) {
            EXPECT_EQ(p.bezeichnung(bloecke[b]), f.Bloecke[b]) << f.Name;
            const std::vector<int> kinder = p.blockPListe(bloecke[b]);
            ASSERT_EQ(kinder.size(), f.Parameter->size()) << f.Name;
            for (std::size_t k = 0; k < kinder.size(); ++k) {
                const auto& [text, kriterien] = (*f.Parameter)[k];
                EXPECT_EQ(p.bezeichnung(kinder[k]), text) << f.Name << " " << k;
                if (!kriterien.empty()) {
                    EXPECT_EQ(p.moeglicheInhalte(kinder[k]), kriterien) << f.Name << " " << text;
                }
            }
        }
    }
}


// Every parameter of an instance writes the item its caption names, in its
// instance's section; the name last, as it renames the block.
TEST_F(QasimTest, EachParameterWritesItsItem) {
    // Instance 2 is used because its section carries a number, so a value that lands in the
    // section of the first instance is noticed.
    const std::string s = "QA-SIM_Allgemein 2";
    const std::pair<const char*, const char*> zeilen[] = {
        {"Ordnr.", "ImpOrdNr"},          {"Übernahme-Trigger", "ImpCommit"}, {"Brennwert", "ImpHon"},
        {"Heizwert", "ImpHun"},          {"Normdichte", "ImpRhon"},         {"Dichte-Verhältnis", "ImpDv"},
        {"CH4", "ImpCH4"},               {"N2", "ImpN2"},                   {"CO2", "ImpCO2"},
        {"C2H6", "ImpC2H6"},             {"C3H8", "ImpC3H8"},               {"nC4H10", "ImpnC4H10"},
        {"iC4H10", "ImpiC4H10"},         {"neoC5H12", "ImpneoC5H12"},       {"nC5H12", "ImpnC5H12"},
        {"iC5H12", "ImpiC5H12"},         {"C6H14+", "ImpC6Plus"},           {"H2", "ImpH2"},
        {"O2", "ImpO2"},                 {"C2H4", "ImpC2H4"},               {"C3H6", "ImpC3H6"},
        {"Wobbe-Index", "ImpWobbeIndex"}, {"Methanzahl", "ImpMethanzahl"}, {"Status", "ImpStatus"},
        {"Alarm", "ImpAlarm"},           {"Revision", "ImpRevision"},
    };
    std::vector<fwtest::TSollBindung> soll;
    // Each row gets its own data point, 101 for the first and 126 for the last, so two swapped
    // items show up as wrong numbers. "Ordnr." is set to "3.101.0" and has to write 101 to
    // ImpOrdNr_ExpDPId.
    int dp = 100;
    for (const auto& [text, item] : zeilen) {
        const std::string id = std::to_string(++dp);
        soll.push_back({std::string("GBH-Instanz 2/") + text, "3." + id + ".0", s, std::string(item) + "_ExpDPId", id});
    }
    // Comes after the imports, whose second row links the trigger that makes this parameter
    // visible.
    soll.push_back({"GBH-Instanz 2/Übernahme-Wert", "17", s, "CommitValue_Inhalt", "17"});
    // A reference has two parts where an import link has three; the second, 9, is the one stored
    // as ExpRefId.
    soll.push_back({"GBH-Instanz 2/zu verwendende DSfG-Instanz", "4.9", s, "InstanzRef_ExpRefId", "9"});
    soll.push_back({"GBH-Instanz 2/Bezeichnung", "Nord", s, "Name_Inhalt", "Nord"});
    EXPECT_EQ(fwtest::BindungenVergleichen(p, soll), "");
}
} // namespace
