// The volume-conversion deliverables through their exports: the three
// instances side by side, the switched-off module, what the general block
// offers, the Coriolis switching and the files and images.
#include "fixture.h"

#include "platform/exports.h"
#include "platform/inifile.h"
#include "platform/ansi.h"
#include "platform/fileio.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>

namespace convmodtest {
namespace {

// Tests the built plug-ins from outside, through the functions they export to the host. A test
// loads one or more plug-ins, opens a parameter text, changes values by caption path and then
// compares what comes out: offered exports, visible rows, print files, saved parameter files or
// binary images. Offered exports are asked for by query and looked up by name, so they have to be
// queried again after a change. Where a plug-in reports an error in a window, the confirmation is
// queued before the call that raises it.
const char* const kAllgemein = "Allgemeine Parameter";

std::string pfad(const char* caption) { return std::string(kAllgemein) + "/" + caption; }

// The exports a query offers: name and data-point id.
std::map<std::string, int> angeboteneIds(const fwtest::TPlugin& p, const char* Abfrage) {
    // The map is keyed by the name at the time of the query, so it goes stale once an archive is
    // renamed; the id is what stays.
    std::map<std::string, int> ids;
    for (const std::string& z : fwtest::Zeilen(p.exportWerte(Abfrage))) {
        const auto a = z.find('.'), b = z.rfind('.');
        // The id stands between the first and the last dot, so in a line of the form "x.17.y" it
        // is 17. Lines with no dot or a single one hold no id and are passed over.
        if (a == std::string::npos || a == b) continue;
        const int id = std::stoi(z.substr(a + 1, b - a - 1));
        // A short string has its length in the first byte and at most 255 characters after it, so
        // 256 bytes hold any name.
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetDPBezeichnung>("GetDPBezeichnung")(1, id, s);
        ids[platform::fromShortString(s)] = id;
    }
    return ids;
}

// The names of the exports offered to any import.
std::set<std::string> angeboten(const fwtest::TPlugin& p) {
    // A set, because the tests care which exports are offered and not in what order.
    std::set<std::string> namen;
    for (const auto& [name, id] : angeboteneIds(p, "Datentyp=1,3,4,5,7")) namen.insert(name);
    return namen;
}

// The general block's exports of instance 1 by what they need besides an
// active conversion.
const std::vector<std::string> kImmer = {
    "Vo 1", "Qu 1", "Vu 1 ungestört", "Vu 1 gestört", "Vu 1 gesamt", "Umwerter-Druck 1", "Umwerter-Temperatur 1",
    "Status-Bitleiste MU 1", "k-Zahl 1", "Z 1", "Brennwert 1", "Normdichte 1", "CO2 1", "H2 1", "N2 1",
    "Dichteverhältnis 1", "V Gleichlaufüberwachung 1", "Gleichlauf-Abweichung 1", "Intervallmengen 1 FR1",
    "Störmengen 1 FR1", "Tagesmengen 1 FR1", "Revision 1 FR1", "Abrechnungsarchiv 1", "Logbuch 1", "Alarm MU 1"};
// Unlike the other computed quantities, Vb has no extra pair marked [Revision].
const std::vector<std::string> kVb = {"Vb 1 ungestört", "Vb 1 gestört", "Vb 1 gesamt", "Qb 1"};
const std::vector<std::string> kVn = {"Vn 1 ungestört", "Vn 1 gestört", "Vn 1 gesamt", "Qn 1",
                                      "Vn 1 gesamt [Revision]", "Qn 1 [Revision]"};
const std::vector<std::string> kVm = {"m 1 ungestört", "m 1 gestört", "m 1 gesamt", "Qm 1",
                                      "m 1 gesamt [Revision]", "Qm 1 [Revision]"};
const std::vector<std::string> kVe = {"E 1 ungestört", "E 1 gestört", "E 1 gesamt", "QE 1",
                                      "E 1 gesamt [Revision]", "QE 1 [Revision]"};
// Both direction signals belong here, the one for direction 1 too: with a single direction neither
// is offered. The archives of direction 1 are in the list that is always present.
const std::vector<std::string> kZweiRichtungen = {"Schiene 1: FR2 aktiv", "Schiene 1: FR1 aktiv",
                                                  "Intervallmengen 1 FR2", "Störmengen 1 FR2",
                                                  "Tagesmengen 1 FR2", "Revision 1 FR2"};

// The file text, the expected set and the failure message are all made from this one record, so a
// case cannot expect something other than what it wrote.
struct TFall {
    bool Aktiv, Zwei, Vb, Vn, Vm, Ve;
};

std::set<std::string> erwartet(const TFall& f) {
    std::set<std::string> s;
    // A switched-off module offers nothing, whatever the other switches say.
    if (!f.Aktiv) return s;
    auto dazu = [&s](const std::vector<std::string>& v) { s.insert(v.begin(), v.end()); };
    dazu(kImmer);
    if (f.Vb) dazu(kVb);
    if (f.Vn) dazu(kVn);
    if (f.Vm) dazu(kVm);
    if (f.Ve) dazu(kVe);
    if (f.Zwei) dazu(kZweiRichtungen);
    return s;
}

// The two switches are passed apart from the case so that a file can hold their opposites; the
// computations are taken from the case in any event.
std::string datei(const TFall& f, bool aktiv, bool zwei) {
    auto z = [](const char* k, bool v) { return std::string(k) + "_Inhalt=" + (v ? "1" : "0") + "\r\n"; };
    return "[CV-M1_Archiv]\r\n" + z("UmwertungAktiv", aktiv) + z("zweiFahrtrichtungen", zwei) +
           z("BerechnungVb", f.Vb) + z("BerechnungVn", f.Vn) + z("BerechnungVm", f.Vm) + z("BerechnungVe", f.Ve);
}

std::string text(const TFall& f) {
    return std::string(f.Aktiv ? "active" : "off") + (f.Zwei ? ", two directions" : ", one direction") +
           (f.Vb ? " Vb" : "") + (f.Vn ? " Vn" : "") + (f.Vm ? " m" : "") + (f.Ve ? " E" : "");
}

// Two switches and three sets of computations make 12 cases. Each reaches its state by reading a
// file, by a second refresh and by two orders of switching, and must end with the same exports.
TEST_F(ConvmodTest, OfferedExportsFollowTheContentsOnEveryPath) {
    std::vector<TFall> faelle;
    for (bool aktiv : {false, true})
        for (bool zwei : {false, true})
            for (auto [vb, vn, vm, ve] : {std::array{false, false, false, false}, std::array{true, true, true, true},
                                          std::array{true, false, false, true}})
                faelle.push_back({aktiv, zwei, vb, vn, vm, ve});
    for (const TFall& f : faelle) {
        // Read from a file: the refresh derives it.
        Oeffnen(datei(f, f.Aktiv, f.Zwei));
        EXPECT_EQ(angeboten(p), erwartet(f)) << text(f) << ", read";
        // A second refresh gives the same.
        p.E().ModuleLoaded();
        EXPECT_EQ(angeboten(p), erwartet(f)) << text(f) << ", refreshed again";
        // Switched in the tree from the opposite state, in both orders.
        for (bool aktivZuerst : {false, true}) {
            // Both switches start out reversed, so each of the two inputs is a real change and the
            // result cannot be left over from the file.
            Oeffnen(datei(f, !f.Aktiv, !f.Zwei));
            const int aktiv = P(pfad("Umwertung aktiviert")), zwei = P(pfad("zwei Fahrtrichtungen"));
            const std::string a = f.Aktiv ? "Ja" : "Nein", z = f.Zwei ? "Ja" : "Nein";
            if (aktivZuerst) p.setInhalt(aktiv, a);
            p.setInhalt(zwei, z);
            if (!aktivZuerst) p.setInhalt(aktiv, a);
            EXPECT_EQ(angeboten(p), erwartet(f)) << text(f) << (aktivZuerst ? ", switched on first" : ", directions first");
            // The host has to learn that the offered exports may have changed, so the flag is
            // checked after both orders.
            EXPECT_TRUE(p.strukturGeaendert());
        }
    }
}

TEST_F(ConvmodTest, SwitchedOffOnlyTheSwitchAndTheMeteringPointNamesShow) {
    Oeffnen("[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=0\r\nzweiFahrtrichtungen_Inhalt=1\r\nBerechnungVe_Inhalt=1\r\n");
    const std::vector<int> liste = p.modulPListe();
    std::vector<std::string> sichtbar;
    for (int k : p.blockPListe(liste[0]))
        if (p.sichtbar(k)) sichtbar.push_back(p.bezeichnung(k));
    // Two directions and energy are on in the file, and their rows must still be hidden while the
    // conversion is off.
    EXPECT_EQ(sichtbar, (std::vector<std::string>{"Umwertung aktiviert", "Zählpunktbezeichnung (Teil 1)",
                                                  "Zählpunktbezeichnung (Nummer)"}));
    // Meter, transmitters, conversion and references.
    for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(p.sichtbar(liste[i])) << i;
    EXPECT_TRUE(p.E().IstAbgeschaltet());
    EXPECT_TRUE(angeboten(p).empty());
    const std::string druck = fwtest::TempDatei("druck.txt");
    // The three modes write to the same path; the file must be empty after the last.
    for (int modus : {0, 1, 2}) p.druckdatei(druck, modus);
    EXPECT_EQ(fwtest::DateiText(druck), "");

    // Switched on: the general block prints, without the switch itself.
    Setzen(pfad("Umwertung aktiviert"), "Ja");
    EXPECT_FALSE(p.E().IstAbgeschaltet());
    for (int i : {1, 2, 3, 4}) EXPECT_TRUE(p.sichtbar(liste[i])) << i;
    // The references block stays hidden even with the conversion on, unlike the four before it.
    EXPECT_FALSE(p.sichtbar(liste[5]));
    p.druckdatei(druck, 1);
    // The print file is in the ANSI code page, while the texts compared here are UTF-8; without
    // the conversion no caption with an umlaut would be found.
    const std::string zeilen = platform::ansiToUtf8(fwtest::DateiText(druck));
    // The interval length was never chosen, so its invalid entry is printed, not left out.
    EXPECT_NE(zeilen.find("Umwertung 1;Allgemeine Parameter;Intervall-Länge;<ungültig>"), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find("zwei Fahrtrichtungen;Ja"), std::string::npos) << zeilen;
    EXPECT_EQ(zeilen.find("Umwertung aktiviert"), std::string::npos) << zeilen;
}

TEST_F(ConvmodTest, HelpContextsOfTheGeneralBlock) {
    struct THilfe {
        const char* Caption;
        int Kontext;
    };
    constexpr THilfe kHilfe[] = {
        {"Intervall-Länge", 8},           {"Umwertung aktiviert", 20},     {"Corioliszähler", 24},
        {"zwei Fahrtrichtungen", 34},     {"Fahrtrichtung 2 aktiv", 34},   {"Fahrtrichtung 1 aktiv", 34},
        {"Hauptzählwerke bei Störung", 21}, {"LED nicht ansteuern", 24},   {"Archiv mit Vo", 103},
        {"Befehl 'Einfrieren'", 35},      {"Befehl 'Einfrieren' als", 35}, {"Zählpunktbezeichnung (Nummer)", 105},
    };
    for (const THilfe& h : kHilfe) EXPECT_EQ(p.E().GetHilfeKontext(P(pfad(h.Caption))), h.Kontext) << h.Caption;
    EXPECT_EQ(p.E().GetHilfeKontext(p.modulPListe()[0]), 0);
}

TEST_F(ConvmodTest, DisturbanceAndLogbookArchivesHaveNoSubList) {
    Oeffnen("[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n");
    const std::map<std::string, int> archive = angeboteneIds(p, "Datentyp=7");
    for (const char* archiv : {"Störmengen 1 FR1", "Logbuch 1"}) {
        ASSERT_TRUE(archive.contains(archiv)) << archiv;
        EXPECT_EQ(p.E().GetLaengeSubPListe(archive.at(archiv)), 0) << archiv;
    }
}

// The sub list of an export data point as the host reads it.
std::string subListe(const fwtest::TPlugin& p, int id) {
    // The length is asked for first and the buffer made one byte larger and filled with zeros, so
    // the text is terminated. With a length of 0 or less the content is not requested.
    const int n = p.E().GetLaengeSubPListe(id);
    if (n <= 0) return {};
    std::string puffer(static_cast<std::size_t>(n) + 1, '\0');
    p.E().GetSubPListe(id, puffer.data());
    return platform::ansiToUtf8(puffer.c_str());
}

TEST(Convmod, ATypedArchiveNameRenamesItsExportAndIsTheOneLineOfItsSubList) {
    fwtest::TPlugin p("convmod2_205");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ParameterdateiOeffnen(p, "[CV-M2_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n");
    std::map<std::string, int> archive = angeboteneIds(p, "Datentyp=7\r\nArt=1");
    ASSERT_TRUE(archive.contains("Abrechnungsarchiv 2"));
    const int ptb = archive.at("Abrechnungsarchiv 2");
    // The line is the caption, a tab and the typed name; before a name is typed the part after the
    // tab is empty.
    EXPECT_EQ(subListe(p, ptb), "Abrechnungsarchiv 2\t\r\n");
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Abrechnungsarchiv 2"), "Abrechnung Nord");
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Intervallmengen 2 FR1"), "Stunden");
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Logbuch 2"), "Ereignisse");
    archive = angeboteneIds(p, "Datentyp=7\r\nArt=1");
    ASSERT_TRUE(archive.contains("Abrechnung Nord"));
    // Renaming keeps the data-point id, so whatever refers to the export by id still reaches it.
    // Only the name in the list changes.
    EXPECT_EQ(archive.at("Abrechnung Nord"), ptb);
    EXPECT_FALSE(archive.contains("Abrechnungsarchiv 2"));
    EXPECT_EQ(subListe(p, ptb), "Abrechnungsarchiv 2\tAbrechnung Nord\r\n");
    ASSERT_TRUE(archive.contains("Stunden"));
    EXPECT_EQ(subListe(p, archive.at("Stunden")), "Intervallmengen 2 FR1\tStunden\r\n");
    // The logbook and disturbance archives have no sub list, named or not.
    ASSERT_TRUE(archive.contains("Ereignisse"));
    EXPECT_EQ(p.E().GetLaengeSubPListe(archive.at("Ereignisse")), 0);
    EXPECT_EQ(p.E().GetLaengeSubPListe(archive.at("Störmengen 2 FR1")), 0);
    // Cleared, a name takes its default, and the export is listed under it.
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Störmengen 2 FR1"), "");
    // Clearing by input stores the default text, so the export is now listed as "Stoermengen FR1"
    // and no longer under its caption.
    archive = angeboteneIds(p, "Datentyp=7\r\nArt=1");
    EXPECT_TRUE(archive.contains("Stoermengen FR1"));
    // A name read as empty stays empty: the export shows its formatted default.
    ParameterdateiOeffnen(p, "[CV-M2_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nNamePTB_Inhalt=\r\n");
    // Reading from a file does not put the default in: the stored name is empty, and the export
    // falls back to its caption with the instance number.
    EXPECT_TRUE(angeboteneIds(p, "Datentyp=7\r\nArt=1").contains("Abrechnungsarchiv 2"));
    EXPECT_EQ(p.inhalt(p.pnr("Allgemeine Parameter/Archivnamen/Abrechnungsarchiv 2")), "");
}

TEST(Convmod, In104TheArchivesWithVoHaveTheirNamesAndSubLists) {
    fwtest::TPlugin p("convmod1_104");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ParameterdateiOeffnen(p, "[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nzweiFahrtrichtungen_Inhalt=1\r\n");
    std::map<std::string, int> archive = angeboteneIds(p, "Datentyp=7\r\nArt=1");
    for (const char* a : {"Intervallmengen mit Vo 1 FR1", "Tagesmengen mit Vo 1 FR2", "Intervallmengen 1 FR1",
                          "Abrechnungsarchiv 1"})
        EXPECT_TRUE(archive.contains(a)) << a;
    // This edition has the archives with Vo in place of a revision archive, so the sets of names
    // of two editions are not interchangeable.
    EXPECT_FALSE(archive.contains("Revision 1 FR1"));
    const int mitVo = archive.at("Intervallmengen mit Vo 1 FR1");
    EXPECT_EQ(subListe(p, mitVo), "Intervallmengen mit Vo 1 FR1\t\r\n");
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Intervallmengen mit Vo 1 FR1"), "Stunden Vo");
    archive = angeboteneIds(p, "Datentyp=7\r\nArt=1");
    ASSERT_TRUE(archive.contains("Stunden Vo"));
    EXPECT_EQ(archive.at("Stunden Vo"), mitVo);
    EXPECT_EQ(subListe(p, mitVo), "Intervallmengen mit Vo 1 FR1\tStunden Vo\r\n");
    p.setInhalt(p.pnr("Allgemeine Parameter/Archivnamen/Tagesmengen mit Vo 1 FR2"), "");
    EXPECT_EQ(p.inhalt(p.pnr("Allgemeine Parameter/Archivnamen/Tagesmengen mit Vo 1 FR2")), "Tagesmengen Vo FR2");
    // No Vu counters without the archive switches.
    EXPECT_FALSE(angeboteneIds(p, "Datentyp=1").contains("Vu 1 ungestört"));
    // The counter choices sit in the general block and steer the exports.
    EXPECT_FALSE(angeboteneIds(p, "Datentyp=1").contains("E 1 ungestört"));
    // This choice is set by its number, and the export must be offered at once, with no refresh.
    p.setInhalt(p.pnr("Allgemeine Parameter/Berechnungsverfahren E"), "1");
    EXPECT_TRUE(angeboteneIds(p, "Datentyp=1").contains("E 1 ungestört"));
    // The choice is shown in the general block and has to be saved in the archive section, where
    // the file is read from.
    const platform::IniFile ini(fwtest::ParameterdateiGespeichert(p));
    EXPECT_EQ(ini.readString("CV-M1_Archiv", "BerechnungVe_Inhalt"), "1");
}

TEST_F(ConvmodTest, ArchiveChoicesFollowTheComputations) {
    // Energy computed, mass not: only the energy switch shows; the mass
    // switch, stored as "1", is reset.
    Oeffnen("[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nBerechnungVe_Inhalt=1\r\nMitVm_Inhalt=1\r\nMitE_Inhalt=1\r\n");
    EXPECT_TRUE(p.sichtbar(P(pfad("Archiv mit E"))));
    EXPECT_EQ(p.inhalt(P(pfad("Archiv mit E"))), "Ja");
    EXPECT_FALSE(p.sichtbar(P(pfad("Archiv mit m"))));
    EXPECT_EQ(p.inhalt(P(pfad("Archiv mit m"))), "Nein");
    // Switched off, the energy switch is reset too; the value 0 of the lists
    // cannot be chosen.
    Setzen(pfad("Umwertung aktiviert"), "Nein");
    EXPECT_EQ(p.inhalt(P(pfad("Archiv mit E"))), "Nein");
    Setzen(pfad("Umwertung aktiviert"), "Ja");
    // A valid choice goes in first, so that the refusal in the next step can be seen by the value
    // staying.
    EXPECT_EQ(Setzen(pfad("Intervall-Länge"), "jede Stunde"), "jede Stunde");
    EXPECT_EQ(Setzen(pfad("Intervall-Länge"), "<ungültig>"), "jede Stunde");
    // Nothing was chosen in this list yet, so the invalid entry that comes back is the old content
    // and not an accepted input.
    EXPECT_EQ(Setzen(pfad("Hauptzählwerke bei Störung"), "<ungültig>"), "<ungültig>");
    EXPECT_EQ(Setzen(pfad("Hauptzählwerke bei Störung"), "Weiterlaufen aller Zählwerke"),
              "Weiterlaufen aller Zählwerke");
}

TEST(Convmod, CoriolisSwitchesTheUnmeasuredVolumesToMass) {
    fwtest::TPlugin p("convmod2_205");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ParameterdateiOeffnen(p, "[CV-M2_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\n");
    const int coriolis = p.pnr(pfad("Corioliszähler"));
    ASSERT_GE(coriolis, 0);
    auto offered = [&p](const char* kriterien) { return fwtest::Zeilen(p.exportWerte(kriterien)).size(); };
    // The count before the switch is the base for the later ones, so the test does not depend on
    // how many volumes the edition has.
    const std::size_t volumen = offered("Datentyp=1\r\nEinheit=9");
    p.setInhalt(coriolis, "Ja");
    EXPECT_TRUE(p.strukturGeaendert());
    const std::string exporte = p.exporte();
    for (const char* n : {"0 mo 2", "1 Qmu 2", "2 mu 2 ungestört", "3 mu 2 gestört", "4 mu 2 gesamt"})
        EXPECT_NE(exporte.find(n), std::string::npos) << n;
    EXPECT_EQ(offered("Datentyp=1\r\nEinheit=37"), 4u);  // mo and mu; no mass computed
    EXPECT_EQ(offered("Datentyp=3\r\nEinheit=38"), 1u);
    // Four exports move from volume to mass: Vo and the three Vu counters. The flow Qu changes
    // with them but is of another data type and is counted in the line before.
    EXPECT_EQ(offered("Datentyp=1\r\nEinheit=9"), volumen - 4);
    EXPECT_GE(p.pnr(pfad("Archiv mit mo")), 0);
    EXPECT_GE(p.pnr(pfad("Archiv mit mu")), 0);

    p.setInhalt(coriolis, "Nein");
    EXPECT_TRUE(p.strukturGeaendert());
    // The names must be back in their first places one after another, so the switch renames the
    // exports where they stand and adds none.
    EXPECT_NE(p.exporte().find("0 Vo 2\n1 Qu 2\n2 Vu 2 ungestört"), std::string::npos);
    EXPECT_EQ(offered("Datentyp=1\r\nEinheit=9"), volumen);
    EXPECT_GE(p.pnr(pfad("Archiv mit Vo")), 0);
}

TEST(Convmod, TheThreeInstancesWriteSideBySideAndReadOnlyTheirOwn) {
    // All three stay loaded until the end of the test, so shared state between them would show.
    std::vector<std::unique_ptr<fwtest::TPlugin>> ps;
    for (const char* n : {"convmod1_205", "convmod2_205", "convmod3_205"}) {
        ps.push_back(std::make_unique<fwtest::TPlugin>(n));
        ASSERT_TRUE(ps.back()->geladen()) << ps.back()->fehler();
        ParameterdateiOeffnen(*ps.back(), "");
    }
    const std::string datei = fwtest::TempDatei("drei.kvp");
    // The common file starts out empty and each instance saves into it in turn; a save must leave
    // the sections of the others in place.
    fwtest::DateiSchreiben(datei, "");
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const int n = ps[i]->pnr(pfad("Zählpunktbezeichnung (Teil 1)"));
        ps[i]->setInhalt(n, "ZP-" + std::to_string(i + 1));
        ps[i]->speichern(datei);
    }
    const platform::IniFile ini(datei);
    // Three prefixes and seven objects give 21 sections, each of which has to survive the saves
    // that came after it.
    for (const char* prefix : {"CV-M1", "CV-M2", "CV-M3"})
        for (const char* objekt : {"Gaszaehler", "Druck", "Temperatur", "SGerg88", "Mengenumwerter", "Archiv",
                                   "DSfG-Referenzen"})
            EXPECT_TRUE(ini.sectionExists(std::string(prefix) + "_" + objekt)) << prefix << "_" << objekt;
    EXPECT_EQ(ini.readString("CV-M2_Archiv", "Zaehlpunktbezeichnung1_Inhalt"), "ZP-2");

