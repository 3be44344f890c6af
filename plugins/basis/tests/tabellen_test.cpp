// The base system's tables and records checked in process against the numbers
// the device defines: record sizes and item counts, board channel tables, the
// string tables of both languages, the formatter.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/u_pb_dsfg.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_pb_harteingang.h"
#include "plugins/basis/u_pb_zeitsynch.h"
#include "plugins/basis/u_po_eakanal.h"
#include "plugins/basis/u_po_sysmanager.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/uexportwert.h"
#include "framework/ustrings.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace basis;

class ModulImProzess : public ::testing::Test {
protected:
    void SetUp() override {
        modul = SystemModulErzeugen(EditionNeueste, fw::TSprache::Englisch, {StringsEnglisch, StringsEnglischAnzahl});
        m = static_cast<TSystemModul*>(modul.get());
        m->Aufloesen();
    }
    void TearDown() override { modul.reset(); }
    std::unique_ptr<fw::TModul> modul;
    TSystemModul* m = nullptr;
};

TEST_F(ModulImProzess, RecordsHaveTheirItemsAndSizes) {
    struct Fall {
        const char* Name;
        std::size_t Items;
        std::int32_t Bytes;
    };
    // Header 10 bytes; each item 6 bytes plus its value (Byte and Bool 1, Word 2,
    // DWord and Int 4, fixed point 5, String 32, LongString 64, export 12, import 20).
    const Fall faelle[] = {{"SysManager", 32, 541}, {"Timecron", 31, 509},  {"DSfGConfig", 140, 2530},
                           {"DisplayService", 35, 811}, {"COM2", 4, 91}, {"TCPIP", 28, 669}};
    const fw::TObjektListe objekte = m->GetObjektListe();
    ASSERT_EQ(objekte.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(objekte[i]->Name, faelle[i].Name);
        EXPECT_EQ(objekte[i]->GetKinder().size(), faelle[i].Items) << faelle[i].Name;
        EXPECT_EQ(objekte[i]->GetBinaerLaenge(), faelle[i].Bytes) << faelle[i].Name;
    }
    // Board types come first in the system manager's record, the interface count last.
    const fw::TParamKinder kinder = objekte[0]->GetKinder();
    EXPECT_EQ(kinder.front().Item()->Name, "KartenIdentNr0");
    EXPECT_EQ(kinder[7].Item()->Name, "KartenIdentNr7");
    EXPECT_EQ(kinder.back().Item()->Name, "AnzahlSchnittstellen");
    EXPECT_FALSE(m->SysManager->KartenZugriffsflag(8, 0));
}

