// The legal-metrology converter through its exports: method visibilities,
// limit checks, value lists, source criteria, exports and the binary image.
#include "fixture.h"

#include "platform/inifile.h"

namespace legalconvtest {
namespace {

// Caption paths of the three entries whose visibility hangs on the k-number method. They are kept
// as text and turned into an index by P at each use, so they also serve after the library was
// loaded anew.
const char* const kGas = "Umwertung/Gasbeschaffenheit";
const char* const kKonst = "Umwertung/konstante k-Zahl";
const char* const kErsatz = "Umwertung/Ersatz-k-Zahl";

// Setzen returns the entry's content after the attempt, so a refused value shows up as the old
// content. The tests below rely on this to tell acceptance from refusal.
TEST_F(LegalconvTest, TheMethodDecidesWhichOfTheDependentEntriesAreShown) {
    EXPECT_EQ(Setzen("Umwertung/k-Zahl-Verfahren", "k = konst."), "k = konst.");
    // Entries came and went: the host is told to rebuild its lists.
    EXPECT_TRUE(p.strukturGeaendert());
    EXPECT_FALSE(p.sichtbar(P(kGas)));
    // Choosing the method already in force moves no entry in or out, so no further rebuild may be
    // requested, while the visibilities stay as they were.
    Setzen("Umwertung/k-Zahl-Verfahren", "k = konst.");
    EXPECT_FALSE(p.strukturGeaendert());
    EXPECT_TRUE(p.sichtbar(P(kKonst)));
    EXPECT_FALSE(p.sichtbar(P(kErsatz)));

    // SGERG-88 turns all three entries round: gas quality and the substitute value appear, the
    // constant disappears.
    EXPECT_EQ(Setzen("Umwertung/k-Zahl-Verfahren", "SGERG-88"), "SGERG-88");
    EXPECT_TRUE(p.sichtbar(P(kGas)));
    EXPECT_FALSE(p.sichtbar(P(kKonst)));
    EXPECT_TRUE(p.sichtbar(P(kErsatz)));

    // "<ungültig>" cannot be chosen; the last method's visibilities stay.
    EXPECT_EQ(Setzen("Umwertung/k-Zahl-Verfahren", "<ungültig>"), "SGERG-88");
    EXPECT_TRUE(p.sichtbar(P(kGas)));
    // A method written with a leading zero is that method.
    EXPECT_EQ(Setzen("Umwertung/k-Zahl-Verfahren", "01"), "k = konst.");
    EXPECT_FALSE(p.sichtbar(P(kGas)));
    EXPECT_TRUE(p.sichtbar(P(kKonst)));
}

// Visibility must also follow a method that comes from a file and not from Setzen. Code 1 is "k =
// konst.", which hides gas quality and the substitute value.
TEST_F(LegalconvTest, AFileWithMethod1HidesAfterLoadingAndOneWithMethod0ShowsAll) {
    Oeffnen("[L7_CV_Mengenumwerter]\r\nKTyp_Inhalt=1\r\n");
    EXPECT_FALSE(p.sichtbar(P(kGas)));
    EXPECT_FALSE(p.sichtbar(P(kErsatz)));

    // A fresh library (nothing hidden yet) reading a file with method 0.
    ASSERT_TRUE(p.neuLaden());
    Oeffnen("[L7_CV_Mengenumwerter]\r\nKTyp_Inhalt=0\r\n");
    // Code 0 can come in from a file although it cannot be chosen by its text. It belongs to no
    // method, so nothing is hidden.
    EXPECT_EQ(p.inhalt(P("Umwertung/k-Zahl-Verfahren")), "<ungültig>");
    for (const char* e : {kGas, kKonst, kErsatz}) EXPECT_TRUE(p.sichtbar(P(e))) << e;
}

// Each pair must keep lower <= upper, whichever side is edited. The upper limit is set first so
// that the lower one has room; a value that would cross its partner leaves the old content in
// place.
TEST_F(LegalconvTest, LimitPairsAreCheckedInOrderAcceptingEqualValues) {
    // Pressure alarms 0.8 and 5.
    Setzen("Druckaufnehmer/obere Alarmgrenze", "5");
    EXPECT_EQ(Setzen("Druckaufnehmer/untere Alarmgrenze", "0,8"), "0,8 bar");
    // 0,7 lies below the lower limit of 0,8 and is refused; the lower limit may then rise to
    // exactly 5, the upper one.
    EXPECT_EQ(Setzen("Druckaufnehmer/obere Alarmgrenze", "0,7"), "5 bar");
    EXPECT_EQ(Setzen("Druckaufnehmer/untere Alarmgrenze", "5"), "5 bar");

    // The meter's approval limits: either decimal separator, no text.
    Setzen("Gaszähler/Alarmgrenzen/obere Zulassungsgrenze Qbmax", "1000");
    Setzen("Gaszähler/Alarmgrenzen/untere Zulassungsgrenze Qbmin", "100");
    // 50 is under the lower limit of 100 and refused, 100 is equal and taken. Text that is no
    // number leaves 100, and "12.5" is taken but shown with a comma, which the upper limit can
    // then match.
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/obere Zulassungsgrenze Qbmax", "50"), "1000 m³/h");
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/obere Zulassungsgrenze Qbmax", "100"), "100 m³/h");
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/untere Zulassungsgrenze Qbmin", "abc"), "100 m³/h");
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/untere Zulassungsgrenze Qbmin", "12.5"), "12,5 m³/h");
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/obere Zulassungsgrenze Qbmax", "12,5"), "12,5 m³/h");

    // Base-flow hint limits: equal accepted, crossed refused.
    Setzen("Umwertung/obere Hinweisgrenze Qn", "500");
    EXPECT_EQ(Setzen("Umwertung/untere Hinweisgrenze Qn", "500"), "500 m³/h");
    // Both limits stand at 500 here, so the smallest step across is tried from either side: 501
    // for the lower one, 499,9 for the upper one.
    EXPECT_EQ(Setzen("Umwertung/untere Hinweisgrenze Qn", "501"), "500 m³/h");
    EXPECT_EQ(Setzen("Umwertung/obere Hinweisgrenze Qn", "499,9"), "500 m³/h");
}

// These refusals come from the range of the single item, not from the pair check. With the limits
// at -10 and 60, neither -10,5 nor 60,5 would cross the partner, yet both are ignored.
TEST_F(LegalconvTest, ValuesOutsideAnItemsRangeAreIgnored) {
    const std::string oben = "Temperaturaufnehmer/obere Alarmgrenze";
    const std::string unten = "Temperaturaufnehmer/untere Alarmgrenze";
    Setzen(oben, "60");
    EXPECT_EQ(Setzen(unten, "-10"), "-10 °C");
    EXPECT_EQ(Setzen(unten, "-10,5"), "-10 °C");
    EXPECT_EQ(Setzen(oben, "60,5"), "60 °C");
    // At most three decimals of a pressure limit; a year in its range only.
    EXPECT_EQ(Setzen("Druckaufnehmer/Ersatzwert", "1,23456"), "1,235 bar");
    EXPECT_EQ(Setzen("Gaszähler/Baujahr", "2010"), "2010");
    EXPECT_EQ(Setzen("Gaszähler/Baujahr", "1899"), "2010");
    // 1000 is out of range for this entry, so the content from before the attempt, 0 minutes,
    // remains.
    EXPECT_EQ(Setzen("Gaszähler/Alarmgrenzen/Anlaufzeit", "1000"), "0 Min.");
}

// Covers two kinds of list: the interval, which is stored as a code and shown as a text, and the
// type entries, where the text itself is the stored value.
TEST_F(LegalconvTest, ValueListsShowTheirTextsAndAnUnlistedCodeAsTheNumber) {
    const int intervall = P("Allgemeine Parameter/Intervall-Länge");
    EXPECT_EQ(p.inhalt(intervall), "<ungültig>");
    // The list holds one choice per line, each ended by CR LF, and includes the "<ungültig>" text
    // even though choosing it is refused further down.
    EXPECT_EQ(p.moeglicheInhalte(intervall), "<ungültig>\r\nalle 5 Minuten\r\nalle 6 Minuten\r\nalle 10 Minuten\r\n"
                                    "alle 15 Minuten\r\nalle 20 Minuten\r\nalle 30 Minuten\r\njede Stunde\r\n");
    EXPECT_EQ(Setzen("Allgemeine Parameter/Intervall-Länge", "alle 15 Minuten"), "alle 15 Minuten");
    EXPECT_EQ(p.inhaltVonName("ALLGEMEIN.AUFZ_INTERVALL"), "alle 15 Minuten");
    EXPECT_EQ(Setzen("Allgemeine Parameter/Intervall-Länge", "<ungültig>"), "alle 15 Minuten");
    // A file may carry a code that is not in the list. It is kept and shown as its number, so the
    // user sees what was read instead of a wrong text.
    Oeffnen("[L7_CV_Archiv]\r\nAufzeichnungsIntervall_Inhalt=16384\r\n");
    EXPECT_EQ(p.inhalt(intervall), "16384");

    // The meter type is stored as its text; the temperature transducer's
    // empty type shows as "<ungültig>" and cannot be chosen.
    EXPECT_EQ(Setzen("Gaszähler/Typ", "Wirbelgas"), "Wirbelgas");
    EXPECT_EQ(Setzen("Gaszähler/Typ", "<ungültig>"), "Wirbelgas");
    const std::string typ = "Temperaturaufnehmer/Aufnehmertyp";
    EXPECT_EQ(p.inhalt(P(typ)), "<ungültig>");
    EXPECT_EQ(Setzen(typ, "EBL 250"), "EBL 250");
    EXPECT_EQ(Setzen(typ, "<ungültig>"), "EBL 250");
    // The saved file must hold the texts themselves; a list position here would no longer fit once
    // the list is reordered.
    const platform::IniFile ini(Gespeichert());
    EXPECT_EQ(ini.readString("L7_CV_Gaszaehler", "Aufnehmertyp_Inhalt"), "Wirbelgas");
    EXPECT_EQ(ini.readString("L7_CV_Temperatur", "Aufnehmertyp_Inhalt"), "EBL 250");
}

// For a source the possible contents are not choices but the criterion by which the host looks for
// matching exports: a data type line, then a unit line. The revision switch has no unit, so the
// second line is missing.
TEST_F(LegalconvTest, SourcesAskForTheirDataTypeAndUnit) {
    EXPECT_EQ(p.moeglicheInhalte(P("Gaszähler/Geber 1: V")), "Datentyp=1\r\nEinheit=9\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Gaszähler/Geber 2: Q")), "Datentyp=3\r\nEinheit=4\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Gaszähler/Revisionsschalter")), "Datentyp=4\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Druckaufnehmer/Messdruck")), "Datentyp=3\r\nEinheit=1\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Temperaturaufnehmer/Messtemperatur")), "Datentyp=3\r\nEinheit=3\r\n");
}

