// Every shipped standard parametrization, and the empty set of every device version
// of the catalogue, along a user's path: the set is created from the standard (or
// empty), saved, turned into a container (-prepare) and back (-bin) by the console
// program, and opened again. Every key of the standard and of the saved set comes
// back with its value, and the container of the set read back is the same, byte for
// byte, as the first one.
#include "Testumgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Fall {
    std::string Sprache, Geraet, Version;
    std::string Standard;  // path below the program folder; empty: the empty set
};

// Short names in the test's messages.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.Sprache << " " << f.Geraet << " " << f.Version << " " << (f.Standard.empty() ? "(leer)" : f.Standard);
}

std::string Gross(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The shipped standards, found in data/<language>/<device>/<version>/, and the
// empty set of each version the catalogue's language sections list.
std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    const fs::path daten(KIVO_DATA_DIR);
    const platform::IniFile katalog(KIVO_DATA_DIR "/kaldor.ini");
    for (const char* sprache : {"DE", "EN"}) {
        std::vector<Fall> standards;
        for (const auto& e : fs::recursive_directory_iterator(daten / sprache)) {
            const fs::path p = e.path();
            if (!e.is_regular_file() || Gross(p.extension()) != ".KVP" || Gross(p.stem()) == "VARIABEL") continue;
            const fs::path rel = fs::relative(p, daten);
            auto teil = rel.begin();
            const std::string geraet = *++teil;
            const std::string version = *++teil;
            standards.push_back({sprache, geraet, version, rel.string()});
        }
        std::sort(standards.begin(), standards.end(),
                  [](const Fall& a, const Fall& b) { return a.Standard < b.Standard; });
        faelle.insert(faelle.end(), standards.begin(), standards.end());
        for (const std::string& geraet : katalog.sectionRawLines("Typen"))
            for (int n = 1;; ++n) {
                const std::string v = katalog.readString(sprache, geraet + "_V" + std::to_string(n));
                if (v.empty()) break;
                faelle.push_back({sprache, geraet, v, {}});
            }
    }
    return faelle;
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    const Fall& f = info.param;
    std::string n = f.Sprache + "_" + f.Geraet + "_" + f.Version + "_" +
                    (f.Standard.empty() ? std::string("leer") : fs::path(f.Standard).stem().string());
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Every key of vorher is in nachher with the same value.
void SchluesselKommenWieder(const std::string& vorher, const std::string& nachher, const std::string& was) {
    const auto alt = platform::IniFile::fromBytes(vorher);
    const auto neu = platform::IniFile::fromBytes(nachher);
    for (const std::string& s : alt.sections())
        for (const std::string& k : alt.sectionKeys(s))
            EXPECT_EQ(neu.readString(s, k, "<fehlt>"), alt.readString(s, k)) << was << ": [" << s << "] " << k;
}

// The program folder of the build, the host core started on it in the test's language.
class Programmordner : public hosttest::HostTest {
protected:
    void Einrichten(const std::string& sprache) {
        ::setenv("KIVO_TEST_PROGRAMMPFAD", KIVO_BIN_DIR "/KIVOPARA", 1);
        fs::create_directories(Pfad("run"));
        fs::permissions(Pfad("run"), fs::perms::owner_all);
        if (sprache == "EN") Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n");
    }
    void StartenImProgrammordner() {
        Beenden();
        host::StartdatenInitialisieren({KIVO_BIN_DIR, {}});
        gestartet_ = true;
    }
    // Opens the file as the user's set and saves it again.
    void OeffnenUndSpeichern(const std::string& datei) {
        StartenImProgrammordner();
        host::Datei->Dateiname = datei;
        ASSERT_TRUE(host::Datei->Oeffnen());
        host::Datei->AlleVerknuepfungenPruefen();
        host::Datei->Bekanntgeben();
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    }
    // Runs the console program on the file; its exit code, its messages in fehler.
    int Konsole(const std::string& datei, const std::string& schalter, std::string& fehler) {
        const std::string aus = Pfad("fehler.txt");
        const std::string befehl = "XDG_CONFIG_HOME='" + Pfad("cfg") + "' XDG_RUNTIME_DIR='" + Pfad("run") + "' '" +
                                   KIVO_CLI + "' '" + datei + "' " + schalter + " >/dev/null 2>'" + aus + "'";
        const int s = std::system(befehl.c_str());
        fehler = Lesen(aus);
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
};

class Rundgang : public Programmordner, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        Programmordner::SetUp();
        Einrichten(GetParam().Sprache);
    }
};