    for (std::size_t i = 0; i < ps.size(); ++i) {
        // Reloading drops the values in memory, so the names found afterwards can only come from
        // the file.
        ASSERT_TRUE(ps[i]->neuLaden());
        ps[i]->lesen(datei);
        ps[i]->E().ModuleLoaded();
        EXPECT_EQ(ps[i]->inhaltVonName("ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1"), "ZP-" + std::to_string(i + 1));
    }
    // A file of instance 2 alone leaves instance 1 at its first contents.
    const std::string zwei = fwtest::TempDatei("zwei.kvp");
    fwtest::DateiSchreiben(zwei, "[CV-M2_Archiv]\r\nZaehlpunktbezeichnung1_Inhalt=nur 2\r\n");
    ASSERT_TRUE(ps[0]->neuLaden());
    ps[0]->lesen(zwei);
    // The file has no section of instance 1, and the sections of another instance must not be
    // taken for its own.
    EXPECT_EQ(ps[0]->inhaltVonName("ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1"), "");
    // Each instance keeps its own exports.
    EXPECT_NE(ps[2]->exporte().find("0 Vo 3"), std::string::npos);
    EXPECT_NE(ps[1]->exporte().find("0 Vo 2"), std::string::npos);
}

TEST(Convmod, InstancesOfDifferentEditionsStayApartInOneProcess) {
    struct Fall {
        const char* Name;
        const char* Prefix;
        int Bild;
        std::size_t Exporte;
    };
    // Image size and number of exports are fixed for each edition; a change to a record or an
    // export shows up here first.
    constexpr Fall kFaelle[] = {{"convmod1_205", "CV-M1", 9474, 53},
                                {"convmod2_201", "CV-M2", 4348, 53},
                                {"convmod3_200_e", "CV-M3", 4239, 51}};
    std::vector<std::unique_ptr<fwtest::TPlugin>> ps;
    for (const Fall& f : kFaelle) {
        ps.push_back(std::make_unique<fwtest::TPlugin>(f.Name));
        ASSERT_TRUE(ps.back()->geladen()) << ps.back()->fehler();
        // Each module stores its plug-in's name as an archive name, so a value that strays from
        // one to another is recognised at once.
        ParameterdateiOeffnen(*ps.back(), std::string("[") + f.Prefix + "_Archiv]\r\nNamePTB_Inhalt=" + f.Name + "\r\n");
    }
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const Fall& f = kFaelle[i];
        EXPECT_EQ(static_cast<int>(ps[i]->binaer().size()), f.Bild) << f.Name;
        EXPECT_EQ(ps[i]->inhaltVonName("ARCHIV.NAMEPTB" + std::to_string(i + 1)), f.Name);
        EXPECT_EQ(fwtest::Zeilen(ps[i]->exporte()).size(), f.Exporte) << f.Name;
    }
    EXPECT_EQ(ps[0]->modulBezeichnung(), "Umwertung 1");
    EXPECT_EQ(ps[1]->modulBezeichnung(), "Umwertung 2");
    EXPECT_EQ(ps[2]->modulBezeichnung(), "Correction 3");
    // An image of another edition is refused or read as far as it fits; the
    // module keeps answering.
    const std::vector<std::uint8_t> neu = ps[0]->binaer();
    std::string meldung1, meldung2;
    // Queued before the image is handed over, because the message waits for its answer inside that
    // call.
    fwtest::MeldungBestaetigen(&meldung1);
    ps[1]->setBinaer(neu);
    fwtest::MeldungBestaetigen(&meldung2);
    ps[2]->setBinaer(std::vector<std::uint8_t>(neu.begin(), neu.begin() + 100));
    EXPECT_FALSE(meldung1.empty());
    EXPECT_FALSE(meldung2.empty());
    // The module's image keeps the size of its own edition, so a foreign or cut image does not
    // change its layout.
    EXPECT_EQ(static_cast<int>(ps[1]->binaer().size()), 4348);
    EXPECT_EQ(static_cast<int>(ps[2]->binaer().size()), 4239);
    EXPECT_EQ(ps[0]->inhaltVonName("ARCHIV.NAMEPTB1"), "convmod1_205");
}

