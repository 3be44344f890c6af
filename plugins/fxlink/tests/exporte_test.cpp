// The deliverable through its exports: protocols made and deleted through
// the dialogs, sets saved and read renumbered, the binary image, the print
// and the import criteria.
#include "fixture.h"
#include "framework/testing/parameterdatei.h"

#include "framework/testing/golden.h"
#include "framework/ukriterien.h"
#include "framework/ulisten.h"

#include <QLabel>

#include <algorithm>

namespace fxlinktest {
namespace {

// Captions as fxlink_105 shows them. They are also the first step of the tree paths below, so a
// changed caption breaks the lookups as well as the title checks.
const char* const kEGO = "EGO-Protokolle";
const char* const kFe09 = "FE09-GC-Protokolle";
const char* const kUniform = "Uniform-Protokolle";
const char* const kERZ = "FE09-ERZ-Protokolle";

// Goes through a temporary file because the print export writes to a path. The text comes back as
// the bytes written, without recoding.
std::string druck(const fwtest::TPlugin& p, int modus) {
    const std::string datei = fwtest::TempDatei("druck.txt");
    p.druckdatei(datei, modus);
    return fwtest::DateiText(datei);
}

// A plain substring search: a caption ending in 1 would also be found inside one ending in 10, so
// callers add a colon, a bracket or a line end where that matters.
bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST_F(FxlinkTest, TheModuleAndItsFiveCollections) {
    EXPECT_EQ(p.modulId(), 19);
    EXPECT_EQ(p.modulBezeichnung(), "Fremdprotokolle");
    std::vector<std::string> titel;
    for (int n : p.modulPListe()) {
        titel.push_back(p.bezeichnung(n));
        EXPECT_EQ(p.inhalt(n), "Neues Protokoll...");
        EXPECT_EQ(p.E().GetHilfeKontext(n), 5);
    }
    // The whole list is compared, so the order of the collections is fixed here along with their
    // number.
    EXPECT_EQ(titel, (std::vector<std::string>{"EGO-Protokolle", "FE09-GC-Protokolle", "Uniform-Protokolle",
                                               "RMG9000-Protokolle", "FE09-ERZ-Protokolle"}));
}

TEST_F(FxlinkTest, NumbersRunOnAfterADeleteAndTheDialogsAnswer) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Neu(kEGO));
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_TRUE(Loeschen("EGO-Protokolle/EGO-Protokoll 2"));
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_TRUE(Neu(kEGO));
    // The freed number 2 is not given out again: the counter stood at 3 after the first loop, and
    // the next protocol gets 4.
    EXPECT_EQ(Protokolle(kEGO), (std::vector<std::string>{"EGO-Protokoll 1", "EGO-Protokoll 3", "EGO-Protokoll 4"}));

    // Cancelled name dialog, No to the delete question, a read-only delete:
    // nothing changes. A read-only set still gets a new protocol.
    EXPECT_FALSE(Neu(kEGO, "x", false));
    EXPECT_FALSE(Loeschen("EGO-Protokolle/EGO-Protokoll 1", 7));
    EXPECT_FALSE(p.dialog(P("EGO-Protokolle/EGO-Protokoll 1"), true));
    EXPECT_EQ(Protokolle(kEGO).size(), 3u);
    // The name replaces the caption, but the protocol still takes number 5 from the counter.
    EXPECT_TRUE(Neu(kEGO, "Nord", true, true));
    EXPECT_EQ(Protokolle(kEGO).back(), "Nord");
    // One counter for every kind.
    EXPECT_TRUE(Neu(kFe09));
    // 6 follows from the 5 that "Nord" took unseen; the cancelled dialog before it used up no
    // number.
    EXPECT_EQ(Protokolle(kFe09), (std::vector<std::string>{"FE09-GC-Protokoll 6"}));
    const int block = P("FE09-GC-Protokolle/FE09-GC-Protokoll 6");
    EXPECT_EQ(p.inhalt(block), "FE09-GC-Protokoll löschen...");
    EXPECT_EQ(p.E().GetHilfeKontext(block), 4);
}

