// The records and the general block in the test's own process: record sizes
// and item counts, the bytes of three records, the one message for both
// flow-direction imports, the pressure unit of the converted pressure, and the
// instance constants of the deliverable rows.
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"

#include "framework/testing/baum.h"
#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/uparamobjekt.h"
#include "kit/FmModernDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

using convmod::TEdition;

// The module of instance 1, gone when the test ends.
class ImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        // No numbers given out: they run on over the modules of a process.
        m = convmod::ModulImProzess(TEdition::convmod_205, 1);
        m->Aktualisieren();
    }
    void TearDown() override { m.reset(); }
    // Finds a parameter by its full dotted name, such as GASZAEHLER.IMP_FR; the items of a record
    // are reached separately, through SucheObjekt and SucheItem. An unknown name is reported with
    // its text.
    fw::TBasisParam& P(const char* name) {
        fw::TBasisParam* p = m->SucheParameter(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
    // The fixture owns the module. A test that replaces it has to call P again, because references
    // fetched earlier belong to the module that is gone.
    std::unique_ptr<fw::TModul> m;
};

// Pins the layout that the byte test below builds on: its offsets are sums of the lengths checked
// here, so a changed record length has to be carried over there.
TEST_F(ImProzess, RecordsHaveTheirCodesItemCountsAndSizes) {
    struct TRecord {
        const char* Name;
        int Bedeutung;
        std::size_t Items;
        std::int32_t Bytes;
    };
    // The rows stand in the order in which the module lists its records, as the loop compares by
    // position. Columns are name, code, item count and length in bytes.
    constexpr TRecord kRecords[] = {
        {"Gaszaehler", 1, 119, 1541}, {"Druck", 2, 13, 242},   {"Temperatur", 3, 13, 238},
        {"SGerg88", 4, 60, 692},      {"Mengenumwerter", 5, 463, 5142}, {"Archiv", 6, 90, 1595},
        {"DSfG-Referenzen", 7, 1, 24},
    };
    const fw::TObjektListe objekte = m->GetObjektListe();
    // Stops the test on a different count, since the loop indexes kRecords with the position in
    // the module's own list.
    ASSERT_EQ(objekte.size(), std::size(kRecords));
    for (std::size_t i = 0; i < objekte.size(); ++i) {
        EXPECT_EQ(objekte[i]->Name, kRecords[i].Name);
        EXPECT_EQ(objekte[i]->Bedeutung, kRecords[i].Bedeutung) << kRecords[i].Name;
        EXPECT_EQ(objekte[i]->GetKinder().size(), kRecords[i].Items) << kRecords[i].Name;
        EXPECT_EQ(objekte[i]->GetBinaerLaenge(), kRecords[i].Bytes) << kRecords[i].Name;
    }
    // The image is the records without a gap: 1541 + 242 + 238 + 692 + 5142 + 1595 + 24 = 9474.
    EXPECT_EQ(m->GetBinaerLaenge(false), 9474);
    // The table's corner items and the extended-range switch under this family's key.
    fw::TParamObjekt* mu = m->SucheObjekt("Mengenumwerter");
    // The table lies row by row with 20 items to a row, starting at index 61. Item r_c is
    // therefore at 61 + (r - 1) * 20 + (c - 1): 1_20 at 80, 2_1 at 81.
    EXPECT_EQ(mu->GetKinder()[61].Item()->Name, "kZahlTabelle_1_1");
    EXPECT_EQ(mu->GetKinder()[80].Item()->Name, "kZahlTabelle_1_20");
    EXPECT_EQ(mu->GetKinder()[81].Item()->Name, "kZahlTabelle_2_1");
    EXPECT_EQ(m->SucheObjekt("Temperatur")->GetKinder()[12].Item()->Name, "ErwTempBereich");
    EXPECT_EQ(m->SucheObjekt("Gaszaehler")->GetKinder()[65].Item()->Name, "Pruefdruck3");
}

// Sets a few items in three records, compares the bytes of those records with a stored text, then
// reads the whole image back in and expects it to come out unchanged.
TEST_F(ImProzess, TheBytesOfTemperaturDruckAndDSfGReferenzen) {
    fw::TParamObjekt* temp = m->SucheObjekt("Temperatur");
    fw::TParamObjekt* druck = m->SucheObjekt("Druck");
    // Limits round to their decimals: 12.125 gives 12.13 in the temperature
    // record and stays 12.125 in the pressure record.
    temp->SucheItem("ObererAlarm")->SetAttribut("Inhalt", "12.125");
    druck->SucheItem("ObererAlarm")->SetAttribut("Inhalt", "12.125");
    // Contents are set with a decimal point here and read back with a decimal comma.
    EXPECT_EQ(temp->SucheItem("ObererAlarm")->AttributText("Inhalt"), "12,13");
    EXPECT_EQ(druck->SucheItem("ObererAlarm")->AttributText("Inhalt"), "12,125");
    temp->SucheItem("Baujahr")->SetAttribut("Inhalt", "2011");
    // A second year on the same item. Which content results is not asserted here; it shows only in
    // the Temperatur bytes of the stored text.
    temp->SucheItem("Baujahr")->SetAttribut("Inhalt", "2100");
    temp->SucheItem("Hersteller")->SetAttribut("Inhalt", "Musterwerk");
    temp->SucheItem("ErwTempBereich")->SetAttribut("Inhalt", "1");
    druck->SucheItem("Umgebungsdruck")->SetAttribut("Inhalt", "1.5");
    m->SucheObjekt("DSfG-Referenzen")->SucheItem("InstanzRef")->SetAttribut("ExpModulId", "1");

    // Room for the whole image, the length the record test expects from GetBinaerLaenge(false);
    // the same false is passed when the bytes are fetched.
    std::vector<std::uint8_t> bild(9474);
    m->GetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()), false);
    // Two hex digits a byte and 32 bytes a line, so a difference in the stored text can be traced
    // to an offset. The 242 bytes of Druck give seven full lines and one of 18.
    auto hex = [&bild](std::size_t von, std::size_t laenge) {
        std::string out;
        for (std::size_t i = 0; i < laenge; ++i) {
            char b[4];
            std::snprintf(b, sizeof b, "%02x", bild[von + i]);
            out += b;
            out += (i % 32 == 31) ? "\n" : " ";
        }
        return out + "\n";
    };
    // Druck starts behind the 1541 bytes of Gaszaehler, Temperatur 242 bytes later at 1783, and
    // DSfG-Referenzen takes the last 24 bytes from 9450.
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "records_205",
                              "# Druck\n" + hex(1541, 242) + "# Temperatur\n" + hex(1541 + 242, 238) +
                                  "# DSfG-Referenzen\n" + hex(9474 - 24, 24));
    // Read back into the module: the same bytes.
    ASSERT_TRUE(m->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    // A buffer of its own, so that the comparison is between bytes written after the reading and
    // those written before it.
    std::vector<std::uint8_t> wieder(bild.size());
    m->GetBinaerdaten(wieder.data(), static_cast<std::int64_t>(wieder.size()), false);
    EXPECT_EQ(wieder, bild);
}

