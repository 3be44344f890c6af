// The blocks of orifmod_204 in the test's own process, by parameter name:
// diameters and limit pairs, method, factor and gas-quality visibility, the
// temperature range, the zb table files, availability of the exports, the
// archive names and the two direction switches.
#include "platform/paths.h"
#include "convmod/strings.h"
#include "plugins/convmod/u_dateiauswahl.h"
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"
#include "plugins/convmod/u_pb_druck.h"
#include "plugins/convmod/u_po_druck.h"
#include "plugins/convmod/u_pb_temp.h"
#include "plugins/convmod/u_pb_umwertung.h"
#include "orifmod/strings.h"
#include "plugins/orifmod/u_orifmod.h"
#include "plugins/orifmod/u_pb_aufnehmer.h"
#include "plugins/orifmod/u_pb_umwertung.h"
#include "plugins/orifmod/u_po_records.h"

#include "framework/testing/baum.h"
#include "framework/testing/improzess.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/uparameter.h"
#include "platform/inifile.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using orifmod::TEdition;

// The module of an edition and instance in process, as its library makes it:
// the edition current and the string table set first.
std::unique_ptr<fw::TModul> modulImProzess(TEdition Edition, std::size_t Instanz, fw::TSprache Sprache,
                                           std::span<const fw::TStringEintrag> Strings) {
    // The order matters: the text changes come from the descriptor, and the module is given no
    // language or table of its own, so both must be current before it is made.
    const auto& e = orifmod::Familie().Setzen(Edition);
    fw::StringTabelleSetzen(Sprache, Strings, fw::TextAenderungenVon(e));
    return orifmod::ModulErzeugen(e, e.Instanzen[Instanz]);
}

// Holds one module at a time and collects its messages instead of showing them. A test sets
// contents by parameter name and looks at what is held, shown or reported afterwards. Tests that
// need another edition call neu again or build the module themselves.
class Verhalten : public ::testing::Test {
protected:
    void SetUp() override { neu(TEdition::orifmod_204); }
    // The module of an edition, first instance, refreshed.
    void neu(TEdition Edition) {
        // The old module has to go first. Assigning alone would make the new one while the old
        // still exists, with the new edition already current and both in the process-wide export
        // list.
        m.reset();
        m = modulImProzess(Edition, 0, fw::TSprache::Deutsch, {orifmod::StringsDeutsch, orifmod::StringsDeutschAnzahl});
        m->Aufloesen();
        m->Aktualisieren();
        // Answers every message with 0 and keeps its text. The function holds a pointer to this
        // fixture, so TearDown has to take it out again.
        fw::MeldungsAnzeigeSetzen([this](const std::string& t, bool) {
            meldungen.push_back(t);
            return 0;
        });
    }
    void TearDown() override {
        // The module goes while the message function is still in place; then both hooks are
        // cleared, since they refer to the fixture and to local variables of a test.
        m.reset();
        fw::MeldungsAnzeigeSetzen({});
        convmod::DateiAuswahlSetzen({});
    }
    // The parameter of that name; a missing one ends the test.
    fw::TBasisParam& P(const std::string& name) {
        fw::TBasisParam* p = m->SucheParameter(name);
        // An exception is used because the function returns a reference and so cannot leave
        // through a fatal assertion; the test framework reports it as a failure.
        if (!p) throw std::runtime_error("no parameter " + name);
        return *p;
    }
    // Returns what the parameter holds afterwards, not what was passed: a refused text gives the
    // old content, an accepted one its stored form, such as "60,5" for "60.5".
    std::string setzen(const std::string& name, const std::string& text) {
        P(name).SetInhalt(text);
        return P(name).GetInhalt();
    }
    bool sichtbar(const std::string& name) { return P(name).GetSichtbar(); }
    orifmod::TWirkdruckUmwerterModul& modul() { return static_cast<orifmod::TWirkdruckUmwerterModul&>(*m); }
    // Reads parameter-file text from memory and then refreshes, since visibility and limits that
    // depend on the values read are brought up to date by the refresh.
    void lesen(const std::string& text) {
        auto ini = platform::IniFile::fromBytes(text, "para.kvp");
        m->LeseIni(ini, 1);
        m->Aktualisieren();
    }
    // "vorhanden" of every export, one character each.
    std::string vorhanden() {
        // The position in the string is the position in the export list, so a whole state can be
        // compared at once. Empty places in the list are skipped.
        std::string s;
        for (fw::TExportwert* x : fw::ExportwertListe())
            if (x) s += x->Kriterien.GetWert("vorhanden");
        return s;
    }

    std::unique_ptr<fw::TModul> m;
    // Grows over the whole test, also across neu; a test that counts messages per step clears it
    // itself.
    std::vector<std::string> meldungen;
};

// The sizes add up to the 7683 bytes of the 2.0.4 image. Of the 462 items of the converter record
// 440 belong to the zb table: 20 x 20 values and 2 x 20 support points. The meanings run from 2 to
// 7 and then jump to 9.
TEST_F(Verhalten, RecordsHaveTheirItemsAndSizes) {
    struct {
        const char* Name;
        int Bedeutung;
        std::size_t Items;
        int Bytes;
    } records[] = {
        {"Druck", 2, 13, 242},        {"Temperatur", 3, 13, 238}, {"SGerg88", 4, 9, 116},
        {"Mengenumwerter", 5, 462, 5131}, {"Archiv", 6, 56, 1093}, {"DSfG-Referenzen", 7, 1, 24},
        {"Blende", 9, 40, 839},
    };
    const fw::TObjektListe l = m->GetObjektListe();
    // Stops here on a mismatch, because the loop indexes the expected records with the module's
    // count.
    ASSERT_EQ(l.size(), std::size(records));
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i]->Name, records[i].Name);
        EXPECT_EQ(l[i]->Bedeutung, records[i].Bedeutung) << records[i].Name;
        EXPECT_EQ(l[i]->GetKinder().size(), records[i].Items) << records[i].Name;
        EXPECT_EQ(l[i]->GetBinaerLaenge(), records[i].Bytes) << records[i].Name;
    }
    // Start values and limits of some items.
    for (auto [name, wert] : {std::pair{"BLENDE.DBLENDE", "12"}, {"BLENDE.DROHR", "45"}, {"BLENDE.KI", "0,01"},
                              {"UMWERTUNG.PNORM", "0,5"}, {"UMWERTUNG.HON_U_FAKTOR", "0,1"},
                              {"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.HO", "6"},
                              {"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.DV", "0,5"}, {"DRUCKAUFNEHMER.HYSTERESE", "0,5"},
                              {"DiffDruck3.BAUJAHR", "0"}, {"BLENDE.BAUJAHR", ""}})
        EXPECT_EQ(P(name).GetInhalt(), wert) << name;
    // A year before the item's range is refused and the start value 0 stays; 2099 is still inside.
    EXPECT_EQ(setzen("DiffDruck1.BAUJAHR", "1899"), "0");
    EXPECT_EQ(setzen("DiffDruck1.BAUJAHR", "2099"), "2099");
    // The constant may not be negative, so it stays at 0.
    EXPECT_EQ(setzen("BLENDE.SUTHERLAND", "-1"), "0");
    EXPECT_EQ(P("DiffDruck1.BAGATELL").HilfeKontext, 42);
    EXPECT_EQ(P("BLENDE.HERSTELLER").HilfeKontext, 24);
}

