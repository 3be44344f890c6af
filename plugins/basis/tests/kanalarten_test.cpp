// The blocks of the channel kinds, driven through the exports of basis_411_e
// as the host drives them: a parameter file brings the board and the channel,
// then parameters, exports, sub lists and prints are read back.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "framework/testing/fakehost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using fwtest::TPlugin;

std::string tmpDatei(const std::string& name) { return fwtest::TempDatei(name); }

// Plug-in files are ANSI; converting them here lets the tests compare with the UTF-8 literals of
// this source.
std::string dateiText(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return platform::ansiToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<std::string> zeilen(const std::string& text) { return fwtest::Zeilen(text); }

// Ends each line with a newline, the last one too, so the snapshots have one line form and an
// empty list adds nothing.
std::string verbinden(const std::vector<std::string>& z) {
    std::string out;
    for (const std::string& s : z) out += s + "\n";
    return out;
}

// A channel as a parameter file brings it: the slot's board code and the
// channel object's section.
struct TKanal {
    // Names the temporary parameter file and the golden file, and is the key under which a test
    // finds the extra steps of the kind.
    const char* Art;
    // The board code as the text that is written to the slot's KartenIdentNr key.
    const char* Karte;
    // Kanal counts from 0 as in the file, while captions count from 1: Kanal 8 is shown as
    // "Channel 9". Bedeutung is the number the section's key of that name gets.
    int Platz, Kanal, Bedeutung;
    // The section name without its "Basissystem_" prefix. It repeats Platz and Kanal, so the three
    // must be changed together.
    const char* Objekt;
    const char* Zusatz = "";  // further keys of the section, "\n"-separated
};

// Read as: slot 2 gets board code 49, and the section "Basissystem_Impulsausgang Karte 2 Kanal 1"
// describes the channel shown as "Channel 2" of that slot.
constexpr TKanal kImpulsausgang{"Impulsausgang", "49", 2, 1, 3, "Impulsausgang Karte 2 Kanal 1"};
constexpr TKanal kMeldeeingang{"Meldeeingang", "56", 3, 1, 6, "Meldeeingang Karte 3 Kanal 1"};
constexpr TKanal kMeldeausgang{"Meldeausgang", "49", 2, 0, 1, "Meldeausgang Karte 2 Kanal 0"};
constexpr TKanal kAnalogeingang{"Analogeingang", "50", 4, 8, 8, "Analogeingang Karte 4 Kanal 8"};
constexpr TKanal kAnalogausgang{"Analogausgang", "49", 2, 4, 4, "Analogausgang Karte 2 Kanal 4"};
// The extra key loads the channel with a curve that shows the third support point; without it the
// curve is linear and that point is hidden.
constexpr TKanal kWiderstand{"Widerstandseingang", "55", 3, 3, 9, "Widerstandseingang Karte 3 Kanal 3",
                             "Kennlinie_Inhalt=1"};
constexpr TKanal kPulsbreite{"Pulsbreitenausgang", "49", 2, 5, 2, "Pulsbreitenausgang Karte 2 Kanal 5"};
constexpr TKanal kEZW{"EZW", "55", 3, 0, 11, "EZWEingang Karte 3 Kanal 0"};
constexpr TKanal kHartEingang{"HartEingang", "55", 3, 4, 10, "HARTEingang Karte 3 Kanal 4"};
constexpr TKanal kHartAusgang{"HartAusgang", "49", 2, 3, 5, "HARTAusgang Karte 2 Kanal 3"};
constexpr TKanal kProtokoll{"Protokoll", "51", 5, 0, 18, "Protokoll Karte 5 Kanal 0"};
constexpr TKanal kPlivex{"Plivex", "51", 5, 1, 19, "Plivex Karte 5 Kanal 1"};
constexpr TKanal kSick{"Sick", "51", 6, 0, 21, "Sick Karte 6 Kanal 0"};

// The golden test and the German text test both run through this list. A kind added here needs a
// golden file as well, or the golden test stops at it.
constexpr TKanal kAlle[] = {kImpulsausgang, kMeldeeingang, kMeldeausgang, kAnalogeingang, kAnalogausgang,
                            kWiderstand,    kPulsbreite,   kEZW,          kHartEingang,   kHartAusgang,
                            kProtokoll,     kPlivex,       kSick};

// A step after loading: a caption path below the channel block and the text to set.
struct TSchritt {
    // Matched against the end of the full path, so it may be a single caption or a device caption
    // and a parameter joined by a slash.
    const char* Pfad;
    const char* Text;
};

// Drives one channel of one edition. laden has to come first: it sets block, from which par, zweig
// and schnappschuss start. Derived classes choose the edition and, where it is not English, the
// captions by which laden finds the channel. The const methods leave the fixture alone but not the
// plug-in: schritt and schnappschuss change its state.
class KanalTest : public ::testing::Test {
protected:
    explicit KanalTest(const std::string& Plugin, const std::string& Ordner = {}) : p(Plugin, Ordner) {}
    // A fatal failure here keeps the test body from running, so no test calls into a library that
    // did not load.
    void SetUp() override { ASSERT_TRUE(p.geladen()) << p.fehler(); }

    // Loads the library afresh and reads a file holding the channel; Name is
    // the channel's name ("" keeps the object's default).
    void laden(const TKanal& k, const std::string& Name = "K1", const std::string& Weitere = "") {
        // Tests load several channels in a row; without a fresh library the boards and contents of
        // the previous one would carry over.
        ASSERT_TRUE(p.neuLaden()) << p.fehler();
        std::ostringstream ini;
        ini << "[Basissystem_SysManager]\r\nKartenIdentNr" << k.Platz << "_Inhalt=" << k.Karte << "\r\n";
        // The position is given twice, in the section name and in these keys, both with the
        // channel counted from 0.
        ini << "[Basissystem_" << k.Objekt << "]\r\nBedeutung=" << k.Bedeutung << "\r\nBusadresse_Inhalt=" << k.Platz
            << "\r\nKanal_Inhalt=" << k.Kanal << "\r\n";
        // The key is left out rather than written empty, because an empty name is a content of its
        // own while a missing key keeps the default.
        if (!Name.empty()) ini << "RefString_Inhalt=" << Name << "\r\n";
        for (const std::string& z : zeilen(k.Zusatz)) ini << z << "\r\n";
        ini << Weitere;
        const std::string datei = tmpDatei(std::string(k.Art) + ".kvp");
        // The text is built in UTF-8 and stored in ANSI, the encoding of parameter files. The
        // unnamed stream is closed at the end of the statement, before the plug-in reads the file.
        std::ofstream(datei, std::ios::binary) << platform::utf8ToAnsi(ini.str());
        p.lesen(datei);
        p.f<boundary::fn::ModuleLoaded>("ModuleLoaded")();
        // By position: a block may be captioned by its channel's name.
        const std::vector<int> platz = p.blockPListe(p.pnr(platzText + " " + std::to_string(k.Platz)));
        // The channels start at entry 1 of the slot's block, so Kanal 8 needs at least ten entries
        // and takes the one with index 9.
        ASSERT_GT(platz.size(), static_cast<std::size_t>(k.Kanal + 1)) << k.Art;
        block = platz[static_cast<std::size_t>(k.Kanal + 1)];
        // Guards the choice by position: the entry must carry the expected caption, for Kanal 8
        // "Channel 9", or a shifted list would have the tests examine another channel.
        ASSERT_EQ(p.bezeichnung(block), Beschriftung.empty() ? kanalText + " " + std::to_string(k.Kanal + 1)
                                                             : Beschriftung)
            << k.Art;
        blockName = "EAKANAL_" + std::to_string(k.Platz) + "_" + std::to_string(k.Kanal);
    }

    // Sets a parameter as the host does, which then reads the tree again.
    void schritt(const TSchritt& s) const {
        // Looked up anew for each step, as a step can rename what the next one addresses. For the
        // HART input "Addr.2: <unassigned>/used" becomes "Addr.2: HART Addr.2, board 3/..." and,
        // once the name is set, "Addr.2: K1 D2/...".
        const int nr = par(s.Pfad);
        ASSERT_GE(nr, 0) << s.Pfad;
        p.setInhalt(nr, s.Text);
        // Read for its effect, not its result: asking for the caption of a newly used HART device
        // gives it its name, and the settled caption appears from the next read on.
        p.pfade();
    }

    // The P-number of a parameter below the channel block by its caption path.
    int par(const std::string& pfad) const {
        const auto m = p.pfade();
        // A hit must end with pfad and have a slash right before it, so "Name" does not match the
        // tail of a longer caption. The size test comes first because it keeps the index of that
        // slash within the string. Other channels use the same captions, hence istUnter. If
        // several entries fit, the first one wins; for HART devices the path therefore starts with
        // the device's caption.
        for (const auto& [name, nr] : m)
            if (name.size() > pfad.size() && name.compare(name.size() - pfad.size(), pfad.size(), pfad) == 0 &&
                name[name.size() - pfad.size() - 1] == '/' && istUnter(nr))
                return nr;
        // Stands for "not found"; P-numbers are 0 or above, which is what the callers assert.
        return -1;
    }
    // True for entries at any depth below the channel block, but not for the block itself.
    bool istUnter(int nr) const {
        // Held in a std::function because the lambda calls itself for each nested block; the
        // search ends at the first hit.
        std::function<bool(int)> suchen = [&](int b) {
            for (int k : p.blockPListe(b))
                if (k == nr || suchen(k)) return true;
            return false;
        };
        return suchen(block);
    }

    // The channel block's entries: caption | formatted caption = content,
    // "(hidden)", [edit kind] help context.
    std::string zweig() const {
        // Walks the tree parent first, indenting two spaces per level. The block itself is not
        // printed; its direct children stand at depth 0. Hidden entries are printed as well, so a
        // change of visibility shows in the golden files just like a change of content.
        std::string out;
        std::function<void(int, int)> gehen = [&](int nr, int tiefe) {
            out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + p.bezeichnung(nr) + " | " +
                   p.bezeichnung(nr, true) + " = " + p.inhalt(nr) + (p.sichtbar(nr) ? "" : " (hidden)") + " [" +
                   std::to_string(p.f<boundary::fn::GetBearbeitungsart>("GetBearbeitungsart")(nr)) + "] " +
                   std::to_string(p.f<boundary::fn::GetHilfeKontext>("GetHilfeKontext")(nr)) + "\n";
            for (int kind : p.blockPListe(nr)) gehen(kind, tiefe + 1);
        };
        for (int kind : p.blockPListe(block)) gehen(kind, 0);
        return out;
    }

    // An offered export: its number within the module and the name the plug-in gives for that
    // number.
    struct TExp {
        int Id;
        std::string Name;
    };
    // The offered exports whose names hold Teil.
    std::vector<TExp> exporte(const std::string& Teil = "K1") const {
        // Keeps the order in which the plug-in offers the exports; some tests rely on it by
        // comparing whole lists or by taking an export by index.
        std::vector<TExp> liste;
        for (const std::string& z : zeilen(p.exportWerte(""))) {
            // An offered value has three numbers with dots between them, and the export's number
            // is the middle one: "1.17.7" gives 17. It is cut out between the first and the last
            // dot.
            const std::string id = z.substr(z.find('.') + 1, z.rfind('.') - z.find('.') - 1);
            TExp e{std::stoi(id), dpName(std::stoi(id))};
            // An empty Teil is found in any name, so exporte("") returns the whole offer.
            if (e.Name.find(Teil) != std::string::npos) liste.push_back(e);
        }
        return liste;
    }
    std::string dpName(int id) const {
        // Room for a short string: the length byte and at most 255 characters.
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetDPBezeichnung>("GetDPBezeichnung")(1, id, s);
        return platform::fromShortString(s);
    }
    // Asks the plug-in for the offer under the given criteria and looks for Id in it. The dots on
    // both sides make the whole middle number match: ".17." is found in "1.17.7" but not in
    // "1.170.7" or "17.1.7".
    bool bietet(const std::string& Kriterien, int Id) const {
        for (const std::string& z : zeilen(p.exportWerte(Kriterien)))
            if (z.find("." + std::to_string(Id) + ".") != std::string::npos) return true;
        return false;
    }
    // An export's criteria as the queries see them: a criterion it lacks
    // matches any value.
    std::string kriterien(int Id) const {
        // The criteria cannot be read directly, so they are found by trial: each name is queried
        // with each candidate value until the export is offered. One call thus costs up to a few
        // hundred queries.
        struct TK {
            const char* Name;
            std::vector<std::string> Werte;
        };
        std::vector<std::string> einheiten;
        // Candidates are limited to these lists. A value outside them leaves its criterion out of
        // the text, just as if the export lacked it, so a new unit above 210 or a new group has to
        // be added here.
        for (int i = 0; i <= 210; ++i) einheiten.push_back(std::to_string(i));
        std::vector<std::string> gruppen = {"0"};
        for (int g = 1000; g <= 1013; ++g) gruppen.push_back(std::to_string(g));
        gruppen.push_back("1111");
        const std::vector<std::string> klein = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        const TK alle[] = {{"Datentyp", klein}, {"Art", klein},        {"Gebertyp", klein}, {"Komm", klein},
                           {"Prot", {"SER"}},   {"Einheit", einheiten}, {"Groesse", gruppen}};
        std::string out;
        for (const TK& k : alle) {
            // No export carries the value "keiner". One that is offered all the same lacks the
            // criterion and would match the first candidate too, so it has to be sorted out before
            // the values are tried.
            if (bietet(std::string(k.Name) + "=keiner", Id)) continue;
            for (const std::string& w : k.Werte)
                if (bietet(std::string(k.Name) + "=" + w, Id)) {
                    // The first match is the value. An analog input in bar yields "Datentyp=3
                    // Einheit=1 Groesse=1000" for its measured value.
                    out += std::string(out.empty() ? "" : " ") + k.Name + "=" + w;
                    break;
                }
        }
        return out;
    }
    // Names alone do not tell the exports apart: an analog input offers two called "K1", one with
    // Datentyp=3 and one with Datentyp=7. The criteria after the bar separate them.
    std::string exportListe(const std::string& Teil = "K1") const {
        std::string out;
        for (const TExp& e : exporte(Teil)) out += e.Name + " | " + kriterien(e.Id) + "\n";
        return out;
    }
    int exportId(const std::string& Name) const {
        for (const TExp& e : exporte("")) if (e.Name == Name) return e.Id;
        return -1;
    }

    // The length is asked for the same export first, and one byte is added for the closing zero.
    // Splitting and joining the lines again brings them into the form the golden files use.
    std::string subListe(int Id) const {
        std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeSubPListe>("GetLaengeSubPListe")(Id)) + 1,
                         '\0');
        p.f<boundary::fn::GetSubPListe>("GetSubPListe")(Id, text.data());
        text.resize(std::strlen(text.c_str()));
        return verbinden(zeilen(platform::ansiToUtf8(text)));
    }
    // Asks for length and text in the same way as subListe, but for the whole module rather than
    // for one export.
    std::string eichListe() const {
        std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeEichPListe>("GetLaengeEichPListe")()) + 1,
                         '\0');
        p.f<boundary::fn::GetEichPListe>("GetEichPListe")(text.data());
        text.resize(std::strlen(text.c_str()));
        return verbinden(zeilen(platform::ansiToUtf8(text)));
    }
    // Sets the access flag of one parameter in the plug-in, where it stays until the library is
    // loaded again.
    void eichschalter(int nr) const { p.f<boundary::fn::SetZugriffsflag>("SetZugriffsflag")(nr, 1, 1); }

    // The print lines of the channel parameterisation.
    std::string druck() const {
        // The print covers more than the channels, so the lines holding druckKopf are picked out.
        // An edition in another language must set that text, otherwise nothing would be left of
        // the print.
        const std::string datei = tmpDatei("druck.txt");
        p.druckdatei(datei, 1);
        std::string out;
        for (const std::string& z : zeilen(dateiText(datei)))
            if (z.find(druckKopf) != std::string::npos) out += z + "\n";
        return out;
    }

    // The block's snapshot: parameters, exports, sub lists of its groups (every
    // parameter under the calibration switch), calibration list and print.
    std::string schnappschuss() const {
        // Parameters and exports are read before the switches are touched, so they show the
        // channel as the test prepared it. The parts below are read with the switches set.
        std::string text = "--- parameters\n" + zweig() + "--- exports\n" + exportListe();
        // Goes through the block at any depth; the block's own number gets no switch.
        std::function<void(int)> schalten = [&](int nr) {
            for (int kind : p.blockPListe(nr)) {
                eichschalter(kind);
                schalten(kind);
            }
        };
        schalten(block);
        text += "--- sub lists\n";
        // Sub lists are asked for the exports of data type 7 and no others, each under a heading
        // with the export's name.
        for (const TExp& e : exporte())
            if (kriterien(e.Id).find("Datentyp=7") != std::string::npos)
                text += "[" + e.Name + "]\n" + subListe(e.Id);
        return text + "--- calibration list\n" + eichListe() + "--- print\n" + druck();
    }

    TPlugin p;
    // The caption the next loaded block must have; empty: "Channel <n>".
    std::string Beschriftung;
    // The P-number of the channel block laden found last; -1 until the first load.
    int block = -1;
    std::string blockName;
    // The captions by which laden finds the slot and checks the channel, each followed by a blank
    // and a number. They must be in the language of the edition.
    std::string platzText = "Board location", kanalText = "Channel";
    std::string druckKopf = "Parameterisation of I/O channels.";
};

