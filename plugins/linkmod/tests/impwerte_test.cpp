// Import values through the exports: the sorted list, captions and register
// texts under each protocol, the mask, the register checks, their export data
// points and the clip bounds.
#include "fixture.h"

#include "framework/testing/fakehost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <array>

namespace {

using linktest::LinkTest;
using fwtest::Zeilen;

// A channel of that protocol code with import values given as
// kind (0 to 3 import, 4 to 7 export), number, DB, DW, type and more keys.
struct TWert {
    // The fields in this order let a test write a value as a bare brace list: {0, 1, 5, 10, 2} is
    // the section ImportMeldung 1 with DB 5, DW 10 and type 2, which the list then shows as [ 5 :
    // 10-11 ]. Nummer only names the section; the position in the list comes from the address.
    int Art, Nummer, DB, DW, Typ;
    // Appended unchanged after the fixed keys, so each key in it has to bring its own line end;
    // without it the next section header would stick to the value.
    std::string Zusatz = {};
};
// Builds the text of a file with one channel, K1, and its values in the order given. That order is
// also the reading order, which decides the creation order the tests rely on.
std::string datei(int Protokoll, bool Master, std::initializer_list<TWert> Werte) {
    // TWert::Art is the index here, so the order is fixed: the first four are imports and the last
    // four exports, as the test Art < 4 below expects.
    static const char* art[] = {"ImportMeldung", "ImportDWordInt", "ImportMesswert", "ImportZaehler",
                                "ExportMeldung", "ExportDWordInt", "ExportMesswert", "ExportZaehler"};
    std::string t = "[HX-LNK_K1]\r\nRefNr=1\r\nBedeutung=14\r\nRK512_Inhalt=" + std::to_string(Protokoll) +
                    "\r\nMasterSlave_Inhalt=" + (Master ? "1" : "0") + "\r\n";
    // Bedeutung follows from the kind: imports give 6 + Art, so ImportMesswert (2) gets 8, and
    // exports give Art - 2, so ExportZaehler (7) gets 5. The section name and this number have to
    // agree for a value.
    for (const auto& w : Werte)
        t += "[HX-LNK_K1_" + std::string(art[w.Art]) + " " + std::to_string(w.Nummer) + "]\r\nBedeutung=" +
             std::to_string(w.Art < 4 ? 6 + w.Art : w.Art - 2) + "\r\nRegisterDB_Inhalt=" + std::to_string(w.DB) + "\r\nRegisterDW_Inhalt=" +
             std::to_string(w.DW) + "\r\nRegistertyp_Inhalt=" + std::to_string(w.Typ) + "\r\n" + w.Zusatz;
    return t;
}

// Caption and content of every import (export) value in list order.
// The P-number of a value list of the first channel: 1 import, 2 export values.
int listeNr(const fwtest::TPlugin& p, std::size_t Liste) {
    // Only the first channel of the first module is searched, which suffices because datei()
    // writes a single channel. Both at() calls throw if the module or the channel is absent, which
    // ends the test.
    const int kanal = p.blockPListe(p.modulPListe().at(0)).at(0);
    for (int nr : p.blockPListe(kanal))
        if (p.bezeichnung(nr) == (Liste == 1 ? "Import-Werte" : "Export-Werte")) return nr;
    // A function with a return value cannot use the fatal assertions, so the failure is recorded
    // and -1 goes back to the caller, which carries on with it.
    ADD_FAILURE() << "no value list " << Liste;
    return -1;
}

// Each string joins the caption, which carries the invalid mark, and the content, which carries
// the address. One comparison therefore checks order, validity and address together. The list is
// read anew at each call, so a result is a snapshot and does not follow later changes.
std::vector<std::string> werte(const fwtest::TPlugin& p, std::size_t Liste = 1) {
    const int liste = listeNr(p, Liste);
    std::vector<std::string> l;
    for (int nr : p.blockPListe(liste)) l.push_back(p.bezeichnung(nr) + " = " + p.inhalt(nr));
    return l;
}

// The P-numbers of the parameters of the i-th value of a list.
std::vector<int> params(const fwtest::TPlugin& p, std::size_t i, std::size_t Liste = 1) {
    // The index is the position in the sorted list, not the number in the section name, so it can
    // mean another value once an address has changed. The P-numbers returned stay with their
    // value.
    return p.blockPListe(p.blockPListe(listeNr(p, Liste)).at(i));
}

// Captions of the parameters of the i-th import value in list order.
std::vector<std::string> kinder(const fwtest::TPlugin& p, std::size_t i) {
    // Captions depend on the protocol; positions 2 and 3 are those of the DB and DW parameters.
    std::vector<std::string> l;
    for (int nr : params(p, i)) l.push_back(p.bezeichnung(nr));
    return l;
}

// Searching backwards from position 0 can match only at the very start, so this is a plain prefix
// test.
bool beginnt(const std::string& Text, const std::string& Anfang) { return Text.rfind(Anfang, 0) == 0; }

TEST_F(LinkTest, ImportValuesAreListedByAddressAndSavedInCreationOrder) {
    laden();
    // The file order is 1, 2, 3, while the addresses 2:10, 1:20 and 1:5 sort to 3, 2, 1: first by
    // DB, then by DW.
    lesen(datei(1, false, {{0, 1, 2, 10, 1}, {0, 2, 1, 20, 1}, {0, 3, 1, 5, 1}}));
    EXPECT_EQ(werte(p()), (std::vector<std::string>{
                              "Importwert Meldung 3 = bearbeiten / löschen... [ 1 : 5 ]",
                              "Importwert Meldung 2 = bearbeiten / löschen... [ 1 : 20 ]",
                              "Importwert Meldung 1 = bearbeiten / löschen... [ 2 : 10 ]",
                          }));
    // Sorting touches the list alone; the sections keep the order in which the values were
    // created.
    EXPECT_EQ(linktest::Sektionen(speichern()), (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ImportMeldung 1",
                                                                "HX-LNK_K1_ImportMeldung 2",
                                                                "HX-LNK_K1_ImportMeldung 3"}));
    // A changed address moves its value, and back again.
    const int dw = params(p(), 0).at(3);
    // Register 30 puts value 3 behind 1:20 but still before DB 2. The P-number was fetched once
    // and is used again below for the way back, which works because it belongs to the value and
    // not to the list position.
    p().setInhalt(dw, "30");
    EXPECT_EQ(werte(p()), (std::vector<std::string>{
                              "Importwert Meldung 2 = bearbeiten / löschen... [ 1 : 20 ]",
                              "Importwert Meldung 3 = bearbeiten / löschen... [ 1 : 30 ]",
                              "Importwert Meldung 1 = bearbeiten / löschen... [ 2 : 10 ]",
                          }));
    p().setInhalt(dw, "5");
    EXPECT_TRUE(beginnt(werte(p()).at(0), "Importwert Meldung 3")) << werte(p()).at(0);
}

