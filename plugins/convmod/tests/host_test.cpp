// The sample device KIVO-C in the host core: the base system and the three
// converters of 2.05 opened from their standard, edited, saved and opened again.
#include "host/core/Laufordner.h"
#include "host/core/Satzwechsel.h"
#include "host/tests/Mustergeraet.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

using hosttest::P;
using hosttest::ParameterNachPfad;

host::TDLLModul& modul(const char* name) { return hosttest::Modul(name); }

class ConvmodImHost : public hosttest::MustergeraetTest {
protected:
    ConvmodImHost() : MustergeraetTest({"KIVO-C", "2.05", {"basis_410", "convmod1_205", "convmod2_205", "convmod3_205"}, "CVM1"}) {}
    // What the host does after opening a file: the links checked against the
    // exports, then the modules told they are loaded.
    void oeffnenWieDerHost() {
        Oeffnen();
        host::Datei->AlleVerknuepfungenPruefen();
        host::Datei->Bekanntgeben();
    }
    // Opened as the host opens, the first converter's pressure transmitter
    // linked to the pressure group the standard's board offers.
    void druckVerknuepfen() {
        oeffnenWieDerHost();
        host::TDLLParameter& druck = P(modul("CVM1"), {"Druckaufnehmer", "Messdruck"});
        std::vector<std::string> angebot;
        druck.MoeglicheInhalte(angebot);
        ASSERT_EQ(angebot.size(), 2u);
        druck.SetInhalt(angebot[1]);
    }
};

TEST_F(ConvmodImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    Oeffnen();
    EXPECT_NE(host::Datei->ModulMitName("BASIS"), nullptr);
    host::TDLLModul& eins = modul("CVM1");
    host::TDLLModul& zwei = modul("CVM2");
    host::TDLLModul& drei = modul("CVM3");
    EXPECT_EQ(eins.ModulId, 6);
    EXPECT_EQ(zwei.ModulId, 7);
    EXPECT_EQ(drei.ModulId, 25);
    hosttest::InhalteErwarten(eins, {{"ALLGEMEIN.AUFZ_INTERVALL", "jede Stunde"},
                                     {"ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1", "DE0001"},
                                     // The first converter carries the table of data/gastables/testgas_klein.txt.
                                     {"UMWERTUNG.KZAHL_TYP", "Tabelle"},
                                     {"UMWERTUNG.DATEINAME_GASART", "Testgas klein"}});
    EXPECT_EQ(zwei.ParamInhaltVonName("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN"), "Ja");
    EXPECT_EQ(drei.ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Nein");

    // The third converter switched on, a designation of the first changed.
    P(drei, {"Allgemeine Parameter", "Umwertung aktiviert"}).SetInhalt("Ja");
    EXPECT_TRUE(drei.StrukturGeaendert());
    drei.StrukturGeaendertPruefen();
    EXPECT_FALSE(P(drei, {"Allgemeine Parameter", "Intervall-Länge"}).Uebersprungen());
    P(eins, {"Allgemeine Parameter", "Zählpunktbezeichnung (Teil 1)"}).SetInhalt("DE0042");
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"CV-M3_Archiv", "UmwertungAktiv_Inhalt", "1"},
                                           {"CV-M1_Archiv", "Zaehlpunktbezeichnung1_Inhalt", "DE0042"},
                                           {"CV-M2_Archiv", "Zaehlpunktbezeichnung1_Inhalt", "DE0002"},
                                           {"CV-M1_Mengenumwerter", "kZahlTabelle_3_2_Mantisse", "9636"},
                                           {"CV-M1_Mengenumwerter", "PStuetzstellen_3_Exponent", "2"}});

    Oeffnen();
    EXPECT_EQ(modul("CVM3").ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Ja");
    EXPECT_EQ(modul("CVM2").ParamInhaltVonName("ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1"), "DE0002");
    hosttest::InhalteErwarten(modul("CVM1"), {{"ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1", "DE0042"},
                                              {"UMWERTUNG.KTABELLE.KZAHLEN.KZAHL_3_2", "0,9636"},
                                              {"UMWERTUNG.KTABELLE.STUETZSTELLEN_P.STUETZSTELLE_3", "20,5 bar"},
                                              {"UMWERTUNG.PRUEFSUMME", "SYN-0203"}});
}

