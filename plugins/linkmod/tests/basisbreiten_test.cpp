// Register base widths through the exports: the dialog with its live check,
// the overlap checks of the values inside and beside a range, the protocol
// step, files and images.
#include "fixture.h"

#include <QLabel>

namespace {

using linktest::klicken;
using linktest::LinkTest;
using fwtest::Zeilen;

// The marker is part of the caption, so this path resolves only while the channel is invalid and
// has no designation of its own, as in the files built below.
const std::string kKanal = "Kanäle/Kanal 1 <UNGÜLTIG>";

// A channel of that protocol (master) with base widths (DB, DW, count, width)
// and import values (DB, DW, type), numbered in that order.
struct TBreite {
    // Anzahl is a count of registers, not the last one: first register 295 with count 10 is shown
    // as 295-304. Id 1 gives a 32-bit range, 2 a 64-bit one.
    int DB, DW, Anzahl, Id;
};
struct TWert {
    int DB, DW, Typ;
};
// Widths and values share one running number and the widths come first, so with one width the
// first value is record 2 and carries the caption "Messwert 2".
std::string datei(int Protokoll, std::initializer_list<TBreite> Breiten, std::initializer_list<TWert> Werte = {}) {
    std::string t = "[HX-LNK_K1]\r\nRefNr=1\r\nBedeutung=14\r\nRK512_Inhalt=" + std::to_string(Protokoll) +
                    "\r\nMasterSlave_Inhalt=1\r\n";
    int n = 1;
    for (const TBreite& b : Breiten)
        t += "[HX-LNK_K1_Basisbreite " + std::to_string(n++) + "]\r\nBedeutung=15\r\nRangeDB_Inhalt=" +
             std::to_string(b.DB) + "\r\nRangeDW_Inhalt=" + std::to_string(b.DW) + "\r\nRangeWidth_Inhalt=" +
             std::to_string(b.Anzahl) + "\r\nIdBasisbreite_Inhalt=" + std::to_string(b.Id) + "\r\n";
    for (const TWert& w : Werte)
        t += "[HX-LNK_K1_ImportMesswert " + std::to_string(n++) + "]\r\nBedeutung=8\r\nRegisterDB_Inhalt=" +
             std::to_string(w.DB) + "\r\nRegisterDW_Inhalt=" + std::to_string(w.DW) + "\r\nRegistertyp_Inhalt=" +
             std::to_string(w.Typ) + "\r\n";
    return t;
}

// Captions of the children of a list of channel 1, in list order.
std::vector<std::string> liste(LinkTest& t, fwtest::TPlugin& p, const std::string& Name) {
    std::vector<std::string> l;
    for (int nr : p.blockPListe(p.pnr(kKanal + "/" + Name))) l.push_back(p.bezeichnung(nr));
    (void)t;
    return l;
}

// The first half creates ranges through the dialog, the table then probes the live check against
// them, and the end proves that the probes left nothing behind.
TEST_F(LinkTest, BaseWidthsAreMadeInTheDialogAndRefuseOverlaps) {
    laden();
    // The value is record 1, so the two ranges made in the dialog become records 2 and 3.
    lesen(datei(2, {}, {{1, 300, 3}}));
    const int neu = pnr(kKanal + "/Basisbreiten");
    EXPECT_TRUE(sichtbar(kKanal + "/Basisbreiten"));
    // The higher range is entered first, yet the list shows 100-149 before 150-199: it is sorted
    // by register, not by creation.
    linktest::BasisbreiteEintragen("1", "150", "199", true);
    ASSERT_TRUE(p().dialog(neu));
    linktest::BasisbreiteEintragen("1", "100", "149", true);
    ASSERT_TRUE(p().dialog(neu));
    EXPECT_EQ(liste(*this, p(), "Basisbreiten"),
              (std::vector<std::string>{"32 Bit [ 1 : 100-149 ]", "32 Bit [ 1 : 150-199 ]"}));

    struct Fall {
        const char *DB, *Von, *Bis, *Meldung;
        bool Ok;
    };
    // Overlap counts within one DB, so 140-160 is refused in DB 1 and accepted in DB 2. In DB 1 it
    // touches both ranges, and the message names 150-199, which was made first. 290-310 is refused
    // because the value starts at 300. 65536 is refused both as a register and as a DB.
    const Fall faelle[] = {
        {"1", "140", "160", "Überlappung mit Basisbreite 32 Bit [ 1 : 150-199 ]", false},
        {"1", "120", "140", "Überlappung mit Basisbreite 32 Bit [ 1 : 100-149 ]", false},
        {"2", "140", "160", "", true},
        {"1", "290", "310", "Überlappung mit Import-Wert Importwert Messwert 1", false},
        {"1", "200", "65536", "Eingabe ungültig!", false},
        {"65536", "1", "2", "Eingabe ungültig!", false},
        {"1", "20", "10", "Eingabe ungültig!", false},
        {"1", "x", "10", "Eingabe ungültig!", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.DB) + "/" + f.Von + "-" + f.Bis);
        linktest::TGesehen g;
        linktest::BasisbreiteEintragen(f.DB, f.Von, f.Bis, false, &g);
        // The dialog is left without accepting, so even the valid DB 2 entry returns false; the
        // verdict of the live check is in g.
        EXPECT_FALSE(p().dialog(neu));
        EXPECT_EQ(g.Meldung, f.Meldung);
        EXPECT_EQ(g.Ok, f.Ok);
    }
    // Saved in creation order; the records are read back the same.
    const std::string text = speichern();
    const std::vector<std::uint8_t> bild = p().binaer();
    // Base widths are written ahead of values despite their higher numbers, and no fourth record
    // exists, so no probe created a range.
    EXPECT_EQ(linktest::Sektionen(text), (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_Basisbreite 2",
                                                                   "HX-LNK_K1_Basisbreite 3",
                                                                   "HX-LNK_K1_ImportMesswert 1"}));
    ASSERT_TRUE(p().neuLaden());
    lesen(text);
    EXPECT_EQ(p().binaer(), bild);
}

