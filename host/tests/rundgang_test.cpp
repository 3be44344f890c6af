// Every shipped standard parametrization, and the empty set of every device version
// of the catalogue, along a user's path: the set is created from the standard (or
// empty), saved, turned into a container (-prepare) and back (-bin) by the console
// program, and opened again. Every key of the standard and of the saved set comes
// back with its value, and the container of the set read back is the same, byte for
// byte, as the first one. A new set is a set before its first save, and every set
// saved after the user's changes, opened and saved again, is the same bytes.
#include "Satzfaelle.h"
#include "Mustergeraet.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Katalog.h"
#include "host/core/Satzbefehle.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

using hosttest::Fall;
using hosttest::FallName;
using hosttest::Faelle;
using hosttest::Programmordner;
using hosttest::Standards;

// Every key of vorher is in nachher with the same value.
void SchluesselKommenWieder(const std::string& vorher, const std::string& nachher, const std::string& was) {
    const auto alt = platform::IniFile::fromBytes(vorher);
    const auto neu = platform::IniFile::fromBytes(nachher);
    for (const std::string& s : alt.sections())
        for (const std::string& k : alt.sectionKeys(s))
            EXPECT_EQ(neu.readString(s, k, "<fehlt>"), alt.readString(s, k)) << was << ": [" << s << "] " << k;
}

std::string Gross(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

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

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, StandardWerte, ::testing::ValuesIn(Standards()), FallName);

// The container of every shipped standard cut after each record, and with each record
// taken out or doubled: -bin leaves it as it is and names the module.
class ContainerUnvollstaendig : public Rundgang {};

TEST_P(ContainerUnvollstaendig, BinLaesstIhnUndNenntDasModul) {
    const std::string anlage = Pfad("anlage.kvp");
    Schreiben(anlage, Lesen(std::string(KIVO_BIN_DIR "/") + GetParam().Standard));
    StartenImProgrammordner();
    ASSERT_TRUE(host::KommandozeileBearbeiten({anlage, "-prepare"}).Erfolg) << ::testing::PrintToString(Texte());
    const std::string container = Lesen(anlage);
    const std::string kopf = container.substr(0, 32);
    const std::vector<std::string> saetze = hosttest::ContainerSaetze(container);
    ASSERT_FALSE(saetze.empty());
    auto modul = [](const std::string& satz) {
        const std::string name = satz.substr(4, 32);
        return name.substr(0, name.find('\0'));
    };
    struct Fall {
        std::string was, bytes;
        int meldung;
        std::string genannt;
    };
    std::vector<Fall> faelle;
    std::string davor = kopf;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        std::string danach;
        for (std::size_t j = i + 1; j < saetze.size(); ++j) danach += saetze[j];
        faelle.push_back({"cut before " + modul(saetze[i]), davor, host::TxtContainerModulFehlt, modul(saetze[i])});
        faelle.push_back({"without " + modul(saetze[i]), davor + danach, host::TxtContainerModulFehlt, modul(saetze[i])});
        faelle.push_back({"twice " + modul(saetze[i]), davor + saetze[i] + saetze[i] + danach,
                          host::TxtContainerModulDoppelt, modul(saetze[i])});
        davor += saetze[i];
    }
    for (const Fall& f : faelle) {
        Schreiben(anlage, f.bytes);
        StartenImProgrammordner();
        meldungen_.clear();
        EXPECT_FALSE(host::KommandozeileBearbeiten({anlage, "-bin"}).Erfolg) << f.was;
        EXPECT_TRUE(Lesen(anlage) == f.bytes) << f.was << ": the container was changed";
        ASSERT_FALSE(meldungen_.empty()) << f.was;
        EXPECT_EQ(meldungen_.back().Nummer, f.meldung) << f.was << ": " << meldungen_.back().Text;
        EXPECT_NE(meldungen_.back().Text.find(f.genannt), std::string::npos) << f.was << ": " << meldungen_.back().Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, ContainerUnvollstaendig, ::testing::ValuesIn(Standards()), FallName);

