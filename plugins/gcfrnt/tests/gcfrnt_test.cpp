// The chromatograph front end through its exports: the export offer by mode
// and stream, the protocol and its channel link, the archive names and entry
// lengths, the calculation checks of 1.0.3 and the older editions.
#include "fixture.h"

#include <sstream>
#include <vector>

namespace gcfrnttest {
namespace {

// The numbers of a link text "module.id.unit".
std::vector<int> teileVon(const std::string& zeile) {
    // atoi stops at the carriage return that may end the line, so "7.31.0\r" gives 7, 31 and 0. A
    // line of "\r" alone gives a single 0, which callers drop by checking the count.
    std::vector<int> t;
    std::istringstream s(zeile);
    for (std::string teil; std::getline(s, teil, '.');) t.push_back(std::atoi(teil.c_str()));
    return t;
}

// The names of the exports a query offers, one line each.
std::string namen(const fwtest::TPlugin& p, const std::string& abfrage) {
    std::istringstream s(p.exportWerte(abfrage));
    std::string out;
    for (std::string z; std::getline(s, z);) {
        const std::vector<int> teile = teileVon(z);
        if (teile.size() < 2) continue;
        // The name comes back with its length in t[0] and the text from t[1] on, so 256 bytes hold
        // the longest possible one of 255.
        std::uint8_t t[256] = {};
        p.E().GetDPBezeichnung(1, teile[1], t);
        out += std::string(reinterpret_cast<const char*>(t + 1), t[0]) + "\n";
    }
    return out;
}

// The line end is part of the search, so "Stream A: N2" does not match a longer name that starts
// the same way. The start is not anchored, and upper and lower case count.
bool angeboten(const fwtest::TPlugin& p, const std::string& abfrage, const std::string& name) {
    return namen(p, abfrage).find(name + "\n") != std::string::npos;
}

// Counts lines with content: "a\r\n\r\nb" gives 2, since a lone carriage return is what remains of
// a blank line.
int zeilen(const std::string& text) {
    std::istringstream s(text);
    int n = 0;
    for (std::string z; std::getline(s, z);)
        if (!z.empty() && z != "\r") ++n;
    return n;
}

constexpr const char* kMesswert = "Datentyp=3";

// The mode and stream B to set, which of them is set last, and the offer expected then: the C9
// values of A, the plain values of B, the C9 values of B and the two calculation blocks.
struct TFall {
    const char* Modus;
    const char* StromB;
    bool StromBZuletzt;
    bool C9A, B, C9B, BerechnungA, BerechnungB;
};

class Angebot : public GcfrntTest, public ::testing::WithParamInterface<TFall> {};

// Starts with both streams and the dew point mode, the state with the full offer, so that most
// cases have to withdraw exports and not just leave them out.
TEST_P(Angebot, FollowsModeAndStreamB) {
    const TFall& f = GetParam();
    Setzen("General/Stream A", "1");
    Setzen("General/Stream B", "2");
    Setzen("General/Mode", "C9 with CH-dew point calculation");
    // Fetching the parameter list is expected to clear the change mark, so the mark seen
    // afterwards comes from this one setting. A failing ASSERT leaves only the lambda, and the
    // test goes on. The first case writes the contents already held, and even that has to report a
    // change.
    auto setzen = [&](const char* pfad, const char* wert) {
        const int n = N(pfad);
        p.modulPListe();
        ASSERT_FALSE(p.strukturGeaendert());
        p.setInhalt(n, wert);
        EXPECT_TRUE(p.strukturGeaendert()) << pfad;
    };
    if (f.StromBZuletzt) {
        setzen("General/Mode", f.Modus);
        setzen("General/Stream B", f.StromB);
    } else {
        setzen("General/Stream B", f.StromB);
        setzen("General/Mode", f.Modus);
    }
    // Stream A stays at 1 throughout, so its plain values must be offered in each mode.
    EXPECT_TRUE(angeboten(p, kMesswert, "Stream A: N2"));
    EXPECT_TRUE(angeboten(p, kMesswert, "Stream A: Gcv"));
    // nC6H14 and C7H8 are the first and last of the C9 rows in the value table, so the pair shows
    // that the whole group switches.
    EXPECT_EQ(angeboten(p, kMesswert, "stream A: nC6H14"), f.C9A);
    EXPECT_EQ(angeboten(p, kMesswert, "stream A: C7H8"), f.C9A);
    EXPECT_EQ(angeboten(p, kMesswert, "Stream B: N2"), f.B);
    EXPECT_EQ(angeboten(p, "Datentyp=4", "stream B: Revision switch"), f.B);
    EXPECT_EQ(angeboten(p, kMesswert, "stream B: nC6H14"), f.C9B);
    EXPECT_EQ(angeboten(p, kMesswert, "stream B: C9plus"), f.C9B);
    // The visibility of a calculation block and the offer of its exports have to go together, so
    // both are checked against the same expectation.
    EXPECT_EQ(p.sichtbar(N("CH-condensation stream A")), f.BerechnungA);
    EXPECT_EQ(p.sichtbar(N("CH-condensation stream B")), f.BerechnungB);
    EXPECT_EQ(angeboten(p, kMesswert, "stream A: CH-dew point temperature"), f.BerechnungA);
    EXPECT_EQ(angeboten(p, kMesswert, "stream A: condensed mass"), f.BerechnungA);
    EXPECT_EQ(angeboten(p, kMesswert, "stream B: CH-dew point pressure"), f.BerechnungB);
    // The general exports are always offered.
    EXPECT_TRUE(angeboten(p, "Datentyp=4", "Communication disturbed"));
}

// The two Biogas rows differ only in the order of the settings, and their results must be equal.
// The second row shows that stream B set to none removes its C9 values and its calculation
// although the mode would allow them.
INSTANTIATE_TEST_SUITE_P(
    Gcfrnt, Angebot,
    ::testing::Values(TFall{"C9 with CH-dew point calculation", "2", true, true, true, true, true, true},
                      TFall{"C9 with CH-dew point calculation", "<none>", true, true, false, false, true, false},
                      TFall{"C9", "3", false, true, true, true, false, false},
                      TFall{"C6", "<none>", true, false, false, false, false, false},
                      TFall{"Biogas", "2", true, false, true, false, false, false},
                      TFall{"Biogas", "2", false, false, true, false, false, false},
                      TFall{"C6 H2", "3", true, false, true, false, false, false},
                      TFall{"C6 H2 O2", "3", false, false, true, false, false, false}));

TEST_F(GcfrntTest, StreamsMustDiffer) {
    Setzen("General/Stream A", "1");
    Setzen("General/Stream B", "2");
    std::string m1, m2;
    // The answer is prepared before the setting that raises the message, and m1 receives the text
    // once it appears.
    fwtest::MeldungBestaetigen(&m1);
    // A refused stream leaves the old number: A stays 1 because B already holds 2.
    EXPECT_EQ(Setzen("General/Stream A", "2"), "1");
    fwtest::MeldungBestaetigen(&m2);
    EXPECT_EQ(Setzen("General/Stream B", "1"), "2");
    EXPECT_EQ(m1, "Stream A and B have to be different!");
    EXPECT_EQ(m2, m1);
    EXPECT_EQ(Setzen("General/Stream B", "<none>"), "<none>");
    EXPECT_EQ(Setzen("General/Stream A", "5"), "5");
    // Out of range values are shown as numbers.
    Oeffnen("[GC-FRNT_Allgemein]\nGasstromA_Inhalt=9\nGasstromB_Inhalt=7\n");
    // The highest stream number in this edition is 5. Loading neither clamps the two values nor
    // replaces them by none.
    EXPECT_EQ(p.inhalt(N("General/Stream A")), "9");
    EXPECT_EQ(p.inhalt(N("General/Stream B")), "7");
}

TEST_F(GcfrntTest, ProtocolChangeDropsTheLinkOnlyToOrFromTcp) {
    const int kanal = N("General/Use channel");
    Setzen("General/Protocol", "Modbus RTU");
    // The channel's criteria follow the protocol: Art=6 with Prot=SER for the serial ones, Art=10
    // for TCP. RTU and ASCII share the same criteria, which is why the link 1.5.0 survives the
    // change between them.
    EXPECT_EQ(p.moeglicheInhalte(kanal), "Datentyp=7\r\nArt=6\r\nProt=SER\r\n");
    EXPECT_EQ(Setzen("General/Use channel", "1.5.0"), "1.5.0");
    EXPECT_EQ(Setzen("General/Protocol", "Modbus ASCII"), "Modbus ASCII");
    EXPECT_EQ(p.inhalt(kanal), "1.5.0");
    EXPECT_TRUE(p.sichtbar(N("General/Parity")));
    EXPECT_FALSE(p.sichtbar(N("General/GC IP address")));

    Setzen("General/Protocol", "Modbus TCP");
    // Changing to TCP changes the kind of channel asked for, so the link is reset to 0.0.0 and the
    // serial settings are hidden.
    EXPECT_EQ(p.inhalt(kanal), "0.0.0");
    EXPECT_EQ(p.moeglicheInhalte(kanal), "Datentyp=7\r\nArt=10\r\n");
    for (const char* s : {"General/Parity", "General/Stop bits", "General/Data bits", "General/Baudrate"})
        EXPECT_FALSE(p.sichtbar(N(s))) << s;
    EXPECT_TRUE(p.sichtbar(N("General/GC IP address")));
    EXPECT_EQ(Setzen("General/GC IP address", "192.168.1.20"), "192.168.1.20");

    // Setting the protocol already in force is no change of kind, so the new link 1.7.0 must stay.
    // Only the step back to RTU drops it.
    Setzen("General/Use channel", "1.7.0");
    Setzen("General/Protocol", "Modbus TCP");
    EXPECT_EQ(p.inhalt(kanal), "1.7.0");
    Setzen("General/Protocol", "Modbus RTU");
    EXPECT_EQ(p.inhalt(kanal), "0.0.0");
    EXPECT_EQ(p.moeglicheInhalte(kanal), "Datentyp=7\r\nArt=6\r\nProt=SER\r\n");

    // A protocol outside the list, from a file, leaves visibility and criteria alone.
    Oeffnen("[GC-FRNT_Allgemein]\nProtokoll_Inhalt=4\n");
    EXPECT_TRUE(p.sichtbar(N("General/GC IP address")));
    // The load before it, with code 4 for Modbus TCP, puts the module into a known state. Code 7
    // is unknown and must leave that state, so the address stays visible and the criteria stay at
    // Art=10.
    Oeffnen("[GC-FRNT_Allgemein]\nProtokoll_Inhalt=7\n");
    EXPECT_TRUE(p.sichtbar(N("General/GC IP address")));
    EXPECT_EQ(p.moeglicheInhalte(kanal), "Datentyp=7\r\nArt=10\r\n");
    EXPECT_EQ(p.inhalt(N("General/Protocol")), "7");
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(GcfrntTest, ATextActsAsWhatTheItemMakesOfIt) {
    using TSchritte = std::vector<std::pair<const char*, const char*>>;
    struct Fall {
        TSchritte Vorher;
        const char *Name, *Text, *Gleich;  // Gleich null: the content held
    };
    const TSchritte tcp = {{"General/Protocol", "Modbus TCP"}, {"General/Use channel", "1.7.0"}};
    const TSchritte stroeme = {{"General/Stream A", "1"}, {"General/Stream B", "2"}};
    // The texts are no number at all, a number too large for the byte item, and numbers with a
    // leading zero. "04" must act as "Modbus TCP", and "01" as stream 1, which is refused because
    // A holds it.
    const Fall faelle[] = {
        {tcp, "General/Protocol", "abc", nullptr},
        {tcp, "General/Protocol", "300", nullptr},
        {tcp, "General/Protocol", "04", "Modbus TCP"},
        {stroeme, "General/Stream B", "01", "1"},  // the same stream as A
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Name) + " = " + f.Text);
        std::string zustand[2];
        // Round 0 sets the text under test and round 1 its equal. Each round begins with a fresh
        // load and the same preparation, so any difference in the final state comes from that one
        // setting.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(p.neuLaden());
            Oeffnen("");
            for (const auto& [name, text] : f.Vorher) Setzen(name, text);
            // A refusal of the stream check is told in a message.
            fwtest::MeldungBestaetigen();
            // With Gleich null, round 1 writes back what the item holds. For "abc" that is "Modbus
            // TCP" once more.
            Setzen(f.Name, i == 0 ? f.Text : f.Gleich ? f.Gleich : p.inhalt(N(f.Name)));
            // Clears the prepared answer, which the protocol cases may leave unused.
            fwtest::AntwortenZuruecksetzen();
            zustand[i] = fwtest::Zustand(p);
        }
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

TEST_F(GcfrntTest, BaudrateCannotBeSetInvalid) {
    EXPECT_EQ(Setzen("General/Baudrate", "9600 Baud"), "9600 Baud");
    EXPECT_EQ(Setzen("General/Baudrate", "<invalid>"), "9600 Baud");
}

constexpr const char* kArchiv = "Datentyp=7\r\nArt=1";

TEST_F(GcfrntTest, ArchiveNamesNameTheirExports) {
    // Ten archive groups for each of the two gas streams.
    EXPECT_EQ(zeilen(p.exportWerte(kArchiv)), 20);
    EXPECT_TRUE(angeboten(p, kArchiv, "Hourly mean of gas values stream A"));
    Setzen("Data logging/Hourly mean of gas values stream A", "Zielwerte Strom 1");
    EXPECT_TRUE(angeboten(p, kArchiv, "Zielwerte Strom 1"));
    EXPECT_FALSE(angeboten(p, kArchiv, "Hourly mean of gas values stream A"));
    // An empty name brings back the default text, so the group never goes without a name in the
    // offer.
    Setzen("Data logging/Hourly mean of gas values stream A", "");
    EXPECT_TRUE(angeboten(p, kArchiv, "Hourly mean of gas values stream A"));
    // Stream B none withdraws its measured values, never its archive groups.
    Setzen("General/Stream A", "1");
    Setzen("General/Stream B", "<none>");
    EXPECT_FALSE(angeboten(p, kMesswert, "Stream B: N2"));
    EXPECT_EQ(zeilen(p.exportWerte(kArchiv)), 20);
    EXPECT_TRUE(angeboten(p, kArchiv, "Logbook stream B"));
    // The numbering of the external messages ends at 11, and a name that does not exist gives -1.
    EXPECT_GE(N("External messages/External message 11"), 0);
    EXPECT_EQ(p.pnr("External messages/External message 12"), -1);
}

// For an archive group the unit of the export carries its entry length, so GetExportEinheit
// returns values such as 48 or 111 here.
std::vector<int> eintragslaengen(const fwtest::TPlugin& p) {
    std::vector<int> l;
    std::istringstream s(p.exportWerte(kArchiv));
    for (std::string z; std::getline(s, z);) {
        if (z.empty() || z == "\r") continue;
        const std::vector<int> teile = teileVon(z);
        if (teile.size() == 3) l.push_back(p.E().GetExportEinheit(teile[1]));
    }
    return l;
}

TEST_F(GcfrntTest, EntryLengthsSurviveUnitChanges) {
    const std::vector<int> neu = {48, 111, 111, 111, 111, 118, 112, 27, 42, 35,
                                  48, 111, 111, 111, 111, 118, 112, 27, 42, 35};
    EXPECT_EQ(eintragslaengen(p), neu);
    // 42 is also the length of the ninth group. A unit change that took the lengths for units
    // would therefore alter the list.
    p.E().ChangeEinheit(7, 42);
    p.E().ChangeEinheit(42, 7);
    EXPECT_EQ(eintragslaengen(p), neu);
}

TEST_F(GcfrntTest, PrintsThreeBlocksInModeOne) {
    const std::string datei = fwtest::TempDatei("druck.txt");
    // The second argument selects the extent of the print. Extent 1 includes the external messages
    // and the archive names, but no calculation values such as the norm pressure.
    p.druckdatei(datei, 1);
    const std::string text = fwtest::DateiText(datei);
    EXPECT_NE(text.find("External message 11"), std::string::npos);
    EXPECT_NE(text.find("Logbook stream B"), std::string::npos);
    EXPECT_EQ(text.find("Foreign entity"), std::string::npos);
    EXPECT_EQ(text.find("Norm pressure"), std::string::npos);
    const std::string zwei = fwtest::TempDatei("druck2.txt");
    // Extent 2 has to leave out the archive names, so the word found above must be missing.
    p.druckdatei(zwei, 2);
    EXPECT_EQ(fwtest::DateiText(zwei).find("Logbook"), std::string::npos);
}

class Gcfrnt103 : public GcfrntTest {
protected:
    Gcfrnt103() : GcfrntTest("gcfrnt_103_e") {}
};

TEST_F(Gcfrnt103, TheProtocolNeverTouchesTheLink) {
    const int kanal = N("General/Use channel");
    Setzen("General/Use channel", "1.5.0");
    // 4 is the code of Modbus TCP in 1.0.6. This edition has no TCP, so the code may neither drop
    // the link nor hide the serial settings.
    for (const char* s : {"Modbus ASCII", "Modbus RTU", "4", "Modbus ASCII"}) {
        Setzen("General/Protocol", s);
        EXPECT_EQ(p.inhalt(kanal), "1.5.0") << s;
        EXPECT_TRUE(p.sichtbar(N("General/Parity")));
    }
    Setzen("General/Use channel", "0.0.0");
    EXPECT_EQ(p.moeglicheInhalte(kanal), "Datentyp=7\r\nArt=6\r\nProt=SER\r\n");
    EXPECT_EQ(p.pnr("General/GC IP address"), -1);
}

// Each limit is checked against the other whenever one is set, and a refused value leaves the old
// one. Equal values are refused as well: start 300 against stop 300, and stop 250 against start
// 250, while a stop of 250,5 passes.
TEST_F(Gcfrnt103, IterationStartStaysBelowStop) {
    Setzen("General/Mode", "C9 with dew point calc.");
    const std::string start = "Calculations stream A/Iteration start";
    const std::string stop = "Calculations stream A/Iteration stop";
    EXPECT_EQ(Setzen(start, "0"), "0 K");
    // No stop has been set yet, so 10 is refused. The stop has to be raised before the start can
    // follow.
    EXPECT_EQ(Setzen(start, "10"), "0 K");
    EXPECT_EQ(Setzen(stop, "300"), "300 K");
    EXPECT_EQ(Setzen(start, "250"), "250 K");
    EXPECT_EQ(Setzen(start, "300"), "250 K");
    EXPECT_EQ(Setzen(start, "abc"), "250 K");
    EXPECT_EQ(Setzen(stop, "250"), "300 K");
    EXPECT_EQ(Setzen(stop, "250,5"), "250,5 K");
    // C9-only values in modes 2 and 3.
    EXPECT_TRUE(angeboten(p, kMesswert, "stream A: nC6H14"));
    EXPECT_TRUE(angeboten(p, kMesswert, "stream A: dew point temperature"));
    Setzen("General/Mode", "C6");
    EXPECT_FALSE(angeboten(p, kMesswert, "stream A: nC6H14"));
    EXPECT_FALSE(angeboten(p, kMesswert, "stream A: dew point temperature"));
}

TEST(GcfrntAlt, StreamBAloneDecidesTheOfferOf102) {
    fwtest::TPlugin p("gcfrnt_102");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    fwtest::ParameterdateiOeffnen(p, "[GC-FRNT_Allgemein]\nGasstromA_Inhalt=1\nGasstromB_Inhalt=3\n");
    const std::string alle = namen(p, "Datentyp=3,4,5");
    // The single export is the communication fault of the general record. Each stream adds the 22
    // values of kWerte22, which do not depend on a mode.
    EXPECT_EQ(zeilen(alle), 1 + 22 + 22);
    EXPECT_NE(alle.find("Gasstrom B: Revisionsschalter"), std::string::npos);
    p.setInhalt(p.pnr("Allgemein/Gasstrom B"), "<keiner>");
    // Stream B set to none takes away its 22 values and leaves the general export.
    EXPECT_EQ(zeilen(p.exportWerte("Datentyp=3,4,5")), 1 + 22);
    // The record has the item, but only the first edition shows it.
    EXPECT_FALSE(p.sichtbar(p.pnr("Allgemein/Zulassungsart")));
}

TEST(GcfrntAlt, TheFirstEditionHasFourStreams) {
    fwtest::TPlugin p("gcfrnt");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    fwtest::ParameterdateiOeffnen(p, "[GC-FRNT_Allgemein]\nGasstromA_Inhalt=1\nGasstromB_Inhalt=4\n");
    const int a = p.pnr("Allgemein/Gasstrom A");
    // The list ends at 4 because this edition sets Stroeme to 4.
    EXPECT_EQ(p.moeglicheInhalte(a), "1\r\n2\r\n3\r\n4\r\n");
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    // Stream B was loaded as 4, so A is refused and keeps its 1.
    p.setInhalt(a, "4");
    EXPECT_EQ(p.inhalt(a), "1");
    EXPECT_EQ(meldung, "Gasstrom A und B dürfen nicht identisch sein!");
    EXPECT_TRUE(p.sichtbar(p.pnr("Allgemein/Zulassungsart")));
    EXPECT_GE(p.pnr("Allgemein/max. Anzahl Komm.-Störungen"), 0);
    // One less than in 1.0.2, because this general record has no export for the communication
    // fault.
    EXPECT_EQ(zeilen(p.exportWerte("Datentyp=3,4,5")), 22 + 22);
}

} // namespace
} // namespace gcfrnttest
