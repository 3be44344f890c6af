// Unit changes there and back in every shipped standard, as the user makes them in
// the base system's general settings: each unit list through each of its units and
// back, the schemes each and back, and every list through all its units in turn.
// After each sequence every parameter of every module shows what it showed before,
// and the set saved and opened again shows it too.
#include "Testumgebung.h"

#include "host/core/Modulbefehle.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

struct Fall {
    std::string Geraet, Version, Standard;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.Geraet << " " << f.Version; }

std::vector<Fall> Standards() {
    std::vector<Fall> faelle;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(KIVO_BIN_DIR) / "DE")) {
        std::string endung = e.path().extension().string();
        std::transform(endung.begin(), endung.end(), endung.begin(), ::toupper);
        if (!e.is_regular_file() || e.path().stem() != "Standard" || endung != ".KVP") continue;
        const fs::path version = e.path().parent_path();
        // The host's test device is made of stand-ins without unit choices.
        if (version.parent_path().filename() == "KIVO-T") continue;
        faelle.push_back({version.parent_path().filename(), version.filename(), e.path()});
    }
    std::sort(faelle.begin(), faelle.end(), [](const Fall& a, const Fall& b) { return a.Standard < b.Standard; });
    return faelle;
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    std::string n = info.param.Geraet + "_" + info.param.Version;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

// Every parameter of the set by module and caption path (a caption repeated among
// siblings counted by its place), with what it shows.
using Anzeige = std::map<std::string, std::string>;

void Sammeln(const std::string& weg, const std::vector<host::TDLLParameter*>& ebene, Anzeige& a) {
    std::map<std::string, int> gesehen;
    for (host::TDLLParameter* p : ebene) {
        const std::string b = p->Bezeichnung();
        const std::string hier = weg + " / " + b + "#" + std::to_string(gesehen[b]++);
        a[hier] = p->Inhalt();
        std::vector<host::TDLLParameter*> kinder;
        for (const auto& k : p->Kinder) kinder.push_back(k.get());
        Sammeln(hier, kinder, a);
    }
}

Anzeige Zeigen() {
    Anzeige a;
    for (const auto& m : host::Datei->Module) {
        std::vector<host::TDLLParameter*> oben;
        for (const auto& p : m->Parameter) oben.push_back(p.get());
        Sammeln(m->Name, oben, a);
    }
    return a;
}

// The differences, at most a few, as one text per parameter.
std::vector<std::string> Unterschiede(const Anzeige& vorher, const Anzeige& nachher) {
    std::vector<std::string> u;
    for (const auto& [weg, inhalt] : vorher) {
        const auto it = nachher.find(weg);
        const std::string jetzt = it == nachher.end() ? "<fehlt>" : it->second;
        if (jetzt != inhalt && u.size() < 12) u.push_back(weg + ": " + inhalt + " -> " + jetzt);
    }
    return u;
}

// The parameter of a module at a path of Sammeln (without the module).
host::TDLLParameter* Finden(const host::TDLLModul& m, const std::string& weg) {
    std::vector<std::string> schritte;
    for (std::size_t a = 0; a <= weg.size();) {
        const std::size_t e = std::min(weg.find(" / ", a), weg.size());
        schritte.push_back(weg.substr(a, e - a));
        a = e + 3;
    }
    return hosttest::ParameterNachWeg(m, schritte);
}

// Every visible number field in one of the units the choices change gets 0,72
// more than it shows, so that conversions meet decimals; what the module does
// not take stays as it was.
void Eintippen() {
    static const char* const einheiten[] = {" kg/m³", " kWh/m³", " kWh", " kW"};
    std::vector<std::pair<std::string, std::string>> felder;
    for (const auto& [weg, inhalt] : Zeigen())
        for (const char* e : einheiten)
            if (inhalt.size() > std::strlen(e) && inhalt.ends_with(e)) felder.push_back({weg, inhalt.substr(0, inhalt.size() - std::strlen(e))});
    for (const auto& [weg, zahl] : felder) {
        const std::size_t t = weg.find(" / ");
        host::TDLLModul* m = host::Datei->ModulMitName(weg.substr(0, t));
        host::TDLLParameter* p = m ? Finden(*m, weg.substr(t + 3)) : nullptr;
        double wert = 0;
        if (!p || !p->Sichtbar() || p->Bearbeitungsart() != 1 || !platform::parseReal(zahl, wert)) continue;
        p->SetInhalt(platform::formatReal(wert + 0.72));
        host::NachAenderung(*m, Finden(*m, weg.substr(t + 3)), true, {});
    }
}

