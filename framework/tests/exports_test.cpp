// The module plug-ins driven only through their 85 exports, as the host drives
// them, with a fake host on the message bus.

#include "pluginlader.h"

#include "framework/testing/fakehost.h"
#include "platform/fileio.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

// Messages the plug-in shows go to stderr instead of a modal box.
[[maybe_unused]] const int kKeineDialoge = setenv("KIVO_NO_DIALOGS", "1", 1);
// Zero as the last argument keeps a platform already set in the environment. Both variables are
// set while the globals are initialised, hence before the QApplication of the dialog test exists.
[[maybe_unused]] const int kOhneBildschirm = setenv("QT_QPA_PLATFORM", "offscreen", 0);

// P-numbers of the test module, in construction order.
enum PNr {
    // The values count up from 0 and must follow the module's construction order: KANAL1 is 10,
    // its children are 11 to 13, and BEZEICHNUNG is 14. An item inserted in the module shifts all
    // numbers after it.
    ALLGEMEIN, NAME, AKTIV, DRUCK, ADRESSE, KENNWORT, PIN, ANZAHL, IMPTEMP, REF,
    KANAL1, MODUS, WERT, INTERN, BEZEICHNUNG,
};

// Gives a path without creating the file and removes a leftover of that name. The process id keeps
// test processes running at the same time apart; within one process the same name gives the same
// path.
std::string tempDatei(const std::string& name) {
    const auto pfad = std::filesystem::temp_directory_path() /
                      ("kivo_fw3_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove(pfad);
    return pfad.string();
}

// Loads the test module anew for each test and brings it to its default state in the order the
// host uses: read first, then ModuleLoaded. The numbers, ids and contents expected in the tests
// rest on this state.
class TestModul : public ::testing::Test {
protected:
    void SetUp() override {
        p = std::make_unique<TPlugin>("testmodul");
        // A failed assertion in SetUp keeps the test body from running, so the tests can use p
        // without checking it again.
        ASSERT_TRUE(p->Lib.isLoaded());
        // Reading a file that does not exist gives every item its defaults,
        // reference numbers and data-point ids.
        p->Lesen(tempDatei("fehlt.kvp").c_str(), 1);
        p->ModuleLoaded();
    }
    // A pointer, so that a test can unload the module with reset() before it loads the same
    // library again. Loading it while the first is still open would yield the same mapping and the
    // same globals.
    std::unique_ptr<TPlugin> p;
};

TEST(PluginExports, EveryPluginExportsExactlyThe85Names) {
    // Comparing whole sets reports a missing export as well as a symbol that became visible by
    // accident.
    std::set<std::string> erwartet;
    for (const auto& e : boundary::AllExports) erwartet.insert(e.name);
    for (const char* name : {"leermodul", "testmodul", "testmodul_e"}) {
        const std::string befehl =
            std::string("nm -D --defined-only ") + KIVO_TEST_PLUGIN_DIR + "/" + name + ".so";
        FILE* f = popen(befehl.c_str(), "r");
        ASSERT_NE(f, nullptr);
        std::set<std::string> gefunden;
        char zeile[512];
        while (std::fgets(zeile, sizeof zeile, f)) {
            std::string z(zeile);
            while (!z.empty() && (z.back() == '\n' || z.back() == '\r')) z.pop_back();
            // The name is the last field of an nm line, so everything after the last blank is
            // taken.
            gefunden.insert(z.substr(z.rfind(' ') + 1));
        }
        // The exit status tells a failed nm run apart from a library with different exports.
        EXPECT_EQ(pclose(f), 0);
        EXPECT_EQ(gefunden, erwartet) << name;
    }
}

TEST(PluginExports, EmptyModuleAnswersEmptyListsAndSingleZeroBytes) {
    TPlugin p("leermodul");
    ASSERT_TRUE(p.Lib.isLoaded());
    EXPECT_EQ(p.GetModulID(), 99);
    EXPECT_EQ(p.GetLaengeModulPListe(), 0);
    EXPECT_EQ(p.GetLaengeModulPListeLaufzeit(), 0);
    EXPECT_EQ(p.GetLaengeModulPExportDPs(), 0);
    EXPECT_EQ(p.GetLaengeImportPListe(), 0);
    EXPECT_EQ(p.GetLaengeExports(""), 0);
    EXPECT_EQ(p.GetLaengeParameterRef(), 0);
    EXPECT_EQ(p.GetLaengeEichPListe(), 0);
    EXPECT_EQ(p.GetLaengeSubPListe(1), 0);
    EXPECT_EQ(p.GetLaengeObjText(), 0);
    EXPECT_EQ(p.GetLaengePBlockPListe(0), 0);
    EXPECT_EQ(p.GetLaengeMoeglicheInhalte(0), 0);
    EXPECT_EQ(p.GetLaengeBinaerdaten(), 0);
    // Even with nothing to send the online image has two bytes; ObjectTextAndOnlineImage shows
    // that they hold the module id.
    EXPECT_EQ(p.GetLaengeBinaerdatenOnline(), 2);

    using Fuellen = std::function<void(char*)>;
    // Each entry wraps one fill export so that the loop below can test them alike: for an empty
    // list the export has to write its terminating zero and nothing beyond it.
    const std::vector<std::pair<const char*, Fuellen>> fuellungen = {
        {"GetModulPListe", [&](char* b) { p.GetModulPListe(b); }},
        {"GetPBlockPListe", [&](char* b) { p.GetPBlockPListe(0, b); }},
        {"GetModulPListeLaufzeit", [&](char* b) { p.GetModulPListeLaufzeit(b); }},
        {"GetModulPExportDPs", [&](char* b) { p.GetModulPExportDPs(b); }},
        {"GetImportPListe", [&](char* b) { p.GetImportPListe(b); }},
        {"GetExportWerte", [&](char* b) { p.GetExportWerte("", b); }},
        {"GetParameterRef", [&](char* b) { p.GetParameterRef(b); }},
        {"GetModulObjText", [&](char* b) { p.GetModulObjText(b); }},
        {"GetMoeglicheInhalte", [&](char* b) { p.GetMoeglicheInhalte(0, b); }},
        {"GetEichPListe", [&](char* b) {
             // The calibration list and the sub list are built by their length call and merely
             // copied by the fill call, so the length call has to come first here.
             p.GetLaengeEichPListe();
             p.GetEichPListe(b);
         }},
        {"GetSubPListe", [&](char* b) {
             p.GetLaengeSubPListe(3);
             p.GetSubPListe(3, b);
         }},
    };
    for (const auto& [name, fuellen] : fuellungen) {
        // The filler bytes make every write visible: the first byte must turn to zero, the second
        // must keep its 'x'.
        char puffer[4] = {'x', 'x', 'x', 'x'};
        fuellen(puffer);
        EXPECT_EQ(puffer[0], '\0') << name;
        EXPECT_EQ(puffer[1], 'x') << name;
    }
    // Without a length call the two cached lists write nothing at all.
    char puffer[2] = {'x', 'x'};
    // The fill calls in the loop used up the lists their length calls had built. The earlier
    // GetLaengeSubPListe(1) does not help either, because the later length call for 3 replaced its
    // result.
    p.GetEichPListe(puffer);
    p.GetSubPListe(1, puffer);
    EXPECT_EQ(puffer[0], 'x');
    TPlugin::Kurz s;
    p.GetModulBezeichnung(s.b);
    EXPECT_EQ(s.text(), "Leermodul");
}

TEST_F(TestModul, ListsCaptionsAndContents) {
    EXPECT_EQ(p->GetModulID(), 42);
    EXPECT_EQ(p->ModulPListe(), "0\r\n14\r\n");
    // The block lists its direct children, including the nested block 10. The children of that
    // block, 11 to 13, come from a query of their own.
    EXPECT_EQ(p->BlockPListe(ALLGEMEIN), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    EXPECT_EQ(p->BlockPListe(KANAL1), "11\r\n12\r\n13\r\n");
    EXPECT_EQ(p->BlockPListe(NAME), "");
    // Objects and export data points each have a numbering of their own from 0, separate from the
    // P-numbers.
    EXPECT_EQ(p->Objekte(), "0\r\n1\r\n");
    EXPECT_EQ(p->ExportNummern(), "0\r\n1\r\n");
    EXPECT_EQ(p->Bezeichnung(ALLGEMEIN), "Allgemein");
    EXPECT_EQ(p->Bezeichnung(KANAL1), "Kanal 1");
    EXPECT_EQ(p->Bezeichnung(DRUCK), "Druck");
    // The formatted caption appends the content of NAME. NAME is still empty here, so the block's
    // caption stands in; after NAME is set to "Nord" it reads "Druck Nord".
    EXPECT_EQ(p->Bezeichnung(DRUCK, true), "Druck Allgemein");
    TPlugin::Kurz seite;
    p->GetRegisterseite(NAME, seite.b);
    EXPECT_EQ(seite.text(), "&Parameter");

    // Default content and edit kind of an item. In the rows below a block has kind 0, items with a
    // choice list have 3, imports 4 and the reference 5; KENNWORT and PIN have 2.
    struct Fall {
        int pnr;
        const char* inhalt;
        std::uint8_t art;
    };
    for (const Fall& f : {Fall{NAME, "", 1}, Fall{AKTIV, "Nein", 3}, Fall{DRUCK, "0 bar", 1},
                          Fall{ADRESSE, "0.0.0.0", 1}, Fall{KENNWORT, "", 2}, Fall{PIN, "", 2},
                          Fall{ANZAHL, "0", 1}, Fall{IMPTEMP, "0.0.3", 4}, Fall{REF, "0.0", 5},
                          Fall{MODUS, "Aus", 3}, Fall{WERT, "0.0.0", 4}, Fall{ALLGEMEIN, "", 0}}) {
        EXPECT_EQ(p->Inhalt(f.pnr), f.inhalt) << f.pnr;
        EXPECT_EQ(p->GetBearbeitungsart(f.pnr), f.art) << f.pnr;
    }
    EXPECT_EQ(p->Moegliche(AKTIV), "Ja\r\nNein\r\n");
    EXPECT_EQ(p->Moegliche(MODUS), "Aus\r\nEin\r\n<ungültig>\r\n");
    // For an import the lines are the criteria a matching export has to meet, not values to choose
    // from.
    EXPECT_EQ(p->Moegliche(IMPTEMP), "Datentyp=3\r\nEinheit=3,31\r\n");
    // An invisible item is still part of its block's list above; the host learns from this call
    // that it is not to be shown.
    EXPECT_FALSE(p->GetSichtbar(INTERN));
    EXPECT_TRUE(p->GetSichtbar(MODUS));
    EXPECT_EQ(p->GetHilfeKontext(NAME), 5);
    EXPECT_EQ(p->GetHilfeKontext(ALLGEMEIN), 0);
    EXPECT_EQ(p->GetExpanded(ALLGEMEIN), 1);
    p->SetExpanded(ALLGEMEIN, 0);
    EXPECT_EQ(p->GetExpanded(ALLGEMEIN), 0);
    EXPECT_TRUE(p->GetVerweisAufPItemVorhanden(NAME));
    EXPECT_FALSE(p->GetVerweisAufPItemVorhanden(ALLGEMEIN));
    // The reference number was given out by the read in SetUp. Its value is not fixed, so the
    // tests ask for it instead of expecting a number.
    EXPECT_GT(p->GetItemRefNr(NAME), 0);

    // Numbers the plug-in never listed answer neutral results.
    EXPECT_EQ(p->Bezeichnung(999), "");
    EXPECT_EQ(p->GetBearbeitungsart(-1), 0);
    EXPECT_EQ(p->GetLaengePBlockPListe(12345), 0);
    // There is no result to check: the call has to return without effect for a number that does
    // not exist.
    p->Setzen(999, "x");
}

TEST_F(TestModul, SettingContentsWithRefusals) {
    p->Setzen(NAME, "Nord");
    EXPECT_EQ(p->Inhalt(NAME), "Nord");
    // The caption of DRUCK is derived from NAME when it is asked for, so it changes although DRUCK
    // itself was not touched.
    EXPECT_EQ(p->Bezeichnung(DRUCK, true), "Druck Nord");
    p->Setzen(AKTIV, "Ja");
    EXPECT_EQ(p->Inhalt(AKTIV), "Ja");
    p->Setzen(AKTIV, "0");  // a raw value is taken as well
    EXPECT_EQ(p->Inhalt(AKTIV), "Nein");
    p->Setzen(DRUCK, "12,5 bar");
    EXPECT_EQ(p->Inhalt(DRUCK), "12,5 bar");
    p->Setzen(ADRESSE, "10.1.168.192");
    EXPECT_EQ(p->Inhalt(ADRESSE), "10.1.168.192");
    p->Setzen(ADRESSE, "1.2.3.256");  // refused by the item: the old address stays
    EXPECT_EQ(p->Inhalt(ADRESSE), "10.1.168.192");

    p->Setzen(MODUS, "Ein");
    EXPECT_EQ(p->Inhalt(MODUS), "Ein");
    // The choice list offers "<ungültig>", yet neither this text nor the raw value 2 may be
    // stored; the item keeps "Ein".
    for (const char* ungueltig : {"<ungültig>", "2"}) {
        p->Setzen(MODUS, ungueltig);
        EXPECT_EQ(p->Inhalt(MODUS), "Ein") << ungueltig;
    }
    p->Setzen(IMPTEMP, "7.12.3");
    EXPECT_EQ(p->Inhalt(IMPTEMP), "7.12.3");
    // The start value 9 occurs in no expected result, so an output the export fails to write is
    // noticed.
    boundary::Word m = 9, d = 9, e = 9;
    p->GetVerknuepftenExport(IMPTEMP, &m, &d, &e);
    EXPECT_EQ(std::vector<int>({m, d, e}), std::vector<int>({7, 12, 3}));
    p->Setzen(IMPTEMP, "8.13");  // only the module id is taken
    EXPECT_EQ(p->Inhalt(IMPTEMP), "8.12.3");
    // A reference has two parts, module and number, so the third output is set to 0.
    p->Setzen(REF, "4.15");
    p->GetVerknuepftenExport(REF, &m, &d, &e);
    EXPECT_EQ(std::vector<int>({m, d, e}), std::vector<int>({4, 15, 0}));
    // A block has no link. The zeros must overwrite the 4 and 15 left in the variables by the call
    // before.
    p->GetVerknuepftenExport(ALLGEMEIN, &m, &d, &e);
    EXPECT_EQ(std::vector<int>({m, d, e}), std::vector<int>({0, 0, 0}));
}

TEST_F(TestModul, AccessFlagsOfBlocksFollowTheirChildren) {
    EXPECT_FALSE(p->GetZugriffsflag(KANAL1, 0));
    p->SetZugriffsflag(MODUS, 0, 1);
    EXPECT_TRUE(p->GetZugriffsflag(MODUS, 0));
    EXPECT_TRUE(p->GetZugriffsflag(KANAL1, 0));  // any child
    // Bit 3 of a block is the AND over its children, bit 0 the OR. With MODUS and WERT set the
    // block still answers false; INTERN completes the three, so an invisible child counts too.
    p->SetZugriffsflag(MODUS, 3, 1);
    p->SetZugriffsflag(WERT, 3, 1);
    EXPECT_FALSE(p->GetZugriffsflag(KANAL1, 3));  // every child
    p->SetZugriffsflag(INTERN, 3, 1);
    EXPECT_TRUE(p->GetZugriffsflag(KANAL1, 3));
    p->SetZugriffsflag(KANAL1, 0, 0);  // blocks store nothing
    EXPECT_TRUE(p->GetZugriffsflag(KANAL1, 0));

    // Objects keep bit 0 only; export data points use their item's bits.
    p->SetZugriffsflagLaufzeit(1, 0, 1);
    p->SetZugriffsflagLaufzeit(1, 2, 1);
    EXPECT_TRUE(p->GetZugriffsflagLaufzeit(1, 0));
    EXPECT_FALSE(p->GetZugriffsflagLaufzeit(1, 2));
    TPlugin::Kurz s;
    p->GetBezeichnungLaufzeit(1, s.b);
    EXPECT_EQ(s.text(), "Kanal 1");
    // The first argument is the position in the export list, not the data-point id: position 0 is
    // the export with id 1. With bit 4 set the query puts its line in parentheses.
    p->SetZugriffsflagExportDP(0, 4, 1);
    EXPECT_TRUE(p->GetZugriffsflagExportDP(0, 4));
    EXPECT_EQ(p->Exports("Datentyp=3"), "(42.1.1)\r\n");
}

TEST_F(TestModul, ImportListAndCriteriaQueries) {
    // Each line reads "<own id>:<module>.<id>.<unit>"; an import without a link has 0 for module
    // and id. IMPTEMP is import 1 and WERT is import 2.
    EXPECT_EQ(p->Imports(), "1:0.0.3\r\n2:0.0.0\r\n");
    p->Setzen(WERT, "7.12.0");
    EXPECT_EQ(p->Imports(), "1:0.0.3\r\n2:7.12.0\r\n");

    struct Fall {
        const char* kriterien;
        const char* erwartet;
    };
    // Lines are combined with AND, the values after a comma with OR. Upper and lower case and
    // blanks around values do not matter, CR and LF both end a line, and a line without '='
    // restricts nothing. "Datentyp=3" with "Einheit=2" finds nothing, because the pressure export
    // is in unit 1 and a convertible unit is no match.
    const Fall faelle[] = {
        {"", "42.1.1\r\n42.2.9\r\n"},
        {"Datentyp=3", "42.1.1\r\n"},
        {"datentyp=1, 3", "42.1.1\r\n42.2.9\r\n"},
        {"Einheit=9", "42.2.9\r\n"},
        {"Groesse=1000", "42.1.1\r\n"},
        {"Art=ZAEHLER ", "42.1.1\r\n42.2.9\r\n"},
        {"Art=Impuls", "42.1.1\r\n"},
        {"Datentyp=7", ""},
        {"Datentyp=3\nEinheit=2", ""},
        {"Datentyp=3\rEinheit=1,2", "42.1.1\r\n"},
        {"Ohne Gleichheitszeichen", "42.1.1\r\n42.2.9\r\n"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(p->Exports(f.kriterien), f.erwartet) << f.kriterien;

    // The channel switched off hides its counter from every query.
    EXPECT_FALSE(p->StrukturGeaendert());
    // MODUS already starts as "Aus" while both exports are offered. Going to "Ein" and back makes
    // the module handle a real change, which then hides the counter.
    p->Setzen(MODUS, "Ein");
    p->Setzen(MODUS, "Aus");
    EXPECT_TRUE(p->StrukturGeaendert());
    EXPECT_EQ(p->Exports(""), "42.1.1\r\n");
    EXPECT_EQ(p->DPBezeichnung(1, 2), "");
    // Asking for the length leaves the change mark standing, since the host has not received the
    // list yet. ModulPListe also fetches the list, and that clears the mark.
    p->GetLaengeModulPListe();
    EXPECT_TRUE(p->StrukturGeaendert());
    p->ModulPListe();
    EXPECT_FALSE(p->StrukturGeaendert());

    EXPECT_EQ(p->GetExportEinheit(1), 1);
    EXPECT_EQ(p->GetExportEinheit(2), 9);
    EXPECT_EQ(p->GetExportEinheit(3), 0);
    // Import 1 accepts the units 3 and 31 from its criteria, so 31 passes and 1 does not. Import 2
    // accepts unit 1, and an unknown id such as 77 is answered with true, so it blocks nothing.
    EXPECT_TRUE(p->ImportMagEinheit(1, 31));
    EXPECT_FALSE(p->ImportMagEinheit(1, 1));
    EXPECT_TRUE(p->ImportMagEinheit(2, 1));
    EXPECT_TRUE(p->ImportMagEinheit(77, 1));
    // The export takes a writable char pointer, hence the buffer instead of a literal.
    TPlugin::Kurz link("5.6.3");
    p->SetImport(1, link.b);
    EXPECT_EQ(p->Inhalt(IMPTEMP), "5.6.3");
}

TEST_F(TestModul, NamesAndDataPointCaptions) {
    // Names are the dotted path without regard to case. The content of an import is prefixed with
    // '@', which Inhalt does not do.
    EXPECT_EQ(p->InhaltVonName("allgemein.imptemp"), "@0.0.3");
    EXPECT_EQ(p->InhaltVonName("ALLGEMEIN.AKTIV"), "Nein");
    EXPECT_EQ(p->InhaltVonName("gibt es nicht"), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(p->BezeichnungVonName("gibt es nicht", false), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(p->BezeichnungVonName("allgemein.druck", false), "Druck");
    EXPECT_EQ(p->BezeichnungVonName("allgemein.druck", true), "Druck Allgemein");

    // The first argument selects the kind: 1 for exports, 2 for imports, 3 for items by reference
    // number; 4 yields an empty text. With an empty NAME the caption is plain "Druck", unlike the
    // formatted item caption, which falls back to the block's name.
    EXPECT_EQ(p->DPBezeichnung(1, 1), "Druck");
    p->Setzen(NAME, "Nord");
    EXPECT_EQ(p->DPBezeichnung(1, 1), "Druck Nord");
    EXPECT_EQ(p->DPBezeichnung(1, 2), "Zaehler");
    // Imports are named by their path from the top block down, so the one in the channel carries
    // both block names.
    EXPECT_EQ(p->DPBezeichnung(2, 1), "Allgemein.Temperatur");
    EXPECT_EQ(p->DPBezeichnung(2, 2), "Allgemein.Kanal 1.Wert");
    EXPECT_EQ(p->DPBezeichnung(2, 3), "");
    EXPECT_EQ(p->DPBezeichnung(3, p->GetItemRefNr(DRUCK)), "Druck Nord");
    EXPECT_EQ(p->DPBezeichnung(4, 1), "");
    TPlugin::Kurz s;
    // This call takes the position in the export list, so 0 means the export that DPBezeichnung
    // addresses with id 1.
    p->GetBezeichnungExportDP(0, s.b);
    EXPECT_EQ(s.text(), "Druck Nord");

    const std::string refs = p->Referenzen();
    // Two items are offered as reference targets, written as "<module>.<reference number>". The
    // text is put together here because the numbers are given out at run time.
    EXPECT_EQ(refs, "42." + std::to_string(p->GetItemRefNr(NAME)) + "\r\n42." +
                        std::to_string(p->GetItemRefNr(DRUCK)) + "\r\n");
}

TEST_F(TestModul, CalibrationAndSubListsAreKeptBetweenTheTwoCalls) {
    EXPECT_EQ(p->EichListe(), "");
    // Bit 1 of the access flags puts an item on the calibration list.
    p->SetZugriffsflag(DRUCK, 1, 1);
    p->SetZugriffsflag(WERT, 1, 1);
    p->SetZugriffsflag(INTERN, 1, 1);  // invisible: left out
    // A block appears as its caption alone, an item as caption, tab and content; the content of an
    // import is marked with "#I#". WERT is listed without a heading for its channel block.
    EXPECT_EQ(p->EichListe(), "Allgemein\r\nDruck\t0 bar\r\nWert\t#I#0.0.0\r\n");

    // The length call keeps what it measured, even when the state changes before
    // the fill call.
    const int n = p->GetLaengeEichPListe();
    // The new content "1234,5 bar" is five characters longer than "0 bar". If the fill call
    // rebuilt the list, it would write past the buffer that was sized from n.
    p->Setzen(DRUCK, "1234,5");
    std::vector<char> puffer(static_cast<std::size_t>(n) + 1);
    p->GetEichPListe(puffer.data());
    EXPECT_EQ(std::string(puffer.data()), "Allgemein\r\nDruck\t0 bar\r\nWert\t#I#0.0.0\r\n");

    // The channel block is the sub list of its counter (data-point id 2).
    EXPECT_EQ(p->SubListe(2), "Wert\t#I#0.0.0\r\n");
    EXPECT_EQ(p->SubListe(1), "");
    // A second length call measures anew, and the fill call writes that list.
    EXPECT_EQ(p->GetLaengeSubPListe(2), 15);
    EXPECT_EQ(p->GetLaengeSubPListe(1), 0);
    char klein[4] = {'x', 'x', 'x', 'x'};
    // The fill call asks for id 2 but gets the list of the last length call, the empty one for id
    // 1. That is why four bytes are enough here.
    p->GetSubPListe(2, klein);
    EXPECT_EQ(klein[0], '\0');
    EXPECT_EQ(klein[1], 'x');
}

TEST_F(TestModul, ObjectTextAndOnlineImage) {
    // The object tree also holds entries without a P-number, such as Byte1 or ExpDruck, and nested
    // blocks are indented by two blanks per level. It therefore cannot be used to derive
    // P-numbers.
    EXPECT_EQ(p->ObjText(),
              "[Allgemein]\r\n  Byte1\r\n  Word1\r\n  WordS\r\n  Adresse\r\n  Anzahl\r\n  Aktiv\r\n"
              "  Druck\r\n  Name\r\n  Text\r\n  Kennwort\r\n  Pin\r\n  ExpDruck\r\n  ImpTemp\r\n"
              "  Ref\r\n  [Kanal 1]\r\n    Modus\r\n    Zaehler\r\n    Wert\r\n");
    EXPECT_EQ(p->GetLaengeBinaerdatenOnline(), 2);
    EXPECT_FALSE(p->GetOnlineGeaendertModul());
    p->SetOnlineGeaendert(NAME, 1);
    EXPECT_TRUE(p->GetOnlineGeaendertModul());
    // Two bytes of module id, then for the one changed item four bytes of reference number and the
    // 32 bytes of its value.
    EXPECT_EQ(p->GetLaengeBinaerdatenOnline(), 2 + 4 + 32);
    // Setting the name after the length call is fine because the text occupies a fixed 32 bytes,
    // whatever its length.
    p->Setzen(NAME, "Nord");
    std::vector<std::uint8_t> bild(38);
    p->GetBinaerdatenOnline(bild.data(), 38);
    // The module id 42 is stored low byte first. The value starts at offset 6, behind the id and
    // the reference number.
    EXPECT_EQ(bild[0], 42);
    EXPECT_EQ(bild[1], 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&bild[6]), 4), "Nord");
    // The online form read back is the value alone, without the RefNr.
    std::vector<std::uint8_t> wert(bild.begin() + 6, bild.end());
    p->Setzen(NAME, "Sued");
    EXPECT_TRUE(p->SetBinaerdatenOnline(NAME, wert.data(), static_cast<int>(wert.size())));
    EXPECT_EQ(p->Inhalt(NAME), "Nord");
    // A block has no value of its own, so the export refuses the bytes.
    EXPECT_FALSE(p->SetBinaerdatenOnline(ALLGEMEIN, wert.data(), static_cast<int>(wert.size())));
    p->SetOnlineGeaendertModul(1);
    EXPECT_TRUE(p->GetOnlineGeaendertModul());
    // Clearing at module level leaves no change reported, although NAME was marked earlier in this
    // test.
    p->SetOnlineGeaendertModul(0);
    EXPECT_FALSE(p->GetOnlineGeaendertModul());
}

TEST_F(TestModul, SavingKeepsOtherModulesAndReadsBackByteIdentical) {
    const std::string datei = tempDatei("speichern.kvp");
    // The file already holds a section of another module. Saving has to replace the module's own
    // sections and carry this one over unchanged.
    platform::writeFileAtomic(datei, "[Anderes_Modul]\r\nWert=1\r\n");
    p->Setzen(NAME, "Nord");
    p->Setzen(DRUCK, "3,5");
    p->Setzen(MODUS, "Ein");
    p->Setzen(IMPTEMP, "3.4.3");
    p->Speichern(datei.c_str(), 1);
    const std::string erst = platform::readFile(datei);
    EXPECT_NE(erst.find("[Anderes_Modul]\r\nWert=1\r\n"), std::string::npos);
    EXPECT_NE(erst.find("[Testmodul_Allgemein]"), std::string::npos);
    EXPECT_NE(erst.find("[Testmodul_Kanal 1]"), std::string::npos);
    EXPECT_NE(erst.find("Name_Inhalt=Nord"), std::string::npos);

    // Another plug-in instance reads it and writes the same bytes.
    p.reset();
    TPlugin q("testmodul");
    q.Lesen(datei.c_str(), 1);
    q.ModuleLoaded();
    EXPECT_EQ(q.Inhalt(NAME), "Nord");
    EXPECT_EQ(q.Inhalt(DRUCK), "3,5 bar");
    EXPECT_EQ(q.Inhalt(MODUS), "Ein");
    EXPECT_EQ(q.Inhalt(IMPTEMP), "3.4.3");
    // Saving into the same file also covers the second pass over existing sections: their order,
    // the spelling of values and the foreign section must come out byte for byte the same.
    q.Speichern(datei.c_str(), 1);
    EXPECT_EQ(platform::readFile(datei), erst);
    std::filesystem::remove(datei);
}

TEST_F(TestModul, StandardParametrizationShiftsIdsAndCorrectionRelinks) {
    fakehost::FakeHost host;
    // The host relays every export-id change to every module, the sender too.
    host.beimEmpfang = [&](const fakehost::Nachricht& n) {
        if (n.name == "KIVO_CHANGE_EXPORTDPID")
            p->ChangeExportDPId(static_cast<int>(n.wParam), fakehost::FakeHost::alteId(n),
                                fakehost::FakeHost::neueId(n));
    };
    p->Setzen(IMPTEMP, "42.1.1");  // linked to the module's own pressure export
    const std::string datei = tempDatei("standard.kvp");
    // Mode 6 writes the data-point ids raised by 30000, so 1 becomes 30001. The id stored in the
    // link is raised as well, because it points to an export of the same module.
    p->Speichern(datei.c_str(), 6);
    const std::string text = platform::readFile(datei);
    EXPECT_NE(text.find("ExpDruck_DPId=30001"), std::string::npos);
    EXPECT_NE(text.find("ImpTemp_DPId=30001"), std::string::npos);
    EXPECT_NE(text.find("ImpTemp_ExpDPId=30001"), std::string::npos);

    p->Lesen(datei.c_str(), 1);
    // Reading takes the raised ids as they are; they stay until DPIdsKorrigieren runs.
    EXPECT_EQ(p->Inhalt(IMPTEMP), "42.30001.1");
    EXPECT_EQ(p->Imports(), "30001:42.30001.1\r\n30002:0.0.0\r\n");
    // Drops the messages recorded so far, so that the count below covers the correction alone.
    host.vergessen();
    p->DPIdsKorrigieren();
    const auto ids = host.nachrichten("KIVO_CHANGE_EXPORTDPID");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].wParam, 42u);
    // lParam carries the old id in the upper 16 bits and the new one in the lower: 30001 * 65536 +
    // 1 says that 30001 has become 1.
    EXPECT_EQ(ids[0].lParam, 30001 * 65536 + 1);
    EXPECT_EQ(ids[1].lParam, 30002 * 65536 + 2);
    EXPECT_EQ(p->Inhalt(IMPTEMP), "42.1.1");
    // The ids of the imports are back at 1 and 2 as well, yet just two messages were sent, one for
    // each export.
    EXPECT_EQ(p->Imports(), "1:42.1.1\r\n2:0.0.0\r\n");
    EXPECT_EQ(p->Exports(""), "42.1.1\r\n42.2.9\r\n");
    std::filesystem::remove(datei);
}

TEST_F(TestModul, BinaryImageRoundTrips) {
    p->Setzen(NAME, "Nord");
    p->Setzen(DRUCK, "3,5");
    p->Setzen(ADRESSE, "192.168.1.10");
    const int n = p->GetLaengeBinaerdaten();
    // The image can be fetched through two pairs of exports, one with a 16-bit length and one with
    // an int. Both must give the same length and the same bytes.
    EXPECT_EQ(p->GetLaengeBinaer(), n);
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(n));
    p->GetBinaerdaten(bild.data(), static_cast<boundary::Word>(n));
    std::vector<std::uint8_t> bild32(static_cast<std::size_t>(n));
    p->GetBinaer(bild32.data(), n);
    EXPECT_EQ(bild, bild32);

    p.reset();
    TPlugin q("testmodul");
    // No file was read into q, so the image alone has to restore the values.
    EXPECT_TRUE(q.SetBinaerdaten(bild.data(), static_cast<boundary::Word>(n)));
    EXPECT_EQ(q.Inhalt(NAME), "Nord");
    EXPECT_EQ(q.Inhalt(DRUCK), "3,5 bar");
    EXPECT_EQ(q.Inhalt(ADRESSE), "192.168.1.10");
    std::vector<std::uint8_t> wieder(static_cast<std::size_t>(n));
    q.GetBinaer(wieder.data(), n);
    EXPECT_EQ(wieder, bild);
    // A cut image is not read completely.
    testing::internal::CaptureStderr();
    // One byte too few makes the read return false, and the message names the block at which the
    // data ended. It arrives on stderr because dialogs are turned off.
    EXPECT_FALSE(q.SetBinaer(bild.data(), n - 1));
    std::fflush(stderr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SetBinaer Allgemein"), std::string::npos);
}

// A mode-4 read leaves a fixed import untouched with its id; the import the file
// gives no id takes a new one, never the fixed import's. The state reached then
// reads back from its own image unchanged.
TEST_F(TestModul, AModeFourReadGivesNoNewIdAFixedItemKeeps) {
    // Access flag bit 0 makes IMPTEMP fixed. The file gives it id 1 and WERT id 2.
    const std::string geoeffnet = tempDatei("geoeffnet.kvp");
    platform::writeFileAtomic(geoeffnet,
                              "[Testmodul_Allgemein]\r\nImpTemp_Zugriffsflags=1\r\nImpTemp_DPId=1\r\n"
                              "[Testmodul_Kanal 1]\r\nWert_DPId=2\r\n");
    p->Lesen(geoeffnet.c_str(), 1);
    EXPECT_EQ(p->Imports(), "1:0.0.3\r\n2:0.0.0\r\n");
    const std::string alt = tempDatei("alt.kvp");
    // The empty file supplies no ids at all, so WERT needs a new one in the mode-4 read. Id 1 is
    // still held by the fixed IMPTEMP, and 2 is the next one free; giving out 1 would leave two
    // imports with the same id.
    platform::writeFileAtomic(alt, "");
    p->Lesen(alt.c_str(), 4);
    EXPECT_EQ(p->Imports(), "1:0.0.3\r\n2:0.0.0\r\n");

    const int n = p->GetLaengeBinaerdaten();
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(n));
    p->GetBinaerdaten(bild.data(), static_cast<boundary::Word>(n));
    // The image is read back into the same module, so ids that clash with those already present
    // would show as a difference in the second image.
    EXPECT_TRUE(p->SetBinaerdaten(bild.data(), static_cast<boundary::Word>(n)));
    std::vector<std::uint8_t> wieder(static_cast<std::size_t>(n));
    p->GetBinaerdaten(wieder.data(), static_cast<boundary::Word>(n));
    EXPECT_EQ(wieder, bild);
    std::filesystem::remove(geoeffnet);
    std::filesystem::remove(alt);
}

TEST_F(TestModul, BookingThroughTheHostWithReentrantCalls) {
    fakehost::FakeHost host;
    // One record of ANZAHL takes 4 units of RAM, as the message checked below shows. A budget of
    // 40 has room for 5 records (20) but not for 20 records (80).
    host.setBudget(fakehost::Speicher::Ram, 40);
    p->Setzen(IMPTEMP, "42.1.1");
    p->Setzen(DRUCK, "2");
    // While the plug-in books, the host calls back into it.
    int rueckrufe = 0;
    host.beimEmpfang = [&](const fakehost::Nachricht& n) {
        // The counter is raised for RAM messages only, because the name is compared first. The
        // first of them passes and later ones return here, so the changes are made once.
        if (n.name != "KIVO_GETRESSOURCE_RAM" || rueckrufe++) return;
        p->ChangeEinheit(1, 2);
        p->ChangeExportDPId(42, 1, 5);
        // Checked while Setzen(ANZAHL) is still running: both changes must take effect at once and
        // not wait for the booking to finish.
        EXPECT_EQ(p->Inhalt(IMPTEMP), "42.5.2");
    };
    p->Setzen(ANZAHL, "5");
    EXPECT_EQ(p->Inhalt(ANZAHL), "5");
    EXPECT_EQ(host.gebucht(fakehost::Speicher::Ram), 20);
    // The unit change reached the parameter, the linked import and the export.
    EXPECT_EQ(p->Inhalt(DRUCK), "2000 mbar");
    EXPECT_EQ(p->Inhalt(IMPTEMP), "42.5.2");
    // The export keeps its id 1. ChangeExportDPId redirected the link to 5 but did not renumber
    // the export itself; its unit did follow the change to 2.
    EXPECT_EQ(p->Exports("Datentyp=3"), "42.1.2\r\n");
    const auto ram = host.nachrichten("KIVO_GETRESSOURCE_RAM");
    ASSERT_EQ(ram.size(), 1u);
    // wParam is the size of one record and lParam the number of records: 4 * 5 gives the 20
    // booked.
    EXPECT_EQ(ram[0].wParam, 4u);
    EXPECT_EQ(ram[0].lParam, 5);
    // The module gives the host its instance handle with a message of its own, once for this
    // booking.
    EXPECT_EQ(host.nachrichten("KIVO_DLL_OWNER").size(), 1u);
    EXPECT_EQ(host.nachrichten("KIVO_DLL_OWNER")[0].lParam,
              reinterpret_cast<std::intptr_t>(p->GetInstanzHandle()));

    // 20 records do not fit: the old demand is booked again and the value stays.
    host.vergessen();
    testing::internal::CaptureStderr();
    p->Setzen(ANZAHL, "20");
    std::fflush(stderr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Nicht genügend Geräte-Ressourcen vorhanden!"),
              std::string::npos);
    EXPECT_EQ(p->Inhalt(ANZAHL), "5");
    EXPECT_EQ(host.gebucht(fakehost::Speicher::Ram), 20);
    std::vector<std::intptr_t> lparams;
    for (const auto& n : host.nachrichten("KIVO_GETRESSOURCE_RAM")) lparams.push_back(n.lParam);
    // The old 5 records are released first, then 20 are requested and refused, then the 5 are
    // booked again. Without the last step the host's account would no longer match the value that
    // stays.
    EXPECT_EQ(lparams, (std::vector<std::intptr_t>{-5, 20, 5}));
}

TEST_F(TestModul, PrintDataFile) {
    const std::string datei = tempDatei("druck_in.txt");
    p->Setzen(NAME, "Nord");
    p->Setzen(IMPTEMP, "7.12.3");
    TPlugin::Kurz name(datei);
    p->WritePrintDataToFile(name.b, 1);
    // Both modes write to the same path, and the text expected below is what the file holds after
    // the second call.
    p->WritePrintDataToFile(name.b, 2);
    // Each line has four fields: module, block path, caption and content. Links are wrapped in
    // markers, with IMPORT for imports and REF for references, and the invisible INTERN does not
    // appear.
    EXPECT_EQ(platform::readFile(datei),
              "Testmodul;Allgemein;Name;Nord\r\n"
              "Testmodul;Allgemein;Aktiv;Nein\r\n"
              "Testmodul;Allgemein;Druck;0 bar\r\n"
              "Testmodul;Allgemein;Adresse;0.0.0.0\r\n"
              "Testmodul;Allgemein;Kennwort;\r\n"
              "Testmodul;Allgemein;PIN;\r\n"
              "Testmodul;Allgemein;Anzahl;0\r\n"
              "Testmodul;Allgemein;Temperatur;###IMPORT7.12.3ENDE###\r\n"
              "Testmodul;Allgemein;Verweis;###REF0.0ENDE###\r\n"
              "Testmodul;Allgemein.Kanal 1;Modus;Aus\r\n"
              "Testmodul;Allgemein.Kanal 1;Wert;###IMPORT0.0.0ENDE###\r\n"
              "E/A-Belegung;Belegung;Steckplatz 0;leer\r\n");
    std::filesystem::remove(datei);
}

TEST_F(TestModul, FilesThatCannotBeWrittenAreReported) {
    // Nothing creates this folder, so opening a file in it fails whatever rights the test runs
    // with.
    const std::string ordner = tempDatei("fehlt") + "/x";
    fakehost::FakeHost host;
    testing::internal::CaptureStderr();
    p->Speichern((ordner + "/a.kvp").c_str(), 1);
    // The host learns which module's sections are missing from the file.
    const auto fehler = host.nachrichten(boundary::SpeicherFehlerNachricht);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].wParam, p->GetModulID());
    const std::string gut = tempDatei("gut.kvp");
    p->Speichern(gut.c_str(), 1);
    // The count is still the 1 from the failed save: a successful save sends no error message.
    EXPECT_EQ(host.nachrichten(boundary::SpeicherFehlerNachricht).size(), 1u);
    std::filesystem::remove(gut);
    TPlugin::Kurz name(ordner + "/druck_in.txt");
    p->WritePrintDataToFile(name.b, 1);
    std::fflush(stderr);
    const std::string meldungen = testing::internal::GetCapturedStderr();
    EXPECT_NE(meldungen.find("a.kvp"), std::string::npos) << meldungen;
    EXPECT_NE(meldungen.find("druck_in.txt"), std::string::npos) << meldungen;
    // The module still answers normally after both failures.
    EXPECT_EQ(p->ModulPListe(), "0\r\n14\r\n");
}

