// The modem block and the defaults file, and the rules of the older editions.
#include "fixture.h"

namespace rdttest {
namespace {

constexpr const char* kName = "Modem/Modemname";

// The same defaults file also has a NULLMODEM section, which rdtmod_400 lists in a later test;
// here it has to be missing.
TEST_F(RdtTest, ModemListComesFromTheDefaultsFileWithoutNullModem) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403", kModemVorgaben));
    EXPECT_EQ(p().moeglicheInhalte(pnr(kName)), "<ungültig>\r\nSiemens M20\r\nWAHL\r\n");
    // The empty name is held but cannot be chosen.
    setzen(kName, "Siemens M20");
    // The attempt is expected to leave the earlier choice in place, not to clear it.
    setzen(kName, "<ungültig>");
    EXPECT_EQ(inhalt(kName), "Siemens M20");
}

// Without sections to list, the invalid entry is still offered, so the list is not empty.
TEST_F(RdtTest, WithoutDefaultsFileTheListIsInvalidAlone) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    EXPECT_EQ(p().moeglicheInhalte(pnr(kName)), "<ungültig>\r\n");
}

TEST_F(RdtTest, ChoosingAModemLoadsItsSectionAndKeepsWhatTheNextLacks) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403", kModemVorgaben));
    // Connection type 1 and a linked channel make the general block active, which shows the modem
    // and DFUE blocks. The PIN additionally needs type 1 together with a GSM modem.
    setzen("Allgemeine Parameter/Anschlusstyp", "1");
    setzen("Allgemeine Parameter/verwende Kanal", "3.7.0");
    setzen(kName, "Siemens M20");
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "Funkmodem (GSM)");
    EXPECT_EQ(wert("MODEM.HANGUP"), "ATH");
    EXPECT_EQ(inhalt("Modem/max. Zeit bis online"), "45 Sek.");
    EXPECT_TRUE(sichtbar("DFÜ-Parameter/PIN"));

    // WAHL brings its own type and reset command but no hang-up command, so "ATH" stays from
    // Siemens M20. The PIN disappears because the new type is not GSM.
    setzen(kName, "WAHL");
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "Wahlmodem");
    EXPECT_EQ(wert("MODEM.HANGUP"), "ATH");
    EXPECT_EQ(wert("MODEM.RESET"), "ATZ");
    EXPECT_FALSE(sichtbar("DFÜ-Parameter/PIN"));

    // The defaults decide the modem items again after every read.
    lesenAus("[RDTMOD_MODEM]\r\nModemname_Inhalt=M20\r\nModemtyp_Inhalt=3\r\nReset_Inhalt=ATX\r\n");
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "Funkmodem (GSM)");
    EXPECT_EQ(wert("MODEM.RESET"), "AT$\\Z");
}

// Modem commands go to the image byte for byte: "$", "\" and "Ä" are no
// letters of the device's character set here.
TEST_F(RdtTest, ModemCommandsSurviveTheImageUnmapped) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403"));
    // "Ä" arrives as the two UTF-8 bytes C3 84 and is expected in the image as the single byte C4.
    // Reading the image back has to turn it into "Ä" again.
    lesenAus("[RDTMOD_MODEM]\r\nReset_Inhalt=AT$\\N~\r\nGrundInit_Inhalt=AT&F\xc3\x84\r\n");
    EXPECT_EQ(wert("MODEM.RESET"), "AT$\\N~");
    const std::vector<std::uint8_t> bild = p().binaer();
    const std::string roh(bild.begin(), bild.end());
    EXPECT_NE(roh.find("AT$\\N~"), std::string::npos);
    EXPECT_NE(roh.find("AT&F\xc4"), std::string::npos);
    // The module is loaded afresh before the image is set, so the values checked next have to come
    // from the image and not from the text read earlier. The last check then demands that writing
    // it again gives the same bytes.
    ASSERT_TRUE(p().neuLaden());
    ASSERT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(wert("MODEM.RESET"), "AT$\\N~");
    EXPECT_EQ(wert("MODEM.GRUND_INIT"), "AT&FÄ");
    EXPECT_EQ(p().binaer(), bild);
}

TEST_F(RdtTest, JunkInModemSectionsKeepsTheValues) {
    // A type that is no number, a negative time, a waiting time of 99999 and a text of 60
    // characters, each in an item of its own.
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_403",
                                  "[RDTMOD_KAPUTT]\r\nModemtyp_Inhalt=viele\r\nTimeoutOnline_Inhalt=-4\r\n"
                                  "WartenInit_Inhalt=99999\r\nHangUp_Inhalt=" +
                                      std::string(60, 'H') + "\r\n"));
    // The section can still be chosen. Its bad type and waiting time leave the previous values,
    // while the long text is not dropped but cut to its first 25 characters.
    setzen(kName, "KAPUTT");
    EXPECT_EQ(inhalt(kName), "KAPUTT");
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "<ungültig>");
    EXPECT_EQ(wert("MODEM.WARTEN_INIT"), "1 Sek.");
    EXPECT_EQ(wert("MODEM.HANGUP"), std::string(25, 'H'));
}