// The base system's unit choices, by caption (those its edition has).
constexpr const char* kWahlen[] = {"Einheiten-Schema", "Einheit für Energie", "Einheit für Brennwert",
                                   "Einheit für Leistung", "Einheit für Dichte"};

class Einheitenwechsel : public hosttest::HostTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ::setenv("KIVO_TEST_PROGRAMMPFAD", KIVO_BIN_DIR "/KIVOPARA", 1);
        fs::create_directories(Pfad("run"));
    }
    void Starten() {
        Beenden();
        host::StartdatenInitialisieren({KIVO_BIN_DIR, {}});
        gestartet_ = true;
    }
    host::TDLLModul* Basis() {
        for (const auto& m : host::Datei->Module)
            if (hosttest::ParameterNachPfad(m->Parameter, {"Allgemeine Parameter", kWahlen[1]})) return m.get();
        return nullptr;
    }
    host::TDLLParameter* Wahl(const char* name) {
        host::TDLLModul* b = Basis();
        return b ? hosttest::ParameterNachPfad(b->Parameter, {"Allgemeine Parameter", name}) : nullptr;
    }
    // Chooses as the module window does: the value, then what follows a change.
    void Waehlen(const char* name, const std::string& text) {
        host::TDLLParameter* p = Wahl(name);
        ASSERT_NE(p, nullptr) << name;
        p->SetInhalt(text);
        host::NachAenderung(*Basis(), Wahl(name), true, {});
    }
};

TEST_P(Einheitenwechsel, HinUndZurueckZeigtJederParameterSeinenWert) {
    const Fall& f = GetParam();
    Starten();
    host::Datei->Geraet = f.Geraet;
    host::Datei->Version = f.Version;
    ASSERT_TRUE(host::Datei->StandardOeffnen(f.Standard));
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    ASSERT_NE(Basis(), nullptr) << "no base system with unit choices";
    Eintippen();
    const Anzeige vorher = Zeigen();

    int folgen = 0;
    for (const char* name : kWahlen) {
        host::TDLLParameter* p = Wahl(name);
        if (!p || !p->Sichtbar()) continue;
        const std::string start = p->Inhalt();
        std::vector<std::string> werte;
        p->MoeglicheInhalte(werte);
        std::erase_if(werte, [&](const std::string& w) { return w == start || w == "<ungültig>"; });
        // Each unit and back, then all of them in turn and back.
        std::vector<std::vector<std::string>> sequenzen;
        for (const std::string& w : werte) sequenzen.push_back({w, start});
        if (werte.size() > 1) {
            sequenzen.push_back(werte);
            sequenzen.back().push_back(start);
        }
        for (const auto& folge : sequenzen) {
            std::string text = name;
            for (const std::string& w : folge) {
                Waehlen(name, w);
                text += " := " + w;
            }
            ++folgen;
            EXPECT_EQ(Wahl(name)->Inhalt(), start) << text;
            EXPECT_EQ(Unterschiede(vorher, Zeigen()), std::vector<std::string>{}) << text;
        }
    }
    EXPECT_GT(folgen, 0);
    EXPECT_EQ(Texte(), std::vector<std::string>{});

    const std::string anlage = Pfad("anlage.kvp");
    host::Datei->Dateiname = anlage;
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    Starten();
    host::Datei->Dateiname = anlage;
    ASSERT_TRUE(host::Datei->Oeffnen());
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    EXPECT_EQ(Unterschiede(vorher, Zeigen()), std::vector<std::string>{}) << "saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Einheitenwechsel, ::testing::ValuesIn(Standards()), FallName);

} // namespace