TEST_P(Rundgang, StandardUeberContainerUndZurueck) {
    const Fall& f = GetParam();
    const std::string name = FallName({f, 0});
    StartenImProgrammordner();
    ASSERT_EQ(host::Sprache, f.Sprache);
    ASSERT_FALSE(host::Katalog->readString(f.Sprache, f.Geraet + "_" + f.Version + "_M1").empty())
        << "the catalogue has no device " << f.Geraet << " " << f.Version;

    // A new set from the standard (or empty), as the wizard makes it, saved under a name.
    const std::string standard = f.Standard.empty() ? std::string() : std::string(KIVO_BIN_DIR "/") + f.Standard;
    host::Datei->Geraet = f.Geraet;
    host::Datei->Version = f.Version;
    ASSERT_TRUE(host::Datei->StandardOeffnen(standard));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    const std::string anlage = Pfad("anlage.kvp");
    host::Datei->Dateiname = anlage;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    // A set made without a file holds what the modules' constructors gave until its
    // first read refreshes it; the user's saved set is the one read once.
    if (f.Standard.empty()) OeffnenUndSpeichern(anlage);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
    Beenden();
    const std::string gespeichert = Lesen(anlage);
    if (!f.Standard.empty()) SchluesselKommenWieder(Lesen(standard), gespeichert, "saved");

    // Container and back; the set read back gives the same container again.
    std::string fehler;
    ASSERT_EQ(Konsole(anlage, "-prepare", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    const std::string container = Lesen(anlage);
    ASSERT_EQ(Konsole(anlage, "-bin", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    const std::string zurueck = Lesen(anlage);
    if (!f.Standard.empty()) SchluesselKommenWieder(Lesen(standard), zurueck, "after -bin");
    SchluesselKommenWieder(gespeichert, zurueck, "saved, after -bin");
    const std::string kopie = Pfad("zurueck.kvp");
    Schreiben(kopie, zurueck);
    ASSERT_EQ(Konsole(anlage, "-prepare", fehler), 0) << fehler;
    EXPECT_TRUE(Lesen(anlage) == container) << "the second container differs from the first";

    // The set read back opens as the user's file.
    StartenImProgrammordner();
    meldungen_.clear();
    host::Datei->Dateiname = kopie;
    ASSERT_TRUE(host::Datei->Oeffnen());
    host::Datei->AlleVerknuepfungenPruefen();
    host::Datei->Bekanntgeben();
    EXPECT_EQ(host::Datei->Geraet, f.Geraet);
    EXPECT_EQ(host::Datei->Version, f.Version);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Rundgang, ::testing::ValuesIn(Faelle()), FallName);

} // namespace

namespace {

// A parameter of a module's tree by the captions from the top, a caption repeated
// among siblings counted by its place among them.
using Pfad = std::vector<std::string>;

struct Wert {
    std::string Modul;
    Pfad Weg;
    std::string Inhalt;
};

void WerteSammeln(const std::string& modul, const std::vector<host::TDLLParameter*>& ebene, Pfad weg,
                  std::vector<Wert>& werte) {
    std::map<std::string, int> gesehen;
    for (host::TDLLParameter* p : ebene) {
        const std::string b = p->Bezeichnung();
        weg.push_back(b + "#" + std::to_string(gesehen[b]++));
        // An empty text sets nothing, so it cannot be typed over another value.
        if (p->Sichtbar() && p->Bearbeitungsart() == 1 && !p->Inhalt().empty())
            werte.push_back({modul, weg, p->Inhalt()});
        std::vector<host::TDLLParameter*> kinder;
        for (const auto& k : p->Kinder) kinder.push_back(k.get());
        WerteSammeln(modul, kinder, weg, werte);
        weg.pop_back();
    }
}

std::vector<host::TDLLParameter*> Oben(const host::TDLLModul& m) {
    std::vector<host::TDLLParameter*> out;
    for (const auto& p : m.Parameter) out.push_back(p.get());
    return out;
}

host::TDLLParameter* Finden(const host::TDLLModul& m, const Pfad& weg) { return hosttest::ParameterNachWeg(m, weg); }

std::string WegText(const Pfad& weg) {
    std::string t;
    for (const std::string& s : weg) t += (t.empty() ? "" : " / ") + s.substr(0, s.rfind('#'));
    return t;
}

} // namespace

// Every value a shipped standard shows in an edit field is one its module takes when
// the user types it into a new set: values that contradict each other (a lower limit
// above its upper one) are refused there.
class StandardWerte : public Rundgang {};

TEST_P(StandardWerte, NimmtDasModulAn) {
    const Fall& f = GetParam();
    StartenImProgrammordner();
    host::Datei->Geraet = f.Geraet;
    host::Datei->Version = f.Version;
    ASSERT_TRUE(host::Datei->StandardOeffnen(std::string(KIVO_BIN_DIR "/") + f.Standard));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    std::vector<Wert> werte;
    for (const auto& m : host::Datei->Module) WerteSammeln(m->Name, Oben(*m), {}, werte);

    StartenImProgrammordner();
    host::Datei->Geraet = f.Geraet;
    host::Datei->Version = f.Version;
    ASSERT_TRUE(host::Datei->StandardOeffnen({}));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    // Twice, so that no value is refused only for one set after it.
    for (int runde = 0; runde < 2; ++runde)
        for (const Wert& w : werte) {
            host::TDLLModul* m = host::Datei->ModulMitName(w.Modul);
            ASSERT_NE(m, nullptr);
            if (host::TDLLParameter* p = Finden(*m, w.Weg); p && p->Sichtbar() && p->Bearbeitungsart() == 1) {
                p->SetInhalt(w.Inhalt);
                if (m->StrukturGeaendert()) m->StrukturGeaendertPruefen();
            }
        }
    for (const Wert& w : werte) {
        host::TDLLModul* m = host::Datei->ModulMitName(w.Modul);
        if (host::TDLLParameter* p = Finden(*m, w.Weg); p && p->Sichtbar() && p->Bearbeitungsart() == 1)
            EXPECT_EQ(p->Inhalt(), w.Inhalt) << w.Modul << ": " << WegText(w.Weg);
    }
}

std::vector<Fall> Standards() {
    std::vector<Fall> s;
    for (const Fall& f : Faelle())
        if (!f.Standard.empty()) s.push_back(f);
    return s;
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, StandardWerte, ::testing::ValuesIn(Standards()), FallName);

namespace {

// Keys the program writes otherwise than a file gives them, as the modules must: given
// these values in the shipped standard of the device, it saves those once it has read
// its own file again. The shipped standard holds what the program writes.
struct Schluessel {
    const char* Sektion;
    const char* Name;
    const char* Wert;  // null: not in the file
};

struct Regel {
    const char* Name;
    const char* Geraet;
    const char* Version;
    std::vector<Schluessel> Gegeben, Geschrieben;
};

void PrintTo(const Regel& r, std::ostream* os) { *os << r.Name; }

const Regel Regeln[] = {
    // The conversion of the third converter is off: its archive choice check hides
    // MIT_E and sets a hidden MIT_E to 0.
    {"MitEOhneUmwertung", "KIVO-C", "2.05", {{"CV-M3_Archiv", "MitE_Inhalt", "1"}},
     {{"CV-M3_Archiv", "MitE_Inhalt", "0"}}},
    // The general object of the DSfG requester 1.00 has no item KeineExternenAuftraege.
    {"DSfG100OhneRepraesentation", "KIVO-DX", "1.00", {{"DSfG_Allgemein", "KeineExternenAuftraege_Inhalt", "0"}},
     {{"DSfG_Allgemein", "KeineExternenAuftraege_Inhalt", nullptr}}},
    // RMG9000 values are written in the order of column, then row, and numbered anew in
    // the order they are read: B 7 after A 12.
    {"RMG9000WerteNachSpalteUndZeile",
     "KIVO-F",
     "1.01",
     {{"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Bezeichnung_Inhalt", "Druck"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Spalte_Inhalt", "B"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Zeile_Inhalt", "7"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Bezeichnung_Inhalt", "Störung"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Spalte_Inhalt", "A"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Zeile_Inhalt", "12"}},
     {{"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Bezeichnung_Inhalt", "Störung"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Spalte_Inhalt", "A"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Zeile_Inhalt", "12"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Bezeichnung_Inhalt", "Druck"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Spalte_Inhalt", "B"},
      {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Zeile_Inhalt", "7"}}},
};

std::string RegelName(const ::testing::TestParamInfo<Regel>& info) { return info.param.Name; }

void SchluesselPruefen(const platform::IniFile& ini, const std::vector<Schluessel>& liste, const std::string& was) {
    for (const Schluessel& k : liste)
        EXPECT_EQ(ini.readString(k.Sektion, k.Name, "<fehlt>"), k.Wert ? k.Wert : "<fehlt>")
            << was << ": [" << k.Sektion << "] " << k.Name;
}

class Umschreibung : public Programmordner, public ::testing::WithParamInterface<Regel> {
protected:
    void SetUp() override {
        Programmordner::SetUp();
        Einrichten("DE");
    }
};

} // namespace

TEST_P(Umschreibung, WieDasProgrammSchreibt) {
    const Regel& r = GetParam();
    const std::string standard = std::string(KIVO_BIN_DIR "/DE/") + r.Geraet + "/" + r.Version + "/Standard.KVP";
    const std::string bytes = Lesen(standard);
    SchluesselPruefen(platform::IniFile::fromBytes(bytes), r.Geschrieben, "the shipped standard");
    platform::IniFile gegeben = platform::IniFile::fromBytes(bytes.substr(0, bytes.size() - 6));
    for (const Schluessel& k : r.Gegeben)
        if (k.Wert) gegeben.writeString(k.Sektion, k.Name, k.Wert);
    const std::string anlage = Pfad("anlage.kvp");
    Schreiben(anlage, host::MitPruefsumme(gegeben.toBytes()));
    // Twice: what one save writes in its own order, the next read numbers in that order.
    OeffnenUndSpeichern(anlage);
    OeffnenUndSpeichern(anlage);
    Beenden();
    SchluesselPruefen(platform::IniFile(anlage), r.Geschrieben, "saved twice");
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Umschreibung, ::testing::ValuesIn(Regeln), RegelName);

// Every shipped parameter file ends in 06 0D and the CRC-32 of everything before it.
TEST(AusgelieferteDateien, EndenMitPruefsumme) {
    int dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(KIVO_DATA_DIR)) {
        if (!e.is_regular_file() || Gross(e.path().extension()) != ".KVP") continue;
        ++dateien;
        const std::string b = platform::readFile(e.path());
        ASSERT_GT(b.size(), 6u) << e.path();
        EXPECT_EQ(b.substr(b.size() - 6, 2), "\x06\x0D") << e.path();
        EXPECT_TRUE(platform::crc32Check(b.data(), b.size())) << e.path();
    }
    EXPECT_GT(dateien, 0);
}