TEST_F(ConvmodTest, SavedAndReadAgainAndTheImageRoundTrip) {
    // The values are spread over four objects and differ from the defaults, so a record lost or
    // shifted in the image would show in the comparisons below.
    Oeffnen("[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nzweiFahrtrichtungen_Inhalt=1\r\n"
            "AufzeichnungsIntervall_Inhalt=4194304\r\nZaehlpunktbezeichnung2_Inhalt=DE0001\r\n"
            "[CV-M1_Temperatur]\r\nUntererAlarm_Mantisse=-5\r\nUntererAlarm_Exponent=1\r\nErwTempBereich_Inhalt=1\r\n"
            "[CV-M1_Druck]\r\nObererAlarm_Mantisse=5125\r\nObererAlarm_Exponent=1\r\n"
            "[CV-M1_Mengenumwerter]\r\nkZahlTabelle_20_20_Mantisse=97\r\nkZahlTabelle_20_20_Exponent=0\r\n");
    const std::string baum = p.baum();
    const std::vector<std::uint8_t> bild = p.binaer();
    EXPECT_EQ(bild.size(), 9474u);

    const std::string erste = fwtest::DateiText(Gespeichert());
    const platform::IniFile ini(Gespeichert());
    EXPECT_EQ(ini.readString("CV-M1_Temperatur", "ErwTempBereich_Inhalt"), "1");
    EXPECT_EQ(ini.readString("CV-M1_Mengenumwerter", "kZahlTabelle_20_20_Mantisse"), "97");
    EXPECT_EQ(ini.readString("CV-M1_Druck", "ObererAlarm_Mantisse"), "5125");
    Oeffnen(erste);
    EXPECT_EQ(p.baum(), baum);
    // Saving what was just read gives the same text byte for byte, so repeated loading and saving
    // does not let a file drift.
    EXPECT_EQ(fwtest::DateiText(Gespeichert()), erste);

    ASSERT_TRUE(p.neuLaden());
    Oeffnen("");
    // Proves that the reloaded module really differs; without this the comparison after the image
    // is set would say nothing.
    EXPECT_NE(p.binaer(), bild);
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
    EXPECT_EQ(p.baum(), baum);
    EXPECT_EQ(fwtest::DateiText(Gespeichert()), erste);
}