// A damaged defaults file: the plug-ins would put zeros where its values belong, so
// neither -prepare nor -bin replaces the file.
class BeschaedigteVorgaben : public hosttest::MustergeraetTest {
protected:
    BeschaedigteVorgaben()
        : MustergeraetTest({"KIVO-C", "2.05", {"basis_410", "convmod1_205", "convmod2_205", "convmod3_205"}, "CVM1"}) {}
};

TEST_F(BeschaedigteVorgaben, PrepareUndBinLassenDieDatei) {
    const std::string satz = Lesen(Datei_);
    Starten(hosttest::MusterKatalog(), {Datei_, "-prepare"});
    ASSERT_TRUE(host::KommandozeileBearbeiten({Datei_, "-prepare"}).Erfolg) << ::testing::PrintToString(Texte());
    const std::string container = Lesen(Datei_);
    const std::string vorgaben = Programm() + "KIVO-C/2.05/variabel.kvp";
    std::string b = Lesen(vorgaben);
    b[3] = static_cast<char>(b[3] ^ 1);
    Schreiben(vorgaben, b);
    for (const auto& [modus, bytes] : {std::pair<std::string, std::string>{"-bin", container}, {"-prepare", satz}}) {
        Schreiben(Datei_, bytes);
        Starten(hosttest::MusterKatalog(), {Datei_, modus});
        meldungen_.clear();
        EXPECT_FALSE(host::KommandozeileBearbeiten({Datei_, modus}).Erfolg) << modus;
        EXPECT_TRUE(Lesen(Datei_) == bytes) << modus << ": the file was changed";
        ASSERT_TRUE(Gezeigt(host::TxtVorgabenDefekt)) << modus << ": " << ::testing::PrintToString(Texte());
        EXPECT_NE(meldungen_.back().Text.find("Checksum-Error in " + vorgaben), std::string::npos)
            << meldungen_.back().Text;
    }
}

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

// ---------------------------------------------------------------- saved twice
// A new set without a standard, and what the user changes in a set, against what
// the next open of the saved file makes of it: the first save is what opening and
// saving again writes, byte for byte, and a new set is a set (ids and record
// numbers given, the device's units chosen) before it is first saved.

namespace {

// The empty set of every device version.
std::vector<Fall> NeueSaetze() {
    std::vector<Fall> neu;
    for (const Fall& f : Faelle())
        if (f.Standard.empty()) neu.push_back(f);
    return neu;
}

// Every proxy of the module's tree, parents before their children.
void AlleParameter(const host::TDLLModul& m, const std::function<void(host::TDLLParameter&)>& f) {
    std::function<void(host::TDLLParameter&)> besuchen = [&](host::TDLLParameter& p) {
        f(p);
        for (const auto& k : p.Kinder) besuchen(*k);
    };
    for (const auto& p : m.Parameter) besuchen(*p);
}

// The keys whose values differ between the two files, at most a few of them.
std::string Unterschiede(const std::string& a, const std::string& b) {
    const auto x = platform::IniFile::fromBytes(a);
    const auto y = platform::IniFile::fromBytes(b);
    std::string text;
    int n = 0;
    auto vergleichen = [&](const platform::IniFile& p, const platform::IniFile& q, bool umgekehrt) {
        for (const std::string& s : p.sections())
            for (const std::string& k : p.sectionKeys(s)) {
                const std::string v = p.readString(s, k), w = q.readString(s, k, "<fehlt>");
                if (v == w || (umgekehrt && w != "<fehlt>") || ++n > 12) continue;
                text += "\n  [" + s + "] " + k + ": " + (umgekehrt ? w + " -> " + v : v + " -> " + w);
            }
    };
    vergleichen(x, y, false);
    vergleichen(y, x, true);
    return text.empty() ? "\n  (the order of keys or sections differs)" : text;
}

// The program folder's set as the wizard makes it, saved under a name.
class Satzumgebung : public Programmordner {
protected:
    // From the standard, or without one.
    void Anlegen(const Fall& s) {
        StartenImProgrammordner();
        host::Datei->Geraet = s.Geraet;
        host::Datei->Version = s.Version;
        ASSERT_TRUE(host::Datei->StandardOeffnen(s.Standard.empty() ? std::string()
                                                                    : std::string(KIVO_BIN_DIR "/") + s.Standard));
        host::Datei->Bekanntgeben();
        host::Datei->AlleVerknuepfungenPruefen();
    }
    void SpeichernUnter(const std::string& datei) {
        host::Datei->Dateiname = datei;
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    }
};

// A parameter of the base system's general settings by its caption; null when the
// edition has none.
host::TDLLParameter* Allgemein(const host::TDLLModul& m, const std::vector<std::string>& bezeichnungen) {
    host::TDLLParameter* gefunden = nullptr;
    AlleParameter(m, [&](host::TDLLParameter& p) {
        if (!gefunden && std::find(bezeichnungen.begin(), bezeichnungen.end(), p.Bezeichnung()) != bezeichnungen.end())
            gefunden = &p;
    });
    return gefunden;
}

// ---------------------------------------------------------------- a new set

class NeuerSatz : public Satzumgebung, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        Satzumgebung::SetUp();
        Einrichten(GetParam().Sprache);
    }
};

