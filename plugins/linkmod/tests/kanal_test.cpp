// Channels through the exports: numbering, reading and saving, protocol rules,
// the interface check, captions and the object text.
#include "fixture.h"

#include "platform/inifile.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

// The channel blocks' captions, in tree order.
std::vector<std::string> kanaele(const fwtest::TPlugin& p) {
    std::vector<std::string> l;
    for (int nr : p.blockPListe(p.modulPListe().at(0))) l.push_back(p.bezeichnung(nr));
    return l;
}

// The P-number of a parameter of channel k (1-based in tree order) by caption.
int param(const fwtest::TPlugin& p, std::size_t k, const std::string& Caption) {
    // k counts from 1, so at(k - 1) throws for a channel that does not exist. The protocol block
    // is the first block of its channel.
    const int kanal = p.blockPListe(p.modulPListe().at(0)).at(k - 1);
    const int protokoll = p.blockPListe(kanal).at(0);
    // The caption is compared as it reads at the moment, so a parameter renamed by the protocol is
    // found only under its new name. Hidden parameters are found too.
    for (int nr : p.blockPListe(protokoll))
        if (p.bezeichnung(nr) == Caption) return nr;
    ADD_FAILURE() << "no parameter " << Caption;
    return -1;
}

TEST_F(LinkTest, ChannelsAreNumberedOnceWhileTheLibraryIsLoaded) {
    laden(linktest::kVorgaben);
    EXPECT_EQ(p().baum(), "Kanäle | Kanäle = neuen Kanal einrichten... [2]\n");
    EXPECT_EQ(p().exporte(), "");
    // Opened read-only, the module's dialog creates no channel, which the three channels counted
    // below confirm.
    EXPECT_FALSE(p().dialog(pnr("Kanäle"), true));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(neuerKanal());
    EXPECT_TRUE(p().strukturGeaendert());
    EXPECT_EQ(kanaele(p()), (std::vector<std::string>{"Kanal 1 <UNGÜLTIG>", "Kanal 2 <UNGÜLTIG>", "Kanal 3 <UNGÜLTIG>"}));
    // The defaults section gives every new channel its settings.
    EXPECT_EQ(wert("K3.RK512"), "RK512");
    EXPECT_EQ(wert("K3.SERBAUDRATE"), "9600 Baud");

    // A declined question keeps the channel; read-only asks nothing.
    const int k2 = p().blockPListe(p().modulPListe()[0])[1];
    EXPECT_FALSE(p().dialog(k2, true));
    std::string frage;
    // Answers the question with No by its button text, so the test depends on German captions.
    // Invisible buttons are passed over.
    fwtest::ModalBeantworten([&](QWidget* w) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().contains("Nein")) b->click();
    });
    EXPECT_FALSE(p().dialog(k2));
    EXPECT_EQ(kanaele(p()).size(), 3u);
    // The text of the question is stored through the pointer when the dialog below asks it, so it
    // can be compared only after that call.
    fwtest::MeldungBestaetigen(&frage);
    EXPECT_TRUE(p().dialog(k2));
    EXPECT_EQ(frage, "Wollen Sie Kanal 2 <UNGÜLTIG> wirklich löschen?");
    // Gone by name at once, the channel's own entry with its parameters.
    EXPECT_EQ(p().bezeichnungVonName("K2"), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(wert("K2.RK512"), "<UNBEKANNTER PARAMETER>");
    // The new channel becomes number 4 although 2 is free: a number given once is not used again
    // while the library stays loaded. The saved sections keep the gap as well.
    EXPECT_TRUE(neuerKanal());
    EXPECT_EQ(kanaele(p()), (std::vector<std::string>{"Kanal 1 <UNGÜLTIG>", "Kanal 3 <UNGÜLTIG>", "Kanal 4 <UNGÜLTIG>"}));
    EXPECT_EQ(Zeilen(p().exporte()).size(), 3u);
    EXPECT_EQ(linktest::Sektionen(speichern()), (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K3", "HX-LNK_K4"}));
}

TEST_F(LinkTest, AFileWithGapsIsReadRenumberedAndSavedUnchangedAfterThat) {
    laden();
    // K1 and K3 are the only channels here. The sections with a foreign prefix, of an unknown kind
    // or belonging to K10, which has no section of its own, do not appear in the saved file.
    lesen("[Anderes_K1]\r\nBedeutung=14\r\n"
          "[HX-LNK_K1]\r\nRefNr=3\r\nBedeutung=14\r\nBezeichnung_Inhalt=Nord\r\nRK512_Inhalt=2\r\n"
          "[HX-LNK_K1_ImportMesswert 7]\r\nBedeutung=8\r\nRegisterDW_Inhalt=300\r\nSkalierung_Mantisse=25\r\n"
          "Skalierung_Exponent=-1\r\n"
          "[HX-LNK_K1_ExportZaehler 9]\r\nBedeutung=5\r\nExpShift_Inhalt=-4\r\n"
          "[HX-LNK_K1_Fremd 2]\r\nBedeutung=12\r\n"
          "[HX-LNK_K3]\r\nBedeutung=14\r\nRK512_Inhalt=abc\r\n"
          "[HX-LNK_K3_ImportGruppe 40]\r\nBedeutung=1\r\nTriggerDW_Inhalt=12\r\n"
          "[HX-LNK_K3_ExportZaehler 41]\r\nBedeutung=5\r\nExpShift_Inhalt=300\r\n"
          "[HX-LNK_K10_ImportGruppe 2]\r\nBedeutung=1\r\n"
          "[HX-LNK_X]\r\nBedeutung=7\r\n");
    // K3 becomes channel 2, as reading closes the gaps in the numbering; a designation takes the
    // place of the number.
    EXPECT_EQ(kanaele(p()), (std::vector<std::string>{"Nord <UNGÜLTIG>", "Kanal 2 <UNGÜLTIG>"}));
    const std::string text = speichern();
    // The values are numbered through all channels in reading order: ImportMesswert 7 becomes 1,
    // ExportZaehler 9 becomes 2, ImportGruppe 40 becomes 3 and ExportZaehler 41 becomes 4. In K1
    // the export is written before the import, so 2 stands before 1.
    EXPECT_EQ(linktest::Sektionen(text), (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ExportZaehler 2",
                                                          "HX-LNK_K1_ImportMesswert 1", "HX-LNK_K2",
                                                          "HX-LNK_K2_ImportGruppe 3", "HX-LNK_K2_ExportZaehler 4"}));
    EXPECT_NE(text.find("RegisterDW_Inhalt=300"), std::string::npos);
    EXPECT_NE(text.find("ExpShift_Inhalt=-4"), std::string::npos);
    EXPECT_NE(text.find("Skalierung_Mantisse=25"), std::string::npos);
    // A text that is no protocol counts as 3964R; 300 is no signed byte.
    EXPECT_NE(text.find("RK512_Inhalt=0", text.find("[HX-LNK_K2]")), std::string::npos);
    // The search for the shift starts at this section; from the beginning of the text it could
    // match a value of K1.
    const std::size_t k2 = text.find("[HX-LNK_K2_ExportZaehler 4]");
    EXPECT_NE(text.find("ExpShift_Inhalt=0", k2), std::string::npos);

    // Numbers follow the reading order, the file the order of the lists: once
    // saved in that order, a file reads and saves byte for byte the same.
    const auto frisch = [&](const std::string& Text) {
        // Loads the module afresh each time, so the result depends on the text alone and not on
        // channels left from the last reading. The file is overwritten by each call.
        const std::string datei = fwtest::TempDatei("einmal.kvp");
        fwtest::DateiSchreiben(datei, Text);
        EXPECT_TRUE(p().neuLaden());
        p().lesen(datei);
        return speichern();
    };
    const std::string geordnet = frisch(text);
    // The export value stood first in the saved file though its number was 2; read again, it gets
    // 1. From then on file order and numbers agree, so the next round has nothing left to change.
    EXPECT_EQ(linktest::Sektionen(geordnet)[1], "HX-LNK_K1_ExportZaehler 1");
    EXPECT_EQ(frisch(geordnet), geordnet);
}

// A data-point section is read by every channel whose section it continues
// with an underscore, whatever comes after that.
TEST_F(LinkTest, DataPointsAreReadByEveryChannelTheirSectionContinues) {
    laden();
    // The section of value 6 continues both K1 and K1_A, so both channels read it. That of value 7
    // does not continue K1, as a 0 and not an underscore follows. The channel with the empty name
    // is continued by the section with two underscores.
    lesen("[HX-LNK_K1]\r\nBedeutung=14\r\n"
          "[HX-LNK_K1_ImportMeldung 5]\r\nBedeutung=6\r\nRegisterDW_Inhalt=5\r\n"
          "[HX-LNK_K1_A]\r\nBedeutung=14\r\n"
          "[HX-LNK_K1_A_ImportMeldung 6]\r\nBedeutung=6\r\nRegisterDW_Inhalt=6\r\n"
          "[HX-LNK_K10_ImportMeldung 7]\r\nBedeutung=6\r\nRegisterDW_Inhalt=7\r\n"
          "[HX-LNK_K1_Kein Datenpunkt]\r\nBedeutung=11\r\n"
          "[HX-LNK_]\r\nBedeutung=14\r\n"
          "[HX-LNK__ImportMeldung 8]\r\nBedeutung=6\r\nRegisterDW_Inhalt=8\r\n");
    const std::string text = speichern();
    // The three channels become K1, K2 and K3, and the copy of value 6 counts as a value of its
    // own, so four records come from three sections.
    EXPECT_EQ(linktest::Sektionen(text),
              (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ImportMeldung 1", "HX-LNK_K1_ImportMeldung 2",
                                        "HX-LNK_K2", "HX-LNK_K2_ImportMeldung 3", "HX-LNK_K3",
                                        "HX-LNK_K3_ImportMeldung 4"}));
    std::vector<std::string> register_;
    // The key with its equals sign is 18 characters long, so the rest of the line is the register
    // number.
    for (const std::string& z : Zeilen(text))
        if (z.rfind("RegisterDW_Inhalt=", 0) == 0) register_.push_back(z.substr(18));
    // 6 appears twice, once for each channel that read it, and 7 is absent.
    EXPECT_EQ(register_, (std::vector<std::string>{"5", "6", "6", "8"}));
}

