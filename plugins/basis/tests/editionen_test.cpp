// Every deliverable loaded as the host loads it: its module id and name, its
// parameter tree, the board codes of each slot, the channel kinds every board
// offers on every channel, its exports and the size of its binary image, each
// against the deliverable's snapshot (golden/editionen). A snapshot was checked
// line by line against the edition tables before it was accepted;
// KIVO_GOLDEN_UPDATE=1 rewrites them.
#include "fixture.h"
#include "golden.h"
#include "plugin.h"

#include "framework/testing/fakehost.h"


#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using basistest::TPlugin;

const char* const kDeliverables[] = {
    "basissystem_2", "basissystem_3", "basis_302", "basis_303", "basis_304_e", "basis_305",
    "basis_306_e",   "basis_307_e",   "basis_308", "basis_310", "basis_311",   "basis_313",
    "basis_400",     "basis_400_e",   "basis_401", "basis_402_e", "basis_403_e", "basis_404",
    "basis_405",     "basis_407_e",   "basis_408", "basis_409", "basis_410",   "basis_411_e"};

std::string moeglich(const TPlugin& p, int pnr) {
    std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeMoeglicheInhalte>("GetLaengeMoeglicheInhalte")(pnr)) + 1,
                     '\0');
    p.f<boundary::fn::GetMoeglicheInhalte>("GetMoeglicheInhalte")(pnr, text.data());
    text.resize(std::strlen(text.c_str()));
    std::string zeile = platform::ansiToUtf8(text);
    std::string out;
    for (char c : zeile)
        if (c == '\n') out += " | ";
        else if (c != '\r') out += c;
    return out;
}

std::string exporte(const TPlugin& p) {
    std::string nummern(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeModulPExportDPs>("GetLaengeModulPExportDPs")()) + 1,
                        '\0');
    p.f<boundary::fn::GetModulPExportDPs>("GetModulPExportDPs")(nummern.data());
    std::string out;
    for (int nr : TPlugin::zahlen(nummern.c_str())) {
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetBezeichnungExportDP>("GetBezeichnungExportDP")(nr, s);
        out += std::to_string(nr) + " " + platform::fromShortString(s) + "\n";
    }
    return out;
}

// The texts a choice dialog offers; the dialog is cancelled.
std::vector<std::string> angeboten(const TPlugin& p, int pnr) {
    std::vector<std::string> liste;
    basistest::AuswahlTreffen("", &liste, nullptr, true);
    p.dialog(pnr);
    return liste;
}

std::string verbunden(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& t : v) s += (s.empty() ? "" : ", ") + t;
    return s;
}

// Slot 1 takes every board the dialog offers in turn; each channel's dialog
// shows the kinds of that channel.
std::string kartenUndKanaele(TPlugin& p) {
    std::string out;
    const int slot1 = p.modulPListe()[1];
    const std::vector<std::string> karten = angeboten(p, slot1);
    out += "slot 0 dialog: " + verbunden(angeboten(p, p.modulPListe()[0])) + "\n";
    out += "slot 1 dialog: " + verbunden(karten) + "\n";
    for (const std::string& karte : karten) {
        basistest::AuswahlTreffen(karte);
        EXPECT_TRUE(p.dialog(p.modulPListe()[1]));
        p.modulPListe();
        const std::vector<int> kinder = p.blockPListe(p.modulPListe()[1]);
        out += karte + " = " + p.inhalt(kinder[0]) + ": " + std::to_string(kinder.size() - 1) + " channels\n";
        for (std::size_t k = 1; k < kinder.size(); ++k)
            out += "  " + std::to_string(k) + ": " + verbunden(angeboten(p, kinder[k])) + "\n";
    }
    return out;
}

class Edition : public ::testing::TestWithParam<const char*> {};