TEST_F(ModulImProzess, ChannelObjectsHaveTheirNamesDefaultsAndLimits) {
    TPO_EAKanal* p = m->KanalObjektErzeugen(7, 3, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name, "Impulseingang Karte 3 Kanal 0");
    EXPECT_EQ(p->SucheItem("RefString")->AttributText("Inhalt"), "Pulse input 3, 1");
    EXPECT_EQ(p->GetBusadresse(), 3);
    EXPECT_EQ(p->GetKanal(), 0);
    EXPECT_EQ(p->NamensStamm(), "Impulseingang");
    EXPECT_EQ(p->GetBinaerLaenge(), 155);
    EXPECT_EQ(m->KanalObjektErzeugen(99, 3, 1), nullptr);

    TPO_EAKanal* a = m->KanalObjektErzeugen(8, 2, 0);
    fw::TParamItem* strom = a->SucheItem("StuetzBStrom");
    EXPECT_EQ(strom->SetAttribut("Inhalt", "20"), fw::TSetzErgebnis::Gesetzt);
    EXPECT_EQ(strom->SetAttribut("Inhalt", "20,5"), fw::TSetzErgebnis::Abgelehnt);
    TPO_EAKanal* e = m->KanalObjektErzeugen(11, 2, 1);
    EXPECT_EQ(e->SucheItem("MaxKommFehler")->SetAttribut("Inhalt", "9"), fw::TSetzErgebnis::Gesetzt);
    EXPECT_EQ(e->SucheItem("MaxKommFehler")->SetAttribut("Inhalt", "10"), fw::TSetzErgebnis::Abgelehnt);

    // A HART input: three base items, then its four devices in address order.
    TPO_EAKanal* h = m->KanalObjektErzeugen(10, 4, 3);
    const fw::TParamKinder kinder = h->GetKinder();
    ASSERT_EQ(kinder.size(), 7u);
    for (int adr = 0; adr < 4; ++adr)
        EXPECT_EQ(kinder[3 + adr].Objekt()->Name, "HARTdevice [4/3] Adr " + std::to_string(adr));
    // The 66 exports of the Plivex and 23 of the FLOWSIC object.
    auto exporte = [](TPO_EAKanal* o) {
        int n = 0;
        for (const auto& k : o->GetKinder())
            if (k.Item() && dynamic_cast<fw::TDPIdItem*>(k.Item()) && k.Item()->Name.rfind("Exp", 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(exporte(m->KanalObjektErzeugen(19, 5, 0)), 66);
    EXPECT_EQ(exporte(m->KanalObjektErzeugen(21, 5, 1)), 23);
}

TEST_F(ModulImProzess, ChannelObjectsAreListedBySlotAndChannel) {
    m->KanalObjektErzeugen(6, 1, 11);
    m->KanalObjektErzeugen(6, 1, 2);
    m->KanalObjektErzeugen(1, 0, 5);
    m->KanalObjektErzeugen(3, 1, 2);  // a second object of (1, 2): not listed
    const fw::TObjektListe objekte = m->GetObjektListe();
    ASSERT_EQ(objekte.size(), 9u);
    EXPECT_EQ(objekte[6]->Name, "Meldeausgang Karte 0 Kanal 5");
    EXPECT_EQ(objekte[7]->Name, "Meldeeingang Karte 1 Kanal 2");
    EXPECT_EQ(objekte[8]->Name, "Meldeeingang Karte 1 Kanal 11");
    // The last object of a slot and channel decides its kind.
    EXPECT_EQ(m->KanaltypIndex(1, 2), 2);
    EXPECT_EQ(m->KanaltypIndex(1, 3), 0);
}

TEST_F(ModulImProzess, BoardsReplaceTheirBlocksAndChannels) {
    m->SysManager->SucheItem("KartenIdentNr3")->SetAttribut("Inhalt", "49");
    m->KarteSetzen(3, "49");
    TPB_EAKarte* bressin = m->Karte(3);
    const int bressinNr = bressin->PNummer;
    EXPECT_EQ(bressin->KlassenCode(), "49");
    EXPECT_EQ(bressin->Kanalanzahl(), 6);
    bressin->KanalSetzen(2, 2);
    ASSERT_NE(m->KanalObjektSuchen(3, 2), nullptr);
    EXPECT_EQ(m->KanalObjektSuchen(3, 2)->Name, "Impulsausgang Karte 3 Kanal 2");
    // The same code keeps the block; another replaces it and drops the slot's channels.
    m->KarteSetzen(3, "49");
    EXPECT_EQ(m->Karte(3)->PNummer, bressinNr);
    m->KarteSetzen(3, "54");
    EXPECT_EQ(m->Karte(3)->Kanalanzahl(), 12);
    EXPECT_EQ(m->KanalObjektSuchen(3, 2), nullptr);
    // Codes without a class of their own give a plain block, afresh each time.
    m->KarteSetzen(0, "32");
    const int display = m->Karte(0)->PNummer;
    EXPECT_EQ(m->Karte(0)->Kanalanzahl(), 0);
    m->KarteSetzen(0, "32");
    EXPECT_NE(m->Karte(0)->PNummer, display);
    // Channels beyond the board are ignored.
    m->Karte(3)->KanalSetzen(12, 5);
    EXPECT_EQ(m->KanalObjektSuchen(3, 12), nullptr);
}

// Every record with its items and size, every channel kind's record, and every
// export data point of a module with a pulse input, with its criteria.
TEST_F(ModulImProzess, RecordsAndExportsMatchTheirSnapshot) {
    std::string out = "== records\n";
    for (const TKanalartDef& art : EditionNeueste.Kanalarten) m->KanalObjektErzeugen(art.Code, 1, art.Kanaltyp);
    out += fwtest::RecordsText(*m);
    m->SysManager->SucheItem("KartenIdentNr3")->SetAttribut("Inhalt", "55");
    m->KarteSetzen(3, "55");
    m->Karte(3)->KanalSetzen(0, 1);
    out += "== exports\n";
    out += fwtest::ExportwerteText();
    fwtest::GoldenVergleichen(KIVO_BASIS_GOLDEN, "basis_records_exports", out);
}

// The size of every fixed record and of every channel kind's record in each
// edition (the records are the binary image's layout).
TEST(BasisTabellen, EveryEditionsRecordsHaveTheirSizes) {
    std::string out;
    for (const std::string& name : DeliverableNamen()) {
        const TBasisEdition* e = Familie().NachDeliverable(name);
        ASSERT_NE(e, nullptr) << name;
        auto modul = SystemModulErzeugen(*e, fw::TSprache::Deutsch, {StringsDeutsch, StringsDeutschAnzahl});
        auto* m = static_cast<TSystemModul*>(modul.get());
        for (const TKanalartDef& art : e->Kanalarten) m->KanalObjektErzeugen(art.Code, 1, art.Kanaltyp);
        out += name + ":";
        for (fw::TParamObjekt* o : m->GetObjektListe())
            out += " " + o->Name.substr(0, o->Name.find(' ')) + " " + std::to_string(o->GetBinaerLaenge());
        out += "\n";
    }
    EXPECT_EQ(Familie().NachDeliverable("basis_309"), nullptr);
    fwtest::GoldenVergleichen(KIVO_BASIS_GOLDEN, "editionen_records", out);
}

// A module keeps to the edition it was made with, whichever edition is made
// current afterwards: its slot choices, board channel tables, DSfG entities,
// channel blocks and channel records.
TEST(BasisTabellen, AModuleFollowsTheEditionItWasMadeWith) {
    const TBasisEdition& alt = *Familie().NachDeliverable("basissystem_2");
    ASSERT_NE(KanaltabelleVon(*KarteDef(alt, "48")), KanaltabelleVon(*KarteDef(EditionNeueste, "48")));
    ASSERT_NE(alt.DSfGInstanzen, EditionNeueste.DSfGInstanzen);
    ASSERT_TRUE(alt.Kanalmerkmale.HartEingangOhneGeraete && !EditionNeueste.Kanalmerkmale.HartEingangOhneGeraete);

    auto modul = SystemModulErzeugen(alt, fw::TSprache::Deutsch, {StringsDeutsch, StringsDeutschAnzahl});
    auto* m = static_cast<TSystemModul*>(modul.get());
    Familie().Setzen(EditionNeueste);
    m->Aufloesen();

    EXPECT_EQ(m->Karte(1)->Kartentyp->Werte.size(), 1 + alt.KartenSlots.size());
    m->KarteSetzen(3, "48");
    TPB_EAKarte* quorla = m->Karte(3);
    ASSERT_EQ(quorla->Kanaltypen, KanaltabelleVon(*KarteDef(alt, "48")));
    EXPECT_EQ(m->DSfGBlock()->Instanzen.size(), static_cast<std::size_t>(alt.DSfGInstanzen));
    EXPECT_NE(m->DSfGBlock()->BusVorhandenParam, nullptr);

    // The HART input of the oldest editions has no device blocks nor device records.
    quorla->KanalSetzen(3, 10);
    auto* hart = dynamic_cast<TPB_HartEingang*>(quorla->KanalBloecke[3].get());
    ASSERT_NE(hart, nullptr);
    EXPECT_EQ(hart->Geraete[0], nullptr);
    EXPECT_NE(hart->Elemente.P(".HARTADRESSE"), nullptr);
    TPO_EAKanal* objekt = m->KanalObjektSuchen(3, 3);
    ASSERT_NE(objekt, nullptr);
    for (const fw::TParamKind& kind : objekt->GetKinder()) EXPECT_NE(kind.Item(), nullptr);
    Familie().Loesen();
}

TEST(BasisTabellen, BoardClassesOfferTheChannelKindsOfTheirTables) {
    const std::map<std::string, std::vector<std::vector<int>>> erwartet = {
        {"48", {{0, 1, 9, 3}, {0, 1, 3}, {0, 7}, {0, 5, 10}}},
        {"49", {{0, 4}, {0, 4, 2}, {0, 4, 2}, {0, 4, 2}, {0, 6}, {0, 6}}},
        {"51", {{0, 12, 13, 14}, {0, 12, 13, 14}}},
        {"52", {{0, 4}, {0, 4, 2}, {0, 4, 2}, {0, 6}, {0, 6}, {0, 6}, {0, 6}}},
        {"55", {{0, 1, 9, 3}, {0, 1, 3}, {0, 1, 3}, {0, 7}, {0, 5, 10}}},
        {"56", {{0, 1, 9, 3}, {0, 1, 3}, {0, 1, 3}, {0, 1, 3}, {0, 1, 3}, {0, 1, 3}}},
        {"57", {{0, 4}, {0, 4, 2}, {0, 4, 2}, {0, 4, 2}, {0, 6}, {0, 6}, {0, 6}, {0, 6}}},
    };
    for (const auto& [code, tabelle] : erwartet)
        EXPECT_EQ(KanaltabelleVon(*KarteDef(EditionNeueste, code)), tabelle) << code;
    const std::map<std::string, std::size_t> kanaele = {{"50", 11}, {"53", 12}, {"54", 12}};
    for (const auto& [code, n] : kanaele) EXPECT_EQ(KanaltabelleVon(*KarteDef(EditionNeueste, code)).size(), n) << code;
    for (const char* code : {"0", "32", "34", "64", "66"})
        EXPECT_TRUE(KanaltabelleVon(*KarteDef(EditionNeueste, code)).empty());
    // Kinds 8 and 11 are offered by no board.
    for (const TKarteDef& k : EditionNeueste.Karten)
        for (const auto& arten : KanaltabelleVon(k))
            for (int art : arten) EXPECT_TRUE(art != 8 && art != 11) << k.Code;
}

TEST(BasisTabellen, BothLanguagesCarryTheSameNumbersAndAgreeWithTheFramework) {
    std::set<int> de, en;
    for (std::size_t i = 0; i < StringsDeutschAnzahl; ++i) EXPECT_TRUE(de.insert(StringsDeutsch[i].Nummer).second);
    for (std::size_t i = 0; i < StringsEnglischAnzahl; ++i) EXPECT_TRUE(en.insert(StringsEnglisch[i].Nummer).second);
    EXPECT_EQ(de, en);
    // Choices are refused by the text of string 10036: string 71 must equal it.
    for (const auto& [sprache, tabelle] :
         {std::pair{fw::TSprache::Deutsch, std::span<const fw::TStringEintrag>(StringsDeutsch, StringsDeutschAnzahl)},
          std::pair{fw::TSprache::Englisch, std::span<const fw::TStringEintrag>(StringsEnglisch, StringsEnglischAnzahl)}}) {
        fw::StringTabelleSetzen(sprache, tabelle);
        EXPECT_EQ(Text(71), fw::LadeString(10036));
        // The letter of a routing switch stands where "%s" stands in string 156.
        const std::size_t stelle = Text(156).find("%s");
        EXPECT_EQ(TextFormatiert(156, {std::string("L")})[stelle], 'L');
    }
}

TEST(BasisTabellen, TheFormatterInsertsArgumentsOnly) {
    EXPECT_EQ(Formatieren("%s at board %d, channel %d", {std::string("Pulse input"), 3, 1}),
              "Pulse input at board 3, channel 1");
    // A user's text with placeholders stays as typed.
    EXPECT_EQ(Formatieren("%s \"%s\" (board %d, channel %d)", {std::string("A"), std::string("%s%d%n"), 2, 4}),
              "A \"%s%d%n\" (board 2, channel 4)");
    EXPECT_EQ(Formatieren("100%% %d %d", {7}), "100% 7 %d");
}

TEST(BasisTabellen, TheSynchronisationWindowIsThreePercentOfTheInterval) {
    const std::pair<const char*, int> faelle[] = {{"32768", 9},    {"65536", 10},   {"131072", 18}, {"524288", 27},
                                                  {"1048576", 36}, {"2097152", 54}, {"4194304", 56}, {"0", 56},
                                                  {" 32768", 56}};
    for (const auto& [intervall, fenster] : faelle) EXPECT_EQ(ZeitsyncFensterSekunden(intervall), fenster) << intervall;
}

// Asking for the current edition before any is set stops the program with
// the family's name.
TEST(BasisTabellenTod, ALookUpBeforeAnEditionIsSetStopsTheProgram) {
    EXPECT_DEATH(
        {
            Familie().Loesen();
            Familie().Aktuell();
        },
        "basis: no edition set");
}

} // namespace
