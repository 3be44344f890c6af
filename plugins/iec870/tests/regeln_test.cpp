// The rules of the blocks: visibility by type, structured addresses, units,
// the address query, the written value's export, the command-time checks.
#include "iec_test.h"

namespace iectest {
namespace {

using IecRegeln = IecTest;

// Path prefix of the object named "O". A test that uses it must create that object first, as the
// fixture's pnr() records a failure for a path that leads to no parameter.
constexpr const char* kO = "Informationsobjekte/O/";

// The table pins these rules: Qmax shows for a counter alone; sending on change and writing show
// for the other three types. Within measured values, the threshold also needs sending on change at
// "Ja", the two limits need a normalised TK (9 or 34 here, not 13 or 36), and the export unit
// needs "Ja" for writing. The rows for Meldung and Bitleiste show that a normalised TK and two
// "Ja" do not bring these entries to other types.
TEST_F(IecRegeln, VisibilityFollowsTypeAutosendWritableAndTheMeasuredValueTK) {
    struct {
        int typ;
        const char* tk;        // TK für Messwerte (display text), empty: unset
        const char* autosend;  // "Ja"/"Nein"
        const char* writable;
        // QMAX, AUTOSEND, WRITABLE, SCHWELLE, CLIP_UNTEN, CLIP_OBEN, EINHEIT
        bool sicht[7];
    } faelle[] = {
        {Zaehler, "", "Ja", "Ja", {true, false, false, false, false, false, false}},
        {Messwert, "13 (Gleitkommazahl)", "Nein", "Nein", {false, true, true, false, false, false, false}},
        {Messwert, "9 (normalisiert)", "Nein", "Nein", {false, true, true, false, true, true, false}},
        {Messwert, "34 (normalisiert mit Zeitmarke CP56Time2A)", "Ja", "Ja", {false, true, true, true, true, true, true}},
        {Messwert, "36 (Gleitkommazahl mit Zeitmarke CP56Time2A)", "Ja", "Nein", {false, true, true, true, false, false, false}},
        {Meldung, "9 (normalisiert)", "Ja", "Ja", {false, true, true, false, false, false, false}},
        {Bitleiste, "9 (normalisiert)", "Ja", "Ja", {false, true, true, false, false, false, false}},
    };
    const char* namen[7] = {"Qmax für externe Quelle", "bei Änderung senden", "Schreiben möglich", "Änderungsschwelle",
                            "untere Begrenzung", "obere Begrenzung", "Einheit des Export-Wertes"};
    int i = 0;
    for (const auto& f : faelle) {
        const std::string o = "O" + std::to_string(++i);
        ASSERT_TRUE(neu(o, f.typ));
        const std::string b = "Informationsobjekte/" + o + "/";
        // The TK belongs to the general record, so it stays in force for the rows after it. The
        // empty text of the first row leaves it untouched.
        if (*f.tk) setzen("Allgemein/TK für Messwerte", f.tk);
        setzen(b + "bei Änderung senden", f.autosend);
        setzen(b + "Schreiben möglich", f.writable);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(sichtbar(b + namen[k]), f.sicht[k]) << o << " " << namen[k];
    }
    // A new TK reaches every object at once.
    setzen("Allgemein/TK für Messwerte", "13 (Gleitkommazahl)");
    // The last rows left the TK at 9, under which the limits of O3 and O4 are visible. Only the
    // general record is changed here, so hidden limits prove that the change reaches objects
    // nobody touched.
    EXPECT_FALSE(sichtbar("Informationsobjekte/O3/untere Begrenzung"));
    EXPECT_FALSE(sichtbar("Informationsobjekte/O4/obere Begrenzung"));
}

// 258 is 1*256 + 2. The view captioned (MSB) puts the lowest octet first, the one captioned (LSB)
// puts it last.
TEST_F(IecRegeln, StructuredAddressesShowAndTakeOctets) {
    ASSERT_TRUE(neu("O", Messwert));
    const std::string adr = std::string(kO) + "Objektadresse";
    setzen(adr, "258");
    // Before the first refresh: four octets.
    EXPECT_EQ(text(adr + " (MSB)"), "2-1-0-0");
    EXPECT_EQ(text(adr + " (LSB)"), "0-0-1-2");
    setzen("Allgemein/Länge Objektadresse", "2 Byte");
    EXPECT_EQ(text(adr + " (MSB)"), "2-1");
    EXPECT_EQ(text(adr + " (LSB)"), "1-2");
    // The station address still shows four octets: the length set above counts for the object
    // address alone.
    EXPECT_EQ(text(std::string(kO) + "Stationsadresse (MSB)"), "0-0-0-0");

    // The rows build on each other. 3 + 1*256 gives 259, then 1*256 + 2 brings 258 back. The other
    // four are refused and leave 258: three octets where the length is two, an octet above 255, a
    // letter, and a single octet.
    struct {
        const char* ansicht;
        const char* eingabe;
        const char* danach;  // content of the address after the entry
    } faelle[] = {
        {" (MSB)", "3-1", "259"}, {" (LSB)", "1-2", "258"}, {" (MSB)", "1-2-3", "258"},
        {" (LSB)", "256-1", "258"}, {" (MSB)", "x-1", "258"}, {" (LSB)", "4", "258"},
    };
    for (const auto& f : faelle) {
        setzen(adr + f.ansicht, f.eingabe);
        EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), f.danach) << f.ansicht << " " << f.eingabe;
    }
    // A length set before an object exists reaches the new object.
    ASSERT_TRUE(neu("P", Messwert));
    // 197121 is 3*65536 + 2*256 + 1. With two octets the views drop the 3, but the stored address
    // keeps it, so it appears again once the length is three.
    setzen("Informationsobjekte/P/Objektadresse", "197121");
    EXPECT_EQ(text("Informationsobjekte/P/Objektadresse (MSB)"), "1-2");
    setzen("Allgemein/Länge Objektadresse", "3 Byte");
    EXPECT_EQ(text("Informationsobjekte/P/Objektadresse (MSB)"), "1-2-3");
    EXPECT_EQ(text("Informationsobjekte/P/Objektadresse (LSB)"), "3-2-1");
    EXPECT_EQ(text(adr + " (LSB)"), "0-1-2");
}

