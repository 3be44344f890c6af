// The sample devices in the host core: KIVO-D (DSfG requester 2.00) with its
// standard opened, the IEC address messages answered, a telegram and a data
// element added, saved and opened again; KIVO-DX with each of its three
// editions opened, edited and reopened, and a set of 1.00 converted onto 2.00.
#include "framework/testing/modal.h"

#include "host/core/Laufordner.h"
#include "host/core/Nachrichten.h"
#include "host/core/Satzwechsel.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using hosttest::ParameterNachPfad;

class DSfGImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "dsfg_200.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        ProgrammHierher();
        const fs::path vorgaben = fs::path(Programm()) / "KIVO-D" / "2.00";
        fs::create_directories(vorgaben);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-D/2.00/variabel.kvp", vorgaben / "variabel.kvp",
                      fs::copy_options::overwrite_existing);
        datei_ = Pfad("dsfg.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-D/2.00/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("DSFG");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static std::intptr_t senden(std::uint32_t msg, std::uintptr_t w, std::intptr_t l) {
        return KivoSendMessage(host::Anwendungsfenster(), msg, w, l);
    }
    std::string datei_;
};

TEST_F(DSfGImHost, TheSampleDeviceAnswersEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ParamInhaltVonName("GRUPPE1.TRIGGER"), "alle 60 Sekunden");
    EXPECT_EQ(m.ParamInhaltVonName("GRUPPE1.EADR"), "B");
    EXPECT_EQ(m.ParamInhaltVonName("DSFG2DP1.DEL"), "cab");

    // The IEC module's questions, by module id and data-point id.
    const auto& id = host::Nachrichten();
    const std::uintptr_t modul = m.ModulId;
    EXPECT_EQ(senden(id.IECObjektAdr, modul, 30), 3180544);
    EXPECT_EQ(senden(id.IECStationAdr, modul, 30), 2);
    EXPECT_EQ(senden(id.IECObjektAdr, modul, 31), 0);

    // A telegram with an attention trigger and a data element.
    host::TDLLParameter* abfragen = ParameterNachPfad(m.Parameter, {"Abfrage-Telegramme"});
    ASSERT_NE(abfragen, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Messung");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(abfragen->DialogAusfuehren(false));
    // The host rebuilds the module's list after a structure change.
    host::TDLLModul& nach = *host::Datei->ModulMitName("DSFG");
    ASSERT_TRUE(nach.StrukturGeaendert());
    nach.StrukturGeaendertPruefen();
    host::TDLLParameter* trigger = ParameterNachPfad(nach.Parameter, {"Abfrage-Telegramme", "Messung", "auslösen"});
    ASSERT_NE(trigger, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cSekunden")->setText("300");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(trigger->DialogAusfuehren(false));
    host::TDLLParameter* elemente = ParameterNachPfad(nach.Parameter, {"Datenelemente"});
    ASSERT_NE(elemente, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Temperatur");
        w->findChild<QPushButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(elemente->DialogAusfuehren(false));
    nach.StrukturGeaendertPruefen();
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("DSfG_Gruppe 2", "Zyklus_Inhalt"), "300");
    EXPECT_EQ(ini.readString("DSfG_DP2DSfG 2", "Bezeichnung_Inhalt"), "Temperatur");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("GRUPPE2.TRIGGER"), "alle 300 Sekunden");
    EXPECT_EQ(wieder.ParamInhaltVonName("GRUPPE2.BEZEICHNUNG"), "Messung");
    EXPECT_EQ(wieder.ParamInhaltVonName("DSFG2DP2.BEZEICHNUNG"), "Temperatur");
    EXPECT_EQ(wieder.ParamInhaltVonName("DSFG2DP1.DEL"), "cab");
}

// Device KIVO-DX: the requester in the editions dsfg (1.00), dsfg_103 (1.03)
// and dsfg_200 (2.00).
class DSfGVersionen : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "dsfg.so", "dsfg_103.so", "dsfg_200.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        ProgrammHierher();
        for (const char* v : {"1.00", "1.03", "2.00"}) {
            const fs::path vorgaben = fs::path(Programm()) / "KIVO-DX" / v;
            fs::create_directories(vorgaben);
            fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-DX/" + v + "/variabel.kvp", vorgaben / "variabel.kvp",
                          fs::copy_options::overwrite_existing);
        }
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
    }
    void TearDown() override {
        host::LaufordnerEntfernen();
        HostTest::TearDown();
    }
    static std::string standard(const std::string& version) {
        return std::string(KIVO_DATA_DIR) + "/DE/KIVO-DX/" + version + "/Standard.KVP";
    }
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
        const std::string datei = Pfad(std::string("dx_") + v + ".kvp");
        fs::copy_file(standard(v), datei);
        host::TDLLModul* m = oeffnen(datei);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParamInhaltVonName("GRUPPE1.EADR"), "B");
        host::TDLLParameter* name = ParameterNachPfad(m->Parameter, {"Abfrage-Telegramme", "Umwerter", "Bezeichnung"});
        ASSERT_NE(name, nullptr);
        name->SetInhalt("Zweiter Umwerter");
        host::Datei->Geaendert = true;
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
        host::TDLLModul* wieder = oeffnen(datei);
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->ParamInhaltVonName("GRUPPE1.BEZEICHNUNG"), "Zweiter Umwerter");
        EXPECT_EQ(wieder->ParamInhaltVonName("DSFG2DP1.DEL"), "cab");
        const bool neuere = std::string(v) != "1.00";
        EXPECT_EQ(wieder->ParamInhaltVonName("EINSTELL1.BEZEICHNUNG"), neuere ? "Sollwerte" : "<UNBEKANNTER PARAMETER>");
        EXPECT_EQ(wieder->ParamInhaltVonName("DP2DSFG1.DEL"), neuere ? "bab" : "<UNBEKANNTER PARAMETER>");
    }
}

TEST_F(DSfGVersionen, ASetOf100ConvertsOntoTheStandardOf200) {
    const std::string alt = Pfad("dx_100.kvp");
    fs::copy_file(standard("1.00"), alt);
    host::TDLLModul* m = oeffnen(alt);
    ASSERT_NE(m, nullptr);
    ParameterNachPfad(m->Parameter, {"Abfrage-Telegramme", "Umwerter", "Anfrage-DEL"})->SetInhalt("cb");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Geraet = "KIVO-DX";
    host::Datei->Version = "2.00";
    ASSERT_TRUE(host::Datei->StandardOeffnen(standard("2.00")));
    host::TDLLModul* neu = host::Datei->ModulMitName("DSFG");
    ASSERT_NE(neu, nullptr);
    host::Datei->Dateiname = alt;
    host::Datei->KonvertiertLesen();
    // The set's telegram replaces the standard's; the standard's kinds that
    // 1.00 does not know go with it.
    EXPECT_EQ(neu->ParamInhaltVonName("GRUPPE1.DEL_ANFRAGE"), "cb");
    EXPECT_EQ(neu->ParamInhaltVonName("GRUPPE2.DEL_ANFRAGE"), "<UNBEKANNTER PARAMETER>");
    EXPECT_EQ(neu->ParamInhaltVonName("EINSTELL1.BEZEICHNUNG"), "<UNBEKANNTER PARAMETER>");
    const std::string ziel = Pfad("dx_200.kvp");
    host::Datei->Dateiname = ziel;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const platform::IniFile ini(ziel);
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "2.00");
    EXPECT_EQ(ini.readString("DSfG_Allgemein", "KeineExternenAuftraege_Inhalt"), "0");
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
    const std::string alt = Pfad("dx_100.kvp");
    fs::copy_file(standard("1.00"), alt);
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
