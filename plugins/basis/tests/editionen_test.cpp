// Every deliverable loaded as the host loads it: its module id and name, its
// parameter tree, the board codes of each slot, the channel kinds every board
// offers on every channel, its exports and the size of its binary image, each
// against the deliverable's snapshot (golden/editionen). A snapshot was checked
// line by line against the edition tables before it was accepted;
// KIVO_GOLDEN_UPDATE=1 rewrites them.
#include "fixture.h"
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "framework/testing/fakehost.h"
#include "basis/deliverables.h"


#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using fwtest::TPlugin;

// The deliverables as the family's CMake list names them.
std::vector<const char*> deliverables() {
    std::vector<const char*> namen;
    // The vector holds pointers to the names in the table itself, not copies. They stay valid for
    // the whole run because the table has namespace scope, so the parameterized suite below can
    // keep them as its parameters.
    for (const fw::TDeliverable& d : basis::Deliverables) namen.push_back(d.Name);
    return namen;
}

// Asks for the length first and fills a buffer one byte longer, which leaves room for the
// terminating zero. The ANSI text becomes UTF-8 and its line ends become " | ", so a parameter's
// choices fit on one snapshot line. Since the separator replaces a line end, a list whose last
// line is terminated closes with " | " as well.
std::string moeglich(const TPlugin& p, int pnr) {
    std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeMoeglicheInhalte>("GetLaengeMoeglicheInhalte")(pnr)) + 1,
                     '\0');
    p.f<boundary::fn::GetMoeglicheInhalte>("GetMoeglicheInhalte")(pnr, text.data());
    // The string still has the size of the buffer. Without the cut at the first zero byte the
    // terminator would be carried into the converted text and break comparisons.
    text.resize(std::strlen(text.c_str()));
    std::string zeile = platform::ansiToUtf8(text);
    std::string out;
    for (char c : zeile)
        if (c == '\n') out += " | ";
        else if (c != '\r') out += c;
    return out;
}

// Fetches the export numbers as one text, splits it with zahlen and asks for the caption of each
// number. The result is one line per export, number first, in the order the module gives them.
std::string exporte(const TPlugin& p) {
    std::string nummern(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeModulPExportDPs>("GetLaengeModulPExportDPs")()) + 1,
                        '\0');
    p.f<boundary::fn::GetModulPExportDPs>("GetModulPExportDPs")(nummern.data());
    std::string out;
    for (int nr : TPlugin::zahlen(nummern.c_str())) {
        // A short string has a length byte followed by up to 255 characters, so 256 bytes hold the
        // longest caption. The array is zeroed anew in each round, so a caption that is not
        // written reads as empty instead of showing the previous one.
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetBezeichnungExportDP>("GetBezeichnungExportDP")(nr, s);
        out += std::to_string(nr) + " " + platform::fromShortString(s) + "\n";
    }
    return out;
}

// The texts a choice dialog offers; the dialog is cancelled.
std::vector<std::string> angeboten(const TPlugin& p, int pnr) {
    std::vector<std::string> liste;
    // The answer has to be arranged before the dialog is opened, because p.dialog returns only
    // after the dialog has closed. The list is filled through the pointer in the meantime.
    fwtest::AuswahlTreffen("", &liste, nullptr, true);
    p.dialog(pnr);
    return liste;
}

std::string verbunden(const std::vector<std::string>& v) {
    std::string s;
    // The separator depends on the text collected so far, not on the position. {"a", "b"} gives
    // "a, b", while an empty first entry leaves no trace: {"", "b"} gives "b".
    for (const std::string& t : v) s += (s.empty() ? "" : ", ") + t;
    return s;
}