// The cases run in order on one module, each starting from what the one before left. They begin at
// d20 = 12 and D20 = 45: 50 for d20 is refused, 10 for D20 is refused, and only after D20 has
// become 60,5 does 50 pass. Moving a case changes what those after it expect.
TEST_F(Verhalten, DiametersKeepD20AtMostD20) {
    struct {
        const char* Name;
        const char* Text;
        const char* Danach;
    } faelle[] = {
        {"BLENDE.DBLENDE", "50", "12"},       // D20 is still 45
        {"BLENDE.DROHR", "10", "45"},         // below d20
        {"BLENDE.DROHR", "60,5", "60,5"},     // comma typed
        {"BLENDE.DBLENDE", "50", "50"},       // now it fits
        {"BLENDE.DBLENDE", "60.5", "60,5"},   // equal passes
        {"BLENDE.DBLENDE", "60,501", "60,5"}, // above D20
        {"BLENDE.DROHR", "60.4", "60,5"},     // below d20
        {"BLENDE.DBLENDE", "abc", "60,5"},    // not a number
        {"BLENDE.DROHR", "1051", "60,5"},     // above the item's limit
        {"BLENDE.KI", "0.001", "0,01"},       // below the item's limit
    };
    for (const auto& f : faelle) EXPECT_EQ(setzen(f.Name, f.Text), f.Danach) << f.Name << " " << f.Text;
}

// These cases also build on one another. A lower hint of 1 is refused while the upper hint is
// still at 0, and a lower temperature alarm of 41 fails against the upper one of 40 set just
// before. The density has fixed limits instead of a partner: 0.70 and 1.17 are outside, 1.16 is
// the highest value taken. An empty transmitter type is refused too.
TEST_F(Verhalten, LimitPairsRefuseALowerAboveTheUpper) {
    struct {
        const char* Name;
        const char* Text;
        const char* Danach;
    } faelle[] = {
        {"DRUCKAUFNEHMER.ALARM_OBEN", "120", "120"},       {"DRUCKAUFNEHMER.ALARM_UNTEN", "5", "5"},
        {"DRUCKAUFNEHMER.ALARM_OBEN", "4", "120"},         {"DRUCKAUFNEHMER.HINWEIS_UNTEN", "1", "0"},
        {"DRUCKAUFNEHMER.HINWEIS_OBEN", "x", "0"},         {"TEMPERATURAUFNEHMER.ALARM_OBEN", "40", "40"},
        {"TEMPERATURAUFNEHMER.ALARM_UNTEN", "41", "0"},    {"TEMPERATURAUFNEHMER.ALARM_UNTEN", "-5,5", "-5,5"},
        {"UMWERTUNG.HINWEIS_OBEN", "100", "100"},          {"UMWERTUNG.HINWEIS_UNTEN", "100.1", "0"},
        {"UMWERTUNG.HINWEIS_UNTEN", "99", "99"},           {"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.RHON", "0.70", "0,71"},
        {"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.RHON", "1.16", "1,16"},
        {"UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.RHON", "1.17", "1,16"},
        {"TEMPERATURAUFNEHMER.AUFNEHMERTYP", "EBL 160", "EBL 160"},
        {"TEMPERATURAUFNEHMER.AUFNEHMERTYP", "", "EBL 160"},
    };
    for (const auto& f : faelle) EXPECT_EQ(setzen(f.Name, f.Text), f.Danach) << f.Name << " " << f.Text;
}

// Runs through methods with the automatic switch off and on. The constant shows for method 1, the
// substitute for 2, 4 and 8, and the gas name for 9. The switch decides separately: off shows the
// four factors, on shows the temperatures in their place.
TEST_F(Verhalten, MethodAndFactorsChooseWhatShows) {
    // Method, factors automatic: KONST, ERSATZ, GASART, PRUEFSUMME, HON_TAB, the four factors, the temperatures.
    struct {
        const char* Verfahren;
        const char* Auto;
        bool Konst, Ersatz, Gasart, Tabelle, Faktoren, Temperaturen;
    } faelle[] = {
        {"1", "0", true, false, false, false, true, false},  {"9", "0", false, false, true, true, true, false},
        {"2", "1", false, true, false, false, false, true},  {"4", "1", false, true, false, false, false, true},
        {"8", "0", false, true, false, false, true, false},
    };
    for (const auto& f : faelle) {
        setzen("UMWERTUNG.KZAHL_TYP", f.Verfahren);
        setzen("UMWERTUNG.FAKTOREN_BERECHNEN", f.Auto);
        const std::string w = std::string(f.Verfahren) + "/" + f.Auto;
        EXPECT_EQ(sichtbar("UMWERTUNG.KZAHL_KONST"), f.Konst) << w;
        EXPECT_EQ(sichtbar("UMWERTUNG.KZAHL_ERSATZ"), f.Ersatz) << w;
        EXPECT_EQ(sichtbar("UMWERTUNG.DATEINAME_GASART"), f.Gasart) << w;
        // The checksum has no column of its own, since it shows together with the gas name.
        EXPECT_EQ(sichtbar("UMWERTUNG.PRUEFSUMME"), f.Gasart) << w;
        EXPECT_EQ(sichtbar("UMWERTUNGHON_TABELLE"), f.Tabelle) << w;
        EXPECT_EQ(sichtbar("UMWERTUNGRHON_TABELLE"), f.Tabelle) << w;
        EXPECT_EQ(sichtbar("UMWERTUNG.HON_U_FAKTOR"), f.Faktoren) << w;
        EXPECT_EQ(sichtbar("UMWERTUNG.RHON_M_FAKTOR"), f.Faktoren) << w;
        EXPECT_EQ(sichtbar("UMWERTUNG.TEMP_VERBRENNUNG_E"), f.Temperaturen) << w;
        // The table block stays hidden even under method 9; it is filled through the dialog of the
        // gas name, not by typing.
        EXPECT_FALSE(sichtbar("UMWERTUNG.KTABELLE")) << w;
    }
    // 0 is the invalid text and refused.
    EXPECT_EQ(setzen("UMWERTUNG.KZAHL_TYP", "0"), "8");
}

// The expected text reads as live switch, six values, block. For method 2, "1 111100 1" means that
// HO, RHON, CO2 and H2 show while N2 and DV are hidden. Method 4 gives "1 101011 1": RHON and H2
// go, N2 and DV come.
TEST_F(Verhalten, GasQualityFollowsTheMethod) {
    // Live values, then per method: live switch shown, HO RHON CO2 H2 N2 DV, block shown.
    struct {
        const char* Verfahren;
        const char* Erwartet;  // L, the six values, block
    } faelle[] = {
        {"2", "1 111100 1"}, {"3", "1 111000 1"}, {"4", "1 101011 1"}, {"8", "1 101011 1"},
        {"5", "1 101101 1"}, {"6", "1 101001 1"}, {"1", "0 110000 1"}, {"9", "0 000000 0"},
    };
    const std::string g = "UMWERTUNG.GASBESCHAFFENHEIT";
    const char* werte[] = {".HO", ".RHON", ".CO2", ".H2", ".N2", ".DV"};
    for (const auto& f : faelle) {
        // Each case starts again from method 2 with live values on, because methods 1 and 9 switch
        // the live values off and the next case would otherwise begin without them.
        setzen("UMWERTUNG.KZAHL_TYP", "2");
        setzen(g + ".LEBENDE_GBH", "1");
        EXPECT_EQ(modul().BlockUmwertung->Gasbeschaffenheit().Feste().Bezeichnung, "Ersatzwerte");
        setzen("UMWERTUNG.KZAHL_TYP", f.Verfahren);
        std::string s = sichtbar(g + ".LEBENDE_GBH") ? "1 " : "0 ";
        for (const char* w : werte) s += sichtbar(g + ".FESTE_WERTE" + w) ? "1" : "0";
        s += modul().BlockUmwertung->Gasbeschaffenheit().GetSichtbar() ? " 1" : " 0";
        EXPECT_EQ(s, f.Erwartet) << f.Verfahren;
        // The first character tells whether the method hid the live switch. A hidden switch must
        // also fall back to 0, take its strategy with it and rename the block from substitutes to
        // constant values.
        const bool aus = s[0] == '0';
        EXPECT_EQ(P(g + ".LEBENDE_GBH").GetInhalt(), aus ? "0" : "1") << f.Verfahren;
        EXPECT_EQ(sichtbar(g + ".ERSATZWERT_STRATEGIE"), !aus) << f.Verfahren;
        EXPECT_EQ(modul().BlockUmwertung->Gasbeschaffenheit().Feste().Bezeichnung,
                  aus ? "Konstante Werte" : "Ersatzwerte");
    }
    // Method 7 (not offered) and a non-number leave everything as it was.
    auto& gbh = modul().BlockUmwertung->Gasbeschaffenheit();
    // Called on the block directly, past the method item. The last case, method 9, left the block
    // hidden, so a method wrongly acted on would show it.
    gbh.KZahlVerfahrenGesetzt("7");
    gbh.KZahlVerfahrenGesetzt("x");
    EXPECT_FALSE(gbh.GetSichtbar());
}