// Before its first save, a new set gives every record and every data point a number
// of its own, offers no export without an id, and holds the device's units and billing
// interval; opening the saved set changes none of it.
TEST_P(NeuerSatz, HatIdsUndEinheiten) {
    Anlegen(GetParam());
    for (const auto& m : host::Datei->Module) {
        std::vector<std::string> exporte;
        m->ExportWerteLesen({}, exporte);
        for (const std::string& id : exporte) {
            const std::string t = id.front() == '(' ? id.substr(1, id.size() - 2) : id;
            const auto p = t.find('.');
            EXPECT_NE(t.substr(p + 1, t.find('.', p + 1) - p - 1), "0") << m->Name << " offers " << id;
        }
    }
    const std::string anlage = Pfad("anlage.kvp");
    SpeichernUnter(anlage);
    const std::string erste = Lesen(anlage);
    const auto ini = platform::IniFile::fromBytes(erste);

    // Record numbers and ids per module (its sections' prefix), import and export ids apart.
    std::map<std::string, std::map<std::string, std::set<std::string>>> vergeben;
    for (const std::string& s : ini.sections()) {
        if (s == "Inhalt") continue;
        const std::string modul = s.substr(0, s.find('_'));
        for (const std::string& k : ini.sectionKeys(s)) {
            const auto p = k.rfind('_');
            if (p == std::string::npos) continue;
            const std::string name = k.substr(0, p), attribut = k.substr(p + 1);
            std::string art;
            if (attribut == "RefNr") art = "RefNr";
            else if (attribut == "DPId") art = ini.valueExists(s, name + "_ExpModulId") ? "Import" : "Export";
            else continue;
            const std::string wert = ini.readString(s, k);
            EXPECT_NE(wert, "0") << "[" << s << "] " << k;
            if (wert != "0") {
                EXPECT_TRUE(vergeben[modul][art].insert(wert).second)
                    << art << " " << wert << " twice: [" << s << "] " << k;
            }
        }
    }
    // The four unit choices, also where the base system shows only the energy choice
    // (the host reads them before it writes a container).
    const std::vector<std::string> auswahl = {"PTBIntervall_Inhalt", "EinheitEnergie_Inhalt",
                                              "Auswahl_Einheit_Energie_Inhalt", "Auswahl_Einheit_Brennwert_Inhalt",
                                              "Auswahl_Einheit_Leistung_Inhalt", "Auswahl_Einheit_Dichte_Inhalt"};
    for (const std::string& k : auswahl)
        if (ini.valueExists("Basissystem_SysManager", k)) {
            EXPECT_NE(ini.readString("Basissystem_SysManager", k), "0") << k;
        }

    OeffnenUndSpeichern(anlage);
    const std::string zweite = Lesen(anlage);
    EXPECT_TRUE(erste == zweite) << "the new set's first save differs from the next:" << Unterschiede(erste, zweite);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Katalog, NeuerSatz, ::testing::ValuesIn(NeueSaetze()), FallName);

