// The print lines of the module (snapshots), and when it prints nothing.
#include "fixture.h"

#include "framework/testing/golden.h"

namespace rdttest {
namespace {

// Participants 1 and 3 with a centre identifier, 2 without; participant 3's
// interval mask holds A and C, its alarm mask the letter of bit 27.
const char* kStation =
    "[RDTMOD_Allgemein]\r\nAnschlusstyp_Inhalt=%TYP%\r\nBuskennung_Inhalt=DFUE1\r\n"
    "[RDTMOD_DFUE]\r\nImpSerKanal_ExpModulId=3\r\nImpSerKanal_ExpDPId=7\r\n"
    "[RDTMOD_SAP1]\r\nZentralekennung_Inhalt=ZENTRALE A\r\nTeilnehmerMaske_Inhalt=3\r\nAttention1_Inhalt=1\r\n"
    "[RDTMOD_SAP2]\r\nTeilnehmerMaske_Inhalt=1\r\n"
    "[RDTMOD_SAP3]\r\nZentralekennung_Inhalt=ZENTRALE C\r\nTeilnehmerMaske_Inhalt=2147483647\r\n"
    "Attention2_Inhalt=5\r\nAttention3_Inhalt=134217728\r\nAttention4_Inhalt=4294967295\r\n"
    "[RDTMOD_MODEM]\r\nModemname_Inhalt=M20\r\nTimeoutOnline_Inhalt=45\r\n";

// Works on a copy, so the template stays usable for the next type. The 5 is the length of %TYP%.
std::string station(const std::string& Typ) {
    std::string t = kStation;
    t.replace(t.find("%TYP%"), 5, Typ);
    return t;
}

// Has no SetUp, as the tests load different editions. Each test must call laden before it reads or
// prints.
class RdtDruck : public RdtTest {
protected:
    std::string drucken() {
        const std::string datei = fwtest::TempDatei("druck.txt");
        p().druckdatei(datei, 1);
        std::string text;
        // A missing file is no error here: the text stays empty, which is how the tests see that
        // nothing was printed. The conversion to UTF-8 lets the umlauts match the literals below.
        platform::readFileIfExists(datei, text);
        return platform::ansiToUtf8(text);
    }
};

TEST_F(RdtDruck, ModemStation) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    lesenAus(station("1"));
    const std::string text = drucken();
    // The station gives participant 2 a mask but no centre identifier, and its lines are left out.
    EXPECT_EQ(text.find("Teilnehmer 2"), std::string::npos);
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, "druck_403_modem", text);
}

TEST_F(RdtDruck, TcpStationStillPrintsTheModemNameAndOnlineTime) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    lesenAus(station("3"));
    const std::string text = drucken();
    // With type 3 the Modem block is hidden in the tree, but the print does not follow that for
    // these two lines.
    EXPECT_NE(text.find("Modem;Modemname;M20"), std::string::npos) << text;
    EXPECT_NE(text.find("Modem;max. Zeit bis online;45 Sek."), std::string::npos) << text;
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, "druck_403_tcp", text);
}

// The PIN prints masked, as it shows.
TEST_F(RdtDruck, PinPrintsMasked) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    lesenAus(station("1"));
    setzen("Modem/Modemtyp", "6");
    setzen("DFÜ-Parameter/PIN", "1234");
    const std::string text = drucken();
    EXPECT_NE(text.find(";DFÜ-Parameter;PIN;****\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("1234"), std::string::npos);
}

// The letters of bits 26-28 are Ä, Ö, Ü in the English print too.
TEST_F(RdtDruck, EnglishEditionPrintsTheGermanLettersOfTheMasks) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_402_e"));
    lesenAus(station("2"));
    const std::string text = drucken();
    // 134217728 is 2 to the power of 27, the bit of Ö, and stands in the third attention mask of
    // participant 3.
    EXPECT_NE(text.find(";Alarm (L);Ö"), std::string::npos) << text;
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, "druck_402_e", text);
}

TEST_F(RdtDruck, InactiveTransmissionAndTheOneLinePrintNothing) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    lesenAus(station("0"));
    EXPECT_EQ(drucken(), "");
    std::string ohneKanal = station("1");
    // The 24 is the length of the replaced text. The data point stays 7, so a module number of 0
    // is enough to count as no channel.
    ohneKanal.replace(ohneKanal.find("ImpSerKanal_ExpModulId=3"), 24, "ImpSerKanal_ExpModulId=0");
    lesenAus(ohneKanal);
    EXPECT_EQ(drucken(), "");
    // Unloads the first module before the next is loaded. laden builds the new object before it
    // replaces p_, so without this both would exist at once.
    p_.reset();
    ASSERT_NO_FATAL_FAILURE(laden("rdtmodold_300"));
    EXPECT_EQ(drucken(), "");
}

// 4.0.0 prints its one participant without asking for its identifier; 2.0.3
// prints always.
TEST_F(RdtDruck, OlderEditionsPrintTheirOneParticipant) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_400"));
    EXPECT_EQ(drucken(), "");
    lesenAus("[RDTMOD_DFUE]\r\nImpSerKanal_ExpModulId=3\r\nImpSerKanal_ExpDPId=7\r\n"
             "[RDTMOD_SAP1]\r\nAttention2_Inhalt=5\r\n");
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, "druck_400", drucken());
    p_.reset();
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_203"));
    // No station is read here: the print comes from the empty file that laden reads.
    fwtest::GoldenVergleichen(KIVO_RDTMOD_GOLDEN, "druck_203", drucken());
}

} // namespace
} // namespace rdttest
