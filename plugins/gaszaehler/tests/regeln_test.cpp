// The rules of the meter and conversion factor blocks: units, links, visibility.
#include "gz_test.h"

namespace gztest {
namespace {

// Every test starts with one meter "Z" and one factor group "U" in an activated module, and
// addresses their parameters by caption through z(), u() and hon().
class GaszaehlerRegeln : public GaszaehlerTest {
protected:
    void SetUp() override {
        GaszaehlerTest::SetUp();
        aktivieren();
        ASSERT_TRUE(neu("Einzelzähler", "Z"));
        ASSERT_TRUE(neu("Umrechungsfaktoren", "U"));
    }
    // The record's name is part of the path, so z() and u() find nothing once a test renames the
    // record. The number is looked up anew on each call, which keeps it right after a reload.
    int z(const std::string& caption) { return p.pnr("Einzelzähler/Z/" + caption); }
    int u(const std::string& caption) { return p.pnr("Umrechungsfaktoren/U/" + caption); }
    // The two entries captioned "Hon": the live input (edit kind 4) or the value.
    int hon(const std::string& block, bool import) {
        // Both entries share a caption, so a path cannot tell them apart. The scan over the
        // block's parameters picks by edit kind instead, and a block without a match yields -1.
        for (int k : p.blockPListe(p.pnr(block)))
            if (p.bezeichnung(k) == "Hon" &&
                (p.E().GetBearbeitungsart(k) == 4) == import)
                return k;
        return -1;
    }
};

// All rows run on the same meter without a reset, so each one also has to overwrite what the row
// before left behind.
TEST_F(GaszaehlerRegeln, TheUnitTypeSetsTheInputsAndTheTargetTheExports) {
    struct Fall {
        const char* Typ;
        const char* Ziel;
        int Zaehler, Fluss;          // what the inputs ask for
        int ExpZaehler, ExpFluss;    // what the exports carry
    };
    // With "Eingangsgröße" the exports carry the units of the inputs, 47 and 48 in the first row.
    // Another target replaces them: the m3 inputs keep 9 and 4 while target "m" gives the exports
    // 37 and 38.
    const Fall faelle[] = {
        {"Zähler in l, Durchfluss in l/h", "Eingangsgröße", 47, 48, 47, 48},
        {"Zähler in kg, Durchfluss in kg/h", "Vn", 37, 38, 37, 38},
        {"Zähler in m3, Durchfluss in m3/h", "E", 9, 4, 7, 14},
        {"Zähler in m3, Durchfluss in m3/h", "m", 9, 4, 37, 38},
        {"Zähler in kWh, Durchfluss in kW", "Eingangsgröße", 7, 14, 7, 14},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Typ) + " / " + f.Ziel);
        p.setInhalt(z("Einheiten der Eingänge"), f.Typ);
        p.setInhalt(z("Zielgröße"), f.Ziel);
        // A text that was refused would leave the type of the previous row in force, and the
        // checks below would then test the wrong type.
        EXPECT_EQ(p.inhalt(z("Einheiten der Eingänge")), f.Typ);
        const std::string zs = "Einheit=" + std::to_string(f.Zaehler);
        // The whole list is compared, so an additional filter or another order fails too. The
        // decimals input must ask for the same unit as the main input.
        EXPECT_EQ(moeglich(z("Eingang")), (std::vector<std::string>{"Datentyp=1", zs}));
        EXPECT_EQ(moeglich(z("optional Nachkommastellen")), (std::vector<std::string>{"Datentyp=1", zs}));
        EXPECT_EQ(moeglich(z("Eingang Durchfluss")),
                  (std::vector<std::string>{"Datentyp=3", "Einheit=" + std::to_string(f.Fluss)}));
        EXPECT_EQ(exportEinheit("Z: Zählwert orig."), f.ExpZaehler);
        EXPECT_EQ(exportEinheit("Z: Zählwert kont."), f.ExpZaehler);
        EXPECT_EQ(exportEinheit("Z: Durchfluss"), f.ExpFluss);
        // The export of the meter as a whole is no quantity and stays at unit 0 whatever type and
        // target are chosen.
        EXPECT_EQ(exportEinheit("Einzelzähler Z"), 0);
    }
}

