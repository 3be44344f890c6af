/*
 * Checks the unit functions with tables of expected results: texts and groups per unit code,
 * conversion of values and of numeric texts, the change in decimals, and the list of units on
 * offer. Texts depend on the language table set last, and the offered list depends on what earlier
 * ChangeEinheit calls stored in the shared data. A test therefore sets the language or makes the
 * unit changes it relies on before it asks. Many expectations compare two functions with each
 * other, so a changed conversion factor, decimals entry or group has to stay consistent in both
 * directions.
 */
#include "framework/ueinheiten.h"
#include "testutil.h"

#include <cmath>
#include <utility>

namespace {

using FrameworkEinheiten = FrameworkTest;

TEST_F(FrameworkEinheiten, TextsAndGroups) {
    // Each row holds code, German text, English text and group. Codes 51, 54, 199, 208 and -1 have
    // no unit and expect an empty text with group 0, which pins the gaps and the outer edges of
    // the code range.
    struct { int code; const char* de; const char* en; int gruppe; } faelle[] = {
        {0, "<keine Einheit>", "<no phys. unit>", 0},
        {1, "bar", "bar", 1000},
        {2, "mbar", "mbar", 1000},
        {3, "°C", "°C", 1001},
        {4, "m³/h", "m³/h", 1002},
        {5, "kg/m³", "kg/m³", 1003},
        {6, "kWh/m³", "kWh/m³", 1004},
        {7, "kWh", "kWh", 1005},
        {8, "Mol %", "Mol %", 1006},
        {9, "m³", "m³", 1007},
        {10, "m", "m", 1008},
        {11, "mm", "mm", 1008},
        {12, "%", "%", 1009},
        {13, "mg/m³", "mg/m³", 1006},
        {14, "kW", "kW", 1010},
        {15, "MJ", "MJ", 1005},
        {16, "MJ/m³", "MJ/m³", 1004},
        {17, "(hex)", "(hex)", 1111},
        {18, "MJ/h", "MJ/h", 1010},
        {19, "GJ", "GJ", 1005},
        {20, "GJ/h", "GJ/h", 1010},
        {21, "GJ/m³", "GJ/m³", 1004},
        {22, "ms", "ms", 1011},
        {23, "Imp./m³", "pulses/m³", 1111},
        {24, "Uhr", "o'clock", 1111},
        {25, "Hz", "Hz", 1111},
        {26, "mA", "mA", 1111},
        {27, "Ohm", "Ohm", 1111},
        {28, "* Qbmax", "* Qmax", 1111},
        {29, "Min.", "min.", 1011},
        {30, "Sek.", "sec.", 1011},
        {31, "K", "K", 1001},
        {32, "* Qbmin", "* Qmin", 1111},
        {33, "*1", "*1", 0},
        {34, "<Text>", "<Text>", 1111},
        {35, "Imp./", "pulses/", 1111},
        {36, "...", "...", 1111},
        {37, "kg", "kg", 1012},
        {38, "kg/h", "kg/h", 1013},
        {39, "V", "V", 1111},
        {40, "kPa", "kPa", 1000},
        {41, "mW/(m*K)", "mW/(m*K)", 1111},
        {42, "BTU", "BTU", 1005},
        {43, "BTU/scf", "BTU/scf", 1004},
        {44, "BTU/h", "BTU/h", 1010},
        {45, "lb/scf", "lb/scf", 1003},
        {46, "%uEG", "%LEL", 1009},
        {47, "l", "l", 1007},
        {48, "l/h", "l/h", 1002},
        {49, "m/s", "m/s", 0},
        {50, "kcal/m3", "kcal/m3", 1004},
        {51, "", "", 0},
        {52, "* Qm min", "* Qm min", 1111},
        {53, "* Qm max", "* Qm max", 1111},
        {54, "", "", 0},
        {199, "", "", 0},
        {200, "Imp./kWh", "pulses/kWh", 0},
        {201, "Imp./MJ", "pulses/MJ", 0},
        {202, "Imp./GJ", "pulses/GJ", 0},
        {203, "Imp./kg", "pulses/kg", 0},
        {204, "h", "h", 0},
        {205, "Tag(e)", "day(s)", 0},
        {206, "Imp./BTU", "pulses/BTU", 0},
        {207, "Imp./l", "pulses/l", 0},
        {208, "", "", 0},
        {-1, "", "", 0},
    };
    for (const auto& f : faelle) {
        // The language is switched inside the loop because EinheitText answers from the table set
        // last; each row is read once under either language.
        fw::StringTabelleSetzen(fw::TSprache::Deutsch);
        EXPECT_EQ(fw::EinheitText(f.code), f.de) << f.code;
        fw::StringTabelleSetzen(fw::TSprache::Englisch);
        EXPECT_EQ(fw::EinheitText(f.code), f.en) << f.code;
        EXPECT_EQ(fw::EinheitGruppe(f.code), f.gruppe) << f.code;
    }
}

TEST_F(FrameworkEinheiten, ThePlugInsOwnTableWins) {
    // The text of code 1 is looked up under key 10002. An entry of the plug-in replaces the
    // framework's text for that key, while code 2, absent here, still gets the framework's "mbar".
    static constexpr fw::TStringEintrag eigene[] = {{10002, "Bar"}};
    fw::StringTabelleSetzen(fw::TSprache::Deutsch, eigene);
    EXPECT_EQ(fw::EinheitText(1), "Bar");
    EXPECT_EQ(fw::EinheitText(2), "mbar");
}

TEST_F(FrameworkEinheiten, GruppeVonEinheitText) {
    // The argument is a unit code written as text, not a caption: "16" is MJ/m³ and gives group
    // 1004. Text that is no number falls back to "0", the group of code 0.
    EXPECT_EQ(fw::GruppeVonEinheitText("16"), "1004");
    EXPECT_EQ(fw::GruppeVonEinheitText(""), "0");
    EXPECT_EQ(fw::GruppeVonEinheitText("abc"), "0");
    EXPECT_EQ(fw::GruppeVonEinheitText("40"), "1000");
}

TEST_F(FrameworkEinheiten, Conversions) {
    // The last column is the change in decimals that goes with the conversion: 1.5 bar become 1500
    // mbar and lose three decimals, 25 mbar become 2.5 kPa and gain one. Conversion is not bound
    // to the group: 13 and 45 belong to groups 1006 and 1003 and still convert.
    struct { int von, nach; long double wert, ergebnis; int stellen; } faelle[] = {
        {3, 31, 0, 273.15L, 0},
        {31, 3, 273.15L, 0, 0},
        {1, 2, 1.5L, 1500, -3},
        {2, 40, 25, 2.5L, 1},
        {6, 16, 10, 36, -1},
        {6, 43, 1, 26.8391919932L * 3.6L, -2},
        {7, 42, 1, 3.6L / 0.00105505585262L, -3},
        {21, 50, 1, 1000 / 0.0041868L, -6},
        {13, 45, 1000000, 0.0624279606L, 8},
        {45, 13, 0.0624279606L, 1000000, -8},
        {22, 29, 60000, 1, 5},
        {206, 202, 1, 1000 / 0.00105505585262L, -5},
        {9, 47, 7, 7, 0},   // cubic metres to litres: no conversion
        {5, 5, 7, 7, 0},
    };
    for (const auto& f : faelle) {
        long double w = f.wert;
        fw::EinheitUmrechnen(w, f.von, f.nach);
        // The tolerance is relative, with a small absolute part added because the row from 273.15
        // K to 0 °C expects zero and would otherwise allow no rounding error.
        EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.ergebnis), 1e-9 * std::fabs(static_cast<double>(f.ergebnis)) + 1e-12)
            << f.von << "->" << f.nach;
        EXPECT_EQ(fw::NachkommastellenAenderung(f.von, f.nach), f.stellen) << f.von << "->" << f.nach;
    }
}