TEST_F(FxlinkTest, TheNameDialogTakesItsCaptionsFromTheKind) {
    struct TFall {
        const char* Sammlung;
        const char* Titel;
    };
    // Two kinds are enough to show that the title follows the collection, while the label stays
    // the same for both.
    for (const TFall& f : {TFall{kEGO, "Neues EGO-Protokoll"}, TFall{kFe09, "Neues FE09-GC-Protokoll"}}) {
        std::string titel, label;
        // The answer has to be in place before p.dialog is called, since the modal dialog does not
        // return until it is closed. The lambda fills the local strings by reference, so they are
        // read after the call.
        fwtest::ModalBeantworten([&](QWidget* w) {
            titel = w->windowTitle().toStdString();
            label = w->findChild<QLabel*>("Label1")->text().toStdString();
            // Ends the dialog with the result of its cancel button, so no protocol is made and the
            // next case starts from the same set.
            qobject_cast<QDialog*>(w)->done(2);
        });
        EXPECT_FALSE(p.dialog(P(f.Sammlung)));
        EXPECT_EQ(titel, f.Titel);
        EXPECT_EQ(label, "Bezeichnung");
    }
}

TEST_F(FxlinkTest, TheNameBecomesCaptionExportNamesAndPrintHeading) {
    ASSERT_TRUE(Neu(kEGO));
    // A name that looks like a format placeholder must come through as plain text everywhere: in
    // the caption, the export names and the print.
    ASSERT_TRUE(Neu(kEGO, "Rhein %s"));
    const std::string exporte = p.exporte();
    // Without a name the channel message carries the bare number ("Kanal 1") while the other
    // exports carry the full caption; with a name both carry the name.
    for (const char* name : {"EGO-Protokoll 1: Rhon", "EGO-Protokoll 1: Hon", "EGO-Protokoll 1: H2",
                             "EGO-Protokoll 1: CO2", "EGO-Protokoll 1: Ordnr", "Kommunikation Kanal 1 gestört",
                             "Rhein %s: Rhon", "Rhein %s: Ordnr", "Kommunikation Kanal Rhein %s gestört"})
        EXPECT_TRUE(enthaelt(exporte, name)) << name;
    EXPECT_EQ(Protokolle(kEGO), (std::vector<std::string>{"EGO-Protokoll 1", "Rhein %s"}));
    const std::string d = druck(p, 1);
    // The heading is the kind followed by the caption, so an unnamed protocol shows its kind
    // twice.
    EXPECT_TRUE(enthaelt(d, "EGO-Protokoll EGO-Protokoll 1")) << d;
    EXPECT_TRUE(enthaelt(d, "EGO-Protokoll Rhein %s")) << d;
}

TEST_F(FxlinkTest, PrintLinesPerKindAndNoBlocksInOtherModes) {
    // An empty set prints nothing even in mode 1, the one that prints protocols below.
    EXPECT_EQ(druck(p, 1), "");
    ASSERT_TRUE(Neu(kEGO, "Ost"));
    ASSERT_TRUE(Neu(kFe09, "GC"));
    const std::vector<std::string> zeilen = fwtest::Zeilen(druck(p, 1));
    // Counts lines by their beginning. The closing semicolon in the argument makes sure that the
    // whole heading matches and not just the start of a longer name.
    auto zaehlen = [&](const std::string& kopf) {
        return std::count_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.rfind(kopf, 0) == 0; });
    };
    // These counts are the printed parameters of an EGO and an Fe09 protocol; an item added to or
    // taken from the print of either kind changes them.
    EXPECT_EQ(zaehlen("Fremdprotokolle;EGO-Protokoll Ost;"), 27);
    EXPECT_EQ(zaehlen("Fremdprotokolle;FE09-GC-Protokoll GC;"), 5);
    // The name already stands in the heading of every line and must not appear as a parameter of
    // its own.
    for (const std::string& z : zeilen) EXPECT_FALSE(enthaelt(z, ";Bezeichnung;")) << z;
    // The print uses a single-byte character set, so the ö is the byte F6. The literal is split
    // there by its escape and would not match if typed as UTF-8.
    EXPECT_TRUE(std::find(zeilen.begin(), zeilen.end(), "Fremdprotokolle;EGO-Protokoll Ost;Telegrammverz\xF6gerung;0 ms") != zeilen.end());
    for (int modus : {0, 2}) EXPECT_EQ(druck(p, modus), "") << modus;
}