// Slot 1 takes every board the dialog offers in turn; each channel's dialog
// shows the kinds of that channel.
std::string kartenUndKanaele(TPlugin& p) {
    std::string out;
    const int slot1 = p.modulPListe()[1];
    // The offer is read once, before the loop starts to change the slot. Both opening dialogs are
    // cancelled, so they leave slots 0 and 1 as they were.
    const std::vector<std::string> karten = angeboten(p, slot1);
    out += "slot 0 dialog: " + verbunden(angeboten(p, p.modulPListe()[0])) + "\n";
    out += "slot 1 dialog: " + verbunden(karten) + "\n";
    for (const std::string& karte : karten) {
        fwtest::AuswahlTreffen(karte);
        // The slot's number is asked for again in each round. Choosing a board replaces the block
        // that ran the dialog, so slot1 from above may no longer name anything after the first
        // choice.
        EXPECT_TRUE(p.dialog(p.modulPListe()[1]));
        p.modulPListe();
        const std::vector<int> kinder = p.blockPListe(p.modulPListe()[1]);
        // kinder[0] is the item with the board type and the channels follow it, hence size() - 1.
        // An entry that empties the slot gives "0 channels" and no channel lines, because the loop
        // below starts at 1.
        out += karte + " = " + p.inhalt(kinder[0]) + ": " + std::to_string(kinder.size() - 1) + " channels\n";
        for (std::size_t k = 1; k < kinder.size(); ++k)
            out += "  " + std::to_string(k) + ": " + verbunden(angeboten(p, kinder[k])) + "\n";
    }
    return out;
}

class Edition : public ::testing::TestWithParam<const char*> {};

// Builds one text from several sections and compares it with the golden file of the same name. The
// order matters: the tree, the exports and the image size describe the fresh parameter set, while
// kartenUndKanaele puts one board after another into slot 1 and therefore has to come last.
TEST_P(Edition, TheDeliverableMatchesItsSnapshot) {
    const std::string name = GetParam();
    TPlugin p(name);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string leer = fwtest::TempDatei("leer.kvp");
    // The temporary stream creates the file and closes it at the end of the statement, so the
    // module reads a file that exists and holds nothing. That gives every deliverable the same
    // starting point, and the file can be removed as soon as it has been read.
    std::ofstream(leer, std::ios::binary).flush();
    p.lesen(leer);
    std::filesystem::remove(leer);

    std::string out = "module id " + std::to_string(p.f<boundary::fn::GetModulID>("GetModulID")()) + ", name " +
                      p.modulBezeichnung() + "\n";
    // The first entry of a slot's list is its board type item. Its possible contents are the board
    // codes, which is why index 0 is used below for both slots.
    const std::vector<int> slot0 = p.blockPListe(p.modulPListe()[0]);
    const std::vector<int> slot1 = p.blockPListe(p.modulPListe()[1]);
    out += "board codes slot 0: " + moeglich(p, slot0[0]) + "\n";
    // Slot 1 stands for slots 1 to 7 here. The other six are not asked, so a difference between
    // them would not show on this line.
    out += "board codes slots 1-7: " + moeglich(p, slot1[0]) + "\n";
    out += "== tree\n" + p.baum();
    out += "== exports\n" + exporte(p);
    out += "== binary image: " + std::to_string(p.binaer().size()) + " bytes\n";
    out += "== boards and channels\n" + kartenUndKanaele(p);
    // The deliverable's name is also the file name, so a new entry in the table needs a golden
    // file of its own under editionen/.
    fwtest::GoldenVergleichen(KIVO_BASIS_GOLDEN, "editionen/" + name, out);
}

// The lambda makes the deliverable's name the suffix of the test name. GoogleTest accepts only
// letters, digits and underscores there and requires the names to be unique, so a deliverable name
// with a hyphen or a dot would need converting.
INSTANTIATE_TEST_SUITE_P(Basis, Edition, ::testing::ValuesIn(deliverables()),
                         [](const auto& info) { return std::string(info.param); });