TEST_F(LinkTest, ProtocolChangesKeepOrClearTheInterface) {
    laden(linktest::kVorgaben);
    struct Fall {
        const char *von, *nach, *link;
    } faelle[] = {
        {"1", "4", "0.0.0"},  // a serial protocol to Modbus TCP clears the link
        {"1", "2", "1.5.0"},  // between serial protocols it stays
        {"4", "3", "0.0.0"},
        {"2", "2", "1.5.0"},
    };
    ASSERT_TRUE(neuerKanal());
    for (const Fall& f : faelle) {
        // All cases use the same channel, so each one sets its starting protocol first and the
        // link after it; the other way round, a change of protocol could clear the link again.
        p().setInhalt(param(p(), 1, "Protokoll"), f.von);
        p().setInhalt(param(p(), 1, "verwende Kanal"), "1.5.0");
        // Without a link in place, a case expecting 0.0.0 would pass without testing anything.
        ASSERT_EQ(p().inhalt(param(p(), 1, "verwende Kanal")), "1.5.0");
        p().setInhalt(param(p(), 1, "Protokoll"), f.nach);
        EXPECT_EQ(p().inhalt(param(p(), 1, "verwende Kanal")), f.link) << f.von << " to " << f.nach;
    }
}

// A protocol text the item refuses changes nothing: neither the registers a
// 3964R channel would cut nor the interface; zero-padded codes count as codes.
TEST_F(LinkTest, ARefusedProtocolKeepsRegistersAndInterface) {
    laden();
    struct Fall {
        const char *von, *text, *nachher;
        // Tells whether the link should survive. 04 is read as 4: coming from 4 nothing changes
        // and the link stays, coming from 2 it is a real change to Modbus TCP and clears it.
        bool verknuepft;
    } const faelle[] = {
        {"2", "9", "Modbus RTU", true},  {"2", "abc", "Modbus RTU", true}, {"2", "-1", "Modbus RTU", true},
        {"2", "2.5", "Modbus RTU", true}, {"4", "abc", "Modbus TCP", true}, {"4", "04", "Modbus TCP", true},
        {"2", "04", "Modbus TCP", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + " to " + f.text);
        ASSERT_TRUE(p().neuLaden());
        // The link comes from the file, as module 1 and data point 5, which reads back as 1.5.0.
        // Register 1000 is too large for a channel that passes through 3964R, so a cut would show
        // in the saved text.
        lesen(std::string("[HX-LNK_K1]\r\nBedeutung=14\r\nRK512_Inhalt=") + f.von +
              "\r\nMasterSlave_Inhalt=1\r\nImpSerKanal1_ExpModulId=1\r\nImpSerKanal1_ExpDPId=5\r\n"
              "[HX-LNK_K1_ImportMesswert 1]\r\nBedeutung=8\r\nRegisterDB_Inhalt=1\r\nRegisterDW_Inhalt=1000\r\n"
              "Registertyp_Inhalt=2\r\n");
        ASSERT_EQ(p().inhalt(param(p(), 1, "verwende Kanal")), "1.5.0");
        p().setInhalt(param(p(), 1, "Protokoll"), f.text);
        EXPECT_EQ(p().inhalt(param(p(), 1, "Protokoll")), f.nachher);
        EXPECT_EQ(p().inhalt(param(p(), 1, "verwende Kanal")), f.verknuepft ? "1.5.0" : "0.0.0");
        // Holds for the accepted change to Modbus TCP too, because a Modbus register may be that
        // large.
        EXPECT_NE(speichern().find("RegisterDW_Inhalt=1000\r\n"), std::string::npos);
    }
}

