// Standard-query DELs, settings telegrams and their two DEL kinds through the
// exports: type and link, cycle and trigger, access codes, group exports and
// the records of every kind.
#include "dsfg_test.h"

#include "framework/testing/parameterdatei.h"

namespace {

using namespace dsfgtest;

const std::string kStdDELs = "Standardabfrage Datenelemente";
const std::string kEinstellungen = "Einstell-Telegramme";
// The settings-telegram DELs share their caption with the query-side
// collection: reach the collection by its place, its children by path.
const std::string kEinstellDELs = "Datenelemente";
// Place 0 of the P-list is the general block, so 4 is the fourth collection.
int einstellDELs(const TPlugin& p) { return p.modulPListe().at(4); }
const std::string kEinstellbar = "einstellbare Datenelemente";

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The type of a standard-query element decides which exports its value may link to. A change of
// type must therefore drop a link that no longer fits and switch the offered data type.
TEST(DSfGStandardabfrageDEL, TypeAndImportCorrespond) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kStdDELs));
    const std::string e = kStdDELs + "/Standardabfrage-DEL 1/";
    const int typ = P(p, e + "Typ des Datenelements"), wert = P(p, e + "zu übertragender Wert");
    EXPECT_EQ(p.inhalt(typ), "Messwert");
    // The choices are given as the criterion an export has to meet; for Messwert that is data type
    // 3.
    EXPECT_EQ(p.moeglicheInhalte(wert), "Datentyp=3\r\n");
    EXPECT_EQ(p.inhalt(P(p, e + "Standardabfrage")), "0.0.0");
    EXPECT_TRUE(enthaelt(p.moeglicheInhalte(P(p, e + "Standardabfrage")), "Art=3"));
    p.setInhalt(wert, "11.5.0");
    // The same type keeps the link, another drops it.
    p.setInhalt(typ, "Messwert");
    EXPECT_EQ(p.inhalt(wert), "11.5.0");
    struct {
        const char* typ;
        const char* dptyp;
    } const kFaelle[] = {{"Bitleiste", "5"}, {"Zählwert", "1"}, {"Meldung, Wahrheitswert", "4"}, {"Messwert", "3"}};
    for (const auto& f : kFaelle) {
        // The link is set again in each round because the type change of the round before has
        // dropped it. Each type also differs from the one before it, beginning with Messwert, so
        // every row is a real change.
        p.setInhalt(wert, "11.5.0");
        p.setInhalt(typ, f.typ);
        EXPECT_EQ(p.inhalt(typ), f.typ);
        EXPECT_EQ(p.inhalt(wert), "0.0.0") << f.typ;
        EXPECT_EQ(p.moeglicheInhalte(wert), std::string("Datentyp=") + f.dptyp + "\r\n");
        // The data type has to reach the saved file too, since a later read restores the type from
        // ImpWert_DPTyp.
        EXPECT_TRUE(enthaelt(speichern(p), std::string("ImpWert_DPTyp=") + f.dptyp)) << f.typ;
    }
}

TEST(DSfGStandardabfrageDEL, AReadTypeKeepsItsLinkThroughTheRefresh) {
    TPlugin p("dsfg_200");
    // The section numbers 7 and 8 are not kept: the records are numbered 1 and 2 in the order they
    // are read. The first has a known data type, 4, and the second an unknown one, 0.
    lesen(p, sektion("DSfG_DSfG2DP 7", 2, "Format_Inhalt=1\r\nImpWert_DPTyp=4\r\nImpWert_ExpModulId=11\r\nImpWert_ExpDPId=5\r\n") +
                 sektion("DSfG_DSfG2DP 8", 2, "ImpWert_DPTyp=0\r\nImpWert_ExpModulId=11\r\nImpWert_ExpDPId=6\r\n"));
    EXPECT_EQ(kinder(p, kStdDELs), (std::vector<std::string>{"Standardabfrage-DEL 1", "Standardabfrage-DEL 2"}));
    const std::string e1 = kStdDELs + "/Standardabfrage-DEL 1/", e2 = kStdDELs + "/Standardabfrage-DEL 2/";
    EXPECT_EQ(p.inhalt(P(p, e1 + "Typ des Datenelements")), "Meldung, Wahrheitswert");
    // Reading must not act like a change of type by the user, which would have reset this link to
    // 0.0.0.
    EXPECT_EQ(p.inhalt(P(p, e1 + "zu übertragender Wert")), "11.5.0");
    EXPECT_EQ(p.moeglicheInhalte(P(p, e1 + "zu übertragender Wert")), "Datentyp=4\r\n");
    // An unknown DPTyp reads as Messwert and becomes 3, still linked.
    EXPECT_EQ(p.inhalt(P(p, e2 + "Typ des Datenelements")), "Messwert");
    EXPECT_EQ(p.inhalt(P(p, e2 + "zu übertragender Wert")), "11.6.0");
    const std::string datei = speichern(p);
    // Section 8 is written back as section 2.
    EXPECT_TRUE(enthaelt(datei, "[DSfG_DSfG2DP 2]\r\nRefNr"));
    // The replacement of the unknown type is stored and not just displayed, so the 0 is gone from
    // the file.
    EXPECT_FALSE(enthaelt(datei, "ImpWert_DPTyp=0"));
    // A format 1 from a file is kept.
    EXPECT_TRUE(enthaelt(datei, "Format_Inhalt=1\r\n"));
}

