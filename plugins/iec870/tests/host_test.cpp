// The sample device KIVO-IEC in the host core: the base system and iec870_102
// opened from the standard of data/, an object added, saved and opened again.
#include "iec_test.h"

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/core/Startdaten.h"
#include "host/tests/Testumgebung.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class IecImHost : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char* so : {"basis_410.so", "iec870_102.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        ProgrammHierher();
        const fs::path vorgaben = fs::path(Programm()) / "KIVO-IEC" / "1.02";
        fs::create_directories(vorgaben);
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-IEC/1.02/variabel.kvp", vorgaben / "variabel.kvp");
        datei_ = Pfad("station.kvp");
        fs::copy_file(std::string(KIVO_DATA_DIR) + "/DE/KIVO-IEC/1.02/Standard.KVP", datei_);
    }
    host::TDLLModul& oeffnen() {
        Starten(platform::readFile(std::string(KIVO_DATA_DIR) + "/kaldor.ini"));
        host::Datei->Dateiname = datei_;
        EXPECT_TRUE(host::Datei->Oeffnen());
        host::TDLLModul* m = host::Datei->ModulMitName("IEC870");
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string datei_;
};

TEST_F(IecImHost, TheSampleDeviceOpensTakesAnObjectSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 27);
    // Sorted by station, type and object address: the counter first.
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT1.BEZEICHNUNG"), "Volumen Strang 1");
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT2.OBJEKTTYP"), "Messwert");
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT2.OBJEKT_ADRESSE_STRUKT"), "209-7-0");
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT3.ZYKLUS"), "<keine>");

    host::TDLLParameter* sammlung = hosttest::ParameterNachPfad(m.Parameter, {"Informationsobjekte"});
    ASSERT_NE(sammlung, nullptr);
    iectest::NeuDialogBeantworten("Temperatur", iectest::Messwert);
    ASSERT_TRUE(sammlung->DialogAusfuehren(false));
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT4.BEZEICHNUNG"), "Temperatur");
    EXPECT_EQ(m.ParamInhaltVonName("EXPORT4.OBJEKTTYP"), "Messwert");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(datei_);
    EXPECT_EQ(ini.readString("IEC870_Export 4", "Bezeichnung_Inhalt"), "Temperatur");
    // The template's access flags.
    EXPECT_EQ(ini.readString("IEC870_Export 4", "ObjektAdresse_Zugriffsflags"), "4");

    // Address 0 of station 0 sorts the new object first when read again.
    host::TDLLModul& wieder = oeffnen();
    EXPECT_EQ(wieder.ParamInhaltVonName("EXPORT1.BEZEICHNUNG"), "Temperatur");
    EXPECT_EQ(wieder.ParamInhaltVonName("EXPORT2.BEZEICHNUNG"), "Volumen Strang 1");
    EXPECT_EQ(wieder.ParamInhaltVonName("EXPORT5.BEZEICHNUNG"), "<UNBEKANNTER PARAMETER>");
}

} // namespace
