// The deliverables driven through their exports as the host drives them:
// visibility rules, unit changes, value lists, names, default names, the
// analysis dialog's store, and bad input from files and images.
#include "framework/testing/fakehost.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/inifile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using fwtest::TPlugin;

// Entries are addressed by their captions joined with "/". The constants end in "/" so that an
// entry's caption can be appended directly.
const std::string kKal = "Kalibrierung/";
// Despite its name this is the path of the 3-point block, where the CO2 switch and the factors F1
// to F3 are found.
const std::string k2P = kKal + "3-Punkt Kalibrierung/";
const std::string k1P = kKal + "1-Punkt Kalibrierung/";

// A path that is not found gives -1. The check records the failure but does not stop the test, so
// the caller goes on with the negative number.
int P(const TPlugin& p, const std::string& pfad) {
    const int n = p.pnr(pfad);
    EXPECT_GE(n, 0) << pfad;
    return n;
}

// Reads the sections of Text (ini lines) into the module, then the module is loaded.
void lesen(const TPlugin& p, const std::string& text) {
    // The text goes through a real file, so these tests cover the module's file reading and the
    // refresh that follows it.
    const std::string datei = fwtest::TempDatei("satz.kvp");
    fwtest::DateiSchreiben(datei, text);
    p.lesen(datei);
}

// Reports the end of loading, as the host does; the cycle test relies on it for the first refresh
// of the visibility.
void geladen(const TPlugin& p) { p.E().ModuleLoaded(); }

// The last field of each line "<module>.<id>.<unit>" of an export query.
std::vector<int> einheiten(const TPlugin& p, const std::string& kriterien) {
    std::vector<int> out;
    std::istringstream s(p.exportWerte(kriterien));
    std::string z;
    while (std::getline(s, z)) {
        // getline cuts at the line feed only, so the carriage return of the "\r\n" ending is still
        // on the line.
        if (!z.empty() && z.back() == '\r') z.pop_back();
        // The text after the last dot is the unit, so "13.4.5" gives 5. stoi throws if that part
        // does not start with a number.
        if (!z.empty()) out.push_back(std::stoi(z.substr(z.rfind('.') + 1)));
    }
    return out;
}

// Finds the first line holding the name after a blank and returns what follows that line's first
// blank. The search also matches the beginning of a longer name; an empty result means no match.
std::string exportName(const TPlugin& p, const std::string& name) {
    std::istringstream s(p.exporte());
    std::string z;
    while (std::getline(s, z))
        if (z.find(" " + name) != std::string::npos) return z.substr(z.find(' ') + 1);
    return {};
}

TEST(Sichtbarkeit, TheCO2SwitchShowsTheThreeFactors) {
    TPlugin p("qlvmod_301");
    const int schalter = P(p, k2P + "keine CO2-Kalibrierung");
    const std::vector<int> faktoren = {P(p, k2P + "F1"), P(p, k2P + "F2"), P(p, k2P + "F3")};
    for (int f : faktoren) EXPECT_FALSE(p.sichtbar(f));
    // The entry is set by its display text here and by the stored number further down; both ways
    // must reach the same visibility rule.
    p.setInhalt(schalter, "Ja");
    for (int f : faktoren) EXPECT_TRUE(p.sichtbar(f));
    p.setInhalt(schalter, "Nein");
    for (int f : faktoren) EXPECT_FALSE(p.sichtbar(f));
    // Read from a file: the refresh after reading decides.
    lesen(p, "[QLV_CTR_Autokal]\r\nCO2_KalKonstant_Inhalt=1\r\n");
    for (int f : faktoren) EXPECT_TRUE(p.sichtbar(f));
}