TEST_F(ImProzess, OneMessageMayNotSwitchBothFlowDirections) {
    // Routes the framework's messages into the kit's dialog function, where the scripted responder
    // records them instead of a user having to answer.
    fw::MeldungsAnzeigeSetzen([](const std::string& t, bool ab) {
        return kit::MeldungZeigen(QString::fromStdString(t), 0, ab);
    });
    kit::ScriptedResponder antworten;
    fw::TBasisParam& fr = P("GASZAEHLER.IMP_FR");
    fw::TBasisParam& fr1 = P("GASZAEHLER.IMP_FR1");
    fr.SetInhalt("2.17.0");
    // The second link names the message the first already holds, so it is refused: one message
    // appears and the import stays at 0.0.0.
    fr1.SetInhalt("2.17.0");
    ASSERT_EQ(antworten.Records().size(), 1u);
    EXPECT_EQ(antworten.Records()[0].Text.toStdString(),
              "Sie können nicht die gleiche Meldung für das Umschalten auf beide Fahrtrichtungen verwenden!");
    EXPECT_EQ(fr1.GetInhalt(), "0.0.0");
    // The other way round too; another message and clearing are accepted.
    fr1.SetInhalt("2.18.0");
    fr.SetInhalt("2.18.0");
    // Still two in total: moving fr1 to 2.18.0 raised none, and only the attempt to give fr the
    // same link added one. The refused import keeps its previous link, not an empty one.
    EXPECT_EQ(antworten.Records().size(), 2u);
    EXPECT_EQ(fr.GetInhalt(), "2.17.0");
    // A link to module 0 is none: accepted on both.
    fr.SetInhalt("0.18.0");
    fr1.SetInhalt("0.18.0");
    EXPECT_EQ(fr1.GetInhalt(), "0.18.0");
    fr.SetInhalt("0.0.0");
    fr1.SetInhalt("0.0.0");
    EXPECT_EQ(fr.GetInhalt(), "0.0.0");
    EXPECT_EQ(fr1.GetInhalt(), "0.0.0");
    EXPECT_EQ(antworten.Records().size(), 2u);
    // Takes the handler out again, as it was set through a free function and not on the module of
    // this test.
    fw::MeldungsAnzeigeSetzen({});
}

