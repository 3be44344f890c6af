/*
 * Checks how the framework finds variabel.kvp in folders named after device, version and country,
 * and how it verifies the file's CRC. A test writes files into its own temporary tree, sets the
 * program path, announces device and version and then the country, and reads the resulting path.
 * The search state lives in the global fw::Daten(), so a test that needs a second independent
 * search resets it and sets the program path again.
 */
#include "framework/uvariabeldatei.h"
#include "platform/crc32.h"
#include "platform/winmsg.h"
#include "testutil.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A parameter file: the text, 06 0D, then the CRC of all bytes before it.
std::string mitTrailer(std::string text) {
    // The two marker bytes go in before the CRC is computed, so the CRC covers them.
    text += "\x06\x0D";
    std::uint8_t crc[4];
    platform::crc32StoreLE(fw::CRC32Puffer(static_cast<std::int64_t>(text.size()), text.data(), 0xFFFFFFFFu), crc);
    text.append(reinterpret_cast<const char*>(crc), 4);
    return text;
}

TEST(FrameworkCrc32, CheckValueAndShortBuffers) {
    const std::string ziffern = "123456789";
    // This is the complement of the usual CRC-32 check value CBF43926, so CRC32Puffer returns the
    // running value without the final inversion. That also lets a result serve as the next start
    // value.
    EXPECT_EQ(fw::CRC32Puffer(9, ziffern.data(), 0xFFFFFFFFu), 0x340BC6D9u);
    EXPECT_EQ(fw::CRC32Schritt('1', 0xFFFFFFFFu), fw::CRC32Puffer(1, "1", 0xFFFFFFFFu));
    // A length of zero or less returns the start value unchanged.
    EXPECT_EQ(fw::CRC32Puffer(0, ziffern.data(), 42), 42u);
    EXPECT_EQ(fw::CRC32Puffer(-3, ziffern.data(), 42), 42u);
    // Up to four bytes cannot hold data plus a CRC and count as good; from five bytes on the check
    // can fail.
    for (int n = 0; n <= 4; ++n) EXPECT_TRUE(fw::CRC32Pruefen(n, "\x01\x02\x03\x04")) << n;
    EXPECT_FALSE(fw::CRC32Pruefen(5, "\x01\x02\x03\x04\x05"));
}

TEST(FrameworkCrc32, EveryChangedByteFailsTheCheck) {
    const std::string datei = mitTrailer("[Basissystem_Kanal 1]\r\nRefNr=3\r\n");
    EXPECT_TRUE(fw::CRC32Pruefen(static_cast<std::int64_t>(datei.size()), datei.data()));
    for (std::size_t i = 0; i < datei.size(); ++i) {
        std::string kaputt = datei;
        // Flips one bit at each position in turn, including the marker and the stored CRC, and a
        // CRC-32 detects any single flipped bit.
        kaputt[i] = static_cast<char>(kaputt[i] ^ 0x01);
        EXPECT_FALSE(fw::CRC32Pruefen(static_cast<std::int64_t>(kaputt.size()), kaputt.data())) << i;
    }
}

// Gives each test an empty folder tree plus helpers to write files and announce names. The base
// set-up runs first because it replaces fw::Daten(), which would wipe the program path set here.
class FrameworkVariabelDatei : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Process ID and test name keep parallel runs apart; leftovers under the same name are
        // deleted before use.
        basis = fs::temp_directory_path() / ("fw_variabel_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(basis);
        fs::create_directories(basis);
        programm("kivopara");
    }
    void TearDown() override {
        fs::remove_all(basis);
        FrameworkTest::TearDown();
    }
    // The path includes the program's file name, which need not exist; the search starts from its
    // folder.
    void programm(const std::string& relativ) { fw::Daten().ProgrammPfad = (basis / relativ).string(); }
    std::string schreiben(const std::string& relativ, const std::string& inhalt) {
        const fs::path p = basis / relativ;
        fs::create_directories(p.parent_path());
        // Binary mode keeps CR, LF and the trailer bytes as they are. The temporary stream closes
        // at the end of the statement, so the file is complete when its path is returned.
        std::ofstream(p, std::ios::binary) << inhalt;
        return p.string();
    }
    std::string gut(const std::string& relativ) { return schreiben(relativ, mitTrailer("[X]\r\nA=1\r\n")); }
    // The country comes last, and the tests expect a result right after it without a further call.
    void ankuendigen(const std::string& geraet, const std::string& version, const std::string& land) {
        fw::GeraetUndVersionBekanntgeben(geraet, version, false);
        fw::LandSpecBekanntgeben(land);
    }

    fs::path basis;
};