TEST(DSfGEinstellung, ANewTelegramAndItsExports) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kEinstellungen, "Ventil"));
    const std::string t = kEinstellungen + "/Ventil/";
    // From here on the defaults of a new telegram are checked: not locked, no address, no cycle,
    // no trigger link and an empty access code.
    EXPECT_EQ(p.inhalt(P(p, t + "gesperrt")), "Nein");
    EXPECT_EQ(p.inhalt(P(p, t + "EADR")), "<unbelegt>");
    EXPECT_EQ(p.inhalt(P(p, t + "Zyklus")), "0 Sek.");
    EXPECT_EQ(p.inhalt(P(p, t + "Auslösen bei Änderung von")), "0.0.0");
    EXPECT_EQ(p.inhalt(P(p, t + "Zugangscode 1")), "");
    // The content of the telegram's own entry is the caption of its delete action, which the
    // delete tests run through p.dialog.
    EXPECT_EQ(p.inhalt(P(p, kEinstellungen + "/Ventil")), "Telegramm löschen...");
    const std::string ex = p.exporte();
    for (const char* name : {"Füllstand \"Ventil\"", "Telegramm \"Ventil\""})
        EXPECT_TRUE(enthaelt(ex, name)) << name << "\n" << ex;
    // The telegram export is offered to settings-telegram DELs only.
    EXPECT_EQ(fwtest::Zeilen(p.exportWerte("Datentyp=7\nArt=5")).size(), 1u);
    // Two collections are called "Datenelemente". This line creates an element in the one reached
    // by place, the next line in the one found by caption.
    ASSERT_TRUE(neu(p, einstellDELs(p)));
    ASSERT_TRUE(neu(p, "Datenelemente"));
    // The child captions tell the two collections apart: "Einstell-Auftrag 1" is offered settings
    // telegrams (Art=5), "Datenelement 1" query telegrams (Art=3).
    EXPECT_TRUE(enthaelt(p.moeglicheInhalte(P(p, kEinstellDELs + "/Einstell-Auftrag 1/Telegramm")), "Art=5"));
    EXPECT_TRUE(enthaelt(p.moeglicheInhalte(P(p, "Datenelemente/Datenelement 1/Telegramm")), "Art=3"));
    // An entity-address code outside the choices stays and shows as its number.
    lesen(p, sektion("DSfG_EINSTELL 1", 5, "EADR_Inhalt=50\r\n"));
    const std::vector<int> telegramme = p.blockPListe(P(p, kEinstellungen));
    ASSERT_EQ(telegramme.size(), 1u);  // the file's records replace those there
    // The caption is taken from the list, as the read record has no name of its own. Code 50 would
    // be the character 2, but it is shown as the number 50 because it is no valid choice.
    EXPECT_EQ(p.inhalt(P(p, kEinstellungen + "/" + p.bezeichnung(telegramme[0]) + "/EADR")), "50");
}

// A settings telegram is sent either by cycle or on a change of a linked value. Setting one side
// to a real value clears the other, while setting it to nothing leaves the other alone.
TEST(DSfGEinstellung, CycleAndTriggerExcludeEachOther) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kEinstellungen, "T"));
    const int zyklus = P(p, kEinstellungen + "/T/Zyklus"), trigger = P(p, kEinstellungen + "/T/Auslösen bei Änderung von");
    struct {
        const char* zyklusVorher;
        const char* triggerVorher;
        bool setztTrigger;
        const char* wert;
        const char* zyklusNachher;
        const char* triggerNachher;
    } const kFaelle[] = {
        {"60", "0.0.0", true, "11.7.0", "0 Sek.", "11.7.0"},    // linking clears the cycle
        {"0", "11.7.0", false, "30", "30 Sek.", "0.0.0"},       // a cycle drops the link
        {"0", "11.7.0", false, "0", "0 Sek.", "11.7.0"},        // cycle 0 keeps the link
        {"45", "0.0.0", true, "0.0.0", "45 Sek.", "0.0.0"},     // unlinking keeps the cycle
    };
    for (const auto& f : kFaelle) {
        // The starting state is rebuilt for each row, as the row before may have left a link or a
        // cycle. No row starts with both sides set, since the second setting would clear the
        // first. In row 1 the cycle is 60, the link 11.7.0 is then set, and the cycle reads "0
        // Sek.".
        p.setInhalt(trigger, f.triggerVorher);
        p.setInhalt(zyklus, f.zyklusVorher);
        p.setInhalt(f.setztTrigger ? trigger : zyklus, f.wert);
        EXPECT_EQ(p.inhalt(zyklus), f.zyklusNachher) << f.wert;
        EXPECT_EQ(p.inhalt(trigger), f.triggerNachher) << f.wert;
    }
}

