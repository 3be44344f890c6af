// The module through its exports: switching, the collections' dialogs, the
// running number, deleting, limits, reading files and binary images.
#include "gz_test.h"
#include "framework/testing/parameterdatei.h"

namespace gztest {
namespace {

using GaszaehlerModul = GaszaehlerTest;

TEST_F(GaszaehlerModul, AktivSwitchesBetweenTheGeneralBlockAndTheCollections) {
    // The four parameter numbers are fetched once and used again after the switch, so switching
    // must change visibility without renumbering the top level.
    const std::vector<int> oben = p.modulPListe();
    ASSERT_EQ(oben.size(), 4u);
    EXPECT_EQ(p.bezeichnung(oben[0]), "Allgemein");
    EXPECT_EQ(p.bezeichnung(oben[1]), "Einzelzähler");
    EXPECT_EQ(p.bezeichnung(oben[2]), "Summenzähler");
    EXPECT_EQ(p.bezeichnung(oben[3]), "Umrechungsfaktoren");
    EXPECT_EQ(p.inhalt(p.pnr("Allgemein/Aktiv")), "Nein");
    EXPECT_TRUE(p.sichtbar(oben[0]));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(p.sichtbar(oben[static_cast<std::size_t>(i)]));
    // Switched off means two things: the host is told so through IstAbgeschaltet, and the general
    // block is the one top-level entry left visible, as the way to switch on.
    EXPECT_TRUE(abgeschaltet());
    EXPECT_FALSE(p.sichtbar(p.pnr("Allgemein/DSfG-Referenz")));

    aktivieren();
    EXPECT_FALSE(p.sichtbar(oben[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(p.sichtbar(oben[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(abgeschaltet());
    EXPECT_EQ(p.inhalt(oben[1]), "Neuer Einzelzähler...");
    EXPECT_EQ(p.inhalt(oben[3]), "Neuer Umrechnungsfaktor...");
}

// The fixture has read an empty file, which leaves Aktiv at "Nein". Here the value comes from the
// file alone, without setInhalt, so reading itself must update visibility and the switched-off
// state.
TEST_F(GaszaehlerModul, AStoredAktivIsAppliedWhenLoaded) {
    const std::string datei = fwtest::TempDatei("aktiv.kvp");
    fwtest::DateiSchreiben(datei, "[GASZAEHLER_Allgemein]\r\nBedeutung=1\r\nAktiv_Inhalt=1\r\n");
    p.lesen(datei);
    EXPECT_FALSE(p.sichtbar(p.pnr("Allgemein")));
    EXPECT_TRUE(p.sichtbar(p.pnr("Einzelzähler")));
    EXPECT_FALSE(abgeschaltet());
}

// All kinds draw from one counter: Nord gets 1, Summe 2 and the unnamed meter 3. After number 1 is
// deleted the next meter gets 4, so a freed number is not reused while the module lives.
TEST_F(GaszaehlerModul, RecordsAreNumberedByOneRunningNumber) {
    aktivieren();
    TGesehen g;
    ASSERT_TRUE(neu("Einzelzähler", "Nord", &g));
    EXPECT_EQ(g.Dialog, "Neuer Einzelzähler");
    ASSERT_TRUE(neu("Summenzähler", "Summe"));
    // With an empty name the block is captioned by its kind and number, which is why it is found
    // below as "Einzelzähler 3".
    ASSERT_TRUE(neu("Einzelzähler", ""));
    EXPECT_EQ(name("GASZAEHLER1.BEZEICHNUNG"), "Nord");
    EXPECT_EQ(name("SUMMENZAEHLER2.BEZEICHNUNG"), "Summe");
    EXPECT_NE(p.pnr("Einzelzähler/Einzelzähler 3"), -1);
    EXPECT_NE(p.pnr("Einzelzähler/Nord"), -1);

    // A record's block shows the delete command as its content; running the dialog on that block
    // asks the question and deletes the record.
    EXPECT_EQ(p.inhalt(p.pnr("Einzelzähler/Nord")), "Einzelzähler löschen...");
    ASSERT_TRUE(loeschen("Einzelzähler/Nord"));
    EXPECT_EQ(p.pnr("Einzelzähler/Nord"), -1);
    ASSERT_TRUE(neu("Einzelzähler", "Vier"));
    EXPECT_EQ(name("GASZAEHLER4.BEZEICHNUNG"), "Vier");
    // Saving keeps the running numbers in the section names, gaps included; renumbering happens on
    // reading.
    const std::string text = gespeichert();
    for (const char* s : {"[GASZAEHLER_Gaszaehler 3]", "[GASZAEHLER_Gaszaehler 4]", "[GASZAEHLER_Summenzaehler 2]"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    EXPECT_EQ(text.find("[GASZAEHLER_Gaszaehler 1]"), std::string::npos);
}

TEST_F(GaszaehlerModul, CancelNoAndReadOnlyChangeNothing) {
    aktivieren();
    TGesehen g;
    EXPECT_FALSE(neu("Einzelzähler", "X", &g, false));
    EXPECT_EQ(g.Dialog, "Neuer Einzelzähler");
    EXPECT_TRUE(p.blockPListe(p.pnr("Einzelzähler")).empty());

    ASSERT_TRUE(neu("Einzelzähler", "A"));
    // Answer 7 declines the question box, where the helper's default 6 accepts it. The record must
    // survive this and the read-only attempt that follows.
    EXPECT_FALSE(loeschen("Einzelzähler/A", 7));
    // Read-only: refused without a question.
    EXPECT_FALSE(p.dialog(p.pnr("Einzelzähler/A"), true));
    EXPECT_EQ(p.blockPListe(p.pnr("Einzelzähler")).size(), 1u);
    EXPECT_EQ(name("GASZAEHLER1.BEZEICHNUNG"), "A");
}

TEST_F(GaszaehlerModul, DeletingTheSecondOfThreeKeepsBlocksAndObjectsPaired) {
    aktivieren();
    for (const char* n : {"A", "B", "C"}) ASSERT_TRUE(neu("Einzelzähler", n));
    ASSERT_TRUE(loeschen("Einzelzähler/B"));
    // After the deletion C is second in the list but keeps number 3. Code that paired blocks with
    // objects by position or by number alone would mix them up.
    const std::vector<int> bloecke = p.blockPListe(p.pnr("Einzelzähler"));
    ASSERT_EQ(bloecke.size(), 2u);
    EXPECT_EQ(p.bezeichnung(bloecke[0]), "A");
    EXPECT_EQ(p.bezeichnung(bloecke[1]), "C");
    // Each block still writes into the object of its own number.
    p.setInhalt(p.pnr("Einzelzähler/C/Bezeichnung"), "C2");
    // The search for the new name starts at the header of section 3, so a value written into the
    // section of A, ahead of it, would not count.
    const std::string text = gespeichert();
    const std::size_t g3 = text.find("[GASZAEHLER_Gaszaehler 3]");
    ASSERT_NE(g3, std::string::npos);
    EXPECT_NE(text.find("Bezeichnung_Inhalt=C2", g3), std::string::npos);
    EXPECT_EQ(text.find("[GASZAEHLER_Gaszaehler 2]"), std::string::npos);
}

// Deleted through its dialog, a record answers nothing by name and leaves the
// object and export lists before the host asks for any other list; the kind
// then takes a new record.
TEST_F(GaszaehlerModul, ADeletedRecordAnswersNothingAtOnce) {
    // The record is deleted by calling the dialog directly, not through loeschen(), because that
    // helper fetches the module list after a structural change and would hide stale entries.
    aktivieren();
    const struct {
        const char* Sammlung;
        const char* Stamm;  // block key without the number
    } arten[] = {{"Einzelzähler", "GASZAEHLER"}, {"Summenzähler", "SUMMENZAEHLER"},
                 {"Umrechungsfaktoren", "GASBESCHAFFENHEIT"}};
    // Follows the module's running number across the kinds. Each kind makes two records, so the
    // keys run GASZAEHLER1 and 2, SUMMENZAEHLER3 and 4, GASBESCHAFFENHEIT5 and 6.
    int nummer = 0;
    for (const auto& a : arten) {
        SCOPED_TRACE(a.Sammlung);
        // The lists as they stand before the record exists; after the deletion they must equal
        // these again.
        const std::string objekte = p.objekte(), exporte = p.exporte();
        ASSERT_TRUE(neu(a.Sammlung, "Weg"));
        const std::string schluessel = a.Stamm + std::to_string(++nummer) + ".BEZEICHNUNG";
        ASSERT_EQ(name(schluessel), "Weg");
        // Proves that the new record did enter the object list. Without this the later comparison
        // would also hold if records were never listed.
        ASSERT_NE(p.objekte(), objekte);

        NaechstesFensterBeantworten(std::make_shared<TGesehen>(), "");
        ASSERT_TRUE(p.dialog(p.pnr(std::string(a.Sammlung) + "/Weg")));
        // The value and the caption are both looked up by name, and both must answer with the
        // unknown-parameter text instead of reaching the deleted object.
        EXPECT_EQ(name(schluessel), "<UNBEKANNTER PARAMETER>");
        EXPECT_EQ(p.bezeichnungVonName(schluessel), "<UNBEKANNTER PARAMETER>");
        EXPECT_EQ(p.objekte(), objekte);
        EXPECT_EQ(p.exporte(), exporte);
        EXPECT_TRUE(p.blockPListe(p.pnr(a.Sammlung)).empty());

        // The deleted record must not block its kind: the new one takes the next number and is the
        // collection's single block.
        ASSERT_TRUE(neu(a.Sammlung, "Neu"));
        EXPECT_EQ(name(a.Stamm + std::to_string(++nummer) + ".BEZEICHNUNG"), "Neu");
        EXPECT_EQ(p.blockPListe(p.pnr(a.Sammlung)).size(), 1u);
    }
}

// One kind of record with its limit: the collection's caption, the Bedeutung value that marks the
// kind in a file, the largest count, and the exact refusal text.
struct Grenzfall {
    const char* Sammlung;
    const char* Bedeutung;
    int Grenze;
    const char* Meldung;
};

TEST_F(GaszaehlerModul, TheDialogRefusesARecordBeyondTheLimit) {
    aktivieren();
    const Grenzfall faelle[] = {
        {"Einzelzähler", "2", 100,
         "Das Einfügen eines weiteren Einzelzählers ist nicht möglich, da die max. Anzahl von 100 Einzelzählern erreicht ist."},
        {"Summenzähler", "3", 25,
         "Das Einfügen eines weiteren Summenzählers ist nicht möglich, da die max. Anzahl von 25 Summenzählern erreicht ist."},
        {"Umrechungsfaktoren", "4", 5,
         "Das Einfügen eines weiteren Umrechnungsfaktor ist nicht möglich, da die max. Anzahl von 5 Umrechnungsfaktoren erreicht ist."},
    };
    // The kinds can share one module because each file holds the module's sections and so replaces
    // the records of the round before.
    for (const Grenzfall& f : faelle) {
        SCOPED_TRACE(f.Sammlung);
        // One below the limit from a file, the last one by the dialog.
        std::string text = "[GASZAEHLER_Allgemein]\r\nAktiv_Inhalt=1\r\n";
        // The section names are the same for all kinds, since Bedeutung decides what a section
        // becomes. For meters this writes 99 sections, X1 to X99; the dialog then adds the 100th
        // and refuses the 101st.
        for (int i = 1; i < f.Grenze; ++i)
            text += "[GASZAEHLER_X" + std::to_string(i) + "]\r\nBedeutung=" + f.Bedeutung + "\r\n";
        const std::string datei = fwtest::TempDatei("grenze.kvp");
        fwtest::DateiSchreiben(datei, text);
        p.lesen(datei);
        p.modulPListe();
        ASSERT_EQ(p.blockPListe(p.pnr(f.Sammlung)).size(), static_cast<std::size_t>(f.Grenze - 1));
        TGesehen g;
        EXPECT_TRUE(neu(f.Sammlung, "", &g));
        EXPECT_TRUE(g.Meldung.empty());
        TGesehen zuViel;
        EXPECT_FALSE(neu(f.Sammlung, "", &zuViel));
        // The limit is checked before a name is asked for, so the refused attempt shows the
        // message box and no name dialog.
        EXPECT_EQ(zuViel.Dialog, "");
        EXPECT_EQ(zuViel.Meldung, f.Meldung);
        // The refused attempt must leave the count at the limit.
        EXPECT_EQ(p.blockPListe(p.pnr(f.Sammlung)).size(), static_cast<std::size_t>(f.Grenze));
    }
}

TEST_F(GaszaehlerModul, AFileIsReadIntoAFreshModuleAndRenumbered) {
    const std::string datei = fwtest::TempDatei("satz.kvp");
    // Two of the five sections besides the general one become records. The lower-case prefix, the
    // unknown meaning 5 and the missing meaning each rule a section out. Skipped sections use up
    // no number, so 7 becomes 1 and 9 becomes 2.
    fwtest::DateiSchreiben(datei,
                   "[GASZAEHLER_Allgemein]\r\nBedeutung=1\r\nAktiv_Inhalt=1\r\n"
                   "[GASZAEHLER_Gaszaehler 7]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Sieben\r\nMaxTime_Inhalt=30\r\n"
                   "[gaszaehler_Gaszaehler 8]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Klein\r\n"
                   "[GASZAEHLER_Unbekannt]\r\nBedeutung=5\r\n"
                   "[GASZAEHLER_OhneBedeutung]\r\nBezeichnung_Inhalt=Nichts\r\n"
                   "[GASZAEHLER_Summenzaehler 9]\r\nBedeutung=3\r\nRefString_Inhalt=Neun\r\n");
    // Reading twice gives the module of one read.
    for (int mal = 0; mal < 2; ++mal) {
        // The second read has to start from an empty set and a counter set back; otherwise it
        // would show two meters, or the same meter under a higher number.
        SCOPED_TRACE(mal);
        p.lesen(datei);
        p.modulPListe();
        EXPECT_EQ(p.blockPListe(p.pnr("Einzelzähler")).size(), 1u);
        EXPECT_EQ(p.blockPListe(p.pnr("Summenzähler")).size(), 1u);
        EXPECT_EQ(name("GASZAEHLER1.BEZEICHNUNG"), "Sieben");
        EXPECT_EQ(name("GASZAEHLER1.MAXTIME"), "30 Sek.");
        EXPECT_EQ(name("SUMMENZAEHLER2.BEZEICHNUNG"), "Neun");
    }
    // The new numbers also reach the saved file, and the skipped sections are not carried over.
    const std::string text = gespeichert();
    EXPECT_NE(text.find("[GASZAEHLER_Gaszaehler 1]"), std::string::npos);
    EXPECT_NE(text.find("[GASZAEHLER_Summenzaehler 2]"), std::string::npos);
    EXPECT_EQ(text.find("Gaszaehler 7"), std::string::npos);
    EXPECT_EQ(text.find("Unbekannt"), std::string::npos);
}

TEST_F(GaszaehlerModul, TheGeneralSectionIsNeverARecord) {
    // Whatever meaning it claims, the general record's section is read once,
    // by the general record, and saving and reading again changes nothing.
    const std::string datei = fwtest::TempDatei("allgemein.kvp");
    // Meaning 2 marks a meter elsewhere, so a reader that looked at the meaning alone would create
    // one from this section.
    fwtest::DateiSchreiben(datei, "[GASZAEHLER_Allgemein]\r\nBedeutung=2\r\nAktiv_Inhalt=1\r\n");
    p.lesen(datei);
    p.modulPListe();
    EXPECT_TRUE(p.blockPListe(p.pnr("Einzelzähler")).empty());
    EXPECT_EQ(p.inhalt(p.pnr("Allgemein/Aktiv")), "Ja");
    // The first saved text is the reference: reading it and saving again must give the same bytes,
    // so no extra section may appear on a round trip.
    const std::string einmal = gespeichert();
    const std::string wieder = fwtest::TempDatei("wieder.kvp");
    fwtest::DateiSchreiben(wieder, einmal);
    p.lesen(wieder);
    EXPECT_EQ(gespeichert(), einmal);
}

TEST_F(GaszaehlerModul, ABinaryImageReadsBackInOnePass) {
    // The records are made in the order A, S, U, B, so that creation order and image order differ.
    // The image groups them by kind, which turns B from number 4 into 2, S from 2 into 3 and U
    // from 3 into 4.
    aktivieren();
    ASSERT_TRUE(neu("Einzelzähler", "A"));
    ASSERT_TRUE(neu("Summenzähler", "S"));
    ASSERT_TRUE(neu("Umrechungsfaktoren", "U"));
    ASSERT_TRUE(neu("Einzelzähler", "B"));
    const std::vector<std::uint8_t> bild = p.binaer();
    // 31 bytes for the general record, 338 for each meter, 492 for the sum meter and 249 for the
    // conversion factor: 1448 in all. Records have a fixed size per kind, so a changed layout
    // shows up here.
    EXPECT_EQ(bild.size(), 31u + 338u + 338u + 492u + 249u);

    // Loading afresh drops the records made above, so what is found later can come only from the
    // image.
    ASSERT_TRUE(p.neuLaden());
    p.lesen(leer);
    // Read in image order: the meters first, numbered afresh.
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        // The second pass sets the image onto a module that already holds its records; they must
        // be replaced, not doubled, and the numbering must start at 1 again.
        EXPECT_TRUE(p.setBinaer(bild));
        p.modulPListe();
        EXPECT_EQ(p.binaer(), bild);
        EXPECT_EQ(name("GASZAEHLER1.BEZEICHNUNG"), "A");
        EXPECT_EQ(name("GASZAEHLER2.BEZEICHNUNG"), "B");
        EXPECT_EQ(name("SUMMENZAEHLER3.BEZEICHNUNG"), "S");
        EXPECT_EQ(name("GASBESCHAFFENHEIT4.BEZEICHNUNG"), "U");
        EXPECT_EQ(p.blockPListe(p.pnr("Einzelzähler")).size(), 2u);
    }

    // Keeps the intact 31-byte general record and appends a record the module cannot turn into an
    // object, so the failure falls on the second record.
    std::vector<std::uint8_t> fremd(bild.begin(), bild.begin() + 31);
    const std::uint8_t satz5[] = {0, 0, 0, 0, 5, 0, 0, 0, 0, 0};
    fremd.insert(fremd.end(), std::begin(satz5), std::end(satz5));
    std::string meldung;
    // The answer has to be arranged before the call, because the message box is modal and
    // setBinaer returns only once it is closed. The message names the step that failed.
    fwtest::MeldungBestaetigen(&meldung);
    EXPECT_FALSE(p.setBinaer(fremd));
    EXPECT_NE(meldung.find("BinaerdatenToNeuesObjekt"), std::string::npos) << meldung;

    // Cut short: the record is not taken, nothing crashes.
    std::vector<std::uint8_t> kurz(bild.begin(), bild.begin() + 31 + 100);
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(kurz));
}

} // namespace
} // namespace gztest

namespace gztest {
namespace {

// The older edition with the smaller sum meter limit: a file is read whole.
class GaszaehlerAeltere : public GaszaehlerTest {
protected:
    // This edition's limit is 20 sum meters, against 25 in gaszaehler_105.
    GaszaehlerAeltere() : GaszaehlerTest("gaszaehler_102") {}
};

// The limit binds the dialog, not the reader. All 25 records of the file are kept although 20 is
// the most this edition creates, so no stored data is lost; a further one is refused because the
// count is already past the limit.
TEST_F(GaszaehlerAeltere, AFileAboveTheLimitIsReadWholeTheDialogRefuses) {
    std::string text = "[GASZAEHLER_Allgemein]\r\nAktiv_Inhalt=1\r\n";
    for (int i = 1; i <= 25; ++i) text += "[GASZAEHLER_S" + std::to_string(i) + "]\r\nBedeutung=3\r\n";
    const std::string datei = fwtest::TempDatei("summen.kvp");
    fwtest::DateiSchreiben(datei, text);
    p.lesen(datei);
    p.modulPListe();
    EXPECT_EQ(p.blockPListe(p.pnr("Summenzähler")).size(), 25u);
    TGesehen g;
    EXPECT_FALSE(neu("Summenzähler", "", &g));
    EXPECT_EQ(g.Meldung, "Das Einfügen eines weiteren Summenzählers ist nicht möglich, da die max. Anzahl von 20 "
                         "Summenzählern erreicht ist.");
}

TEST_F(GaszaehlerAeltere, AnImageOfAnotherEditionsSizeIsRefusedWithoutHarm) {
    // A conversion factor record of gaszaehler_105 (249 bytes) is longer than
    // this edition's (180): the rest is no record.
    TPlugin neuere("gaszaehler_105");
    // Both editions are loaded side by side in one process, each with its own descriptor and
    // record sizes.
    ASSERT_TRUE(neuere.geladen());
    const std::string leer105 = fwtest::TempDatei("leer105.kvp");
    // The file switches the module on and holds one conversion factor, so the image is the 31-byte
    // general record plus one 249-byte record.
    fwtest::DateiSchreiben(leer105, "[GASZAEHLER_Allgemein]\r\nAktiv_Inhalt=1\r\n[GASZAEHLER_F]\r\nBedeutung=4\r\n");
    neuere.lesen(leer105);
    const std::vector<std::uint8_t> bild = neuere.binaer();
    ASSERT_EQ(bild.size(), 31u + 249u);
    fwtest::MeldungBestaetigen();
    // Read with this edition's size of 180 bytes, the factor leaves 69 bytes over, which do not
    // form a record, so the call reports failure.
    EXPECT_FALSE(p.setBinaer(bild));
    // The module still works: a file of the module gives its records.
    const std::string allgemein = fwtest::TempDatei("allgemein.kvp");
    fwtest::DateiSchreiben(allgemein, "[GASZAEHLER_Allgemein]\r\nAktiv_Inhalt=1\r\n");
    // The file holds the general section and no factor, so reading it must also clear whatever the
    // refused image left behind.
    p.lesen(allgemein);
    EXPECT_TRUE(p.blockPListe(p.pnr("Umrechungsfaktoren")).empty());
}

// A read replaces the records only when the file holds sections of the module:
// a set without them, read onto a standard, keeps the standard's records.
TEST_F(GaszaehlerModul, AReadReplacesTheRecordsOnlyWhenTheFileHoldsTheModule) {
    // The set holds one meter and one sum meter, so the rule is checked on more than one kind; an
    // empty result from the shared check means it holds.
    EXPECT_EQ(fwtest::DynamischeLeseregelPruefen(p, "[GASZAEHLER_Allgemein]\r\nBedeutung=1\r\nAktiv_Inhalt=1\r\n"
        "[GASZAEHLER_Gaszaehler 7]\r\nBedeutung=2\r\nBezeichnung_Inhalt=Sieben\r\n"
        "[GASZAEHLER_Summenzaehler 9]\r\nBedeutung=3\r\nRefString_Inhalt=Neun\r\n"),
              "");
}

} // namespace
} // namespace gztest