TEST_F(TestModul, AnnouncedDeviceData) {
    TPlugin::Kurz geraet("DEV"), version("4.1.1 b"), land("CH"), s;
    p->GeraetUndVersionBekanntgeben(geraet.b, version.b, 0);
    p->LandSpecBekanntgeben(land.b);
    p->GetLandSpec(s.b);
    EXPECT_EQ(s.text(), "CH");
    EXPECT_FALSE(p->IstAbgeschaltet());
    EXPECT_EQ(p->GetIECInfo(1, 2), 0);
    // The three start values differ so that any write would show: the call leaves all of them as
    // they were.
    boundary::Boolean a = 7, b = 0, c = 1;
    p->GetSchnittstellenInfo(&a, &b, &c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({7, 0, 1}));
    std::uint8_t karten[4] = {9, 9, 9, 9};
    p->GetEAKarten(karten, 4);
    EXPECT_EQ(karten[0], 9);
}

TEST_F(TestModul, PinDialogThroughTheExport) {
    // QApplication keeps a reference to argc and uses argv as long as it lives, so both are locals
    // that outlast it.
    int argc = 1;
    char arg0[] = "test";
    char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    // DialogAusfuehren blocks until the dialog is closed. The timer is queued before the call and
    // fires inside the dialog's own event loop, where it fills in both fields and presses OK.
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        // A failed assertion leaves just this lambda, not the test.
        ASSERT_NE(dlg, nullptr);
        dlg->findChild<QLineEdit*>("cPIN")->setText("4711");
        dlg->findChild<QLineEdit*>("cKontrolle")->setText("4711");
        dlg->findChild<QPushButton*>("cPbOk")->click();
    });
    EXPECT_TRUE(p->DialogAusfuehren(PIN, 0));
    // The content handed out is a mask; the digits entered do not leave the module this way.
    EXPECT_EQ(p->Inhalt(PIN), "****");
    // The result tells the host whether a dialog changed something; an item without one gives
    // false.
    EXPECT_FALSE(p->DialogAusfuehren(NAME, 0));  // no dialog
}