TEST_F(ConvmodTest, BadInputKeepsTheOldValuesOrIsRefused) {
    // The name has 17 characters, four more than the item keeps.
    Oeffnen("[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nAufzeichnungsIntervall_Inhalt=4194304\r\n"
            "Zaehlpunktbezeichnung1_Inhalt=ABCDEFGHIJKLMNOPQ\r\n");
    const std::vector<std::uint8_t> bild = p.binaer();
    // Junk in the keys: a framework message, and the values read before stay.
    Oeffnen("[CV-M1_Archiv]\r\nAufzeichnungsIntervall_Inhalt=abc\r\n");
    EXPECT_EQ(p.inhaltVonName("ALLGEMEIN.AUFZ_INTERVALL"), "jede Stunde");
    // The second file does not mention this switch, so reading adds to the present contents and
    // does not reset what is missing.
    EXPECT_EQ(p.inhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), "Ja");
    // The metering-point name keeps 13 characters.
    EXPECT_EQ(p.inhaltVonName("ALLGEMEIN.ZAEHLPUNKT_BEZEICHNUNG_1"), "ABCDEFGHIJKLM");
    // A truncated image and one whose temperature record is that of an older
    // edition (7 bytes shorter) are refused whole.
    std::vector<std::uint8_t> kurz(bild.begin(), bild.end() - 5);
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(kurz));
    // No answer is left over, so the message was really shown and confirmed; a leftover one would
    // answer a window of a later step.
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    std::vector<std::uint8_t> alt = bild;
    // The temperature record ends at 1541 + 242 + 238 = 2021. Cutting the 7 bytes from 2014 up to
    // there shortens this record alone and moves all that follow.
    const std::size_t ende = 1541 + 242 + 238;
    alt.erase(alt.begin() + static_cast<std::ptrdiff_t>(ende - 7), alt.begin() + static_cast<std::ptrdiff_t>(ende));
    fwtest::MeldungBestaetigen();
    EXPECT_FALSE(p.setBinaer(alt));
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    // The empty image is refused with no answer queued, so no message may wait here.
    EXPECT_FALSE(p.setBinaer({}));
    // The full image must still go in after three refusals, which shows that they left the module
    // usable.
    ASSERT_TRUE(p.setBinaer(bild));
    EXPECT_EQ(p.binaer(), bild);
}

} // namespace
} // namespace convmodtest