// What the editions do differently, through the exports.
class AeltereEdition : public ::testing::Test {
protected:
    // A deliverable with a fresh parameter set.
    static std::unique_ptr<TPlugin> laden(const std::string& Name, const std::string& Inhalt = "") {
        auto p = std::make_unique<TPlugin>(Name);
        // This is EXPECT and not ASSERT because the fatal macros return without a value and cannot
        // be used in a function that returns a pointer. A failed load is reported here, and the
        // function still goes on to the read.
        EXPECT_TRUE(p->geladen()) << p->fehler();
        const std::string datei = fwtest::TempDatei(Name + ".kvp");
        // With the default Inhalt the file is empty, the same start as in the snapshot test.
        // Otherwise Inhalt is the complete text of the parameter file, section headers included.
        fwtest::DateiSchreiben(datei, Inhalt);
        p->lesen(datei);
        return p;
    }
    static std::vector<std::pair<int, int>> einheiten(fakehost::FakeHost& host) {
        std::vector<std::pair<int, int>> paare;
        for (const auto& n : host.nachrichten("KIVO_CHANGE_EINHEIT"))
            paare.emplace_back(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
        // Forgetting the messages after copying them makes each call return just what has arrived
        // since the previous one. The loop over the unit changes relies on this to match messages
        // to a single step.
        host.vergessen();
        return paare;
    }
};

TEST_F(AeltereEdition, TheEnergyUnitChoiceOf311AnnouncesItsUnitChanges) {
    auto p = laden("basis_311");
    const int energie = p->pnr("Allgemeine Parameter/Einheit für Energie");
    // pnr gives a negative number when no parameter has the path. The fatal check stops the test
    // before such a number is passed to the module, and the checks for absent parameters further
    // down use the same convention.
    ASSERT_GE(energie, 0);
    EXPECT_EQ(p->inhalt(energie), "Hon in kWh/m³, E in kWh");
    // The host is created after the file has been read, so the messages collected belong to the
    // changes made below and not to the loading.
    fakehost::FakeHost host;
    struct Fall {
        const char* Neu;
        std::vector<std::pair<int, int>> Meldungen;
    };
    // The rows form a chain, each starting from the choice the row before it left, so they cannot
    // be reordered or run singly. A pair holds the old unit and the new one: 1 -> 3 reports 6 to
    // 16 and 3 -> 1 reports 16 back to 6. Between 2 and 3 just two pairs appear, because both
    // choices share Hon in MJ/m³ and unit 16 stays.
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
        // An empty message list marks a refused entry, and then the content has to equal the one
        // from before the attempt. vorher is carried from row to row for this comparison.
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
        // Compares as many leading characters as the expected number has, so a unit behind the
        // number does not matter. For basis_310 the window stays at 56 although the interval was
        // set to 15 minutes; the other two follow it and show 27.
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
    // Switch and start value are tied in both directions. "Ja" puts 8191 into the start value and
    // shows it; setting the start value to 0 turns the switch back to "Nein" and hides the start
    // value again.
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
    // Entity 4 takes B first, so the same address for entity 2 is refused and it stays unassigned.
    // The free address C is then accepted, which shows that the refusal was due to the duplicate.
    p->setInhalt(p->pnr("DSfG/Instanz 4/EADR"), "B");
    p->setInhalt(p->pnr("DSfG/Instanz 2/EADR"), "B");
    EXPECT_EQ(p->inhalt(p->pnr("DSfG/Instanz 2/EADR")), "<unbelegt>");
    p->setInhalt(p->pnr("DSfG/Instanz 2/EADR"), "C");
    EXPECT_EQ(p->inhalt(p->pnr("DSfG/Instanz 2/EADR")), "C");
    std::vector<std::uint8_t> b(10, 0xEE);
    // Nine addresses are asked for but four entities exist, so four addresses and the zero byte
    // are written. 46 is the dot of an unassigned entity, 67 is C and 66 is B. The 0xEE filling
    // from index 5 on shows that nothing was written behind the zero byte.
    p->f<boundary::fn::GetDSfGAdressen>("GetDSfGAdressen")(b.data(), 9);
    EXPECT_EQ(b, (std::vector<std::uint8_t>{46, 67, 46, 66, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST_F(AeltereEdition, TheBusSwitchSitsInTheDSfGBlockUpTo313) {
    auto p = laden("basis_313");
    EXPECT_LT(p->pnr("Schnittstellenausstattung/DSfG-Bus vorhanden"), 0);
    const int bus = p->pnr("DSfG/DSfG-Bus vorhanden");
    ASSERT_GE(bus, 0);
    const int betriebsart = p->pnr("DSfG/Betriebsart");
    // The operating mode is hidden while the bus is absent. Its number is kept and used again
    // after the switch is set, so this change shows a parameter of the block without renumbering
    // it.
    EXPECT_FALSE(p->sichtbar(betriebsart));
    p->setInhalt(p->pnr("DSfG/Instanz 1/EADR"), "_ (Master)");
    p->setInhalt(bus, "Ja");
    EXPECT_TRUE(p->sichtbar(betriebsart));
    EXPECT_TRUE(p->sichtbar(p->pnr("DSfG/Generalpolling-Zeit")));
    std::uint8_t dsfg = 0, com2 = 0, tcpip = 0;
    p->f<boundary::fn::GetSchnittstellenInfo>("GetSchnittstellenInfo")(&dsfg, &com2, &tcpip);
    EXPECT_TRUE(dsfg);
    // The counterpart: basis_400 has the switch under the interface configuration and no longer in
    // the DSfG block. Both libraries are loaded at the same time here, each behind its own
    // TPlugin.
    auto neu = laden("basis_400");
    EXPECT_LT(neu->pnr("DSfG/DSfG-Bus vorhanden"), 0);
    EXPECT_GE(neu->pnr("Schnittstellenausstattung/DSfG-Bus vorhanden"), 0);
}

TEST_F(AeltereEdition, Basis400OffersNoQuorlaButKeepsAStoredOne) {
    // The file stores code 48 for slot 2. The slot shows the board's name and its channels
    // although the dialog does not offer that board, so showing a stored code must not depend on
    // the list of choices.
    auto p = laden("basis_400", "[Basissystem_SysManager]\r\nKartenIdentNr2_Inhalt=48\r\n");
    const int platz = p->pnr("Kartenplatz 2");
    EXPECT_EQ(p->inhalt(platz), "Quorla");
    // Five entries are the board type and four channels.
    EXPECT_EQ(p->blockPListe(platz).size(), 5u);
    std::vector<std::string> liste;
    fwtest::AuswahlTreffen("", &liste, nullptr, true);
    p->dialog(platz);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), "Quorla"), 0);
    std::uint8_t karten[8] = {};
    // The array is indexed by slot number, so slot 2 is found at index 2. The code has to come out
    // unchanged, not as an empty slot.
    p->f<boundary::fn::GetEAKarten>("GetEAKarten")(karten, 8);
    EXPECT_EQ(karten[2], 48);
    // basis_313, a later 3.x build, still offers it.
    auto alt = laden("basis_313");
    // Emptied so that the count below covers the entries of the second deliverable alone.
    liste.clear();
    fwtest::AuswahlTreffen("", &liste, nullptr, true);
    alt->dialog(alt->pnr("Kartenplatz 2"));
    EXPECT_EQ(std::count(liste.begin(), liste.end(), "Quorla"), 1);
}

// The channel blocks of basissystem_2 and basissystem_3, loaded from a file
// that puts one channel on a board.
class AelteresKanal : public AeltereEdition {
protected:
    // The section of the channel object of kind Objekt ("HARTEingang") with
    // record code Code on slot Platz, channel Kanal (from 0).
    static std::string kanalDatei(int Platz, const char* Karte, const char* Objekt, int Code, int Kanal,
                                  const std::string& Zusatz) {
        // Slot and channel appear both in the section name and as values inside it, and both come
        // from the same arguments. Slot 1, "HARTEingang" and channel 3 give the section
        // "Basissystem_HARTEingang Karte 1 Kanal 3" with Busadresse_Inhalt=1 and Kanal_Inhalt=3.
        // Captions count channels from 1, so this one is found as "Kanal 4". Zusatz is appended to
        // the channel's section and has to consist of complete lines.
        const std::string s = std::to_string(Platz), k = std::to_string(Kanal);
        return "[Basissystem_SysManager]\r\nKartenIdentNr" + s + "_Inhalt=" + Karte + "\r\n[Basissystem_" + Objekt +
               " Karte " + s + " Kanal " + k + "]\r\nBedeutung=" + std::to_string(Code) + "\r\nBusadresse_Inhalt=" +
               s + "\r\nKanal_Inhalt=" + k + "\r\n" + Zusatz;
    }
    // Caption, content and visibility of each child: "Name=H1", "(Name=H1)" when hidden.
    static std::vector<std::string> kinder(const TPlugin& p, int Block) {
        std::vector<std::string> z;
        // The order is that of the block's own list, so the tests that compare the result also
        // check the sequence of the children.
        for (int nr : p.blockPListe(Block)) {
            const std::string t = p.bezeichnung(nr) + "=" + p.inhalt(nr);
            z.push_back(p.sichtbar(nr) ? t : "(" + t + ")");
        }
        return z;
    }
    // The ids of the offered exports that match the criteria.
    static std::vector<int> exportIds(const TPlugin& p, const std::string& Kriterien) {
        std::vector<int> ids;
        // Takes the text between the first and the last dot of a line as the id: "1.23.7" gives
        // 23. With a single dot the computed length wraps to the largest value and the rest of the
        // line is used, so "1.23" gives 23 too. Lines without a dot are skipped, and a part that
        // is not a number makes std::stoi throw.
        std::istringstream s(p.exportWerte(Kriterien));
        for (std::string z; std::getline(s, z);)
            if (z.find('.') != std::string::npos)
                ids.push_back(std::stoi(z.substr(z.find('.') + 1, z.rfind('.') - z.find('.') - 1)));
        return ids;
    }
    static std::string dpName(const TPlugin& p, int Id) {
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetDPBezeichnung>("GetDPBezeichnung")(1, Id, s);
        return platform::fromShortString(s);
    }
    static std::string subListe(const TPlugin& p, int Id) {
        // The extra byte means that even a length of 0 leaves a valid empty string, so an export
        // without a sub list comes back as "". The conversion stops at the first zero byte.
        std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeSubPListe>("GetLaengeSubPListe")(Id)) + 1,
                         '\0');
        p.f<boundary::fn::GetSubPListe>("GetSubPListe")(Id, text.data());
        return platform::ansiToUtf8(text.c_str());
    }
};