TEST_F(ConvmodImHost, ThePulseInputLinksToABaseSystemChannel) {
    Oeffnen();
    host::TDLLModul& eins = modul("CVM1");
    struct Import {
        std::vector<std::string> Pfad;
        std::string Name;
        std::string Link;
    } importe[] = {{{"Gaszähler", "E/A-Anbindung", "Impulsgeber 1"}, "GASZAEHLER.IMP_GRUPPE1", ""}};
    for (Import& i : importe) {
        host::TDLLParameter& p = P(eins, i.Pfad);
        std::vector<std::string> l;
        p.MoeglicheInhalte(l);
        // A base-system export after the unlinked entry.
        ASSERT_GE(l.size(), 2u) << i.Name;
        i.Link = l[1];
        ASSERT_EQ(i.Link.rfind("1.", 0), 0u) << i.Link;
        p.SetInhalt(i.Link);
        std::uint16_t m = 0, d = 0, e = 0;
        p.VerknuepfterExport(m, d, e);
        EXPECT_EQ(m, 1) << i.Name;
    }
    ASSERT_TRUE(hosttest::Speichern());
    Oeffnen();
    for (const Import& i : importe) {
        std::uint16_t m = 0, d = 0, e = 0;
        P(modul("CVM1"), i.Pfad).VerknuepfterExport(m, d, e);
        EXPECT_EQ(std::to_string(m) + "." + std::to_string(d) + "." + std::to_string(e), i.Link) << i.Name;
    }
}


// What the converter offers in the pressure group (link texts module.dp.unit).
std::vector<std::string> druckExporte(host::TDLLModul& m) {
    std::vector<std::string> t;
    m.ExportWerteLesen({"Groesse=1000"}, t);
    return t;
}

