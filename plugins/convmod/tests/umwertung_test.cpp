// The conversion block in the test's own process: what shows for every
// k-number method with transmitters, energy, mass, Coriolis meter, live values
// and flow directions; the limit pairs; the table file through the dialog; the
// print of the conversion.
#include "platform/paths.h"
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_dateiauswahl.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"
#include "plugins/convmod/u_pb_umwertung.h"
#include "plugins/convmod/u_pd_umwertung.h"

#include "framework/testing/golden.h"
#include "framework/testing/tempordner.h"
#include "framework/u_druckparameter.h"
#include "framework/umeldung.h"
#include "framework/uparameter.h"
#include "framework/uparamobjekt.h"
#include "platform/inifile.h"
#include "kit/FmModernDlg.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using convmod::TEdition;

// Each test gets its own module, built in this process, so no state set by one test reaches the
// next through it. Tests steer it by writing parameters and archive items and then read back
// visibility, content and captions.
class Umwertung : public ::testing::Test {
protected:
    // The static_cast is unchecked: it relies on ModulImProzess returning a TLegalconvoffModul for
    // convmod_205. Another edition here needs that type checked first. The refresh runs once so
    // that tests which never call zustand also start from an updated module.
    void SetUp() override {
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
        u = static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockUmwertung.get();
        g = &u->Gasbeschaffenheit();
    }
    // The file picker and the message display are set through free functions and outlive the
    // module. The table test installs a picker that captures its locals by reference, so it has to
    // be removed here before another test could call it.
    void TearDown() override {
        convmod::DateiAuswahlSetzen({});
        fw::MeldungsAnzeigeSetzen({});
        m.reset();
    }
    // Looks in the module first and then in the conversion block, so names known only to the block
    // are found too. A missing name records a failure and yields a shared dummy, which lets the
    // test run on without dereferencing null. The dummy is static, so content written to it stays
    // for later failed lookups.
    fw::TBasisParam& P(const std::string& name) {
        fw::TBasisParam* p = m->SucheParameter(name);
        if (!p) p = u->SucheNachName(name);
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    bool sichtbar(const std::string& name) { return P(name).GetSichtbar(); }
    // Writes the attribute on the archive object's item directly instead of going through a
    // parameter; zustand follows it with a refresh.
    void archiv(const char* item, const char* wert) {
        m->SucheObjekt("Archiv")->SucheItem(item)->SetAttribut("Inhalt", wert);
    }
    // Sets the state and refreshes the module as the host does.
    void zustand(int verfahren, bool verbunden, bool energie, bool masse, bool coriolis, bool lebend, bool zwei) {
        // Energy and mass are archive items, while the Coriolis meter and the two directions are
        // parameters of the module.
        archiv("BerechnungVe", energie ? "1" : "0");
        archiv("BerechnungVm", masse ? "1" : "0");
        P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt(coriolis ? "1" : "0");
        P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt(zwei ? "1" : "0");
        // An import group of 0.0.0 stands for a transmitter that is not linked. Pressure and
        // temperature are linked or unlinked together here; the temperature side alone is varied
        // later through TemperaturaufnehmerMelden.
        P("DRUCKAUFNEHMER.IMP_GRUPPE").SetInhalt(verbunden ? "5.1.1" : "0.0.0");
        P("TEMPERATURAUFNEHMER.IMP_GRUPPE").SetInhalt(verbunden ? "5.2.3" : "0.0.0");
        m->SucheObjekt("Mengenumwerter")->SucheItem("KTyp")->SetAttribut("Inhalt", std::to_string(verfahren));
        // This is only the requested switch position. Once zustand returns, the switch can read 0
        // although 1 was written, as with method 9 without energy and mass, so tests read the
        // content back.
        P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").SetInhalt(lebend ? "1" : "0");
        m->Aktualisieren();
    }
    // Owns the whole tree. The two pointers below lead into it and dangle once TearDown has reset
    // it.
    std::unique_ptr<fw::TModul> m;
    convmod::TPB_Umwertung* u = nullptr;
    convmod::TPB_Gasbeschaffenheit* g = nullptr;
};

constexpr const char* kWerte[] = {".HO", ".RHON", ".CO2", ".H2", ".N2", ".DV", ".xCH4", ".xEthen"};

// Runs 10 methods times 64 combinations of six flags, giving 640 lines below one header line, and
// compares them as a single text.
TEST_F(Umwertung, WhatShowsForEveryMethodAndState) {
    // Columns: the conversion block's own entries, the gas-quality block and
    // its switch and strategy, the limit block, the fixed blocks' values, the
    // live blocks; then the switch's content and the direction-1 caption.
    const char* eigene[] = {".HON_U_FAKTOR", ".HON_E_FAKTOR", ".TEMP_VOLUMENMESSUNG", ".DATEINAME_GASART",
                            "UMWERTUNGHON_TABELLE", "UMWERTUNGRHON_TABELLE", ".KZAHL_KONST", ".KZAHL_KONST_FR2",
                            ".KZAHL_ERSATZ"};
    // The header names the columns in the order in which the loop below appends the digits, so the
    // two have to be changed together.
    std::string text = "# method linked energy mass coriolis live two: ";
    for (const char* e : eigene) text += std::string(e) + " ";
    text += "GBH LEBENDE_GBH STRATEGIE AGA8 FEST1(";
    for (const char* w : kWerte) text += std::string(w) + " ";
    text += ") FEST2 (same) LIVE1 LIVE2 | live content | caption\n";
    for (int v = 0; v <= 9; ++v)
        for (int bits = 0; bits < 64; ++bits) {
            // Bit 0 is the first flag and bit 5 the last, and the flags are printed in that same
            // order. For example, bits = 19 is 1 + 2 + 16: linked, energy and live, printed as
            // 110010.
            const bool verbunden = bits & 1, energie = bits & 2, masse = bits & 4, coriolis = bits & 8,
                       lebend = bits & 16, zwei = bits & 32;
            zustand(v, verbunden, energie, masse, coriolis, lebend, zwei);
            auto b = [](bool x) { return x ? '1' : '0'; };
            std::string z = std::to_string(v) + " " + b(verbunden) + b(energie) + b(masse) + b(coriolis) + b(lebend) +
                            b(zwei) + ": ";
            // Names with a leading dot are suffixes of UMWERTUNG; the two table entries carry no
            // dot and are already full names.
            for (const char* e : eigene) z += b(sichtbar(e[0] == '.' ? std::string("UMWERTUNG") + e : e));
            z += std::string(" ") + b(g->GetSichtbar()) + b(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH")) +
                 b(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE")) + b(g->Aga8().GetSichtbar()) + " ";
            // Each direction contributes nine digits: the fixed block itself, then its eight
            // values in kWerte order. A value's own flag is printed even when its block is hidden.
            for (int r = 1; r <= 2; ++r) {
                z += b(g->Feste(r)->GetSichtbar());
                for (const char* w : kWerte) z += b(g->Feste(r)->Wert(w)->GetSichtbar());
                z += " ";
            }
            // The empty string comes first because adding two chars directly would add their codes
            // as integers instead of joining them. The switch content is read after the refresh,
            // so a position that was taken back shows up as 0.
            z += std::string() + b(g->Lebende(1)->GetSichtbar()) + b(g->Lebende(2)->GetSichtbar()) + " | " +
                 P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").GetInhalt() + " | " + g->Feste(1)->GetBezeichnung() +
                 "/" + g->Feste(1)->Wert(".xC2H6")->Bezeichnung + "\n";
            text += z;
        }
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "sichtbarkeit_205", text);
}

TEST_F(Umwertung, TheCasesNamedForTheMethods) {
    const std::string f1 = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE";
    // Gives one digit for each kWerte entry of the fixed block of direction r, 1 for shown.
    auto feste = [&](int r) {
        std::string s;
        for (const char* w : kWerte) s += g->Feste(r)->Wert(w)->GetSichtbar() ? '1' : '0';
        return s;
    };
    // Method 2, constant, one direction: heating value, density, CO2 and H2 of direction 1.
    zustand(2, true, true, true, false, false, false);
    EXPECT_TRUE(g->GetSichtbar());
    EXPECT_EQ(feste(1), "11110000");
    EXPECT_FALSE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE"));
    EXPECT_FALSE(g->Lebende(1)->GetSichtbar());
    EXPECT_FALSE(g->Lebende(2)->GetSichtbar());
    EXPECT_FALSE(g->Feste(2)->GetSichtbar());
    // The trailing blank belongs to the caption; the print test looks for it as well.
    EXPECT_EQ(g->Feste(1)->GetBezeichnung(), "Konstante Werte ");
    EXPECT_TRUE(sichtbar("UMWERTUNG.KZAHL_ERSATZ"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.DATEINAME_GASART"));
    // Two directions with live values: both live blocks, the substitute caption, no FR2 fixed block.
    zustand(2, true, true, true, false, true, true);
    EXPECT_TRUE(g->Lebende(1)->GetSichtbar());
    EXPECT_TRUE(g->Lebende(2)->GetSichtbar());
    EXPECT_FALSE(g->Feste(2)->GetSichtbar());
    EXPECT_EQ(g->Feste(1)->GetBezeichnung(), "Ersatzwerte");
    // Method 9 with neither energy nor mass: the gas-quality block is hidden.
    zustand(9, true, false, false, false, true, false);
    EXPECT_FALSE(g->GetSichtbar());
    // The state asked for live values, yet the switch reads 0 while the block is hidden.
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").GetInhalt(), "0");
    // Method 9 with energy only: the table file and heating value.
    zustand(9, true, true, false, false, false, false);
    EXPECT_TRUE(sichtbar("UMWERTUNG.DATEINAME_GASART"));
    EXPECT_TRUE(sichtbar("UMWERTUNG.PRUEFSUMME"));
    EXPECT_TRUE(sichtbar("UMWERTUNGHON_TABELLE"));
    // Mass is off in this state, so the density table stays hidden while the heating-value table
    // shows.
    EXPECT_FALSE(sichtbar("UMWERTUNGRHON_TABELLE"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.KZAHL_ERSATZ"));
    // Method 1, energy on, no Coriolis: only the heating value; live values off.
    zustand(1, true, true, false, false, true, false);
    EXPECT_EQ(feste(1), "10000000");
    // Live values were requested here too; for method 1 without a Coriolis meter the switch falls
    // back to 0 and is hidden.
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").GetInhalt(), "0");
    EXPECT_FALSE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH"));
    EXPECT_TRUE(sichtbar("UMWERTUNG.KZAHL_KONST"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.KZAHL_KONST_FR2"));
    // With a Coriolis meter the switch stays and shows.
    zustand(1, true, true, false, true, true, false);
    EXPECT_EQ(P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").GetInhalt(), "1");
    EXPECT_TRUE(sichtbar("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH"));
    // Two directions switched on show the constant of direction 2 at once.
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("1");
    // No Aktualisieren runs in between: the parameter change alone has to update the visibility.
    EXPECT_TRUE(sichtbar("UMWERTUNG.KZAHL_KONST_FR2"));
    // Method 7 constant: the main composition with merged captions; live values show the extra components.
    zustand(7, true, true, true, false, false, false);
    // By kWerte position, .HO, .RHON, .CO2, .H2, .N2 and .xCH4 show, while .DV and .xEthen are
    // hidden.
    EXPECT_EQ(feste(1), "11111010");
    EXPECT_TRUE(g->Aga8().GetSichtbar());
    EXPECT_EQ(g->Feste(1)->Wert(".xnC5H12")->Bezeichnung, "nC5H12 + neoC5H12");
    EXPECT_EQ(g->Feste(1)->Wert(".xC3H8")->Bezeichnung, "C3H8 + C3H6");
    P("UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH").SetInhalt("1");
    // Only the last digit flips: .xEthen now has its own entry, so the C2H6 caption stands alone
    // again. This too has to happen without a refresh.
    EXPECT_EQ(feste(1), "11111011");
    EXPECT_EQ(g->Feste(1)->Wert(".xC2H6")->Bezeichnung, "C2H6");
    // Factors: automatic, manual with and without a linked temperature import.
    P("UMWERTUNG.FAKTOREN_BERECHNEN").SetInhalt("1");
    EXPECT_FALSE(sichtbar("UMWERTUNG.HON_U_FAKTOR"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.HON_E_FAKTOR"));
    EXPECT_TRUE(sichtbar("UMWERTUNG.TEMP_VERBRENNUNG_E"));
    P("UMWERTUNG.FAKTOREN_BERECHNEN").SetInhalt("0");
    EXPECT_TRUE(sichtbar("UMWERTUNG.RHON_U_FAKTOR"));
    EXPECT_FALSE(sichtbar("UMWERTUNG.TEMP_VERBRENNUNG_E"));
    // Reports the temperature transmitter as gone through the module's interface, leaving the
    // import group as it was. With the factors still manual, the _U_ factor gives way to the _M_
    // factor.
    dynamic_cast<convmod::IUmwerterModul*>(m.get())->TemperaturaufnehmerMelden(false);
    EXPECT_FALSE(sichtbar("UMWERTUNG.RHON_U_FAKTOR"));
    EXPECT_TRUE(sichtbar("UMWERTUNG.RHON_M_FAKTOR"));
}

// A write that would put a minimum above its maximum is refused and the old content stays; it is
// not clamped to the other limit. Equal limits are allowed.
TEST_F(Umwertung, LimitPairsStayOrdered) {
    fw::TBasisParam& unten = P("UMWERTUNG.HINWEIS_UNTEN");
    fw::TBasisParam& oben = P("UMWERTUNG.HINWEIS_OBEN");
    // The upper limit is set first so that the writes to the lower one are measured against a
    // known 50: 10 fits, 100 is refused and leaves 10, and 50 is accepted as equal.
    oben.SetInhalt("50");
    unten.SetInhalt("10");
    unten.SetInhalt("100");
    EXPECT_EQ(unten.GetInhalt(), "10");
    unten.SetInhalt("50");
    EXPECT_EQ(unten.GetInhalt(), "50");
    oben.SetInhalt("49");
    EXPECT_EQ(oben.GetInhalt(), "50");
    fw::TBasisParam& min = P("GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MIN");
    fw::TBasisParam& max = P("GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MAX");
    max.SetInhalt("100");
    min.SetInhalt("80");
    EXPECT_EQ(min.GetInhalt(), "80");
    min.SetInhalt("100");
    EXPECT_EQ(min.GetInhalt(), "100");
    // Contents use a decimal comma. This value lies just above the maximum of 100, whereas exactly
    // 100 was accepted before.
    min.SetInhalt("100,1");
    EXPECT_EQ(min.GetInhalt(), "100");
    max.SetInhalt("99");
    EXPECT_EQ(max.GetInhalt(), "100");
    // The limit block lists each maximum before its minimum.
    const fw::TParamListe k = g->Aga8().GetKinder();
    // Ten pairs. The size is asserted because the fixed indexes below would otherwise read past
    // the end.
    ASSERT_EQ(k.size(), 20u);
    EXPECT_EQ(k[0]->Name, "GASBESCHAFFENHEIT.AGA8GRENZEN.CH4_MAX");
    EXPECT_EQ(k[19]->Name, "GASBESCHAFFENHEIT.AGA8GRENZEN.H2_MIN");
}

TEST_F(Umwertung, TheTableFileThroughTheDialog) {
    fw::MeldungsAnzeigeSetzen(
        [](const std::string& t, bool ab) { return kit::MeldungZeigen(QString::fromStdString(t), 0, ab); });
    // Answers and records the messages routed to the kit above, so the end of the test can count
    // them.
    kit::ScriptedResponder antworten;
    std::string titel, ordner, filter, datei = std::string(KIVO_DATA_DIR) + "/gastables/testgas_20x20.txt";
    // The picker returns datei by reference capture, so assigning datei later changes what the
    // next dialog call receives. The arguments are stored to show whether and how the picker was
    // called.
    convmod::DateiAuswahlSetzen([&](const std::string& t, const std::string& o, const std::string& f) {
        titel = t;
        ordner = o;
        filter = f;
        return datei;
    });
    fw::TBasisParam& gasart = P("UMWERTUNG.DATEINAME_GASART");
    // Read-only: nothing asked, nothing changed.
    EXPECT_FALSE(gasart.OnDialog(true));
    // A title that is still empty proves that the picker was not called.
    EXPECT_TRUE(titel.empty());
    ASSERT_TRUE(gasart.OnDialog(false));
    EXPECT_EQ(titel, "Datei öffnen");
    EXPECT_EQ(filter, "Textdateien|*.txt|Alle Dateien|*.*");
    // The folder "gastables" beside the program.
    EXPECT_EQ(std::filesystem::path(ordner), std::filesystem::path(platform::programPath()).parent_path() / "gastables");
    // The entry takes the gas name, not the path that was picked.
    EXPECT_EQ(gasart.GetInhalt(), "Testgas 20x20");
    EXPECT_EQ(P("UMWERTUNG.PRUEFSUMME").GetInhalt(), "SYN-2020");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_20_20").GetInhalt(), "0,8606");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.STUETZSTELLEN_T.STUETZSTELLE_1").GetInhalt(), "-10");
    // All 400 values survive the binary image; another method leaves the table.
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(m->GetBinaerLaenge(false)));
    // The image is taken while the table is full, then the table is cleared, so the values counted
    // below can only come from the image.
    m->GetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()), false);
    u->KTabelle().Loeschen();
    ASSERT_TRUE(m->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    P("UMWERTUNG.KZAHL_TYP").SetInhalt("2");
    int gefuellt = 0;
    // A cleared or lost cell reads 0, so counting the others finds gaps: 20 times 20 cells have to
    // give 400.
    for (fw::TBasisParam* z : u->KTabelle().Tabelle().GetKinder()) gefuellt += z->GetInhalt() != "0";
    EXPECT_EQ(gefuellt, 400);
    // Cancelled and refused: the dialog answers false and keeps everything.
    datei.clear();
    EXPECT_FALSE(gasart.OnDialog(false));
    datei = fwtest::TempDatei("kaputt.txt");
    // The last row has one value for two column heads. The stream is a temporary that closes at
    // the end of this statement, so the file is complete before the dialog reads it.
    std::ofstream(datei) << "Gas\nX\t0\t10\n1\t0,9\n";
    EXPECT_FALSE(gasart.OnDialog(false));
    // One message in the whole test: the refused file reports itself, while the good load and the
    // cancelled dialog stay silent.
    ASSERT_EQ(antworten.Records().size(), 1u);
    EXPECT_EQ(gasart.GetInhalt(), "Testgas 20x20");
    EXPECT_EQ(P("UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_20_20").GetInhalt(), "0,8606");
}

// Collects the lines of the conversion's print blocks only and skips the module's other blocks by
// their type. The text reflects the state at the time of the call, so each state has to be set
// before it.
std::string druck(fw::TModul& m) {
    fw::TStringListe zeilen;
    for (auto& b : m.GetDruckbloecke(0))
        if (dynamic_cast<convmod::TPD_Umwertung*>(b.get())) b->ZeilenSammeln("", zeilen);
    std::string t;
    for (const std::string& z : zeilen) t += z + "\n";
    return t;
}

TEST_F(Umwertung, ThePrintOfTheConversion) {
    P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
    zustand(2, true, true, true, false, false, false);
    std::string text = "# method 2, constant, one direction\n" + druck(*m);
    zustand(7, true, true, true, false, true, false);
    P("UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE").SetInhalt("1");
    text += "# method 7, live, strategy 1\n" + druck(*m);
    zustand(2, true, true, true, false, false, true);
    text += "# method 2, constant, two directions\n" + druck(*m);
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "druck_umwertung_205", text);
    EXPECT_NE(text.find("Umwertung.Konstante Werte ;Brennwert"), std::string::npos);
    EXPECT_NE(text.find("Ersatzwerte (Ersatzwert-Strategie: Ersatzwert verwenden)"), std::string::npos);
    EXPECT_NE(text.find("Alarmgrenzen N2"), std::string::npos);
    // The live switch's internal name must not turn up in any of the three prints.
    EXPECT_EQ(text.find("LEBENDE_GBH"), std::string::npos);
}

// Every limit row is shown in table order, and each pair (maximum, minimum)
// prints one line with its rows' caption and values.
TEST_F(Umwertung, EveryAga8LimitRowIsShownAndPrinted) {
    P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
    zustand(7, true, true, true, false, false, false);
    const std::span<const convmod::TParamZeile> zeilen = convmod::Aga8Zeilen();
    std::vector<std::string> namen, gezeigt;
    for (const convmod::TParamZeile& z : zeilen) namen.push_back(std::string("GASBESCHAFFENHEIT.AGA8GRENZEN") + z.Name);
    for (fw::TBasisParam* k : g->Aga8().GetKinder()) gezeigt.push_back(k->Name);
    EXPECT_EQ(gezeigt, namen);
    // Even rows hold the maximum and the following odd row its minimum, hence the step of two.
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        // Each pair gets its own numbers, with the maximum above the minimum so that the order
        // rule holds: i = 0 gives 90 and 0, i = 18 gives 72 and 18.
        P(namen[i]).SetInhalt(std::to_string(90 - i));
        P(namen[i + 1]).SetInhalt(std::to_string(i));
    }
    const std::string gesetzt = druck(*m);
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        const auto* z = static_cast<const convmod::TAga8Zusatz*>(zeilen[i].Zusatz);
        ASSERT_NE(z, nullptr) << namen[i];
        // The minimum is printed before the maximum, the reverse of the row order. The closing
        // line break is part of the search, so a longer value at the end does not match.
        const std::string zeile = ";" + convmod::Text(z->Druckzeile) + ";" +
                                  fw::TDruckParameter(namen[i + 1]).GetInhalt() + " bis " +
                                  fw::TDruckParameter(namen[i]).GetInhalt() + "\n";
        EXPECT_NE(gesetzt.find(zeile), std::string::npos) << zeile << gesetzt;
    }
}

} // namespace

namespace {

TEST_F(Umwertung, JunkKeysAndATruncatedImageAreRefusedOrSkipped) {
    // Mixes a method that is no number, a table index beyond the 20 rows, control bytes and an
    // unreadable mantissa with one good key at the end.
    auto ini = platform::IniFile::fromBytes("[CV-M1_Mengenumwerter]\r\nKTyp_Inhalt=abc\r\nkZahlTabelle_99_1_Mantisse=5\r\n"
                                            "AnzahlTStuetzstellen_Inhalt=\x01\xff\r\nkZahlTabelle_1_1_Mantisse=x\r\n"
                                            "DateinameGasart_Inhalt=Gas\r\n",
                                            "para.kvp");
    m->LeseIni(ini, 1);
    m->Aktualisieren();
    // The good key comes after the junk, so its arrival shows that reading went on.
    EXPECT_EQ(P("UMWERTUNG.DATEINAME_GASART").GetInhalt(), "Gas");
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(m->GetBinaerLaenge(false)));
    m->GetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()), false);
    P("UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_1_1").SetInhalt("0,5");
    // Only the stated length is 100 bytes short; the buffer itself is whole. The refresh
    // afterwards has to run through on a module that has just refused an image.
    EXPECT_FALSE(m->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()) - 100));
    m->Aktualisieren();
}

} // namespace