TEST_F(ImProzess, TheConvertedPressureTakesOnlyPressureUnits) {
    auto* modul = dynamic_cast<convmod::IUmwerterModul*>(m.get());
    ASSERT_NE(modul, nullptr);
    fw::TExportwert* druck = nullptr;
    // The list is not tied to a module and may hold null entries, hence the check before the name
    // is read.
    for (fw::TExportwert* e : fw::ExportwertListe())
        if (e && e->ItemName == "Exp_Umwdruck") druck = e;
    ASSERT_NE(druck, nullptr);
    modul->DruckEinheitMelden(2);
    EXPECT_EQ(druck->Kriterien.GetWert("Einheit"), "2");
    EXPECT_EQ(druck->Kriterien.GetWert("Groesse"), "1000");
    // Unit 9 is turned down without replacing the earlier one: the criterion and GetEinheit both
    // still give 2.
    modul->DruckEinheitMelden(9);
    EXPECT_EQ(druck->Kriterien.GetWert("Einheit"), "2");
    EXPECT_EQ(druck->GetEinheit(), 2);
}

TEST(Deliverables, BothStringTablesHoldTheSameNumbers) {
    // Reduces a table to its numbers in table order, so the comparison covers count and order as
    // well as the values.
    auto nummern = [](const fw::TStringEintrag* t, std::size_t n) {
        std::vector<int> v;
        for (std::size_t i = 0; i < n; ++i) v.push_back(t[i].Nummer);
        return v;
    };
    const std::vector<int> de = nummern(convmod::StringsDeutsch, convmod::StringsDeutschAnzahl);
    EXPECT_EQ(de, nummern(convmod::StringsEnglisch, convmod::StringsEnglischAnzahl));
    EXPECT_TRUE(std::is_sorted(de.begin(), de.end()));
    // Sorted and without equal neighbours means strictly ascending, so no number occurs twice.
    // Checking the German table is enough once the English one has proved equal.
    EXPECT_EQ(std::adjacent_find(de.begin(), de.end()), de.end());
}

TEST(Deliverables, EveryExportWithItsCriteria) {
    std::string text;
    for (int instanz = 1; instanz <= 3; ++instanz) {
        // Each module ends with its pass of the loop, before the next is made: ExportwerteText
        // takes no module and could not be told which one is meant.
        auto m = convmod::ModulImProzess(TEdition::convmod_205, instanz);
        m->Aktualisieren();
        text += "# instance " + std::to_string(instanz) + " (" + m->GetSektionsPrefix() + ")\n" +
                fwtest::ExportwerteText();
    }
    fwtest::GoldenVergleichen(KIVO_CONVMOD_GOLDEN, "exporte_205", text);
}

TEST(Deliverables, ThreeInstancesOfOneEditionRow) {
    struct TWerte {
        const char* Name;
        int Instanz;
        int ModulId;
        const char* Prefix;
        const char* Bezeichnung;
    };
    // The module numbers 6, 7 and 25 do not follow from the instance by counting on, so each row
    // states its own.
    constexpr TWerte kWerte[] = {{"convmod1_205", 1, 6, "CV-M1", "Umwertung 1"},
                                 {"convmod2_205", 2, 7, "CV-M2", "Umwertung 2"},
                                 {"convmod3_205", 3, 25, "CV-M3", "Umwertung 3"}};
    for (const TWerte& w : kWerte) {
        const fw::TDeliverable* d = convmod::Familie().Deliverable(w.Name);
        ASSERT_NE(d, nullptr) << w.Name;
        EXPECT_EQ(d->Instanz, w.Instanz);
        EXPECT_EQ(static_cast<TEdition>(d->Edition), TEdition::convmod_205);
        auto m = convmod::ModulImProzess(TEdition::convmod_205, w.Instanz);
        EXPECT_EQ(m->ModulId, w.ModulId);
        EXPECT_EQ(m->GetSektionsPrefix(), w.Prefix);
        EXPECT_EQ(m->GetModulBezeichnung(), w.Bezeichnung);
        // The framework's lookup of the interface has to reach the same object as a plain cast
        // within the process.
        EXPECT_EQ(fw::ModulSchnittstelle<convmod::IUmwerterModul>(m.get()), dynamic_cast<convmod::IUmwerterModul*>(m.get()));
    }
    // A name outside the table gives null rather than a neighbouring row.
    EXPECT_EQ(convmod::Familie().Deliverable("convmod4_205"), nullptr);
}