// The fake host gives one answer to both address queries, so object and station address receive
// the same number unless an item refuses it. A link is written as module, data point and unit:
// "5.7.9" must ask module 5 about data point 7 and show the text of unit 9 behind Qmax.
TEST_F(IecRegeln, TheSourceBringsUnitsAndAddressesOnlyWhileLoaded) {
    fakehost::FakeHost host;
    host.setIecAntwort(258);
    ASSERT_TRUE(neu("O", Zaehler));
    const std::string wert = std::string(kO) + "Wert";
    struct {
        int einheit;
        const char* qmax;  // the unit text QMAX shows after a number
    } faelle[] = {{9, "m³/h"}, {37, "kg/h"}, {47, "l/h"}, {7, "kW"}, {1, ""}};
    for (const auto& f : faelle) {
        // Clears the recorded messages, so that the counts of 1 below hold for this row's link
        // alone.
        host.vergessen();
        setzen(wert, "5.7." + std::to_string(f.einheit));
        const std::string qmax = text(std::string(kO) + "Qmax für externe Quelle");
        if (*f.qmax) EXPECT_NE(qmax.find(f.qmax), std::string::npos) << f.einheit << " " << qmax;
        else EXPECT_EQ(qmax.find_first_not_of("0123456789,. "), std::string::npos) << f.einheit << " " << qmax;
        const auto obj = host.nachrichten("KIVO_GETIECINFO_OBJEKTADR");
        const auto sta = host.nachrichten("KIVO_GETIECINFO_STATIONADR");
        ASSERT_EQ(obj.size(), 1u);
        ASSERT_EQ(sta.size(), 1u);
        EXPECT_EQ(obj[0].wParam, 5u);
        EXPECT_EQ(obj[0].lParam, 7);
    }
    EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), "258");
    EXPECT_EQ(name("EXPORT1.STATIONS_ADRESSE"), "258");

    // A module that computes no addresses: both 0.
    host.setIecAntwort(0);
    // The 258 from the earlier links must not survive: an answer of 0 is stored like any other.
    setzen(wert, "6.8.9");
    EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), "0");
    EXPECT_EQ(name("EXPORT1.STATIONS_ADRESSE"), "0");

    // An answer beyond the station address's range is ignored by that item.
    host.setIecAntwort(70000);
    // The station address took 258 before but refuses 70000, and so keeps the 0 of the previous
    // link. The object address accepts it.
    setzen(wert, "6.9.9");
    EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), "70000");
    EXPECT_EQ(name("EXPORT1.STATIONS_ADRESSE"), "0");

    // After a read the module is not loaded: nothing is asked until ModuleLoaded.
    const std::string datei = fwtest::TempDatei("q.kvp");
    p.speichern(datei);
    // Calls the plug-in's read directly, because the fixture's lesen() would also send
    // ModuleLoaded and end the state under test. The file carries the object address 70000, which
    // is why that value is expected below although the host would now answer 5.
    p.lesen(datei);
    p.modulPListe();
    host.vergessen();
    host.setIecAntwort(5);
    setzen(wert, "6.10.9");
    EXPECT_TRUE(host.nachrichten("KIVO_GETIECINFO_OBJEKTADR").empty());
    EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), "70000");
    p.E().ModuleLoaded();
    setzen(wert, "6.11.9");
    // The messages were last cleared before the link to 6.10, so this one query is the total since
    // then: neither that link nor ModuleLoaded itself asked for the object address.
    EXPECT_EQ(host.nachrichten("KIVO_GETIECINFO_OBJEKTADR").size(), 1u);
    EXPECT_EQ(name("EXPORT1.OBJEKT_ADRESSE"), "5");
}

