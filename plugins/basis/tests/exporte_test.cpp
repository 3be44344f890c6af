// The base-system deliverables driven through their exports, as the host does.
#include "fixture.h"

namespace {

using namespace basistest;

TEST_F(BasisEnglisch, ThePListStartsWithTheEightBoardSlots) {
    EXPECT_EQ(p.f<boundary::fn::GetModulID>("GetModulID")(), 1);
    EXPECT_EQ(p.modulBezeichnung(), "System");
    const std::vector<int> liste = p.modulPListe();
    // The eight slots are followed by the eight blocks named below. The check is fatal because the
    // loops index the list up to entry 15.
    ASSERT_EQ(liste.size(), 16u);
    for (int platz = 0; platz < 8; ++platz)
        EXPECT_EQ(p.bezeichnung(liste[platz]), "Board location " + std::to_string(platz));
    const std::vector<std::string> rest = {"Interface configuration", "General parameters", "DSfG", "Switches and LEDs",
                                           "Communication", "Time synchronization", "TCP/IP", "GPRS/UMTS configuration"};
    for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(p.bezeichnung(liste[8 + i]), rest[i]);
    // An empty slot: its board type and no channel.
    EXPECT_EQ(p.inhalt(liste[3]), "<empty>");
    EXPECT_EQ(p.blockPListe(liste[3]).size(), 1u);
}

TEST_F(BasisEnglisch, TheBoardDialogOffersTheSlotsBoardsAndCreatesTheChannelBlocksAfterItReturned) {
    std::vector<std::string> angebot0, angebot3;
    // Cancelling makes the dialog return false and leaves the slot unchanged, but the entries are
    // still collected. Slot 0 offers the display boards, while slot 3 offers a different set.
    AuswahlTreffen("", &angebot0, nullptr, true);
    EXPECT_FALSE(p.dialog(p.pnr("Board location 0")));
    EXPECT_EQ(angebot0, (std::vector<std::string>{"<empty>", "Display (Type 0)", "Display (Type 1)"}));

    // The number is kept on purpose: after the choice it must no longer name anything, and the
    // slot must appear in the list under a new one. Code that holds a slot's number across a board
    // change has to fetch it again.
    const int alt = p.pnr("Board location 3");
    AuswahlTreffen("Bressin", &angebot3);
    ASSERT_TRUE(p.dialog(alt));
    EXPECT_EQ(angebot3, (std::vector<std::string>{"<empty>", "Bressin", "Dalvet", "Pellaq", "Sundik", "Wavren", "Kirrow",
                                                  "Ostrel", "Yarrim", "Tebbon"}));
    EXPECT_TRUE(p.strukturGeaendert());
    // The block that ran the dialog is replaced once the dialog has returned,
    // before the host asks for any list.
    EXPECT_EQ(p.bezeichnung(alt), "");

    const std::vector<int> liste = p.modulPListe();
    EXPECT_NE(liste[3], alt);
    EXPECT_EQ(p.inhalt(liste[3]), "Bressin");
    const std::vector<int> kinder = p.blockPListe(liste[3]);
    // One entry for the board type and six for the channels of this board. The new channels start
    // out empty.
    ASSERT_EQ(kinder.size(), 7u);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(p.bezeichnung(kinder[k]), "Channel " + std::to_string(k));
        EXPECT_EQ(p.inhalt(kinder[k]), "<empty>");
    }
    std::uint8_t karten[16];
    std::fill(std::begin(karten), std::end(karten), 0xEE);
    // Sixteen codes are asked for but just the eight slots are written, so index 8 keeps the 0xEE
    // filling. The index is the slot number, and 49 at index 3 is the code of the board chosen
    // above.
    p.f<boundary::fn::GetEAKarten>("GetEAKarten")(karten, 16);
    EXPECT_EQ(karten[3], 49);
    EXPECT_EQ(karten[0], 0);
    EXPECT_EQ(karten[8], 0xEE);
    // A count below eight limits the writing: three codes go to indexes 8 to 10, and index 11
    // keeps its 0xEE. The caller's buffer therefore needs min(count, 8) bytes.
    p.f<boundary::fn::GetEAKarten>("GetEAKarten")(karten + 8, 3);
    EXPECT_EQ(karten[8 + 2], 0);
    EXPECT_EQ(karten[8 + 3], 0xEE);
}