TEST_F(LinkTest, TheProtocolShowsAndNamesItsParameters) {
    laden();
    ASSERT_TRUE(neuerKanal());
    // Without defaults: 3964R, baud rate "<ungültig>".
    EXPECT_EQ(p().inhalt(param(p(), 1, "Protokoll")), "3964R");
    EXPECT_EQ(p().bezeichnung(param(p(), 1, "Baudrate")), "Baudrate");
    EXPECT_EQ(wert("K1.SERBAUDRATE"), "<ungültig>");
    struct Fall {
        const char* protokoll;
        const char* master;
        std::vector<std::string> sichtbar, verborgen;
        const char* kriterium;
    } faelle[] = {
        {"0", "0", {"Längeninformation", "Baudrate", "Master", "Transaktions-Timeout"}, {"Komm.-ID", "Quell-Port"}, "Art=6"},
        {"1", "0", {"Baudrate", "Parity"}, {"Komm.-ID", "Längeninformation", "Ziel-Port"}, "Art=6"},
        {"2", "0", {"Komm.-ID", "Stopbits"}, {"Längeninformation", "Ziel IP Adresse"}, "Art=6"},
        {"4", "1", {"Unit identifier", "Ziel-Port", "Ziel IP Adresse", "Client", "Transaktions-Timeout"},
         {"Quell-Port", "Baudrate", "Parity", "Stopbits", "Datenbits"}, "Art=10"},
        {"4", "0", {"Quell-Port", "TCP Verbindungs-Timeout"}, {"Ziel-Port", "Ziel IP Adresse"}, "Art=10"},
    };
    for (const Fall& f : faelle) {
        // The protocol goes first because it decides under which caption the Master parameter is
        // found in the next call.
        p().setInhalt(param(p(), 1, "Protokoll"), f.protokoll);
        // Master is named Client under Modbus TCP.
        p().setInhalt(param(p(), 1, f.protokoll[0] == '4' ? "Client" : "Master"), f.master);
        // Visible and hidden parameters are both looked up by caption, and a missing one is
        // reported as a failure. Hidden here therefore means present but not shown.
        for (const std::string& s : f.sichtbar) EXPECT_TRUE(p().sichtbar(param(p(), 1, s))) << f.protokoll << s;
        for (const std::string& s : f.verborgen) EXPECT_FALSE(p().sichtbar(param(p(), 1, s))) << f.protokoll << s;
        // The criteria for the interface follow the protocol: Art=6 for the serial ones and Art=10
        // for Modbus TCP, whichever side the channel plays.
        EXPECT_EQ(p().moeglicheInhalte(param(p(), 1, "verwende Kanal")), std::string("Datentyp=7\r\n") + f.kriterium + "\r\n")
            << f.protokoll;
    }
}