// Every entry a deliverable's module makes is in its tree, so in the window
// and the print: a row a block left out of its display would be named here.
TEST(Deliverables, EveryEntryOfEveryDeliverableIsShown) {
    for (const fw::TDeliverable& d : convmod::Deliverables) {
        SCOPED_TRACE(d.Name);
        // The string table has to match the language of the deliverable, as the list holds more
        // than one build language.
        const bool deutsch = d.Sprache == fw::TSprache::Deutsch;
        auto m = fwtest::ModulImProzess(
            convmod::Familie(), d,
            deutsch ? std::span<const fw::TStringEintrag>(convmod::StringsDeutsch, convmod::StringsDeutschAnzahl)
                    : std::span<const fw::TStringEintrag>(convmod::StringsEnglisch, convmod::StringsEnglischAnzahl),
            convmod::DeliverableErzeugen, fwtest::TMeldungen::Lassen);
        m->Aktualisieren();
        // Compared with an empty list instead of tested for emptiness, so that a failure prints
        // the names of the missing entries.
        EXPECT_EQ(fwtest::NichtImBaum(m->GetParameterListe()), std::vector<std::string>{});
    }
}

// A module answers by the edition and instance it was made with, also after
// a module of another edition and instance was made.
TEST(Deliverables, AModuleKeepsItsEditionAndInstance) {
    // Joins number, section prefix, designation, switched-off state and count of print blocks into
    // one text, so a change in any of them shows in a single comparison.
    const auto antworten = [](fw::TModul& m) {
        return std::to_string(m.ModulId) + " " + m.GetSektionsPrefix() + " " + m.GetModulBezeichnung() + " " +
               std::to_string(m.IstAbgeschaltet()) + " " + std::to_string(m.GetDruckbloecke(1).size());
    };
    auto erstes = convmod::ModulImProzess(TEdition::convmod_205, 1);
    const std::string vorher = antworten(*erstes);
    auto zweites = convmod::ModulImProzess(TEdition::convmod_104, 2);
    // Asked while both modules are alive; values shared between modules would now be those of the
    // second.
    EXPECT_EQ(antworten(*erstes), vorher);
    // The two must differ, or the equality above would prove nothing.
    EXPECT_NE(antworten(*zweites), vorher);
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(ImProzess, ATextActsAsWhatTheItemMakesOfIt) {
    using TSchritte = std::vector<std::pair<const char*, const char*>>;
    // One case: settings made first, then the text under test, and the content it is expected to
    // act as.
    struct Fall {
        TSchritte Vorher;
        const char* Name;
        const char* Text;
        const char* Gleich;  // null: the content held
    };
    const TSchritte geber = {{"GASZAEHLER.GEBERTYP", "1"}, {"GASZAEHLER.IMP_GRPVP", "5.7.9"}};
    const Fall faelle[] = {
        {geber, "GASZAEHLER.GEBERTYP", "abc", nullptr},
        {geber, "GASZAEHLER.GEBERTYP", "300", nullptr},
        {{{"GASZAEHLER.IMP_GRUPPE1", "5.1.9"}}, "GASZAEHLER.GEBERTYP", "02", "2"},
        {{}, "ALLGEMEIN.UMWERTUNG_AKTIV", "abc", "0"},
        {{{"ALLGEMEIN.UMWERTUNG_AKTIV", "1"}}, "ALLGEMEIN.ZWEIFAHRTRICHTUNGEN", "ja", "0"},
        {{}, "GASZAEHLER.ALARMGRENZEN.QBMIN_UEBERWACHEN", "x", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Name) + " = " + f.Text);
        std::string zustand[2];
        // Pass 0 sets the text under test, pass 1 the content it should equal. Both start from a
        // new module, so the two states differ only by that last step.
        for (int i = 0; i < 2; ++i) {
            // Made anew in each pass, so both have the same four answers of No ready for questions
            // the settings raise.
            kit::ScriptedResponder antworten({kit::mrNo, kit::mrNo, kit::mrNo, kit::mrNo});
            m.reset();
            m = convmod::ModulImProzess(TEdition::convmod_205, 1);
            m->Aktualisieren();
            m->SetGeladen(true);
            for (const auto& [name, text] : f.Vorher) P(name).SetInhalt(text);
            // With Gleich null, pass 1 sets what the parameter already holds. For "abc" on
            // GEBERTYP that is "1" from the settings before; for "02" it is the given "2".
            P(f.Name).SetInhalt(i == 0 ? f.Text : f.Gleich ? f.Gleich : P(f.Name).GetInhalt());
            zustand[i] = fwtest::ModulZustand(*m);
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

} // namespace