TEST(Sichtbarkeit, TheCycleShowsHourAndWeekday) {
    TPlugin p("qlvmod_301");
    const int zyklus = P(p, k1P + "Kalibrierzyklus");
    const int tag = P(p, k1P + "Kalibrierung am");
    const int uhr = P(p, k1P + "Kalibrierung um");
    // Before the first refresh both are shown; cycle 0 then hides them.
    EXPECT_TRUE(p.sichtbar(tag));
    EXPECT_TRUE(p.sichtbar(uhr));
    geladen(p);
    EXPECT_FALSE(p.sichtbar(tag));
    EXPECT_FALSE(p.sichtbar(uhr));
    struct Fall {
        const char* Text;
        bool Tag, Uhr;
    };
    // The hour belongs to each cycle except the switched-off one, the weekday only to whole weeks:
    // 12 weeks are 84 days and divide by 7, 6 days do not. The switched-off case comes last, so it
    // has to hide an hour that was visible.
    for (const Fall& f : {Fall{"jede Woche", true, true}, Fall{"alle 6 Tage", false, true},
                          Fall{"alle 12 Wochen", true, true}, Fall{"jeden Tag", false, true},
                          Fall{"<abgeschaltet>", false, false}}) {
        p.setInhalt(zyklus, f.Text);
        // Reading the text back shows that the choice was taken, so a visibility result cannot
        // stem from a refused input.
        EXPECT_EQ(p.inhalt(zyklus), f.Text);
        EXPECT_EQ(p.sichtbar(tag), f.Tag) << f.Text;
        EXPECT_EQ(p.sichtbar(uhr), f.Uhr) << f.Text;
    }
    // 21 days is no choice but a whole number of weeks.
    lesen(p, "[QLV_CTR_Autokal]\r\nKalZyklus_Inhalt=21\r\n");
    // A stored value without a choice text shows as its bare number, and the weekday rule still
    // works on it: 21 = 3 * 7.
    EXPECT_EQ(p.inhalt(zyklus), "21");
    EXPECT_TRUE(p.sichtbar(tag));
}

TEST(Sichtbarkeit, TheFreeCycleOf201AlwaysShowsTheHour) {
    TPlugin p("qlvmod_201");
    const int zyklus = P(p, k1P + "Kalibrierzyklus");
    const int uhr = P(p, k1P + "Kalibrierung um");
    // -1 means there is no such entry, so this edition has no weekday to show or hide.
    EXPECT_EQ(p.pnr(k1P + "Kalibrierung am"), -1);
    geladen(p);
    // The values stand for off, no whole week and one whole week, which the newer edition treats
    // differently. Here the cycle is a free number and the hour stays visible for each.
    for (const char* z : {"0", "6", "7"}) {
        p.setInhalt(zyklus, z);
        EXPECT_EQ(p.inhalt(zyklus), z);
        EXPECT_TRUE(p.sichtbar(uhr)) << z;
    }
}

TEST(Sichtbarkeit, TheOperatingGasAdjustmentShowsItsCoefficientsOnlyWhenOn) {
    TPlugin p("qlvmod_301");
    const int block = P(p, "Betriebsgas-Anpassung");
    const std::vector<int> kinder = p.blockPListe(block);
    // Stops the test on a wrong count, because the loop below indexes the list and expects the
    // switch itself at 0.
    ASSERT_EQ(kinder.size(), 13u);
    // On comes first, so the second round has to hide coefficients that are visible. The switch
    // stays visible in both, or it could not be turned on again.
    for (const char* wert : {"1", "0"}) {
        lesen(p, std::string("[QLV_CTR_Endwert_Korrektur]\r\nVerwenden_Inhalt=") + wert + "\r\n");
        EXPECT_TRUE(p.sichtbar(kinder[0]));
        for (std::size_t i = 1; i < kinder.size(); ++i) EXPECT_EQ(p.sichtbar(kinder[i]), wert[0] == '1') << i;
    }
    // The specimen calibration is always shown.
    for (int k : p.blockPListe(P(p, "Exemplarkalibrierung"))) EXPECT_TRUE(p.sichtbar(k));
}