// Values of hidden entries must survive opening and saving, or a file would lose references the
// user never saw. Each reference is stored as module and export number and read back joined by a
// dot: 1 and 17 give "1.17".
TEST_F(LegalconvTest, HiddenEntriesAreReadAndWrittenWithTheirObjects) {
    Oeffnen("[L7_CV_Gaszaehler]\r\nElektronischesZaehlwerk_Inhalt=1\r\nImp_CP1_ExpModulId=1\r\nImp_CP1_ExpRefId=17\r\n"
            "[L7_CV_Druck]\r\nPMinRef_ExpModulId=1\r\nPMinRef_ExpRefId=23\r\n"
            "[L7_CV_DSfG-Referenzen]\r\nInstanzRef_ExpModulId=1\r\nInstanzRef_ExpRefId=5\r\n");
    EXPECT_EQ(p.inhaltVonName("GASZAEHLER.EZW"), "Ja");
    EXPECT_EQ(p.inhaltVonName("GASZAEHLER.CP1"), "1.17");
    EXPECT_EQ(p.inhaltVonName("DRUCKAUFNEHMER.PMIN"), "1.23");
    EXPECT_EQ(p.inhaltVonName("DSFG_REFERENZEN.INSTANZ"), "1.5");
    // Hidden: not in the caption tree the host shows.
    const auto pfade = p.pfade();
    for (const char* verborgen : {"Gaszähler/Encoder-Zählwerk C1", "Gaszähler/cp1 von", "Druckaufnehmer/pmin von"})
        EXPECT_FALSE(p.sichtbar(pfade.at(verborgen))) << verborgen;

    // The DSfG block stays hidden whatever it is told.
    const int dsfg = pfade.at("DSfG-Referenzen");
    EXPECT_FALSE(p.sichtbar(dsfg));
    p.E().SetSichtbar(dsfg, 1);
    EXPECT_FALSE(p.sichtbar(dsfg));

    // Saving after the visibility attempt shows that the references from the opened file are
    // written back under the same keys.
    const platform::IniFile ini(Gespeichert());
    EXPECT_EQ(ini.readString("L7_CV_Gaszaehler", "Imp_CP1_ExpRefId"), "17");
    EXPECT_EQ(ini.readString("L7_CV_Druck", "PMinRef_ExpRefId"), "23");
    EXPECT_EQ(ini.readString("L7_CV_DSfG-Referenzen", "InstanzRef_ExpRefId"), "5");
}