TEST_F(Verhalten, TemperatureRangeSwitchAndTheRefreshAfterReading) {
    const std::string t = "TEMPERATURAUFNEHMER";
    // Widens the limits: the lower alarm now goes to -30 and the upper hint to 80, so -25 and 75
    // are accepted.
    setzen(t + ".ERWEITERTE_TEMP", "1");
    EXPECT_EQ(setzen(t + ".ALARM_UNTEN", "-25"), "-25");
    EXPECT_EQ(setzen(t + ".HINWEIS_OBEN", "75"), "75");
    EXPECT_EQ(setzen(t + ".ERSATZWERT", "-25"), "0");  // the substitute keeps -10 to 60
    setzen(t + ".ERWEITERTE_TEMP", "0");
    // Switching the range off pulls held values back to the nearest normal limit: -25 becomes -10
    // and 75 becomes 60. After that -25 is refused again.
    EXPECT_EQ(P(t + ".ALARM_UNTEN").GetInhalt(), "-10");
    EXPECT_EQ(P(t + ".HINWEIS_OBEN").GetInhalt(), "60");
    EXPECT_EQ(setzen(t + ".ALARM_UNTEN", "-25"), "-10");
    // A set read with the extended range keeps its values and accepts them again.
    neu(TEdition::orifmod_204);
    // Mantissa -2500 with exponent 2 is -25,00, the zeros being kept as digits read. The value
    // lies outside the normal range, so it survives only if the switch read with it counts.
    lesen("[O-RF1_Temperatur]\r\nErweiterteTemp_Inhalt=1\r\nUntererAlarm_Mantisse=-2500\r\nUntererAlarm_Exponent=2\r\n"
          "ObererAlarm_Mantisse=7000\r\nObererAlarm_Exponent=2\r\n");
    EXPECT_EQ(P(t + ".ALARM_UNTEN").GetInhalt(), "-25,00");
    EXPECT_EQ(P(t + ".ALARM_OBEN").GetInhalt(), "70,00");
    // Shows that the refresh after reading moved the limits themselves: -29 is within -30, -31 is
    // not, and the last accepted value stays.
    EXPECT_EQ(setzen(t + ".ALARM_UNTEN", "-29"), "-29");
    EXPECT_EQ(setzen(t + ".ALARM_UNTEN", "-31"), "-29");
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(Verhalten, ATextActsAsWhatTheItemMakesOfIt) {
    // One case: the switch set beforehand, the parameter, the text tried and the content it should
    // amount to.
    struct Fall {
        const char *Vorher, *Name, *Text, *Gleich;  // Vorher: set to "1" first; Gleich null: the content held
    };
    const Fall faelle[] = {
        {"UMWERTUNG.KZAHL_TYP", "UMWERTUNG.KZAHL_TYP", "abc", nullptr},
        {"ALLGEMEIN.UMWERTUNG_AKTIV", "ALLGEMEIN.UMWERTUNG_AKTIV", "ja", "0"},
        {"ALLGEMEIN.UMWERTUNG_AKTIV", "BLENDE.ZWEIFAHRTRICHTUNGEN", "ja", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Name) + " = " + f.Text);
        std::string zustand[2];
        // Run 0 sets the text under test, run 1 the content it should equal. Both start from a
        // fresh module, so a difference between the two states can only come from that one step.
        for (int i = 0; i < 2; ++i) {
            neu(TEdition::orifmod_204);
            m->SetGeladen(true);
            setzen(f.Vorher, "1");
            // Run 1 takes Gleich if there is one, else the content just held. "abc" for the method
            // is thus compared with setting 1 again, and "ja" for a switch with setting 0.
            setzen(f.Name, i == 0 ? f.Text : f.Gleich ? f.Gleich : P(f.Name).GetInhalt());
            zustand[i] = fwtest::ModulZustand(*m);
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

// The zb table through the dialog of the gas name, with the sample files.
TEST_F(Verhalten, ZbTableFilesAndTheirMessages) {
    // Captured by reference, so assigning a path here decides what the next dialog call picks.
    std::string gewaehlt;
    convmod::DateiAuswahlSetzen([&](const std::string& titel, const std::string& ordner, const std::string& filter) {
        EXPECT_EQ(titel, "Datei öffnen");
        EXPECT_EQ(filter, "Textdateien|*.txt|Alle Dateien|*.*");
        // The folder "gastables" beside the program.
        EXPECT_EQ(std::filesystem::path(ordner), std::filesystem::path(platform::programPath()).parent_path() / "gastables");
        return gewaehlt;
    });
    const std::string ordner = std::string(KIVO_DATA_DIR) + "/gastables/";
    auto& dialog = P("UMWERTUNG.DATEINAME_GASART");
    const std::string kz = "UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_";
    gewaehlt = ordner + "orifice_3x4.txt";
    // True means the table was taken over. The sample has three pressures as the first index and
    // four temperatures as the second, so its last value is 3, 4.
    ASSERT_TRUE(dialog.OnDialog(false));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(P("UMWERTUNG.DATEINAME_GASART").GetInhalt(), "Erdgas H Blende Probe");
    EXPECT_EQ(P("UMWERTUNG.PRUEFSUMME").GetInhalt(), "A1B2");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.ANZ_P_STUETZ").GetInhalt(), "3");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.ANZ_T_STUETZ").GetInhalt(), "4");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.STUETZSTELLEN_T.STUETZSTELLE_4").GetInhalt(), "30");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.STUETZSTELLEN_P.STUETZSTELLE_3").GetInhalt(), "70");
    EXPECT_EQ(P(kz + "3_4").GetInhalt(), "0,8512");
    EXPECT_EQ(P(kz + "1_1").GetInhalt(), "0,9811");
    // Counts the cells that are not "0" over the full 20 x 20 grid: 3 x 4 = 12, so nothing was
    // written beyond the shape of the file.
    int gefuellt = 0;
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j) gefuellt += P(kz + std::to_string(i) + "_" + std::to_string(j)).GetInhalt() != "0";
    EXPECT_EQ(gefuellt, 12);
    EXPECT_EQ(P(kz + "1_1").GetBezeichnung(), "zb 1, 1");
    // Each refused file shows its message and keeps the table.
    const struct {
        const char* Datei;
        const char* Meldung;
    } abgelehnt[] = {
        {"orifice_zeilen.txt", "falsche Anzahl Zeilen"},     {"orifice_spalten.txt", "falsche Anzahl Spalten"},
        {"orifice_temperatur.txt", "für Temperatur sind"},   {"orifice_druck.txt", "für Druck sind"},
        {"orifice_zb.txt", "nicht numerisch."},
    };
    // The good table stays loaded while the bad files are tried. A file must be checked completely
    // before anything is stored, or its first values would already have replaced the old ones.
    for (const auto& f : abgelehnt) {
        // Emptied per file so that exactly one message can be asserted for each.
        meldungen.clear();
        gewaehlt = ordner + f.Datei;
        EXPECT_FALSE(dialog.OnDialog(false)) << f.Datei;
        ASSERT_EQ(meldungen.size(), 1u) << f.Datei;
        EXPECT_NE(meldungen[0].find(f.Meldung), std::string::npos) << meldungen[0];
        EXPECT_EQ(P(kz + "3_4").GetInhalt(), "0,8512") << f.Datei;
        EXPECT_EQ(P("UMWERTUNG.DATEINAME_GASART").GetInhalt(), "Erdgas H Blende Probe") << f.Datei;
    }
    // Read-only and cancelled change nothing.
    gewaehlt = ordner + "orifice_3x4.txt";
    // The path is a good file, so the refusal comes from the read-only flag alone.
    EXPECT_FALSE(dialog.OnDialog(true));
    // An empty path is what the chooser gives when the user cancels.
    gewaehlt.clear();
    EXPECT_FALSE(dialog.OnDialog(false));
}