// An object without a name is offered under its number, "1 von IEC870", a named one under its
// name. The filter Datentyp=4 lets the Meldung through and holds back the measured value.
TEST_F(IecRegeln, AWritableObjectOffersItsValue) {
    ASSERT_TRUE(neu("", Messwert));
    ASSERT_TRUE(neu("Nord", Meldung));
    EXPECT_TRUE(exporte().empty());
    setzen("Informationsobjekte/Informationsobjekt 1/Schreiben möglich", "Ja");
    setzen("Informationsobjekte/Nord/Schreiben möglich", "Ja");
    auto m = exporte();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.count("1 von IEC870"), 1u);
    EXPECT_EQ(m.count("Nord von IEC870"), 1u);
    EXPECT_EQ(exporte("Datentyp=4").size(), 1u);
    EXPECT_EQ(exporte("Datentyp=4").count("Nord von IEC870"), 1u);
    // The export unit of a writable measured value.
    setzen("Informationsobjekte/Informationsobjekt 1/Einheit des Export-Wertes", "bar");
    // The map m was filled before the unit was set, so it still holds the old offer with unit 0.
    // The new unit shows only in a fresh call of exporte().
    EXPECT_EQ(m["1 von IEC870"].substr(m["1 von IEC870"].rfind('.')), ".0");
    const std::string id = exporte()["1 von IEC870"];
    EXPECT_NE(id.substr(id.rfind('.') + 1), "0") << id;
    // Nord withdraws its offer first, so the deletion below must leave the list empty.
    setzen("Informationsobjekte/Nord/Schreiben möglich", "Nein");
    EXPECT_EQ(exporte().size(), 1u);
    // A deleted object offers nothing.
    ASSERT_TRUE(loeschen("Informationsobjekte/Informationsobjekt 1"));
    EXPECT_TRUE(exporte().empty());
}

// A unit the item refuses leaves the export in the unit stored.
TEST_F(IecRegeln, ARefusedExportUnitKeepsTheExportsUnit) {
    // "bar" is set first so that a kept unit can be told from the initial 0. The compared id holds
    // module, data point and unit, so a refused text may change none of them.
    ASSERT_TRUE(neu("", Messwert));
    const std::string o = "Informationsobjekte/Informationsobjekt 1/";
    setzen(o + "Schreiben möglich", "Ja");
    setzen(o + "Einheit des Export-Wertes", "bar");
    const std::string id = exporte()["1 von IEC870"];
    for (const char* text : {"abc", "1.5", "x1"}) {
        setzen(o + "Einheit des Export-Wertes", text);
        EXPECT_EQ(name("EXPORT1.EINHEIT"), "bar") << text;
        EXPECT_EQ(exporte()["1 von IEC870"], id) << text;
    }
}