TEST_F(FxlinkTest, EGOImportCriteriaAsACaseTable) {
    ASSERT_TRUE(Neu(kEGO));
    const std::string b = "EGO-Protokolle/EGO-Protokoll 1/";
    struct TFall {
        const char* Parameter;
        std::vector<std::pair<const char*, const char*>> Export;
        bool Angeboten;
    };
    // Each row describes an invented export and says whether the parameter may offer it. Vn asks
    // for type 1 and size 1007: the first row passes and its unit is not looked at, the second
    // fails on the type, the third on the size.
    const TFall faelle[] = {
        {"Vn", {{"Datentyp", "1"}, {"Groesse", "1007"}, {"Einheit", "9"}}, true},
        {"Vn", {{"Datentyp", "3"}, {"Groesse", "1007"}, {"Einheit", "9"}}, false},
        {"Vn", {{"Datentyp", "1"}, {"Groesse", "1005"}, {"Einheit", "7"}}, false},
        {"E gestört", {{"Datentyp", "1"}, {"Groesse", "1005"}}, true},
        {"Alarm", {{"Datentyp", "5"}, {"Groesse", "0"}, {"Einheit", "0"}}, true},
        {"Alarm", {{"Datentyp", "5"}, {"Groesse", "1007"}, {"Einheit", "9"}}, true},
        {"Alarm", {{"Datentyp", "3"}}, false},
        {"QE", {{"Datentyp", "3"}, {"Groesse", "1010"}}, true},
        {"Ersatzwert Hon", {{"Datentyp", "3"}, {"Groesse", "1003"}}, false},
        {"verwende seriellen Kanal", {{"Datentyp", "7"}, {"Art", "6"}, {"Prot", "SER"}}, true},
        {"verwende seriellen Kanal", {{"Datentyp", "7"}, {"Art", "6"}, {"Prot", "TCP"}}, false},
    };
    // The criteria object plays the export and the parameter's query is the condition, split into
    // its lines. Swapping the two would let a narrow export match a wide query wrongly.
    for (const TFall& f : faelle) {
        fw::TKriterien k;
        for (const auto& [name, wert] : f.Export) k.SetKriterium(name, wert);
        const std::string abfrage = p.moeglicheInhalte(P(b + f.Parameter));
        EXPECT_EQ(k.Erfuellt(fw::ZeilenZerlegen(abfrage)), f.Angeboten) << f.Parameter << " / " << abfrage;
    }
    // The table can't show a criterion that no row varies, so two queries are also compared word
    // for word.
    EXPECT_EQ(p.moeglicheInhalte(P(b + "Vn")), "Datentyp=1\r\nGroesse=1007\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P(b + "Alarm")), "Datentyp=5\r\n");
    // The telegram delay: shown in ms, the 16-bit range.
    const int verz = P(b + "Telegrammverzögerung");
    // The highest accepted value is set first, so the next step starts from the limit.
    p.setInhalt(verz, "65535");
    EXPECT_EQ(p.inhalt(verz), "65535 ms");
    p.setInhalt(verz, "65536");
    // The result is the same whether 65536 is refused or cut down, so this fixes the upper limit
    // and not the way it is kept.
    EXPECT_EQ(p.inhalt(verz), "65535 ms");
}

TEST_F(FxlinkTest, TwoFe09ProtocolsBindTheirOwnSerialChannel) {
    ASSERT_TRUE(Neu(kFe09));
    ASSERT_TRUE(Neu(kFe09));
    // Both numbers are looked up once and stay usable, because setting a content adds or removes
    // no entry.
    const int a = P("FE09-GC-Protokolle/FE09-GC-Protokoll 1/verwende seriellen Kanal");
    const int b = P("FE09-GC-Protokolle/FE09-GC-Protokoll 2/verwende seriellen Kanal");
    p.setInhalt(b, "3.17.0");
    EXPECT_EQ(p.inhalt(b), "3.17.0");
    // The second protocol is set first and the first one must still be unbound. If both shared one
    // item, this line would show 3.17.0.
    EXPECT_EQ(p.inhalt(a), "0.0.0");
    p.setInhalt(a, "3.18.0");
    EXPECT_EQ(p.inhalt(a), "3.18.0");
    EXPECT_EQ(p.inhalt(b), "3.17.0");
}

TEST_F(FxlinkTest, ASetSavesReopensRenumberedAndSavesTheSameAgain) {
    ASSERT_TRUE(Neu(kEGO, "Alt"));
    ASSERT_TRUE(Neu(kFe09, "GC Nord"));
    ASSERT_TRUE(Neu(kEGO));
    // Deleting number 1 leaves a gap: "GC Nord" keeps 2 and the unnamed EGO protocol keeps 3,
    // which is what the first file must hold.
    ASSERT_TRUE(Loeschen("EGO-Protokolle/Alt"));
    p.setInhalt(P("EGO-Protokolle/EGO-Protokoll 3/Baudrate"), "19200");
    p.setInhalt(P("FE09-GC-Protokolle/GC Nord/Parity"), "1");
    // Taken before the reload, because the captions of unnamed protocols change with their
    // numbers.
    const std::string exporteVorher = p.exporte();
    const std::string erste = Gespeichert();
    EXPECT_TRUE(enthaelt(erste, "[FX-LINK_EGOProtokoll 3]"));
    EXPECT_TRUE(enthaelt(erste, "[FX-LINK_FE09Protokoll 2]"));

    // Read into a fresh library: numbered anew in file order (the EGO
    // protocols are written first).
    ASSERT_TRUE(p.neuLaden());
    Oeffnen(erste);
    // The protocol saved as 3 is the first section read, and the counter of a fresh library starts
    // at 1. Its path below therefore differs from the one used before saving.
    EXPECT_EQ(Protokolle(kEGO), (std::vector<std::string>{"EGO-Protokoll 1"}));
    EXPECT_EQ(Protokolle(kFe09), (std::vector<std::string>{"GC Nord"}));
    EXPECT_EQ(p.inhalt(P("EGO-Protokolle/EGO-Protokoll 1/Baudrate")), "19200 Baud");
    EXPECT_EQ(p.inhalt(P("FE09-GC-Protokolle/GC Nord/Parity")), "ungerade");
    const std::string zweite = Gespeichert();
    EXPECT_TRUE(enthaelt(zweite, "[FX-LINK_EGOProtokoll 1]"));
    // The 2 comes from the second place in the file and not from the section name, though both
    // happen to agree here.
    EXPECT_TRUE(enthaelt(zweite, "[FX-LINK_FE09Protokoll 2]"));
    EXPECT_FALSE(enthaelt(zweite, "[FX-LINK_EGOProtokoll 3]"));

    ASSERT_TRUE(p.neuLaden());
    Oeffnen(zweite);
    // From the second save on, the numbers already follow the file order, so the text must be
    // identical. The first and second saves can't be compared this way, since section 3 became 1.
    EXPECT_EQ(Gespeichert(), zweite);
    // The data-point ids stay with the items, so the export numbers' ids do.
    auto ids = [](const std::string& text) {
        std::vector<std::string> l;
        for (const std::string& z : fwtest::Zeilen(text))
            if (enthaelt(z, "_DPId=")) l.push_back(z.substr(z.find('=')));
        return l;
    };
    // The helper cuts everything before the equals sign and keeps the line order, so the values
    // are compared in sequence without regard to the item names.
    EXPECT_EQ(ids(zweite), ids(erste));
    // Just the number of exports is compared: the names of the unnamed protocol went from 3 to 1.
    EXPECT_EQ(fwtest::Zeilen(p.exporte()).size(), fwtest::Zeilen(exporteVorher).size());
}

TEST_F(FxlinkTest, SectionsAreReadInFileOrderAndForeignOnesSkipped) {
    // Numbers are given out in the order of accepted sections: Fe09 gets 1, Uniform 2 and the last
    // EGO section 3, whatever their names say. The lower-case prefix, the unknown meaning 9, the
    // missing meaning and the value section without its protocol are passed over and use up no
    // number. The unknown key in the last section does not stop that section from being read.
    Oeffnen("[FX-LINK_FE09Protokoll 4]\nBedeutung=3\nSerBaudrate_Inhalt=9600\n"
            "[fx-link_EGOProtokoll 1]\nBedeutung=2\n"
            "[FX-LINK_Fremd]\nBedeutung=9\n"
            "[FX-LINK_OhneBedeutung]\nSerBaudrate_Inhalt=2400\n"
            "[FX-LINK_UniformProtokoll 1]\nBedeutung=4\n"
            "[FX-LINK_RMG9000Protokoll 1_Wert]\nBedeutung=6\n"
            "[FX-LINK_EGOProtokoll 2]\nBedeutung=2\nSerBaudrate_Inhalt=38400\nUnsinn=1\n");
    EXPECT_EQ(Protokolle(kFe09), (std::vector<std::string>{"FE09-GC-Protokoll 1"}));
    EXPECT_EQ(Protokolle(kEGO), (std::vector<std::string>{"EGO-Protokoll 3"}));
    EXPECT_GE(p.pnr("FE09-GC-Protokolle/FE09-GC-Protokoll 1/Baudrate"), 0);
    EXPECT_EQ(p.inhalt(P("FE09-GC-Protokolle/FE09-GC-Protokoll 1/Baudrate")), "9600 Baud");
    EXPECT_EQ(p.inhalt(P("EGO-Protokolle/EGO-Protokoll 3/Baudrate")), "38400 Baud");
    EXPECT_EQ(Protokolle(kUniform), (std::vector<std::string>{"Uniform-Protokoll 2"}));
    // The save writes the new numbers, so the 4 of the first section is gone from the file.
    const std::string datei = Gespeichert();
    EXPECT_TRUE(enthaelt(datei, "[FX-LINK_FE09Protokoll 1]"));
    EXPECT_TRUE(enthaelt(datei, "[FX-LINK_EGOProtokoll 3]"));
    EXPECT_TRUE(enthaelt(datei, "[FX-LINK_UniformProtokoll 2]"));
}

// Writes 32 bytes to a line so that a difference in the golden file points to a place in the
// image. The 5,894 bytes of the fixture give 184 full lines and 6 bytes in the last one.
std::string hex(const std::vector<std::uint8_t>& b) {
    static const char* z = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < b.size(); ++i) {
        s += z[b[i] >> 4];
        s += z[b[i] & 15];
        s += (i % 32 == 31) ? '\n' : ' ';
    }
    return s + "\n";
}