TEST_F(AelteresKanal, TheHartInputWithoutDevicesHasItsNameAddressAndOneExport) {
    struct Fall {
        const char* Edition;
        const char* Name;  // RefString in the file; null: none
        std::vector<std::string> Kinder;
        std::vector<std::string> Exporte;  // names of the exports of data type 3
    };
    const Fall faelle[] = {
        {"basissystem_2", "H1", {"Name=H1", "Hart-Adresse=2"}, {"H1"}},
        {"basissystem_3", "H1", {"Name=H1", "Hart-Adresse=2"}, {"H1"}},
        // Without a name the export bears its base name.
        {"basissystem_3", "", {"Name=", "Hart-Adresse=2"}, {"HartEingang 1, 4"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Edition) + " '" + f.Name + "'");
        // The file counts channels from 0 and the captions from 1, so channel 3 here is looked up
        // as "Kanal 4" below. The base name "HartEingang 1, 4" counts the same way, slot first.
        auto p = laden(f.Edition, kanalDatei(1, "48", "HARTEingang", 10, 3,
                                             "RefString_Inhalt=" + std::string(f.Name) + "\r\nHartAdresse_Inhalt=2\r\n"));
        const int block = p->pnr("Kartenplatz 1/Kanal 4");
        ASSERT_GE(block, 0);
        EXPECT_EQ(p->inhalt(block), "HART-Eingang");
        EXPECT_EQ(kinder(*p, block), f.Kinder);
        std::vector<std::string> namen;
        for (int id : exportIds(*p, "Datentyp=3")) namen.push_back(dpName(*p, id));
        EXPECT_EQ(namen, f.Exporte);
        // The address is written back; the channel has no device objects.
        p->setInhalt(p->blockPListe(block)[1], "3");
        const std::string datei = fwtest::TempDatei("hart_alt.kvp");
        p->speichern(datei);
        const std::string text = fwtest::DateiText(datei);
        // The file was loaded with address 2, so finding 3 shows that the saved value comes from
        // the change and not from the text that was read.
        EXPECT_NE(text.find("HartAdresse_Inhalt=3"), std::string::npos);
        EXPECT_EQ(text.find("HARTdevice"), std::string::npos);
    }
    // basis_303 keeps its four devices.
    auto neu = laden("basis_303", kanalDatei(1, "48", "HARTEingang", 10, 3, ""));
    EXPECT_EQ(neu->blockPListe(neu->pnr("Kartenplatz 1/Kanal 4")).size(), 4u);
}

