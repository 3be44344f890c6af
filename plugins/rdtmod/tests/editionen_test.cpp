// Every deliverable: its records in binary order with their sizes, its caption,
// a snapshot of its tree, exports and criteria, and its image read back.
#include "fixture.h"

#include "framework/testing/golden.h"

#include <map>
#include <numeric>
#include <sstream>

namespace rdttest {
namespace {

struct TErwartet {
    const char* Name;
    const char* Bezeichnung;
    std::vector<int> Records;       // sizes in binary order
    std::vector<int> Bedeutungen;  // record codes in binary order
    std::vector<int> Items;        // items per record
    int Bild;                      // the whole image
    int Bloecke;                   // top-level blocks
};

// Record sizes as the editions' notes give them.
const TErwartet kEditionen[] = {
    {"rdtmod_403", "integrierte DFÜ", {76, 236, 256, 256, 256, 256, 828}, {1, 2, 3, 3, 3, 3, 4}, {4, 19, 16, 16, 16, 16, 27}, 2164, 7},
    {"rdtmod_402_e", "Integrated RDT", {76, 229, 256, 256, 256, 256, 828}, {1, 2, 3, 3, 3, 3, 4}, {4, 18, 16, 16, 16, 16, 27}, 2157, 7},
    {"rdtmod_401_e", "Integrated RDT", {76, 229, 256, 256, 256, 256, 828}, {1, 2, 3, 3, 3, 3, 4}, {4, 18, 16, 16, 16, 16, 27}, 2157, 7},
    {"rdtmod_400", "integrierte DFÜ", {48, 189, 276, 455, 62}, {1, 2, 3, 4, 5}, {1, 13, 15, 18, 3}, 1030, 5},
    {"rdtmod_203", "integrierte DFÜ", {48, 189, 276, 455, 62}, {1, 2, 3, 4, 5}, {1, 13, 15, 18, 3}, 1030, 5},
    {"rdtmodint", "integrierte DFÜ", {48, 163, 200, 341, 62}, {1, 2, 3, 4, 5}, {1, 12, 13, 15, 3}, 814, 5},
    {"rdtmod_200_e", "Integrated RDT", {48, 163, 200, 417, 62}, {1, 2, 3, 4, 5}, {1, 12, 13, 17, 3}, 890, 5},
    {"rdtmodold_300", "DFÜ", {152, 227, 200, 538}, {1, 2, 3, 4}, {7, 18, 13, 21}, 1117, 4},
};

void PrintTo(const TErwartet& e, std::ostream* os) { *os << e.Name; }

std::int32_t wort32(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::int32_t>(b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24);
}

class RdtEditionen : public RdtTest, public ::testing::WithParamInterface<TErwartet> {};

TEST_P(RdtEditionen, RecordsLieInBinaryOrderWithTheirSizes) {
    const TErwartet& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(laden(e.Name));
    EXPECT_EQ(p().modulId(), 5);
    EXPECT_EQ(p().modulBezeichnung(), e.Bezeichnung);
    EXPECT_EQ(std::accumulate(e.Records.begin(), e.Records.end(), 0), e.Bild);
    const std::vector<std::uint8_t> bild = p().binaer();
    ASSERT_EQ(static_cast<int>(bild.size()), e.Bild);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < e.Records.size(); ++i) {
        EXPECT_EQ(wort32(bild, pos + 4), e.Bedeutungen[i]) << "record " << i;
        pos += static_cast<std::size_t>(e.Records[i]);
    }
    EXPECT_EQ(static_cast<int>(p().modulPListe().size()), e.Bloecke);
    // Items per record, from the object text ("[name]" and its items below).
    std::vector<int> items;
    std::istringstream text(p().objText());
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.starts_with("[")) items.push_back(0);
        else if (!zeile.empty() && zeile != "\r" && !items.empty()) ++items.back();
    }
    EXPECT_EQ(items, e.Items);
}

// Each participant's record goes back to its own participant, and the image
// reads back byte for byte.
TEST_P(RdtEditionen, ImageReadsBackByteIdentical) {
    const TErwartet& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(laden(e.Name));
    const int teilnehmer = static_cast<int>(std::count(e.Bedeutungen.begin(), e.Bedeutungen.end(), 3));
    const bool deutsch = std::string(e.Bezeichnung) != "Integrated RDT";
    for (int n = 1; n <= teilnehmer; ++n) {
        const std::string block = std::string(deutsch ? "Teilnehmer" : "Station") +
                                  (teilnehmer > 1 ? " " + std::to_string(n) : std::string());
        setzen(block + (deutsch ? "/Zentralekennung" : "/Central station identifier"), "Z" + std::to_string(n));
    }
    const std::vector<std::uint8_t> bild = p().binaer();
    ASSERT_TRUE(p().neuLaden());
    ASSERT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(p().binaer(), bild);
    for (int n = 1; n <= teilnehmer; ++n)
        EXPECT_EQ(wert("SAP" + std::to_string(n) + ".ZENTRALE"), "Z" + std::to_string(n));
}

std::string kriterienDesKanals(fwtest::TPlugin& p) {
    std::string text;
    for (const auto& [pfad, nr] : p.pfade())
        if (p.E().GetBearbeitungsart(nr) == 4) text += pfad + ":\n" + p.moeglicheInhalte(nr) + "\n";
    return text;
}

// P-number, help context and caption path of every entry, in P-number order.
std::string pListe(fwtest::TPlugin& p) {
    std::map<int, std::string> nachNummer;
    for (const auto& [pfad, nr] : p.pfade()) nachNummer[nr] = pfad;
    std::string text;
    for (const auto& [nr, pfad] : nachNummer)
        text += "P" + std::to_string(nr) + " help " + std::to_string(p.E().GetHilfeKontext(nr)) + " " + pfad + "\n";
    return text;
}

TEST_P(RdtEditionen, SnapshotOfTreeExportsAndCriteria) {
    const TErwartet& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(laden(e.Name));
    std::string text = "records:";
    for (int r : e.Records) text += " " + std::to_string(r);
    text += "\n\n" + p().objText() + "\n" + p().baum() + "\n" + pListe(p()) + "\nchannel criteria:\n" + kriterienDesKanals(p()) + "\nexports:\n" +
            fwtest::ExportSchnappschuss(p(), {"Datentyp=5"});
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, e.Name, text);
}

INSTANTIATE_TEST_SUITE_P(Alle, RdtEditionen, ::testing::ValuesIn(kEditionen),
                         [](const auto& info) { return std::string(info.param.Name); });

// Records are matched by their code, so an image in another order reads
// completely; a cut image and one of another edition are refused with the
// framework's message.
TEST_F(RdtTest, ReorderedImagesReadCutAndForeignOnesAreRefused) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_400"));
    const std::vector<std::uint8_t> fremd = p().binaer();
    p_.reset();
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    setzen("Teilnehmer 2/Zentralekennung", "Z2");
    const std::vector<std::uint8_t> bild = p().binaer();

    std::vector<std::uint8_t> umgestellt = bild;
    std::rotate(umgestellt.begin(), umgestellt.end() - 828, umgestellt.end());
    EXPECT_TRUE(p().setBinaer(umgestellt));
    EXPECT_EQ(p().binaer(), bild);

    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    EXPECT_FALSE(p().setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.begin() + 1000)));
    EXPECT_NE(meldung.find("SetBinaer SAP"), std::string::npos) << meldung;

    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p().setBinaer(fremd));
    fwtest::AntwortenZuruecksetzen();
    EXPECT_EQ(p().binaer().size(), bild.size());
}

} // namespace
} // namespace rdttest