TEST_F(BasisEnglisch, AReadOnlyDialogShowsTheListWithOkDisabled) {
    std::vector<std::string> angebot;
    // Starts as true so that the false expected below can only come from the dialog.
    bool ok = true;
    AuswahlTreffen("Bressin", &angebot, &ok);
    // The second argument opens the dialog read-only. A board is picked all the same, but the
    // dialog returns false and the slot stays empty. The list has the same length as in the
    // editable dialog of slot 3: the empty entry and nine boards.
    EXPECT_FALSE(p.dialog(p.pnr("Board location 2"), true));
    EXPECT_FALSE(ok);
    EXPECT_EQ(angebot.size(), 10u);
    EXPECT_EQ(p.inhalt(p.pnr("Board location 2")), "<empty>");
}

TEST_F(BasisEnglisch, ChoosingAChannelKindCreatesItsObjectAndSection) {
    karteWaehlen(3, "Ostrel");
    std::vector<std::string> angebot;
    AuswahlTreffen("Pulse input", &angebot);
    ASSERT_TRUE(p.dialog(p.pnr("Board location 3/Channel 1")));
    EXPECT_EQ(angebot, (std::vector<std::string>{"<empty>", "Pulse input", "Encoder totalizer", "Message input"}));
    EXPECT_EQ(p.inhalt(p.pnr("Board location 3/Channel 1")), "Pulse input");
    EXPECT_EQ(p.blockPListe(p.pnr("Board location 3/Channel 1")).size(), 7u);
    // The default name is made of the kind, the slot and the channel counted from 1. The item name
    // EAKANAL_3_0 and the section in the file count the same channel from 0.
    EXPECT_EQ(p.inhaltVonName("EAKANAL_3_0.REFSTRING"), "Pulse input 3, 1");

    const std::string datei = tmpDatei("kanal.kvp");
    p.speichern(datei);
    platform::IniFile ini(datei);
    const std::string sektion = "Basissystem_Impulseingang Karte 3 Kanal 0";
    ASSERT_TRUE(ini.sectionExists(sektion));
    EXPECT_EQ(ini.readInteger(sektion, "Bedeutung", 0), 7);
    EXPECT_EQ(ini.readString(sektion, "Busadresse_Inhalt"), "3");
    EXPECT_EQ(ini.readString(sektion, "Kanal_Inhalt"), "0");
    // The board's code is stored with the system's own values, separate from the channel's
    // section. A channel can be restored only together with the board that carries it.
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "KartenIdentNr3_Inhalt"), "55");

    // Emptying the channel removes object and section contents.
    kanalWaehlen(3, 0, "<empty>");
    EXPECT_EQ(p.inhalt(p.pnr("Board location 3/Channel 1")), "<empty>");
    // The reference value is the answer for a name that does not exist. Equality means the
    // channel's object is gone and not merely blank.
    EXPECT_EQ(p.inhaltVonName("EAKANAL_3_0.REFSTRING"), p.inhaltVonName("NOCH.NICHT.DA"));
}

TEST_F(BasisEnglisch, ReopeningTheSavedFileGivesTheSamePListAndValues) {
    karteWaehlen(3, "Ostrel");
    kanalWaehlen(3, 0, "Pulse input");
    kanalWaehlen(3, 4, "Analog input");
    karteWaehlen(1, "Bressin");
    kanalWaehlen(1, 2, "Pulse output");
    p.setInhalt(p.pnr("General parameters/Editor of parameterization"), "Tester");
    // Replaces the default name "Pulse input 3, 1", so the check at the end shows that the name
    // came from the file and was not formed anew.
    p.setInhalt(p.pnr("Board location 3/Channel 1/Name"), "Meter 1");
    const std::string vorher = p.baum();
    const std::string datei = tmpDatei("wieder.kvp");
    p.speichern(datei);

    // A fresh load of the library, as the host opens the file.
    ASSERT_TRUE(p.neuLaden()) << p.fehler();
    p.lesen(datei);
    EXPECT_EQ(ersterUnterschied(p.baum(), vorher), "");
    EXPECT_EQ(p.inhaltVonName("EAKANAL_3_0.REFSTRING"), "Meter 1");
}