TEST_F(RdtTest, FixedModemListOfTheOldInternalEdition) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmodint", kModemVorgaben));
    // The list does not follow the file: WAHL is in the defaults but not offered, and
    // "Standard-Wahlmodem" is offered.
    EXPECT_EQ(p().moeglicheInhalte(pnr(kName)), "<ungültig>\r\nStandard-Wahlmodem\r\nSiemens M20\r\n");
    // The name still loads its section.
    setzen(kName, "Siemens M20");
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "Funkmodem (GSM)");
    EXPECT_TRUE(sichtbar("DFÜ-Parameter/PIN"));
}

TEST_F(RdtTest, EditionsBeforeFourZeroTwoOfferTheNullModemSection) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_400", kModemVorgaben));
    // The same defaults as for rdtmod_403, but NULLMODEM is now listed, at the end.
    EXPECT_EQ(p().moeglicheInhalte(pnr(kName)), "<ungültig>\r\nSiemens M20\r\nWAHL\r\nNULLMODEM\r\n");
}

TEST_F(RdtTest, Edition400ShowsTheModemOnceLinkedAndNeverTheWatchdog) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmod_400"));
    // This edition counts as active once its channel is linked, so the blocks are hidden until the
    // channel is set below.
    EXPECT_FALSE(sichtbar("Modem"));
    EXPECT_FALSE(sichtbar("Teilnehmer"));
    EXPECT_TRUE(sichtbar("Allgemeine Parameter/verwende seriellen Kanal"));
    setzen("Allgemeine Parameter/verwende seriellen Kanal", "3.7.0");
    // Without a connection type the modem block follows the link alone and stays visible for each
    // modem type; type 6, GSM, is the one that shows the PIN.
    for (const char* typ : {"0", "3", "6"}) {
        setzen("Modem/Modemtyp", typ);
        EXPECT_TRUE(sichtbar("Modem")) << typ;
        EXPECT_TRUE(sichtbar("DFÜ-Parameter"));
        EXPECT_EQ(sichtbar("DFÜ-Parameter/PIN"), std::string(typ) == "6");
        EXPECT_FALSE(sichtbar("Watchdog"));
    }
    EXPECT_TRUE(sichtbar("Teilnehmer/Telefonnr. Zentrale (alternativ)"));
}

TEST_F(RdtTest, Old300ShowsDiallingOrLoginByModemTypeAndMode) {
    ASSERT_NO_FATAL_FAILURE(laden("rdtmodold_300"));
    // Each row gives modem type, mode and handshake, then what must show: dialling items, login,
    // the mode itself and the null modem items. Type 5 dials in mode 0 and logs in otherwise, type
    // 1 logs in only with handshake, and types 2 and 6 dial whatever the mode, as the rows with
    // mode 2 and with handshake 1 show.
    const struct {
        const char *Typ, *Modus, *Handshake;
        bool Waehlen, Login, Modus_, Nullmodem;
    } faelle[] = {
        {"5", "1", "0", false, true, true, false},  {"5", "0", "0", true, false, true, false},
        {"1", "0", "1", false, true, false, true},  {"1", "0", "0", false, false, false, true},
        {"2", "2", "0", true, false, false, false}, {"6", "0", "1", true, false, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("type ") + f.Typ + " mode " + f.Modus + " handshake " + f.Handshake);
        // All three inputs are set in every round, so nothing carries over from the row before,
        // even for items that are hidden at the time.
        setzen("Modem/Modemtyp", f.Typ);
        setzen("DFÜ-Parameter/Betriebsmodus", f.Modus);
        setzen("DFÜ-Parameter/Handshake bei Nullmodem", f.Handshake);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Rufannahme"), f.Waehlen);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Wahlpause 3"), f.Waehlen);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Login verwenden"), f.Login);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Betriebsmodus"), f.Modus_);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/Baudrate Nullmodem"), f.Nullmodem);
        EXPECT_EQ(sichtbar("DFÜ-Parameter/PIN"), std::string(f.Typ) == "6");
        for (const char* block : {"Allgemeine Parameter", "DFÜ-Parameter", "Teilnehmer", "Modem"})
            EXPECT_TRUE(sichtbar(block));
    }
    // The last row leaves type 6 behind.
    EXPECT_EQ(wert("MODEM.MODEMTYP"), "Funkmodem (GSM)");
    EXPECT_TRUE(sichtbar("Allgemeine Parameter/Instanz für Bedienfeld"));
}

TEST_F(RdtTest, Old300HidesTheOnlineTimeForNullModems) {
    // The two sections differ only in modem type, 1 against 5, so the change of visibility can
    // come from the type alone.
    ASSERT_NO_FATAL_FAILURE(laden("rdtmodold_300", "[RDTMOD_NULL]\r\nModemtyp_Inhalt=1\r\n[RDTMOD_WAHL]\r\nModemtyp_Inhalt=5\r\n"));
    setzen(kName, "NULL");
    EXPECT_FALSE(sichtbar("Modem/max. Zeit bis online"));
    setzen(kName, "WAHL");
    EXPECT_TRUE(sichtbar("Modem/max. Zeit bis online"));
}

} // namespace
} // namespace rdttest