TEST_F(LinkTest, AnInterfaceServesOneChannelAndCaptionsFollowTheLink) {
    laden(linktest::kVorgaben);
    ASSERT_TRUE(neuerKanal());
    ASSERT_TRUE(neuerKanal());
    const int kanal1 = p().blockPListe(p().modulPListe()[0])[0];
    const int protokoll1 = p().blockPListe(kanal1)[0];
    EXPECT_EQ(p().bezeichnung(protokoll1), "Protokoll <UNGÜLTIG>");
    p().setInhalt(param(p(), 1, "verwende Kanal"), "1.5.0");
    // With a link the protocol block is valid, so its caption names the protocol instead of the
    // mark, and the channel above it loses its mark too.
    EXPECT_EQ(p().bezeichnung(protokoll1), "Protokoll (RK512)");
    EXPECT_EQ(p().bezeichnung(kanal1), "Kanal 1");
    std::string meldung;
    // The answer has to be ready beforehand, as the next call shows the message and does not
    // return until it is closed.
    fwtest::MeldungBestaetigen(&meldung);
    p().setInhalt(param(p(), 2, "verwende Kanal"), "1.5.0");
    EXPECT_EQ(meldung, "Der Kanal wird bereits benutzt!");
    // The refused channel is left without a link, and the first one keeps its own.
    EXPECT_EQ(p().inhalt(param(p(), 2, "verwende Kanal")), "0.0.0");
    EXPECT_EQ(p().inhalt(param(p(), 1, "verwende Kanal")), "1.5.0");
    // Another export is taken.
    p().setInhalt(param(p(), 2, "verwende Kanal"), "1.6.0");
    EXPECT_EQ(p().inhalt(param(p(), 2, "verwende Kanal")), "1.6.0");

    // A designation replaces the number in the caption and in the export's name,
    // literally.
    p().setInhalt(param(p(), 1, "Bezeichnung"), "Leitstand %s");
    // The designation contains a format placeholder on purpose: it has to come out unchanged here
    // and in the export text, so it must not be used as a format string.
    EXPECT_EQ(p().bezeichnung(kanal1), "Leitstand %s");
    EXPECT_EQ(p().exporte(), "0 Kommunikation Kanal Leitstand %s gestört\n1 Kommunikation Kanal 2 gestört\n");
    EXPECT_EQ(p().exportWerte("Datentyp=4").empty(), false);
}