TEST_F(FrameworkEinheiten, EveryConversionHasItsInverse) {
    // Both directions of a pair undo each other and their decimals changes cancel,
    // except MJ/h and BTU/h, whose table gives -3 and 2.
    int paare = 0;
    for (int von = 0; von <= 210; ++von)
        for (int nach = 0; nach <= 210; ++nach) {
            if (von == nach) continue;
            long double w = 123.456L;
            fw::EinheitUmrechnen(w, von, nach);
            // A pair counts as convertible when the value or the decimals change. The exact
            // comparison works because an unconverted value is left untouched; 9 to 47 changes
            // neither and is skipped.
            const bool hin = w != 123.456L || fw::NachkommastellenAenderung(von, nach) != 0;
            if (!hin) continue;
            ++paare;
            fw::EinheitUmrechnen(w, nach, von);
            EXPECT_NEAR(static_cast<double>(w), 123.456, 1e-9) << von << "<->" << nach;
            const bool ausnahme = (von == 18 && nach == 44) || (von == 44 && nach == 18);
            EXPECT_EQ(fw::NachkommastellenAenderung(von, nach) + fw::NachkommastellenAenderung(nach, von),
                      ausnahme ? -1 : 0)
                << von << "<->" << nach;
        }
    // Both directions are counted, so 78 stands for 39 pairs of units. Adding a conversion changes
    // this number.
    EXPECT_EQ(paare, 78);
}