TEST_F(FxlinkTest, TheImageRoundTripsAgainstItsFixture) {
    ASSERT_TRUE(Neu(kEGO, "Ost"));
    ASSERT_TRUE(Neu(kFe09, "GC"));
    p.setInhalt(P("EGO-Protokolle/Ost/Telegrammverzögerung"), "250");
    const std::vector<std::uint8_t> bild = p.binaer();
    // One term for each protocol, EGO first. Checking the size before the bytes tells a changed
    // record length apart from a changed value.
    EXPECT_EQ(bild.size(), 767u + 5127u);
    fwtest::GoldenVergleichen(KIVO_FXLINK_GOLDEN, "bild_ego_fe09", hex(bild));
    // Kept before the reload, which discards the protocols this tree describes.
    const std::string baum = p.baum();

    // Read into a fresh library: the same protocols, image and tree.
    ASSERT_TRUE(p.neuLaden());
    // The fresh library gets an empty set first, so everything compared afterwards comes from the
    // image alone.
    Oeffnen("");
    EXPECT_TRUE(p.setBinaer(bild));
    // Writing the image again must give the same bytes, names and the changed delay included.
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(p.baum(), baum);
}

TEST_F(FxlinkTest, BadImagesAreRefusedWithoutHarm) {
    ASSERT_TRUE(Neu(kEGO));
    const std::vector<std::uint8_t> bild = p.binaer();
    // Starts empty, so the refused images meet a set without any protocol that a value record
    // could belong to.
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    // Shorter than a record head, and cut inside the record.
    for (std::size_t laenge : {std::size_t{5}, std::size_t{300}}) {
        // A refusal shows a message, and its confirmation is arranged anew before each attempt
        // because the call waits for it.
        fwtest::MeldungBestaetigen();
        EXPECT_FALSE(p.setBinaer({bild.begin(), bild.begin() + static_cast<std::ptrdiff_t>(laenge)})) << laenge;
    }
    // A value record (6) with no RMG9000 protocol before it is not claimed.
    std::vector<std::uint8_t> wert = bild;
    // Byte 4 holds the meaning of the first record: the 2 of an EGO protocol becomes 6, while the
    // length and the rest stay intact. The refusal therefore rests on the meaning and not on a
    // damaged record.
    wert[4] = 6;
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(wert));
    // The library must still answer after three refusals.
    EXPECT_GE(p.modulId(), 0);
}

