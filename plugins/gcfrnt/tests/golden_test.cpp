// Snapshots of the eight deliverables of both gas-quality families through
// their exports (tree, records, image size, every export with the queries that
// offer it), beside the record layouts and entry lengths written by hand; an
// image and a saved file read back change nothing.
#include "fixture.h"

#include "framework/testing/golden.h"

#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace gcfrnttest {
namespace {

// Each string is one export query, with its criteria parted by CRLF. The one with Art=1 is also
// what the entry length test below asks for.
const std::vector<std::string> kAbfragen = {
    "Datentyp=3", "Datentyp=4", "Datentyp=5", "Datentyp=7\r\nArt=1", "Datentyp=3\r\nGroesse=1006",
    "Datentyp=3\r\nEinheit=31",
};

void oeffnen(const fwtest::TPlugin& p, const std::string& text) { fwtest::ParameterdateiOeffnen(p, text); }

std::string gespeichert(const fwtest::TPlugin& p) { return fwtest::DateiText(fwtest::ParameterdateiGespeichert(p)); }

// Section -> number of items, in file order.
std::vector<std::pair<std::string, int>> items(const std::string& ini) {
    std::vector<std::pair<std::string, int>> l;
    std::istringstream s(ini);
    // An item has several keys, such as _Inhalt and _Zugriffsflags. Only the access flags line is
    // counted, so each item adds one.
    const std::regex item(R"(^\w+_Zugriffsflags=)");
    for (std::string z; std::getline(s, z);) {
        // getline leaves the CR of a CRLF ending. Without this, "[GC-FRNT_DSfG]\r" would not end
        // in its bracket and the name would come out as "GC-FRNT_DSfG]".
        if (!z.empty() && z.back() == '\r') z.pop_back();
        // A section opens with a count of 0, so one without items is still listed. Item lines
        // ahead of the first section are ignored.
        if (z.size() > 2 && z.front() == '[') l.emplace_back(z.substr(1, z.size() - 2), 0);
        else if (!l.empty() && std::regex_search(z, item)) ++l.back().second;
    }
    return l;
}

class Schnappschuss : public ::testing::TestWithParam<const char*> {};

// The parameter names both the library to load and the snapshot to compare with.
TEST_P(Schnappschuss, MatchesTheSnapshotAndRoundTrips) {
    fwtest::TPlugin p(GetParam());
    ASSERT_TRUE(p.geladen()) << p.fehler();
    oeffnen(p, "");
    // Taken from the standard that an empty text opens, before anything below changes a value.
    fwtest::GoldenVergleichen(KIVO_GCFRNT_GOLDEN, GetParam(),
                              "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) +
                                  " bytes)\n" + p.objText() + "\n# exports\n" +
                                  fwtest::ExportSchnappschuss(p, kAbfragen));

    // A changed set saved and read again, and its image read into a fresh library.
    const std::string erste = gespeichert(p);
    // Only a leading 0 is replaced, by 3, and keys the deliverable lacks do not match. The
    // EXPECT_NE below fails if no change reached the saved file.
    oeffnen(p, std::regex_replace(erste, std::regex("(GasstromB_Inhalt|SlaveID_Inhalt|CommitValue_Inhalt|ImpHon_ExpModulId)=0"),
                                  "$1=3"));
    // Tree and text of the changed set are the reference for both round trips, through the file
    // and through the image.
    const std::string baum = p.baum();
    const std::string zweite = gespeichert(p);
    EXPECT_NE(zweite, erste);
    oeffnen(p, zweite);
    EXPECT_EQ(p.baum(), baum);
    EXPECT_EQ(gespeichert(p), zweite);
    // The image has to be read before the reload. The empty text then puts the standard back, so a
    // matching tree can only come from the image.
    const std::vector<std::uint8_t> bild = p.binaer();
    ASSERT_TRUE(p.neuLaden());
    oeffnen(p, "");
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(p.baum(), baum);
    // A truncated image is not taken: the framework says which record failed.
    std::vector<std::uint8_t> kurz(bild.begin(), bild.end() - 3);
    std::string meldung;
    // Set up ahead of the call, because SetBinaer reports the failed record in a message and its
    // text is checked afterwards.
    fwtest::MeldungBestaetigen(&meldung);
    EXPECT_FALSE(p.setBinaer(kurz));
    EXPECT_NE(meldung.find("SetBinaer"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Gcfrnt, Schnappschuss,
                         ::testing::Values("gcfrnt_106_e", "gcfrnt_105", "gcfrnt_103_e", "gcfrnt_102", "gcfrnt",
                                           "qasim201", "qasim102", "qasim101_e"));

using TLayout = std::vector<std::pair<std::string, int>>;

// The layouts are vectors, so the order of the sections counts as well as their sizes. The 40
// archive items match 20 group names plus 20 group exports, the 11 messages the import rows and
// the 3 DSfG items the references.
TEST(GcfrntTabellen, RecordLayoutsPerEdition) {
    const TLayout neu = {{"GC-FRNT_Allgemein", 20},     {"GC-FRNT_Messwerte A", 36}, {"GC-FRNT_Messwerte B", 36},
                         {"GC-FRNT_Archiv", 40},        {"GC-FRNT_DSfG", 3},         {"GC-FRNT_Meldungen", 11},
                         {"GC-FRNT_Berechnungen A", 16}, {"GC-FRNT_Berechnungen B", 16}};
    const std::map<std::string, TLayout> erwartet = {
        {"gcfrnt_106_e", neu},
        {"gcfrnt_105", neu},
        {"gcfrnt_103_e",
         {{"GC-FRNT_Allgemein", 19}, {"GC-FRNT_Messwerte A", 36}, {"GC-FRNT_Messwerte B", 36}, {"GC-FRNT_Archiv", 40},
          {"GC-FRNT_DSfG", 3}, {"GC-FRNT_Meldungen", 11}, {"GC-FRNT_Berechnungen A", 6}, {"GC-FRNT_Berechnungen B", 6}}},
        {"gcfrnt_102",
         {{"GC-FRNT_Allgemein", 16}, {"GC-FRNT_Messwerte A", 22}, {"GC-FRNT_Messwerte B", 22}, {"GC-FRNT_Archiv", 40},
          {"GC-FRNT_DSfG", 3}, {"GC-FRNT_Meldungen", 11}}},
        {"gcfrnt",
         {{"GC-FRNT_Allgemein", 14}, {"GC-FRNT_Messwerte A", 22}, {"GC-FRNT_Messwerte B", 22}, {"GC-FRNT_Archiv", 40},
          {"GC-FRNT_DSfG", 3}}},
        {"qasim201",
         {{"QA-SIM_Allgemein", 29}, {"QA-SIM_Allgemein 2", 29}, {"QA-SIM_Allgemein 3", 29}, {"QA-SIM_Allgemein 4", 29}}},
        {"qasim102",
         {{"QA-SIM_Allgemein", 27}, {"QA-SIM_Allgemein 2", 27}, {"QA-SIM_Allgemein 3", 27}, {"QA-SIM_Allgemein 4", 27}}},
        {"qasim101_e", {{"QA-SIM_Allgemein", 11}}},
    };
    for (const auto& [name, layout] : erwartet) {
        fwtest::TPlugin p(name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        oeffnen(p, "");
        EXPECT_EQ(items(gespeichert(p)), layout) << name;
    }
}

// Ten lengths per stream. From the older editions to the newer ones the first grows by 7 and the
// next six by 14 (97 to 111), while the last three stay the same.
TEST(GcfrntTabellen, EntryLengthsOfTheOlderEditions) {
    const std::vector<int> alt = {41, 97, 97, 97, 97, 104, 98, 27, 42, 35};
    const std::vector<int> neu = {48, 111, 111, 111, 111, 118, 112, 27, 42, 35};
    for (const auto& [name, laengen] : std::map<std::string, std::vector<int>>{
             {"gcfrnt_106_e", neu}, {"gcfrnt_105", neu}, {"gcfrnt_103_e", alt}, {"gcfrnt_102", alt}, {"gcfrnt", alt}}) {
        fwtest::TPlugin p(name);
        oeffnen(p, "");
        std::vector<int> beide = laengen;
        // The query answers for stream A and then stream B with equal lengths, so the ten values
        // are expected twice.
        beide.insert(beide.end(), laengen.begin(), laengen.end());
        std::vector<int> ist;
        std::istringstream s(p.exportWerte("Datentyp=7\r\nArt=1"));
        for (std::string z; std::getline(s, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            // The length is the number after the last dot, so earlier dots in a line do no harm.
            // Lines without a dot are skipped, and stoi throws if no number follows the dot.
            if (const auto punkt = z.rfind('.'); punkt != std::string::npos) ist.push_back(std::stoi(z.substr(punkt + 1)));
        }
        EXPECT_EQ(ist, beide) << name;
        EXPECT_EQ(p.modulId(), 24);
        // Deliverables ending in "_e" carry the English texts, the others the German ones.
        EXPECT_EQ(p.modulBezeichnung(), std::string(name).ends_with("_e") ? "Gas quality" : "Gasbeschaffenheit");
    }
}

} // namespace
} // namespace gcfrnttest