TEST_F(LinkTest, ImportValuesOfEqualAddressKeepTheirCreationOrder) {
    laden();
    // The values 1 and 2 share 3:4, so the address cannot order them and the file order decides.
    // The third value, created last, comes first because of DB 1.
    lesen(datei(1, false, {{1, 1, 3, 4, 1}, {2, 2, 3, 4, 1}, {3, 3, 1, 1, 5}}));
    const auto l = werte(p());
    // Stops the test here if the count is wrong, since the plain indexing below does not check its
    // range.
    ASSERT_EQ(l.size(), 3u);
    // The invalid mark stands before the name and begins with a blank, so the expected prefixes of
    // the two colliding values do too.
    EXPECT_TRUE(beginnt(l[0], "Importwert Zähler 3")) << l[0];
    EXPECT_TRUE(beginnt(l[1], " <UNGÜLTIG> Importwert Bitleiste 1")) << l[1];
    EXPECT_TRUE(beginnt(l[2], " <UNGÜLTIG> Importwert Messwert 2")) << l[2];
}

TEST_F(LinkTest, ImportCaptionsAndRegisterTextsFollowTheProtocol) {
    laden();
    lesen(datei(1, false, {{0, 1, 5, 10, 2, "Bezeichnung_Inhalt=Tuer\r\n"}, {1, 2, 5, 300, 0}}));
    // The value with DW 300 is sorted by the 0 it was given, so 5:0 comes before 5:10. The
    // designation Tuer replaces the default caption, and type 2 covers two registers, hence 10-11.
    EXPECT_EQ(werte(p()), (std::vector<std::string>{
                              " <UNGÜLTIG> Importwert Bitleiste 2 = bearbeiten / löschen... [ 5 : 0 ]",
                              "Tuer = bearbeiten / löschen... [ 5 : 10-11 ]",
                          }));
    // The register number 300 did not fit under RK512; the record kept 0.
    EXPECT_EQ(wert("IMP_DWORDINT2.REGISTER_DW"), "0");
    // The register text of a value repeats the address of the list and adds the name of the
    // register type.
    EXPECT_EQ(wert("IMP_MELDUNG1.ANZEIGE"), "[ 5 : 10-11 ] DWord");
    struct Fall {
        const char* Protokoll;
        const char* Master;
        const char* Text;
        const char* DB;
        const char* DW;
    };
    // The cases show when the DB appears: with RK512 and with a Modbus master, not with 3964R or a
    // Modbus slave. The two captions depend on the protocol alone, so both cases with code 2
    // expect the same pair.
    for (const Fall& f : {Fall{"2", "1", "[ 5 : 10-11 ]", "Slave-ID", "Register Nr."},
                          Fall{"2", "0", "[ 10-11 ]", "Slave-ID", "Register Nr."},
                          Fall{"0", "0", "[ 10-11 ]", "Register-DB", "Register-DW"},
                          Fall{"1", "0", "[ 5 : 10-11 ]", "Register-DB", "Register-DW"}}) {
        SCOPED_TRACE(f.Protokoll + std::string(f.Master));
        // The path has to spell each caption as it currently stands, with the invalid mark,
        // because no interface is linked to the channel. A test that links one would need other
        // paths.
        setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Master", f.Master);
        setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll", f.Protokoll);
        // Tuer is at position 1 in all four cases, since the other value at 5:0 sorts before it.
        EXPECT_EQ(werte(p()).at(1), std::string("Tuer = bearbeiten / löschen... ") + f.Text);
        const std::vector<std::string> k = kinder(p(), 1);
        // Guards the indexing of positions 2 and 3 that follows.
        ASSERT_GE(k.size(), 4u);
        EXPECT_EQ(k[2], f.DB);
        EXPECT_EQ(k[3], f.DW);
    }
}