TEST(Einheiten, TheModelConstantsKeepTheirUnitWhereTheEditionFixesThem) {
    struct Fall {
        const char* Name;
        const char* RhonCH4;
    };
    for (const Fall& f : {Fall{"qlvmod_301", "0,7175 kg/m³"}, Fall{"qlvmod_300", "0,044792062 lb/scf"}}) {
        SCOPED_TRACE(f.Name);
        TPlugin p(f.Name);
        // The mantissa counts as digits behind the decimal point: 7175 with exponent 0 is 0.7175,
        // and 9 with exponent 0 is 0.9.
        lesen(p, "[QLV_CTR_Modell]\r\nRhon_CH4_Mantisse=7175\r\nRhon_CH4_Exponent=0\r\n"
                 "[QLV_CTR_Endwerte]\r\nRhonMax_Mantisse=9\r\nRhonMax_Exponent=0\r\n");
        geladen(p);
        const int rhon = P(p, "Modellparameter/Rhon CH4");
        const int grenze = P(p, "Endwerte/Rhon obere Alarmgrenze");
        EXPECT_EQ(p.inhalt(rhon), "0,7175 kg/m³");
        // Moves densities from kg/m³ to lb/scf. The limit follows in both editions, 0.9 becoming
        // about 0.0562. The model constant follows only in qlvmod_300, where 0.7175 becomes
        // 0.044792062.
        p.E().ChangeEinheit(5, 45);
        EXPECT_EQ(p.inhalt(rhon), f.RhonCH4);
        const std::string g = p.inhalt(grenze);
        EXPECT_NE(g.find("lb/scf"), std::string::npos) << g;
        EXPECT_EQ(g.rfind("0,056", 0), 0u) << g;
    }
}

// A limit whose converted number leaves the item's range still takes the new
// unit, holding the most it can, and there and back holds what it held.
TEST(Einheiten, ALimitBeyondTheRangeFollowsTheUnitAndComesBack) {
    TPlugin p("qlvmod_301");
    geladen(p);
    const int grenze = P(p, "Endwerte/Hon obere Alarmgrenze");
    // This is already the largest number the item shows. In MJ/m³ it would be 3.6 times as large,
    // so the display stays at the maximum. Converting that back would give about 277777777 kWh/m³,
    // yet the old value must return.
    p.setInhalt(grenze, "999999999");
    p.E().ChangeEinheit(6, 16);
    EXPECT_EQ(p.inhalt(grenze), "999999999 MJ/m³");
    p.E().ChangeEinheit(16, 6);
    EXPECT_EQ(p.inhalt(grenze), "999999999 kWh/m³");
    // A value below the maximum shows the same: it overflows in kcal/m3 and still comes back as
    // 300000000, which cannot be worked out from the capped number.
    p.setInhalt(grenze, "300000000");
    p.E().ChangeEinheit(6, 50);
    EXPECT_EQ(p.inhalt(grenze), "999999999 kcal/m3");
    p.E().ChangeEinheit(50, 6);
    EXPECT_EQ(p.inhalt(grenze), "300000000 kWh/m³");
}

TEST(Einheiten, AnEnergyUnitChangeKeepsTheArchivesEntryLengths) {
    for (const char* name : {"qlvmod_300", "qlvmod_301"}) {
        SCOPED_TRACE(name);
        TPlugin p(name);
        geladen(p);
        // For archive groups the last field is an entry length, not a unit, so it must survive
        // unit changes untouched.
        const std::vector<int> vorher = einheiten(p, "Datentyp=7\r\nArt=1");
        ASSERT_EQ(vorher.size(), 15u);
        // The way back is the telling step. The quality archive of qlvmod_300 has the entry length
        // 42, which a change from 42 to 7 would turn into 7 if it were taken for a unit.
        p.E().ChangeEinheit(7, 42);
        p.E().ChangeEinheit(42, 7);
        EXPECT_EQ(einheiten(p, "Datentyp=7\r\nArt=1"), vorher);
    }
}

TEST(Werte, ReferenceConditionsReadByTheirOwnLists) {
    TPlugin p("qlvmod_301");
    const int verbrennung = P(p, "Endwerte/Ref Verbrennung");
    const int volumen = P(p, "Endwerte/Ref Volumenmessung");
    // The same stored 3 must read differently in the two entries, which shows that each has a list
    // of its own.
    lesen(p, "[QLV_CTR_Endwerte]\r\nTnVerbrennung_Inhalt=3\r\nTnVolumenmessung_Inhalt=3\r\n");
    EXPECT_EQ(p.inhalt(verbrennung), "0 °C 1013,25 mbar");
    EXPECT_EQ(p.inhalt(volumen), "60 °F 14,73 psi");

    // The older edition offers fewer choices: 4 and 3 match none of them and show as bare numbers
    // instead of being refused.
    TPlugin alt("qlvmod_300");
    lesen(alt, "[QLV_CTR_Endwerte]\r\nTnVerbrennung_Inhalt=4\r\nTnVolumenmessung_Inhalt=3\r\n");
    EXPECT_EQ(alt.inhalt(P(alt, "Endwerte/Ref Verbrennung")), "4");
    EXPECT_EQ(alt.inhalt(P(alt, "Endwerte/Ref Volumenmessung")), "3");
    EXPECT_EQ(alt.moeglicheInhalte(P(alt, "Endwerte/Ref Volumenmessung")),
              "0 °C 1013,25 mbar\r\n15 °C 1013,25 mbar\r\n20 °C 1013,25 mbar\r\n");
}