// The help numbers are a contract with the help file, so they are checked entry by entry; the path
// is printed on failure to tell which one moved.
TEST_F(LegalconvTest, HelpContextsAndReferableParameters) {
    const std::vector<std::pair<const char*, int>> hilfe = {
        {"Gaszähler/Hersteller", 3},
        {"Gaszähler/max. Abweichung Geber 1/2-Vergleich", 9},
        {"Gaszähler/Geber 1: V", 5},
        {"Gaszähler/Alarmgrenzen/Obere Alarmgrenze Qb", 11},
        {"Gaszähler/Alarmgrenzen/Auslaufzeit", 12},
        {"Gaszähler/Alarmgrenzen/Bagatelldurchfluss", 15},
        {"Druckaufnehmer/Fabrik-Nr.", 23},
        {"Druckaufnehmer/obere Alarmgrenze", 16},
        {"Druckaufnehmer/Ersatzwert", 17},
        {"Temperaturaufnehmer/Baujahr", 100},
        {"Temperaturaufnehmer/untere Alarmgrenze", 13},
        {"Temperaturaufnehmer/Ersatzwert", 101},
        {"Umwertung/Normtemperatur Tn", 18},
        {"Umwertung/Ersatz-k-Zahl", 19},
        {"Umwertung/Gasbeschaffenheit/Normdichte", 102},
        {"Allgemeine Parameter/Intervall-Länge", 8},
    };
    for (const auto& [pfad, kontext] : hilfe) EXPECT_EQ(p.E().GetHilfeKontext(P(pfad)), kontext) << pfad;

    // The hint limits of the meter, the transducers and the base flow.
    std::string refs(static_cast<std::size_t>(p.E().GetLaengeParameterRef()) + 1, '\0');
    p.E().GetParameterRef(refs.data());
    // One line feed per reference, so eight parameters can be referred to. rfind from position 0
    // only tests whether the text starts with "2.".
    EXPECT_EQ(std::count(refs.begin(), refs.end(), '\n'), 8) << refs;
    EXPECT_EQ(refs.rfind("2.", 0), 0u) << refs;
}

