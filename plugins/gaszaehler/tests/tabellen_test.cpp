// The four editions in process: one record of each kind, checked against the
// numbers the device defines (record sizes, item counts, limits, criteria) and
// against a snapshot of the parameter tree, the records and every export.
#include "plugins/gaszaehler/edition.h"
#include "gaszaehler/strings.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_pb_sammlung.h"
#include "plugins/gaszaehler/u_po_allgemein.h"
#include "plugins/gaszaehler/u_po_zaehlersatz.h"

#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace gaszaehler;

// Each name becomes one run of every Edition test. An edition added here also needs its row in the
// size table and its own snapshot, because both are looked up by this name.
const char* const kDeliverables[] = {"gaszaehler_105", "gaszaehler_102", "gaszaehler_101", "gaszaehler"};

// Holds a module of the edition under test with exactly one record of each kind, built anew for
// every test.
class Edition : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const fw::TDeliverable* d = Familie().Deliverable(GetParam());
        ASSERT_NE(d, nullptr);
        modul = fw::FamilienModul(Familie(), *d, {StringsDeutsch, StringsDeutschAnzahl}, DeliverableErzeugen);
        // The module, its records and blocks work from the descriptor they
        // were given: no edition is current while they run.
        Familie().Loesen();
        // The cast holds because DeliverableErzeugen, passed in above, makes nothing but a
        // TGaszaehlerModul.
        m = static_cast<TGaszaehlerModul*>(modul.get());
        m->Aufloesen();
        // Reading an empty file brings the module into the state after a load without any records,
        // before the test adds its own.
        platform::IniFile leer = platform::IniFile::fromBytes("");
        m->LeseIni(leer, 1);
        m->SetGeladen(true);
        // The three kinds draw on one running number, so the meter is number 1, the sum meter 2
        // and the factor 3. The expected export captions depend on this order.
        for (int a = 0; a < ArtAnzahl; ++a) m->Anlegen(static_cast<TArt>(a), true);
        m->Aufloesen();
        // The export criteria are compared as they stand after this refresh, so it has to follow
        // the creation of all records.
        m->Aktualisieren();
    }
    // The module owns its records and blocks, so m points to nothing from here on. They go before
    // the next test builds a module of its own.
    void TearDown() override { modul.reset(); }

    std::unique_ptr<fw::TModul> modul;
    TGaszaehlerModul* m = nullptr;
};

// Each criterion is preceded by a blank and keeps its place in the list, so the expected texts
// start with a blank and depend on the order.
std::string kriterienText(const fw::TExportwert& e) {
    std::string s;
    for (const fw::TKriterium& k : e.Kriterien.Liste()) s += " " + k.Name + "=" + k.Wert;
    return s;
}