// ---------------------------------------------------------------- saved twice

// The entry of the parameter's choice list at that place, set as the user picks it.
void Waehlen(host::TDLLParameter& p, std::size_t platz) {
    std::vector<std::string> liste;
    p.MoeglicheInhalte(liste);
    if (platz < liste.size()) p.SetInhalt(liste[platz]);
    if (p.Modul->StrukturGeaendert()) p.Modul->StrukturGeaendertPruefen();
}

class ZweitesSpeichern : public Satzumgebung, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        Satzumgebung::SetUp();
        Einrichten(GetParam().Sprache);
    }
    // Saves the set, opens and saves it again: the two saves are the same bytes.
    void GleichBeimZweitenMal(const std::string& was) {
        const std::string anlage = Pfad("anlage.kvp");
        SpeichernUnter(anlage);
        const std::string erste = Lesen(anlage);
        OeffnenUndSpeichern(anlage);
        const std::string zweite = Lesen(anlage);
        EXPECT_TRUE(erste == zweite) << was << ", the second save differs from the first:" << Unterschiede(erste, zweite);
    }
};

// The unit scheme "International (MJ)" (or the energy choice of the older base
// systems), the billing interval "every 6 minutes", every meter's input units changed.
TEST_P(ZweitesSpeichern, NachEinheitenUndIntervall) {
    Anlegen(GetParam());
    for (const auto& m : host::Datei->Module) {
        if (m->Name.rfind("BASIS", 0) != 0) continue;
        // The scheme comes before the single choices; the older editions have only the energy choice.
        if (host::TDLLParameter* p =
                Allgemein(*m, {"Einheiten-Schema", "unit scheme", "Einheit für Energie", "unit for energy"}))
            Waehlen(*p, 2);
        if (host::TDLLParameter* p = Allgemein(*m, {"Abrechnungsintervall", "Billing interval"})) Waehlen(*p, 2);
    }
    for (const auto& m : host::Datei->Module) {
        // One at a time: a changed choice may rebuild the module's tree.
        for (std::size_t i = 0;; ++i) {
            std::vector<host::TDLLParameter*> typen;
            AlleParameter(*m, [&](host::TDLLParameter& p) {
                if (p.Bezeichnung() == "Einheiten der Eingänge" || p.Bezeichnung() == "Units of the inputs")
                    typen.push_back(&p);
            });
            if (i >= typen.size()) break;
            Waehlen(*typen[i], 1);
        }
    }
    host::Datei->AlleVerknuepfungenPruefen();
    GleichBeimZweitenMal("scheme 2, billing interval 6 minutes, input units");
}

// Every visible link of the set deleted, as the module window deletes one.
TEST_P(ZweitesSpeichern, NachGeloeschtenVerknuepfungen) {
    Anlegen(GetParam());
    for (const auto& m : host::Datei->Module) {
        // One at a time: a deleted link may rebuild the module's tree.
        for (std::size_t i = 0;; ++i) {
            std::vector<host::TDLLParameter*> importe;
            AlleParameter(*m, [&](host::TDLLParameter& p) {
                if (p.Sichtbar() && p.Bearbeitungsart() == 4) importe.push_back(&p);
            });
            if (i >= importe.size()) break;
            importe[i]->SetInhalt("0.0.0");
            if (m->StrukturGeaendert()) m->StrukturGeaendertPruefen();
        }
    }
    host::Datei->AlleVerknuepfungenPruefen();
    GleichBeimZweitenMal("links deleted");

    // Opened again, an unlinked import of each module takes the first export it is
    // offered, with that export's unit (one per module: links book device resources).
    for (const auto& m : host::Datei->Module) {
        std::vector<host::TDLLParameter*> importe;
        AlleParameter(*m, [&](host::TDLLParameter& p) {
            if (p.Sichtbar() && p.Bearbeitungsart() == 4) importe.push_back(&p);
        });
        for (host::TDLLParameter* p : importe) {
            std::uint16_t modul = 0, dp = 0, einheit = 0;
            p->VerknuepfterExport(modul, dp, einheit);
            std::vector<std::string> angebot;
            p->MoeglicheInhalte(angebot);
            if (modul != 0 || angebot.size() < 2 || angebot[1] == "-") continue;
            p->SetInhalt(angebot[1]);
            p->VerknuepfterExport(modul, dp, einheit);
            EXPECT_EQ(std::to_string(modul) + "." + std::to_string(dp) + "." + std::to_string(einheit), angebot[1])
                << m->Name << ": " << p->Bezeichnung() << " does not take the link it is offered";
            break;
        }
    }
}