namespace convmodtest {
namespace {

// The keys and values of a parameter file's sections of one instance.
std::map<std::string, std::string> schluessel(const std::string& datei, const std::string& prefix) {
    // Keys are stored as "section/key", since the same item name can occur in several sections.
    // The underscore belongs to the prefix test, so that "CV-M1" would not take in a "CV-M10".
    std::map<std::string, std::string> m;
    const platform::IniFile ini(datei);
    for (const std::string& s : ini.sections())
        if (s.rfind(prefix + "_", 0) == 0)
            for (const std::string& k : ini.sectionKeys(s)) m[s + "/" + k] = ini.readString(s, k);
    return m;
}

// A set of 2.0.5 read by the oldest editions: the items they share keep its
// values, the rest is skipped; its image does not fit and is refused whole.
TEST(Convmod, TheOldestEditionsReadASetOf205AsFarAsTheyShareItAndRefuseItsImage) {
    struct Fall {
        const char* Name;
        int Ziffer;
        const char* Ja;
        bool Gleichlauf;  // the synchronism thresholds are items of the edition
    };
    for (const Fall& f : {Fall{"convmod1_104", 1, "Ja", true}, Fall{"convmod1_103_e", 1, "Yes", false},
                          Fall{"convmod2", 2, "Ja", false}}) {
        const char* name = f.Name;
        const int ziffer = f.Ziffer;
        const std::string prefix = "CV-M" + std::to_string(ziffer);
        // The instance has to match the old plug-in, because each reads only the sections with its
        // own number.
        fwtest::TPlugin neu(ziffer == 1 ? "convmod1_205" : "convmod2_205");
        ASSERT_TRUE(neu.geladen()) << neu.fehler();
        ParameterdateiOeffnen(neu, "[" + prefix + "_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nNameLogbuch_Inhalt=Ereignisse\r\n"
                                   "Reihenfolge0_Inhalt=6\r\nMitVo_Inhalt=1\r\n[" + prefix +
                                   "_Gaszaehler]\r\nFabriknr_Inhalt=N-205\r\nSR_Warnung_Mantisse=5\r\n"
                                   "SR_Warnung_Exponent=2\r\n[" + prefix +
                                   "_Mengenumwerter]\r\nKTyp_Inhalt=3\r\n[" + prefix +
                                   "_Druck]\r\nUmgebungsdruck_Mantisse=1\r\nUmgebungsdruck_Exponent=0\r\n");
        // The file name carries the old plug-in's name, so every case reads its own copy of the
        // set.
        const std::string datei = fwtest::TempDatei(std::string("satz_205_") + name + ".kvp");
        fwtest::DateiSchreiben(datei, platform::readFile(fwtest::ParameterdateiGespeichert(neu)));

        fwtest::TPlugin alt(name);
        ASSERT_TRUE(alt.geladen()) << alt.fehler();
        ParameterdateiOeffnen(alt, "");
        // Taken before the set is read, as an image that this edition is certain to have written
        // itself.
        const std::vector<std::uint8_t> eigenes = alt.binaer();
        ParameterdateiOeffnen(alt, platform::readFile(datei));
        EXPECT_EQ(alt.inhaltVonName("GASZAEHLER.FABRIKNR"), "N-205") << name;
        EXPECT_EQ(alt.inhaltVonName("ALLGEMEIN.UMWERTUNG_AKTIV"), f.Ja) << name;
        EXPECT_EQ(alt.inhaltVonName("UMWERTUNG.KZAHL_TYP"), "SGERG-88, H2 = 0") << name;
        // Saved again, the set holds only the items of the old edition.
        const platform::IniFile ini(fwtest::ParameterdateiGespeichert(alt));
        // A missing key reads as an empty text, so this proves that the unknown item was skipped
        // and not carried along into the saved file.
        EXPECT_EQ(ini.readString(prefix + "_Archiv", "MitVo_Inhalt"), "") << name;
        EXPECT_EQ(ini.readString(prefix + "_Gaszaehler", "SR_Warnung_Mantisse"), f.Gleichlauf ? "5" : "") << name;
        fwtest::MeldungBestaetigen();
        // The text set is read item by item and can be used in part; the image has a fixed layout
        // and is taken as a whole or not at all.
        EXPECT_FALSE(alt.setBinaer(neu.binaer())) << name;
        EXPECT_EQ(fwtest::OffeneAntworten(), 0) << name;
        // The refusal must leave the module able to take its own image, and the comparison after
        // it shows that it is taken in full.
        ASSERT_TRUE(alt.setBinaer(eigenes)) << name;
        EXPECT_EQ(alt.binaer(), eigenes) << name;
    }
}

TEST(Convmod, EnglishEditionsUseTheirTextsAndRefuseTheInvalidChoice) {
    fwtest::TPlugin p("convmod1_204_e");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    ParameterdateiOeffnen(p, "[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nzweiFahrtrichtungen_Inhalt=1\r\n");
    const int n = p.pnr("General parameters/Interval length");
    ASSERT_GE(n, 0);
    p.setInhalt(n, "every hour");
    EXPECT_EQ(p.inhalt(n), "every hour");
    // The invalid entry has another text in English and must be refused like the German one;
    // "every hour" stays.
    p.setInhalt(n, "<invalid>");
    EXPECT_EQ(p.inhalt(n), "every hour");
    EXPECT_GE(p.pnr("General parameters/Archive names/Interval quantities 1 FD2"), 0);
    const int stoer = p.pnr("General parameters/Archive names/Disturbance quantities 1 FD2");
    p.setInhalt(stoer, "");
    // The default for a cleared name comes in the language of the edition too, again without an
    // instance number.
    EXPECT_EQ(p.inhalt(stoer), "Disturbance FD2");
}

TEST(Convmod, ASetOf109ReadBy205KeepsEveryValueBothShare) {
    fwtest::TPlugin alt("convmod1_109_e");
    ASSERT_TRUE(alt.geladen()) << alt.fehler();
    ParameterdateiOeffnen(alt, "[CV-M1_Archiv]\r\nUmwertungAktiv_Inhalt=1\r\nzweiFahrtrichtungen_Inhalt=1\r\n"
                               "BerechnungVn_Inhalt=1\r\nReihenfolge0_Inhalt=6\r\nAnzahlGross_Inhalt=3\r\n"
                               "NameStoer2_Inhalt=Disturbance two\r\nMitVo_Inhalt=1\r\n"
                               "[CV-M1_Gaszaehler]\r\nFabriknr_Inhalt=A-109\r\nQBMax_Mantisse=65\r\nQBMax_Exponent=3\r\n"
                               "[CV-M1_Temperatur]\r\nErwTempBereich_Inhalt=1\r\n"
                               "[CV-M1_Mengenumwerter]\r\nKTyp_Inhalt=7\r\nRhonMFaktor_Mantisse=12\r\nRhonMFaktor_Exponent=1\r\n"
                               "[CV-M1_SGerg88]\r\nxCH4_min_Mantisse=7\r\nxCH4_min_Exponent=2\r\n");
    const std::string datei = fwtest::TempDatei("satz_109.kvp");
    fwtest::DateiSchreiben(datei, platform::readFile(fwtest::ParameterdateiGespeichert(alt)));
    const std::map<std::string, std::string> vorher = schluessel(datei, "CV-M1");

    fwtest::TPlugin frisch("convmod1_205");
    ASSERT_TRUE(frisch.geladen()) << frisch.fehler();
    ParameterdateiOeffnen(frisch, "");
    // A separate module supplies the defaults, so they are not mixed with anything the old set
    // brings.
    const std::map<std::string, std::string> vorgaben = schluessel(fwtest::ParameterdateiGespeichert(frisch), "CV-M1");
    fwtest::TPlugin neu("convmod1_205");
    ASSERT_TRUE(neu.geladen()) << neu.fehler();
    // Read directly, so the refresh the host would ask for after loading is called by hand.
    neu.lesen(datei);
    neu.E().ModuleLoaded();
    const std::map<std::string, std::string> nachher = schluessel(fwtest::ParameterdateiGespeichert(neu), "CV-M1");

    int gemeinsam = 0;
    for (const auto& [k, wert] : nachher) {
        // Reference numbers and data-point ids are given out per module.
        if (k.ends_with("_RefNr") || k.ends_with("_DPId")) continue;
        if (const auto it = vorher.find(k); it != vorher.end()) {
            ++gemeinsam;
            // A key in both sets must keep the old value. One that only the new edition has must
            // equal the default, so the old file has no side effect on items it does not know.
            EXPECT_EQ(wert, it->second) << k;
        } else if (vorgaben.contains(k)) {
            EXPECT_EQ(wert, vorgaben.at(k)) << k << " is new in 2.0.5 and keeps its default";
        }
    }
    // Guards the loop above: if the keys no longer matched, it would compare nothing and pass.
    EXPECT_GT(gemeinsam, 300);
    EXPECT_EQ(nachher.at("CV-M1_Archiv/NameStoer2_Inhalt"), "Disturbance two");
    EXPECT_EQ(nachher.at("CV-M1_Mengenumwerter/KTyp_Inhalt"), "7");
    EXPECT_EQ(neu.inhaltVonName("ALLGEMEIN.REIHENFOLGE0"), "Vu");
    // The items only 1.0.9 has are not in the new set.
    const auto einzelimport = [](const auto& z) { return z.first.find("ImpHon") != std::string::npos; };
    // The old set must hold such keys in the first place, or their absence from the new one would
    // prove nothing.
    EXPECT_TRUE(std::any_of(vorher.begin(), vorher.end(), einzelimport));
    EXPECT_TRUE(std::none_of(nachher.begin(), nachher.end(), einzelimport));
}

} // namespace
} // namespace convmodtest