TEST_F(AelteresKanal, TheAnalogInputOfTheOldestEditionsHasItsRangeChoiceOnEveryBoardAndNoSubList) {
    struct Fall {
        const char* Edition;
        const char* Karte;
        int Kanal;
        std::vector<std::string> Kinder;  // the first five children
        bool SubListe;
    };
    // The stored lower limit 3,5 stays where it is a plain value.
    const std::vector<std::string> alt = {"Name=A1", "Betriebsart=integrierend", "Grenzwerte=",
                                          "(Unterer Grenzwert=3,5 mA)", "(Oberer Grenzwert=20 mA)"};
    const Fall faelle[] = {
        {"basissystem_2", "48", 3, alt, false},
        {"basissystem_2", "50", 8, alt, false},
        {"basissystem_3", "50", 8, alt, false},
        // basis_302: the range choice on Dalvet boards only, the operating mode on Quorla only.
        {"basis_302", "50", 8,
         {"Name=A1", "(Betriebsart=Sample)", "Grenzwerte=3,5", "(Oberer Grenzwert=20 mA)", "Einheit=<keine Einheit>"},
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Edition) + " board " + f.Karte);
        // The limits are stored as decimal digits and an exponent. 35 with exponent 1 is 0.35
        // times 10, shown as 3,5, and 2 with exponent 2 is 0.2 times 100, shown as 20.
        auto p = laden(f.Edition, kanalDatei(2, f.Karte, "Analogeingang", 8, f.Kanal,
                                             "RefString_Inhalt=A1\r\nSample_Inhalt=0\r\nGrenzwertUnten_Mantisse=35\r\n"
                                             "GrenzwertUnten_Exponent=1\r\nGrenzwertOben_Mantisse=2\r\n"
                                             "GrenzwertOben_Exponent=2\r\n"));
        const int block = p->pnr("Kartenplatz 2/Kanal " + std::to_string(f.Kanal + 1));
        ASSERT_GE(block, 0);
        std::vector<std::string> k = kinder(*p, block);
        // Cuts the list to the five leading children that the table describes. The minimum keeps
        // resize from padding a shorter list with empty strings, which would blur the failure
        // message.
        k.resize(std::min<std::size_t>(k.size(), 5));
        EXPECT_EQ(k, f.Kinder);
        std::vector<int> gruppe;
        for (int id : exportIds(*p, "Datentyp=7"))
            if (dpName(*p, id) == "A1") gruppe.push_back(id);
        // Exactly one export of this data type may bear the channel's name, because gruppe[0] is
        // used as the id for the sub list below.
        ASSERT_EQ(gruppe.size(), 1u);
        // The name under the calibration switch gives the sub list a line.
        p->f<boundary::fn::SetZugriffsflag>("SetZugriffsflag")(p->blockPListe(block)[0], 1, 1);
        EXPECT_EQ(subListe(*p, gruppe[0]), f.SubListe ? "Name\tA1\r\n" : "");
    }
    // The choice offers the two ranges.
    auto p = laden("basissystem_3", kanalDatei(2, "48", "Analogeingang", 8, 3, ""));
    const int grenzwerte = p->pnr("Kartenplatz 2/Kanal 4/Grenzwerte");
    ASSERT_GE(grenzwerte, 0);
    // The separator at the end comes from the line end after the second range, which moeglich
    // replaces like the one between the two.
    EXPECT_EQ(moeglich(*p, grenzwerte), "0..20 mA | 4..20 mA | ");
}