TEST_F(LinkTest, ImportRegisterChecksFindCollisionsAndRecover) {
    laden();
    // DWord at DB 10 DW 5 collides with a Word at DW 6 of DB 10, not of DB 11;
    // a value without type is invalid.
    lesen(datei(1, false, {{0, 1, 10, 5, 2}, {0, 2, 10, 6, 1}, {0, 3, 11, 6, 1}, {2, 4, 12, 1, 0}}));
    // Both partners of a collision are marked, not just the later one: the DWord covers 5 and 6
    // and so meets the Word at 6. The value without a type is shown with a single register.
    EXPECT_EQ(werte(p()), (std::vector<std::string>{
                              " <UNGÜLTIG> Importwert Meldung 1 = bearbeiten / löschen... [ 10 : 5-6 ]",
                              " <UNGÜLTIG> Importwert Meldung 2 = bearbeiten / löschen... [ 10 : 6 ]",
                              "Importwert Meldung 3 = bearbeiten / löschen... [ 11 : 6 ]",
                              " <UNGÜLTIG> Importwert Messwert 4 = bearbeiten / löschen... [ 12 : 1 ]",
                          }));
    // 3964R ignores the DB: now all three Meldung values collide at DW 6.
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll", "0");
    EXPECT_TRUE(beginnt(werte(p()).at(2), " <UNGÜLTIG>")) << werte(p()).at(2);
    // A Modbus master separates slaves, a slave does not.
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Master", "1");
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll", "2");
    EXPECT_TRUE(beginnt(werte(p()).at(2), "Importwert Meldung 3")) << werte(p()).at(2);
    // The protocol is then set to the code it already has, because applying it is what checks the
    // values again with the new Master setting.
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Master", "0");
    setzen("Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll", "2");
    EXPECT_TRUE(beginnt(werte(p()).at(2), " <UNGÜLTIG>")) << werte(p()).at(2);
}

// Applying the protocol checks the values one after the other: each against
// those before it as they are now and those after it as they were.
TEST_F(LinkTest, EachValueIsCheckedAgainstTheOthersAsTheyStandAtItsTurn) {
    laden();
    // The second value's register 300 does not fit under RK512 and becomes 0
    // only at its own turn, after the first value was found free.
    lesen(datei(1, false, {{0, 1, 1, 0, 1}, {0, 2, 1, 300, 1}, {4, 3, 1, 40, 1}, {0, 4, 1, 40, 1}}));
    // One pass leaves value 1 valid, as value 2 still stood at 300 when value 1 was checked. Value
    // 2 then drops to 0 and finds value 1 there. Value 4 collides with the export value at
    // register 40, which this import list does not show: imports and exports share the registers.
    EXPECT_EQ(werte(p()), (std::vector<std::string>{
                              "Importwert Meldung 1 = bearbeiten / löschen... [ 1 : 0 ]",
                              " <UNGÜLTIG> Importwert Meldung 2 = bearbeiten / löschen... [ 1 : 0 ]",
                              " <UNGÜLTIG> Importwert Meldung 4 = bearbeiten / löschen... [ 1 : 40 ]",
                          }));
    // The next pass sees both at register 0.
    p().E().ModuleLoaded();
    // Value 1 is now compared with a value 2 that already stands at 0, so it becomes invalid as
    // well.
    EXPECT_TRUE(beginnt(werte(p()).at(0), " <UNGÜLTIG> Importwert Meldung 1")) << werte(p()).at(0);
    // An export value without its source is invalid but still holds its register.
    EXPECT_TRUE(beginnt(werte(p()).at(2), " <UNGÜLTIG> Importwert Meldung 4")) << werte(p()).at(2);
}