// The deliverable's snapshot: tree, records and sizes, every export with
// the queries that offer it, for a set with one protocol of each kind.
TEST_F(FxlinkTest, Snapshot) {
    ASSERT_TRUE(Neu(kEGO));
    ASSERT_TRUE(Neu(kFe09));
    // Three queries ask for a data type alone; the last two add a size or a unit to type 3 and so
    // show which exports a second criterion removes.
    const std::vector<std::string> abfragen = {"Datentyp=3", "Datentyp=4", "Datentyp=5",
                                               "Datentyp=3\r\nGroesse=1006", "Datentyp=3\r\nEinheit=6"};
    // The image size is part of the text, so a changed record length shows up even where the tree
    // stays the same.
    fwtest::GoldenVergleichen(KIVO_FXLINK_GOLDEN, "fxlink_105",
                              "# tree\n" + p.baum() + "# records (" + std::to_string(p.binaer().size()) +
                                  " bytes)\n" + p.objText() + "\n# exports\n" + fwtest::ExportSchnappschuss(p, abfragen));
}

// The 279 names of an Fe09 protocol without and with a Bezeichnung.
TEST_F(FxlinkTest, Fe09ExportNamesWithAndWithoutABezeichnung) {
    ASSERT_TRUE(Neu(kFe09));
    // The second protocol is the one examined. The first stays unnamed and shows that naming one
    // leaves the other's exports alone.
    ASSERT_TRUE(Neu(kFe09));
    const int bez = P("FE09-GC-Protokolle/FE09-GC-Protokoll 2/Bezeichnung");
    auto namen = [&] {
        std::string s;
        int n = 0;
        for (const std::string& z : fwtest::Zeilen(p.exporte())) {
            // Drops the leading field of the export line, so the golden files hold names without
            // numbers that shift with the set.
            const std::string name = z.substr(z.find(' ') + 1);
            // Two tests are needed to leave out the first protocol, because its channel message
            // holds the number but not the caption.
            if (enthaelt(name, "FE09-GC-Protokoll 1") || enthaelt(name, "Kanal 1 ")) continue;
            s += name + "\n";
            ++n;
        }
        // EXPECT is required inside this lambda: an ASSERT returns without a value and would not
        // compile where a string is returned.
        EXPECT_EQ(n, 279);
        return s;
    };
    const std::string ohne = namen();
    // The line end added to each name makes the match stop where the name stops, so a longer name
    // with the same beginning does not count.
    for (const char* name : {"FE09-GC-Protokoll 2: Status GCTime", "FE09-GC-Protokoll 2: Messgaswerte Strom 2 Hon",
                             "FE09-GC-Protokoll 2: Messgaswerte Strom 4 Momentanwerte C6H14+",
                             "FE09-GC-Protokoll 2: Kalibriergaswerte Polynom-Koeffizient C C3H8",
                             "Kommunikation Kanal 2 gestört"})
        EXPECT_TRUE(enthaelt(ohne, std::string(name) + "\n")) << name;
    fwtest::GoldenVergleichen(KIVO_FXLINK_GOLDEN, "fe09_namen_ohne", ohne);
    // The number in bez is still valid after the export list was read, and the same lambda now
    // collects the renamed set.
    p.setInhalt(bez, "GC %s");
    const std::string mit = namen();
    for (const char* name : {"GC %s: Status GCTime", "GC %s: Messgaswerte Strom 2 Hon", "Kommunikation Kanal GC %s gestört"})
        EXPECT_TRUE(enthaelt(mit, std::string(name) + "\n")) << name;
    fwtest::GoldenVergleichen(KIVO_FXLINK_GOLDEN, "fe09_namen_mit", mit);
}