// A cycle the item refuses, or zero in another form, leaves the cycle at 0
// and the trigger linked, in every edition with settings telegrams.
TEST(DSfGEinstellung, ARefusedCycleKeepsTheTrigger) {
    for (const char* name : {"dsfg_200", "dsfg_103", "dsfg_102_e"}) {
        SCOPED_TRACE(name);
        TPlugin p(name);
        // The collection is taken by place because its caption depends on the language of the
        // edition; 3 is the settings telegrams.
        const int sammlung = p.modulPListe().at(3);
        ASSERT_TRUE(neu(p, sammlung, "T"));
        int zyklus = -1, trigger = -1;
        // Looks for the two entries among the children of the new telegram by their German or
        // English caption. An entry that is not found stays at -1 and fails the assertions after
        // the loop.
        for (int k : p.blockPListe(p.blockPListe(sammlung).at(0))) {
            const std::string b = p.bezeichnung(k);
            if (b == "Zyklus" || b == "Cycle") zyklus = k;
            if (b == "Auslösen bei Änderung von" || b == "Trigger at change of") trigger = k;
        }
        ASSERT_GE(zyklus, 0);
        ASSERT_GE(trigger, 0);
        // 70000 is above the 16-bit range, "abc" and "12.5" are no whole numbers and "-1" is
        // negative. "00" and " 0" mean zero without being the text "0", so a plain comparison with
        // "0" would take them for a real cycle and drop the link.
        for (const char* text : {"70000", "abc", "-1", "12.5", "00", " 0"}) {
            // Linking again gives every text the same start, a set trigger and a cycle of 0,
            // whatever the text before it did.
            p.setInhalt(trigger, "11.7.0");
            p.setInhalt(zyklus, text);
            EXPECT_EQ(p.inhalt(trigger), "11.7.0") << text;
            // The keys in the saved file are the same in all three editions, so the stored values
            // can be checked without regard to the language of the display.
            const std::string datei = speichern(p);
            EXPECT_TRUE(enthaelt(datei, "Zyklus_Inhalt=0\r\n")) << text;
            EXPECT_TRUE(enthaelt(datei, "Imp_Trigger_ExpModulId=11\r\n")) << text;
        }
    }
}

// Masking concerns the display alone: one star per character, or a fixed text for the code "0".
// The file and the image keep what was typed, and a code must survive both.
TEST(DSfGEinstellung, AccessCodesAreStoredAsTypedAndShownMasked) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kEinstellungen, "T"));
    const int pw1 = P(p, kEinstellungen + "/T/Zugangscode 1"), pw2 = P(p, kEinstellungen + "/T/Zugangscode 2");
    struct {
        const char* code;
        const char* angezeigt;
    } const kFaelle[] = {{"0", "<nicht definiert>"}, {"ab12", "****"}, {"x", "*"},
                         {"1234567890123456789012345", "*************************"}};
    for (const auto& f : kFaelle) {
        // Both codes get the same text, so the file has to hold it under PW1 and under PW2.
        p.setInhalt(pw1, f.code);
        p.setInhalt(pw2, f.code);
        EXPECT_EQ(p.inhalt(pw1), f.angezeigt) << f.code;
        const std::string datei = speichern(p);
        EXPECT_TRUE(enthaelt(datei, std::string("PW1_Inhalt=") + f.code + "\r\n")) << f.code;
        EXPECT_TRUE(enthaelt(datei, std::string("PW2_Inhalt=") + f.code + "\r\n")) << f.code;
        // The image holds the typed text as well.
        const auto bild = p.binaer();
        // Searches the image for the bytes of the code without the closing zero.
        EXPECT_NE(std::search(bild.begin(), bild.end(), f.code, f.code + std::strlen(f.code)), bild.end());
    }
}

