// The three deliverables: the parameter list of each loaded as the host loads
// it, and the records and every export with its criteria of each module made
// in process, against their snapshots (golden/); beside them the counts,
// sizes and units the editions' notes give, which fail on their own.
#include "plugins/qlvmod/edition_tabellen.h"
#include "qlvmod/strings.h"
#include "plugins/qlvmod/u_pb_autokal.h"
#include "plugins/qlvmod/u_qlv_ctr.h"

#include "framework/testing/golden.h"
#include "framework/testing/improzess.h"
#include "framework/testing/tplugin.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"
#include "framework/uparamitem.h"
#include "framework/uparamobjekt.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using fwtest::TPlugin;

const char* const kDeliverables[] = {"qlvmod_301", "qlvmod_300", "qlvmod_201"};

// Every entry in list order: P-number, caption, content, visibility, edit kind,
// help context and register page.
std::string pListe(const TPlugin& p) {
    std::string out;
    std::function<void(int, int)> gehen = [&](int pnr, int tiefe) {
        std::uint8_t seite[256] = {};
        p.E().GetRegisterseite(pnr, seite);
        out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + std::to_string(pnr) + " " + p.bezeichnung(pnr) +
               " = " + p.inhalt(pnr) + (p.sichtbar(pnr) ? "" : " (hidden)") + " [" +
               std::to_string(p.E().GetBearbeitungsart(pnr)) + "] help " + std::to_string(p.E().GetHilfeKontext(pnr)) +
               " " + platform::fromShortString(seite) + "\n";
        for (int kind : p.blockPListe(pnr)) gehen(kind, tiefe + 1);
    };
    for (int pnr : p.modulPListe()) gehen(pnr, 0);
    return out;
}

std::unique_ptr<fw::TModul> imProzess(const char* name) {
    auto m = qlvmod::ModulErzeugen(name, {qlvmod::StringsDeutsch, qlvmod::StringsDeutschAnzahl});
    m->Aufloesen();
    return m;
}

class Deliverable : public ::testing::TestWithParam<const char*> {};