TEST_F(FxlinkTest, UniformNameReplacesTheCaptionPathNumbersStay) {
    ASSERT_TRUE(Neu(kEGO));
    ASSERT_TRUE(Neu(kUniform));
    // 2 because the EGO protocol made before it took 1 from the shared counter.
    EXPECT_EQ(Protokolle(kUniform), (std::vector<std::string>{"Uniform-Protokoll 2"}));
    const int block = P("Uniform-Protokolle/Uniform-Protokoll 2");
    EXPECT_EQ(p.inhalt(block), "Uniform-Protokoll löschen...");
    EXPECT_EQ(p.E().GetHilfeKontext(block), 6);
    const std::string vorher = p.exporte();
    for (const char* name : {"Uniform-Protokoll 2: QBase", "Uniform-Protokoll 2: ValidSamples Pfad 3",
                             "Uniform-Protokoll 2: Diagnosebits Pfad 5", "Kommunikation Kanal 2 gestört"})
        EXPECT_TRUE(enthaelt(vorher, name)) << name;
    // The path still uses the old caption here; from the next line on the protocol is found under
    // "Nord".
    p.setInhalt(P("Uniform-Protokolle/Uniform-Protokoll 2/Bezeichnung"), "Nord");
    EXPECT_EQ(Protokolle(kUniform), (std::vector<std::string>{"Nord"}));
    const std::string nachher = p.exporte();
    for (const char* name : {"Nord: QBase", "Nord: ValidSamples Pfad 3", "Nord: Diagnosebits Pfad 5",
                             "Kommunikation Kanal Nord gestört"})
        EXPECT_TRUE(enthaelt(nachher, name)) << name;
    // The colon limits the check to export names, where the old caption must be gone; the path
    // numbers such as "Pfad 3" stay.
    EXPECT_FALSE(enthaelt(nachher, "Uniform-Protokoll 2:"));
    const int baud = P("Uniform-Protokolle/Nord/Baudrate");
    const std::string wahl = p.moeglicheInhalte(baud);
    std::size_t pos = 0;
    // Each search starts where the last hit was, so the choices must appear in this order. After a
    // miss the position stays, and the remaining choices are still checked.
    for (const char* w : {"<ungültig>", "1200 Baud", "2400 Baud", "4800 Baud", "9600 Baud", "19200 Baud", "38400 Baud"}) {
        const std::size_t n = wahl.find(w, pos);
        EXPECT_NE(n, std::string::npos) << w << " in " << wahl;
        if (n != std::string::npos) pos = n;
    }
    const std::string d = druck(p, 1);
    EXPECT_TRUE(enthaelt(d, "Uniform-Protokoll Nord")) << d;
}

