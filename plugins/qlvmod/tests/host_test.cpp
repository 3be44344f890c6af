// The sample device KIVO-Q (base system and analyser controller 3.01) in the
// host core: its standard opened, edited (also in the analysis dialog), saved
// and opened again.
#include "framework/testing/modal.h"

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using hosttest::ParameterNachPfad;

class QlvImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "qlvmod_301.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        // The plug-ins look for their defaults beside the running program: here
        // the test's own program folder.
        ProgrammHierher();
        vorgaben_ = fs::path(Programm()) / "KIVO-Q" / "4.10";
        fs::create_directories(vorgaben_);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-Q/4.10/variabel.kvp", vorgaben_ / "variabel.kvp",
                      fs::copy_options::overwrite_existing);
        datei_ = Pfad("analysator.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-Q/4.10/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("QLV");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string datei_;
    fs::path vorgaben_;
};

TEST_F(QlvImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 13);
    EXPECT_EQ(m.ParamInhaltVonName("Kalibriergas.CH4"), "89,5 Mol %");
    EXPECT_EQ(m.ParamInhaltVonName("AUTOKAL.KAL_ZYKLUS"), "jede Woche");
    EXPECT_EQ(m.ParamInhaltVonName("ARCHIV.INTERVALL"), "alle 60 Minuten");
    EXPECT_EQ(m.ParamInhaltVonName("Modell.Rhon_CH4"), "0,7175 kg/m³");
    ASSERT_NE(host::Datei->ModulMitName("BASIS"), nullptr);

    host::TDLLParameter* zeit = ParameterNachPfad(m.Parameter, {"Gasmanagement", "Max.zeit Prüfgasaufschaltung"});
    ASSERT_NE(zeit, nullptr);
    zeit->SetInhalt("40 Min.");
    host::TDLLParameter* gas = ParameterNachPfad(m.Parameter, {"internes Prüfgas"});
    ASSERT_NE(gas, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("CH4")->setText("94,5");
        w->findChild<QLineEdit*>("N2")->setText("2,5");
        w->findChild<QPushButton*>("OK")->click();
    });
    ASSERT_TRUE(gas->DialogAusfuehren(false));
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("QLV_CTR_Archiv", "PruefgasMaxZeit_Inhalt"), "40");
    EXPECT_EQ(ini.readString("QLV_CTR_Pruefgas", "CH4_Mantisse"), "945");

    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("Zuordnung.PruefgasMaxZeit"), "40 Min.");
    EXPECT_EQ(wieder.ParamInhaltVonName("Kalibriergas.CH4"), "89,5 Mol %");
    host::TDLLParameter* pruefgas = ParameterNachPfad(wieder.Parameter, {"internes Prüfgas", "Flaschen-Nr."});
    ASSERT_NE(pruefgas, nullptr);
    EXPECT_EQ(pruefgas->Inhalt(), "P-0001");
}

} // namespace