// The links of a module that the host's link check would set again: those to an
// export of a loaded module whose unit is not the one the import reports.
std::vector<std::string> LinksZumSetzen(const host::TDLLModul& m) {
    std::vector<std::string> setzen;
    if (!m.E.GetLaengeImportPListe || !m.E.GetImportPListe) return setzen;
    const std::string liste = host::TDLLModul::ListeHolen([&] { return m.E.GetLaengeImportPListe(); },
                                                          [&](char* p) { m.E.GetImportPListe(p); });
    for (const std::string& zeile : host::Zeilen(liste)) {
        const auto doppel = zeile.find(':');
        const auto p1 = zeile.find('.', doppel + 1);
        const auto p2 = p1 == std::string::npos ? p1 : zeile.find('.', p1 + 1);
        if (doppel == std::string::npos || p2 == std::string::npos) continue;
        const int modul = std::atoi(zeile.substr(doppel + 1, p1 - doppel - 1).c_str());
        const int dp = std::atoi(zeile.substr(p1 + 1, p2 - p1 - 1).c_str());
        const int einheit = std::atoi(zeile.substr(p2 + 1).c_str());
        const host::TDLLModul* ziel = modul ? host::Datei->ModulMitId(static_cast<std::uint16_t>(modul)) : nullptr;
        if (!ziel || dp == 0 || ziel->DPBezeichnung(1, dp).empty()) continue;
        if (ziel->E.GetExportEinheit(dp) != einheit) setzen.push_back(m.Name + " " + zeile);
    }
    return setzen;
}

// The set checked and saved, opened again: every link reports the unit of its
// export, so the check that follows the open sets none of them again.
TEST_P(ZweitesSpeichern, ZweitesOeffnenSetztKeineVerknuepfung) {
    Anlegen(GetParam());
    const std::string anlage = Pfad("anlage.kvp");
    SpeichernUnter(anlage);
    StartenImProgrammordner();
    host::Datei->Dateiname = anlage;
    ASSERT_TRUE(host::Datei->Oeffnen());
    for (const auto& m : host::Datei->Module) {
        const std::vector<std::string> setzen = LinksZumSetzen(*m);
        EXPECT_TRUE(setzen.empty()) << ::testing::PrintToString(setzen);
    }
    EXPECT_FALSE(host::Datei->AlleVerknuepfungenPruefen());
}

// The set as it comes, opened and saved.
TEST_P(ZweitesSpeichern, WieAngelegt) {
    Anlegen(GetParam());
    GleichBeimZweitenMal("as made");
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, ZweitesSpeichern, ::testing::ValuesIn(Faelle()), FallName);

// ---------------------------------------------------------------- a unit followed

// The new sets of the devices whose converters or gas-quality modules hold heating
// values: the converters' constant one (4 kWh/m³, or the lowest they take) and limits.
std::vector<Fall> SaetzeMitBrennwerten() {
    std::vector<Fall> saetze;
    for (const Fall& f : NeueSaetze())
        for (const char* g : {"KIVO-C", "KIVO-CA", "KIVO-CX", "KIVO-L", "KIVO-O", "KIVO-GQ", "KIVO-Q"})
            if (f.Geraet == g) saetze.push_back(f);
    return saetze;
}