// Every kind in the image with its record size, and through file and image.
TEST(DSfGEinstellung, EveryKindRoundTrips) {
    // Creates one record of each kind on the settings and standard-query side and measures it by
    // the growth of the image. Then it takes them through the image and through the file.
    TPlugin p("dsfg_200");
    struct {
        int sammlung;
        std::size_t groesse;
    } const kFaelle[] = {{P(p, kStdDELs), 145}, {P(p, kEinstellungen), 208}, {einstellDELs(p), 145},
                         {P(p, kEinstellbar), 137}};
    // The image of the empty module is the base; every new record must add exactly its own size to
    // the image before it.
    std::size_t vorher = p.binaer().size();
    for (const auto& f : kFaelle) {
        ASSERT_TRUE(neu(p, f.sammlung, "n"));
        EXPECT_EQ(p.binaer().size() - vorher, f.groesse) << f.sammlung;
        vorher = p.binaer().size();
    }
    // Contents other than the defaults are set before the image and the file are taken, so a field
    // lost on the way would show.
    p.setInhalt(P(p, kEinstellungen + "/n/Zugangscode 1"), "geheim");
    p.setInhalt(P(p, kStdDELs + "/n/DEL"), "cab");
    p.setInhalt(P(p, kEinstellbar + "/n/DEL"), "dab");
    const auto erstes = p.binaer();
    const std::string datei = speichern(p);
    // The sections are grouped by kind and not by creation: the standard-query element was created
    // first and is written last.
    EXPECT_EQ(sektionen(datei), (std::vector<std::string>{"DSfG_Allgemein", "DSfG_DP2EINSTELL 1", "DSfG_EINSTELL 1",
                                                          "DSfG_Einstell2DP 1", "DSfG_DSfG2DP 1"}));
    // Leaves the module loaded from the image, so the two checks after it read values that came
    // from there.
    bildRundreise(p, erstes);
    EXPECT_EQ(p.inhalt(P(p, kStdDELs + "/n/DEL")), "cab");
    // The entry can also be reached by its name, and there the six letters of the code are masked
    // as well.
    EXPECT_EQ(p.inhaltVonName("EINSTELL1.PW1"), "******");
    ASSERT_TRUE(p.neuLaden());
    lesen(p, datei);
    // The first file was saved before anything had been read. The comparison is therefore between
    // the file saved after one read and the one saved after two, which must be equal.
    const std::string zweite = speichern(p);
    EXPECT_NE(zweite.find("PW1_Inhalt=geheim\r\n"), std::string::npos);
    ASSERT_TRUE(p.neuLaden());
    lesen(p, zweite);
    EXPECT_EQ(speichern(p), zweite);
    EXPECT_EQ(p.inhalt(P(p, kEinstellbar + "/n/DEL")), "dab");
    // A settable DEL gives no IEC address.
    lesen(p, sektion("DSfG_Einstell2DP 1", 9, "DEL_Inhalt=a\r\nExpWert_DPId=300\r\n"));
    EXPECT_EQ(p.E().GetIECInfo(1, 300), 0);
}

TEST(DSfGEinstellung, DeleteDialogsHonourReadOnlyAndLeaveLinkedDELs) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(neu(p, kEinstellungen));
    fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QPushButton*>("cPbOk")->click(); });
    // The dialog for a new entry still creates one when opened read-only, and the lines after it
    // need that entry. Deletion, in contrast, is refused in this mode.
    ASSERT_TRUE(p.dialog(einstellDELs(p), true));
    p.setInhalt(P(p, kEinstellDELs + "/Einstell-Auftrag 1/Telegramm"), "11.9.0");
    // No answer is prepared for this call: a read-only delete has to return false without asking a
    // question.
    EXPECT_FALSE(p.dialog(P(p, kEinstellungen + "/Einstell-Telegramm 1"), true));
    EXPECT_TRUE(loeschen(p, kEinstellungen + "/Einstell-Telegramm 1"));
    EXPECT_TRUE(kinder(p, kEinstellungen).empty());
    // Deleting the telegram neither removes the element nor resets its link; the text 11.9.0 stays
    // as it was entered.
    EXPECT_EQ(p.inhalt(P(p, kEinstellDELs + "/Einstell-Auftrag 1/Telegramm")), "11.9.0");
    // The element can still be deleted after the telegram has gone.
    EXPECT_TRUE(loeschen(p, kEinstellDELs + "/Einstell-Auftrag 1"));
    EXPECT_TRUE(p.blockPListe(einstellDELs(p)).empty());
}

// A read replaces the records only when the file holds sections of the module,
// in every mode: a set without them, read onto a standard, keeps the standard's.
TEST(DSfGLesen, AReadReplacesTheRecordsOnlyWhenTheFileHoldsTheModule) {
    TPlugin p("dsfg_200");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    // The shared check gets a set with two kinds of the module's sections, a query telegram and a
    // settings telegram. Their numbers, 4 and 2, do not start at 1, so the set does not depend on
    // sections being numbered from the beginning.
    EXPECT_EQ(fwtest::DynamischeLeseregelPruefen(p, "[DSfG_Gruppe 4]\r\nBedeutung=1\r\nEADR_Inhalt=66\r\n"
                                                    "[DSfG_EINSTELL 2]\r\nBedeutung=5\r\nEADR_Inhalt=90\r\n"),
              "");
}

} // namespace