// Follows the exports through on, second direction on, refresh, off and refresh while off.
// Availability needs the measurement switch in every case, and the three exports of direction 2
// need the direction switch as well.
TEST_F(Verhalten, ExportAvailabilityAfterEachStep) {
    // 40 exports: 27 A, 3 of direction 1, 3 of direction 2, 7 A.
    const std::string an = std::string(30, '1') + "000" + std::string(7, '1');
    const std::string alle(40, '1'), keine(40, '0');
    // A new set has the measurement off, so no export is available.
    EXPECT_EQ(vorhanden(), keine);
    setzen("ALLGEMEIN.UMWERTUNG_AKTIV", "1");
    EXPECT_EQ(vorhanden(), an);
    EXPECT_FALSE(sichtbar("ALLGEMEIN.IMP_FR"));
    EXPECT_FALSE(sichtbar("ALLGEMEIN.INTERVNAME1_2"));
    setzen("BLENDE.ZWEIFAHRTRICHTUNGEN", "1");
    EXPECT_EQ(vorhanden(), alle);
    EXPECT_TRUE(sichtbar("ALLGEMEIN.IMP_FR1"));
    EXPECT_TRUE(sichtbar("ALLGEMEIN.TAGNAME1_2"));
    // The refresh works the state out from the contents and must arrive at what the single steps
    // gave.
    m->Aktualisieren();
    EXPECT_EQ(vorhanden(), alle);
    setzen("ALLGEMEIN.UMWERTUNG_AKTIV", "0");
    EXPECT_EQ(vorhanden(), keine);
    EXPECT_FALSE(sichtbar("BLENDE"));
    EXPECT_FALSE(sichtbar("ALLGEMEIN.AUFZ_INTERVALL"));
    // This archive switch is not among the entries hidden by switching off.
    EXPECT_TRUE(sichtbar("ALLGEMEIN.ARCHIV_MIT_m"));
    // The refresh shows direction 2 again while off, but offers nothing.
    m->Aktualisieren();
    EXPECT_EQ(vorhanden(), keine);
    EXPECT_TRUE(sichtbar("ALLGEMEIN.INTERVNAME1_2"));
    EXPECT_TRUE(sichtbar("ALLGEMEIN.IMP_FR"));
    EXPECT_FALSE(sichtbar("ALLGEMEIN.INTERVNAME1_1"));
    // The direction switch still acts while the measurement is off and hides its entries again.
    setzen("BLENDE.ZWEIFAHRTRICHTUNGEN", "0");
    EXPECT_FALSE(sichtbar("ALLGEMEIN.IMP_FR"));
    EXPECT_TRUE(m->IstAbgeschaltet());
}

TEST_F(Verhalten, ArchiveNamesNameTheirExports) {
    fw::TExportwert* x = nullptr;
    // Searches by item name, since the caption is what this test changes; empty places in the list
    // are passed over.
    for (fw::TExportwert* e : fw::ExportwertListe())
        if (e && e->ItemName == "Exp_Intervall_2") x = e;
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetBezeichnung(), "Intervall 1 FR2");
    EXPECT_EQ(P("ALLGEMEIN.INTERVNAME1_2").GetBezeichnung(), "Intervall 1 FR2");
    setzen("ALLGEMEIN.INTERVNAME1_2", "Messung Nord");
    EXPECT_EQ(x->GetBezeichnung(), "Messung Nord");
    // An empty name gives the export its default caption back, instead of leaving it without one.
    setzen("ALLGEMEIN.INTERVNAME1_2", "");
    EXPECT_EQ(x->GetBezeichnung(), "Intervall 1 FR2");
    // Names are cut to 19 characters.
    EXPECT_EQ(setzen("ALLGEMEIN.LOGNAME1", "Logbuch der Blende Nord 1"), "Logbuch der Blende ");
}

// The check works from both sides. With 4.7.0 on one switch, the same message is refused for the
// other, which stays at 0.0.0; 4.8.0 is taken, and then the first may not change to it. Each
// refusal keeps the old link and gives one message.
TEST_F(Verhalten, OneMessageMayNotSwitchBothDirections) {
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR", "4.7.0"), "4.7.0");
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR1", "4.7.0"), "0.0.0");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Sie können nicht die gleiche Meldung für das Umschalten auf beide Fahrtrichtungen verwenden!");
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR1", "4.8.0"), "4.8.0");
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR", "4.8.0"), "4.7.0");
    // Unlinking is always accepted; with the other unlinked, any message is.
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR1", "0.0.0"), "0.0.0");
    EXPECT_EQ(setzen("ALLGEMEIN.IMP_FR", "4.8.0"), "4.8.0");
    // Two refusals, two messages: the accepted links and the unlinking gave none.
    EXPECT_EQ(meldungen.size(), 2u);
}

// Linking the second transmitter shows its own entries and leaves the first one's hidden. The link
// itself is visible from the start, as it is the way to the rest.
TEST_F(Verhalten, TransmittersShowTheirNameplateOnlyWhileLinked) {
    EXPECT_FALSE(sichtbar("DiffDruck2.HERSTELLER"));
    EXPECT_TRUE(sichtbar("DiffDruck2.ImpEA"));
    setzen("DiffDruck2.ImpEA", "3.4.2");
    for (const char* n : {".HERSTELLER", ".BAUJAHR", ".TYP", ".FABRIKNR", ".RUECKSCHALTPKT", ".BAGATELL"})
        EXPECT_TRUE(sichtbar(std::string("DiffDruck2") + n)) << n;
    EXPECT_FALSE(sichtbar("DiffDruck1.BAGATELL"));
    // A link beginning with 0.0 counts as none even though its last part is not 0, so the
    // nameplate disappears.
    setzen("DiffDruck2.ImpEA", "0.0.2");
    EXPECT_FALSE(sichtbar("DiffDruck2.FABRIKNR"));
}