TEST(Werte, MasterSlaveLinksOfferOnlyTheirQuantity) {
    TPlugin p("qlvmod_301");
    const int rhon = P(p, "Master / Slave Korrektur/Normdichte");
    // For a link the possible contents are not values but the criteria of an export query, which
    // the lines below pass on to exportWerte.
    EXPECT_EQ(p.moeglicheInhalte(rhon), "Datentyp=3\r\nGroesse=1003\r\n");
    // Of the module's own exports the three density values meet it, no calorific value.
    EXPECT_EQ(einheiten(p, p.moeglicheInhalte(rhon)), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(einheiten(p, p.moeglicheInhalte(P(p, "Master / Slave Korrektur/Brennwert"))).size(), 8u);
    EXPECT_EQ(p.moeglicheInhalte(P(p, k1P + "Kalibr. starten bei")), "Datentyp=4\r\n");
}

TEST(Werte, InletsAndIntervalsShowStoredValuesOutsideTheirLists) {
    TPlugin p("qlvmod_301");
    // 65536 is one more than 16 bits hold, so a value cut to that width would come back as 0.
    lesen(p, "[QLV_CTR_Zuordnung]\r\nKanalN2_Inhalt=7\r\n[QLV_CTR_Archiv]\r\nArchivIntervall_Inhalt=65536\r\n");
    EXPECT_EQ(p.inhaltVonName("ZuordnungKANAL_N2"), "7");
    const int intervall = P(p, "Archivierung/Intervall-Länge");
    EXPECT_EQ(p.inhalt(intervall), "65536");
    p.setInhalt(intervall, "alle 15 Minuten");
    EXPECT_EQ(p.inhalt(intervall), "alle 15 Minuten");
    // 0 shows as invalid and is refused as input.
    p.setInhalt(intervall, "<ungültig>");
    EXPECT_EQ(p.inhalt(intervall), "alle 15 Minuten");
    lesen(p, "[QLV_CTR_Archiv]\r\nArchivIntervall_Inhalt=0\r\n");
    EXPECT_EQ(p.inhalt(intervall), "<ungültig>");
    // Zero is invalid for the interval only; this entry shows it as an ordinary number of seconds.
    EXPECT_EQ(p.inhalt(P(p, "Archivierung/Messwertaufzeichnung")), "0 Sek.");
}

TEST(Namen, LookupsFindTheFirstBlockAndBindAcrossRecords) {
    TPlugin p("qlvmod_301");
    // The three blocks get different CH4 values, so the result tells which one the lookup found. A
    // mantissa of 895 with exponent 2 is 0.895 * 100 = 89.5, the value of the first block.
    lesen(p, "[QLV_CTR_Kalibriergas_H211K]\r\nCH4_Mantisse=895\r\nCH4_Exponent=2\r\n"
             "[QLV_CTR_KalibriergasL18K]\r\nCH4_Mantisse=82\r\nCH4_Exponent=2\r\n"
             "[QLV_CTR_Pruefgas]\r\nCH4_Mantisse=95\r\nCH4_Exponent=2\r\n");
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.CH4"), "89,5 Mol %");
    EXPECT_EQ(p.inhalt(P(p, "Kalibriergas H2 11K")), "Hier Analyse eingeben!");

    // The entry is shown under gas management but saved in the archive's section: its place in the
    // tree and the record that stores it are independent.
    p.setInhalt(P(p, "Gasmanagement/Max.zeit Prüfgasaufschaltung"), "45");
    const std::string datei = fwtest::TempDatei("gespeichert.kvp");
    p.speichern(datei);
    const platform::IniFile ini(datei);
    EXPECT_EQ(ini.readString("QLV_CTR_Archiv", "PruefgasMaxZeit_Inhalt"), "45");
    EXPECT_FALSE(ini.valueExists("QLV_CTR_Zuordnung", "PruefgasMaxZeit_Inhalt"));
    // The order of the sections in the saved file is fixed too, with the model first.
    EXPECT_EQ(ini.sections().front(), "QLV_CTR_Modell");
}

TEST(Namen, EmptiedArchiveNamesTakeTheirDefaultInTheNewerEditions) {
    TPlugin p("qlvmod_301");
    const int guete = P(p, "Archivierung/Güte-Archiv");
    EXPECT_EQ(exportName(p, "Güte-Archiv"), "Güte-Archiv");
    // The default differs in spelling from the name the module starts with, so a mere reset to the
    // initial content would be noticed. The export must carry the new name as well.
    p.setInhalt(guete, "");
    EXPECT_EQ(p.inhalt(guete), "Guetearchiv");
    EXPECT_EQ(exportName(p, "Guetearchiv"), "Guetearchiv");
    // A single blank is a name of its own and does not count as empty.
    p.setInhalt(guete, " ");
    EXPECT_EQ(p.inhalt(guete), " ");
    // A name made of characters the item drops is stored empty and takes the default too.
    for (const char* leer : {"\t", "°"}) {
        // Puts another name in first, so that the default seen afterwards cannot be left over from
        // the round before.
        p.setInhalt(guete, "Q");
        p.setInhalt(guete, leer);
        EXPECT_EQ(p.inhalt(guete), "Guetearchiv") << leer;
    }

    // The oldest edition has no default rule: the entry stays empty, and the export goes by its
    // built-in name.
    TPlugin alt("qlvmod_201");
    const int guete201 = P(alt, "Archivierung/Güte-Archiv");
    alt.setInhalt(guete201, "Q");
    alt.setInhalt(guete201, "");
    EXPECT_EQ(alt.inhalt(guete201), "");
    EXPECT_EQ(exportName(alt, "Güte-Archiv"), "Güte-Archiv");
}

// Types into the analysis dialog and presses OK.
void analyseEingeben(std::vector<std::pair<const char*, const char*>> Werte, bool* OkAktiv = nullptr) {
    // The answer is registered before the dialog opens, because the opening call blocks until the
    // dialog is closed. The handler runs after this function has returned, so it copies its
    // captures; the bool behind OkAktiv must live until then.
    fwtest::ModalBeantworten([=](QWidget* w) {
        for (const auto& [name, text] : Werte) w->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
        auto* ok = w->findChild<QPushButton*>("OK");
        if (OkAktiv) *OkAktiv = ok->isEnabled();
        // A disabled OK ignores the click, so Abbrechen has to close the dialog or the modal loop
        // would not end.
        if (ok->isEnabled()) ok->click();
        else w->findChild<QPushButton*>("Abbrechen")->click();
    });
}

TEST(Analyse, StoresWhatWasCheckedAndNamesWhatTheRecordRefuses) {
    TPlugin p("qlvmod_301");
    const int gas = P(p, "Kalibriergas H2 11K");
    // 96.8 + 1.2 + 2 = 100 with CO2 above its minimum, so OK is enabled. The mixed signs are
    // normalised when stored.
    analyseEingeben({{"Flasche", "F-1"}, {"Zertifikat", "Z-1"}, {"CH4", "96,8"}, {"N2", "1.2"}, {"CO2", "2"}});
    EXPECT_TRUE(p.dialog(gas));
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.CH4"), "96,8 Mol %");
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.N2"), "1,2 Mol %");
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.Flasche"), "F-1");

    // Junk in a component reads as 0 and is stored as 0, not refused.
    analyseEingeben({{"N2", "abc"}, {"CH4", "98"}});
    EXPECT_TRUE(p.dialog(gas));
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.N2"), "0 Mol %");
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.CH4"), "98 Mol %");

    // A number the record does not take is named after storing the rest.
    std::string meldung;
    // The dialog's number reader accepts the exponent form, and 97.5 + 0.5 + 2 = 100 enables OK,
    // but the record refuses that spelling. The answer for the message is registered second
    // because the message comes after the dialog.
    analyseEingeben({{"CH4", "97.5e0"}, {"C2H6", "0.5"}});
    fwtest::MeldungBestaetigen(&meldung);
    // Still true although one component was refused, since the others have been stored; CH4 keeps
    // its 98.
    EXPECT_TRUE(p.dialog(gas));
    EXPECT_NE(meldung.find("CH4: 97.5e0"), std::string::npos) << meldung;
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.CH4"), "98 Mol %");
    EXPECT_EQ(p.inhaltVonName("Kalibriergas.C2H6"), "0,5 Mol %");

    // Read-only: OK stays disabled and nothing is stored.
    bool ok = true;
    // Starts as true, so the check below fails if the handler never ran.
    analyseEingeben({}, &ok);
    EXPECT_FALSE(p.dialog(gas, true));
    EXPECT_FALSE(ok);
}

TEST(Analyse, TheOldestEditionCaptionsItsDialogByItsOwnStrings) {
    TPlugin p("qlvmod_201");
    std::string abbruch, titel;
    // Capturing by reference works here because the handler runs inside p.dialog, while the two
    // strings are still in scope.
    fwtest::ModalBeantworten([&](QWidget* w) {
        titel = w->windowTitle().toStdString();
        auto* a = w->findChild<QPushButton*>("Abbrechen");
        abbruch = a->text().toStdString();
        a->click();
    });
    EXPECT_FALSE(p.dialog(P(p, "Kalibriergas")));
    EXPECT_EQ(titel, "Kalibriergas");
    EXPECT_EQ(abbruch, "Abbruch");
}

TEST(Analyse, F1InTheDialogAsksForItsHelp) {
    TPlugin p("qlvmod_301");
    // Has to exist before the dialog opens, so that it receives the message sent on F1.
    fakehost::FakeHost host;
    int kontext = 0;
    fwtest::ModalBeantworten([&](QWidget* w) {
        kontext = w->property("HelpContext").toInt();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // sendEvent delivers at once, so the event may live on the stack and the help request is
        // out before the dialog is closed.
        QApplication::sendEvent(w, &taste);
        w->findChild<QPushButton*>("Abbrechen")->click();
    });
    EXPECT_FALSE(p.dialog(P(p, "Kalibriergas H2 11K")));
    EXPECT_EQ(kontext, 3);
    const auto hilfe = host.nachrichten("KIVO_DLL_HELP");
    ASSERT_EQ(hilfe.size(), 1u);
    EXPECT_EQ(hilfe[0].wParam, 3u);
}

TEST(Fehler, BadFilesAndImagesGiveTheirResultsWithoutACrash) {
    TPlugin p("qlvmod_301");
    const std::vector<std::uint8_t> bild = p.binaer();
    // A record nobody claims: the image counts as not fully read.
    std::vector<std::uint8_t> mehr = bild;
    // Ten bytes in the form of a record head: the code lies at bytes 4 to 7, lowest byte first,
    // and 99 is used by no record of this module.
    mehr.insert(mehr.end(), {0, 0, 0, 0, 99, 0, 0, 0, 0, 0});
    std::string meldung;
    // The faulty image brings up a message box that blocks, so its answer is registered before
    // each call that must fail.
    fwtest::MeldungBestaetigen(&meldung);
    EXPECT_FALSE(p.setBinaer(mehr));
    EXPECT_NE(meldung.find("BinaerdatenToNeuesObjekt 0x0F5C"), std::string::npos) << meldung;
    // Cut short inside the fourth record.
    meldung.clear();
    fwtest::MeldungBestaetigen(&meldung);
    // The first three records take 164 + 131 + 149 = 444 bytes and the fourth ends at 542, so byte
    // 500 falls inside it. The message names that record.
    EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.begin() + 500)));
    EXPECT_EQ(meldung, "SetBinaer Endwert_Trimmung");
    // An image of the older edition, whose records are shorter.
    TPlugin alt("qlvmod_300");
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(alt.binaer()));
    // The complete image is still accepted after three failed ones, so a failure does not block
    // later reading.
    EXPECT_TRUE(p.setBinaer(bild));
    // Junk keys are ignored; a junk number leaves the old value.
    lesen(p, "[QLV_CTR_Zuordnung]\r\nUnsinn=1\r\nEinlaufzeit_Inhalt=12\r\n[QLV_CTR_Fremd]\r\nX=1\r\n");
    // The known key between the unknown ones has been taken.
    EXPECT_EQ(p.inhalt(P(p, "Gasmanagement/Einlaufzeit")), "12 Sek.");
}

} // namespace