TEST_F(LinkTest, ARangeHoldingAValueIsLockedAndRKHidesTheList) {
    laden();
    lesen(datei(2, {{1, 295, 10, 1}, {1, 400, 1, 2}}, {{1, 300, 3}}));
    EXPECT_EQ(liste(*this, p(), "Basisbreiten"),
              (std::vector<std::string>{"32 Bit [ 1 : 295-304 ]", "64 Bit [ 1 : 400 ]"}));
    // The range 295-304 holds the value at register 300, which locks it.
    const int erste = p().blockPListe(pnr(kKanal + "/Basisbreiten")).at(0);
    linktest::TGesehen g;
    // Accepting is requested, but the dialog still returns false because Ok, delete and the fields
    // are all disabled.
    linktest::BasisbreiteEintragen(nullptr, nullptr, nullptr, true, &g);
    EXPECT_FALSE(p().dialog(erste));
    EXPECT_EQ(g.Meldung, "Änderungen nur ohne enthaltene Werte!");
    EXPECT_FALSE(g.Ok);
    EXPECT_FALSE(g.Loeschen);
    EXPECT_FALSE(g.Felder);

    // Deleting the second through its dialog.
    const int zweite = p().blockPListe(pnr(kKanal + "/Basisbreiten")).at(1);
    // Both answers must be queued before dialog() is called, since the modal dialog blocks: first
    // the click on delete, then the confirmation message.
    fwtest::ModalBeantworten([](QWidget* w) { klicken(w, "cPbDelete"); });
    fwtest::MeldungBestaetigen();
    EXPECT_TRUE(p().dialog(zweite));
    EXPECT_EQ(liste(*this, p(), "Basisbreiten"), (std::vector<std::string>{"32 Bit [ 1 : 295-304 ]"}));

    // RK512 hides the list, renames the ranges' rows and resets a first register above 255.
    setzen(kKanal + "/Protokoll <UNGÜLTIG>/Protokoll", "1");
    // Hidden does not mean removed: the lines below still reach the remaining range through the
    // same path. Its first register 295 exceeds 255 and becomes 0.
    EXPECT_FALSE(sichtbar(kKanal + "/Basisbreiten"));
    EXPECT_EQ(wert("BASISBREITE1.RANGE_DW"), "0");
    const std::vector<int> k = p().blockPListe(p().blockPListe(pnr(kKanal + "/Basisbreiten")).at(0));
    EXPECT_EQ(p().bezeichnung(k.at(0)), "Register-DB");
    EXPECT_EQ(p().bezeichnung(k.at(1)), "Register-DW");
}