// Picks the orifice's table by the language of the deliverable. The pointer and its count have to
// come from the same language.
std::span<const fw::TStringEintrag> strings(const fw::TDeliverable& d) {
    return d.Sprache == fw::TSprache::Deutsch
               ? std::span<const fw::TStringEintrag>(orifmod::StringsDeutsch, orifmod::StringsDeutschAnzahl)
               : std::span<const fw::TStringEintrag>(orifmod::StringsEnglisch, orifmod::StringsEnglischAnzahl);
}

// The module of a deliverable in process as its library makes it, every entry bound.
std::unique_ptr<fw::TModul> modul(const fw::TDeliverable& d) {
    return fwtest::ModulImProzess(orifmod::Familie(), d, strings(d), orifmod::DeliverableErzeugen,
                                  fwtest::TMeldungen::Lassen);
}

// Every entry a deliverable's module makes is in its tree, so in the window
// and the print: a row a block left out of its display would be named here.
TEST(Deliverables, EveryEntryOfEveryDeliverableIsShown) {
    for (const fw::TDeliverable& d : orifmod::Deliverables) {
        SCOPED_TRACE(d.Name);
        auto m = modul(d);
        m->Aktualisieren();
        // Compared with an empty list rather than counted, so that a failure prints the names of
        // the entries left out.
        EXPECT_EQ(fwtest::NichtImBaum(m->GetParameterListe()), std::vector<std::string>{});
    }
}

// The converter's caption of a string number in that language; empty when
// its table lacks it.
std::string umwerterText(fw::TSprache Sprache, int Nummer) {
    const std::span<const fw::TStringEintrag> t =
        Sprache == fw::TSprache::Deutsch ? std::span(convmod::StringsDeutsch, convmod::StringsDeutschAnzahl)
                                         : std::span(convmod::StringsEnglisch, convmod::StringsEnglischAnzahl);
    for (const fw::TStringEintrag& e : t)
        if (e.Nummer == Nummer) return e.Text;
    return {};
}

// The transmitter blocks are the converter's tables with the orifice changes:
// every row the converter's newest edition has (but its own range switch) is
// a shown, bound, editable parameter of every orifice deliverable, in the
// table's order, with the converter's caption unless the orifice changes it,
// and a row added to the table comes along, captioned by the converter.
TEST(Deliverables, EveryConverterTransmitterRowIsAnOrificeParameter) {
    // Pairs a block's name with the converter's rows and the function that turns them into the
    // orifice's. The function is kept as a pointer so that it can be called again with a changed
    // table.
    struct TBlock {
        const char* Name;
        std::span<const convmod::TParamZeile> Umwerter;
        std::vector<convmod::TParamZeile> (*Orifice)(const orifmod::TOrifmodEdition&,
                                                    std::span<const convmod::TParamZeile>);
    };
    const TBlock bloecke[] = {{"DRUCKAUFNEHMER", convmod::DruckZeilen(), orifmod::DruckZeilen},
                              {"TEMPERATURAUFNEHMER", convmod::TempZeilen(), orifmod::TempZeilen}};
    const convmod::TConvmodEdition& u = orifmod::UmwerterEdition();
    for (const fw::TDeliverable& d : orifmod::Deliverables) {
        SCOPED_TRACE(d.Name);
        auto m = modul(d);
        const orifmod::TOrifmodEdition& e = orifmod::Familie().Von(static_cast<TEdition>(d.Edition));
        for (const TBlock& b : bloecke) {
            SCOPED_TRACE(b.Name);
            fw::TBasisParam* block = m->SucheParameter(b.Name);
            ASSERT_NE(block, nullptr);
            std::vector<std::string> gezeigt, umwerter;
            for (fw::TBasisParam* k : block->GetKinder()) gezeigt.push_back(k->Name);
            const std::vector<convmod::TParamZeile> orifice = b.Orifice(e, b.Umwerter);
            for (const convmod::TParamZeile& z : b.Umwerter) {
                // Leaves out rows the converter's newest edition lacks, and its range switch, for
                // which the orifice has an item and switch of its own.
                if (!fw::ZeileVorhanden(u, z.Nur, z.Ohne) || std::string_view(z.Name) == ".ERWTEMPBEREICH") continue;
                const std::string name = b.Name + std::string(z.Name);
                umwerter.push_back(name);
                auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
                // Null here means that no parameter has this name or that it is not an editable
                // kind; the lines below need it.
                ASSERT_NE(p, nullptr) << name;
                EXPECT_TRUE(p->HatItem()) << name;
                EXPECT_NE(p->Bearbeitungsart, fw::BearbeitungKeine) << name;
                // The converter's caption, or the orifice's string its change names.
                const auto o = std::find_if(orifice.begin(), orifice.end(), [&](const convmod::TParamZeile& r) {
                    return std::string_view(r.Name) == z.Name && r.Item == z.Item;
                });
                ASSERT_NE(o, orifice.end()) << name;
                // A different string number or a different text list counts as the orifice's own
                // caption, read from the current table. Otherwise the converter's table gives the
                // expected text.
                const bool geaendert = o->Bezeichnung != z.Bezeichnung || o->Texte != z.Texte;
                const std::string erwartet =
                    geaendert ? fw::LadeString(o->Bezeichnung) : umwerterText(d.Sprache, z.Bezeichnung);
                EXPECT_FALSE(erwartet.empty()) << name;
                EXPECT_EQ(p->Bezeichnung, erwartet) << name;
            }
            // In the converter's order, the orifice's own rows among them.
            std::erase_if(gezeigt, [&](const std::string& n) {
                return std::find(umwerter.begin(), umwerter.end(), n) == umwerter.end();
            });
            EXPECT_EQ(gezeigt, umwerter);
            // The row goes in second place rather than at the end, so a function that copies only
            // known positions would lose or displace it.
            std::vector<convmod::TParamZeile> mehr(b.Umwerter.begin(), b.Umwerter.end());
            mehr.insert(mehr.begin() + 1, {.Name = ".NEU", .Art = fw::TZeilenArt::Param, .Bezeichnung = 1,
                                           .Item = "Neu", .Hilfe = 7});
            const std::vector<convmod::TParamZeile> z = b.Orifice(e, mehr);
            const auto neu = std::find_if(z.begin(), z.end(), [](const auto& r) { return std::string_view(r.Name) == ".NEU"; });
            ASSERT_NE(neu, z.end());
            EXPECT_STREQ(neu->Item, "Neu");
            EXPECT_EQ(neu->Hilfe, 7);
            // Exactly one more than before: the new row is neither dropped nor doubled, and it
            // pushes out no other.
            EXPECT_EQ(z.size(), b.Orifice(e, b.Umwerter).size() + 1);
            // Built as the block builds it, captioned by a converter string the
            // orifice's table lacks.
            constexpr int kNurUmwerter = 393;
            // A precondition of the next step: the orifice's table has no text for this number, so
            // a caption can only come through UmwerterText.
            ASSERT_EQ(fw::LadeString(kNurUmwerter), "");
            // Index 1 is the invented row inserted above.
            mehr[1].Bezeichnung = kNurUmwerter;
            fw::TEintraege neuerBlock;
            // The vector behind the span is a temporary that lives until this call ends, so the
            // rows may be used while building but not kept by reference.
            neuerBlock.Bauen(u, fw::TBauplan{.Block = "NEU", .Objekt = "Druck", .Text = &orifmod::UmwerterText},
                             std::span<const convmod::TParamZeile>(b.Orifice(e, mehr)));
            ASSERT_NE(neuerBlock.P(".NEU"), nullptr);
            EXPECT_EQ(neuerBlock.P(".NEU")->Bezeichnung, umwerterText(d.Sprache, kNurUmwerter));
            EXPECT_FALSE(neuerBlock.P(".NEU")->Bezeichnung.empty());
        }
        // The pressure record is the converter's, item by item, with the
        // orifice's limits.
        std::vector<std::string> umwerter, orifice;
        // Names are compared in order, first between the two item lists and then against the
        // object built in the module. A reordered item would move every byte after it in the
        // image.
        for (const fw::TItemDef& i : convmod::DruckItems()) umwerter.emplace_back(i.Name);
        for (const fw::TItemDef& i : orifmod::ItemsDruck()) orifice.emplace_back(i.Name);
        EXPECT_EQ(orifice, umwerter);
        fw::TParamObjekt* druck = m->SucheObjekt("Druck");
        ASSERT_NE(druck, nullptr);
        ASSERT_EQ(druck->GetKinder().size(), umwerter.size());
        for (std::size_t i = 0; i < umwerter.size(); ++i)
            EXPECT_EQ(druck->GetKinder()[i].Item()->Name, umwerter[i]);
    }
}