TEST_P(Edition, RecordsLimitsAndBlocksAreThoseOfTheEdition) {
    struct Soll {
        const char* Name;
        std::int32_t Meter, Summe, Faktor;  // record sizes; "Allgemein" 31 everywhere
        std::size_t FaktorItems, SummeItems;
        int SummenGrenze;
        std::size_t FaktorKinder, SummeKinder;
    };
    // Header 10 bytes; each item 6 plus its value: byte and bool 1, dword 4,
    // fixed point 5, string 32, export 12, import 20, reference 8.
    const Soll soll[] = {
        {"gaszaehler_105", 338, 492, 249, 14, 31, 25, 11, 27},
        {"gaszaehler_102", 338, 492, 180, 10, 31, 20, 9, 27},
        {"gaszaehler_101", 338, 492, 169, 9, 31, 20, 8, 27},
        {"gaszaehler", 338, 485, 169, 9, 30, 20, 8, 26},
    };
    const Soll* s = nullptr;
    for (const Soll& z : soll)
        if (std::string(z.Name) == GetParam()) s = &z;
    ASSERT_NE(s, nullptr);
    // The order is that of GetObjektListe: the general record, then meter, sum meter and factor.
    const fw::TObjektListe objekte = m->GetObjektListe();
    ASSERT_EQ(objekte.size(), 4u);
    // 10 for the header, 6 + 1 for the yes/no item and 6 + 8 for the reference make 31.
    EXPECT_EQ(objekte[0]->GetBinaerLaenge(), 31);
    EXPECT_EQ(objekte[1]->GetBinaerLaenge(), s->Meter);
    // The sum meter of the three newer editions has one item more with a one-byte value: 485 + 6 +
    // 1 = 492.
    EXPECT_EQ(objekte[2]->GetBinaerLaenge(), s->Summe);
    // The pressure offset adds one fixed point item, 169 + 6 + 5 = 180. The four further items of
    // gaszaehler_105 add 69 bytes: 4 * 6 and values of 1, 20, 12 and 12.
    EXPECT_EQ(objekte[3]->GetBinaerLaenge(), s->Faktor);
    EXPECT_EQ(objekte[1]->GetKinder().size(), 20u);
    EXPECT_EQ(objekte[2]->GetKinder().size(), s->SummeItems);
    EXPECT_EQ(objekte[3]->GetKinder().size(), s->FaktorItems);
    EXPECT_EQ(m->Grenze(TArt::Gaszaehler), 100);
    EXPECT_EQ(m->Grenze(TArt::Summenzaehler), s->SummenGrenze);
    EXPECT_EQ(m->Grenze(TArt::Gasbeschaffenheit), 5);
    EXPECT_EQ(m->Sammlung(TArt::Gaszaehler).Saetze.Block(0).GetKinder().size(), 15u);
    EXPECT_EQ(m->Sammlung(TArt::Summenzaehler).Saetze.Block(0).GetKinder().size(), s->SummeKinder);
    EXPECT_EQ(m->Sammlung(TArt::Gasbeschaffenheit).Saetze.Block(0).GetKinder().size(), s->FaktorKinder);
    EXPECT_EQ(m->ModulId, 26);
    EXPECT_EQ(m->GetSektionsPrefix(), "GASZAEHLER");
    EXPECT_EQ(m->GetModulBezeichnung(), "Zähler");
}

TEST_P(Edition, ExportsCarryTheirCriteria) {
    // The meter's, then the sum meter's, then the conversion factor's exports,
    // criteria as set after the refresh (unit type 0, target 0).
    std::map<std::string, std::string> soll = {
        {"Einzelzähler 1", " Einheit=0 Groesse=0 vorhanden=1 Datentyp=7 Art=12"},
        {"Einzelzähler 1: Zählwert orig.", " Einheit=9 Groesse=1007 vorhanden=1 Datentyp=1"},
        {"Einzelzähler 1: Zählwert kont.", " Einheit=9 Groesse=1007 vorhanden=1 Datentyp=1"},
        {"Einzelzähler 1: Durchfluss", " Einheit=4 Groesse=1002 vorhanden=1 Datentyp=3"},
        {"Einzelzähler 1: Gestört", " Einheit=0 Groesse=0 vorhanden=1 Datentyp=4"},
        {"Summenzähler 2: Zählwert orig.", " Einheit=9 Groesse=1007 vorhanden=1 Datentyp=1"},
        {"Summenzähler 2: Zählwert kont.", " Einheit=9 Groesse=1007 vorhanden=1 Datentyp=1"},
        {"Summenzähler 2: Durchfluss", " Einheit=4 Groesse=1002 vorhanden=1 Datentyp=3"},
        {"Summenzähler 2: Gestört", " Einheit=0 Groesse=0 vorhanden=1 Datentyp=4"},
        {"Umrechnungsfaktor 3", " Einheit=0 Groesse=0 vorhanden=1 Datentyp=7 Art=13"},
    };
    // Only this edition exports the two numbers of the factor; in the others the same captions
    // would make the comparison fail.
    if (std::string(GetParam()) == "gaszaehler_105") {
        soll["3: k-Zahl"] = " Einheit=0 Groesse=0 vorhanden=1 Datentyp=3";
        soll["3: Z-Zahl"] = " Einheit=0 Groesse=0 vorhanden=1 Datentyp=3";
    }
    // List places that are empty or have no item are skipped. The map is compared as a whole, so a
    // missing export and an unexpected one both fail.
    std::map<std::string, std::string> ist;
    for (fw::TExportwert* e : fw::ExportwertListe())
        if (e && e->Item) ist[e->GetBezeichnung()] = kriterienText(*e);
    EXPECT_EQ(ist, soll);
}