// Unlinked by a new unit type, the inputs expect the units of that type.
TEST_F(GaszaehlerRegeln, ANewUnitTypeUnlinksTheInputsTheSameKeepsThem) {
    // A new meter already has the m3 type, so setting it again is no change and both links must
    // survive.
    p.setInhalt(z("Eingang"), "5.1.9");
    p.setInhalt(z("Eingang Durchfluss"), "5.2.4");
    p.setInhalt(z("Einheiten der Eingänge"), "Zähler in m3, Durchfluss in m3/h");
    EXPECT_EQ(p.inhalt(z("Eingang")), "5.1.9");
    EXPECT_EQ(p.inhalt(z("Eingang Durchfluss")), "5.2.4");
    // The m3 row comes last so that each row is a real change: the first leaves the m3 type of the
    // new meter, the last returns to it from kWh.
    const struct {
        const char* Typ;
        const char* Zaehler;
        const char* Fluss;
    } faelle[] = {
        {"Zähler in l, Durchfluss in l/h", "0.0.47", "0.0.48"},
        {"Zähler in kg, Durchfluss in kg/h", "0.0.37", "0.0.38"},
        {"Zähler in kWh, Durchfluss in kW", "0.0.7", "0.0.14"},
        {"Zähler in m3, Durchfluss in m3/h", "0.0.9", "0.0.4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Typ);
        // The previous row has unlinked this input, so it is linked again to make the next
        // unlinking visible.
        p.setInhalt(z("Eingang"), "5.1.9");
        p.setInhalt(z("Einheiten der Eingänge"), f.Typ);
        // An unlinked input shows zeros and, as its last part, the unit it expects: 47 for litres
        // gives "0.0.47", the same unit the filter asks for in the test above.
        EXPECT_EQ(p.inhalt(z("Eingang")), f.Zaehler);
        EXPECT_EQ(p.inhalt(z("optional Nachkommastellen")), f.Zaehler);
        EXPECT_EQ(p.inhalt(z("Eingang Durchfluss")), f.Fluss);
    }
}

// A unit type the item refuses unlinks nothing: it acts as the type kept.
TEST_F(GaszaehlerRegeln, ARefusedUnitTypeActsAsTheTypeKept) {
    for (const char* text : {"abc", "300", "-1"}) {
        SCOPED_TRACE(text);
        std::string zustand[2];
        // Pass 0 writes the refused text, pass 1 writes the content the item already has. Both
        // passes start from a reloaded module with new records, so a difference between the two
        // states can only come from the text written.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(p.neuLaden());
            SetUp();
            p.setInhalt(z("Eingang"), "5.1.9");
            p.setInhalt(z("Eingang Durchfluss"), "5.2.4");
            p.setInhalt(z("Einheiten der Eingänge"), i == 0 ? text : p.inhalt(z("Einheiten der Eingänge")));
            zustand[i] = fwtest::Zustand(p);
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

TEST_F(GaszaehlerRegeln, AnEnergyUnitChangeRenamesUnitTypeTwo) {
    // The energy unit matters to the kWh type only, so that type has to be chosen before the unit
    // is changed.
    p.setInhalt(z("Einheiten der Eingänge"), "Zähler in kWh, Durchfluss in kW");
    einheitAendern(7, 15);
    EXPECT_EQ(p.inhalt(z("Einheiten der Eingänge")), "Zähler in MJ, Durchfluss in kW");
    // Index 0 of the list is the data type filter, index 1 the unit filter.
    EXPECT_EQ(moeglich(z("Eingang"))[1], "Einheit=15");
    // The unlinked inputs expect the new energy unit as well.
    EXPECT_EQ(p.inhalt(z("Eingang")), "0.0.15");
    EXPECT_EQ(exportEinheit("Z: Zählwert orig."), 15);
    // Still four choices: the entry is renamed in place, not added beside the old one.
    const std::vector<std::string> werte = moeglich(z("Einheiten der Eingänge"));
    EXPECT_EQ(werte.size(), 4u);
}

TEST_F(GaszaehlerRegeln, VisibilityFollowsLinksTargetMaxTimeAndDSfGType) {
    struct Fall {
        const char* Vk;
        const char* Nk;
        const char* Ziel;
        const char* MaxTime;
        const char* DSfG;
        bool Umrechnung, Bildung, Qmax, Nachfuehren, DSfGNr;
    };
    // In these rows Qmax needs one of the two links, and following up the meter needs a link and a
    // time other than 0: row one has 30 but no link, rows three and four have a link but 0. The
    // DSfG number depends on the DSfG type alone.
    const Fall faelle[] = {
        {"0.0.0", "0.0.0", "Eingangsgröße", "30", "keine Abbildung", false, false, false, false, false},
        {"0.0.0", "5.3.9", "Eingangsgröße", "30", "abbilden auf Vb", false, true, true, true, true},
        {"5.1.9", "0.0.0", "Vn", "0", "abbilden auf m", true, false, true, false, true},
        {"5.1.9", "0.0.0", "Eingangsgröße", "0", "keine Abbildung", false, true, true, false, false},
    };
    // The rows share one meter, so row four must hide the conversion factor that row three has
    // shown.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Vk) + " " + f.Nk + " " + f.Ziel + " " + f.MaxTime);
        p.setInhalt(z("Eingang"), f.Vk);
        p.setInhalt(z("optional Nachkommastellen"), f.Nk);
        p.setInhalt(z("Zielgröße"), f.Ziel);
        p.setInhalt(z("max. Zeit ohne Kommunikation"), f.MaxTime);
        p.setInhalt(z("DSfG-Zählertyp"), f.DSfG);
        EXPECT_EQ(p.sichtbar(z("verwende Umrechnungsfaktor")), f.Umrechnung);
        EXPECT_EQ(p.sichtbar(z("Art der Zählerbildung")), f.Bildung);
        EXPECT_EQ(p.sichtbar(z("Qmax für externe Quelle")), f.Qmax);
        EXPECT_EQ(p.sichtbar(z("Zähler nachführen")), f.Nachfuehren);
        EXPECT_EQ(p.sichtbar(z("DSfG Zähler-Nr.")), f.DSfGNr);
    }
    // The invalid digit count cannot be chosen.
    p.setInhalt(z("Stellenzahl des Zählers"), "8");
    // The item holds "8" at this point, so a refusal can be told from an accepted choice by
    // reading it back.
    p.setInhalt(z("Stellenzahl des Zählers"), "<ungültig>");
    EXPECT_EQ(p.inhalt(z("Stellenzahl des Zählers")), "8");
}

TEST_F(GaszaehlerRegeln, TheMeterIsNamedThroughItsName) {
    EXPECT_EQ(p.bezeichnung(p.pnr("Einzelzähler/Z")), "Z");
    const auto m = exporte();
    for (const char* n : {"Einzelzähler Z", "Z: Zählwert orig.", "Z: Zählwert kont.", "Z: Durchfluss", "Z: Gestört",
                          "Umrechnungsfaktor U", "U: k-Zahl", "U: Z-Zahl"})
        EXPECT_EQ(m.count(n), 1u) << n;
    // Without a name the numbered captions.
    p.setInhalt(z("Bezeichnung"), "");
    // With the name empty, the path uses the numbered caption as well, so z() would no longer find
    // this meter.
    EXPECT_NE(p.pnr("Einzelzähler/Einzelzähler 1"), -1);
    EXPECT_EQ(exporte().count("Einzelzähler 1: Zählwert orig."), 1u);
    // Only meter groups for the sum meter, only factor groups for the meter.
    EXPECT_EQ(exporte("Datentyp=7\r\nArt=12").size(), 1u);
    // The filter lines are joined by a line break and must all match: Art 12 selects meter groups,
    // Art 13 factor groups, though both have data type 7.
    EXPECT_EQ(exporte("Datentyp=7\r\nArt=13").count("Umrechnungsfaktor U"), 1u);
}

TEST_F(GaszaehlerRegeln, TheKNumberMethodShowsItsInputs) {
    struct Fall {
        const char* Typ;
        bool Druck, Konst, CO2;
    };
    const Fall faelle[] = {
        {"keine Umwertung", false, false, false},
        {"k = konst.", true, true, false},
        {"SGERG-88, H2 = 0", true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Typ);
        p.setInhalt(u("k-Zahl-Verfahren"), f.Typ);
        for (const char* c : {"Druck", "Druck-Offset", "Temperatur"}) EXPECT_EQ(p.sichtbar(u(c)), f.Druck) << c;
        EXPECT_EQ(p.sichtbar(u("konstante k-Zahl")), f.Konst);
        EXPECT_EQ(p.sichtbar(u("CO2")), f.CO2);
        // The Hon value stays visible with every method because the live switch is off in this
        // test.
        EXPECT_TRUE(p.sichtbar(hon("Umrechungsfaktoren/U", false)));
        EXPECT_TRUE(p.sichtbar(u("Rhon")));
        EXPECT_TRUE(p.sichtbar(u("Hon lebend")));
    }
    // Value 2 leaves the visibility as it was; read from a file, as created.
    p.setInhalt(u("k-Zahl-Verfahren"), "k = konst.");
    // The constant method is set first to give a known state: CO2 hidden, constant shown. Value 2
    // must not touch either.
    p.setInhalt(u("k-Zahl-Verfahren"), "2");
    EXPECT_FALSE(p.sichtbar(u("CO2")));
    EXPECT_TRUE(p.sichtbar(u("konstante k-Zahl")));
    // Setting the constant method again puts "KTyp_Inhalt=1" into the saved text, which the search
    // below relies on.
    p.setInhalt(u("k-Zahl-Verfahren"), "k = konst.");
    const std::string datei = fwtest::TempDatei("ktyp.kvp");
    std::string text = gespeichert();
    const std::size_t k = text.find("KTyp_Inhalt=1");
    ASSERT_NE(k, std::string::npos);
    // Both texts are 13 characters long, so only the digit changes and the rest of the file stays
    // as it was saved.
    text.replace(k, 13, "KTyp_Inhalt=2");
    fwtest::DateiSchreiben(datei, text);
    p.lesen(datei);
    EXPECT_EQ(p.inhalt(u("k-Zahl-Verfahren")), "2");
    for (const char* c : {"CO2", "konstante k-Zahl", "Druck", "Temperatur"}) EXPECT_TRUE(p.sichtbar(u(c))) << c;
}

TEST_F(GaszaehlerRegeln, TheOffsetTakesThePressureUnitAndLiveHonSwapsTheInput) {
    p.setInhalt(u("Druck"), "5.7.2");
    EXPECT_EQ(p.inhalt(u("Druck-Offset")), "0 mbar");
    // A last part that is no number must not disturb the offset, which keeps the mbar it took from
    // the link before.
    p.setInhalt(u("Druck"), "5.7.x");
    EXPECT_EQ(p.inhalt(u("Druck-Offset")), "0 mbar");
    p.setInhalt(u("Druck"), "0.0.0");
    EXPECT_EQ(p.inhalt(u("Druck-Offset")), "0");

    // The numbers of both Hon entries are taken before the switch is used, so the same two items
    // are checked in either position.
    const int lebend = u("Hon lebend");
    const int importHon = hon("Umrechungsfaktoren/U", true), wertHon = hon("Umrechungsfaktoren/U", false);
    EXPECT_FALSE(p.sichtbar(importHon));
    p.setInhalt(lebend, "Ja");
    ASSERT_NE(importHon, -1);
    ASSERT_NE(wertHon, -1);
    EXPECT_TRUE(p.sichtbar(importHon));
    EXPECT_FALSE(p.sichtbar(wertHon));
    p.setInhalt(lebend, "Nein");
    EXPECT_FALSE(p.sichtbar(importHon));
    EXPECT_TRUE(p.sichtbar(wertHon));

    // The constant k-number keeps to 0.1 .. 2.
    const int konst = u("konstante k-Zahl");
    // Both bounds are allowed themselves. "2" is written last because the refused values below
    // must leave it standing.
    for (const char* gut : {"0,1", "2"}) {
        p.setInhalt(konst, gut);
        EXPECT_EQ(p.inhalt(konst), gut);
    }
    // Out of range values are refused, not moved to the nearest bound: 0,05 leaves "2" where a
    // clamp would give "0,1".
    for (const char* schlecht : {"0,05", "2,5"}) {
        p.setInhalt(konst, schlecht);
        EXPECT_EQ(p.inhalt(konst), "2");
    }
}

TEST_F(GaszaehlerRegeln, AFactorCreatedWhileTheHeatingValueIsInMJShowsMJ) {
    // The unit changes before the factor is created, so "V" has to pick up MJ at creation and not
    // through a later change. The density keeps its own unit.
    einheitAendern(6, 16);
    ASSERT_TRUE(neu("Umrechungsfaktoren", "V"));
    EXPECT_EQ(p.inhalt(hon("Umrechungsfaktoren/V", false)), "0 MJ/m³");
    EXPECT_EQ(p.inhalt(p.pnr("Umrechungsfaktoren/V/Rhon")), "0 kg/m³");
}

} // namespace
} // namespace gztest