// Inside the 32-bit range a register holds 32 bits, so a DWord takes one and a Double two
// (109-110). Outside, registers hold 16 bits: a DWord takes two (99-100), a Double four (100-103).
// A value that crosses either edge of the range is marked invalid.
TEST_F(LinkTest, ValuesCountTheirRegistersInTheirBaseWidth) {
    laden();
    struct Fall {
        const char* Name;
        int Protokoll;
        TWert Wert;
        const char* Text;
        bool Gueltig;
    };
    // A 32-bit range 100 to 109 in DB 1.
    const Fall faelle[] = {
        {"DWord at the last register fits", 2, {1, 109, 2}, "[ 1 : 109 ]", true},
        {"Double at the last register runs out", 2, {1, 109, 4}, "[ 1 : 109-110 ]", false},
        {"Word just below fits", 2, {1, 99, 1}, "[ 1 : 99 ]", true},
        {"DWord just below runs in", 2, {1, 99, 2}, "[ 1 : 99-100 ]", false},
        {"other slave is outside", 2, {2, 100, 4}, "[ 2 : 100-103 ]", true},
        {"3964R Float inside", 0, {1, 100, 3}, "[ 100 ]", true},
        {"3964R Float outside", 0, {1, 10, 3}, "[ 10-11 ]", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        ASSERT_TRUE(p().neuLaden());
        lesen(datei(f.Protokoll, {{1, 100, 10, 1}}, {f.Wert}));
        const std::vector<std::string> l = liste(*this, p(), "Import-Werte");
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], std::string(f.Gueltig ? "" : " <UNGÜLTIG> ") + "Importwert Messwert 2");
        // Just the start is compared, so whatever the display shows after the register span is
        // left open.
        EXPECT_EQ(wert("IMP_MESSWERT2.ANZEIGE").substr(0, std::string(f.Text).size()), f.Text);
    }
}

// 100 with count 50 ends at 149 and 140 with count 20 ends at 159, so they share 140-149. The
// dialog refuses such a range, whereas loading keeps both and marks both; register 7 stays
// unmarked.
TEST_F(LinkTest, OverlappingRangesFromAFileAreMarkedAndKept) {
    laden();
    lesen(datei(2, {{1, 100, 50, 1}, {1, 140, 20, 2}, {1, 7, 1, 2}}));
    EXPECT_EQ(liste(*this, p(), "Basisbreiten"),
              (std::vector<std::string>{"64 Bit [ 1 : 7 ]", " <UNGÜLTIG> 32 Bit [ 1 : 100-149 ]",
                                        " <UNGÜLTIG> 64 Bit [ 1 : 140-159 ]"}));
    // A base-width record: head and four items, 43 bytes, after the channel's 232.
    EXPECT_EQ(p().binaer().size(), 232u + 3 * 43);
    const std::vector<std::uint8_t> bild = p().binaer();
    ASSERT_TRUE(p().neuLaden());
    // The marked ranges do not make the image invalid: it loads successfully and is reproduced
    // byte for byte.
    EXPECT_TRUE(p().setBinaer(bild));
    EXPECT_EQ(p().binaer(), bild);
    EXPECT_EQ(liste(*this, p(), "Basisbreiten").size(), 3u);
}

} // namespace