TEST_F(LinkTest, AMaskLosesItsHighWordOnAWordRegister) {
    laden();
    // 305419896 is hexadecimal 12345678. The DWord register of value 1 holds all of it; the Word
    // register of value 2 keeps the low half, 5678, which is 22136.
    lesen(datei(1, false, {{0, 1, 1, 1, 2, "Maske_Inhalt=305419896\r\n"}, {0, 2, 1, 5, 1, "Maske_Inhalt=305419896\r\n"}}));
    EXPECT_EQ(wert("IMP_MELDUNG1.MASKE"), "305419896");
    EXPECT_EQ(wert("IMP_MELDUNG2.MASKE"), "22136");
}

TEST_F(LinkTest, ImportValuesAreExportDataPointsOfTheirKind) {
    laden();
    // One value of each import kind, each on its own register. Only the counter has a designation,
    // so the export list has to show both the text for an unnamed value and the name Gas.
    lesen(datei(1, false, {{0, 1, 1, 1, 1}, {1, 2, 1, 2, 1}, {2, 3, 1, 3, 1}, {3, 4, 1, 4, 5, "Bezeichnung_Inhalt=Gas\r\n"}}));
    const std::string e = p().exporte();
    EXPECT_NE(e.find("import. Hostwert (unbenannt)"), std::string::npos) << e;
    EXPECT_NE(e.find("Gas"), std::string::npos) << e;
    // Anzahl is the number of lines returned. A second criterion narrows the first: Datentyp=1
    // finds the counter alone, with Komm=2 it still does, and with Komm=1 nothing is left.
    struct Fall {
        const char* Kriterien;
        std::size_t Anzahl;
    };
    // Datentyp 4 also finds the channel's own fault message.
    for (const Fall& f : {Fall{"Datentyp=4", 2}, Fall{"Datentyp=5", 1}, Fall{"Datentyp=3", 1},
                          Fall{"Datentyp=1", 1}, Fall{"Datentyp=1\nKomm=1", 0}, Fall{"Datentyp=1\nKomm=2", 1}}) {
        SCOPED_TRACE(f.Kriterien);
        EXPECT_EQ(Zeilen(p().exportWerte(f.Kriterien)).size(), f.Anzahl) << p().exportWerte(f.Kriterien);
    }
    // The counter offers no scaling by -9.
    const std::vector<int> k = params(p(), 3);
    // The scaling is taken as the last parameter, so its caption is checked before its choices are
    // counted; a parameter added behind it would fail here and not in the count.
    EXPECT_EQ(p().bezeichnung(k.back()), "Wert skalieren");
    EXPECT_EQ(Zeilen(p().moeglicheInhalte(k.back())).size(), 9u) << p().moeglicheInhalte(k.back());
}

TEST_F(LinkTest, ExportValuesNeedTheirSourceAndFitTheirRegister) {
    laden();
    // Bit 31 fits a DWord register and stays. Bit 20 does not exist in a Word register, whose bits
    // run from 0 to 15, so it is cut to 15.
    lesen(datei(1, false, {{4, 1, 1, 1, 2, "Bitposition_Inhalt=31\r\n"}, {4, 2, 1, 5, 1, "Bitposition_Inhalt=20\r\n"},
                           {7, 3, 1, 9, 5}}));
    EXPECT_EQ(wert("EXP_MELDUNG1.BITPOSITION"), "31");
    EXPECT_EQ(wert("EXP_MELDUNG2.BITPOSITION"), "15");
    // None of the three has a source yet, which alone makes them invalid: their registers 1-2, 5
    // and 9-10 do not overlap.
    EXPECT_EQ(werte(p(), 2), (std::vector<std::string>{
                                 " <UNGÜLTIG> Exportwert Meldung 1 = bearbeiten / löschen... [ 1 : 1-2 ]",
                                 " <UNGÜLTIG> Exportwert Meldung 2 = bearbeiten / löschen... [ 1 : 5 ]",
                                 " <UNGÜLTIG> Exportwert Zähler 3 = bearbeiten / löschen... [ 1 : 9-10 ]",
                             }));
    // Linking the source makes it valid at once, unlinking invalid again.
    const int quelle = params(p(), 0, 2).at(5);
    EXPECT_EQ(p().bezeichnung(quelle), "Wert");
    // The mark has to go through this one call, without another pass over the module; the link
    // 0.0.0 below stands for no source.
    p().setInhalt(quelle, "5.3.0");
    EXPECT_EQ(werte(p(), 2).at(0), "Exportwert Meldung 1 = bearbeiten / löschen... [ 1 : 1-2 ]");
    p().setInhalt(quelle, "0.0.0");
    EXPECT_TRUE(beginnt(werte(p(), 2).at(0), " <UNGÜLTIG>"));

    // The counter asks for counters and scales down to -9.
    const std::vector<int> z = params(p(), 2, 2);
    // For the source parameter the possible contents are the search criteria for suitable exports,
    // not a list of values.
    EXPECT_NE(p().moeglicheInhalte(z.at(5)).find("Datentyp=1"), std::string::npos) << p().moeglicheInhalte(z.at(5));
    EXPECT_EQ(p().bezeichnung(z.back()), "Wert skalieren");
    EXPECT_EQ(Zeilen(p().moeglicheInhalte(z.back())).at(0), "/ 1.000.000.000");
    EXPECT_EQ(Zeilen(p().moeglicheInhalte(z.back())).size(), 10u);
    // Export values take no export data point: the channel's own is the only one.
    EXPECT_EQ(Zeilen(p().exporte()).size(), 1u) << p().exporte();
}