// An empty criterion asks for all exports. getline splits at the line feed and leaves the carriage
// return, which is cut off before empty lines are skipped.
TEST_F(LegalconvTest, FifteenExportsAreOfferedInTableOrder) {
    std::istringstream zeilen(p.exportWerte(""));
    std::vector<std::string> namen;
    for (std::string z; std::getline(zeilen, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!z.empty()) namen.push_back(z);
    }
    ASSERT_EQ(namen.size(), 15u);
    // By data type and unit: counter readings in m³, the converter's pressure
    // and temperature, the bit string.
    const auto anzahl = [this](const std::string& k) {
        const std::string t = p.exportWerte(k);
        return std::count(t.begin(), t.end(), '\n');
    };
    // The counts add up to 12 of the 15 exports, so these criteria do not cover the whole table.
    // Groesse takes several quantity groups separated by a comma.
    EXPECT_EQ(anzahl("Datentyp=1\r\nEinheit=9"), 7);
    EXPECT_EQ(anzahl("Datentyp=3\r\nGroesse=1000,1001"), 2);
    EXPECT_EQ(anzahl("Datentyp=3\r\nEinheit=0"), 2);
    EXPECT_EQ(anzahl("Datentyp=5\r\nEinheit=17"), 1);
}

// Walks the image record by record using the expected sizes. A changed item list shifts the
// following records, so the first mismatch points at the record before it or at that record
// itself.
TEST_F(LegalconvTest, TheImageHoldsSevenRecordsOfTheirSizesAndFilesTheSectionsInOrder) {
    // Record sizes from the item lists: header 10 bytes, each item 6 plus its value.
    const std::vector<std::size_t> groessen = {546, 252, 224, 54, 95, 318, 24};
    const std::vector<std::uint8_t> bild = p.binaer();
    std::size_t pos = 0;
    for (std::size_t i = 0; i < groessen.size(); ++i) {
        // The number is read from bytes 4 to 7 of the record, so eight bytes must be there before
        // the access; a short image ends the test here.
        ASSERT_LE(pos + 8, bild.size());
        // Bytes 4 to 7 are put together with the lowest first. The records are numbered from 1 in
        // the order of the list: the second one starts at 546 and must give 2.
        const std::uint32_t bedeutung = bild[pos + 4] | bild[pos + 5] << 8 | bild[pos + 6] << 16 | bild[pos + 7] << 24;
        EXPECT_EQ(bedeutung, i + 1) << "record at " << pos;
        pos += groessen[i];
    }
    // The sizes add up to 1513, which must be the whole image, with nothing after the last record.
    EXPECT_EQ(pos, bild.size());

    const platform::IniFile ini(Gespeichert());
    EXPECT_EQ(ini.sections(),
              (std::vector<std::string>{"L7_CV_Gaszaehler", "L7_CV_Druck", "L7_CV_Temperatur", "L7_CV_SGerg88",
                                        "L7_CV_Mengenumwerter", "L7_CV_Archiv", "L7_CV_DSfG-Referenzen"}));
    // No print data in any mode.
    for (int modus : {0, 1, 2}) {
        const std::string druck = fwtest::TempDatei("druck.txt");
        p.druckdatei(druck, modus);
        EXPECT_EQ(fwtest::DateiText(druck), "") << modus;
    }
}

