// The reference edition's blocks through the exports: which blocks and lines
// the connection type, the channel link and the modem type show, the channel's
// criteria, the PIN's file form, the centre identifier check and the masks.
#include "fixture.h"

namespace rdttest {
namespace {

// Drives one loaded module through its caption paths and through parameter files, then checks what
// it shows, stores and writes. The tests set items with setzen or feed file text with lesenAus,
// and read the result back as display text, raw value, image or saved file. SetUp loads the module
// anew for each test, but inside a test one case starts from what the case before it left, so the
// order of steps matters.
constexpr const char* kTyp = "Allgemeine Parameter/Anschlusstyp";
constexpr const char* kKanal = "Allgemeine Parameter/verwende Kanal";
constexpr const char* kVerknuepft = "3.7.0";

class Rdt403 : public RdtTest {
protected:
    // laden uses ASSERT, which leaves only laden itself. The wrapper passes the failure on, and
    // gtest then skips the test body, which would otherwise run without a usable module.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403")); }
    // Type first: a change of type may unlink the channel.
    void einstellen(const std::string& Typ, bool Verknuepft, const std::string& Modemtyp) {
        setzen(kTyp, Typ);
        // A false Verknuepft sets nothing, so an existing link stays. The one unlinked row of the
        // table relies on this: it goes from type 0 to type 1, and that change drops the link the
        // row before had set.
        if (Verknuepft) setzen(kKanal, kVerknuepft);
        setzen("Modem/Modemtyp", Modemtyp);
    }
};

struct TSichtFall {
    const char* Typ;
    bool Verknuepft;
    const char* Modemtyp;
    bool Dfue, Teilnehmer, Modem, Pin, Nullmodem, Tcp;
};

TEST_F(Rdt403, ConnectionTypeLinkAndModemTypeDecideWhatIsShown) {
    const TSichtFall faelle[] = {
        {"0", true, "6", false, false, false, false, false, false},
        {"1", false, "6", false, false, false, true, false, false},
        {"1", true, "5", true, true, true, false, false, false},
        {"1", true, "6", true, true, true, true, false, false},
        {"2", true, "6", true, true, false, false, true, false},
        {"3", true, "6", true, true, false, false, false, true},
    };
    for (const TSichtFall& f : faelle) {
        SCOPED_TRACE(std::string("type ") + f.Typ + (f.Verknuepft ? " linked" : " unlinked") + " modem " + f.Modemtyp);
        einstellen(f.Typ, f.Verknuepft, f.Modemtyp);
        EXPECT_TRUE(sichtbar("Allgemeine Parameter"));
        EXPECT_EQ(sichtbar("DFÜ-Parameter"), f.Dfue);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(sichtbar("Teilnehmer " + std::to_string(n)), f.Teilnehmer);
        EXPECT_EQ(sichtbar("Modem"), f.Modem);
        EXPECT_EQ(sichtbar("Allgemeine Parameter/Buskennung"), f.Dfue);
        EXPECT_EQ(sichtbar(kKanal), std::string(f.Typ) != "0");
        for (const char* z : {"PIN", "PIN vorgeben", "Single Numbering Scheme"})
            EXPECT_EQ(sichtbar(std::string("DFÜ-Parameter/") + z), f.Pin) << z;
        // These items follow the type alone. In the unlinked row with type 1 they count as visible
        // although their block is hidden, so sichtbar of an item says nothing about its block.
        const bool waehlen = std::string(f.Typ) == "1";
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Rufannahme"), waehlen);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Wahlpause 5"), waehlen);
        EXPECT_EQ(sichtbar("Teilnehmer 3/Telefonnr. Zentrale (alternativ)"), waehlen);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Baudrate Nullmodem"), f.Nullmodem);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/TCP Verbindungstimeout"), f.Tcp);
        EXPECT_EQ(sichtbar("Teilnehmer 4/TCP Ziel-Adresse"), f.Tcp);
        EXPECT_TRUE(sichtbar("DFÜ-Parameter/Erweiterungsgrad"));
        EXPECT_FALSE(sichtbar("DFÜ-Parameter/Zurücksetzen bei Attention"));
        EXPECT_FALSE(sichtbar("Allgemeine Parameter/LEDs ansteuern"));
    }
}