class Kanalarten : public KanalTest {
protected:
    Kanalarten() : KanalTest("basis_411_e") {}
};

// The test module lives beside the tests, not among the deliverables.
class KanalartenAlt : public KanalTest {
protected:
    KanalartenAlt() : KanalTest("kanaltest_401", fwtest::TestPluginOrdner()) {}
};

// Art may carry an edition in front, as in "basissystem_2_EZW", so that editions do not share a
// file.
std::string goldenPfad(const std::string& Art) {
    return std::string(KIVO_KANAL_GOLDEN_DIR) + "/" + Art + ".txt";
}

// Each kind is loaded, brought into a richer state by its steps where it has some, and written out
// as one text. The steps use "K1" as name, or as part of the device's name, because the snapshot
// lists just the exports whose names hold it.
TEST_F(Kanalarten, EveryKindMatchesItsGoldenParametersExportsSubListsAndPrint) {
    // Support points, and the HART input with its second device in use.
    const std::map<std::string, std::vector<TSchritt>> schritte = {
        {"Analogeingang", {{"Current value 1", "4"}, {"Current value 2", "20"}, {"Phys. value 2", "10"}}},
        {"Analogausgang", {{"Current value 1", "4"}, {"Current value 2", "20"}, {"Phys. value 1", "-5"},
                           {"Phys. value 2", "5"}, {"Characteristic curve", "quadratic"}, {"Current value 3", "12"},
                           {"Phys. value 3", "0"}}},
        {"Widerstandseingang", {{"Res. value 1", "100"}, {"Res. value 2", "119,4"}, {"Res. value 3", "138,5"},
                                {"Phys. value 2", "50"}, {"Phys. value 3", "100"}, {"Scaling", "Pt100"}}},
        {"HartEingang",
         {{"Addr.2: <unassigned>/used", "Yes"}, {"Addr.2: HART Addr.2, board 3/Name", "K1 D2"},
          {"Addr.2: K1 D2/Unit of value", "bar"}}},
    };
    for (const TKanal& k : kAlle) {
        SCOPED_TRACE(k.Art);
        laden(k);
        // A kind without an entry is recorded as it was loaded.
        if (auto it = schritte.find(k.Art); it != schritte.end())
            for (const TSchritt& s : it->second) schritt(s);
        const std::string text = schnappschuss();
        const std::string datei = goldenPfad(k.Art);
        // Any value of the variable rewrites here, even 0. The test then goes on and compares with
        // the file just written, which the unnamed stream has closed by the end of this statement.
        if (std::getenv("KIVO_GOLDEN_UPDATE")) std::ofstream(datei, std::ios::binary) << text;
        std::ifstream in(datei, std::ios::binary);
        // A missing file ends the whole test, so the kinds after it are not looked at; a
        // difference in content is reported and the loop goes on.
        ASSERT_TRUE(in) << "no golden file " << datei;
        const std::string golden((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, golden);
    }
}

// The frequency follows from the width: pulse and pause of equal length make one period, and the
// result is cut to whole hertz.
TEST_F(Kanalarten, ThePulseWidthGivesTheHighestOutputFrequency) {
    laden(kImpulsausgang);
    // The numbers stay valid while contents are set, so one look-up serves all cases.
    const int breite = par("Puls width"), frequenz = par("Max. output frequency");
    // Worked out as 1000 / (2 * width): 20 ms gives 25, 40 ms gives 12.5 and shows 12, 140 ms
    // gives 3.57 and shows 3, 260 ms gives 1.92 and shows 1.
    const std::pair<const char*, const char*> faelle[] = {
        {"20 ms", "25 Hz"}, {"40 ms", "12 Hz"}, {"60 ms", "8 Hz"}, {"100 ms", "5 Hz"},
        {"140 ms", "3 Hz"}, {"200 ms", "2 Hz"}, {"260 ms", "1 Hz"}, {"500 ms", "1 Hz"},
    };
    for (const auto& [w, f] : faelle) {
        p.setInhalt(breite, w);
        EXPECT_EQ(p.inhalt(breite), w);
        EXPECT_EQ(p.inhalt(frequenz), f) << w;
    }
    // "<invalid>" equals the refusal text: a width of 0 cannot be chosen.
    p.setInhalt(breite, "<invalid>");
    // The content held is that of the last case above, so a change to the end of that table has to
    // be followed here.
    EXPECT_EQ(p.inhalt(breite), "500 ms");
    EXPECT_EQ(p.inhalt(frequenz), "1 Hz");
    // The choice offers 0 and the 25 widths 20 to 500 ms.
    std::string moeglich(static_cast<std::size_t>(
                             p.f<boundary::fn::GetLaengeMoeglicheInhalte>("GetLaengeMoeglicheInhalte")(breite)) + 1,
                         '\0');
    // The choices come as one text with a line for each, in the order in which they are offered.
    p.f<boundary::fn::GetMoeglicheInhalte>("GetMoeglicheInhalte")(breite, moeglich.data());
    const std::vector<std::string> werte = zeilen(moeglich.c_str());
    // From 20 to 500 ms in steps of 20 makes 25 widths, and the entry for 0 comes first.
    ASSERT_EQ(werte.size(), 26u);
    EXPECT_EQ(werte.front(), "<invalid>");
    EXPECT_EQ(werte[1], "20 ms");
    EXPECT_EQ(werte.back(), "500 ms");
}

// Visibility under each condition of the channel kinds: after loading (and the steps), which
// parameters below the channel show and what they hold.
struct TSichtFall {
    // Printed with a failure, as the kind alone does not tell the cases apart.
    const char* Fall;
    TKanal Kanal;
    std::vector<TSchritt> Schritte;
    // The paths are looked up after the steps, so they must use the captions the steps leave
    // behind: "Addr.3: HART Addr.3, board 3/used" once the device is used, "Addr.3:
    // <unassigned>/used" before.
    std::vector<std::pair<const char*, bool>> Sichtbar;
    // Contents to check besides the visibility; a case may leave them out.
    std::vector<std::pair<const char*, const char*>> Inhalt = {};
};

// Three things decide what shows: the board code in the slot, the characteristic curve, and for
// HART whether the address is used. Each case loads its channel afresh, so the cases do not depend
// on their order.
TEST_F(Kanalarten, VisibilityFollowsTheBoardTheCurveAndTheAddress) {
    // The same kind as kAnalogeingang on another board: here the operating mode shows and the
    // limit values do not, the other way round from Dalvet.
    const TKanal analogOstrel{"Analogeingang", "55", 3, 4, 8, "Analogeingang Karte 3 Kanal 4"};
    const TKanal analogSundik{"Analogeingang", "53", 1, 0, 8, "Analogeingang Karte 1 Kanal 0"};
    const TKanal meldeDalvet{"Meldeeingang", "50", 3, 0, 6, "Meldeeingang Karte 3 Kanal 0"};
    const TKanal meldeOstrel{"Meldeeingang", "55", 3, 2, 6, "Meldeeingang Karte 3 Kanal 2"};
    // Like kWiderstand but without the curve key, which makes the third support point the
    // difference between the two cases.
    const TKanal widerstandLinear{"Widerstandseingang", "55", 3, 3, 9, "Widerstandseingang Karte 3 Kanal 3"};
    // A hidden parameter keeps a content, and some cases check it: on Dalvet the operating mode is
    // hidden and holds "Sample", on Ostrel the limit values are hidden and hold "4..20 mA".
    const std::vector<TSichtFall> faelle = {
        {"analog input on Dalvet", kAnalogeingang, {},
         {{"Operating mode", false}, {"Limit values", true}, {"Upper limit value", false}},
         {{"Operating mode", "Sample"}}},
        {"analog input on Ostrel", analogOstrel, {},
         {{"Operating mode", true}, {"Limit values", false}},
         {{"Limit values", "4..20 mA"}}},
        {"analog input on Sundik", analogSundik, {}, {{"Operating mode", false}, {"Limit values", true}}},
        {"analog input quadratic", kAnalogeingang, {{"Characteristic curve", "quadratic"}},
         {{"Phys. value 3", true}, {"Current value 3", true}}},
        {"analog input back to linear", kAnalogeingang,
         {{"Characteristic curve", "quadratic"}, {"Characteristic curve", "linear"}},
         {{"Phys. value 3", false}, {"Current value 3", false}}},
        {"analog output quadratic", kAnalogausgang, {{"Characteristic curve", "quadratic"}},
         {{"Phys. value 3", true}, {"Current value 3", true}, {"Current value on error", false}}},
        {"resistance input read with curve 1", kWiderstand, {},
         {{"Phys. value 3", true}, {"Res. value 3", true}, {"Lower limit value", false}, {"Upper limit value", false}}},
        {"resistance input linear", widerstandLinear, {},
         {{"Phys. value 3", false}, {"Res. value 3", false}, {"Scaling", true}}},
        {"resistance scaling <invalid> is refused", kWiderstand, {{"Scaling", "Pt100"}, {"Scaling", "<invalid>"}}, {},
         {{"Scaling", "Pt100"}}},
        {"message input on Dalvet", meldeDalvet, {}, {{"cable break monitoring", false}, {"Supply", true}}},
        {"message input on Ostrel", meldeOstrel, {}, {{"cable break monitoring", true}}},
        {"HART device unused", kHartEingang, {},
         {{"Addr.3: <unassigned>/used", true}, {"Addr.3: <unassigned>/Name", false},
          {"Addr.3: <unassigned>/Check limits", false}}},
        {"HART device 3 used", kHartEingang, {{"Addr.3: <unassigned>/used", "Yes"}},
         {{"Addr.3: HART Addr.3, board 3/used", true}, {"Addr.3: HART Addr.3, board 3/Name", true},
          {"Addr.3: HART Addr.3, board 3/Unit of value", true}, {"Addr.3: HART Addr.3, board 3/Phys. value 1", true},
          {"Addr.3: HART Addr.3, board 3/Phys. value 2", true}, {"Addr.3: HART Addr.3, board 3/Check limits", true}},
         {{"Addr.3: HART Addr.3, board 3/Name", "HART Addr.3, board 3"}}},
    };
    for (const TSichtFall& f : faelle) {
        SCOPED_TRACE(f.Fall);
        laden(f.Kanal);
        for (const TSchritt& s : f.Schritte) schritt(s);
        for (const auto& [pfad, sichtbar] : f.Sichtbar) {
            const int nr = par(pfad);
            // Hidden entries are still part of the tree, so a number below 0 means a wrong path
            // and not an invisible parameter.
            ASSERT_GE(nr, 0) << pfad;
            EXPECT_EQ(p.sichtbar(nr), sichtbar) << pfad;
        }
        for (const auto& [pfad, inhalt] : f.Inhalt) EXPECT_EQ(p.inhalt(par(pfad)), inhalt) << pfad;
    }
}

// Follows one HART device through its life: unused, used, given a unit and limits, and given up
// again. Each stage builds on the one before.
TEST_F(Kanalarten, AUsedHartDeviceOffersItsExportsInTheChosenUnit) {
    laden(kHartEingang);
    EXPECT_TRUE(exporte("HART Addr.3").empty());
    // Kanal 4 of the loaded channel is "Channel 5" in the path. The number is taken while the
    // device is still unassigned and goes on naming it after its caption has changed.
    const int geraet = p.pnr("Board location 3/Channel 5/Addr.3: <unassigned>");
    ASSERT_GE(geraet, 0);
    p.setInhalt(par("Addr.3: <unassigned>/used"), "Yes");
    // Its empty name becomes the plain caption the first time the caption is asked.
    EXPECT_EQ(p.bezeichnung(geraet), "HART Addr.3, board 3");
    // The first answer came without the address in front; from the second on the caption has its
    // lasting form, which the paths below use.
    EXPECT_EQ(p.bezeichnung(geraet), "Addr.3: HART Addr.3, board 3");
    p.setInhalt(par("Addr.3: HART Addr.3, board 3/Unit of value"), "bar");
    // Choosing bar brings unit 1 and group 1000 into both exports, the value and the device
    // itself.
    EXPECT_EQ(exportListe("HART Addr.3"), "HART Addr.3, board 3 | Datentyp=3 Einheit=1 Groesse=1000\n"
                                          "HART Addr.3, board 3 | Datentyp=7 Art=4 Einheit=1 Groesse=1000\n");
    // Value 2 is the upper limit and value 1 the lower one.
    const int oben = par("Addr.3: HART Addr.3, board 3/Phys. value 2");
    const int unten = par("Addr.3: HART Addr.3, board 3/Phys. value 1");
    EXPECT_EQ(p.inhalt(oben), "0 bar");
    // Limits: the lower never above the upper; not a number is refused.
    const std::tuple<int, const char*, const char*> schritte[] = {
        {oben, "100", "100 bar"}, {unten, "150", "0 bar"}, {unten, "100", "100 bar"},
        {unten, "abc", "100 bar"}, {oben, "50", "100 bar"}, {oben, "120,5", "120,5 bar"},
    };
    // Each case starts from what the previous one left. With the upper limit at 100 a lower one of
    // 150 is refused and stays 0, while 100 is taken, so equal limits are allowed. Then an upper
    // limit of 50 would fall below the lower one and is refused, and "120,5" is taken with its
    // decimal comma.
    for (const auto& [nr, text, erwartet] : schritte) {
        p.setInhalt(nr, text);
        EXPECT_EQ(p.inhalt(nr), erwartet) << text;
    }
    // Giving the address up hides the device and withdraws its exports; the
    // structure changes only when the content changes.
    p.modulPListe();
    // Fetching the module list just before has cleared the mark of a changed structure, so the
    // mark checked below can come from the "No" alone.
    const int benutzt = par("Addr.3: HART Addr.3, board 3/used");
    p.setInhalt(benutzt, "No");
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_TRUE(exporte("HART Addr.3").empty());
    // With the address given up the caption falls back to "<unassigned>", and the parameter has to
    // be looked up under that path.
    EXPECT_FALSE(p.sichtbar(par("Addr.3: <unassigned>/Check limits")));
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(Kanalarten, ATextActsAsWhatTheItemMakesOfIt) {
    // Each case is run twice from a fresh load, once with the odd text and once with the text it
    // should amount to, and the complete states of the plug-in are compared. This also catches
    // side effects that the content alone would not show.
    struct TFall {
        TKanal Kanal;
        std::vector<TSchritt> Vorher;
        const char* Pfad;
        const char* Text;
        const char* Gleich;  // null: the content held
    };
    // Has the caption the device bears after the step in Vorher.
    const char* hart = "Addr.3: HART Addr.3, board 3/used";
    // Two groups: texts the item refuses, being no number, out of range or not among the choices,
    // and names consisting of a character the item drops, which must act like an empty name.
    const TFall faelle[] = {
        {kAnalogeingang, {{"Unit of value", "bar"}}, "Unit of value", "abc", nullptr},
        {kAnalogeingang, {{"Unit of value", "bar"}}, "Unit of value", "1.5", nullptr},
        {kImpulsausgang, {{"Puls width", "20 ms"}}, "Puls width", "70000", nullptr},
        {kImpulsausgang, {{"Puls width", "20 ms"}}, "Puls width", "-1", nullptr},
        {kPlivex, {{"Number of diagnostic paths", "3"}}, "Number of diagnostic paths", "abc", nullptr},
        {kPlivex, {{"Number of diagnostic paths", "3"}}, "Number of diagnostic paths", "300", nullptr},
        {kHartEingang, {{"Addr.3: <unassigned>/used", "Yes"}}, hart, "abc", nullptr},
        {kHartEingang, {{"Addr.3: <unassigned>/used", "Yes"}}, hart, "300", nullptr},
        {kMeldeeingang, {}, "Name", "\t", ""},
        {kAnalogeingang, {}, "Name", "°", ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.Kanal.Art) + ": " + f.Pfad + " = " + f.Text);
        std::string zustand[2];
        for (int i = 0; i < 2; ++i) {
            // Both runs get the same preparation, so what differs in the end comes from the one
            // text set below.
            laden(f.Kanal);
            for (const TSchritt& s : f.Vorher) schritt(s);
            const int nr = par(f.Pfad);
            ASSERT_GE(nr, 0);
            // The first run sets the odd text, the second Gleich or, where that is null, the
            // content already held. The second run sets it rather than doing nothing, because
            // setting a content can have effects even when the value stays.
            p.setInhalt(nr, i == 0 ? f.Text : f.Gleich ? f.Gleich : p.inhalt(nr));
            // Lets captions that settle while being read do so before the states are taken.
            p.pfade();
            zustand[i] = fwtest::Zustand(p);
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

TEST_F(Kanalarten, PlivexOffersTheExportsOfItsDiagnosticPaths) {
    laden(kPlivex);
    const int pfade = par("Number of diagnostic paths");
    // Six exports are there without diagnostics; the first path adds 15 that belong to no single
    // path, and each path adds 9 of its own. Five paths give 6 + 15 + 45 = 66.
    const std::pair<const char*, std::size_t> faelle[] = {{"none", 6}, {"3", 6 + 15 + 27}, {"5", 66}, {"1", 6 + 15 + 9}};
    for (const auto& [n, anzahl] : faelle) {
        p.setInhalt(pfade, n);
        EXPECT_EQ(exporte().size(), anzahl) << n;
    }
    p.setInhalt(pfade, "3");
    // Collected once, with three paths set, for the checks below.
    const std::vector<std::string> namen = [&] {
        std::vector<std::string> v;
        for (const TExp& e : exporte()) v.push_back(e.Name);
        return v;
    }();
    auto hat = [&](const std::string& n) { return std::find(namen.begin(), namen.end(), n) != namen.end(); };
    // The last path in use and the first one beyond it, to catch a count that is off by one.
    EXPECT_TRUE(hat("K1: Vpp Path 3"));
    EXPECT_FALSE(hat("K1: Vpp Path 4"));
    EXPECT_TRUE(hat("K1: Measurement quality path 3"));
    EXPECT_TRUE(hat("K1: TelOrdno"));
    // The rule marks the structure changed even when the value stays.
    p.modulPListe();
    // Shows that fetching the module list clears the mark, so the next check sees the effect of
    // the one call between them.
    EXPECT_FALSE(p.strukturGeaendert());
    p.setInhalt(pfade, "3");
    EXPECT_TRUE(p.strukturGeaendert());
}

// Kinds with a name reset refill an emptied name; the others keep it empty and
// their assignment is then named by its fallback caption.
TEST_F(Kanalarten, AnEmptiedNameIsResetOrLeavesTheFallbackCaption) {
    struct TFall {
        TKanal Kanal;
        // An empty text means that the name stays empty.
        const char* Name;        // after emptying
        const char* Belegung;    // formatted caption of "Assignment"; null: none
    };
    // The numbers in the texts are the slot and the channel counted from 1: slot 4 with Kanal 8
    // gives "Analog input 4, 9".
    const TFall faelle[] = {
        {kMeldeeingang, "Message input 3, 2", nullptr},
        {kAnalogeingang, "Analog input 4, 9", nullptr},
        {kWiderstand, "Resistance input 3, 4", nullptr},
        {kEZW, "Encoder totalizer 3, 1", nullptr},
        {kProtokoll, "port 5, 1", nullptr},
        {kPlivex, "Plivex 5, 2", nullptr},
        {kSick, "FLOWSIC 6, 1", nullptr},
        {kImpulsausgang, "", "Pulse output 2, 2"},
        {kMeldeausgang, "", "Message output 2, 1"},
        {kAnalogausgang, "", "Analog output 2, 5"},
        {kPulsbreite, "", "Pulse width output 2, 6"},
        {kHartAusgang, "", "HART output 2, 4"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Kanal.Art);
        laden(f.Kanal);
        const int name = par("Name");
        p.setInhalt(name, "");
        EXPECT_EQ(p.inhalt(name), f.Name);
        if (f.Belegung) {
            // The formatted caption stands in for the missing name, while the plain caption stays
            // as it is.
            EXPECT_EQ(p.bezeichnung(par("Assignment"), true), f.Belegung);
            EXPECT_EQ(p.bezeichnung(par("Assignment")), "Assignment");
        } else {
            // The exports bear the restored name.
            EXPECT_FALSE(exporte(f.Name).empty());
        }
    }
    // The serial port's export bears the name, its base name is another text.
    laden(kProtokoll, "");
    // Loaded without a name, the port has its default, and its single export is called the same.
    EXPECT_EQ(exportListe("port 5, 1"), "port 5, 1 | Datentyp=7 Art=6 Prot=SER Einheit=0 Groesse=0\n");
}

TEST_F(Kanalarten, OutputsFollowTheUnitOfTheLinkedValue) {
    struct TFall {
        TKanal Kanal;
        const char* Parameter;
        // The linked value as the host writes it, with the unit as the last of the three numbers;
        // "unlinked" takes the link away.
        const char* Link;
        const char* Erwartet;
    };
    // The unit is taken from the link's last number: 7 gives kWh, 47 litres, 37 kg. Unit 3 reads
    // as °C at the analog output, while the pulse output shows m³ for it. Without a link the value
    // has no unit.
    const TFall faelle[] = {
        {kImpulsausgang, "Pulse value", "2.17.7", "0 pulses/kWh"},
        {kImpulsausgang, "Pulse value", "2.17.47", "0 pulses/l"},
        {kImpulsausgang, "Pulse value", "2.17.37", "0 pulses/kg"},
        {kImpulsausgang, "Pulse value", "2.17.3", "0 pulses/m³"},
        {kAnalogausgang, "Phys. value 1", "2.17.1", "0 bar"},
        {kAnalogausgang, "Phys. value 3", "2.17.3", "0 °C"},
        {kAnalogausgang, "Phys. value 1", "unlinked", "0"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Link);
        laden(f.Kanal);
        // The assignment comes first, because the other parameter takes its unit from it.
        p.setInhalt(par("Assignment"), f.Link);
        EXPECT_EQ(p.inhalt(par(f.Parameter)), f.Erwartet);
    }
    // A unit change from the host: the linked counter's unit and with it the
    // pulse value's follow.
    laden(kImpulsausgang);
    p.setInhalt(par("Assignment"), "2.17.7");
    // Replaces unit 7 by unit 15. The link is rewritten from 2.17.7 to 2.17.15, and the pulse
    // value goes from kWh to MJ.
    p.f<boundary::fn::ChangeEinheit>("ChangeEinheit")(7, 15);
    EXPECT_EQ(p.inhalt(par("Assignment")), "2.17.15");
    EXPECT_EQ(p.inhalt(par("Pulse value")), "0 pulses/MJ");
    // Relinked from bar to mbar the support value is converted.
    laden(kAnalogausgang);
    // The link must be in place before the value is typed, so that 1,5 counts as bar. The new link
    // has unit 2, mbar, and 1,5 bar becomes 1500 mbar.
    p.setInhalt(par("Assignment"), "2.17.1");
    p.setInhalt(par("Phys. value 1"), "1,5");
    p.setInhalt(par("Assignment"), "2.18.2");
    EXPECT_EQ(p.inhalt(par("Phys. value 1")), "1500 mbar");
    // The analog input's unit choice gives both exports and the values a unit.
    laden(kAnalogeingang);
    // Entered while the channel has no unit yet: choosing bar then adds the unit and leaves the
    // number at 10, unlike the relinking above, which converts.
    p.setInhalt(par("Phys. value 2"), "10");
    p.setInhalt(par("Unit of value"), "bar");
    EXPECT_EQ(exportListe(), "K1 | Datentyp=3 Einheit=1 Groesse=1000\nK1 | Datentyp=7 Art=4 Einheit=1 Groesse=1000\n");
    EXPECT_EQ(p.inhalt(par("Phys. value 2")), "10 bar");
}

class KanalartenDeutsch : public KanalTest {
protected:
    // laden looks for the slot and the channel by these captions, so they have to be German like
    // the edition's own.
    KanalartenDeutsch() : KanalTest("basis_410") {
        platzText = "Kartenplatz";
        kanalText = "Kanal";
    }
};

// Every caption, choice and export name has its German text.
TEST_F(KanalartenDeutsch, EveryKindHasItsGermanTexts) {
    for (const TKanal& k : kAlle) {
        SCOPED_TRACE(k.Art);
        laden(k);
        // With the name emptied, the reset names and fallback captions come to light, and their
        // texts are checked along with the others.
        p.setInhalt(par("Name"), "");
        // Visits each entry below the channel and checks its plain caption, its formatted caption
        // and the lines of its choice.
        std::function<void(int)> pruefen = [&](int nr) {
            for (int kind : p.blockPListe(nr)) {
                EXPECT_FALSE(p.bezeichnung(kind).empty());
                EXPECT_FALSE(p.bezeichnung(kind, true).empty()) << p.bezeichnung(kind);
                std::string moeglich(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeMoeglicheInhalte>(
                                         "GetLaengeMoeglicheInhalte")(kind)) + 1, '\0');
                p.f<boundary::fn::GetMoeglicheInhalte>("GetMoeglicheInhalte")(kind, moeglich.data());
                // A line passes when its first character is not a blank. A line of nothing but
                // blanks fails too, since the search then finds no position.
                for (const std::string& z : zeilen(platform::ansiToUtf8(moeglich.c_str())))
                    EXPECT_EQ(z.find_first_not_of(' '), 0u) << p.bezeichnung(kind);
                pruefen(kind);
            }
        };
        pruefen(block);
        for (const TExp& e : exporte("")) EXPECT_FALSE(e.Name.empty());
    }
    // The name item spells the umlaut out; the formats keep theirs.
    laden(kEZW, "");
    EXPECT_EQ(p.inhalt(par("Name")), "Encoder-Zaehlwerk 3, 1");
    // The exports put their own endings behind the channel's name; the last one bears the name
    // alone and stands for the totalizer itself.
    EXPECT_EQ(exportListe("Encoder-Zaehlwerk 3, 1"),
              "Encoder-Zaehlwerk 3, 1 Zählwert | Datentyp=1 Komm=2 Einheit=9 Groesse=1007\n"
              "Encoder-Zaehlwerk 3, 1 V kont. | Datentyp=1 Komm=1 Einheit=9 Groesse=1007\n"
              "Encoder-Zaehlwerk 3, 1 Durchfluss | Datentyp=3 Einheit=4 Groesse=1002\n"
              "Encoder-Zaehlwerk 3, 1 | Datentyp=7 Art=7 Gebertyp=1 Einheit=9 Groesse=1007\n");
    EXPECT_EQ(p.inhalt(par("cp")), "0");
    // Set and read back with the unit in its text, as the choice offers it.
    p.setInhalt(par("cp"), "0,1 Digits/m³");
    EXPECT_EQ(p.inhalt(par("cp")), "0,1 Digits/m³");
}

// Rows and criteria of the tables that an edition leaves out.
TEST_F(KanalartenAlt, AnOlderEditionLeavesOutTheRowsItLacks) {
    struct TFall {
        TKanal Kanal;
        // The captions directly below the channel block, compared as a whole list: a missing row,
        // an additional one and a changed order each fail.
        std::vector<std::string> Parameter;
        // The complete text exportListe must give; the outputs offer nothing, so theirs is empty.
        const char* Exporte;
    };
    // Criteria can be missing as well as rows: the encoder's last export has no Gebertyp here,
    // while basis_410 reports Gebertyp=1 for it.
    const TFall faelle[] = {
        {kImpulsausgang,
         {"Name", "inverted", "Pulse value", "Puls width", "Max. output frequency", "Generate H700", "Assignment"},
         ""},
        {kMeldeausgang, {"Name", "Operating mode", "Assignment"}, ""},
        {kPulsbreite, {"Name", "inverted", "Puls width", "Assignment"}, ""},
        {kAnalogausgang,
         {"Name", "Current value on error", "Characteristic curve", "Phys. value 1", "Current value 1",
          "Phys. value 2", "Current value 2", "Phys. value 3", "Current value 3", "Generate H706 / H710",
          "Assignment"},
         ""},
        {kEZW, {"Name", "Max. number comm. failures", "cp"},
         "K1 Count value | Datentyp=1 Komm=2 Einheit=9 Groesse=1007\n"
         "K1 V cont. | Datentyp=1 Komm=1 Einheit=9 Groesse=1007\n"
         "K1 Flow | Datentyp=3 Einheit=4 Groesse=1002\n"
         "K1 | Datentyp=7 Art=7 Einheit=9 Groesse=1007\n"},
        {kPlivex, {"Name", "Max. number comm. failures", "Direction hysteresis"},
         "K1 Count value | Datentyp=1 Einheit=9 Groesse=1007\n"
         "K1 original flow | Datentyp=3 Einheit=4 Groesse=1002\n"
         "K1 Flow | Datentyp=3 Einheit=4 Groesse=1002\n"
         "K1 flow direction 2 | Datentyp=4 Einheit=0 Groesse=0\n"
         "K1 | Datentyp=7 Art=7 Einheit=9 Groesse=1007\n"
         "K1 flow direction 2 | Datentyp=7 Art=8 Einheit=0 Groesse=0\n"},
        {kSick, {"Name", "Slave id", "Max. number comm. failures"},
         "K1 Count value | Datentyp=1 Einheit=9 Groesse=1007\n"
         "K1 original flow | Datentyp=3 Einheit=4 Groesse=1002\n"
         "K1 Flow | Datentyp=3 Einheit=4 Groesse=1002\n"
         "K1 flow direction 2 | Datentyp=4 Einheit=0 Groesse=0\n"
         "K1 | Datentyp=7 Art=7 Einheit=9 Groesse=1007\n"
         "K1 flow direction 2 | Datentyp=7 Art=8 Einheit=0 Groesse=0\n"
         "K1 Vof | Datentyp=1 Einheit=9 Groesse=1007\n"
         "K1 Vofs | Datentyp=1 Einheit=9 Groesse=1007\n"
         "K1 Vor | Datentyp=1 Einheit=9 Groesse=1007\n"
         "K1 Vors | Datentyp=1 Einheit=9 Groesse=1007\n"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Kanal.Art);
        laden(f.Kanal);
        std::vector<std::string> namen;
        // One level is enough here. Hidden rows are in the list too, so the result does not depend
        // on the curve or the board.
        for (int nr : p.blockPListe(block)) namen.push_back(p.bezeichnung(nr));
        EXPECT_EQ(namen, f.Parameter);
        EXPECT_EQ(exportListe(), f.Exporte);
    }
    // The Plivex sub list of the group still answers without diagnostics.
    laden(kPlivex);
    const std::vector<TExp> e = exporte();
    // The same six that basis_411_e offers when its number of diagnostic paths is "none".
    ASSERT_EQ(e.size(), 6u);
    // The last of the six is the data type 7 export for flow direction 2. Its sub list names the
    // channel counted from 1, so Kanal 1 becomes "channel 2".
    EXPECT_EQ(subListe(e[5].Id), " \tKirrow card 5 channel 2\n");
}

// The oldest editions' channel blocks of their own: the HART input without
// devices, the analog input with its range choice and the encoder totalizer
// named by its channel.
class KanalartenAeltesteEdition : public KanalTest, public ::testing::WithParamInterface<const char*> {
protected:
    // GetParam can be used for the base class although the parameter interface is built after it,
    // since it is a static function and the parameter is set before the fixture is made.
    KanalartenAeltesteEdition() : KanalTest(GetParam()) {
        platzText = "Kartenplatz";
        kanalText = "Kanal";
        druckKopf = "Parametrierung der E/A-Kanäle.";
    }
};

TEST_P(KanalartenAeltesteEdition, EachMatchesItsGoldenSnapshot) {
    const std::string edition = GetParam();
    struct TFall {
        TKanal Kanal;
        std::vector<TSchritt> Schritte;
    };
    // The channels are written out here because their board codes or extra keys differ from the
    // constants above. The steps use the German captions.
    const TFall faelle[] = {
        {{"HartEingang", "48", 2, 3, 10, "HARTEingang Karte 2 Kanal 3", "HartAdresse_Inhalt=2"}, {}},
        {{"Analogeingang", "50", 4, 8, 8, "Analogeingang Karte 4 Kanal 8"},
         {{"Grenzwerte", "4..20 mA"}, {"Stromwert 1", "4"}, {"Stromwert 2", "20"}, {"Messwert 2", "10"}}},
        {{"EZW", "48", 2, 0, 11, "EZWEingang Karte 2 Kanal 0"}, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Kanal.Art);
        // The encoder block of basissystem_2 is captioned by its channel's name, which laden sets
        // to "K1" by default; the others keep "Kanal <n>". Assigned in each round because the
        // member would otherwise hold the text of the round before.
        Beschriftung = edition == "basissystem_2" && std::string(f.Kanal.Art) == "EZW" ? "K1" : "";
        laden(f.Kanal);
        for (const TSchritt& s : f.Schritte) schritt(s);
        const std::string text = schnappschuss();
        // The edition in front keeps these files apart from each other and from those of
        // basis_411_e.
        const std::string datei = goldenPfad(edition + "_" + f.Kanal.Art);
        // Rewrites and then compares, as in the golden test above.
        if (std::getenv("KIVO_GOLDEN_UPDATE")) std::ofstream(datei, std::ios::binary) << text;
        std::ifstream in(datei, std::ios::binary);
        ASSERT_TRUE(in) << "no golden file " << datei;
        EXPECT_EQ(text, std::string((std::istreambuf_iterator<char>(in)), {}));
    }
}

// The edition is also the last part of the test's name, so a single one can be chosen with a
// filter.
INSTANTIATE_TEST_SUITE_P(Basis, KanalartenAeltesteEdition, ::testing::Values("basissystem_2", "basissystem_3"),
                         [](const auto& info) { return std::string(info.param); });

// Works without the fixture: the file is written by hand and has no name key, so the default name
// of the channel can be checked at the end.
TEST(KanalartenDeutschEinzeln, TheGermanEditionShowsTheKindsInItsTexts) {
    TPlugin p("basis_410");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = tmpDatei("deutsch.kvp");
    std::ofstream(datei, std::ios::binary)
        << "[Basissystem_SysManager]\r\nKartenIdentNr3_Inhalt=55\r\n[Basissystem_Widerstandseingang Karte 3 Kanal 3]\r\n"
           "Bedeutung=9\r\nBusadresse_Inhalt=3\r\nKanal_Inhalt=3\r\n";
    p.lesen(datei);
    // Kanal 3 of the file is the fourth channel in the captions.
    const int block = p.pnr("Kartenplatz 3/Kanal 4");
    ASSERT_GE(block, 0);
    // The content of a channel block is the text of its kind.
    EXPECT_EQ(p.inhalt(block), "Widerstand-Eingang");
    std::vector<std::string> namen;
    for (int nr : p.blockPListe(block)) namen.push_back(p.bezeichnung(nr));
    // The complete list in its order; the third support point is in it although the file sets no
    // curve, since the list holds hidden rows too.
    EXPECT_EQ(namen, (std::vector<std::string>{"Name", "Betriebsart", "Unterer Grenzwert", "Oberer Grenzwert",
                                               "Kennlinie", "Messwert 1", "Widerstandswert 1", "Messwert 2",
                                               "Widerstandswert 2", "Messwert 3", "Widerstandswert 3",
                                               "Skalierung"}));
    // The internal name counts the channel from 0, the default text from 1, so 3_3 and "3, 4" are
    // the same channel.
    EXPECT_EQ(p.inhaltVonName("EAKANAL_3_3.REFSTRING"), "Widerstandseingang 3, 4");
}
} // namespace