// The gas-quality blocks are the converter's tables without the mole
// fractions, with the orifice changes: every converter row present there is
// a bound parameter of its block with the converter's caption unless the
// orifice changes it; only the group import is the orifice's own.
TEST(Deliverables, EveryConverterGasQualityRowIsAnOrificeParameter) {
    for (const fw::TDeliverable& d : orifmod::Deliverables) {
        SCOPED_TRACE(d.Name);
        auto m = modul(d);
        const orifmod::TOrifmodEdition& e = orifmod::Familie().Von(static_cast<TEdition>(d.Edition));
        orifmod::TPB_Gasbeschaffenheit& gbh =
            static_cast<orifmod::TWirkdruckUmwerterModul&>(*m).BlockUmwertung->Gasbeschaffenheit();
        struct TBlock {
            const char* Name;
            const orifmod::TPB_Zeilen& Block;
            std::span<const convmod::TParamZeile> Umwerter;
            std::vector<convmod::TParamZeile> Orifice;
            const convmod::TConvmodEdition& Edition;
        };
        // A copy of the converter's descriptor with both flags off, so that rows depending on them
        // do not count as present for the constant values.
        convmod::TConvmodEdition ohne = orifmod::UmwerterEdition();
        ohne.Zusammensetzung = ohne.Gruppenimport = false;
        const TBlock bloecke[] = {
            {"constant", gbh.Feste(), convmod::GbhWerteZeilen(), orifmod::FesteWerteZeilen(e), ohne},
            {"live", gbh.Lebende(), convmod::GbhImportZeilen(), orifmod::LebendeWerteZeilen(e),
             orifmod::GbhUmwerterEdition(e)},
        };
        for (const TBlock& b : bloecke) {
            SCOPED_TRACE(b.Name);
            std::vector<std::string> fehlt;
            std::size_t zeilen = 0;
            for (const convmod::TParamZeile& z : b.Umwerter) {
                if (!fw::ZeileVorhanden(b.Edition, z.Nur, z.Ohne)) continue;
                // The edition conditions are compared too, since rows of one name may stand in the
                // table more than once for different editions.
                const auto o = std::find_if(b.Orifice.begin(), b.Orifice.end(), [&](const convmod::TParamZeile& r) {
                    return std::string_view(r.Name) == z.Name && r.Item == z.Item && r.Nur == z.Nur && r.Ohne == z.Ohne;
                });
                if (o == b.Orifice.end()) {
                    fehlt.emplace_back(z.Name);
                    continue;
                }
                ++zeilen;
                fw::TParameter* p = b.Block.P(z.Name);
                ASSERT_NE(p, nullptr) << z.Name;
                EXPECT_TRUE(p->HatItem()) << z.Name;
                const bool geaendert = o->Bezeichnung != z.Bezeichnung || o->Texte != z.Texte;
                const std::string erwartet =
                    geaendert ? fw::LadeString(o->Bezeichnung) : umwerterText(d.Sprache, z.Bezeichnung);
                EXPECT_FALSE(erwartet.empty()) << z.Name;
                EXPECT_EQ(p->Bezeichnung, erwartet) << z.Name;
            }
            // Makes sure that the edition filter left something to compare; with no rows at all
            // the other checks would pass unseen.
            EXPECT_GT(zeilen + fehlt.size(), 0u);
            // With the group import the live block replaces the converter's .GRUPPE row by its
            // own; elsewhere nothing may be missing.
            EXPECT_EQ(fehlt, (std::string_view(b.Name) == "live" && e.GbhGruppe ? std::vector<std::string>{".GRUPPE"}
                                                                                : std::vector<std::string>{}));
        }
    }
}

// The orifice's limits of the converter's pressure items: the limits and the
// substitute value take up to 120, the hysteresis up to 100; a value above
// is refused.
TEST_F(Verhalten, ThePressureRecordHasTheOrificeLimits) {
    // Each entry first gets an accepted value and then one above its limit, so the value that
    // stays is the one just set.
    for (auto [name, wert, bleibt] :
         {std::tuple{".ALARM_OBEN", "120", "120"}, {".ALARM_OBEN", "121", "120"}, {".HINWEIS_OBEN", "119", "119"},
          {".HINWEIS_OBEN", "121", "119"}, {".ERSATZWERT", "120", "120"}, {".ERSATZWERT", "121", "120"},
          {".HYSTERESE", "100", "100"}, {".HYSTERESE", "101", "100"}})
        EXPECT_EQ(setzen(std::string("DRUCKAUFNEHMER") + name, wert), bleibt) << name << " " << wert;
}