TEST_F(LinkTest, ClipBoundsAreRefusedOutOfOrderOrWhenNoNumber) {
    laden();
    lesen(datei(1, false, {{2, 1, 1, 1, 3}}));
    // Positions 9 and 10 hold for an import value of this kind. The captions are asserted before
    // use, so a shifted parameter stops the test instead of writing to the wrong one.
    const std::vector<int> k = params(p(), 0);
    const int unten = k.at(9), oben = k.at(10);
    ASSERT_EQ(p().bezeichnung(unten), "untere Begrenzung");
    ASSERT_EQ(p().bezeichnung(oben), "obere Begrenzung");
    struct Fall {
        int Nr;
        const char* Text;
        const char* Unten;
        const char* Oben;
    };
    // The cases build on each other, so their order matters. The upper bound becomes 10, then a
    // lower bound of 20 is refused; the lower becomes 5, then an upper bound of 4 is refused. The
    // text x changes nothing, and in the end both bounds may be equal at 5.
    for (const Fall& f : {Fall{oben, "10", "0", "10"}, Fall{unten, "20", "0", "10"}, Fall{unten, "5", "5", "10"},
                          Fall{oben, "4", "5", "10"}, Fall{unten, "x", "5", "10"}, Fall{oben, "5", "5", "5"}}) {
        SCOPED_TRACE(std::string(f.Text));
        p().setInhalt(f.Nr, f.Text);
        EXPECT_EQ(p().inhalt(unten), f.Unten);
        EXPECT_EQ(p().inhalt(oben), f.Oben);
    }
}

// --- The value dialog ---------------------------------------------------------

const std::string kListe = "Kanäle/Kanal 1 <UNGÜLTIG>/Import-Werte";

// Returns null if the dialog has no such field, and the callers use the result unchecked, so the
// names have to match the object names in the dialog.
QLineEdit* feld(QWidget* w, const char* Name) { return w->findChild<QLineEdit*>(Name); }

using linktest::klicken;

// Creates a Meldung value through the dialog.
bool anlegen(fwtest::TPlugin& p, int Liste, const std::string& DB, const std::string& DW) {
    // The answer has to be prepared before the dialog opens, as a modal dialog does not return
    // until it is closed. The references captured here stay valid because the dialog runs inside
    // this function.
    fwtest::ModalBeantworten([&](QWidget* w) {
        // A designation is required; with an empty one the dialog reports it as missing.
        feld(w, "cBezeichnung")->setText("W");
        feld(w, "cDB_Slave")->setText(QString::fromStdString(DB));
        feld(w, "cRegNummer")->setText(QString::fromStdString(DW));
        klicken(w, "cPbOk");
    });
    return p.dialog(Liste);
}