// A record block shows what it makes: every parameter under its name is one
// of its children.
TEST_P(Edition, EveryParameterOfARecordBlockIsShown) {
    for (int a = 0; a < ArtAnzahl; ++a) {
        TPB_Eintrag& b = m->Sammlung(static_cast<TArt>(a)).Saetze.Block(0);
        const fw::TParamListe kinder = b.GetKinder();
        std::size_t gemacht = 0;
        // The register spans all blocks, so the name prefix selects the parameters of this one.
        // The dot ends the running number: without it block 1 would also take in those of block
        // 10.
        for (const fw::TRegisterEintrag& r : fw::BasisParamRegister())
            if (r.Eintrag && r.Name.starts_with(b.Name + ".")) {
                ++gemacht;
                EXPECT_NE(std::find(kinder.begin(), kinder.end(), r.Eintrag), kinder.end()) << r.Name;
            }
        // The loop finds parameters that were made but are not shown. Equal counts cover the other
        // direction, a child that is listed twice or is not registered under the block's name.
        EXPECT_EQ(gemacht, kinder.size()) << b.Name;
    }
}

TEST_P(Edition, Snapshot) {
    std::string text;
    // The lambda calls itself for the children and therefore needs a named std::function. Each
    // level is indented by two blanks, and hidden entries are written too, with a mark.
    std::function<void(fw::TBasisParam*, int)> baum = [&](fw::TBasisParam* e, int tiefe) {
        text += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + e->Name + " | " + e->GetBezeichnung() +
                " = " + fw::InhaltAlsText(*e) + " [" + std::to_string(e->Bearbeitungsart) + "," +
                std::to_string(e->HilfeKontext) + "]" + (e->GetSichtbar() ? "" : " (hidden)");
        if (!e->MoeglicheInhalte.empty()) {
            text += " {";
            for (const std::string& z : e->MoeglicheInhalte) text += z + ";";
            text += "}";
        }
        text += "\n";
        for (fw::TBasisParam* k : e->GetKinder()) baum(k, tiefe + 1);
    };
    for (fw::TBasisParam* e : m->GetParameterListe()) baum(e, 0);
    for (fw::TParamObjekt* o : m->GetObjektListe()) {
        text += "[" + o->Name + "] Bedeutung " + std::to_string(o->Bedeutung) + ", " +
                std::to_string(o->GetBinaerLaenge()) + " bytes:";
        for (const fw::TParamKind& k : o->GetKinder()) text += " " + k.Item()->Name;
        text += "\n";
    }
    for (fw::TExportwert* e : fw::ExportwertListe())
        if (e && e->Item) text += "export " + e->GetBezeichnung() + " ->" + e->ItemName + ":" + kriterienText(*e) + "\n";
    // The edition's name selects the snapshot, so the order of parameters, items and exports is
    // fixed for each edition separately.
    fwtest::GoldenVergleichen(KIVO_GASZAEHLER_GOLDEN, GetParam(), text);
}

// The features of each edition as its notes give them.
TEST(GaszaehlerEditionen, FeaturesFollowTheEditionNotes) {
    struct Soll {
        const char* Name;
        bool HonLebend, DruckOffset, ZaehlerAddieren;
        int SummenGrenze;
    };
    const Soll soll[] = {
        {"gaszaehler_105", true, true, true, 25},
        {"gaszaehler_102", false, true, true, 20},
        {"gaszaehler_101", false, false, true, 20},
        {"gaszaehler", false, false, false, 20},
    };
    // An edition added to the family without a row here fails at this point instead of going
    // untested.
    ASSERT_EQ(std::size(Deliverables), std::size(soll));
    for (const Soll& z : soll) {
        SCOPED_TRACE(z.Name);
        const TGaszaehlerEdition* e = Familie().NachDeliverable(z.Name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->HonLebend, z.HonLebend);
        EXPECT_EQ(e->DruckOffset, z.DruckOffset);
        EXPECT_EQ(e->ZaehlerAddieren, z.ZaehlerAddieren);
        EXPECT_EQ(e->SummenzaehlerGrenze, z.SummenGrenze);
        EXPECT_EQ(e->GaszaehlerGrenze, 100);
        EXPECT_EQ(e->GasbeschaffenheitGrenze, 5);
    }
    // A name the family does not have gives null, not a neighbouring edition.
    EXPECT_EQ(Familie().NachDeliverable("gaszaehler_103"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Gaszaehler, Edition, ::testing::ValuesIn(kDeliverables));

} // namespace