TEST_F(FxlinkTest, Fe09ERZBaudRateLastAndADeleteAskedFirst) {
    ASSERT_TRUE(Neu(kERZ));
    const std::string block = "FE09-ERZ-Protokolle/FE09-ERZ-Protokoll 1";
    std::vector<std::string> zeilen;
    for (int k : p.blockPListe(P(block))) zeilen.push_back(p.bezeichnung(k));
    // The position is tested apart from the count, so a sixth entry in the wrong place is noticed
    // too.
    EXPECT_EQ(zeilen.back(), "Baudrate");
    EXPECT_EQ(zeilen.size(), 6u);
    EXPECT_TRUE(enthaelt(p.exporte(), "FE09-ERZ-Protokoll 1: Ordnr"));
    const std::size_t exporte = fwtest::Zeilen(p.exporte()).size();
    // Answer 7 is No. The number of exports is compared as well, since a half-done delete could
    // leave the tree intact and still drop them.
    EXPECT_FALSE(Loeschen(block, 7));
    EXPECT_EQ(fwtest::Zeilen(p.exporte()).size(), exporte);
    EXPECT_TRUE(Loeschen(block));
    EXPECT_TRUE(Protokolle(kERZ).empty());
    // The 35 exports of one FE09-ERZ protocol leave together with it.
    EXPECT_EQ(fwtest::Zeilen(p.exporte()).size(), exporte - 35);
}