bool endetMit(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// Board 1 of the sample standard carries a resistance thermometer in °C (channel 3)
// and a pressure channel in kPa (channel 4); the first converter's transmitters
// link to their measured-value groups.
TEST_F(ConvmodImHost, TheTransmittersLinkToThePressureAndTemperatureChannels) {
    oeffnenWieDerHost();
    hosttest::InhalteErwarten(modul("BASIS"), {{"EAKANAL_1_3.REFSTRING", "Gastemperatur"},
                                               {"EAKANAL_1_4.REFSTRING", "Gasdruck"},
                                               {"EAKANAL_1_4.EINHEIT", "kPa"}});

    host::TDLLModul& eins = modul("CVM1");
    host::TDLLParameter* druck = ParameterNachPfad(eins.Parameter, {"Druckaufnehmer", "Messdruck"});
    host::TDLLParameter* temp = ParameterNachPfad(eins.Parameter, {"Temperaturaufnehmer", "Messtemperatur"});
    host::TDLLParameter* alarmOben = ParameterNachPfad(eins.Parameter, {"Druckaufnehmer", "obere Alarmgrenze"});
    host::TDLLParameter* tempAlarm = ParameterNachPfad(eins.Parameter, {"Temperaturaufnehmer", "obere Alarmgrenze"});
    host::TDLLParameter* faktor = ParameterNachPfad(eins.Parameter, {"Umwertung", "Umrechnungsfaktor Hon"});
    ASSERT_TRUE(druck && temp && alarmOben && tempAlarm && faktor);
    EXPECT_FALSE(alarmOben->Sichtbar());
    EXPECT_FALSE(tempAlarm->Sichtbar());
    EXPECT_FALSE(faktor->Sichtbar());
    EXPECT_EQ(eins.ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_OBEN"), "5 bar");
    EXPECT_EQ(eins.ParamInhaltVonName("UMWERTUNG.PNORM"), "1,01325 bar");
    for (const std::string& e : druckExporte(eins)) EXPECT_TRUE(endetMit(e, ".1")) << e;

    // Each import is offered the group of its own channel only: the
    // thermometer's group is no pressure, the pressure group is not in °C.
    std::vector<std::string> angebot;
    druck->MoeglicheInhalte(angebot);
    ASSERT_EQ(angebot.size(), 2u);
    const std::string druckLink = angebot[1];
    temp->MoeglicheInhalte(angebot);
    ASSERT_EQ(angebot.size(), 2u);
    const std::string tempLink = angebot[1];
    EXPECT_EQ(druckLink.rfind("1.", 0), 0u);
    EXPECT_TRUE(endetMit(druckLink, ".40")) << druckLink;
    EXPECT_EQ(tempLink.rfind("1.", 0), 0u);
    EXPECT_TRUE(endetMit(tempLink, ".3")) << tempLink;

    druck->SetInhalt(druckLink);
    EXPECT_TRUE(alarmOben->Sichtbar());
    EXPECT_FALSE(faktor->Sichtbar());  // until both transmitters are linked
    temp->SetInhalt(tempLink);
    EXPECT_TRUE(tempAlarm->Sichtbar());
    EXPECT_TRUE(faktor->Sichtbar());

    // The pressure unit reaches the limits, the offset, the base pressure, the
    // test pressures and the converter's pressure exports; values are converted.
    const std::vector<std::pair<std::string, std::string>> nachDemLink = {
        {"DRUCKAUFNEHMER.ALARM_OBEN", "500 kPa"},
        {"DRUCKAUFNEHMER.ERSATZWERT", "0 kPa"},
        {"DRUCKAUFNEHMER.HINWEIS_UNTEN", "0 kPa"},
        {"DRUCKAUFNEHMER.HINWEIS_OBEN", "0 kPa"},
        {"DRUCKAUFNEHMER.UMGEBUNG", "0 kPa"},
        {"DRUCKAUFNEHMER.HYSTERESE", "0,5 %"},
        {"UMWERTUNG.PNORM", "101,325 kPa"},
        {"GASZAEHLER.ZAEHLERKORREKTUR1.PRUEFDRUCK1", "0 kPa"},
        {"GASZAEHLER.ZAEHLERKORREKTUR4.PRUEFDRUCK4", "0 kPa"},
        {"TEMPERATURAUFNEHMER.ALARM_OBEN", "60 °C"},
    };
    hosttest::InhalteErwarten(eins, nachDemLink);
    const std::vector<std::string> exporte = druckExporte(eins);
    EXPECT_FALSE(exporte.empty());
    for (const std::string& e : exporte) EXPECT_TRUE(endetMit(e, ".40")) << e;

    ASSERT_TRUE(hosttest::Speichern());
    {
        const platform::IniFile ini(Datei_);
        const auto link = [&ini](const char* sektion) {
            return ini.readString(sektion, "ImpGruppe_ExpModulId") + "." + ini.readString(sektion, "ImpGruppe_ExpDPId") +
                   "." + ini.readString(sektion, "ImpGruppe_Einheit");
        };
        EXPECT_EQ(link("CV-M1_Druck"), druckLink);
        EXPECT_EQ(link("CV-M1_Temperatur"), tempLink);
        EXPECT_EQ(link("CV-M2_Druck"), "0.0.1");  // the other converters stay unlinked
        // 500 kPa and 101,325 kPa as stored fixed-point values.
    }
    hosttest::GespeichertErwarten(Datei_, {{"CV-M1_Druck", "ObererAlarm_Mantisse", "5"},
                                           {"CV-M1_Druck", "ObererAlarm_Exponent", "3"},
                                           {"CV-M1_Mengenumwerter", "PNorm_Mantisse", "101325"},
                                           {"CV-M1_Mengenumwerter", "PNorm_Exponent", "3"}});

    // Read again, the links are found and the values are converted no second time.
    oeffnenWieDerHost();
    host::TDLLModul& wieder = modul("CVM1");
    const struct {
        std::vector<std::string> Pfad;
        std::string Link;
    } links[] = {{{"Druckaufnehmer", "Messdruck"}, druckLink}, {{"Temperaturaufnehmer", "Messtemperatur"}, tempLink}};
    for (const auto& l : links) {
        std::uint16_t m = 0, d = 0, e = 0;
        P(wieder, l.Pfad).VerknuepfterExport(m, d, e);
        EXPECT_EQ(std::to_string(m) + "." + std::to_string(d), l.Link.substr(0, l.Link.rfind('.')));
    }
    hosttest::InhalteErwarten(wieder, {{"DRUCKAUFNEHMER.IMP_GRUPPE", "Gasdruck"},
                                       {"TEMPERATURAUFNEHMER.IMP_GRUPPE", "Gastemperatur"}});
    hosttest::InhalteErwarten(wieder, nachDemLink);
    for (const std::string& e : druckExporte(wieder)) EXPECT_TRUE(endetMit(e, ".40")) << e;
    EXPECT_TRUE(P(wieder, {"Umwertung", "Umrechnungsfaktor Hon"}).Sichtbar());
}

// The lower alarm limit converts first and meets the upper one still in bar
// (80 > 5): refused once, it must still follow the link (not stay 0,8 bar and
// read again as 0,8 kPa).
TEST_F(ConvmodImHost, TheLowerAlarmLimitFollowsTheLinkedUnitLikeTheOthers) {
    ASSERT_NO_FATAL_FAILURE(druckVerknuepfen());
    EXPECT_EQ(modul("CVM1").ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_UNTEN"), "80 kPa");
    ASSERT_TRUE(hosttest::Speichern());
    oeffnenWieDerHost();
    EXPECT_EQ(modul("CVM1").ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_UNTEN"), "80 kPa");
}

// A unit choice of the base system missing from the file, or 0, counts as the
// unit of its scheme: the converters' density, heating-value and power exports
// keep a unit of their group instead of moving to unit 0.
TEST_F(ConvmodImHost, AMissingUnitChoiceOfTheBaseSystemCountsAsTheUnitOfItsScheme) {
    struct TFall {
        std::vector<std::pair<const char*, const char*>> Werte;  // value null: the key removed
        const char* Groesse;
        const char* Einheit;
    };
    const TFall faelle[] = {
        {{{"Auswahl_Einheit_Dichte_Inhalt", nullptr}}, "1003", ".5"},
        {{{"Auswahl_Einheit_Brennwert_Inhalt", "0"}}, "1004", ".6"},
        {{{"Auswahl_Einheit_Leistung_Inhalt", nullptr}}, "1010", ".14"},
        {{{"EinheitEnergie_Inhalt", "2"},
          {"Auswahl_Einheit_Energie_Inhalt", "15"},
          {"Auswahl_Einheit_Leistung_Inhalt", "18"},
          {"Auswahl_Einheit_Brennwert_Inhalt", nullptr}},
         "1004", ".16"},
        // Without a scheme the modules keep their starting unit.
        {{{"EinheitEnergie_Inhalt", "0"}, {"Auswahl_Einheit_Dichte_Inhalt", nullptr}}, "1003", ".5"},
    };
    const std::string standard = platform::readFile(Datei_);
    for (const TFall& f : faelle) {
        platform::writeFileAtomic(Datei_, standard);
        platform::IniFile ini(Datei_);
        for (const auto& [schluessel, wert] : f.Werte)
            if (wert) ini.writeString("Basissystem_SysManager", schluessel, wert);
            else ini.deleteKey("Basissystem_SysManager", schluessel);
        host::MitPruefsummeSchreiben(Datei_, ini);
        oeffnenWieDerHost();
        // The third converter is switched off and offers nothing.
        for (const char* name : {"CVM1", "CVM2"}) {
            std::vector<std::string> exporte;
            modul(name).ExportWerteLesen({std::string("Groesse=") + f.Groesse}, exporte);
            EXPECT_FALSE(exporte.empty()) << name << " " << f.Groesse;
            for (const std::string& e : exporte) EXPECT_TRUE(endetMit(e, f.Einheit)) << name << " " << e;
        }
    }
}

// A damaged defaults file: its message once for each open of the set, not
// by every module at every look for the file.
TEST_F(ConvmodImHost, ADamagedDefaultsFileIsReportedOncePerOpen) {
    const std::string vorgaben = Programm() + "KIVO-C/2.05/variabel.kvp";
    std::string b = platform::readFile(vorgaben);
    b[3] = static_cast<char>(b[3] ^ 1);
    platform::writeFileAtomic(vorgaben, b);
    std::vector<std::string> texte;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            std::string t;
            for (const QLabel* l : w->findChildren<QLabel*>()) t += l->text().toStdString();
            texte.push_back(t);
            w->close();
        }
    });
    schliesser.start(1);
    for (int mal = 1; mal <= 2; ++mal) {
        // As the main window opens and then shows the set.
        oeffnenWieDerHost();
        host::Datei->Bekanntgeben();
        host::Datei->AlleVerknuepfungenPruefen();
        EXPECT_EQ(texte, std::vector<std::string>(static_cast<std::size_t>(mal), "Checksum-Error in " + vorgaben));
    }
}

// A version change that fails brings the set back as it was: values that
// follow the linked pressure unit are converted once, not again.
TEST_F(ConvmodImHost, AFailedVersionChangeBringsTheLinkedValuesBackUnchanged) {
    ASSERT_NO_FATAL_FAILURE(druckVerknuepfen());
    ASSERT_EQ(modul("CVM1").ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_OBEN"), "500 kPa");
    // As the main window shows the set that is open afterwards.
    host::Satzwechsel w;
    w.Anzeigen = [] {
        host::Datei->Bekanntgeben();
        host::Datei->AlleVerknuepfungenPruefen();
    };
    EXPECT_FALSE(host::VersionWechseln("9.99", w));  // no modules for that version
    host::LaufordnerEntfernen();
    EXPECT_EQ(host::Datei->Version, "2.05");
    EXPECT_EQ(modul("CVM1").ParamInhaltVonName("DRUCKAUFNEHMER.ALARM_OBEN"), "500 kPa");
    EXPECT_EQ(modul("CVM1").ParamInhaltVonName("UMWERTUNG.PNORM"), "101,325 kPa");
}

} // namespace

namespace {

// Device KIVO-CX: the second and third converter of 2.01 and of 2.05.
class ConvmodKonvertierung : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        PluginsBereitstellen({"basis_410", "convmod2_201", "convmod3_201", "convmod2_205", "convmod3_205"});
        for (const char* v : {"2.01", "2.05"}) VorgabenBereitstellen("KIVO-CX", v);
    }
    void oeffnen(const std::string& datei) { SatzOeffnen(datei, "CVM2"); }
};