TEST_F(LinkTest, ValuesMadeInTheDialogAreSortedAndDeletedWithTheirRecords) {
    laden();
    lesen(datei(1, false, {}));
    // The P-number of the list is fetched once and stays usable while values are added to it.
    const int liste = pnr(kListe);
    ASSERT_TRUE(anlegen(p(), liste, "2", "10"));
    ASSERT_TRUE(anlegen(p(), liste, "1", "20"));
    ASSERT_TRUE(anlegen(p(), liste, "1", "5"));
    // All three values are named W, so only the address tells them apart. They were created as
    // 2:10, 1:20 and 1:5 and have to appear in the reverse order.
    std::vector<std::string> l = werte(p());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "W = bearbeiten / löschen... [ 1 : 5 ]");
    EXPECT_EQ(l[1], "W = bearbeiten / löschen... [ 1 : 20 ]");
    EXPECT_EQ(l[2], "W = bearbeiten / löschen... [ 2 : 10 ]");
    EXPECT_EQ(linktest::Sektionen(speichern()),
              (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ImportMeldung 1", "HX-LNK_K1_ImportMeldung 2",
                                        "HX-LNK_K1_ImportMeldung 3"}));

    // Editing a value onto another's register is refused; cancel changes nothing.
    const int erster = p().blockPListe(listeNr(p(), 1)).at(0);
    std::string meldung;
    // Starts as true, so the later check for false also fails if the handler never ran.
    bool okAn = true;
    fwtest::ModalBeantworten([&](QWidget* w) {
        feld(w, "cRegNummer")->setText("5");  // itself: no collision
        EXPECT_TRUE(w->findChild<QWidget*>("cPbOk")->isEnabled());
        // Register 20 belongs to another value of DB 1, so the overlap is reported while typing
        // and OK is locked.
        feld(w, "cRegNummer")->setText("20");
        meldung = w->findChild<QLabel*>("UeberLabel")->text().toStdString();
        okAn = w->findChild<QWidget*>("cPbOk")->isEnabled();
        klicken(w, "cPbAbbrechen");
    });
    EXPECT_FALSE(p().dialog(erster));
    EXPECT_EQ(meldung, "Überlappung mit Import-Wert W");
    EXPECT_FALSE(okAn);
    EXPECT_EQ(werte(p()), l);

    // Deleting the middle one (DB 1, DW 20, record 2) through the dialog.
    const int mitte = p().blockPListe(listeNr(p(), 1)).at(1);
    // Two answers are prepared for one call: the click on delete and the confirmation that follows
    // it.
    fwtest::ModalBeantworten([&](QWidget* w) { klicken(w, "cPbDelete"); });
    fwtest::MeldungBestaetigen();
    EXPECT_TRUE(p().dialog(mitte));
    l = werte(p());
    EXPECT_EQ(l, (std::vector<std::string>{"W = bearbeiten / löschen... [ 1 : 5 ]",
                                           "W = bearbeiten / löschen... [ 2 : 10 ]"}));
    // The numbers of the remaining records stay as they are; record 2 leaves a gap.
    EXPECT_EQ(linktest::Sektionen(speichern()),
              (std::vector<std::string>{"HX-LNK_K1", "HX-LNK_K1_ImportMeldung 1", "HX-LNK_K1_ImportMeldung 3"}));
}