// Which deliverables have each feature, as the editions' notes give them
// (oldest last): a feature from a deliverable on, for both instances.
TEST(Editionen, FeaturesPerDeliverable) {
    using S = std::set<std::string>;
    // Newest first, and the order carries meaning: bis cuts the list at a name, so a deliverable
    // in the wrong place would change several expected sets.
    const std::vector<std::string> folge = {"orifmod1_204", "orifmod2_204", "orifmod1_203", "orifmod2_203",
                                            "orifmod1_202", "orifmod1_201", "orifmod2_201", "orifmod1_105",
                                            "orifmod2_105", "orifmod1_104", "orifmod2_104", "orifmod1_103",
                                            "orifmod2_103", "orifmod1_102", "orifmod2_102", "orifmod1_101",
                                            "orifmod1_e"};
    // The newest ones down to and including that deliverable.
    const auto bis = [&](const std::string& letzte) {
        // The end is included: bis("orifmod2_203") gives the two of 2.0.4 and the two of 2.0.3. An
        // unknown name is reported and gives the whole list, without stepping past its end.
        const auto it = std::find(folge.begin(), folge.end(), letzte);
        EXPECT_NE(it, folge.end()) << letzte;
        return S(folge.begin(), it == folge.end() ? it : it + 1);
    };
    using E = orifmod::TOrifmodEdition;
    const struct {
        const char* Name;
        // A pointer to the flag, so one loop can read every feature from a descriptor.
        bool E::*Merkmal;
        S Mit;
    } tabelle[] = {
        {"Sutherland", &E::Sutherland, bis("orifmod2_203")},
        {"KiGrenzen", &E::KiGrenzen, bis("orifmod2_203")},
        {"KZahlTabelle", &E::KZahlTabelle, bis("orifmod1_202")},
        {"Verfahren8", &E::Verfahren8, {"orifmod1_204", "orifmod2_204", "orifmod1_105", "orifmod2_105"}},
        {"GasbeschaffenheitVerbergen", &E::GasbeschaffenheitVerbergen, bis("orifmod1_202")},
        {"DiffDruckOben", &E::DiffDruckOben, bis("orifmod2_201")},
        {"Typenschild", &E::Typenschild, bis("orifmod2_201")},
        {"SchalterJeRichtung", &E::SchalterJeRichtung, bis("orifmod2_201")},
        {"Abrechnungsarchiv", &E::Abrechnungsarchiv, bis("orifmod2_201")},
        {"GbhGruppe", &E::GbhGruppe, bis("orifmod2_201")},
        {"FaktorTexteAb264", &E::FaktorTexteAb264, bis("orifmod2_201")},
        {"FaktorenBerechnen", &E::FaktorenBerechnen, bis("orifmod2_104")},
        {"Abschaltregel", &E::Abschaltregel, bis("orifmod2_104")},
        {"Faktoren", &E::Faktoren, bis("orifmod2_103")},
        {"Druckbloecke", &E::Druckbloecke, bis("orifmod2_103")},
        {"FesteWerteBlock", &E::FesteWerteBlock, bis("orifmod2_103")},
        {"ArchivMit", &E::ArchivMit, bis("orifmod2_102")},
        {"Iso2003", &E::Iso2003, bis("orifmod2_102")},
    };
    // A misspelt name in an expected set would match no deliverable and go unnoticed in the
    // comparison below, so the names are looked up first.
    for (const auto& z : tabelle)
        for (const std::string& n : z.Mit)
            EXPECT_NE(orifmod::Familie().Deliverable(n), nullptr) << z.Name << " names " << n;
    std::size_t anzahl = 0;
    for (const fw::TDeliverable& d : orifmod::Deliverables) {
        ++anzahl;
        EXPECT_NE(std::find(folge.begin(), folge.end(), d.Name), folge.end()) << d.Name;
        const auto& e = orifmod::EditionVon(static_cast<TEdition>(d.Edition));
        // Checked in both directions: a flag that is set without being expected fails as well as a
        // missing one.
        for (const auto& z : tabelle) EXPECT_EQ(e.*z.Merkmal, z.Mit.count(d.Name) == 1) << z.Name << " " << d.Name;
        // Down to 2.0.2 four limits move, the English edition has no range, and the others move
        // the lower alarm alone.
        const auto bereich = bis("orifmod1_202").count(d.Name) ? orifmod::TTempBereich::VierGrenzen
                             : std::string(d.Name) == "orifmod1_e" ? orifmod::TTempBereich::Keiner
                                                                   : orifmod::TTempBereich::NurAlarmUnten;
        EXPECT_EQ(e.TempBereich, bereich) << d.Name;
        EXPECT_EQ(d.Sprache == fw::TSprache::Englisch, std::string(d.Name) == "orifmod1_e") << d.Name;
    }
    // Together with the search by name this shows that the list here and the deliverables agree,
    // with none left out.
    EXPECT_EQ(anzahl, folge.size());
}

// The measurement is never switched on here, so everything shown for the second direction depends
// on the direction switch alone.
TEST_F(Verhalten, Edition105FollowsTheSecondDirectionWithItsOneImportAlsoWhileOff) {
    neu(TEdition::orifmod_105);
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.IMP_FR"), nullptr);
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.PTBNAME1"), nullptr);
    EXPECT_FALSE(sichtbar("BLENDE.ImpFahrtrichtung"));
    setzen("BLENDE.ZWEIFAHRTRICHTUNGEN", "1");
    EXPECT_TRUE(sichtbar("BLENDE.ImpFahrtrichtung"));
    EXPECT_TRUE(sichtbar("ALLGEMEIN.INTERVNAME1_2"));
    // The refresh must come to the same result as the switch did.
    m->Aktualisieren();
    EXPECT_TRUE(sichtbar("BLENDE.ImpFahrtrichtung"));
    setzen("BLENDE.ZWEIFAHRTRICHTUNGEN", "0");
    EXPECT_FALSE(sichtbar("BLENDE.ImpFahrtrichtung"));
    // The transmitters are BLENDE's; switching off hides BLENDE, not them.
    EXPECT_NE(m->SucheParameter("DiffDruck2.ImpEA"), nullptr);
    // Live values one by one: the density import follows the density.
    const std::string g = "UMWERTUNG.GASBESCHAFFENHEIT";
    setzen("UMWERTUNG.KZAHL_TYP", "2");
    setzen(g + ".LEBENDE_GBH", "1");
    // The import stands directly under the gas-quality block, the fixed value of the same gas
    // under FESTE_WERTE; the names differ in that part alone.
    EXPECT_TRUE(sichtbar(g + ".RHON"));  // the density import
    // Method 8 needs N2 in place of the density, so the two checks below see one go and the other
    // come.
    setzen("UMWERTUNG.KZAHL_TYP", "8");
    EXPECT_FALSE(sichtbar(g + ".FESTE_WERTE.RHON"));
    EXPECT_TRUE(sichtbar(g + ".FESTE_WERTE.N2"));
    EXPECT_EQ(fw::InhaltAlsText(P("UMWERTUNG.KZAHL_TYP")), "AGA NX 19 mod");
    EXPECT_EQ(P("UMWERTUNG.FAKTOREN_BERECHNEN").GetBezeichnung(), "Automatische Umrechnungsfaktoren");
    EXPECT_EQ(P("UMWERTUNG.TEMP_VERBRENNUNG_E").GetBezeichnung(), "Temp. Verbrennung Zielzustand");
}

// Runs the three editions through off and on. Off prints nothing in any of them; whether off is
// also reported, and whether on prints through blocks, depends on the edition's flags. 1.0.2 has
// neither.
TEST_F(Verhalten, OlderEditionsPrintAndSwitchOffByTheirRules) {
    const struct {
        TEdition Edition;
        bool Abgeschaltet;  // off reports switched off
        bool Druckt;        // on prints its blocks
    } faelle[] = {{TEdition::orifmod_104, true, true},
                  {TEdition::orifmod_103, false, true},
                  {TEdition::orifmod_102, false, false}};
    for (const auto& f : faelle) {
        neu(f.Edition);
        EXPECT_EQ(m->IstAbgeschaltet(), f.Abgeschaltet) << static_cast<int>(f.Edition);
        EXPECT_TRUE(m->GetDruckbloecke(0).empty()) << static_cast<int>(f.Edition);
        setzen("ALLGEMEIN.UMWERTUNG_AKTIV", "1");
        EXPECT_FALSE(m->IstAbgeschaltet());
        EXPECT_EQ(m->GetDruckbloecke(0).empty(), !f.Druckt) << static_cast<int>(f.Edition);
    }
    // 1.0.2 names the constant values like the gas-quality block.
    EXPECT_NE(m->SucheParameter("UMWERTUNG.GASBESCHAFFENHEIT.HO"), nullptr);
    EXPECT_EQ(m->SucheParameter("UMWERTUNG.HON_U_FAKTOR"), nullptr);
    neu(TEdition::orifmod_101);
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.ARCHIV_MIT_E"), nullptr);
    // Without the 2003 standard two choices remain.
    EXPECT_EQ(P("BLENDE.ISOxx91").MoeglicheInhalte.size(), 2u);
}