TEST_F(LegalconvTest, BadImagesAndFilesLeaveAWorkingModule) {
    const std::vector<std::uint8_t> bild = p.binaer();
    // Cut inside the first record, and one byte short: the record that ends
    // early is named.
    for (const std::size_t laenge : {std::size_t{300}, bild.size() - 1}) {
        // The expected message is set up before the call, as it appears while the image is being
        // read. 300 falls into the first record of 546 bytes, and one byte short falls into the
        // last one.
        std::string meldung;
        fwtest::MeldungBestaetigen(&meldung);
        EXPECT_FALSE(p.setBinaer({bild.begin(), bild.begin() + static_cast<std::ptrdiff_t>(laenge)})) << laenge;
        EXPECT_EQ(meldung, laenge == 300 ? "SetBinaer Gaszaehler" : "SetBinaer DSfG-Referenzen");
        // After a refused image the module must still write all its records at full size.
        EXPECT_EQ(p.binaer().size(), bild.size());
    }
    // Without the meter record: every other record is taken, the image is not
    // read whole.
    EXPECT_FALSE(p.setBinaer({bild.begin() + 546, bild.end()}));
    EXPECT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);

    // Junk keys and sections, a raw field that is no number, limits beyond
    // the item's range.
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    Oeffnen("[L7_CV_Druck]\r\nJunk=1\r\nObererAlarm_Mantisse=abc\r\n[L7_CV_Temperatur]\r\n"
            "ObererAlarm_Mantisse=9999\r\nObererAlarm_Exponent=99\r\n[Fremd]\r\nx=y\r\n");
    // Only that some message appeared is checked, not its wording. The image keeps its size, and
    // the limit given as "abc" can still be set afterwards.
    EXPECT_NE(meldung, "");
    EXPECT_EQ(p.binaer().size(), bild.size());
    EXPECT_EQ(Setzen("Druckaufnehmer/obere Alarmgrenze", "4"), "4 bar");
}