TEST_F(Rdt403, ChangingTheTypeKeepsTheLinkOnlyBetweenModemAndSerialLine) {
    const struct {
        const char *Von, *Nach;
        bool Bleibt;
    } faelle[] = {{"1", "2", true}, {"2", "1", true}, {"1", "1", true}, {"3", "3", true},
                  {"1", "3", false}, {"0", "1", false}, {"3", "1", false}, {"2", "0", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Von) + " -> " + f.Nach);
        setzen(kTyp, f.Von);
        setzen(kKanal, kVerknuepft);
        setzen(kTyp, f.Nach);
        EXPECT_EQ(inhalt(kKanal), f.Bleibt ? kVerknuepft : "0.0.0");
        EXPECT_EQ(sichtbar("DFÜ-Parameter"), f.Bleibt && std::string(f.Nach) != "0");
    }
    // A text the type item refuses, or the same value written otherwise, is no change.
    setzen(kTyp, "1");
    setzen(kKanal, kVerknuepft);
    for (const char* t : {"zwei", "01", "256"}) {
        setzen(kTyp, t);
        EXPECT_EQ(inhalt(kKanal), kVerknuepft) << t;
    }
    EXPECT_EQ(inhalt(kTyp), "Modem");
}

// Types 1 and 2 ask for the same exports, type 3 for others. That matches the test above, where
// the link survives between 1 and 2 but not from 1 to 3 or back.
TEST_F(Rdt403, TheChannelOffersExportsOfTheConnectionType) {
    EXPECT_FALSE(sichtbar(kKanal));
    const struct {
        const char* Typ;
        const char* Kriterien;
    } faelle[] = {{"1", "Datentyp=7\r\nArt=6\r\nProt=DFUE\r\n"},
                  {"2", "Datentyp=7\r\nArt=6\r\nProt=DFUE\r\n"},
                  {"3", "Datentyp=7\r\nArt=10\r\n"}};
    for (const auto& f : faelle) {
        setzen(kTyp, f.Typ);
        EXPECT_EQ(p().moeglicheInhalte(pnr(kKanal)), f.Kriterien) << f.Typ;
    }
}

// The pairs expected here fit one rule: the text is reversed and each digit d becomes 9 - d. So
// 1234 turns to 4321 and then 5678, and 12ab to ba21 and then ba78. Applied twice the rule gives
// back the start, so the same step can serve for writing and for reading.
TEST_F(Rdt403, PinIsShownMaskedAndStoredTransformed) {
    setzen("DFÜ-Parameter/PIN", "1234");
    EXPECT_EQ(inhalt("DFÜ-Parameter/PIN"), "****");
    std::string datei = speichern();
    EXPECT_NE(datei.find("PIN_Inhalt=5678\r\n"), std::string::npos) << datei;
    EXPECT_EQ(datei.find("1234"), std::string::npos);

    // Read back, the plain PIN is in the image; a section without the key keeps it.
    ASSERT_TRUE(p().neuLaden());
    // The module was loaded afresh just before, so the PIN found in the image comes from the file.
    lesenAus(datei);
    const std::vector<std::uint8_t> bild = p().binaer();
    EXPECT_NE(std::search(bild.begin(), bild.end(), std::begin("1234"), std::end("1234") - 1), bild.end());
    lesenAus("[RDTMOD_DFUE]\r\nPINVorgeben_Inhalt=1\r\n");
    EXPECT_NE(speichern().find("PIN_Inhalt=5678\r\n"), std::string::npos);

    // Other characters pass unchanged, so a file PIN with letters reads back whole.
    setzen("DFÜ-Parameter/PIN", "12ab");
    datei = speichern();
    EXPECT_NE(datei.find("PIN_Inhalt=ba78\r\n"), std::string::npos);
    lesenAus(datei);
    EXPECT_NE(speichern().find("PIN_Inhalt=ba78\r\n"), std::string::npos);

    setzen("DFÜ-Parameter/PIN", "12345678901234567");
    // Seventeen characters go in and sixteen stars come out: a PIN that is too long is cut, not
    // refused, or the four stars of 12ab would still stand.
    EXPECT_EQ(inhalt("DFÜ-Parameter/PIN"), std::string(16, '*'));
}

