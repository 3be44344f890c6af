// The sample device KIVO-IEC in the host core: the base system and iec870_102
// opened from the standard of data/, an object added, saved and opened again.
// A device of the base system, the DSfG requester and iec870_102: an object's
// value taken from a data element brings the element's addresses.
#include "iec_test.h"

#include "host/core/Katalog.h"
#include "host/tests/Mustergeraet.h"
#include "platform/fileio.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class IecImHost : public hosttest::MustergeraetTest {
protected:
    IecImHost() : MustergeraetTest({"KIVO-IEC", "1.02", {"basis_410", "iec870_102"}, "IEC870"}) {}
};

TEST_F(IecImHost, TheSampleDeviceOpensTakesAnObjectSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 27);
    // Sorted by station, type and object address: the counter first.
    hosttest::InhalteErwarten(m, {{"EXPORT1.BEZEICHNUNG", "Volumen Strang 1"},
                                  {"EXPORT2.OBJEKTTYP", "Messwert"},
                                  {"EXPORT2.OBJEKT_ADRESSE_STRUKT", "209-7-0"},
                                  {"EXPORT3.ZYKLUS", "<keine>"}});

    host::TDLLParameter& sammlung = hosttest::P(m, {"Informationsobjekte"});
    iectest::NeuDialogBeantworten("Temperatur", iectest::Messwert);
    ASSERT_TRUE(sammlung.DialogAusfuehren(false));
    hosttest::InhalteErwarten(m, {{"EXPORT4.BEZEICHNUNG", "Temperatur"}, {"EXPORT4.OBJEKTTYP", "Messwert"}});
    ASSERT_TRUE(hosttest::Speichern());

    // Address 0 of station 0 sorts the new object first: it is written as the
    // first information object, and read again as that.
    hosttest::GespeichertErwarten(Datei_, {{"IEC870_Export 1", "Bezeichnung_Inhalt", "Temperatur"},
                                           // The template's access flags.
                                           {"IEC870_Export 1", "ObjektAdresse_Zugriffsflags", "4"},
                                           {"IEC870_Export 2", "Bezeichnung_Inhalt", "Volumen Strang 1"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"EXPORT1.BEZEICHNUNG", "Temperatur"},
                                          {"EXPORT2.BEZEICHNUNG", "Volumen Strang 1"},
                                          {"EXPORT5.BEZEICHNUNG", "<UNBEKANNTER PARAMETER>"}});
}

// Device KIVO-DI 1.00 in the test's own copy of the sample catalogue: the
// base system, the DSfG requester and the IEC module. Its set is the DSfG
// sample's with a second telegram and two more data elements, and the IEC
// sample's objects.
class IecMitDSfGImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        PluginsBereitstellen({"basis_410", "dsfg_200", "iec870_102"});
        const std::filesystem::path vorgaben = std::filesystem::path(Programm()) / "KIVO-DI" / "1.00";
        std::filesystem::create_directories(vorgaben);
        std::filesystem::copy_file(std::string(KIVO_DATA_DIR) + "/KIVO-IEC/1.02/variabel.kvp", vorgaben / "variabel.kvp");

        std::vector<std::string> z = sektionen("/DE/KIVO-D/2.00/Standard.KVP", "[Inhalt]");
        for (std::string& l : z) {
            if (l.starts_with("Geraet=")) l = "Geraet=KIVO-DI";
            if (l.starts_with("Version=")) l = "Version=1.00";
        }
        // Telegram 2 asks entity "_" (code 95); element 2 belongs to it,
        // element 3 to no telegram.
        for (const char* l : {"[DSfG_Gruppe 2]", "Bedeutung=1", "Bezeichnung_Inhalt=Zaehler", "EADR_Inhalt=95",
                              "Zyklus_Inhalt=60", "AttentionMaske_Inhalt=0", "AnfrageDEL_Inhalt=ca",
                              "FuellstandDEL_Inhalt=caa", "ExpGruppe_DPId=21", "[DSfG_DP2DSfG 2]", "Bedeutung=3",
                              "Bezeichnung_Inhalt=Druck 2", "DEL_Inhalt=qdefg", "Format_Inhalt=3", "ExpWert_DPId=31",
                              "ExpWert_Einheit=1", "ExpWert_DPTyp=3", "GehoertZu_ExpModulId=11",
                              "GehoertZu_ExpDPId=21", "GehoertZu_DPTyp=7", "[DSfG_DP2DSfG 3]", "Bedeutung=3",
                              "Bezeichnung_Inhalt=Druck 3", "DEL_Inhalt=wz", "Format_Inhalt=3", "ExpWert_DPId=32",
                              "ExpWert_Einheit=1", "ExpWert_DPTyp=3"})
            z.push_back(l);
        for (std::string& l : sektionen("/DE/KIVO-IEC/1.02/Standard.KVP", "[IEC870_Allgemein]")) z.push_back(l);
        Datei_ = KvpSchreiben("station.kvp", z);
    }
    // The lines of a sample set from the section that begins with Ab, without its check bytes.
    static std::vector<std::string> sektionen(const std::string& datei, const std::string& Ab) {
        std::vector<std::string> z;
        bool drin = false;
        for (const std::string& l : iectest::Zeilen(platform::readFile(std::string(KIVO_DATA_DIR) + datei))) {
            if (l.starts_with('\x06')) break;
            drin = drin || l == Ab;
            if (drin) z.push_back(l);
        }
        return z;
    }
    static std::string katalog() {
        std::string k = hosttest::MusterKatalog();
        const std::string geraet = "KIVO-DI_1.00_";
        std::string zeilen = "KIVO-DI_V1=1.00\n" + geraet + "INFO=" + host::InfoPruefwert(geraet + "INFO") + "\n";
        for (const char* l : {"M1=BASIS_4.10", "M2=DSFG_2.00", "M3=IEC870_1.02", "FLASH=65536", "RAM=16384",
                              "BASIS=8192", "DSFG=8192", "IEC870=8192"})
            zeilen += geraet + l + "\n";
        const std::size_t de = k.find('\n', k.find("[DE]"));
        EXPECT_NE(de, std::string::npos);
        return de == std::string::npos ? k : k.insert(de + 1, zeilen);
    }
    // The IEC module of the set opened and shown as the main window shows it
    // (modules announced, links checked); null when the set did not open whole.
    host::TDLLModul* oeffnen() {
        host::TDLLModul* iec = SatzOeffnen(Datei_, "IEC870", katalog());
        EXPECT_TRUE(host::Datei->Pruefmarke);
        host::Datei->Bekanntgeben();
        host::Datei->AlleVerknuepfungenPruefen();
        EXPECT_EQ(Texte(), std::vector<std::string>{});
        return host::Datei->ModulMitName("DSFG") ? iec : nullptr;
    }
};