TEST_F(LinkTest, TheObjectTextBeginsWithTheTreeState) {
    laden();
    std::string text = p().objText();
    EXPECT_EQ(text, "1\n");
    ASSERT_TRUE(neuerKanal());
    // Fetched again, since the text taken before the channel was created does not follow the
    // change. The first line goes from 1 to 0, and the channel's section follows.
    text = p().objText();
    EXPECT_EQ(text.substr(0, 8), "0\n[K1]\r\n");
    // The length the host is told is that of the text.
    EXPECT_EQ(p().E().GetLaengeObjText(), static_cast<int>(text.size()));
}

TEST_F(LinkTest, TheOlderGeneralRecordBecomesTheFirstChannelAndTheRestIsReported) {
    laden();
    const std::string alt =
        "[HX-LNK_Allgemein]\r\nRefNr=9\r\nBedeutung=10\r\nZugriffsflags=1\r\nSerKanal_RefNr=4\r\n"
        "MasterSlave_Inhalt=1\r\nRK512_Inhalt=1\r\nSerBaudrate_Inhalt=19200\r\n"
        "[HX-LNK_ImportMesswert 1]\r\nBedeutung=8\r\n[HX-LNK_Umsetzung 1]\r\nBedeutung=11\r\n"
        "[HX-LNK_Ohne]\r\nBedeutung=10\r\n";
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    lesen(alt);
    // The three are the import value, the conversion and the section Ohne. Ohne has the same
    // Bedeutung as the general section, so that number alone does not make a channel.
    EXPECT_EQ(meldung, "3 Abschnitte der Datei gehören zu keinem Kanal und wurden nicht übernommen.");
    EXPECT_EQ(kanaele(p()).size(), 1u);
    EXPECT_EQ(wert("K1.SERBAUDRATE"), "19200 Baud");
    EXPECT_EQ(wert("K1.MASTER_SLAVE"), "Ja");
    const std::string text = speichern();
    EXPECT_EQ(linktest::Sektionen(text), std::vector<std::string>{"HX-LNK_K1"});
    // Record number and access flags are carried over, while Bedeutung changes from 10 to 14, the
    // number of a channel section. That is what lets the saved file be read as an ordinary channel
    // afterwards.
    EXPECT_NE(text.find("RefNr=9\r\nBedeutung=14\r\nZugriffsflags=1"), std::string::npos) << text;
    const std::string datei = fwtest::TempDatei("wieder.kvp");
    fwtest::DateiSchreiben(datei, text);
    ASSERT_TRUE(p().neuLaden());
    p().lesen(datei);
    EXPECT_EQ(kanaele(p()).size(), 1u);
}