TEST_F(LinkTest, TheValueDialogChecksWhatIsTyped) {
    laden();
    // A DWord at register 100 of slave 1 also covers 101. The channel is a Modbus master, so the
    // same register 101 is free again under slave 2.
    lesen(datei(2, true, {{0, 1, 1, 100, 2}}));
    struct Fall {
        const char* DB;
        const char* Nr;
        const char* Meldung;  // empty: accepted
    };
    std::vector<std::string> gesehen;
    std::vector<int> typen;
    std::string titel;
    fwtest::ModalBeantworten([&](QWidget* w) {
        titel = w->windowTitle().toStdString();
        // A new value opens accepted, unchecked.
        EXPECT_TRUE(w->findChild<QWidget*>("cPbOk")->isEnabled());
        feld(w, "cBezeichnung")->setText("X");
        // The cases cover both sides of the register limit, with 65535 accepted and 65536 refused,
        // then a slave number of 256, a text that is no number, and the overlap with and without
        // the same slave.
        for (const Fall& f : {Fall{"1", "65536", "Eingabe ungültig!"}, Fall{"1", "65535", ""},
                              Fall{"256", "5", "Eingabe ungültig!"}, Fall{"1", "x", "Eingabe ungültig!"},
                              Fall{"1", "101", "Überlappung mit Import-Wert Importwert Meldung 1"},
                              Fall{"2", "101", ""}}) {
            feld(w, "cDB_Slave")->setText(f.DB);
            feld(w, "cRegNummer")->setText(f.Nr);
            auto* l = w->findChild<QLabel*>("UeberLabel");
            // The label counts only while visible, as a hidden one may hold an old text. An
            // accepted input gives an empty text followed by " ok", hence the two blanks in the
            // expected strings.
            gesehen.push_back(std::string(f.DB) + "/" + f.Nr + ": " + (l->isVisible() ? l->text().toStdString() : "") +
                              (w->findChild<QWidget*>("cPbOk")->isEnabled() ? " ok" : ""));
        }
        feld(w, "cBezeichnung")->setText("");
        gesehen.push_back(w->findChild<QLabel*>("UeberLabel")->text().toStdString());
        // Each kind of value offers its own choice of register types, so the combo box is counted
        // after every click: 2, 2, 5 and 5.
        for (const char* k : {"optTyp0", "optTyp1", "optTyp2", "optTyp3"}) {
            klicken(w, k);
            typen.push_back(w->findChild<QComboBox*>("cRegTyp")->count());
        }
        klicken(w, "cPbAbbrechen");
    });
    // Taken before the dialog opens, to show at the end that typing and switching kinds left no
    // trace after cancelling.
    const std::string vorher = speichern();
    EXPECT_FALSE(p().dialog(pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Import-Werte")));
    EXPECT_EQ(titel, "Neuen Wert anlegen");
    EXPECT_EQ(gesehen, (std::vector<std::string>{"1/65536: Eingabe ungültig!", "1/65535:  ok",
                                                  "256/5: Eingabe ungültig!", "1/x: Eingabe ungültig!",
                                                  "1/101: Überlappung mit Import-Wert Importwert Meldung 1",
                                                  "2/101:  ok", "Bezeichnung fehlt"}));
    EXPECT_EQ(typen, (std::vector<int>{2, 2, 5, 5}));
    EXPECT_EQ(speichern(), vorher);
}

TEST_F(LinkTest, ClipBoundsFollowTheUnitOfTheValueAndOfTheSource) {
    laden();
    lesen(datei(1, false, {{2, 1, 1, 1, 3, "ExpWert_Einheit=1\r\n"}, {6, 2, 1, 9, 3}}));
    // Contents convert only in a loaded module.
    p().E().ModuleLoaded();
    const std::vector<int> k = params(p(), 0);
    const int einheit = k.at(6), unten = k.at(9), oben = k.at(10);
    ASSERT_EQ(p().bezeichnung(einheit), "Einheit nach Skalierung");
    // The upper bound goes first, so that the lower bound of 5 already has 10 above it when it is
    // checked.
    p().setInhalt(oben, "10");
    p().setInhalt(unten, "5");
    // bar to mbar: both bounds, the lower one again after the upper one moved.
    p().setInhalt(einheit, "2");
    // The factor is 1000. The new lower bound 5000 would lie above the old upper bound 10 and be
    // refused, which is why the order of the conversion matters. On the way back 5 fits below
    // 10000 at once.
    EXPECT_EQ(p().inhalt(unten), "5000 mbar");
    EXPECT_EQ(p().inhalt(oben), "10000 mbar");
    p().setInhalt(einheit, "1");
    EXPECT_EQ(p().inhalt(unten), "5 bar");
    EXPECT_EQ(p().inhalt(oben), "10 bar");
    // A unit the item refuses moves nothing.
    for (const char* text : {"abc", "1.5"}) {
        // Neither text is a valid unit code, so the item keeps its old content, and the bounds
        // must not be converted for a change that did not happen.
        p().setInhalt(einheit, text);
        EXPECT_EQ(p().inhalt(einheit), "bar") << text;
        EXPECT_EQ(p().inhalt(unten), "5 bar") << text;
        EXPECT_EQ(p().inhalt(oben), "10 bar") << text;
    }

    // The export value takes the unit at the end of its source's link.
    const std::vector<int> e = params(p(), 0, 2);
    // An export value has its bounds one position earlier than an import value, at 8 and 9 instead
    // of 9 and 10.
    const int quelle = e.at(5), eUnten = e.at(8), eOben = e.at(9);
    ASSERT_EQ(p().bezeichnung(eUnten), "untere Begrenzung");
    p().setInhalt(quelle, "5.3.6");
    p().setInhalt(eOben, "2");
    p().setInhalt(eUnten, "1");
    struct Fall {
        const char* Link;
        const char* Unten;
        const char* Oben;
    };
    // Each case starts from the unit the one before it left. One kWh is 3.6 MJ, so 1 and 2 become
    // 3,6 and 7,2. A link ending in x names no unit and leaves the bounds alone; unit 6 then
    // converts them back.
    for (const Fall& f : {Fall{"5.3.16", "3,6 MJ/m³", "7,2 MJ/m³"}, Fall{"5.3.x", "3,6 MJ/m³", "7,2 MJ/m³"},
                          Fall{"5.3.6", "1 kWh/m³", "2 kWh/m³"}}) {
        SCOPED_TRACE(f.Link);
        p().setInhalt(quelle, f.Link);
        EXPECT_EQ(p().inhalt(eUnten), f.Unten);
        EXPECT_EQ(p().inhalt(eOben), f.Oben);
    }
}

TEST_F(LinkTest, AChannelWithValuesKeepsItsProtocolFamily) {
    laden();
    lesen(datei(1, false, {{0, 1, 1, 1, 1}}));
    const auto art = p().f<boundary::fn::GetBearbeitungsart>("GetBearbeitungsart");
    const std::string pfad = "Kanäle/Kanal 1 <UNGÜLTIG>/Protokoll <UNGÜLTIG>/Protokoll";
    // RK512 with a value: the protocol is no longer editable.
    EXPECT_EQ(art(pnr(pfad)), 0);
    // Without values every protocol is offered again.
    ASSERT_TRUE(p().neuLaden());
    // The module was loaded afresh, so no value of the previous file is left to lock the protocol.
    lesen(datei(1, false, {}));
    EXPECT_EQ(art(pnr(pfad)), 3);
    EXPECT_EQ(Zeilen(p().moeglicheInhalte(pnr(pfad))).size(), 5u);
    // A Modbus channel with values may switch among the Modbus protocols only.
    ASSERT_TRUE(p().neuLaden());
    lesen(datei(2, false, {{0, 1, 1, 1, 1}}));
    EXPECT_EQ(art(pnr(pfad)), 3);
    EXPECT_EQ(Zeilen(p().moeglicheInhalte(pnr(pfad))),
              (std::vector<std::string>{"Modbus RTU", "Modbus ASCII", "Modbus TCP"}));
}

// The value dialog of a new value, F1 pressed in its register field, then cancelled.
void hilfeDrucken(QWidget* w) {
    // The field needs the focus first, because the key goes to the focused widget; the field
    // itself is the fallback if the dialog reports none.
    QWidget* f = feld(w, "cRegNummer");
    f->setFocus();
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The event is delivered within this call, so the request for help has been made before the
    // dialog is cancelled, and the event may live on the stack.
    QApplication::sendEvent(w->focusWidget() ? w->focusWidget() : f, &taste);
    klicken(w, "cPbAbbrechen");
}

TEST_F(LinkTest, F1InTheValueDialogAsksTheHostForHelp) {
    laden();
    lesen(datei(1, false, {{0, 1, 1, 1, 1}, {4, 2, 1, 5, 1}}));
    // Has to exist before the first dialog opens, since it collects the messages the dialogs send
    // to the host.
    fakehost::FakeHost host;
    fwtest::ModalBeantworten(hilfeDrucken);
    EXPECT_FALSE(p().dialog(pnr(kListe)));
    fwtest::ModalBeantworten(hilfeDrucken);
    EXPECT_FALSE(p().dialog(pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Export-Werte")));
    // Editing: import and export values.
    fwtest::ModalBeantworten(hilfeDrucken);
    EXPECT_FALSE(p().dialog(p().blockPListe(pnr(kListe)).at(0)));
    fwtest::ModalBeantworten(hilfeDrucken);
    EXPECT_FALSE(p().dialog(p().blockPListe(pnr("Kanäle/Kanal 1 <UNGÜLTIG>/Export-Werte")).at(0)));
    std::vector<std::uintptr_t> kontexte;
    for (const auto& n : host.nachrichten("KIVO_DLL_HELP")) {
        kontexte.push_back(n.wParam);
        EXPECT_EQ(n.lParam, 0);
    }
    // In the order of the four dialogs: new import, new export, edited import, edited export. The
    // help context depends on the direction of the value, not on whether it is new.
    EXPECT_EQ(kontexte, (std::vector<std::uintptr_t>{6, 5, 6, 5}));
}

TEST_F(LinkTest, CancellingTheEditDialogChangesNothing) {
    laden();
    lesen(datei(1, false, {{0, 1, 1, 1, 1, "Bezeichnung_Inhalt=A\r\n"}, {0, 2, 1, 5, 2}}));
    const std::string vorher = speichern();
    const std::vector<std::string> liste = werte(p());
    const int erster = p().blockPListe(pnr(kListe)).at(0);
    // Starts as false, so the later check for true shows both that the handler ran and that OK was
    // offered.
    bool okAn = false;
    fwtest::ModalBeantworten([&](QWidget* w) {
        // Every input is changed to something acceptable; register 40 of DB 3 is free. OK is
        // therefore enabled, and it is the cancelling alone that discards the changes.
        feld(w, "cBezeichnung")->setText("B");
        feld(w, "cDB_Slave")->setText("3");
        feld(w, "cRegNummer")->setText("40");
        w->findChild<QComboBox*>("cRegTyp")->setCurrentIndex(1);
        okAn = w->findChild<QWidget*>("cPbOk")->isEnabled();
        klicken(w, "cPbAbbrechen");
    });
    EXPECT_FALSE(p().dialog(erster));
    EXPECT_TRUE(okAn);
    EXPECT_EQ(werte(p()), liste);
    EXPECT_EQ(speichern(), vorher);
}

} // namespace