TEST_F(AelteresKanal, TheEncoderTotalizerOfBasissystem2GivesCpItsReferenceAndIsCaptionedByItsName) {
    struct Fall {
        const char* Edition;
        const char* Name;     // RefString in the file
        const char* Pfad;     // the block's caption path
        const char* NameDanach;  // the channel's name after its caption was asked for
        bool Ref104;
    };
    const Fall faelle[] = {
        {"basissystem_2", "Z1", "Kartenplatz 1/Z1", "Z1", true},
        // Without a name the block's own caption becomes the name.
        {"basissystem_2", "", "Kartenplatz 1/Kanal 1", "Kanal 1", true},
        {"basissystem_3", "Z1", "Kartenplatz 1/Kanal 1", "Z1", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Edition) + " '" + f.Name + "'");
        // A stored reference number of CP gives way to 104.
        auto p = laden(f.Edition, kanalDatei(1, "48", "EZWEingang", 11, 0,
                                             "RefString_Inhalt=" + std::string(f.Name) + "\r\nCP_RefNr=7\r\n"));
        // This lookup walks the captions, and for the nameless channel of basissystem_2 that is
        // what turns "Kanal 1" into its name. It therefore has to come before the name is checked.
        const int block = p->pnr(f.Pfad);
        ASSERT_GE(block, 0);
        EXPECT_EQ(p->inhaltVonName("EAKANAL_1_0.REFSTRING"), f.NameDanach);
        const int cp = p->pnr(std::string(f.Pfad) + "/cp");
        ASSERT_GE(cp, 0);
        // The file gives cp the reference number 7. basissystem_2 replaces it with 104 while
        // basissystem_3 keeps it, so the two results tell the editions apart.
        const int ref = p->f<boundary::fn::GetItemRefNr>("GetItemRefNr")(cp);
        if (f.Ref104) EXPECT_EQ(ref, 104);
        else EXPECT_EQ(ref, 7);
    }
}