namespace {

// The P numbers follow creation while the tree has its own order, so moving a creation step can
// shift numbers even if the tree looks unchanged.
TEST_F(Umwertung, CreationOrderGivesThePNumbers) {
    auto pnr = [&](const std::string& n) { return P(n).PNummer; };
    // Rows 1 to 16, then the constants, the gas quality, the hint limits.
    EXPECT_LT(pnr("UMWERTUNGRHON_TABELLE"), u->KTabelle().PNummer);
    EXPECT_LT(u->KTabelle().PNummer, pnr("UMWERTUNG.KZAHL_KONST"));
    EXPECT_LT(pnr("UMWERTUNG.KZAHL_ERSATZ"), g->PNummer);
    EXPECT_LT(g->Lebende(2)->PNummer, pnr("UMWERTUNG.HINWEIS_UNTEN"));
    EXPECT_LT(pnr("UMWERTUNG.HINWEIS_UNTEN"), pnr("UMWERTUNG.HINWEIS_OBEN"));
    EXPECT_LT(pnr("UMWERTUNG.HINWEIS_OBEN"), pnr("UMWERTUNG.HYSTERESE"));
    // In the tree the upper limit comes first and the gas quality last.
    const fw::TParamListe k = u->GetKinder();
    ASSERT_EQ(k.size(), 23u);
    EXPECT_EQ(k[19]->Name, "UMWERTUNG.HINWEIS_OBEN");
    EXPECT_EQ(k[22], g);
    EXPECT_FALSE(u->KTabelle().GetSichtbar());
    // Limits: minimum made before maximum; fixed blocks before live ones.
    EXPECT_LT(pnr("GASBESCHAFFENHEIT.AGA8GRENZEN.N2_MIN"), pnr("GASBESCHAFFENHEIT.AGA8GRENZEN.N2_MAX"));
    EXPECT_LT(g->Feste(2)->PNummer, g->Lebende(1)->PNummer);
    // The methods in the order of the choice list.
    EXPECT_EQ(P("UMWERTUNG.KZAHL_TYP").MoeglicheInhalte.size(), 10u);
    // The position in the list is not the method number: index 6 holds method 4, while index 9
    // does hold method 9.
    EXPECT_EQ(P("UMWERTUNG.KZAHL_TYP").MoeglicheInhalte[6], "4");
    EXPECT_EQ(P("UMWERTUNG.KZAHL_TYP").InhaltZuText("4"), "AGA NX 19 mod BR.KORR.3H");
    EXPECT_EQ(P("UMWERTUNG.KZAHL_TYP").MoeglicheInhalte[9], "9");
    EXPECT_EQ(P("UMWERTUNG.KZAHL_TYP").InhaltZuText("9"), "Tabelle");
}

} // namespace
