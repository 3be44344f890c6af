// The module window's work without the window: the notices after a change of
// a parameter and the reload of a module from a file of its own.
#include "Testumgebung.h"

#include "host/core/Modulbefehle.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/inifile.h"

#include <string>
#include <vector>

using namespace host;

namespace {

class ModulbefehleTest : public hosttest::HostTest {
protected:
    // A fresh start: the test plug-ins are loaded anew with their first state.
    TDLLModul& Oeffnen(const std::string& modul) {
        Starten(hosttest::Katalog());
        Datei->Dateiname = KvpSchreiben("station.kvp", hosttest::StandardZeilen());
        EXPECT_TRUE(Datei->Oeffnen());
        Datei->Bekanntgeben();
        schritte_.clear();
        gemeldet_.clear();
        UI().FensterAktualisieren = [this](int art, TDLLModul* m) {
            schritte_.push_back(std::to_string(art));
            gemeldet_.push_back(m);
        };
        a_.Nachbauen = [this](bool voll) { schritte_.push_back(voll ? "nachbauen voll" : "nachbauen"); };
        a_.ZeileAuffrischen = [this] { schritte_.push_back("zeile"); };
        a_.Gebunden = [this](TDLLModul* m) {
            gebunden_ = m;
            schritte_.push_back("gebunden");
        };
        a_.Anzeigen = [this] { schritte_.push_back("anzeigen"); };
        return *Datei->ModulMitName(modul);
    }
    static std::string Wert(const std::string& modul, const std::string& name) {
        return Datei->ModulMitName(modul)->ParamInhaltVonName(name);
    }
    Modulanzeige a_;
    std::vector<std::string> schritte_;
    std::vector<TDLLModul*> gemeldet_;  // the module of each notice
    TDLLModul* gebunden_ = nullptr;
};

} // namespace

TEST_F(ModulbefehleTest, NoticesAfterAChangeComeInTheirOrder) {
    using V = std::vector<std::string>;
    const V struktur{"1", "nachbauen voll", "6", "nachbauen"};
    struct Fall {
        const char* name;
        const char* modul;
        std::vector<std::string> pfad;
        bool neueStruktur, wertGeaendert;
        V schritte;
        bool geaendert;
    } const faelle[] = {
        {"value", "TBASIS", {"Allgemeines", "Stationsname"}, false, true, {"zeile", "5"}, true},
        {"link", "TUMW", {"Verknüpfungen", "Druck-Eingang"}, false, true, {"zeile", "5", "3"}, true},
        {"structure", "TUMW", {"Verknüpfungen", "Druck-Eingang"}, true, true, struktur, true},
        {"structure after a dialog", "TUMW", {"Verknüpfungen", "Druck-Eingang"}, true, false, struktur, false},
        {"dialog without change", "TBASIS", {"Allgemeines", "Stationsname"}, false, false, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDLLModul& m = Oeffnen(f.modul);
        TDLLParameter* p = hosttest::ParameterNachPfad(m.Parameter, f.pfad);
        ASSERT_NE(p, nullptr);
        // The plug-in grows a parameter when its first link is deleted.
        if (f.neueStruktur) m.E.SetImport(100, ShortText("0.0.0").b);
        EXPECT_EQ(NachAenderung(m, p, f.wertGeaendert, a_), !f.schritte.empty());
        EXPECT_EQ(schritte_, f.schritte);
        EXPECT_EQ(Datei->Geaendert, f.geaendert);
        EXPECT_EQ(gemeldet_, std::vector<TDLLModul*>(gemeldet_.size(), &m));
        EXPECT_EQ(hosttest::ParameterNachPfad(m.Parameter, {"Nachtrag"}) != nullptr, f.neueStruktur);
    }
}

TEST_F(ModulbefehleTest, AReloadedModuleReadsItsOwnFileAndHearsItIsLoaded) {
    TDLLModul& alt = Oeffnen("TBASIS");
    hosttest::ParameterNachPfad(alt.Parameter, {"Allgemeines", "Stationsname"})->SetInhalt("Aus der Moduldatei");
    ASSERT_TRUE(Datei->EinzelmodulSpeichern(alt, Pfad("modul.ini")));
    meldungen_.clear();
    ASSERT_TRUE(EinzelmodulLaden(&alt, Pfad("modul.ini"), a_)) << ::testing::PrintToString(Texte());
    EXPECT_EQ(gebunden_, Datei->Module[0].get());
    EXPECT_EQ(schritte_, (std::vector<std::string>{"gebunden", "anzeigen", "8"}));
    EXPECT_EQ(gemeldet_, std::vector<TDLLModul*>{gebunden_});
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Aus der Moduldatei");
    EXPECT_EQ(Wert("TBASIS", "ZAEHLER").substr(0, 4), "ML=1");  // the fresh library, told once
    EXPECT_TRUE(meldungen_.empty()) << ::testing::PrintToString(Texte());
}

// The new binding is built before the old one goes: a reload that cannot bind
// keeps the window's module as it was, nothing read into it, and says why.
TEST_F(ModulbefehleTest, AModuleThatNoLongerBindsKeepsTheOldBinding) {
    TDLLModul& alt = Oeffnen("TBASIS");
    hosttest::ParameterNachPfad(alt.Parameter, {"Allgemeines", "Stationsname"})->SetInhalt("Vor dem Laden");
    ASSERT_TRUE(Datei->EinzelmodulSpeichern(alt, Pfad("modul.ini")));
    hosttest::ParameterNachPfad(alt.Parameter, {"Allgemeines", "Stationsname"})->SetInhalt("Im Fenster");
    meldungen_.clear();
    // The library named for the module now lacks a required export.
    Katalog->writeString(Sprache, "TBASIS_1.00", "kivotest_defekt.dll");
    EXPECT_FALSE(EinzelmodulLaden(&alt, Pfad("modul.ini"), a_));
    EXPECT_EQ(gebunden_, &alt);  // the window keeps the binding it had
    EXPECT_EQ(Datei->Module[0].get(), &alt);
    EXPECT_TRUE(alt.Geladen);
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Im Fenster");
    EXPECT_EQ(schritte_, (std::vector<std::string>{"gebunden", "anzeigen"}));
    EXPECT_TRUE(gemeldet_.empty());
    ASSERT_EQ(Nummern(), std::vector<int>{52});
    EXPECT_EQ(Texte()[0].rfind("Modul TBASIS_1.00 konnte nicht geladen werden!\n", 0), 0u) << Texte()[0];
    // A library that is missing: the same.
    Katalog->writeString(Sprache, "TBASIS_1.00", "fehlt.dll");
    EXPECT_FALSE(EinzelmodulLaden(&alt, Pfad("modul.ini"), a_));
    EXPECT_EQ(Datei->Module[0].get(), &alt);
    EXPECT_TRUE(alt.Geladen);
    EXPECT_FALSE(EinzelmodulLaden(nullptr, Pfad("modul.ini"), a_));
    EXPECT_EQ(schritte_.size(), 4u);
}