TEST_F(AelteresKanal, WithoutAMeterGroupTheCountExportNamesTheEncoderTotalizersSubList) {
    struct Fall {
        const char* Edition;
        bool SubListe;  // the count export's id answers the block's sub list
    };
    for (const Fall& f : {Fall{"basissystem_2", true}, Fall{"basissystem_3", false}}) {
        SCOPED_TRACE(f.Edition);
        auto p = laden(f.Edition, kanalDatei(1, "48", "EZWEingang", 11, 0, "RefString_Inhalt=Z1\r\n"));
        const std::vector<int> ids = exportIds(*p, "Datentyp=1\r\nKomm=2");
        ASSERT_EQ(ids.size(), 1u);
        const std::string liste = subListe(*p, ids[0]);
        if (f.SubListe) {
            // The search for the last line begins at size() - 3 to step over the closing line end,
            // which would wrap around on an empty text. In "a\r\nb\r\n" it starts at index 3,
            // finds the line end at index 2 and leaves "b\r\n". With a single line nothing is
            // found, and npos + 1 is 0, which takes the whole text.
            ASSERT_FALSE(liste.empty());
            // The operating mode is the last line.
            const std::string letzte = liste.substr(liste.rfind('\n', liste.size() - 3) + 1);
            EXPECT_NE(letzte.find('\t'), std::string::npos) << liste;
        } else {
            EXPECT_EQ(liste, "");
        }
    }
}

} // namespace