TEST_F(BasisEnglisch, TheBinaryImageRoundTrips) {
    karteWaehlen(3, "Ostrel");
    kanalWaehlen(3, 0, "Pulse input");
    kanalWaehlen(3, 3, "Resistance input");
    p.setInhalt(p.pnr("Board location 3/Channel 1/Name"), "Meter 1");
    const std::vector<std::uint8_t> bild = p.binaer();
    const std::string vorher = p.baum();

    ASSERT_TRUE(p.neuLaden()) << p.fehler();
    // The first image is compared with the second by size alone, because reading fills in
    // reference numbers and so changes bytes. The second image then has to come back byte for
    // byte. The tree is compared after both reads, so the shown values must survive each of them.
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(ersterUnterschied(p.baum(), vorher), "");
    // Reading gave the items their reference numbers; from then on the image is stable.
    const std::vector<std::uint8_t> zweites = p.binaer();
    EXPECT_EQ(zweites.size(), bild.size());
    ASSERT_TRUE(p.neuLaden()) << p.fehler();
    EXPECT_TRUE(p.setBinaer(zweites));
    EXPECT_EQ(ersterUnterschied(p.baum(), vorher), "");
    EXPECT_EQ(p.binaer(), zweites);
}

// Reads gave an export of a fixed unit another type and unit, then its type
// back: the state reached reads back the same from its own image, into the
// library that read it (its module made anew) as into one freshly loaded.
TEST_F(BasisEnglisch, AnImageReadsBackTheSameAfterReadsChangedTheTypeOfAFixedUnitExport) {
    const std::string erst = tmpDatei("erst.kvp");
    // The first file sets both type and unit. The second one below holds just the type, so the
    // unit is not given again and the state checked is the result of both reads in this order.
    dateiSchreiben(erst, "[Basissystem_SysManager]\r\nExpAenderungsdienst_DPTyp=3\r\n"
                         "ExpAenderungsdienst_Einheit=1229083728\r\n");
    p.lesen(erst, 1);
    const std::string dann = tmpDatei("dann.kvp");
    dateiSchreiben(dann, "[Basissystem_SysManager]\r\nExpAenderungsdienst_DPTyp=7\r\n");
    p.lesen(dann, 5);
    // A reported structure change is answered by fetching the list, as a host would do, before the
    // image is taken.
    if (p.strukturGeaendert()) p.modulPListe();
    const std::vector<std::uint8_t> bild = p.binaer();
    // The image goes first into the library that produced it and then into a freshly loaded one.
    // Both have to return the same bytes, so nothing left over from the earlier reads may
    // influence the result.
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    ASSERT_TRUE(p.neuLaden()) << p.fehler();
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

TEST_F(BasisEnglisch, DSfGAddressesAreTheCountGivenThenTheZeroByte) {
    p.setInhalt(p.pnr("DSfG/Entity 1/EADR"), "A");
    p.setInhalt(p.pnr("DSfG/Entity 3/EADR"), "B");
    auto adressen = [&](int anzahl) {
        // Twelve bytes of 0xEE are more than the longest answer of nine, so the untouched tail
        // shows where the writing ended. 65 and 66 are A and B, and 46 is the dot of an entity
        // without an address.
        std::vector<std::uint8_t> b(12, 0xEE);
        p.f<boundary::fn::GetDSfGAdressen>("GetDSfGAdressen")(b.data(), anzahl);
        return b;
    };
    // min(count, 8) addresses, then the zero byte.
    EXPECT_EQ(adressen(9), (std::vector<std::uint8_t>{65, 46, 66, 46, 46, 46, 46, 46, 0, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(adressen(8), (std::vector<std::uint8_t>{65, 46, 66, 46, 46, 46, 46, 46, 0, 0xEE, 0xEE, 0xEE}));
    // Three addresses take four bytes with the zero byte, so a caller has to provide one byte more
    // than the count.
    EXPECT_EQ(adressen(3), (std::vector<std::uint8_t>{65, 46, 66, 0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    // For a count of zero, and likewise for a negative one, the zero byte is still written. Even
    // then the buffer must have room for one byte.
    EXPECT_EQ(adressen(0), (std::vector<std::uint8_t>{0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(adressen(-1), (std::vector<std::uint8_t>{0, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    // A second entity may not take an address in use.
    p.setInhalt(p.pnr("DSfG/Entity 2/EADR"), "A");
    // The refused entry leaves the entity unassigned, and no message is expected.
    EXPECT_EQ(p.inhalt(p.pnr("DSfG/Entity 2/EADR")), "<unassigned>");
}

TEST_F(BasisEnglisch, UnitSchemeChangesAreAnnouncedToTheHost) {
    fakehost::FakeHost host;
    const int schema = p.pnr("General parameters/unit scheme");
    const int energie = p.pnr("General parameters/unit for energy");
    ASSERT_GE(schema, 0);
    // A fresh module holds no unit choices: the first scheme sets them unannounced.
    p.setInhalt(schema, "Germany (kWh)");
    EXPECT_EQ(p.inhalt(energie), "kWh");
    // Drops whatever the first scheme may have posted, so that the pairs below belong to the
    // change from kWh to MJ alone.
    host.vergessen();
    p.setInhalt(schema, "International (MJ)");
    std::vector<std::pair<int, int>> paare;
    for (const auto& n : host.nachrichten("KIVO_CHANGE_EINHEIT"))
        paare.emplace_back(static_cast<int>(n.wParam), static_cast<int>(n.lParam));
    // Each pair is the old unit and the new one, compared in the order of sending. The energy unit
    // was not set directly: it follows the scheme, as the next check shows.
    EXPECT_EQ(paare, (std::vector<std::pair<int, int>>{{7, 15}, {6, 16}, {14, 18}}));
    EXPECT_EQ(p.inhalt(energie), "MJ");
    // The current unit and the invalid entry are refused silently.
    host.vergessen();
    p.setInhalt(energie, "MJ");
    p.setInhalt(energie, "<invalid>");
    EXPECT_TRUE(host.nachrichten("KIVO_CHANGE_EINHEIT").empty());
    EXPECT_EQ(p.inhalt(energie), "MJ");
}

TEST_F(BasisEnglisch, EveryReadEndsWithTheHighestUnitAnnouncement) {
    p.setInhalt(p.pnr("General parameters/unit scheme"), "International (MJ)");
    const std::string datei = tmpDatei("einheit.kvp");
    p.speichern(datei);
    // The host is created after the scheme has been set and saved, so it sees the messages of the
    // read and none from the change before.
    fakehost::FakeHost host;
    p.lesen(datei);
    const auto n = host.nachrichten("KIVO_CHANGE_EINHEIT");
    // Three unit changes and the closing message make at least four. The check is fatal because
    // the first and the last message are accessed below.
    ASSERT_GE(n.size(), 4u);
    // The device's units against the starting units, then (9999, 50).
    EXPECT_EQ(n[0].wParam, 7u);
    EXPECT_EQ(n[0].lParam, 15);
    EXPECT_EQ(n.back().wParam, 9999u);
    EXPECT_EQ(n.back().lParam, 50);
}

TEST_F(BasisEnglisch, TheSynchronisationWindowFollowsTheBillingInterval) {
    const int intervall = p.pnr("General parameters/Billing interval");
    const std::pair<const char*, const char*> faelle[] = {
        {"every 5 minutes", "9"},   {"every 6 minutes", "10"},  {"every 10 minutes", "18"}, {"every 15 minutes", "27"},
        {"every 20 minutes", "36"}, {"every 30 minutes", "54"}, {"every hour", "56"}};
    // Up to half an hour the window is 3 % of the interval in whole seconds: 5 minutes are 300 s
    // and give 9, 6 minutes are 360 s and give 10.8, cut to 10. For an hour this would be 108, but
    // the window is 56.
    for (const auto& [text, fenster] : faelle) {
        p.setInhalt(intervall, text);
        EXPECT_EQ(p.inhaltVonName("ZEITSYNC.ZEITSYNCFENSTER"), std::string(fenster) + " sec.") << text;
    }
}

TEST_F(BasisEnglisch, AThirdInterfaceIsRefusedWithTheMessage) {
    const int dsfg = p.pnr("Interface configuration/DSfG bus exists");
    const int com2 = p.pnr("Interface configuration/Serial interface exists");
    const int tcp = p.pnr("Interface configuration/TCP/IP interface exists");
    p.setInhalt(dsfg, "Yes");
    p.setInhalt(com2, "Yes");
    std::string meldung;
    // The confirmation has to be arranged before the value is set, because the message box appears
    // inside setInhalt and would otherwise wait for an answer.
    fwtest::MeldungBestaetigen(&meldung);
    p.setInhalt(tcp, "Yes");
    EXPECT_EQ(p.inhalt(tcp), "No");
    EXPECT_NE(meldung.find("more than 2 interface(s)"), std::string::npos) << meldung;
    // Giving up one of the two interfaces makes room, and the same entry that was refused before
    // is now accepted. The limit counts the interfaces present, not particular combinations.
    p.setInhalt(com2, "No");
    p.setInhalt(tcp, "Yes");
    EXPECT_EQ(p.inhalt(tcp), "Yes");
    // Each flag starts with the opposite of the value expected, so a flag that the call does not
    // write makes the test fail.
    boundary::Boolean a = 0, b = 1, c = 0;
    p.f<boundary::fn::GetSchnittstellenInfo>("GetSchnittstellenInfo")(&a, &b, &c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    // Present TCP/IP offers its four sockets.
    EXPECT_EQ(fwtest::TPlugin::zahlen("").size(), 0u);
    // The sockets are counted by their line ends, so four complete lines are expected.
    const std::string sockets = p.exportWerte("Datentyp=7\r\nArt=10\r\n");
    EXPECT_EQ(std::count(sockets.begin(), sockets.end(), '\n'), 4);
}

TEST_F(BasisEnglisch, AStoredBoardCodeWithoutChoiceShowsItsTextAndStaysStored) {
    const std::string datei = tmpDatei("quorla.kvp");
    // One channel of this file fits the board, one names slot 9, and one names channel 7 of a
    // board with channels 0 to 3. The read has to keep the first without stumbling over the other
    // two.
    dateiSchreiben(datei, "[Basissystem_SysManager]\r\nKartenIdentNr1_Inhalt=48\r\n"
                          "[Basissystem_Impulseingang Karte 1 Kanal 0]\r\nBedeutung=7\r\nBusadresse_Inhalt=1\r\n"
                          "Kanal_Inhalt=0\r\n"
                          "[Basissystem_Impulseingang Karte 9 Kanal 0]\r\nBedeutung=7\r\nBusadresse_Inhalt=9\r\n"
                          "Kanal_Inhalt=0\r\n"
                          "[Basissystem_Impulseingang Karte 1 Kanal 7]\r\nBedeutung=7\r\nBusadresse_Inhalt=1\r\n"
                          "Kanal_Inhalt=7\r\n");
    p.lesen(datei);
    const int platz = p.pnr("Board location 1");
    EXPECT_EQ(p.inhalt(platz), "Quorla");
    // Asked twice because showing the text of a code that the dialog does not offer must not alter
    // the item.
    EXPECT_EQ(p.inhalt(platz), "Quorla");
    EXPECT_EQ(p.blockPListe(platz).size(), 5u);
    EXPECT_EQ(p.inhalt(p.pnr("Board location 1/Channel 1")), "Pulse input");
    const std::string neu = tmpDatei("quorla2.kvp");
    p.speichern(neu);
    platform::IniFile ini(neu);
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "KartenIdentNr1_Inhalt"), "48");
    // Slot 9 and channel 7 of a four-channel board are outside the boards' range.
    EXPECT_TRUE(ini.sectionExists("Basissystem_Impulseingang Karte 1 Kanal 0"));
    // This fails only when the section exists and also holds a reference number. A section without
    // that entry is accepted.
    EXPECT_FALSE(ini.sectionExists("Basissystem_Impulseingang Karte 9 Kanal 0") &&
                 ini.readString("Basissystem_Impulseingang Karte 9 Kanal 0", "RefNr").size() > 0);
    std::uint8_t karten[8] = {};
    p.f<boundary::fn::GetEAKarten>("GetEAKarten")(karten, 8);
    EXPECT_EQ(karten[1], 48);
}

TEST_F(BasisEnglisch, LocksNeverReachThePrintAndPinsShowMasked) {
    p.setInhalt(p.pnr("General parameters/Lock 1"), "424242");
    p.setInhalt(p.pnr("General parameters/Editor of parameterization"), "Tester");
    const std::string druck = tmpDatei("druck_in.txt");
    p.druckdatei(druck, 1);
    const std::string text = dateiText(druck);
    // Finding the editor's name shows that the block was printed at all. Without it the two checks
    // for the lock's value and caption would also pass on an empty print.
    EXPECT_NE(text.find("Tester"), std::string::npos);
    EXPECT_EQ(text.find("424242"), std::string::npos);
    EXPECT_EQ(text.find("Lock 1"), std::string::npos);
    EXPECT_EQ(p.inhalt(p.pnr("General parameters/Lock 1")), "******");
    // Board-assignment print: only the I/O blocks and the interfaces.
    karteWaehlen(2, "Dalvet");
    const std::string io = tmpDatei("druck_io.txt");
    p.druckdatei(io, 2);
    // The second kind of print is checked the same way: the chosen board must appear with its
    // slot, and the general parameters must be absent.
    const std::string iotext = dateiText(io);
    EXPECT_NE(iotext.find("Board assignment;Board location 2;Dalvet"), std::string::npos) << iotext;
    EXPECT_EQ(iotext.find("General parameters"), std::string::npos);
}

TEST(BasisDeutsch, TheGermanEditionShowsItsOwnTexts) {
    TPlugin p("basis_410");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::vector<int> liste = p.modulPListe();
    ASSERT_EQ(liste.size(), 16u);
    EXPECT_EQ(p.bezeichnung(liste[0]), "Kartenplatz 0");
    EXPECT_EQ(p.inhalt(liste[0]), "<leer>");
    EXPECT_EQ(p.modulBezeichnung(), "System");
    AuswahlTreffen("Ostrel");
    // The number from the list is good for this one dialog. The board choice replaces the slot's
    // block, so the channel is looked up by its path afterwards.
    ASSERT_TRUE(p.dialog(liste[2]));
    AuswahlTreffen("Encoder-Zählwerk");
    ASSERT_TRUE(p.dialog(p.pnr("Kartenplatz 2/Kanal 1")));
    EXPECT_EQ(p.inhalt(p.pnr("Kartenplatz 2/Kanal 1")), "Encoder-Zählwerk");
    // The string item spells the umlaut out.
    const std::string datei = tmpDatei("de.kvp");
    p.speichern(datei);
    platform::IniFile ini(datei);
    // The umlaut is written as "ae" in the stored name, while the channel's kind above is still
    // shown with "ä". The name counts the channel from 1 and the section from 0.
    EXPECT_EQ(ini.readString("Basissystem_EZWEingang Karte 2 Kanal 0", "RefString_Inhalt"), "Encoder-Zaehlwerk 2, 1");
    EXPECT_EQ(p.inhalt(p.pnr("DSfG/Instanz 1/EADR")), "<unbelegt>");
}

} // namespace

namespace {

using namespace basistest;

TEST_F(BasisEnglisch, TheSpecificationFolderBecomesTheCountrySpecificationAtTheNextRead) {
    p.setInhalt(p.pnr("General parameters/... (folder)"), "CH");
    // Setting the folder alone has no effect on the country specification. It is taken over while
    // a file is read, here by the same library without a new load.
    EXPECT_EQ(p.landSpec(), "");
    const std::string datei = tmpDatei("spec.kvp");
    p.speichern(datei);
    p.lesen(datei);
    EXPECT_EQ(p.landSpec(), "CH");
}

TEST_F(BasisEnglisch, ABinaryChannelRecordOutsideTheBoardsIsSkipped) {
    karteWaehlen(3, "Ostrel");
    kanalWaehlen(3, 0, "Pulse input");
    std::vector<std::uint8_t> bild = p.binaer();
    // The pulse input's record is the last one (155 bytes); its slot byte follows
    // the record header (10 bytes), RefString (38) and Busadresse's own header (6).
    const std::size_t platz = bild.size() - 155 + 54;
    // Confirms that the computed position really holds slot 3 before it is overwritten. If the
    // layout moves, the test stops here instead of damaging some other byte.
    ASSERT_EQ(bild[platz], 3);
    bild[platz] = 9;
    ASSERT_TRUE(p.neuLaden());
    // A record for slot 9 does not make the read fail. The board in slot 3 is restored, its first
    // channel stays empty, and the next image is shorter by the 155 bytes of the skipped record.
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.inhalt(p.pnr("Board location 3")), "Ostrel");
    EXPECT_EQ(p.inhalt(p.pnr("Board location 3/Channel 1")), "<empty>");
    EXPECT_EQ(p.binaer().size(), bild.size() - 155);
}

} // namespace