TEST_P(Deliverable, MatchesItsSnapshot) {
    const std::string name = GetParam();
    TPlugin p(name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    EXPECT_EQ(p.modulId(), 13);
    EXPECT_EQ(p.modulBezeichnung(), "mor-tel T9");
    fwtest::GoldenVergleichen(KIVO_QLVMOD_GOLDEN, name + "_pliste", pListe(p));

    auto m = imProzess(name.c_str());
    fwtest::GoldenVergleichen(KIVO_QLVMOD_GOLDEN, name + "_records",
                              fwtest::RecordsText(*m) + "-- exports\n" + fwtest::ExportwerteText());
}

INSTANTIATE_TEST_SUITE_P(Qlvmod, Deliverable, ::testing::ValuesIn(kDeliverables),
                         [](const auto& info) { return std::string(info.param); });

// Record code, items and bytes in binary order, from the record layouts.
struct Satz {
    int Bedeutung;
    std::size_t Items;
    int Bytes;
};

struct Erwartung {
    const char* Name;
    std::vector<Satz> Saetze;
    int Exporte;
    int Bloecke;
};

const Erwartung kErwartet[] = {
    {"qlvmod_301",
     {{13, 14, 164}, {1, 11, 131}, {14, 13, 149}, {15, 8, 98}, {2, 13, 207}, {12, 13, 207}, {10, 13, 207},
      {3, 9, 76}, {4, 25, 273}, {5, 34, 505}, {6, 29, 309}, {7, 19, 414}, {8, 33, 880}, {9, 1, 24}, {11, 15, 288}},
     41, 17},
    {"qlvmod_300",
     {{13, 14, 164}, {1, 11, 131}, {14, 13, 149}, {15, 8, 98}, {2, 13, 207}, {12, 13, 207}, {10, 13, 207},
      {3, 9, 76}, {4, 24, 266}, {5, 31, 451}, {6, 28, 293}, {7, 19, 414}, {8, 33, 880}, {9, 1, 24}, {11, 15, 288}},
     38, 17},
    {"qlvmod_201",
     {{2, 13, 207}, {10, 13, 207}, {3, 9, 76}, {4, 25, 273}, {5, 28, 419}, {6, 37, 393}, {7, 19, 414},
      {8, 29, 768}, {9, 1, 24}, {11, 15, 288}},
     35, 12},
};

std::int32_t le32(const std::vector<std::uint8_t>& b, std::size_t pos) {
    std::int32_t v;
    std::memcpy(&v, b.data() + pos, 4);
    return v;
}

TEST(Editionen, RecordsItemCountsAndSizesFollowTheLayouts) {
    for (const Erwartung& e : kErwartet) {
        SCOPED_TRACE(e.Name);
        auto m = imProzess(e.Name);
        const fw::TObjektListe objekte = m->GetObjektListe();
        ASSERT_EQ(objekte.size(), e.Saetze.size());
        for (std::size_t i = 0; i < objekte.size(); ++i) {
            EXPECT_EQ(objekte[i]->Bedeutung, e.Saetze[i].Bedeutung) << objekte[i]->Name;
            EXPECT_EQ(objekte[i]->GetKinder().size(), e.Saetze[i].Items) << objekte[i]->Name;
            EXPECT_EQ(objekte[i]->GetBinaerLaenge(), e.Saetze[i].Bytes) << objekte[i]->Name;
        }
        int exporte = 0;
        for (fw::TExportwert* x : fw::ExportwertListe()) exporte += x != nullptr;
        EXPECT_EQ(exporte, e.Exporte);
        EXPECT_EQ(m->GetParameterListe().size(), static_cast<std::size_t>(e.Bloecke));
    }
}

TEST(Editionen, TheImageHoldsTheRecordsInBinaryOrderAndReadsBack) {
    for (const Erwartung& e : kErwartet) {
        SCOPED_TRACE(e.Name);
        TPlugin p(e.Name);
        const std::vector<std::uint8_t> bild = p.binaer();
        std::size_t pos = 0;
        for (const Satz& s : e.Saetze) {
            ASSERT_LE(pos + 10, bild.size());
            EXPECT_EQ(le32(bild, pos + 4), s.Bedeutung);
            pos += static_cast<std::size_t>(s.Bytes);
        }
        EXPECT_EQ(pos, bild.size());
        // Reading gives the records and items their reference numbers; that
        // image reads back byte for byte into a fresh module.
        EXPECT_TRUE(p.setBinaer(bild));
        const std::vector<std::uint8_t> nummeriert = p.binaer();
        ASSERT_TRUE(p.neuLaden());
        EXPECT_TRUE(p.setBinaer(nummeriert));
        EXPECT_EQ(p.binaer(), nummeriert);
    }
}

// The units of the exports that differ by edition; the archive groups' unit
// field is their entry length.
TEST(Editionen, ExportUnitsAndEntryLengths) {
    struct Fall {
        const char* Name;
        std::vector<std::pair<const char*, int>> Einheiten;
    };
    const Fall faelle[] = {
        {"qlvmod_301",
         {{"Exp_WZ", 6}, {"Exp_Messende", 90}, {"Exp_KalEnde_N2", 77}, {"Exp_Logbuch", 35}, {"Exp_ItvEnde", 55},
          {"Exp_ItvEndeKorr", 27}, {"Exp_Guete", 12}, {"Exp_Tag", 90}, {"ExpDv", 33}}},
        {"qlvmod_300", {{"Exp_WZ", 0}, {"Exp_Guete", 42}, {"Exp_ItvEndeKomp", 90}}},
        {"qlvmod_201",
         {{"Exp_WZ", 0}, {"Exp_Messende", 27}, {"Exp_KalEnde_Null", 70}, {"Exp_ItvEnde", 27}, {"Exp_Guete", 42},
          {"Exp_Tag", 21}, {"Exp_Monat", 21}, {"Exp_Pruefgas", 27}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        auto m = imProzess(f.Name);
        for (const auto& [item, einheit] : f.Einheiten) {
            fw::TExportwert* gefunden = nullptr;
            for (fw::TExportwert* x : fw::ExportwertListe())
                if (x && x->ItemName == item) gefunden = x;
            ASSERT_NE(gefunden, nullptr) << item;
            EXPECT_EQ(gefunden->GetEinheit(), einheit) << item;
        }
    }
}

} // namespace

namespace {

// A cycle content that is no whole number (the item itself holds only
// numbers, so the content is supplied here) shows the hour, not the weekday.
TEST(Regeln, ACycleThatIsNoNumberShowsTheHourOnly) {
    auto m = imProzess("qlvmod_301");
    auto* kal = static_cast<qlvmod::TPB_T9Kal*>(static_cast<qlvmod::TQLV_Ctr&>(*m).Block(qlvmod::TBlock::T9Kal));
    ASSERT_NE(kal, nullptr);
    qlvmod::TPB_1Punkt& p = *kal->EinPunkt;
    p.Param(".KAL_ZYKLUS")->OnGetInhalt = [](std::string& t) { t = "7x"; };
    p.Param(".KAL_UHRZEIT")->SetSichtbar(false);
    p.ZyklusGeaendert();
    EXPECT_TRUE(p.Param(".KAL_UHRZEIT")->GetSichtbar());
    EXPECT_FALSE(p.Param(".KAL_WOCHENTAG")->GetSichtbar());
}

} // namespace