TEST_F(FrameworkEinheiten, DecimalsAfterAConversionStayWithinZeroToNine) {
    EXPECT_EQ(fw::NachkommastellenNachUmrechnung(2, 1, 2), 0);   // 2 - 3
    EXPECT_EQ(fw::NachkommastellenNachUmrechnung(3, 1, 2), 0);
    EXPECT_EQ(fw::NachkommastellenNachUmrechnung(4, 1, 2), 1);
    EXPECT_EQ(fw::NachkommastellenNachUmrechnung(5, 13, 5), 9);  // 5 + 6
    // No conversion exists for this pair, so the two decimals stay.
    EXPECT_EQ(fw::NachkommastellenNachUmrechnung(2, 9, 47), 2);
}

TEST_F(FrameworkEinheiten, TextEinheitUmrechnen) {
    // Input may use comma or point, the result uses a comma. The second column limits the length
    // of the result: 1 MJ/m³ is 0.2777... kWh/m³, and with four characters it is cut to "0,27",
    // not rounded to "0,28". Text that is no number stays as it is.
    struct { const char* text; int max, von, nach; const char* ergebnis; } faelle[] = {
        {"1,5", 255, 1, 2, "1500"},
        {"1.5", 255, 1, 2, "1500"},
        {"0", 255, 3, 31, "273,15"},
        {"abc", 255, 1, 2, "abc"},
        {"", 255, 1, 2, ""},
        {"1", 255, 6, 16, "3,6"},
        {"1", 4, 16, 6, "0,27"},
        {"12", 255, 9, 47, "12"},
    };
    for (const auto& f : faelle) {
        std::string t = f.text;
        fw::TextEinheitUmrechnen(t, f.max, f.von, f.nach);
        EXPECT_EQ(t, f.ergebnis) << f.text << " " << f.von << "->" << f.nach;
    }
}

// Reduces lines such as "1=bar" to their codes, so the order can be compared independently of the
// language.
std::vector<int> codes(const std::vector<std::string>& zeilen) {
    std::vector<int> out;
    for (const auto& z : zeilen) out.push_back(std::stoi(z.substr(0, z.find('='))));
    return out;
}