// In 302 the general section also fills the general object, which stays
// beside the converted channel; reopened, it makes no second channel.
TEST_F(LinkTest, The302EditionKeepsItsGeneralObjectBesideTheConvertedChannel) {
    laden({}, "linkmod_302");
    // The message about the leftover import value only has to be closed here; its text is not
    // compared.
    fwtest::MeldungBestaetigen();
    lesen("[HX-LNK_Allgemein]\r\nRefNr=5\r\nBedeutung=10\r\nSerKanal_RefNr=4\r\nRK512_Inhalt=1\r\n"
          "SerBaudrate_Inhalt=19200\r\n[HX-LNK_ImportMesswert 1]\r\nBedeutung=8\r\n");
    EXPECT_EQ(kanaele(p()).size(), 1u);
    EXPECT_EQ(wert("K1.SERBAUDRATE"), "19200 Baud");
    const std::string text = speichern();
    EXPECT_EQ(linktest::Sektionen(text), (std::vector<std::string>{"HX-LNK_Allgemein", "HX-LNK_K1"}));
    // The section's record number stays the general object's; the channel takes
    // the next free one, in the file and in the image.
    const auto nummern = [](const std::string& Datei) {
        // A missing key reads as an empty string, so a lost record number shows up as a difference
        // in the comparison.
        const platform::IniFile ini = platform::IniFile::fromBytes(Datei, "x.kvp");
        return std::pair{ini.readString("HX-LNK_Allgemein", "RefNr", ""), ini.readString("HX-LNK_K1", "RefNr", "")};
    };
    EXPECT_EQ(nummern(text), (std::pair<std::string, std::string>{"5", "6"}));
    // The image is taken before the module is loaded afresh and then set into the empty module, so
    // the numbers saved afterwards can come only from the image.
    const std::vector<std::uint8_t> bild = p().binaer();
    ASSERT_TRUE(p().neuLaden());
    ASSERT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(nummern(speichern()), (std::pair<std::string, std::string>{"5", "6"}));
    const std::string datei = fwtest::TempDatei("wieder.kvp");
    fwtest::DateiSchreiben(datei, text);
    ASSERT_TRUE(p().neuLaden());
    p().lesen(datei);
    // The saved file holds both the general section and K1; converting the general section again
    // would give two channels here.
    EXPECT_EQ(kanaele(p()).size(), 1u);
}