TEST_F(Rdt403, CentreIdentifierRefusesTheReservedWord) {
    const std::string pfad = "Teilnehmer 2/Zentralekennung";
    setzen(pfad, "ZENTRALE");
    for (const char* t : {"TX_IS_BETTER", "tx_is_better", "  Tx_Is_Better  "}) {
        setzen(pfad, t);
        EXPECT_EQ(inhalt(pfad), "ZENTRALE") << t;
    }
    // One character more and the text is accepted: the check compares the whole text, ignoring
    // case and outer blanks, and not its beginning.
    setzen(pfad, "TX_IS_BETTER1");
    EXPECT_EQ(inhalt(pfad), "TX_IS_BETTER1");
}

// Bit n stands for the letter at place n, counted from 0: 5 is bits 0 and 2, hence AC, and
// 2147483647 is bits 0 to 30, hence all 31 letters. 2147483650 is bit 31 plus bit 1 and shows B,
// while the raw value keeps bit 31.
TEST_F(Rdt403, MasksShowTheirParticipantsAndAttentionAlwaysAsksToSetIt) {
    const struct {
        const char* Wert;
        const char* Text;
    } faelle[] = {{"0", ""},
                  {"5", "AC"},
                  {"2147483647", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ^_"},
                  // Bit 31 has no participant: the others still show.
                  {"4294967295", "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ^_"},
                  {"2147483650", "B"}};
    for (const auto& f : faelle) {
        lesenAus(std::string("[RDTMOD_SAP1]\r\nTeilnehmerMaske_Inhalt=") + f.Wert + "\r\nAttention1_Inhalt=" + f.Wert +
                 "\r\n");
        EXPECT_EQ(inhalt("Teilnehmer 1/DSfG-Teilnehmer am Bus"), f.Text) << f.Wert;
        EXPECT_EQ(inhalt("Teilnehmer 1/Aufmerksamkeits-Telegramm-Maske"), "(bitte einstellen)");
        EXPECT_EQ(wert("SAP1.ATTENTIONS1"), f.Wert);
    }
}

// Values outside their limits or not numbers keep the old value; unknown keys
// and sections change nothing; a flag word that is no number ends the read
// with the framework's message.
TEST_F(Rdt403, JunkInTheFileKeepsTheValues) {
    setzen("DFÜ-Parameter/Rufannahme", "10");
    setzen("DFÜ-Parameter/max. Wahlversuche", "7");
    lesenAus("[RDTMOD_DFUE]\r\nRufannahme_Inhalt=abc\r\nMaxWahlversuche_Inhalt=0\r\nWahlpause1_Inhalt=3601\r\n"
             "TcpVerbindungstimeout_Inhalt=0\r\nQuatsch_Inhalt=1\r\n[RDTMOD_SAP9]\r\nZentralekennung_Inhalt=X\r\n");
    EXPECT_EQ(inhalt("DFÜ-Parameter/Rufannahme"), "10 Sek.");
    EXPECT_EQ(inhalt("DFÜ-Parameter/max. Wahlversuche"), "7");
    // Not set in this test, so 0 is what the loaded module holds, and the refused 3601 left it
    // alone.
    EXPECT_EQ(inhalt("DFÜ-Parameter/Wahlpause 1"), "0 Sek.");
    EXPECT_EQ(inhalt("DFÜ-Parameter/TCP Verbindungstimeout"), "1 Sek.");
    EXPECT_EQ(speichern().find("SAP9"), std::string::npos);

    std::string meldung;
    // The answer has to be waiting before the read, because the message comes up while lesenAus
    // runs.
    fwtest::MeldungBestaetigen(&meldung);
    lesenAus("[RDTMOD_DFUE]\r\nImpSerKanal_ExpModulId=viele\r\n");
    EXPECT_NE(meldung.find("ImpSerKanal_ExpModulId"), std::string::npos) << meldung;
    EXPECT_EQ(meldung.find("viele"), std::string::npos);
}

} // namespace
} // namespace rdttest