TEST_F(Verhalten, TheSecondInstanceCarriesItsDigit) {
    m.reset();
    // Index 1 is the second instance, which brings digit 2, type 17 and key O-RF2. The digit also
    // goes into the parameter names, so those with a 1 must not exist.
    m = modulImProzess(TEdition::orifmod_105, 1, fw::TSprache::Deutsch,
                       {orifmod::StringsDeutsch, orifmod::StringsDeutschAnzahl});
    m->Aufloesen();
    EXPECT_EQ(m->GetSektionsPrefix(), "O-RF2");
    EXPECT_EQ(m->ModulId, 17);
    EXPECT_EQ(m->GetModulBezeichnung(), "Blendenmessung 2");
    for (const char* n : {"ALLGEMEIN.INTERVNAME2_1", "ALLGEMEIN.TAGNAME2_2", "ALLGEMEIN.LOGNAME2"})
        EXPECT_NE(m->SucheParameter(n), nullptr) << n;
    EXPECT_EQ(m->SucheParameter("ALLGEMEIN.INTERVNAME1_1"), nullptr);
    // The first 2 is the instance, the one after FR is the flow direction.
    EXPECT_EQ(P("ALLGEMEIN.STOERNAME2_2").GetBezeichnung(), "Störmengen 2 FR2");
}

// The module answers by its own instance, whatever converter module is made
// after it.
TEST_F(Verhalten, ItsInstanceStaysWhenAConverterModuleIsMade) {
    m.reset();
    m = modulImProzess(TEdition::orifmod_105, 1, fw::TSprache::Deutsch,
                       {orifmod::StringsDeutsch, orifmod::StringsDeutschAnzahl});
    m->Aufloesen();
    const convmod::TConvmodEdition& u = convmod::EditionVon(convmod::TEdition::convmod_205);
    // The converter is made with digit 1 while the orifice module with digit 2 is alive. Were the
    // instance kept in one place for both, the checks below would read the converter's.
    auto umwerter = convmod::ModulErzeugen(u, convmod::InstanzVon(u.Instanzen, 1));
    EXPECT_EQ(m->GetSektionsPrefix(), "O-RF2");
    EXPECT_EQ(m->GetModulBezeichnung(), "Blendenmessung 2");
}

TEST_F(Verhalten, TheEnglishEditionHasNoExtendedRange) {
    m.reset();
    m = modulImProzess(TEdition::orifmod_e, 0, fw::TSprache::Englisch,
                       {orifmod::StringsEnglisch, orifmod::StringsEnglischAnzahl});
    m->Aufloesen();
    m->Aktualisieren();
    EXPECT_EQ(m->GetModulBezeichnung(), "Orifice measurement 1");
    EXPECT_EQ(m->SucheParameter("TEMPERATURAUFNEHMER.ERWEITERTE_TEMP"), nullptr);
    // One item fewer than in the German editions, because the range switch has none here.
    EXPECT_EQ(m->SucheObjekt("Temperatur")->GetKinder().size(), 12u);
    // The normal limits apply for good: -25 is refused and 0 stays, -10 is the lowest value taken
    // and 61 is just above the highest, 60.
    EXPECT_EQ(setzen("TEMPERATURAUFNEHMER.ALARM_UNTEN", "-25"), "0");
    EXPECT_EQ(setzen("TEMPERATURAUFNEHMER.ALARM_UNTEN", "-10"), "-10");
    EXPECT_EQ(setzen("TEMPERATURAUFNEHMER.ALARM_OBEN", "61"), "0");
    EXPECT_EQ(P("BLENDE.ZWEIFAHRTRICHTUNGEN").GetBezeichnung(), "dual-stream");
    EXPECT_EQ(P("BLENDE.ISOxx91").MoeglicheInhalte.size(), 2u);
    setzen("BLENDE.ISOxx91", "1");
    EXPECT_EQ(fw::InhaltAlsText(P("BLENDE.ISOxx91")), "ISO 5167-1-91");
}

// Shows what 2.0.0 lacks against the newest edition: no zb table, no Sutherland constant, gas
// quality that stays visible for every method, and a range switch with a narrower effect.
TEST_F(Verhalten, Edition200KeepsTheGasQualityAndMovesOnlyTheLowerAlarm) {
    neu(TEdition::orifmod_200);
    EXPECT_EQ(m->SucheParameter("UMWERTUNG.KTABELLE"), nullptr);
    EXPECT_EQ(m->SucheParameter("UMWERTUNG.DATEINAME_GASART"), nullptr);
    EXPECT_EQ(m->SucheParameter("BLENDE.SUTHERLAND"), nullptr);
    EXPECT_EQ(P("UMWERTUNG.RHON_M_FAKTOR").GetBezeichnung(), "Faktor Normdichte");
    // Starts at 0 because this edition does not limit the exponent to 0.01 and above.
    EXPECT_EQ(P("BLENDE.KI").GetInhalt(), "0");
    const std::string g = "UMWERTUNG.GASBESCHAFFENHEIT";
    for (const char* v : {"1", "2", "3", "4", "5", "6"}) {
        setzen("UMWERTUNG.KZAHL_TYP", v);
        EXPECT_TRUE(sichtbar(g)) << v;
        EXPECT_TRUE(sichtbar(g + ".FESTE_WERTE.HO")) << v;
        EXPECT_EQ(sichtbar("UMWERTUNG.KZAHL_ERSATZ"), std::string(v) != "1") << v;
    }
    // The loop ended on method 6, which has no use for the density; the block around it is still
    // shown.
    EXPECT_EQ(sichtbar(g + ".FESTE_WERTE.RHON"), false);  // method 6
    setzen("UMWERTUNG.FAKTOREN_BERECHNEN", "1");
    EXPECT_FALSE(sichtbar("UMWERTUNG.HON_U_FAKTOR"));
    EXPECT_TRUE(sichtbar("UMWERTUNG.TEMP_VOLUMENMESSUNG"));
    const std::string t = "TEMPERATURAUFNEHMER";
    setzen(t + ".ERWEITERTE_TEMP", "1");
    // With the range on, the lower alarm accepts -25, while the lower hint at -25 and the upper
    // alarm at 70 are refused and keep 0.
    EXPECT_EQ(setzen(t + ".ALARM_UNTEN", "-25"), "-25");
    EXPECT_EQ(setzen(t + ".HINWEIS_UNTEN", "-25"), "0");
    EXPECT_EQ(setzen(t + ".ALARM_OBEN", "70"), "0");
    setzen(t + ".ERWEITERTE_TEMP", "0");
    EXPECT_EQ(P(t + ".ALARM_UNTEN").GetInhalt(), "-10");
}

TEST_F(Verhalten, Edition203HasNoMethod8) {
    neu(TEdition::orifmod_203);
    auto& gbh = static_cast<orifmod::TWirkdruckUmwerterModul&>(*m).BlockUmwertung->Gasbeschaffenheit();
    setzen("UMWERTUNG.KZAHL_TYP", "2");
    EXPECT_TRUE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.H2"));
    // 8 leaves the visibility as it was.
    gbh.KZahlVerfahrenGesetzt("8");
    EXPECT_TRUE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.H2"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.N2"));
    EXPECT_EQ(setzen("UMWERTUNG.KZAHL_TYP", "4"), "4");
    EXPECT_EQ(fw::InhaltAlsText(P("UMWERTUNG.KZAHL_TYP")), "AGA NX 19");
}

} // namespace
