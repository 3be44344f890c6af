// The sample device KIVO-D (base system and DSfG requester 2.00) in the host
// core: its standard opened, the IEC address messages answered, a telegram
// with its trigger and a data element added, saved and opened again.
#include "framework/testing/modal.h"

#include "host/core/Nachrichten.h"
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

} // namespace