TEST_F(ConvmodKonvertierung, EachVersionOpensEditsSavesAndReopens) {
    for (const char* v : {"2.01", "2.05"}) {
        const std::string datei = StandardKopieren("KIVO-CX", v, std::string("station_") + v + ".kvp");
        oeffnen(datei);
        host::TDLLModul& zwei = modul("CVM2");
        EXPECT_EQ(zwei.ModulId, 7) << v;
        EXPECT_EQ(modul("CVM3").ModulId, 25) << v;
        hosttest::InhalteErwarten(zwei, {{"ARCHIV.NAMEPTB2", "Abrechnung 2"},
                                         {"ALLGEMEIN.REIHENFOLGE4", "Masse"},
                                         {"GASZAEHLER.FABRIKNR", "T-4722"}});
        P(zwei, {"Allgemeine Parameter", "Archivnamen", "Logbuch 2"}).SetInhalt("Ereignisse");
        ASSERT_TRUE(hosttest::Speichern());
        oeffnen(datei);
        EXPECT_EQ(modul("CVM2").ParamInhaltVonName("ARCHIV.NAMELOGBUCH2"), "Ereignisse") << v;
        EXPECT_EQ(modul("CVM3").ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Nein") << v;
    }
}

TEST_F(ConvmodKonvertierung, ASetOf201ConvertsOntoTheStandardOf205) {
    const std::string alt = StandardKopieren("KIVO-CX", "2.01", "station_201.kvp");
    oeffnen(alt);
    host::TDLLModul& m = modul("CVM2");
    // What only 2.01 shows: the transmitters' data while unlinked.
    EXPECT_FALSE(P(m, {"Temperaturaufnehmer", "obere Alarmgrenze"}).Uebersprungen());
    P(m, {"Allgemeine Parameter", "Archivnamen", "Abrechnungsarchiv 2"}).SetInhalt("Nord");
    const std::string verfahren = m.ParamInhaltVonName("UMWERTUNG.KZAHL_TYP");
    const std::string faktor = m.ParamInhaltVonName("UMWERTUNG.HON_U_FAKTOR");
    EXPECT_EQ(faktor, "1");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(alt, "KIVO-CX", "2.05"));
    hosttest::InhalteErwarten(modul("CVM2"), {// The items both editions share keep the values of the old set.
                                              {"ARCHIV.NAMEPTB2", "Nord"},
                                              {"ARCHIV.NAMESTOER2_2", "Stoermengen FR2"},
                                              {"ALLGEMEIN.REIHENFOLGE1", "Vu"},
                                              {"GASZAEHLER.FABRIKNR", "T-4722"},
                                              {"TEMPERATURAUFNEHMER.ERWTEMPBEREICH", "Ja"},
                                              {"UMWERTUNG.KZAHL_TYP", verfahren},
                                              {"UMWERTUNG.HON_U_FAKTOR", faktor},
                                              // What 2.01 lacks keeps the new standard's value.
                                              {"ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1", "DE0020"},
                                              {"ALLGEMEIN.CORIOLISZAEHLER", "Nein"}});
    const std::string ziel = Pfad("station_205.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "2.05"},
                                         {"CV-M2_Archiv", "NamePTB_Inhalt", "Nord"},
                                         {"CV-M2_Archiv", "Zaehlpunktbezeichnung1_Inhalt", "DE0020"}});
}

} // namespace