// The number of a content "<number> <unit>", either decimal mark; nullopt for another unit.
std::optional<double> ZahlIn(const std::string& inhalt, const std::string& einheit) {
    const std::string ende = " " + einheit;
    if (inhalt.size() <= ende.size() || inhalt.compare(inhalt.size() - ende.size(), ende.size(), ende) != 0)
        return std::nullopt;
    std::string zahl = inhalt.substr(0, inhalt.size() - ende.size());
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    char* rest = nullptr;
    const double x = std::strtod(zahl.c_str(), &rest);
    if (rest == zahl.c_str() || *rest != '\0') return std::nullopt;
    return x;
}

class NeuerSatzEinheit : public NeuerSatz {};

// Every heating value a new set shows in kWh/m³ (the converters' constant heating
// value of 4 kWh/m³ among them) follows the base system's heating-value unit to
// MJ/m³ (4 kWh/m³ is 14,4 MJ/m³), and the set opened again shows the same.
TEST_P(NeuerSatzEinheit, BrennwerteFolgenDerEinheit) {
    Anlegen(GetParam());
    struct Brennwert {
        std::string Modul;
        std::vector<std::string> Weg;
        double MJ;
    };
    std::vector<Brennwert> brennwerte;
    for (const auto& m : host::Datei->Module) {
        std::vector<Wert> werte;
        WerteSammeln(m->Name, Oben(*m), {}, werte);
        for (const Wert& w : werte)
            if (const auto kwh = ZahlIn(w.Inhalt, "kWh/m³")) brennwerte.push_back({w.Modul, w.Weg, *kwh * 3.6});
    }
    ASSERT_FALSE(brennwerte.empty()) << "no heating value in kWh/m³";
    host::TDLLParameter* einheit = nullptr;
    for (const auto& m : host::Datei->Module)
        if (m->Name.rfind("BASIS", 0) == 0) einheit = Allgemein(*m, {"Einheit für Brennwert", "unit for upper heating value"});
    ASSERT_NE(einheit, nullptr);
    std::vector<std::string> liste;
    einheit->MoeglicheInhalte(liste);
    const auto mj = std::find_if(liste.begin(), liste.end(), [](const std::string& z) { return z.find("MJ/m") != std::string::npos; });
    ASSERT_NE(mj, liste.end());
    Waehlen(*einheit, static_cast<std::size_t>(mj - liste.begin()));

    auto pruefen = [&](const std::string& wann) {
        for (const Brennwert& b : brennwerte) {
            host::TDLLModul* m = host::Datei->ModulMitName(b.Modul);
            ASSERT_NE(m, nullptr) << b.Modul;
            host::TDLLParameter* p = Finden(*m, b.Weg);
            ASSERT_NE(p, nullptr) << wann << ": " << b.Modul << ": " << WegText(b.Weg);
            const std::string inhalt = p->Inhalt();
            const auto x = ZahlIn(inhalt, "MJ/m³");
            EXPECT_TRUE(x && std::abs(*x - b.MJ) <= 1e-6 * std::max(1.0, b.MJ))
                << wann << ": " << b.Modul << ": " << WegText(b.Weg) << " shows " << inhalt << ", not " << b.MJ
                << " MJ/m³";
        }
    };
    pruefen("after the unit change");
    const std::string anlage = Pfad("anlage.kvp");
    SpeichernUnter(anlage);
    Oeffnen(anlage);
    pruefen("opened again");
    EXPECT_EQ(Texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Katalog, NeuerSatzEinheit, ::testing::ValuesIn(SaetzeMitBrennwerten()), FallName);

} // namespace
namespace {

// A conversion the save dialog offers: a set of the device's version, saved in
// another version that the catalogue lets it reach.
struct Umwandlung {
    std::string Geraet, Von, Nach;
};

void PrintTo(const Umwandlung& u, std::ostream* os) { *os << u.Geraet << " " << u.Von << " -> " << u.Nach; }

std::vector<Umwandlung> Umwandlungen() {
    const platform::IniFile katalog(KIVO_DATA_DIR "/kaldor.ini");
    std::vector<Umwandlung> liste;
    for (const std::string& geraet : katalog.sectionRawLines("Typen")) {
        std::vector<std::string> versionen;
        for (int n = 1;; ++n) {
            const std::string v = katalog.readString("DE", geraet + "_V" + std::to_string(n));
            if (v.empty()) break;
            versionen.push_back(v);
        }
        auto zahl = [](const std::string& t) {
            double d = 0;
            std::from_chars(t.data(), t.data() + t.size(), d);
            return d;
        };
        auto grenze = [&](const std::string& v, const char* schluessel, const char* vorgabe) {
            return zahl(katalog.readString("DE", geraet + "_" + v + schluessel, vorgabe));
        };
        // As the catalogue query lists them: the listing ends at the first version
        // that the set's version cannot reach.
        for (const std::string& von : versionen)
            for (const std::string& nach : versionen) {
                const double x = zahl(von);
                if (x < grenze(nach, "_UPDATEMIN", "0.0") || x > grenze(nach, "_UPDATEMAX", "1000.0")) break;
                if (nach != von) liste.push_back({geraet, von, nach});
            }
    }
    return liste;
}

std::string UmwandlungName(const ::testing::TestParamInfo<Umwandlung>& info) {
    std::string n = info.param.Geraet + "_" + info.param.Von + "_" + info.param.Nach;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// The data-point ids a saved set gives each module's import and export items
// (section prefix of the module, "Import" or "Export": id -> keys with it).
std::map<std::string, std::map<std::string, std::string>> DoppelteIds(const std::string& bytes) {
    const auto ini = platform::IniFile::fromBytes(bytes);
    std::map<std::string, std::map<std::string, std::string>> gesehen, doppelt;
    for (const std::string& s : ini.sections()) {
        const std::string modul = s.substr(0, s.find('_'));
        for (const std::string& k : ini.sectionKeys(s)) {
            if (k.size() < 5 || k.compare(k.size() - 5, 5, "_DPId") != 0) continue;
            const std::string item = k.substr(0, k.size() - 5);
            const std::string id = ini.readString(s, k);
            if (id == "0") continue;
            const std::string art = ini.readString(s, item + "_ExpDPId", "").empty() ? " Export" : " Import";
            auto [it, neu] = gesehen[modul + art].try_emplace(id, "[" + s + "] " + k);
            if (!neu) doppelt[modul + art][id] = it->second + ", [" + s + "] " + k;
        }
    }
    return doppelt;
}

class Konvertierung : public Programmordner, public ::testing::WithParamInterface<Umwandlung> {
protected:
    void SetUp() override {
        Programmordner::SetUp();
        Einrichten("DE");
    }
};

} // namespace

// A new set from the standard of its version, saved in another version: every
// import and export id occurs once per module, and the converted set comes back
// with its values from open and save and from the container.
TEST_P(Konvertierung, GibtEindeutigeIdsUndKommtWieder) {
    const Umwandlung& u = GetParam();
    StartenImProgrammordner();
    std::vector<std::string> standards;
    host::StandardsLesen(u.Geraet, u.Von, standards);
    ASSERT_FALSE(standards.empty());
    host::Datei->Geraet = u.Geraet;
    host::Datei->Version = u.Von;
    ASSERT_TRUE(host::Datei->StandardOeffnen(host::StandardPfad(u.Geraet, u.Von, standards.front())));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    host::Satzwechsel w;
    w.Auswahl = [](int, const std::string&, const std::vector<std::string>& l) { return l.front(); };
    const std::string anlage = Pfad("anlage.kvp");
    ASSERT_TRUE(host::KonvertiertSpeichern(u.Nach, anlage, w)) << ::testing::PrintToString(Texte());
    ASSERT_EQ(host::Datei->Version, u.Nach);
    Beenden();
    const std::string gespeichert = Lesen(anlage);
    EXPECT_EQ(DoppelteIds(gespeichert), (std::map<std::string, std::map<std::string, std::string>>{}));

    meldungen_.clear();
    OeffnenUndSpeichern(anlage);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
    Beenden();
    SchluesselKommenWieder(gespeichert, Lesen(anlage), "opened and saved");
    std::string fehler;
    ASSERT_EQ(Konsole(anlage, "-prepare", fehler), 0) << fehler;
    ASSERT_EQ(Konsole(anlage, "-bin", fehler), 0) << fehler;
    SchluesselKommenWieder(gespeichert, Lesen(anlage), "after -bin");
}

INSTANTIATE_TEST_SUITE_P(Katalog, Konvertierung, ::testing::ValuesIn(Umwandlungen()), UmwandlungName);

// A sum meter takes meters only: a file linking it to a conversion factor's group
// loses that link, with a message, on opening and in the console program.
TEST_F(Programmordner, SummenzaehlerNimmtNurZaehler) {
    Einrichten("DE");
    const std::string standard = KIVO_BIN_DIR "/DE/KIVO-GZ/1.05/Standard.KVP";
    const std::string bytes = Lesen(standard);
    platform::IniFile gegeben = platform::IniFile::fromBytes(bytes.substr(0, bytes.size() - 6));
    const char* sektion = "GASZAEHLER_Summenzaehler 3";
    ASSERT_EQ(gegeben.readString("GASZAEHLER_Gasbeschaffenheit 4", "ExpGruppe_DPId"), "3");
    gegeben.writeString(sektion, "ImpGaszaehler1_ExpDPId", "3");
    const std::string datei = Pfad("gz.kvp");
    Schreiben(datei, host::MitPruefsumme(gegeben.toBytes()));
    const std::string anlage = Pfad("anlage.kvp");
    Schreiben(anlage, Lesen(datei));

    OeffnenUndSpeichern(anlage);
    Beenden();
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_NE(Texte()[0].find("Folgende Verknüpfung wurde gelöscht:"), std::string::npos) << Texte()[0];
    const platform::IniFile gespeichert(anlage);
    EXPECT_EQ(gespeichert.readString(sektion, "ImpGaszaehler1_ExpModulId"), "0");
    EXPECT_EQ(gespeichert.readString(sektion, "ImpGaszaehler1_ExpDPId"), "0");
    EXPECT_EQ(gespeichert.readString(sektion, "ImpGaszaehler2_ExpDPId"), "2");

    std::string fehler;
    ASSERT_EQ(Konsole(datei, "-prepare", fehler), 0) << fehler;
    ASSERT_EQ(Konsole(datei, "-bin", fehler), 0) << fehler;
    const platform::IniFile zurueck(datei);
    EXPECT_EQ(zurueck.readString(sektion, "ImpGaszaehler1_ExpDPId"), "0");
    EXPECT_EQ(zurueck.readString(sektion, "ImpGaszaehler2_ExpDPId"), "2");
}

// A new set of every device version of the catalogue may be saved in its own
// version: the save dialog offers it and preselects it.
TEST_F(Programmordner, NeuerSatzBietetSeineVersionZumSpeichern) {
    Einrichten("DE");
    for (const Fall& f : Faelle()) {
        if (f.Sprache != "DE" || !f.Standard.empty()) continue;
        StartenImProgrammordner();
        host::NeuerSatz neu;
        ASSERT_TRUE(host::NeueParametrierung({f.Geraet, f.Version, {}, false}, neu)) << f.Geraet << " " << f.Version;
        EXPECT_EQ(neu.Version, f.Version);
        EXPECT_NE(std::find(neu.Versionen.begin(), neu.Versionen.end(), f.Version), neu.Versionen.end())
            << f.Geraet << " " << f.Version << ": " << ::testing::PrintToString(neu.Versionen);
    }
}