TEST_F(FrameworkEinheiten, OfferedUnitsInGroupOrder) {
    // Pressure, temperature, flow, density, none, concentration, percentage, power,
    // mass flow, length, volume, heating value, energy, mass.
    EXPECT_EQ(codes(fw::AngeboteneEinheiten()),
              (std::vector<int>{1, 2, 3, 31, 4, 5, 0, 33, 8, 13, 12, 14, 10, 11, 9, 6, 7}));
    EXPECT_EQ(fw::AngeboteneEinheiten().front(), "1=bar");

    // With 9999 as the first argument the second one sets the highest code on offer. The newly
    // offered codes join their groups instead of going to the end: 40 follows 2, 48 follows 4.
    fw::ChangeEinheit(9999, 50);
    EXPECT_EQ(codes(fw::AngeboteneEinheiten()),
              (std::vector<int>{1, 2, 40, 3, 31, 4, 48, 5, 0, 33, 49, 8, 13, 12, 46, 14, 38, 10, 11, 9,
                                47, 6, 7, 37}));
}

TEST_F(FrameworkEinheiten, ChangeEinheitSetsTheCurrentUnits) {
    std::vector<std::pair<int, int>> weiter;
    const auto merken = [&](int a, int n) { weiter.emplace_back(a, n); };

    // The callback receives every change as a pair, but this special call is passed on as {9999,
    // 9999}, without the 40.
    fw::ChangeEinheit(9999, 40, merken);
    // The reference shows the live data, so the checks after the later calls need no new fetch.
    const fw::TDaten& d = fw::Daten();
    EXPECT_EQ(d.HoechsteAngeboteneEinheit, 40);
    EXPECT_EQ(d.AktuelleDichteEinheit, 5);
    EXPECT_EQ(d.AktuelleBrennwertEinheit, 6);
    EXPECT_EQ(d.AktuelleEnergieEinheit, 7);
    EXPECT_EQ(d.AktuelleLeistungsEinheit, 14);

    fw::ChangeEinheit(6, 16, merken);
    fw::ChangeEinheit(7, 42, merken);
    fw::ChangeEinheit(14, 20, merken);
    fw::ChangeEinheit(5, 45, merken);
    fw::ChangeEinheit(6, 50, merken);  // never the current heating-value unit
    EXPECT_EQ(d.AktuelleBrennwertEinheit, 16);
    EXPECT_EQ(d.AktuelleEnergieEinheit, 42);
    EXPECT_EQ(d.AktuelleLeistungsEinheit, 20);
    EXPECT_EQ(d.AktuelleDichteEinheit, 45);
    // The change to 50 is passed on too, although it left the current heating-value unit at 16.
    EXPECT_EQ(weiter, (std::vector<std::pair<int, int>>{{9999, 9999}, {6, 16}, {7, 42}, {14, 20}, {5, 45}, {6, 50}}));

    // Raising the limit to 50 rules it out as the reason for the missing code 50. Of the
    // heating-value units just the current one, 16, is offered, so 6 has dropped out as well.
    fw::ChangeEinheit(9999, 50);
    const auto angebot = codes(fw::AngeboteneEinheiten());
    EXPECT_NE(std::find(angebot.begin(), angebot.end(), 16), angebot.end());
    EXPECT_EQ(std::find(angebot.begin(), angebot.end(), 6), angebot.end());
    EXPECT_EQ(std::find(angebot.begin(), angebot.end(), 50), angebot.end());
}

// The smallest choice list EinheitenAuflisten can fill. It starts with an old entry, so the
// comparison fails unless the list is cleared before filling.
struct Auswahl {
    std::vector<std::string> werte{"alt=alt"};
    void WerteLoeschen() { werte.clear(); }
    void WertHinzufuegen(const std::string& zeile) { werte.push_back(zeile); }
};

TEST_F(FrameworkEinheiten, EinheitenAuflistenFillsAChoiceList) {
    Auswahl a;
    fw::EinheitenAuflisten(a);
    EXPECT_EQ(a.werte, fw::AngeboteneEinheiten());
    EXPECT_EQ(a.werte.back(), "7=kWh");
}

} // namespace