// Runs the same fixture on the library of the other edition, whose name is handed to the base
// constructor.
class LegalconvOff : public LegalconvTest {
protected:
    LegalconvOff() : LegalconvTest("legalconvoff") {}
};

// Counterpart of SourcesAskForTheirDataTypeAndUnit: with QuellenNachGroesse set, the second line
// names a quantity group where the other edition asks for unit 9 or 4. The data types 1 and 3 stay
// the same.
TEST_F(LegalconvOff, VolumeAndFlowSourcesAskForTheQuantityGroup) {
    for (const char* q : {"Gaszähler/Geber 1: Vo", "Gaszähler/Geber 1: V", "Gaszähler/Geber 2: V"})
        EXPECT_EQ(p.moeglicheInhalte(P(q)), "Datentyp=1\r\nGroesse=1007\r\n") << q;
    for (const char* q : {"Gaszähler/Geber 1: Q", "Gaszähler/Geber 2: Q"})
        EXPECT_EQ(p.moeglicheInhalte(P(q)), "Datentyp=3\r\nGroesse=1002\r\n") << q;
    // The transducers' own sources keep the unit.
    EXPECT_EQ(p.moeglicheInhalte(P("Druckaufnehmer/Messdruck")), "Datentyp=3\r\nEinheit=1\r\n");
}

// Checks the tables this edition adds in kZeilen: the empty first value of each list is offered as
// "<ungültig>" and is also the content at the start.
TEST_F(LegalconvOff, TransducerNameplatesAreValueListsAndTheMethodReadsSGERG) {
    EXPECT_EQ(p.moeglicheInhalte(P("Druckaufnehmer/Hersteller")), "<ungültig>\r\nRosemount\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Druckaufnehmer/Aufnehmertyp")), "<ungültig>\r\n3051 CA\r\n2088 A\r\n2088 A Smart\r\n");
    EXPECT_EQ(p.moeglicheInhalte(P("Temperaturaufnehmer/Hersteller")), "<ungültig>\r\nJumo\r\n");
    EXPECT_EQ(p.inhalt(P("Druckaufnehmer/Hersteller")), "<ungültig>");
    // Another choice of this list is the beginning of the chosen text, so the entry has to be
    // matched by its full text.
    EXPECT_EQ(Setzen("Druckaufnehmer/Aufnehmertyp", "2088 A Smart"), "2088 A Smart");
    // The replaced text 57 must work in both directions, for choosing the method and for showing
    // it.
    EXPECT_EQ(Setzen("Umwertung/k-Zahl-Verfahren", "SGERG"), "SGERG");
    EXPECT_EQ(p.inhaltVonName("UMWERTUNG.KZAHL_TYP"), "SGERG");
}

} // namespace
} // namespace legalconvtest