// The short time must stay strictly below the long one. The rows carry their state on: with long
// at 30, short 30 is refused and 29 taken; then long 29 is refused because it equals short, and 40
// is taken. "x" and "5,5" are no whole numbers and change nothing.
TEST_F(IecRegeln, CommandTimesKeepShortBelowLong) {
    const std::string kurz = "Allgemein/Kurze Befehlsausführungszeit", lang = "Allgemein/Lange Befehlsausführungszeit";
    // With both at 1 nothing short takes effect until long is raised.
    setzen(kurz, "1");
    EXPECT_EQ(name("ALLGEMEIN.BEFEHL_KURZ"), "1 Sek.");
    setzen(lang, "30");
    setzen(kurz, "10");
    ASSERT_EQ(name("ALLGEMEIN.BEFEHL_KURZ"), "10 Sek.");
    ASSERT_EQ(name("ALLGEMEIN.BEFEHL_LANG"), "30 Sek.");
    struct {
        const std::string* pfad;
        const char* eingabe;
        const char* kurzDanach;
        const char* langDanach;
    } faelle[] = {{&kurz, "30", "10", "30"}, {&kurz, "29", "29", "30"}, {&lang, "29", "29", "30"},
                  {&lang, "x", "29", "30"},  {&kurz, "5,5", "29", "30"}, {&lang, "40", "29", "40"}};
    for (const auto& f : faelle) {
        setzen(*f.pfad, f.eingabe);
        EXPECT_EQ(name("ALLGEMEIN.BEFEHL_KURZ"), std::string(f.kurzDanach) + " Sek.") << *f.pfad << " " << f.eingabe;
        EXPECT_EQ(name("ALLGEMEIN.BEFEHL_LANG"), std::string(f.langDanach) + " Sek.") << *f.pfad << " " << f.eingabe;
    }
}

// The file stores a choice as the value of a bit, which is not its place in the list: "jede
// Minute" is entry 7 but 2048, bit 11. "alle 24 Stunden" uses bit 31, so the value has to be
// handled as unsigned or it would be written negative.
TEST_F(IecRegeln, ZyklusOffersTheBitsInOrder) {
    ASSERT_TRUE(neu("O", Messwert));
    const std::string z = std::string(kO) + "zyklisch senden";
    const auto werte = Zeilen(p.moeglicheInhalte(pnr(z)));
    ASSERT_EQ(werte.size(), 26u);
    EXPECT_EQ(werte.front(), "<keine>");
    EXPECT_EQ(werte[1], "jede Sekunde");
    EXPECT_EQ(werte[7], "jede Minute");
    EXPECT_EQ(werte[23], "alle 24 Stunden");
    EXPECT_EQ(werte.back(), "zum Gasmonatwechsel");
    struct {
        const char* text;
        const char* code;
    } faelle[] = {{"alle 5 Sekunden", "16"}, {"alle 24 Stunden", "2147483648"}, {"jede Minute", "2048"},
                  {"zum Gastagwechsel", "536870912"}, {"alle 60 Minuten", "4194304"}};
    for (const auto& f : faelle) {
        setzen(z, f.text);
        EXPECT_EQ(text(z), f.text);
        EXPECT_NE(gespeichert().find(std::string("Zyklus_Inhalt=") + f.code + "\r\n"), std::string::npos) << f.text;
    }
}

class IecAlt : public IecTest {
protected:
    // The fixture loads whichever deliverable is named here; the rest of its set-up is the same
    // for both editions.
    IecAlt() : IecTest("iec870_101") {}
};

// Absent entries are looked up with p.pnr(), which just returns -1, while the fixture's pnr()
// would fail the test. The general record has 20 entries here against 23 in iec870_102, and the
// single structured view puts the lowest octet first: 258 in two octets is "2-1".
TEST_F(IecAlt, TheOlderEditionHasOneSocketNoCommandTimesAndOneView) {
    EXPECT_EQ(p.blockPListe(pnr("Allgemein")).size(), 20u);
    EXPECT_NE(p.pnr("Allgemein/TCP Socket"), -1);
    EXPECT_EQ(p.pnr("Allgemein/Kurze Befehlsausführungszeit"), -1);
    ASSERT_TRUE(neu("O", Messwert));
    EXPECT_EQ(p.blockPListe(pnr("Informationsobjekte/O")).size(), 15u);
    setzen(std::string(kO) + "Objektadresse", "258");
    setzen("Allgemein/Länge Objektadresse", "2 Byte");
    EXPECT_EQ(text(std::string(kO) + "Objektadresse strukturiert"), "2-1");
    EXPECT_EQ(p.pnr(std::string(kO) + "Objektadresse (LSB)"), -1);
}

} // namespace
} // namespace iectest