// Read for a conversion onto a standard, a set with channels replaces the
// standard's channels and numbers its own from 1; a set without any keeps them.
TEST_F(LinkTest, ASetReadForConversionReplacesTheStandardsChannels) {
    const std::string standard =
        "[HX-LNK_K1]\r\nBedeutung=14\r\nBezeichnung_Inhalt=Standard\r\nRK512_Inhalt=2\r\n"
        "[HX-LNK_K1_ImportGruppe 1]\r\nBedeutung=1\r\n[HX-LNK_K2]\r\nBedeutung=14\r\n";
    const std::string satz = fwtest::TempDatei("satz.kvp");
    // Sektionen is the complete list expected after saving, so it also shows which of the
    // standard's sections are gone.
    struct Fall {
        const char* Was;
        std::string Satz;
        std::vector<std::string> Sektionen;
    };
    // In the first case K3 and value 7 are numbered from 1 again. The general section becomes a
    // channel only in the second case, where it names an interface through SerKanal_RefNr; without
    // that key, in the third, the standard stays complete.
    const Fall faelle[] = {
        {"channels", "[HX-LNK_K3]\r\nBedeutung=14\r\nRK512_Inhalt=3\r\n[HX-LNK_K3_ImportMeldung 7]\r\nBedeutung=6\r\n",
         {"HX-LNK_K1", "HX-LNK_K1_ImportMeldung 1"}},
        {"the general section", "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nSerKanal_RefNr=4\r\nRK512_Inhalt=3\r\n",
         {"HX-LNK_K1"}},
        {"no channel", "[HX-LNK_Allgemein]\r\nBedeutung=10\r\nRK512_Inhalt=3\r\n[Basissystem_X]\r\nBedeutung=1\r\n",
         {"HX-LNK_K1", "HX-LNK_K1_ImportGruppe 1", "HX-LNK_K2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        // Each case needs a module without the channels of the one before, so the fixture is taken
        // down by hand. In the first round this happens before anything is loaded, which TearDown
        // has to tolerate.
        TearDown();
        laden();
        lesen(standard);
        fwtest::DateiSchreiben(satz, f.Satz);
        // The argument 4 makes this the reading for a conversion; the standard above is read in
        // the ordinary way, and the order of the two matters.
        p().lesen(satz, 4);
        fwtest::AntwortenZuruecksetzen();
        EXPECT_EQ(linktest::Sektionen(speichern()), f.Sektionen);
        // Derived from the expected list: the kept standard has three sections, a replaced one at
        // most two. A new case that replaces the standard with three or more sections would need
        // another test here.
        const bool ersetzt = f.Sektionen.size() < 3;
        EXPECT_EQ(wert("K1.BEZEICHNUNG"), ersetzt ? "" : "Standard");
        // Code 3 of the set reads as Modbus ASCII and code 2 of the standard as Modbus RTU, so the
        // text shows which of the two K1 came from.
        EXPECT_EQ(wert("K1.RK512"), ersetzt ? "Modbus ASCII" : "Modbus RTU");
    }
}

} // namespace