TEST(PluginExports, TwoPluginsKeepSeparateRegistries) {
    // Two library files, so each has its own globals although both export the same names. The
    // calls below alternate between them, so shared state would show as a value or language from
    // the other module.
    TPlugin de("testmodul"), en("testmodul_e");
    ASSERT_TRUE(de.Lib.isLoaded() && en.Lib.isLoaded());
    EXPECT_NE(de.GetInstanzHandle(), en.GetInstanzHandle());
    EXPECT_EQ(de.Bezeichnung(ALLGEMEIN), "Allgemein");
    EXPECT_EQ(en.Bezeichnung(ALLGEMEIN), "General");
    EXPECT_EQ(de.InhaltVonName("x"), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(en.InhaltVonName("x"), "<UNKNOWN PARAMETER>");
    EXPECT_EQ(en.Inhalt(AKTIV), "No");
    de.Setzen(NAME, "Nord");
    en.Setzen(NAME, "North");
    EXPECT_EQ(de.Inhalt(NAME), "Nord");
    EXPECT_EQ(en.Inhalt(NAME), "North");
    // Both language versions build the same tree, which is why the PNr values hold for either.
    EXPECT_EQ(de.ModulPListe(), en.ModulPListe());
    TPlugin::Kurz s;
    en.GetModulBezeichnung(s.b);
    EXPECT_EQ(s.text(), "Test module");
}

} // namespace

namespace {

TEST(PluginExports, UnloadingUnmapsAndAReloadStartsFresh) {
    const std::string pfad = std::string(KIVO_TEST_PLUGIN_DIR) + "/testmodul.so";
    {
        // The inner scope unloads the module before the check for the mapping. If the library
        // stayed mapped, the second load would get the old globals and still find "Nord".
        TPlugin p("testmodul");
        p.Setzen(1, "Nord");
        EXPECT_EQ(p.Inhalt(1), "Nord");
    }
    EXPECT_FALSE(platform::DynLib::isMapped(pfad));
    TPlugin p("testmodul");
    EXPECT_EQ(p.Inhalt(1), "");
    EXPECT_EQ(p.ModulPListe(), "0\r\n14\r\n");
}

} // namespace
