// The sample devices in the host core: KIVO-D (DSfG requester 2.00) with its
// standard opened, the IEC address messages answered, a telegram and a data
// element added, saved and opened again; KIVO-DX with each of its three
// editions opened, edited and reopened, and a set of 1.00 converted onto 2.00.
#include "framework/testing/modal.h"

#include "host/core/Laufordner.h"
#include "host/core/Nachrichten.h"
#include "host/core/Satzwechsel.h"
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using hosttest::P;

class DSfGImHost : public hosttest::MustergeraetTest {
protected:
    DSfGImHost() : MustergeraetTest({"KIVO-D", "2.00", {"basis_410", "dsfg_200"}, "DSFG", "dsfg.kvp"}) {}
    static std::intptr_t senden(std::uint32_t msg, std::uintptr_t w, std::intptr_t l) {
        return KivoSendMessage(host::Anwendungsfenster(), msg, w, l);
    }
};

TEST_F(DSfGImHost, TheSampleDeviceAnswersEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    hosttest::InhalteErwarten(m, {{"GRUPPE1.TRIGGER", "alle 60 Sekunden"}, {"GRUPPE1.EADR", "B"}, {"DSFG2DP1.DEL", "cab"}});

    // The IEC module's questions, by module id and data-point id.
    const auto& id = host::Nachrichten();
    const std::uintptr_t modul = m.ModulId;
    EXPECT_EQ(senden(id.IECObjektAdr, modul, 30), 3180544);
    EXPECT_EQ(senden(id.IECStationAdr, modul, 30), 2);
    EXPECT_EQ(senden(id.IECObjektAdr, modul, 31), 0);

    // A telegram with an attention trigger and a data element.
    host::TDLLParameter& abfragen = P(m, {"Abfrage-Telegramme"});
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Messung");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(abfragen.DialogAusfuehren(false));
    // The host rebuilds the module's list after a structure change.
    host::TDLLModul& nach = hosttest::Modul("DSFG");
    ASSERT_TRUE(nach.StrukturGeaendert());
    nach.StrukturGeaendertPruefen();
    host::TDLLParameter& trigger = P(nach, {"Abfrage-Telegramme", "Messung", "auslösen"});
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cSekunden")->setText("300");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(trigger.DialogAusfuehren(false));
    host::TDLLParameter& elemente = P(nach, {"Datenelemente"});
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Temperatur");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(elemente.DialogAusfuehren(false));
    nach.StrukturGeaendertPruefen();
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"DSfG_Gruppe 2", "Zyklus_Inhalt", "300"},
                                           {"DSfG_DP2DSfG 2", "Bezeichnung_Inhalt", "Temperatur"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"GRUPPE2.TRIGGER", "alle 300 Sekunden"},
                                          {"GRUPPE2.BEZEICHNUNG", "Messung"},
                                          {"DSFG2DP2.BEZEICHNUNG", "Temperatur"},
                                          {"DSFG2DP1.DEL", "cab"}});
}

// Device KIVO-DX: the requester in the editions dsfg (1.00), dsfg_103 (1.03)
// and dsfg_200 (2.00).
class DSfGVersionen : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        PluginsBereitstellen({"basis_410", "dsfg", "dsfg_103", "dsfg_200"});
        for (const char* v : {"1.00", "1.03", "2.00"}) VorgabenBereitstellen("KIVO-DX", v);
        Starten(hosttest::MusterKatalog());
    }
    void TearDown() override {
        host::LaufordnerEntfernen();
        HostTest::TearDown();
    }
    static std::string standard(const std::string& version) { return hosttest::MusterStandard("KIVO-DX", version); }
    // Opened in the running start-up data, as the main window opens another set.
    host::TDLLModul* oeffnen(const std::string& datei) {
        host::Datei = std::make_unique<host::TDatei>();
        host::Datei->Dateiname = datei;
        EXPECT_TRUE(host::Datei->Oeffnen());
        return host::Datei->ModulMitName("DSFG");
    }
};