TEST_P(Edition, TheDeliverableMatchesItsSnapshot) {
    const std::string name = GetParam();
    TPlugin p(name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string leer = (std::filesystem::temp_directory_path() /
                              ("basis_edition_leer_" + std::to_string(::getpid()) + ".kvp")).string();
    std::ofstream(leer, std::ios::binary).flush();
    p.lesen(leer);
    std::filesystem::remove(leer);

    std::string out = "module id " + std::to_string(p.f<boundary::fn::GetModulID>("GetModulID")()) + ", name " +
                      p.modulBezeichnung() + "\n";
    const std::vector<int> slot0 = p.blockPListe(p.modulPListe()[0]);
    const std::vector<int> slot1 = p.blockPListe(p.modulPListe()[1]);
    out += "board codes slot 0: " + moeglich(p, slot0[0]) + "\n";
    out += "board codes slots 1-7: " + moeglich(p, slot1[0]) + "\n";
    out += "== tree\n" + p.baum();
    out += "== exports\n" + exporte(p);
    out += "== binary image: " + std::to_string(p.binaer().size()) + " bytes\n";
    out += "== boards and channels\n" + kartenUndKanaele(p);
    basistest::GoldenVergleichen("editionen/" + name, out);
}

INSTANTIATE_TEST_SUITE_P(Basis, Edition, ::testing::ValuesIn(kDeliverables),
                         [](const auto& info) { return std::string(info.param); });

// What the editions do differently, through the exports.
class AeltereEdition : public ::testing::Test {
protected:
    // A deliverable with a fresh parameter set.
    static std::unique_ptr<TPlugin> laden(const std::string& Name, const std::string& Inhalt = "") {
        auto p = std::make_unique<TPlugin>(Name);
        EXPECT_TRUE(p->geladen()) << p->fehler();
        const std::string datei = basistest::tmpDatei(Name + ".kvp");
        basistest::dateiSchreiben(datei, Inhalt);
        p->lesen(datei);
        return p;
    }
    static std::vector<std::pair<int, int>> einheiten(fakehost::FakeHost& host) {
        std::vector<std::pair<int, int>> paare;
        for (const auto& n : host.nachrichten("KIVO_CHANGE_EINHEIT"))
            paare.emplace_back(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
        host.vergessen();
        return paare;
    }
};

TEST_F(AeltereEdition, TheEnergyUnitChoiceOf311AnnouncesItsUnitChanges) {
    auto p = laden("basis_311");
    const int energie = p->pnr("Allgemeine Parameter/Einheit für Energie");
    ASSERT_GE(energie, 0);
    EXPECT_EQ(p->inhalt(energie), "Hon in kWh/m³, E in kWh");
    fakehost::FakeHost host;
    struct Fall {
        const char* Neu;
        std::vector<std::pair<int, int>> Meldungen;
    };
    const Fall faelle[] = {
        {"Hon in MJ/m³, E in GJ", {{6, 16}, {7, 19}, {14, 20}}},  // 1 -> 3
        {"Hon in MJ/m³, E in MJ", {{19, 15}, {20, 18}}},          // 3 -> 2
        {"Hon in MJ/m³, E in GJ", {{15, 19}, {18, 20}}},          // 2 -> 3
        {"Hon in MJ/m³, E in GJ", {}},                            // the current value: refused
        {"<ungültig>", {}},                                       // 0: refused
        {"Hon in kWh/m³, E in kWh", {{16, 6}, {19, 7}, {20, 14}}},  // 3 -> 1
    };
    std::string vorher = p->inhalt(energie);
    for (const Fall& f : faelle) {
        p->setInhalt(energie, f.Neu);
        EXPECT_EQ(einheiten(host), f.Meldungen) << f.Neu;
        const std::string jetzt = p->inhalt(energie);
        EXPECT_EQ(jetzt, f.Meldungen.empty() ? vorher : std::string(f.Neu)) << f.Neu;
        vorher = jetzt;
    }
    // The unit scheme of the newer editions does not exist here.
    EXPECT_LT(p->pnr("Allgemeine Parameter/Einheiten-Schema"), 0);
}

TEST_F(AeltereEdition, TheBillingIntervalSetsTheSyncWindowOnlyWhereTheEditionForwardsIt) {
    // 15 minutes give a window of 27 s.
    for (const auto& [name, fenster] : {std::pair{"basis_311", "27"}, {"basis_310", "56"}, {"basis_410", "27"}}) {
        auto p = laden(name);
        fakehost::FakeHost host;
        p->setInhalt(p->pnr("Allgemeine Parameter/Abrechnungsintervall"), "alle 15 Minuten");
        EXPECT_EQ(p->inhaltVonName("ZEITSYNC.ZEITSYNCFENSTER").substr(0, std::string(fenster).size()), fenster)
            << name;
    }
}

TEST_F(AeltereEdition, TheBlockLevelCrcOf308WritesTheDefaultStartValue) {
    auto p = laden("basis_308");
    const int schalter = p->pnr("DSfG/Daten mit CRC");
    const int crc = p->pnr("DSfG/CRC-Startwert");
    ASSERT_GE(schalter, 0);
    ASSERT_GE(crc, 0);
    EXPECT_TRUE(p->sichtbar(schalter));
    EXPECT_FALSE(p->sichtbar(crc));
    p->setInhalt(schalter, "Ja");
    EXPECT_EQ(p->inhalt(crc), "8191");
    EXPECT_TRUE(p->sichtbar(crc));
    p->setInhalt(crc, "0");
    EXPECT_FALSE(p->sichtbar(crc));
    EXPECT_EQ(p->inhalt(schalter), "Nein");
    // The entities have neither CRC nor identifier.
    EXPECT_LT(p->pnr("DSfG/Instanz 1/Daten mit CRC"), 0);
    EXPECT_LT(p->pnr("DSfG/Instanz 1/Instanzkennung"), 0);
}

TEST_F(AeltereEdition, Basis303HasFourEntitiesAndItsAddressCheckLooksAtThoseFour) {
    auto p = laden("basis_303");
    EXPECT_GE(p->pnr("DSfG/Instanz 4"), 0);
    EXPECT_LT(p->pnr("DSfG/Instanz 5"), 0);
    p->setInhalt(p->pnr("DSfG/Instanz 4/EADR"), "B");
    p->setInhalt(p->pnr("DSfG/Instanz 2/EADR"), "B");
    EXPECT_EQ(p->inhalt(p->pnr("DSfG/Instanz 2/EADR")), "<unbelegt>");
    p->setInhalt(p->pnr("DSfG/Instanz 2/EADR"), "C");
    EXPECT_EQ(p->inhalt(p->pnr("DSfG/Instanz 2/EADR")), "C");
    std::vector<std::uint8_t> b(10, 0xEE);
    p->f<boundary::fn::GetDSfGAdressen>("GetDSfGAdressen")(b.data(), 9);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{46, 67, 46, 66, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST_F(AeltereEdition, TheBusSwitchSitsInTheDSfGBlockUpTo313) {
    auto p = laden("basis_313");
    EXPECT_LT(p->pnr("Schnittstellenausstattung/DSfG-Bus vorhanden"), 0);
    const int bus = p->pnr("DSfG/DSfG-Bus vorhanden");
    ASSERT_GE(bus, 0);
    const int betriebsart = p->pnr("DSfG/Betriebsart");
    EXPECT_FALSE(p->sichtbar(betriebsart));
    p->setInhalt(p->pnr("DSfG/Instanz 1/EADR"), "_ (Master)");
    p->setInhalt(bus, "Ja");
    EXPECT_TRUE(p->sichtbar(betriebsart));
    EXPECT_TRUE(p->sichtbar(p->pnr("DSfG/Generalpolling-Zeit")));
    std::uint8_t dsfg = 0, com2 = 0, tcpip = 0;
    p->f<boundary::fn::GetSchnittstellenInfo>("GetSchnittstellenInfo")(&dsfg, &com2, &tcpip);
    EXPECT_TRUE(dsfg);
    auto neu = laden("basis_400");
    EXPECT_LT(neu->pnr("DSfG/DSfG-Bus vorhanden"), 0);
    EXPECT_GE(neu->pnr("Schnittstellenausstattung/DSfG-Bus vorhanden"), 0);
}

TEST_F(AeltereEdition, Basis400OffersNoQuorlaButKeepsAStoredOne) {
    auto p = laden("basis_400", "[Basissystem_SysManager]\r\nKartenIdentNr2_Inhalt=48\r\n");
    const int platz = p->pnr("Kartenplatz 2");
    EXPECT_EQ(p->inhalt(platz), "Quorla");
    EXPECT_EQ(p->blockPListe(platz).size(), 5u);
    std::vector<std::string> liste;
    basistest::AuswahlTreffen("", &liste, nullptr, true);
    p->dialog(platz);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), "Quorla"), 0);
    std::uint8_t karten[8] = {};
    p->f<boundary::fn::GetEAKarten>("GetEAKarten")(karten, 8);
    EXPECT_EQ(karten[2], 48);
    // basis_313, a later 3.x build, still offers it.
    auto alt = laden("basis_313");
    liste.clear();
    basistest::AuswahlTreffen("", &liste, nullptr, true);
    alt->dialog(alt->pnr("Kartenplatz 2"));
    EXPECT_EQ(std::count(liste.begin(), liste.end(), "Quorla"), 1);
}

} // namespace
