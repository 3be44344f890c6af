// A new set without a standard, and what the user changes in a set, against what
// the next open of the saved file makes of it: the first save is what opening and
// saving again writes, byte for byte, and a new set is a set (ids and record
// numbers given, the device's units chosen) before it is first saved.
#include "Testumgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Satz {
    std::string Sprache, Geraet, Version;
    std::string Standard;  // path below the program folder; empty: a new set without a standard
};

void PrintTo(const Satz& s, std::ostream* os) {
    *os << s.Sprache << " " << s.Geraet << " " << s.Version << " " << (s.Standard.empty() ? "(neu)" : s.Standard);
}

std::string SatzName(const ::testing::TestParamInfo<Satz>& info) {
    const Satz& s = info.param;
    std::string n = s.Sprache + "_" + s.Geraet + "_" + s.Version + "_" +
                    (s.Standard.empty() ? std::string("neu") : fs::path(s.Standard).stem().string());
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Every device version of the catalogue, in both languages.
std::vector<Satz> NeueSaetze() {
    std::vector<Satz> saetze;
    const platform::IniFile katalog(KIVO_DATA_DIR "/kaldor.ini");
    for (const char* sprache : {"DE", "EN"})
        for (const std::string& geraet : katalog.sectionRawLines("Typen"))
            for (int n = 1;; ++n) {
                const std::string v = katalog.readString(sprache, geraet + "_V" + std::to_string(n));
                if (v.empty()) break;
                saetze.push_back({sprache, geraet, v, {}});
            }
    return saetze;
}

// The shipped standards of both languages, then every new set.
std::vector<Satz> AlleSaetze() {
    std::vector<Satz> saetze;
    const fs::path daten(KIVO_DATA_DIR);
    for (const char* sprache : {"DE", "EN"}) {
        std::vector<Satz> standards;
        for (const auto& e : fs::recursive_directory_iterator(daten / sprache)) {
            const fs::path p = e.path();
            std::string stamm = p.stem().string(), endung = p.extension().string();
            for (std::string* t : {&stamm, &endung})
                std::transform(t->begin(), t->end(), t->begin(), [](unsigned char c) { return std::toupper(c); });
            if (!e.is_regular_file() || endung != ".KVP" || stamm == "VARIABEL") continue;
            const fs::path rel = fs::relative(p, daten);
            auto teil = rel.begin();
            const std::string geraet = *++teil;
            const std::string version = *++teil;
            standards.push_back({sprache, geraet, version, rel.string()});
        }
        std::sort(standards.begin(), standards.end(),
                  [](const Satz& a, const Satz& b) { return a.Standard < b.Standard; });
        saetze.insert(saetze.end(), standards.begin(), standards.end());
    }
    const std::vector<Satz> neu = NeueSaetze();
    saetze.insert(saetze.end(), neu.begin(), neu.end());
    return saetze;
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

class Satzumgebung : public hosttest::HostTest {
protected:
    void Einrichten(const std::string& sprache) {
        ::setenv("KIVO_TEST_PROGRAMMPFAD", KIVO_BIN_DIR "/KIVOPARA", 1);
        fs::create_directories(Pfad("run"));
        if (sprache == "EN") Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nSprache=EN\r\n");
    }
    void StartenImProgrammordner() {
        Beenden();
        host::StartdatenInitialisieren({KIVO_BIN_DIR, {}});
        gestartet_ = true;
    }
    // The set as the wizard makes it: from the standard, or without one.
    void Anlegen(const Satz& s) {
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
    // Opens the file as the user's set and saves it again.
    void OeffnenUndSpeichern(const std::string& datei) {
        StartenImProgrammordner();
        host::Datei->Dateiname = datei;
        ASSERT_TRUE(host::Datei->Oeffnen());
        host::Datei->AlleVerknuepfungenPruefen();
        host::Datei->Bekanntgeben();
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

class NeuerSatz : public Satzumgebung, public ::testing::WithParamInterface<Satz> {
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
    // The four unit choices where the base system offers them (the older ones have one energy choice).
    std::vector<std::string> auswahl = {"PTBIntervall_Inhalt", "EinheitEnergie_Inhalt"};
    for (const auto& m : host::Datei->Module)
        if (m->Name.rfind("BASIS", 0) == 0 && Allgemein(*m, {"Einheiten-Schema", "unit scheme"}))
            for (const char* k : {"Auswahl_Einheit_Energie_Inhalt", "Auswahl_Einheit_Brennwert_Inhalt",
                                  "Auswahl_Einheit_Leistung_Inhalt", "Auswahl_Einheit_Dichte_Inhalt"})
                auswahl.push_back(k);
    for (const std::string& k : auswahl)
        if (ini.valueExists("Basissystem_SysManager", k)) {
            EXPECT_NE(ini.readString("Basissystem_SysManager", k), "0") << k;
        }

    OeffnenUndSpeichern(anlage);
    const std::string zweite = Lesen(anlage);
    EXPECT_TRUE(erste == zweite) << "the new set's first save differs from the next:" << Unterschiede(erste, zweite);
    EXPECT_EQ(Texte(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Katalog, NeuerSatz, ::testing::ValuesIn(NeueSaetze()), SatzName);

// ---------------------------------------------------------------- saved twice

// The entry of the parameter's choice list at that place, set as the user picks it.
void Waehlen(host::TDLLParameter& p, std::size_t platz) {
    std::vector<std::string> liste;
    p.MoeglicheInhalte(liste);
    if (platz < liste.size()) p.SetInhalt(liste[platz]);
    if (p.Modul->StrukturGeaendert()) p.Modul->StrukturGeaendertPruefen();
}

class ZweitesSpeichern : public Satzumgebung, public ::testing::WithParamInterface<Satz> {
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
        std::vector<host::TDLLParameter*> typen;
        AlleParameter(*m, [&](host::TDLLParameter& p) {
            if (p.Bezeichnung() == "Einheiten der Eingänge" || p.Bezeichnung() == "Units of the inputs") typen.push_back(&p);
        });
        for (host::TDLLParameter* p : typen) Waehlen(*p, 1);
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
}

// The set as it comes, opened and saved.
TEST_P(ZweitesSpeichern, WieAngelegt) {
    Anlegen(GetParam());
    GleichBeimZweitenMal("as made");
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, ZweitesSpeichern, ::testing::ValuesIn(AlleSaetze()), SatzName);

} // namespace