TEST_F(FxlinkTest, RMG9000BaudRatesAndTelegramTimeout) {
    ASSERT_TRUE(Neu("RMG9000-Protokolle"));
    const std::string block = "RMG9000-Protokolle/RMG9000-Protokoll 1/";
    const std::string wahl = p.moeglicheInhalte(P(block + "Baudrate"));
    EXPECT_TRUE(enthaelt(wahl, "4800 Baud")) << wahl;
    // This kind has its own choice of rates: the 1200 Baud that a Uniform protocol offers is
    // missing here.
    EXPECT_FALSE(enthaelt(wahl, "1200 Baud")) << wahl;
    const int timeout = P(block + "Telegramm-Verzögerung");
    // Starting from 250 and not from the limit shows that bad input is refused: a value cut to the
    // range would read 65535 or 0 instead.
    p.setInhalt(timeout, "250");
    EXPECT_EQ(p.inhalt(timeout), "250 ms");
    for (const char* falsch : {"x", "65536", "-1"}) {
        p.setInhalt(timeout, falsch);
        EXPECT_EQ(p.inhalt(timeout), "250 ms") << falsch;
    }
    EXPECT_TRUE(enthaelt(p.exporte(), "Kommunikation Kanal 1 gestört"));
}

// Every deliverable loads; its collections and the Fe09 caption of its row.
TEST(Deliverables, AllSixLoadWithTheirCollections) {
    struct TFall {
        const char* Name;
        std::size_t Sammlungen;
        const char* Fe09;
    };
    // The counts follow from the flags of the editions: EGO and Fe09 are in all six, Uniform and
    // RMG9000 are missing in fxlink, and FE09-ERZ came with fxlink_104_e.
    const TFall faelle[] = {
        {"fxlink_105", 5, "FE09-GC-Protokolle"}, {"fxlink_104_e", 5, "FE09-GC protocols"},
        {"fxlink_103_e", 4, "Fe09 protocols"},   {"fxlink_102", 4, "Fe09-Protokolle"},
        {"fxlink_101", 4, "Fe09-Protokolle"},    {"fxlink", 2, "Fe09-Protokolle"},
    };
    for (const TFall& f : faelle) {
        // Each pass has its own plug-in object, which is gone before the next deliverable is
        // loaded.
        fwtest::TPlugin p(f.Name);
        ASSERT_TRUE(p.geladen()) << f.Name << ": " << p.fehler();
        fwtest::SetOeffnen(p, "");
        const std::vector<int> l = p.modulPListe();
        // Has to be an ASSERT, because the next line reads the second element of the list.
        ASSERT_EQ(l.size(), f.Sammlungen) << f.Name;
        // Index 1 is Fe09 in every edition, since the two kinds without a flag stand first.
        EXPECT_EQ(p.bezeichnung(l[1]), f.Fe09) << f.Name;
    }
}

// A read replaces the records only when the file holds sections of the module:
// a set without them, read onto a standard, keeps the standard's records.
TEST_F(FxlinkTest, AReadReplacesTheRecordsOnlyWhenTheFileHoldsTheModule) {
    // The helper returns a text; an empty one means that the rule held, and any other appears in
    // the failure output.
    EXPECT_EQ(fwtest::DynamischeLeseregelPruefen(p, "[FX-LINK_EGOProtokoll 7]\r\nBedeutung=3\r\n"
        "[FX-LINK_FE09Protokoll 2]\r\nBedeutung=2\r\n"),
              "");
}

} // namespace
} // namespace fxlinktest