TEST_F(DSfGVersionen, EachVersionOpensEditsSavesAndReopens) {
    for (const char* v : {"1.00", "1.03", "2.00"}) {
        SCOPED_TRACE(v);
        const std::string datei = StandardKopieren("KIVO-DX", v, std::string("dx_") + v + ".kvp");
        host::TDLLModul* m = oeffnen(datei);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParamInhaltVonName("GRUPPE1.EADR"), "B");
        P(*m, {"Abfrage-Telegramme", "Umwerter", "Bezeichnung"}).SetInhalt("Zweiter Umwerter");
        ASSERT_TRUE(hosttest::Speichern());
        host::TDLLModul* wieder = oeffnen(datei);
        ASSERT_NE(wieder, nullptr);
        const bool neuere = std::string(v) != "1.00";
        hosttest::InhalteErwarten(*wieder, {{"GRUPPE1.BEZEICHNUNG", "Zweiter Umwerter"},
                                            {"DSFG2DP1.DEL", "cab"},
                                            {"EINSTELL1.BEZEICHNUNG", neuere ? "Sollwerte" : "<UNBEKANNTER PARAMETER>"},
                                            {"DP2DSFG1.DEL", neuere ? "bab" : "<UNBEKANNTER PARAMETER>"}});
    }
}

TEST_F(DSfGVersionen, ASetOf100ConvertsOntoTheStandardOf200) {
    const std::string alt = StandardKopieren("KIVO-DX", "1.00", "dx_100.kvp");
    host::TDLLModul* m = oeffnen(alt);
    ASSERT_NE(m, nullptr);
    P(*m, {"Abfrage-Telegramme", "Umwerter", "Anfrage-DEL"}).SetInhalt("cb");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(alt, "KIVO-DX", "2.00"));
    // The set's telegram replaces the standard's; the standard's kinds that
    // 1.00 does not know go with it.
    hosttest::InhalteErwarten(hosttest::Modul("DSFG"), {{"GRUPPE1.DEL_ANFRAGE", "cb"},
                                                        {"GRUPPE2.DEL_ANFRAGE", "<UNBEKANNTER PARAMETER>"},
                                                        {"EINSTELL1.BEZEICHNUNG", "<UNBEKANNTER PARAMETER>"}});
    const std::string ziel = Pfad("dx_200.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "2.00"},
                                         {"DSfG_Allgemein", "KeineExternenAuftraege_Inhalt", "0"}});
}

// The records of a set, by section: its name and designation.
std::vector<std::string> dsfgRecords(const std::string& datei) {
    const platform::IniFile ini(datei);
    std::vector<std::string> r;
    for (const std::string& s : ini.sections())
        if (s.rfind("DSfG_", 0) == 0 && s != "DSfG_Allgemein")
            r.push_back(s + ": " + ini.readString(s, "Bezeichnung_Inhalt") + " " + ini.readString(s, "DEL_Inhalt"));
    return r;
}

// "Konvertieren" onto the standard of 2.00 and once more onto it: each time
// the set's telegram and data element, once.
TEST_F(DSfGVersionen, ConvertingTwiceGivesTheSetsRecordsOnce) {
    for (const char* v : {"1.00", "2.00"}) {
        fs::create_directories(Programm() + "DE/KIVO-DX/" + v);
        fs::copy_file(standard(v), Programm() + "DE/KIVO-DX/" + v + "/Standard.KVP");
    }
    const std::string alt = StandardKopieren("KIVO-DX", "1.00", "dx_100.kvp");
    ASSERT_NE(oeffnen(alt), nullptr);
    const std::vector<std::string> quelle = dsfgRecords(alt);
    ASSERT_EQ(quelle, (std::vector<std::string>{"DSfG_Gruppe 1: Umwerter ", "DSfG_DP2DSfG 1: Druck cab"}));
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_TRUE(host::Konvertieren({}, "2.00", {})) << ::testing::PrintToString(Texte());
        host::Datei->Dateiname = Pfad("dx_200.kvp");
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
        EXPECT_EQ(dsfgRecords(host::Datei->Dateiname), quelle);
    }
}

} // namespace