TEST_F(FrameworkVariabelDatei, FoundBelowDeviceVersionAndCountry) {
    // The version "4.1.1 b" has to lead to the folder 4.1.1, and the file in the country folder
    // wins over the one a level higher.
    const std::string pfad = gut("DEV/4.1.1/CH/variabel.kvp");
    gut("DEV/4.1.1/variabel.kvp");
    ankuendigen("DEV", "4.1.1 b", "CH");
    EXPECT_EQ(fw::VariabelDatei(), pfad);

    // Found once: a second announcement changes nothing.
    fw::LandSpecBekanntgeben("");
    EXPECT_EQ(fw::VariabelDatei(), pfad);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FrameworkVariabelDatei, EmptyCountryLeavesNoEmptyLevel) {
    const std::string pfad = gut("DEV/4.1.1/variabel.kvp");
    ankuendigen("DEV", "4.1.1", "");
    EXPECT_EQ(fw::VariabelDatei(), pfad);
}

TEST_F(FrameworkVariabelDatei, AProgramBelowKonvertUsesTheFolderAbove) {
    const std::string pfad = gut("DEV/4.1.1/CH/variabel.kvp");
    programm("Konvert/kivopara");
    ankuendigen("DEV", "4.1.1", "CH");
    EXPECT_EQ(fw::VariabelDatei(), pfad);

    // Only a whole folder named Konvert counts.
    fw::Daten() = fw::TDaten{};
    // A path once found is kept, so without the reset above the first result would still be
    // returned here.
    const std::string eigene = gut("KonvertTools/DEV/4.1.1/CH/variabel.kvp");
    programm("KonvertTools/kivopara");
    ankuendigen("DEV", "4.1.1", "CH");
    EXPECT_EQ(fw::VariabelDatei(), eigene);
}

TEST_F(FrameworkVariabelDatei, NamesAreMatchedWithoutCase) {
    // The expected path has the spelling on disk, not that of the announced names.
    const std::string pfad = schreiben("dev/4.1.1/ch/VARIABEL.KVP", mitTrailer("[X]\r\n"));
    ankuendigen("DEV", "4.1.1", "CH");
    EXPECT_EQ(fw::VariabelDatei(), pfad);
}

TEST_F(FrameworkVariabelDatei, MissingFileGivesNoMessageAndIsLookedForAgain) {
    ankuendigen("DEV", "4.1.1", "CH");
    EXPECT_EQ(fw::VariabelDatei(), "");
    EXPECT_TRUE(meldungen.empty());
    const std::string pfad = gut("DEV/4.1.1/CH/variabel.kvp");
    // Looks again with the names already announced; a failed search is not remembered as final.
    fw::VariabelDateiBestimmen();
    EXPECT_EQ(fw::VariabelDatei(), pfad);
}

// Every plug-in looks again while no good file is found; the message comes
// once until the host opens the next set.
TEST_F(FrameworkVariabelDatei, BadCrcIsReportedOncePerOpen) {
    std::string datei = mitTrailer("[X]\r\nA=1\r\n");
    // Changed after the CRC was computed, so "[X]" becomes "[XY" and the stored CRC no longer
    // fits.
    datei[2] = 'Y';
    const std::string pfad = schreiben("DEV/4.1.1/variabel.kvp", datei);
    // Clears notices left by earlier tests in the same process, which could otherwise suppress the
    // first message.
    KivoNoticesForget();
    ankuendigen("DEV", "4.1.1", "");
    fw::VariabelDateiBestimmen();
    EXPECT_EQ(fw::VariabelDatei(), "");
    EXPECT_EQ(meldungen, std::vector<std::string>{"Checksum-Error in " + pfad});
    KivoNoticesForget();
    fw::VariabelDateiBestimmen();
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Checksum-Error in " + pfad, "Checksum-Error in " + pfad}));
}

TEST_F(FrameworkVariabelDatei, NamesFromTheFileNeverLeaveTheirFolder) {
    // These files are good, so a name that escaped could find one: with the program in bin, the
    // device ".." would lead to variabel.kvp in the base folder.
    gut("variabel.kvp");
    gut("DEV/variabel.kvp");
    gut("x/variabel.kvp");
    struct { const char* geraet; const char* version; const char* land; } faelle[] = {
        {"..", "", ""}, {"DEV", "..", ""}, {"DEV/..", "", ""}, {"DEV", "4.1", "../.."},
        {"x\\..", "", ""}, {".", "", ""}, {"/etc", "", ""},
    };
    for (const auto& f : faelle) {
        fw::Daten() = fw::TDaten{};
        programm("bin/kivopara");
        // The folder must exist, or a path such as bin/.. would fail to resolve and the case would
        // prove nothing.
        fs::create_directories(basis / "bin");
        ankuendigen(f.geraet, f.version, f.land);
        EXPECT_EQ(fw::VariabelDatei(), "") << f.geraet << " " << f.version << " " << f.land;
    }
    // Rejected names are treated like a missing file: an empty path and no message.
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(FrameworkVariabelDatei, DateiPruefsummeOk) {
    EXPECT_FALSE(fw::DateiPruefsummeOk((basis / "fehlt.kvp").string()));
    EXPECT_TRUE(fw::DateiPruefsummeOk(gut("a.kvp")));
    // Four bytes fall under the same short-length rule as in CRC32Pruefen, so the file passes,
    // whereas a missing file does not.
    EXPECT_TRUE(fw::DateiPruefsummeOk(schreiben("kurz.kvp", "abcd")));
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