TEST_F(IecMitDSfGImHost, ChoosingTheValueOfADataElementBringsItsAddresses) {
    host::TDLLModul* iec = oeffnen();
    ASSERT_NE(iec, nullptr);
    host::TDLLModul& m = *iec;
    const std::uint16_t dsfg = hosttest::Modul("DSFG").ModulId;
    host::TDLLParameter* wert = &hosttest::P(m, {"Informationsobjekte", "Druck", "Wert"});
    std::vector<std::string> wahl;
    wert->MoeglicheInhalte(wahl);
    // The choice that links the value of a module's data point.
    const auto von = [&](std::uint16_t modul, int dp) {
        const std::string vorne = std::to_string(modul) + "." + std::to_string(dp) + ".";
        const auto it = std::find_if(wahl.begin(), wahl.end(), [&](const std::string& w) { return w.starts_with(vorne); });
        return it == wahl.end() ? std::string() : *it;
    };
    const auto basis = std::find_if(wahl.begin(), wahl.end(), [](const std::string& w) { return w.starts_with("1."); });
    ASSERT_NE(basis, wahl.end());
    // Object address: first letter by its code (c 3, q 9, w 10), the later
    // ones by their place in the alphabet, weighted 2^20, 2^15, 2^10, 2^5, 1.
    // Station address: the telegram's entity code minus 64.
    struct Fall {
        std::string wahl;
        const char* objekt;
        const char* station;
        const char* strukt;
    } faelle[] = {
        // cab, entity "B": 3*2^20 + 1*2^15 + 2*2^10
        {von(dsfg, 30), "3180544", "2", "0-136-48"},
        // qdefg, entity "_": 9*2^20 + 4*2^15 + 5*2^10 + 6*2^5 + 7
        {von(dsfg, 31), "9573575", "31", "199-20-146"},
        // wz, no telegram: 10*2^20 + 26*2^15
        {von(dsfg, 32), "11337728", "0", "0-0-173"},
        // A value of the base system, which computes no addresses.
        {*basis, "0", "0", "0-0-0"},
        {von(dsfg, 31), "9573575", "31", "199-20-146"},
        {"0.0.0", "0", "0", "0-0-0"},
    };
    for (const Fall& f : faelle) {
        ASSERT_FALSE(f.wahl.empty());
        wert->SetInhalt(f.wahl);
        EXPECT_EQ(m.ParamInhaltVonName("EXPORT2.OBJEKT_ADRESSE"), f.objekt) << f.wahl;
        EXPECT_EQ(m.ParamInhaltVonName("EXPORT2.STATIONS_ADRESSE"), f.station) << f.wahl;
        EXPECT_EQ(m.ParamInhaltVonName("EXPORT2.OBJEKT_ADRESSE_STRUKT"), f.strukt) << f.wahl;
    }

    // The addresses are the object's own: saved with it, station 2 placing it
    // after the message of station 1.
    wert->SetInhalt(von(dsfg, 30));
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"IEC870_Export 3", "ObjektAdresse_Inhalt", "3180544"},
                                           {"IEC870_Export 3", "StationsAdresse_Inhalt", "2"},
                                           {"IEC870_Export 3", "ImpWert_ExpModulId", std::to_string(dsfg)},
                                           {"IEC870_Export 2", "Bezeichnung_Inhalt", "Stoerung"}});
}

} // namespace