namespace {

// Device KIVO-CA: the two converters of 1.04.
class ConvmodAltImHost : public hosttest::MustergeraetTest {
protected:
    ConvmodAltImHost() : MustergeraetTest({"KIVO-CA", "1.04", {"basis_410", "convmod1_104", "convmod2_104"}, "CVM1"}) {}
};

TEST_F(ConvmodAltImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    Oeffnen();
    host::TDLLModul& eins = modul("CVM1");
    host::TDLLModul& zwei = modul("CVM2");
    EXPECT_EQ(eins.ModulId, 6);
    EXPECT_EQ(zwei.ModulId, 7);
    hosttest::InhalteErwarten(eins, {{"ALLGEMEIN.REIHENFOLGE3", "Masse"},
                                     {"ALLGEMEIN.ANZAHLGROSS", "2"},
                                     {"ARCHIV.NAMEINTVMITVO1_1", "Intervall Vo FR1"},
                                     {"UMWERTUNG.KZAHL_TYP", "SGERG-88"},
                                     {"GASZAEHLER.KORREKTURART", "Q = gemessener Wert"}});
    hosttest::InhalteErwarten(zwei, {{"ALLGEMEIN.UMWERTUNG_AKTIV", "Nein"}, {"ARCHIV.NAMEPTB2", "Abrechnung 2"}});

    // A name of an archive with Vo and a counter position changed; the second
    // converter switched on.
    P(eins, {"Allgemeine Parameter", "Archivnamen", "Tagesmengen mit Vo 1 FR2"}).SetInhalt("Tag Vo Nord");
    std::vector<host::TDLLParameter*> positionen;
    for (const auto& p : eins.Parameter.front()->Kinder)
        if (p->Bezeichnung() == "Reihenfolge der Zähler") positionen.push_back(p.get());
    ASSERT_EQ(positionen.size(), 5u);
    positionen[4]->SetInhalt("Vn");
    P(zwei, {"Allgemeine Parameter", "Umwertung aktiviert"}).SetInhalt("Ja");
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"Inhalt", "Version", "1.04"},
                                           {"CV-M1_Archiv", "NameTagMitVo2_Inhalt", "Tag Vo Nord"},
                                           {"CV-M1_Archiv", "Reihenfolge4_Inhalt", "3"},
                                           {"CV-M2_Archiv", "UmwertungAktiv_Inhalt", "1"},
                                           {"CV-M1_Temperatur", "ErwTempBereich_Inhalt", ""}});

    Oeffnen();
    hosttest::InhalteErwarten(modul("CVM1"), {{"ARCHIV.NAMETAGMITVO1_2", "Tag Vo Nord"},
                                              {"ALLGEMEIN.REIHENFOLGE4", "Vn"},
                                              {"ARCHIV.NAMEINTVMITVO1_1", "Intervall Vo FR1"}});
    EXPECT_EQ(modul("CVM2").ParamInhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Ja");
}

} // namespace
